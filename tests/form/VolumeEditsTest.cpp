#include "VolumeEdits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// --- whether all four read, and the first that does not, named --------------------------------

struct ReadCase
{
    const char *name;
    int edit;
    const char *text;
    std::optional<std::string> unreadable; // nothing: all four read
};

class VolumeEditsReading : public testing::TestWithParam<ReadCase>
{
};

TEST_P(VolumeEditsReading, AllReadableAgreesWithTheNamedEdit)
{
    const ReadCase &c = GetParam();
    VolumeEdits edits;
    edits.setText(c.edit, c.text);
    EXPECT_EQ(edits.allReadable(), !c.unreadable);
    EXPECT_EQ(edits.isReadable(c.edit), !c.unreadable);
    EXPECT_EQ(edits.unreadable(), c.unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeEditsReading,
    testing::Values(
        ReadCase{"Number", 0, "9", std::nullopt},
        ReadCase{"LeadingBlanksRead", 2, "  3", std::nullopt},
        ReadCase{"HexReads", 1, "$F", std::nullopt},
        ReadCase{"EmptyCapA", 0, "",
                 "Kanne A: kein Volumen eingegeben (erlaubt: ganze Zahlen von 1 bis 2147483647)."},
        ReadCase{"ZeroCapB", 1, "0",
                 "Kanne B: „0“ ist kein Volumen (erlaubt: ganze Zahlen von 1 bis 2147483647)."},
        ReadCase{"TrailingBlankCapC", 2, "3 ",
                 "Kanne C: „3 “ ist kein Volumen (erlaubt: ganze Zahlen von 1 bis 2147483647)."},
        ReadCase{"LetterInGoal", 3, "4a",
                 "Zielvolumen: „4a“ ist kein Volumen (erlaubt: ganze Zahlen von 1 bis "
                 "2147483647)."}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// --- the up-down's step: the position moves, the edit's text is the form's to write ----------

TEST(VolumeEditsUpDown, StepGivesTheNewTextAndLeavesTheEdit)
{
    VolumeEdits edits;
    EXPECT_EQ(edits.upDownStep(0, +1), "9");
    EXPECT_EQ(edits.text(0), "8");
    EXPECT_EQ(edits.upDown(0).position, 9);
    // The edit still says 8, so the next step starts from it, not from the position.
    EXPECT_EQ(edits.upDownStep(0, +1), "9");
}

TEST(VolumeEditsTexts, VolumesWrittenAsNumbersReadBack)
{
    VolumeEdits edits;
    edits.setText(3, "x");
    edits.setVolumes({12, 7, 5, 6});
    EXPECT_EQ(edits.texts(), (VolumeTexts{"12", "7", "5", "6"}));
    EXPECT_TRUE(edits.allReadable());
    EXPECT_EQ(edits.volumes(), (DiagramVolumes{12, 7, 5, 6}));
}
