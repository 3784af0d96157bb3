#pragma once
// Checks inside fuzz targets. A failed check prints what it expected and aborts, so libFuzzer
// stops and keeps the input; the checks stay on in every build type.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

[[noreturn]] inline void fuzzFailure(const char *condition, const std::string &details)
{
    std::fprintf(stderr, "fuzz check failed: %s\n  %s\n", condition, details.c_str());
    std::abort();
}

// `details` is streamed into the message only when the check fails.
#define FUZZ_CHECK(condition, details)                                                             \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::ostringstream fuzzMessage;                                                        \
            fuzzMessage << details;                                                                \
            fuzzFailure(#condition, fuzzMessage.str());                                            \
        }                                                                                          \
    } while (false)

// Text in a failure message, every byte outside printable ASCII as \xNN.
inline std::string shown(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            result += c;
        } else {
            result += "\\x";
            result += hex[byte >> 4];
            result += hex[byte & 15];
        }
    }
    return result + "\"";
}

// Reads the fuzz input from the front, giving zeros once it is used up.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_rest(reinterpret_cast<const char *>(data), size)
    {
    }

    template<typename T> [[nodiscard]] T take()
    {
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits = static_cast<std::make_unsigned_t<T>>(bits << 8);
            if (!m_rest.empty()) {
                bits |= static_cast<unsigned char>(m_rest.front());
                m_rest.remove_prefix(1);
            }
        }
        return static_cast<T>(bits);
    }

    [[nodiscard]] std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};
