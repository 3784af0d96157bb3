/*
 * Pins down two readings of typed numbers by tables, each row becoming a test of its own.
 * `ParseInteger` reports how far it got: the value read up to the first character that does not
 * fit, and whether the whole text was used. `ReadVolume` is stricter and yields a usable volume:
 * anything but a complete number from 1 to 2147483647 is expected as 1. Some texts stand in both
 * tables to show the difference, such as "$FFFFFFFF".
 */
#include "NumberReading.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::PrintTo;

// An expected `volume` of 1 marks a text that gives no volume; no row spells the number 1 itself,
// so the two cannot be confused.
struct VolumeCase
{
    const char *name;
    std::string text;
    std::int32_t volume;
};

class ReadVolumeTest : public testing::TestWithParam<VolumeCase>
{
};

TEST_P(ReadVolumeTest, GivesTheVolumeOfTheText)
{
    EXPECT_EQ(ReadVolume(GetParam().text), GetParam().volume)
        << "text: '" << GetParam().text << "'";
}

// Blanks are skipped in front but not behind, and a tab or a no-break space is no blank. Hex
// digits fill a 32-bit pattern: $7FFFFFFF is the largest volume, $80000000 sets the sign bit,
// turns negative and so gives 1. Leading zeros do not count towards the width, hence $000000000F
// is 15 while $100000000 does not fit.
INSTANTIATE_TEST_SUITE_P(
    EditTexts, ReadVolumeTest,
    testing::Values(
        VolumeCase{"Plain", "8", 8}, VolumeCase{"LeadingBlanks", "  8", 8},
        VolumeCase{"TrailingBlank", "8 ", 1}, VolumeCase{"PlusSign", "+8", 8},
        VolumeCase{"Negative", "-8", 1}, VolumeCase{"Zero", "0", 1}, VolumeCase{"Empty", "", 1},
        VolumeCase{"BlanksOnly", "   ", 1}, VolumeCase{"LeadingZeros", "007", 7},
        VolumeCase{"DollarHex", "$F", 15}, VolumeCase{"ZeroXHex", "0x0F", 15},
        VolumeCase{"UpperZeroXHex", "0X1a", 26}, VolumeCase{"XHex", "x0f", 15},
        VolumeCase{"UpperXHex", "XfF", 255}, VolumeCase{"DollarAlone", "$", 1},
        VolumeCase{"ZeroXAlone", "0x", 1}, VolumeCase{"Largest", "2147483647", 2147483647},
        VolumeCase{"PastLargest", "2147483648", 1}, VolumeCase{"ElevenDigits", "99999999999", 1},
        VolumeCase{"LargestHex", "$7FFFFFFF", 2147483647},
        VolumeCase{"HexTurnsNegative", "$80000000", 1}, VolumeCase{"HexAllOnes", "$FFFFFFFF", 1},
        VolumeCase{"HexNineDigits", "$100000000", 1},
        VolumeCase{"HexLeadingZeros", "$000000000F", 15}, VolumeCase{"Fraction", "1.5", 1},
        VolumeCase{"TrailingLetter", "15a", 1}, VolumeCase{"LeadingTab", "\t8", 1},
        VolumeCase{"SignedHex", "+$F", 1}, VolumeCase{"SignAlone", "+", 1},
        VolumeCase{"DoubleSign", "+-8", 1}, VolumeCase{"BlankAfterSign", "+ 8", 1},
        VolumeCase{"AboveUpDownMax", "20", 20}, VolumeCase{"NonAscii", "8\xc2\xa0", 1}),
    testsupport::caseName);

// With `complete` false, `value` still holds what was read before the stop, or 0 if there was no
// digit.
struct ParseCase
{
    const char *name;
    std::string text;
    std::int32_t value;
    bool complete;
};

class ParseIntegerTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseIntegerTest, ReadsValueAndCompleteness)
{
    const ParsedInteger parsed = ParseInteger(GetParam().text);
    EXPECT_EQ(parsed.value, GetParam().value);
    EXPECT_EQ(parsed.complete, GetParam().complete);
}

// In "21474836470" the first ten digits make 2147483647; the last one would overflow, so reading
// stops there, keeps the value and reports it incomplete. "-2147483648" is complete although its
// magnitude does not fit a positive 32-bit integer. "$FFFFFFFF" is a complete -1 here, and "09" is
// decimal, not octal.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    testing::Values(ParseCase{"Empty", "", 0, false},
                    // How the last piece of a solution line is read: 3 followed by ")".
                    ParseCase{"StopsAtParenthesis", "3)", 3, false},
                    ParseCase{"TwoDigitsBeforeParenthesis", "14)", 14, false},
                    ParseCase{"Negative", "-8", -8, true},
                    ParseCase{"SmallestInt", "-2147483648", INT32_MIN, true},
                    ParseCase{"ZeroAlone", "0", 0, true},
                    ParseCase{"ZeroThenLetter", "0a", 0, false},
                    ParseCase{"LeadingZeroThenDigits", "09", 9, true},
                    ParseCase{"StopsBeforeOverflow", "21474836470", 2147483647, false},
                    ParseCase{"HexNegative", "$FFFFFFFF", -1, true},
                    ParseCase{"HexStopsAtLetter", "$1G", 1, false},
                    ParseCase{"HexAfterMinus", "-$F", 0, false},
                    ParseCase{"DigitsThenBlank", "12 ", 12, false}),
    testsupport::caseName);

} // namespace
