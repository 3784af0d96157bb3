/*
 * Turns text into numbers and reports both the value and whether the whole text was used.
 * ParseInteger skips blanks, looks at the prefix and hands the digits to the decimal or the
 * hexadecimal reader; ReadVolume and readPourRange build on it and accept only complete readings.
 * takePiece moves the caller's view forward, so its calls must follow the order of the text.
 */
#include "NumberReading.h"

#include <limits>

namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

ParsedInteger readDecimal(std::string_view digits, bool negative)
{
    std::int64_t value = 0;
    for (char c : digits) {
        // Stops before a digit could carry the value out of 32 bits.
        if (!isDecimalDigit(c) || value > 214748364)
            return {static_cast<std::int32_t>(value), false};
        // At most 2147483640 + 9 = 2147483649, held in 64 bits because 2147483648 must survive
        // until the sign turns it into INT32_MIN.
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    // Ten digits can pass the 32-bit range; such a number is not complete and its value is
    // only the low 32 bits (no caller reads it).
    const bool inRange = value >= INT32_MIN && value <= INT32_MAX;
    return {static_cast<std::int32_t>(value), inRange};
}

ParsedInteger readHexadecimal(std::string_view digits)
{
    if (digits.empty())
        return {0, false};
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        // Above 0x0FFFFFFF the top four bits are in use and the next digit would push them out, so
        // a ninth digit ends the reading unless leading zeros made room.
        if (digit < 0 || value > 0x0FFFFFFFu)
            return {static_cast<std::int32_t>(value), false};
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // The 32 bits are taken as a signed number: $80000000 and above are negative.
    return {static_cast<std::int32_t>(value), true};
}

} // namespace

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

ParsedInteger ParseInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return {0, false};

    const char first = text[i];
    if (first == '-' || first == '+') {
        // A lone sign is caught here because readDecimal reports an empty text as a complete 0.
        if (i + 1 == text.size())
            return {0, false};
        return readDecimal(text.substr(i + 1), first == '-');
    }
    if (first == '$' || first == 'x' || first == 'X')
        return readHexadecimal(text.substr(i + 1));
    if (first == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        return readHexadecimal(text.substr(i + 2));
    return readDecimal(text.substr(i), false);
}

std::int32_t ReadVolume(std::string_view text)
{
    const ParsedInteger parsed = ParseInteger(text);
    return parsed.complete && parsed.value >= 1 ? parsed.value : 1;
}

std::string_view takePiece(std::string_view &rest, char separator)
{
    const std::size_t p = rest.find(separator);
    if (p == std::string_view::npos)
        return {};
    const std::string_view piece = rest.substr(0, p);
    rest.remove_prefix(p + 1);
    return piece;
}

std::optional<PourRange> readPourRange(std::string_view text)
{
    // Searching from index 1 leaves a leading '-' as a sign: "-3" has no dash, reads as -3 and
    // gives nothing.
    const std::size_t dash = text.find('-', 1);
    const ParsedInteger lo = ParseInteger(text.substr(0, dash));
    if (!lo.complete || lo.value < 0)
        return std::nullopt;
    // "VON-": no end, VON pours and more.
    const std::string_view after =
        dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
    if (dash != std::string_view::npos && after.find_first_not_of(' ') == std::string_view::npos)
        return PourRange{std::uint64_t(lo.value), std::numeric_limits<std::uint64_t>::max()};
    // A single N is both ends of its range; "5-3" gives nothing because 3 is below 5.
    const ParsedInteger hi = dash == std::string_view::npos ? lo : ParseInteger(after);
    if (!hi.complete || hi.value < lo.value)
        return std::nullopt;
    return PourRange{std::uint64_t(lo.value), std::uint64_t(hi.value)};
}
