// The state the form gives each command the faces offer, in each situation of the form: the
// window's menu entries and buttons and the page's buttons are set from it alone.

#include "FormCommands.h"
#include "KannenForm.h"
#include "PuzzleSeries.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

void PrintTo(const CommandState &state, std::ostream *out)
{
    *out << (state.enabled ? "enabled" : "disabled") << (state.checked ? ", checked" : "");
}

namespace {

// In the order of the enum.
constexpr std::array kCommands{
    Command::ShortestWays, Command::DistanceMap, Command::Game,
    Command::Series,       Command::SeriesNext,  Command::SeriesStartOver,
    Command::Undo,         Command::Redo,        Command::Restart,
    Command::Hint,         Command::Edits,       Command::Worksheets,
    Command::PuzzleList};
constexpr std::array<const char *, kCommands.size()> kCommandNames{
    "ShortestWays", "DistanceMap", "Game", "Series", "SeriesNext", "SeriesStartOver", "Undo",
    "Redo",         "Restart",     "Hint", "Edits",  "Worksheets", "PuzzleList"};

constexpr CommandState no{};                                 // neither acts nor is on
constexpr CommandState acts{.enabled = true};                // acts, a switch off
constexpr CommandState on{.enabled = true, .checked = true}; // a switch on that acts
constexpr CommandState keptOn{.checked = true};              // a switch on that cannot be turned

struct CommandCase
{
    const char *name;
    std::function<void(KannenForm &form)> reach;
    // ShortestWays, DistanceMap, Game, Series, SeriesNext, SeriesStartOver, Undo, Redo,
    // Restart, Hint, Edits, Worksheets, PuzzleList
    std::array<CommandState, kCommands.size()> expected;
};

void PrintTo(const CommandCase &c, std::ostream *out)
{
    *out << c.name;
}

class Commands : public testing::TestWithParam<CommandCase>
{
};

TEST_P(Commands, StateAsTheFormGivesIt)
{
    const CommandCase &c = GetParam();
    KannenForm form;
    form.FormCreate();
    c.reach(form);
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        EXPECT_EQ(form.command(kCommands[i]), c.expected[i]) << kCommandNames[i];
}

void pour(KannenForm &form, Pour p)
{
    form.play([p](GameRound &round) { round.pour(p); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Commands,
    testing::Values(
        CommandCase{"Start",
                    [](KannenForm &) {},
                    {acts, acts, acts, acts, no, no, no, no, no, no, acts, acts, acts}},
        // Its worksheet, series and package are made only of a list that reads.
        CommandCase{"PuzzleListThatDoesNotRead",
                    [](KannenForm &form) { form.setPuzzleListText("8 5 3 4; 9 x 4 2"); },
                    {acts, acts, acts, acts, no, no, no, no, no, no, acts, acts, no}},
        CommandCase{"ShortestWaysAndTheMap",
                    [](KannenForm &form) {
                        form.setShortestWays(true);
                        form.setDistanceMap(true);
                    },
                    {on, on, acts, acts, no, no, no, no, no, no, acts, acts, acts}},
        // The game hides the list: its kind cannot be switched, and is kept, until it ends.
        CommandCase{"Game",
                    [](KannenForm &form) { form.setGameMode(true); },
                    {no, acts, on, acts, no, no, no, no, acts, acts, acts, acts, acts}},
        CommandCase{"GameKeepsShortestWays",
                    [](KannenForm &form) {
                        form.setShortestWays(true);
                        form.setGameMode(true);
                    },
                    {keptOn, acts, on, acts, no, no, no, no, acts, acts, acts, acts, acts}},
        CommandCase{"GameAfterAnUndo",
                    [](KannenForm &form) {
                        form.setGameMode(true);
                        pour(form, {Can::A, Can::B});
                        pour(form, {Can::B, Can::C});
                        form.play([](GameRound &round) { round.undo(); });
                    },
                    {no, acts, on, acts, no, no, acts, acts, acts, acts, acts, acts, acts}},
        // Until every volume reads there is nothing to pour: no command of the round acts.
        CommandCase{"GameWithAnUnreadableVolume",
                    [](KannenForm &form) {
                        form.setGameMode(true);
                        form.setText(3, "4a");
                    },
                    {no, acts, on, acts, no, no, no, no, no, no, acts, acts, no}},
        // Solved, no hint is left; undo and a new start are.
        CommandCase{"Solved",
                    [](KannenForm &form) {
                        form.setText(0, "4");
                        form.setText(1, "3");
                        form.setText(2, "1");
                        form.setText(3, "3");
                        form.setGameMode(true);
                        pour(form, {Can::A, Can::B});
                    },
                    {no, acts, on, acts, no, no, acts, no, acts, no, acts, acts, acts}},
        CommandCase{"Series",
                    [](KannenForm &form) { form.startSeries(PuzzleSeries::builtIn()); },
                    {no, acts, on, on, acts, acts, no, no, acts, acts, acts, acts, acts}},
        // A learning package's page: only the game, which stays on, and its series.
        CommandCase{"Graded",
                    [](KannenForm &form) {
                        form.openLink("#reihe:5,3,2,1;5,3,2,4");
                        form.setGraded(true);
                    },
                    {no, no, keptOn, keptOn, acts, acts, no, no, acts, acts, no, no, no}}),
    [](const testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

} // namespace
