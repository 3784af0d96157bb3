// ParseInteger and ReadVolume against a second reader built from the accepted forms: a text is
// optional blanks, a form (sign and decimal digits, or a hexadecimal prefix and hexadecimal
// digits), and the longest run of that form's digits. Whether the run reaches the end of the text
// and how many significant digits it has decide completeness and value, with no digit-by-digit
// loop shared with the reader under test.

#include "FuzzCheck.h"
#include "NumberReading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

struct Expected
{
    bool complete = false;
    // The 32 bits of the value, or nothing where any value is acceptable: a decimal number that
    // does not fit 32 bits, which no caller reads.
    std::optional<std::uint32_t> bits;
};

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

std::uint64_t numberOf(std::string_view digits, unsigned base)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<unsigned>(kHexDigits.find(c));
        value = value * base + (digit < 16 ? digit : digit - 6);
    }
    return value;
}

// Nothing for values past the 32-bit range.
std::optional<std::uint32_t> decimalBits(std::int64_t value)
{
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

Expected expectedReading(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {false, 0}; // empty or only blanks
    std::string_view rest = text.substr(start);

    bool hex = false;
    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
        if (rest.empty())
            return {false, 0};
    } else if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        hex = true;
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        rest.remove_prefix(2);
    }

    const std::size_t runEnd =
        std::min(rest.find_first_not_of(hex ? kHexDigits : kDecimalDigits), rest.size());
    const std::string_view run = rest.substr(0, runEnd);
    const bool runIsWholeText = runEnd == rest.size();
    const std::string_view significant =
        run.substr(std::min(run.find_first_not_of('0'), run.size()));

    if (hex) {
        if (run.empty())
            return {false, 0};
        // Eight significant digits fill 32 bits; a ninth is never read.
        if (significant.size() > 8)
            return {false, static_cast<std::uint32_t>(numberOf(significant.substr(0, 8), 16))};
        return {runIsWholeText, static_cast<std::uint32_t>(numberOf(significant, 16))};
    }

    // Decimal: nine significant digits are always read; a tenth only if the first nine are at
    // most 214748364, and never an eleventh.
    const std::size_t readable =
        significant.size() >= 9 && numberOf(significant.substr(0, 9), 10) > 214748364 ? 9 : 10;
    if (significant.size() > readable || !runIsWholeText) {
        const std::string_view read = significant.substr(0, readable);
        return {false, decimalBits(static_cast<std::int64_t>(numberOf(read, 10)))};
    }
    const auto magnitude = static_cast<std::int64_t>(numberOf(significant, 10));
    const std::optional<std::uint32_t> bits = decimalBits(negative ? -magnitude : magnitude);
    return {bits.has_value(), bits};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ParsedInteger parsed = ParseInteger(text);
    const Expected expected = expectedReading(text);

    FUZZ_CHECK(parsed.complete == expected.complete,
               "text " << shown(text) << ": complete " << parsed.complete);
    if (expected.bits)
        FUZZ_CHECK(static_cast<std::uint32_t>(parsed.value) == *expected.bits,
                   "text " << shown(text) << ": value " << parsed.value << ", expected bits "
                           << *expected.bits);

    const std::int32_t volume = ReadVolume(text);
    const std::int32_t expectedVolume =
        expected.complete && static_cast<std::int32_t>(*expected.bits) >= 1
            ? static_cast<std::int32_t>(*expected.bits)
            : 1;
    FUZZ_CHECK(volume == expectedVolume,
               "text " << shown(text) << ": volume " << volume << ", expected " << expectedVolume);
    return 0;
}
