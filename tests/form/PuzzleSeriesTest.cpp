// The series of puzzles: the built-in one, the stars a solved puzzle earns, a series played to
// its end through the form, and the progress kept as text.

#include "PuzzleSeries.h"
#include "KannenForm.h"
#include "ShortestSolutions.h"
#include "WorksheetTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays the form's game along a shortest way to its goal, one pour of the offered moves a step.
void playShortest(KannenForm &form)
{
    const DiagramVolumes v = form.volumes();
    const std::optional<Solution> fewest =
        fewestPoursSolution(ListKind::ShortestWays, v.capA, v.capB, v.capC, v.goal);
    ASSERT_TRUE(fewest);
    const std::unique_ptr<StepSequence> way = shortestSteps(v.capA, v.capB, v.capC, fewest->state);
    for (std::uint64_t i = 1; i < way->size(); ++i) {
        bool poured = false;
        for (const PouringGame::Move &move : form.gameMoves()) {
            if (move.to == way->state(i)) {
                poured = form.pour(move.pour);
                break;
            }
        }
        ASSERT_TRUE(poured) << "step " << i;
    }
    ASSERT_TRUE(form.game()->isSolved());
}

TEST(PuzzleSeries, TheBuiltInSeriesRisesFromTwoToElevenPours)
{
    const PuzzleSeries series = PuzzleSeries::builtIn();
    ASSERT_EQ(series.size(), 10u);
    for (std::size_t i = 0; i < series.size(); ++i)
        EXPECT_EQ(series.leastPours(i), i + 2) << series.text();
    EXPECT_EQ(series.possibleStars(), 30);
    EXPECT_EQ(series.progressText(), "0,0,0,0,0,0,0,0,0,0|0");
}

TEST(PuzzleSeries, StarsByPoursAndHints)
{
    const struct
    {
        std::uint64_t pours, least, hints;
        int stars;
    } cases[] = {
        {6, 6, 0, 3}, {9, 6, 0, 2}, {10, 6, 0, 1}, {6, 6, 1, 2}, {6, 6, 2, 1}, {6, 6, 9, 1},
        {2, 1, 0, 2}, {3, 1, 0, 1}, {1, 1, 0, 3}, {12, 6, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PuzzleSeries::starsFor(c.pours, c.least, c.hints), c.stars)
            << c.pours << " of " << c.least << " with " << c.hints << " hints";
}

TEST(PuzzleSeries, PlayedToItsEndThroughTheForm)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    ASSERT_TRUE(form.isGameMode());
    ASSERT_TRUE(form.series());
    EXPECT_EQ(form.taskText().rfind("Rätselreihe: Rätsel 1 von 10 · 0 von 30 Sternen\n", 0), 0u)
        << form.taskText();
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.series()->current(), i);
        const DiagramVolumes &puzzle = form.series()->puzzle(i);
        EXPECT_EQ(form.text(0), std::to_string(puzzle.capA));
        EXPECT_EQ(form.text(3), std::to_string(puzzle.goal));
        if (i == 1)
            form.hint(); // one hint: a star less
        playShortest(form);
        EXPECT_EQ(form.seriesEarned(), i == 1 ? 2 : 3);
        form.seriesNext();
    }
    EXPECT_EQ(form.series()->totalStars(), 29);
    EXPECT_TRUE(form.series()->isComplete());
    // The last puzzle stays; solved again it keeps its stars and says the series is done.
    playShortest(form);
    EXPECT_NE(form.taskText().find("die ganze Reihe ist gelöst"), std::string::npos) << form.taskText();

    // The second puzzle again, without the hint: the better stars are kept.
    form.seriesGo(1);
    EXPECT_EQ(form.seriesEarned(), 0);
    playShortest(form);
    EXPECT_EQ(form.series()->stars(1), 3);
    EXPECT_EQ(form.series()->totalStars(), 30);

    form.seriesStartOver();
    EXPECT_EQ(form.series()->totalStars(), 0);
    EXPECT_EQ(form.series()->current(), 0u);
}

TEST(PuzzleSeries, ProgressGoesThereAndBackAndRejectsWhatDoesNotFit)
{
    PuzzleSeries played = PuzzleSeries::builtIn();
    played.solved(0, 2, 0);
    played.solved(3, 9, 0);
    played.setCurrent(4);
    PuzzleSeries again = PuzzleSeries::builtIn();
    ASSERT_TRUE(again.readProgress(played.progressText()));
    EXPECT_EQ(again, played);
    EXPECT_EQ(again.progressText(), "3,0,0,1,0,0,0,0,0,0|4");
    for (const char *bad : {"", "3,0|0", "3,0,0,1,0,0,0,0,0,4|0", "3,0,0,1,0,0,0,0,0,0|10",
                            "3,0,0,1,0,0,0,0,0,0", "3,0,0,1,0,0,0,0,0,x|0", "3,,0,1,0,0,0,0,0,0|0"}) {
        EXPECT_FALSE(again.readProgress(bad)) << bad;
        EXPECT_EQ(again, played) << bad;
    }
}

TEST(PuzzleSeries, ATypedSeriesReadsAsAWorksheetsList)
{
    std::string error;
    const PuzzleSeries series = PuzzleSeries::read("8 5 3 4; 9,7,4,2", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(series.text(), "8 5 3 4; 9 7 4 2");
    EXPECT_EQ(series.leastPours(1), 1u);
    EXPECT_EQ(PuzzleSeries::read("8 5 3", error).size(), 0u);
    EXPECT_EQ(error.rfind("Rätsel 1: vier Volumen erwartet", 0), 0u) << error;
}

TEST(PuzzleSeries, TravelsAsALink)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    const std::string link = form.link();
    EXPECT_EQ(link, "reihe:5,3,2,1;5,3,2,4;7,3,4,2;7,3,4,5;8,5,3,4;8,4,5,6;10,3,7,5;11,3,8,4;"
                    "12,5,7,6;12,6,7,9");
    KannenForm opened;
    opened.FormCreate();
    opened.openLink("#" + link);
    ASSERT_TRUE(opened.series());
    EXPECT_TRUE(opened.isGameMode());
    EXPECT_EQ(opened.series()->text(), PuzzleSeries::builtIn().text());
    EXPECT_EQ(opened.text(0), "5");
    // Progress kept elsewhere comes back; a plain link ends the series.
    opened.seriesRestore("3,3,0,0,0,0,0,0,0,0|2");
    EXPECT_EQ(opened.series()->current(), 2u);
    EXPECT_EQ(opened.text(0), "7");
    opened.openLink("#8,5,3,4");
    EXPECT_FALSE(opened.series());
    EXPECT_FALSE(opened.isGameMode());

    // A series that does not read is no series; an edit's own colon is escaped in its link.
    opened.openLink("#reihe:8,5,x,4");
    EXPECT_FALSE(opened.series());
    opened.setText(0, "reihe:8");
    EXPECT_EQ(opened.link().rfind("reihe%3A8,", 0), 0u) << opened.link();
    KannenForm typed;
    typed.FormCreate();
    typed.openLink(opened.link());
    EXPECT_FALSE(typed.series());
    EXPECT_EQ(typed.text(0), "reihe:8");
}

// A puzzle that cannot be played makes no series (nor a worksheet's list, nor a package of
// either): its goal out of reach, or held at the start, is named with the puzzle.
struct RefusedCase
{
    const char *name;
    const char *list;
    const char *error; // how it begins
};

class RefusedSeries : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedSeries, NamesThePuzzleAndWhy)
{
    const RefusedCase &c = GetParam();
    std::string error;
    EXPECT_EQ(PuzzleSeries::read(c.list, error).size(), 0u);
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    const PuzzleList sheet = readPuzzleList(c.list, ListKind::FixedRuns);
    EXPECT_TRUE(sheet.puzzles.empty());
    EXPECT_EQ(sheet.error, error);
    KannenForm form;
    form.FormCreate();
    form.setPuzzleListText(c.list);
    EXPECT_FALSE(form.startSeriesFromPuzzleList());
    EXPECT_FALSE(form.series());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSeries,
    testing::Values(
        RefusedCase{"GoalAboveA", "8 5 3 9",
                    "Rätsel 1: Nicht erreichbar: Das Zielvolumen 9 ist größer als Kanne A (8)"},
        RefusedCase{"NoMultipleOfTheDivisor", "8 5 3 4; 6 4 2 3",
                    "Rätsel 2: Nicht erreichbar: Jede Umfüllung bewegt ein Vielfaches von 2"},
        RefusedCase{"SolvedAtTheStart", "5 3 2 1\n8 5 3 8",
                    "Rätsel 2: Schon der Anfang hält das Zielvolumen."},
        RefusedCase{"StartHoldsGoalWhereBIsLarger", "9 7 4 7 kurz; 7 9 4 7",
                    "Rätsel 2: Schon der Anfang hält das Zielvolumen."}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.name); });

TEST(RefusedSeries, ALinkOfAnUnplayablePuzzleStartsNoSeries)
{
    KannenForm form;
    form.FormCreate();
    form.openLink("#reihe:8,5,3,4;8,5,3,8");
    EXPECT_FALSE(form.series());
}

} // namespace
