// The learning package: what the platform hears of a series (status, score never lowered, the
// progress, the exit), the session's time as the platform takes it, and the package of a puzzle
// or a series with its link back into the form.

#include "LearningPackage.h"
#include "KannenForm.h"
#include "PuzzleSeries.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

PuzzleSeries seriesOf(const char *puzzles, const char *progress)
{
    std::string error;
    PuzzleSeries series = PuzzleSeries::read(puzzles, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(series.readProgress(progress)) << progress;
    return series;
}

TEST(LearningPackage, WhatThePlatformHears)
{
    const struct
    {
        const char *progress, *statusBefore, *scoreBefore;
        const char *status;
        int score;
        const char *exit;
    } cases[] = {
        // Fresh, then by the puzzles solved.
        {"0,0,0|0", "", "", "incomplete", 0, "suspend"},
        {"0,0,0|0", "not attempted", "", "incomplete", 0, "suspend"},
        {"3,1,0|2", "", "", "incomplete", 44, "suspend"},
        {"3,0,2|2", "", "", "completed", 56, "suspend"},
        {"3,3,3|2", "", "", "passed", 100, ""},
        {"1,1,1|2", "incomplete", "", "passed", 33, ""},
        // Started over: what was sent before stays.
        {"0,0,0|0", "passed", "100", "passed", 100, "suspend"},
        {"0,2,0|1", "completed", "66.67", "completed", 67, "suspend"},
        // What a platform holds that is not ours, or not a number, is passed over.
        {"3,0,0|1", "failed", "abc", "incomplete", 33, "suspend"},
        {"3,0,0|1", "browsed", "12 ", "incomplete", 33, "suspend"},
        {"3,0,0|1", "", "250", "incomplete", 100, "suspend"},
    };
    for (const auto &c : cases) {
        const PuzzleSeries series = seriesOf("5 3 2 1; 5 3 2 4; 7 3 4 2", c.progress);
        const PlatformReport report = platformReport(series, c.statusBefore, c.scoreBefore);
        const std::string label =
            std::string(c.progress) + " after " + c.statusBefore + " " + c.scoreBefore;
        EXPECT_EQ(report.lessonStatus, c.status) << label;
        EXPECT_EQ(report.score, c.score) << label;
        EXPECT_EQ(report.exit, c.exit) << label;
        EXPECT_EQ(report.suspendData, c.progress) << label;
    }
}

TEST(LearningPackage, TheLongestSeriesProgressFitsThePlatformsSuspendData)
{
    std::string puzzles;
    std::string progress;
    for (int i = 0; i < 50; ++i) {
        puzzles += "12 7 5 6;";
        progress += i ? ",3" : "3";
    }
    progress += "|49";
    const PlatformReport report =
        platformReport(seriesOf(puzzles.c_str(), progress.c_str()), "", "");
    EXPECT_EQ(report.suspendData, progress);
    EXPECT_LE(report.suspendData.size(), 4096u);
}

TEST(LearningPackage, SessionTimeAsThePlatformTakesIt)
{
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "00:00:00.00"},
        {59.994, "00:00:59.99"},
        {59.996, "00:01:00.00"},
        {3661.5, "01:01:01.50"},
        {100 * 3600.0, "100:00:00.00"},
        {1e12, "9999:59:59.99"},
        {-5, "00:00:00.00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00.00"},
        {std::numeric_limits<double>::infinity(), "00:00:00.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platformTimespan(c.seconds), c.text) << c.seconds;
}

TEST(LearningPackage, APuzzleAndASeries)
{
    KannenForm form;
    form.FormCreate();
    const LearningPackage puzzle = learningPackage(form.packageSeries());
    EXPECT_EQ(puzzle.title, "Kannenspiel: Kannen 8, 5 und 3, Ziel 4");
    EXPECT_EQ(puzzle.fileName, "kannenspiel-8-5-3-4.zip");
    EXPECT_EQ(puzzle.link, "reihe:8,5,3,4");

    const LearningPackage series = learningPackage(PuzzleSeries::builtIn());
    EXPECT_EQ(series.title, "Kannenspiel: Rätselreihe mit 10 Rätseln");
    EXPECT_EQ(series.fileName, "kannenspiel-reihe-10-raetsel.zip");
    for (const LearningPackage *package : {&puzzle, &series}) {
        EXPECT_NE(package->manifest.find("<title>" + package->title + "</title>"),
                  std::string::npos);
        EXPECT_NE(package->manifest.find(R"(<file href="index.html"/>)"), std::string::npos);
    }
    // Each package has a name of its own, the same each time it is made.
    const auto identifier = [](const std::string &manifest) {
        const std::size_t at = manifest.find("identifier=\"") + 12;
        return manifest.substr(at, manifest.find('"', at) - at);
    };
    EXPECT_NE(identifier(puzzle.manifest), identifier(series.manifest));
    EXPECT_EQ(identifier(series.manifest),
              identifier(learningPackage(PuzzleSeries::builtIn()).manifest));

    // The packed page opens the series from its start.
    KannenForm pupil;
    pupil.FormCreate();
    pupil.openLink(series.link);
    ASSERT_NE(pupil.seriesPlay().series(), nullptr);
    EXPECT_EQ(*pupil.seriesPlay().series(), PuzzleSeries::builtIn());
    EXPECT_TRUE(pupil.isGameMode());
}

TEST(LearningPackage, ASeriesBeingPlayedIsPackedFromItsStart)
{
    KannenForm form;
    form.FormCreate();
    form.startSeries(PuzzleSeries::builtIn());
    form.seriesRestore("3,2,0,0,0,0,0,0,0,0|2");
    const PuzzleSeries packed = form.packageSeries();
    EXPECT_EQ(packed.progressText(), "0,0,0,0,0,0,0,0,0,0|0");
    EXPECT_EQ(packed.text(), PuzzleSeries::builtIn().text());
    EXPECT_EQ(form.seriesPlay().series()->progressText(), "3,2,0,0,0,0,0,0,0,0|2")
        << "the form's own progress stays";
}

// Edits that make no puzzle to play: no package, and the reason; no list of puzzles made of them.
struct UnplayableCase
{
    const char *name;
    std::array<const char *, 4> texts;
    const char *reason; // how the form's reason begins after "Kein Lernpaket: "
};

class UnplayablePackage : public testing::TestWithParam<UnplayableCase>
{
};

TEST_P(UnplayablePackage, IsRefusedWithItsReason)
{
    const UnplayableCase &c = GetParam();
    KannenForm form;
    form.FormCreate();
    for (int edit = 0; edit < KannenForm::kEdits; ++edit)
        form.setText(edit, c.texts[std::size_t(edit)]);
    const std::string problem = form.packageProblem();
    EXPECT_EQ(problem.rfind(std::string("Kein Lernpaket: ") + c.reason, 0), 0u) << problem;
    // Nor is a list of several puzzles begun with it: it reads as no list, or with its reason.
    const PuzzleList list = form.puzzleList();
    EXPECT_TRUE(list.puzzles.empty()) << form.puzzleListText();
    EXPECT_FALSE(list.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnplayablePackage,
    testing::Values(
        UnplayableCase{
            "GoalWithALetter", {"8", "5", "3", "4a"}, "Zielvolumen: „4a“ ist kein Volumen"},
        UnplayableCase{"EmptyCanC", {"8", "5", "", "4"}, "Kanne C: kein Volumen eingegeben"},
        UnplayableCase{"GoalAboveA",
                       {"8", "5", "3", "9"},
                       "Nicht erreichbar: Das Zielvolumen 9 ist größer als Kanne A (8)"},
        UnplayableCase{"NoMultipleOfTheDivisor",
                       {"6", "4", "2", "3"},
                       "Nicht erreichbar: Jede Umfüllung bewegt ein Vielfaches von 2"},
        UnplayableCase{
            "SolvedAtTheStart", {"8", "5", "3", "8"}, "Schon der Anfang hält das Zielvolumen."}),
    [](const testing::TestParamInfo<UnplayableCase> &info) {
        return std::string(info.param.name);
    });

TEST(UnplayablePackage, APuzzleToPlayAndASeriesBeingPlayedHaveNone)
{
    KannenForm form;
    form.FormCreate();
    EXPECT_EQ(form.packageProblem(), "");
    EXPECT_EQ(form.puzzleListText(), "8 5 3 4 fest");
    form.startSeries(PuzzleSeries::builtIn());
    EXPECT_EQ(form.packageProblem(), "");
}

} // namespace
