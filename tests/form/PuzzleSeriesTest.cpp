// The series of puzzles: the built-in one, the stars a solved puzzle earns, a series played to
// its end through the form, and the progress kept as text.

#include "PuzzleSeries.h"
#include "KannenForm.h"
#include "ShortestSolutions.h"
#include "WorksheetTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        for (const PouringGame::Move &move : form.round().moves()) {
            if (move.to == way->state(i)) {
                form.play([&](GameRound &round) { poured = round.pour(move.pour); });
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
        {6, 6, 0, 3}, {9, 6, 0, 2}, {10, 6, 0, 1}, {6, 6, 1, 2}, {6, 6, 2, 1},
        {6, 6, 9, 1}, {2, 1, 0, 2}, {3, 1, 0, 1},  {1, 1, 0, 3}, {12, 6, 1, 1},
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
    ASSERT_TRUE(form.seriesPlay().series());
    EXPECT_EQ(form.taskText().rfind("Rätselreihe: Rätsel 1 von 10 · 0 von 30 Sternen\n", 0), 0u)
        << form.taskText();
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.seriesPlay().series()->current(), i);
        const DiagramVolumes &puzzle = form.seriesPlay().series()->puzzle(i);
        EXPECT_EQ(form.text(0), std::to_string(puzzle.capA));
        EXPECT_EQ(form.text(3), std::to_string(puzzle.goal));
        if (i == 1)
            form.play([](GameRound &round) { round.hint(); }); // one hint: a star less
        playShortest(form);
        EXPECT_EQ(form.seriesPlay().earned(), i == 1 ? 2 : 3);
        form.seriesNext();
    }
    EXPECT_EQ(form.seriesPlay().series()->totalStars(), 29);
    EXPECT_TRUE(form.seriesPlay().series()->isComplete());
    // The last puzzle stays; solved again it keeps its stars and says the series is done.
    playShortest(form);
    EXPECT_NE(form.taskText().find("die ganze Reihe ist gelöst"), std::string::npos)
        << form.taskText();

    // The second puzzle again, without the hint: the better stars are kept.
    form.seriesGo(1);
    EXPECT_EQ(form.seriesPlay().earned(), 0);
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().series()->stars(1), 3);
    EXPECT_EQ(form.seriesPlay().series()->totalStars(), 30);

    form.seriesStartOver();
    EXPECT_EQ(form.seriesPlay().series()->totalStars(), 0);
    EXPECT_EQ(form.seriesPlay().series()->current(), 0u);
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
    for (const char *bad :
         {"", "3,0|0", "3,0,0,1,0,0,0,0,0,4|0", "3,0,0,1,0,0,0,0,0,0|10", "3,0,0,1,0,0,0,0,0,0",
          "3,0,0,1,0,0,0,0,0,x|0", "3,,0,1,0,0,0,0,0,0|0"}) {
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
    ASSERT_TRUE(opened.seriesPlay().series());
    EXPECT_TRUE(opened.isGameMode());
    EXPECT_EQ(opened.seriesPlay().series()->text(), PuzzleSeries::builtIn().text());
    EXPECT_EQ(opened.text(0), "5");
    // Progress kept elsewhere comes back; a plain link ends the series.
    opened.seriesRestore("3,3,0,0,0,0,0,0,0,0|2");
    EXPECT_EQ(opened.seriesPlay().series()->current(), 2u);
    EXPECT_EQ(opened.text(0), "7");
    opened.openLink("#8,5,3,4");
    EXPECT_FALSE(opened.seriesPlay().series());
    EXPECT_FALSE(opened.isGameMode());

    // A series that does not read is no series; an edit's own colon is escaped in its link.
    opened.openLink("#reihe:8,5,x,4");
    EXPECT_FALSE(opened.seriesPlay().series());
    opened.setText(0, "reihe:8");
    EXPECT_EQ(opened.link().rfind("%72eihe%3A8,", 0), 0u) << opened.link();
    KannenForm typed;
    typed.FormCreate();
    typed.openLink(opened.link());
    EXPECT_FALSE(typed.seriesPlay().series());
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
    EXPECT_FALSE(form.seriesPlay().series());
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
    EXPECT_FALSE(form.seriesPlay().series());
}

// A puzzle tried again keeps the best stars it earned, whatever the later tries earn.
TEST(PuzzleSeries, KeepsTheBestStarsOfAPuzzleOverItsTries)
{
    const struct
    {
        const char *name;
        std::vector<std::uint64_t> pours; // the tries at 5 3 2 1, least 2, no hints
        std::vector<int> earned;
        int kept;
    } cases[] = {
        {"BestFirst", {2, 9, 3}, {3, 1, 2}, 3},
        {"BestLast", {9, 3, 2}, {1, 2, 3}, 3},
        {"BestBetween", {9, 3, 9}, {1, 2, 1}, 2},
    };
    for (const auto &c : cases) {
        PuzzleSeries series = PuzzleSeries::builtIn();
        for (std::size_t i = 0; i < c.pours.size(); ++i)
            EXPECT_EQ(series.solved(0, c.pours[i], 0), c.earned[i]) << c.name << " try " << i;
        EXPECT_EQ(series.stars(0), c.kept) << c.name;
        EXPECT_EQ(series.totalStars(), c.kept) << c.name;
    }
}

// An answer view used on a puzzle of the series costs its stars as a hint does, also when the
// puzzle is played again afterwards; the status says so, and the next puzzle starts clean.
struct PeekCase
{
    const char *name;
    bool gameOffAndOn; // the solution list and the steps seen outside the game
    bool mapInTheGame; // "Entfernungen" turned on during the game
    bool mapBefore;    // the map on before the series starts
    int stars;
    const char *said; // in the status, empty for nothing
};

class SeriesPeek : public testing::TestWithParam<PeekCase>
{
};

TEST_P(SeriesPeek, CostsStarsAsAHintDoes)
{
    const PeekCase &c = GetParam();
    KannenForm form;
    form.FormCreate();
    if (c.mapBefore)
        form.setDistanceMap(true);
    form.startSeries(PuzzleSeries::builtIn());
    if (c.gameOffAndOn) {
        form.setGameMode(false);
        EXPECT_GT(form.lists().solutionCount(), 0u);
        form.setGameMode(true);
    }
    if (c.mapInTheGame)
        form.setDistanceMap(true);
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().earned(), c.stars);
    const std::string said = c.said;
    if (said.empty())
        EXPECT_EQ(form.taskText().find("angesehen"), std::string::npos) << form.taskText();
    else
        EXPECT_NE(form.taskText().find(said), std::string::npos) << form.taskText();
    // The next puzzle, without the map, is clean again.
    form.setDistanceMap(false);
    form.seriesNext();
    EXPECT_EQ(form.seriesPlay().peeks(), 0);
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().earned(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesPeek,
    testing::Values(
        PeekCase{"NoPeek", false, false, false, 3, ""},
        PeekCase{"TheListsOutsideTheGame", true, false, false, 2,
                 "Lösungen angesehen: ein Stern weniger, wie mit einem Tipp."},
        PeekCase{"TheMapDuringTheGame", false, true, false, 2, "Entfernungen angesehen"},
        PeekCase{"TheMapFromTheStart", false, false, true, 2, "Entfernungen angesehen"},
        PeekCase{"Both", true, true, false, 1,
                 "Lösungen und Entfernungen angesehen: zwei Sterne weniger, wie mit Tipps."}),
    [](const testing::TestParamInfo<PeekCase> &info) { return std::string(info.param.name); });

// A learning package's page plays its series graded: only the game, nothing that shows the
// answers, and the series and its puzzles as they are.
TEST(SeriesGraded, OffersOnlyTheGame)
{
    KannenForm form;
    form.FormCreate();
    form.openLink("#reihe:5,3,2,1;5,3,2,4");
    form.setGraded(true);
    const KannenForm::Offered offered = form.offered();
    EXPECT_FALSE(offered.shortestWays || offered.distanceMap || offered.gameMode ||
                 offered.series || offered.edits || offered.worksheets);
    form.setGameMode(false);
    form.setDistanceMap(true);
    form.setText(3, "2");
    form.UpDownStep(3, +1);
    form.endSeries();
    form.openLink("#8,5,3,4");
    form.startSeries(PuzzleSeries::builtIn());
    form.setPuzzleListText("9 7 4 2");
    EXPECT_FALSE(form.startSeriesFromPuzzleList());
    EXPECT_TRUE(form.isGameMode());
    EXPECT_FALSE(form.isDistanceMap());
    EXPECT_EQ(form.text(3), "1");
    ASSERT_TRUE(form.seriesPlay().series());
    EXPECT_EQ(form.seriesPlay().series()->size(), 2u);
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().earned(), 3);
    form.seriesRestore("0,0|0");
    EXPECT_EQ(form.seriesPlay().series()->progressText(), "3,0|0");
    form.seriesNext();
    EXPECT_EQ(form.text(3), "4");

    KannenForm free;
    free.FormCreate();
    const KannenForm::Offered all = free.offered();
    EXPECT_TRUE(all.shortestWays && all.distanceMap && all.gameMode && all.series && all.edits &&
                all.worksheets);
    // Graded, a map already shown goes off and the game comes on.
    free.setDistanceMap(true);
    free.setGraded(true);
    EXPECT_FALSE(free.isDistanceMap());
    EXPECT_TRUE(free.isGameMode());
}

// Other volumes typed into a series' game leave the series, and the status says so: no stars
// for a puzzle that is not the series' own.
struct LeaveCase
{
    const char *name;
    bool gameOffFirst; // the volume typed outside the game, then the game on again
};

class SeriesLeft : public testing::TestWithParam<LeaveCase>
{
};

TEST_P(SeriesLeft, ByOtherVolumesIsSaid)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    form.seriesRestore("3,0,0,0,0,0,0,0,0,0|1");
    if (GetParam().gameOffFirst)
        form.setGameMode(false);
    form.setText(3, "2"); // 5 3 2 2
    form.setGameMode(true);
    EXPECT_FALSE(form.seriesPlay().series());
    EXPECT_EQ(form.taskText().rfind(
                  "Rätselreihe beendet: Diese Volumen gehören nicht zu Rätsel 2 von 10.\n", 0),
              0u)
        << form.taskText();
    EXPECT_EQ(form.link().rfind("reihe:", 0), std::string::npos) << form.link();
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().earned(), 0);
    form.setGameMode(false);
    EXPECT_EQ(form.taskText().find("Rätselreihe"), std::string::npos) << form.taskText();
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesLeft,
                         testing::Values(LeaveCase{"InTheGame", false},
                                         LeaveCase{"OutsideTheGame", true}),
                         [](const testing::TestParamInfo<LeaveCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(SeriesLeft, TheGameLeftKeepsTheSeriesButNotItsLink)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    EXPECT_EQ(form.link().rfind("reihe:", 0), 0u);
    form.setGameMode(false);
    EXPECT_TRUE(form.seriesPlay().series());
    EXPECT_EQ(form.link(), "5,3,2,1") << "the edits' puzzle, as the page shows it";
    form.setGameMode(true);
    EXPECT_EQ(form.link().rfind("reihe:", 0), 0u);
}

// "Reihe neu beginnen" asks first while stars would be lost.
TEST(PuzzleSeries, StartingOverAsksWhileStarsWouldBeLost)
{
    KannenForm form;
    form.FormCreate();
    EXPECT_EQ(form.seriesPlay().startOverQuestion(), "");
    form.startSeries(PuzzleSeries::builtIn());
    EXPECT_EQ(form.seriesPlay().startOverQuestion(), "");
    playShortest(form);
    EXPECT_EQ(form.seriesPlay().startOverQuestion(),
              "Die Reihe neu beginnen? Alle 3 Sterne gehen verloren.");
    form.seriesRestore("1,0,0,0,0,0,0,0,0,0|0");
    EXPECT_EQ(form.seriesPlay().startOverQuestion(),
              "Die Reihe neu beginnen? Der eine Stern geht verloren.");
    form.seriesStartOver();
    EXPECT_EQ(form.seriesPlay().startOverQuestion(), "");
}

// How a list of puzzles reads, typed or from a file: its line ends and blanks, its encodings,
// what does not read quoted short, and what it makes named in the message on too many.
struct ListReadCase
{
    const char *name;
    std::string text;
    std::string read;  // the puzzles as puzzleListText gives them back, empty for none
    std::string error; // the whole message, empty for none
};

class PuzzleListReading : public testing::TestWithParam<ListReadCase>
{
};

TEST_P(PuzzleListReading, ReadsOrSaysWhy)
{
    const ListReadCase &c = GetParam();
    const PuzzleList list = readPuzzleList(c.text, ListKind::FixedRuns);
    EXPECT_EQ(puzzleListText(list.puzzles), c.read);
    EXPECT_EQ(list.error, c.error);
}

std::string manyPuzzles(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "8 5 3 4\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleListReading,
    testing::Values(
        ListReadCase{"LoneCarriageReturns", "8 5 3 4\r9 7 4 2\r", "8 5 3 4 fest; 9 7 4 2 fest", ""},
        ListReadCase{"CarriageReturnAndLineFeed", "8 5 3 4\r\n9 7 4 2\r\n",
                     "8 5 3 4 fest; 9 7 4 2 fest", ""},
        ListReadCase{"NoBreakSpaces",
                     "8\xC2\xA0"
                     "5\xE2\x80\xAF"
                     "3 4",
                     "8 5 3 4 fest", ""},
        ListReadCase{"ByteOrderMark",
                     "\xEF\xBB\xBF"
                     "8 5 3 4",
                     "8 5 3 4 fest", ""},
        ListReadCase{"Utf16WithItsMark",
                     std::string("\xFF\xFE"
                                 "8\0 \0"
                                 "5\0",
                                 8),
                     "", "Der Text ist in UTF-16 gespeichert; lesen lässt sich nur UTF-8."},
        ListReadCase{"Utf16WithoutAMark",
                     std::string("8\0 \0"
                                 "5\0",
                                 6),
                     "", "Der Text ist in UTF-16 gespeichert; lesen lässt sich nur UTF-8."},
        ListReadCase{"OnlyLineBreaks", "\n\n\r\n", "",
                     "Keine Rätsel: je Rätsel vier Volumen, etwa „8 5 3 4; 9 7 4 2“."},
        ListReadCase{"ALongWordQuotedShort", "8 5 3 " + std::string(1000, 'x'), "",
                     "Rätsel 1: „xxxxxxxxxxxxxxxxxxxxxxxx…“ ist kein Volumen (erlaubt: 1 bis "
                     "2147483647)."},
        ListReadCase{"ALongWordCutBetweenCharacters",
                     "8 5 3 4; 9 " +
                         [] {
                             std::string word;
                             for (int i = 0; i < 30; ++i)
                                 word += "ä";
                             return word;
                         }() +
                         " 4 2",
                     "",
                     "Rätsel 2: „ääääääääääääääääääääääää…“ ist kein Volumen (erlaubt: 1 bis "
                     "2147483647)."},
        ListReadCase{"ALongWordOfNoUtf8", "8 5 3 " + std::string(300, '\xB1'), "",
                     "Rätsel 1: „" + std::string(96, '\xB1') +
                         "…“ ist kein Volumen (erlaubt: 1 bis 2147483647)."},
        ListReadCase{"AWordOfTheMostQuotedWhole", "8 5 3 " + std::string(24, 'y'), "",
                     "Rätsel 1: „yyyyyyyyyyyyyyyyyyyyyyyy“ ist kein Volumen (erlaubt: 1 bis "
                     "2147483647)."},
        ListReadCase{"TooLongToRead", "8 5 3 " + std::string(kMostPuzzleListBytes, '4'), "",
                     "Zu lang: mehr als 64 KB, so viele Rätsel fasst keine Liste."},
        ListReadCase{"FiftyOneOnAWorksheet", manyPuzzles(51), "",
                     "Ein Arbeitsblatt fasst höchstens 50 Rätsel."}),
    [](const testing::TestParamInfo<ListReadCase> &info) { return std::string(info.param.name); });

TEST(PuzzleListReading, FiftyOneInASeriesNameTheSeries)
{
    std::string error;
    EXPECT_EQ(PuzzleSeries::read(manyPuzzles(51), error).size(), 0u);
    EXPECT_EQ(error, "Eine Rätselreihe fasst höchstens 50 Rätsel.");
    EXPECT_EQ(PuzzleSeries::read(manyPuzzles(50), error).size(), 50u);
    EXPECT_EQ(error, "");
}

// A puzzle found or listed opens in the form as if typed: the game off, the list of its kind,
// no line chosen; a graded series keeps its puzzle and its game.
struct OpenCase
{
    const char *name;
    void (*before)(KannenForm &);
    WorksheetPuzzle puzzle;
    bool opened; // false: nothing changes
};

class OpenedPuzzle : public testing::TestWithParam<OpenCase>
{
};

TEST_P(OpenedPuzzle, IsTheFormAsTypedIn)
{
    const OpenCase &c = GetParam();
    KannenForm form;
    form.FormCreate();
    c.before(form);
    const VolumeTexts before = form.texts();
    const bool gameBefore = form.isGameMode();
    form.openPuzzle(c.puzzle);
    if (!c.opened) {
        EXPECT_EQ(form.texts(), before);
        EXPECT_EQ(form.isGameMode(), gameBefore);
        return;
    }
    const DiagramVolumes &v = c.puzzle.volumes;
    KannenForm typed;
    typed.FormCreate();
    typed.setShortestWays(c.puzzle.kind == ListKind::ShortestWays);
    for (const auto &[edit, volume] : {std::pair{0, v.capA}, {1, v.capB}, {2, v.capC}, {3, v.goal}})
        typed.setText(edit, std::to_string(volume));
    EXPECT_EQ(form.texts(), typed.texts());
    EXPECT_FALSE(form.isGameMode());
    EXPECT_EQ(form.isShortestWays(), typed.isShortestWays());
    EXPECT_EQ(form.lists().solutionLines(0, 50), typed.lists().solutionLines(0, 50));
    EXPECT_EQ(form.lists().selectedSolution(), -1);
    EXPECT_EQ(form.lists().stepCount(), 0u);
    EXPECT_EQ(form.link(), typed.link());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenedPuzzle,
    testing::Values(
        OpenCase{"FromTheStart", [](KannenForm &) {}, {{9, 7, 4, 2}, ListKind::FixedRuns}, true},
        OpenCase{
            "ShortestWays", [](KannenForm &) {}, {{12, 5, 7, 6}, ListKind::ShortestWays}, true},
        OpenCase{"FixedRunsWhileShortestWaysAreOn",
                 [](KannenForm &form) { form.setShortestWays(true); },
                 {{9, 7, 4, 2}, ListKind::FixedRuns},
                 true},
        OpenCase{"AChosenLineGoes",
                 [](KannenForm &form) { form.LBox1Click(0); },
                 {{8, 5, 3, 4}, ListKind::FixedRuns},
                 true},
        OpenCase{"TheGameGoesOff",
                 [](KannenForm &form) { form.setGameMode(true); },
                 {{12, 5, 7, 6}, ListKind::ShortestWays},
                 true},
        OpenCase{"TheSeriesGameGoesOff",
                 [](KannenForm &form) { form.startSeries(PuzzleSeries::builtIn()); },
                 {{9, 7, 4, 2}, ListKind::FixedRuns},
                 true},
        OpenCase{"GradedNothingChanges",
                 [](KannenForm &form) {
                     form.openLink("#reihe:5,3,2,1;5,3,2,4");
                     form.setGraded(true);
                 },
                 {{9, 7, 4, 2}, ListKind::FixedRuns},
                 false}),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// Every change of the series moves the form's revision, so that a face shows it.
struct SeriesChangeCase
{
    const char *name;
    void (*change)(KannenForm &);
};

class SeriesChange : public testing::TestWithParam<SeriesChangeCase>
{
};

TEST_P(SeriesChange, MovesTheRevision)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    playShortest(form);
    const std::uint64_t before = form.revision();
    GetParam().change(form);
    EXPECT_GT(form.revision(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesChange,
    testing::Values(
        SeriesChangeCase{"Start",
                         [](KannenForm &form) { form.startSeries(PuzzleSeries::builtIn()); }},
        SeriesChangeCase{"Next", [](KannenForm &form) { form.seriesNext(); }},
        SeriesChangeCase{"Go", [](KannenForm &form) { form.seriesGo(3); }},
        SeriesChangeCase{"StartOver", [](KannenForm &form) { form.seriesStartOver(); }},
        SeriesChangeCase{"Restore",
                         [](KannenForm &form) { form.seriesRestore("3,2,0,0,0,0,0,0,0,0|1"); }},
        SeriesChangeCase{"End", [](KannenForm &form) { form.endSeries(); }},
        SeriesChangeCase{"Graded", [](KannenForm &form) { form.setGraded(true); }}),
    [](const testing::TestParamInfo<SeriesChangeCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
