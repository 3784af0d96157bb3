// The worksheet's sheets as plain values: the headings, the source and the answer that both the
// printed worksheet and the page show, and the two diagrams they draw.

#include "WorksheetModel.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A row feeds the sheet in one of two ways: with an empty list the index is not read, and with a
// filled one the volumes in `edits` are not.
struct SheetCase
{
    const char *name;
    // A sheet of these puzzles, or, when empty, the edits' sheet of `edits`.
    std::vector<WorksheetPuzzle> puzzles;
    // Counts from 0 while the titles count from 1, so index 1 of three puzzles is "Rätsel 2 von
    // 3".
    std::size_t index;
    DiagramVolumes edits;
    std::string title;
    std::string answerTitle;
    std::string source;
    // The state after the last pour. Its three contents add up to can A's volume, as 2 + 7 + 0 = 9
    // for the puzzle {9, 7, 4, 2}.
    CanState answerEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SheetCase; a failing case is then reported by its name.
void PrintTo(const SheetCase &c, std::ostream *os)
{
    *os << c.name;
}

PuzzleSheet sheetFor(const SheetCase &c)
{
    // The answer is worked out from the fixed runs, so {8, 5, 3, 4} ends in {1, 4, 3} here just as
    // it does for the first puzzle of kThree.
    if (c.puzzles.empty())
        return sheetOf(c.edits, WorksheetModel::answer(c.edits, ListKind::FixedRuns, std::nullopt));
    // at() throws on an index past the list, so a mistyped row fails instead of reading beyond the
    // sheets.
    return sheets(c.puzzles).at(c.index);
}

class Sheets : public testing::TestWithParam<SheetCase>
{
};

TEST_P(Sheets, CarryTheirHeadingsSourceAndAnswer)
{
    const SheetCase &c = GetParam();
    const PuzzleSheet sheet = sheetFor(c);
    EXPECT_EQ(sheet.title, c.title);
    EXPECT_EQ(sheet.answerTitle, c.answerTitle);
    EXPECT_EQ(sheet.source, c.source);
    // Fatal on purpose: the next check dereferences the answer.
    ASSERT_NE(sheet.answer, nullptr);
    // size() counts the start as well as the pours, and it is unsigned, so the answer must hold at
    // least one state for size() - 1 to be an index.
    EXPECT_EQ(sheet.answer->state(sheet.answer->size() - 1), c.answerEnd);
    // The wording is not spelled out here; the sheet has to carry what worksheetTexts gives for
    // the same volumes and answer.
    EXPECT_EQ(sheet.texts.answer, worksheetTexts(sheet.volumes, sheet.answer.get()).answer);
    // The task's diagram is blank, the key's draws the answer.
    EXPECT_EQ(sheet.task.volumes, sheet.volumes);
    EXPECT_EQ(sheet.task.steps, nullptr);
    EXPECT_EQ(sheet.key.volumes, sheet.volumes);
    // Compares addresses, not states: the key refers to the very sequence that the sheet's answer
    // holds, so it can be drawn only while that sequence lives.
    EXPECT_EQ(sheet.key.steps, sheet.answer.get());
}

// The middle puzzle alone asks for the shortest ways, so a sheet that took its neighbour's kind of
// list would show the wrong source.
const std::vector<WorksheetPuzzle> kThree = {{{8, 5, 3, 4}, ListKind::FixedRuns},
                                             {{9, 7, 4, 2}, ListKind::ShortestWays},
                                             {{12, 7, 5, 6}, ListKind::FixedRuns}};

INSTANTIATE_TEST_SUITE_P(Cases, Sheets,
                         testing::Values(SheetCase{"TheEditsPuzzleHasNoNumberNorSource",
                                                   {},
                                                   0,
                                                   {8, 5, 3, 4},
                                                   "Umfüllen mit drei Kannen",
                                                   "Lösung",
                                                   "",
                                                   {1, 4, 3}},
                                         SheetCase{"AListedPuzzleIsNumberedAndNamesItsList",
                                                   kThree,
                                                   1,
                                                   {},
                                                   "Rätsel 2 von 3",
                                                   "Lösung zu Rätsel 2 von 3",
                                                   answerSource(ListKind::ShortestWays),
                                                   {2, 7, 0}},
                                         SheetCase{"TheLastOfTheListNamesTheFixedRuns",
                                                   kThree,
                                                   2,
                                                   {},
                                                   "Rätsel 3 von 3",
                                                   "Lösung zu Rätsel 3 von 3",
                                                   answerSource(ListKind::FixedRuns),
                                                   {1, 6, 5}},
                                         SheetCase{"AListOfOneIsNumberedToo",
                                                   {kThree.front()},
                                                   0,
                                                   {},
                                                   "Rätsel 1 von 1",
                                                   "Lösung zu Rätsel 1 von 1",
                                                   answerSource(ListKind::FixedRuns),
                                                   {1, 4, 3}}),
                         [](const testing::TestParamInfo<SheetCase> &info) {
                             // GoogleTest accepts letters, digits and underscores in a test name
                             // and wants each name once in the suite, which binds the `name` of
                             // every row.
                             return std::string(info.param.name);
                         });

TEST(Sheets, TheMarksGoUnderTheKeyAlone)
{
    // Draws nothing; the checks below ask only whether an overlay is set.
    const DiagramOverlay marks = [](Canvas &, const LatticeGeometry &) {};
    const PuzzleSheet sheet = sheetOf({8, 5, 3, 4}, nullptr, marks);
    EXPECT_TRUE(sheet.key.map);
    EXPECT_FALSE(sheet.task.map);
}

TEST(Sheets, WithoutAnAnswerTheKeySaysSoAndDrawsNoPath)
{
    // The missing answer is handed in as null, not computed. It fits the volumes, since the goal 4
    // is more than the 3 that can A holds.
    const PuzzleSheet sheet = sheetOf({3, 5, 1, 4}, nullptr);
    EXPECT_EQ(sheet.answer, nullptr);
    EXPECT_EQ(sheet.key.steps, nullptr);
    EXPECT_EQ(sheet.source, "");
    EXPECT_EQ(sheet.texts.answer, "Für diese Volumen gibt es keine Lösungsmöglichkeit.");
}

} // namespace
