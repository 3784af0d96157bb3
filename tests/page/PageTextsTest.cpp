// The page words the game's status and the diagram's description as the window does: the same
// values give the same text on both.

#include "PageTexts.h"
#include "Accessibility.h"
#include "GameTexts.h"
#include "PouringGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The pours and hints are played on a game, while `refused` and `source` go straight into the
// notes and leave the game as it is.
struct StatusCase
{
    const char *name;
    Capacities caps;
    std::int32_t goal;
    std::vector<Pour> pours;
    int hints;                   // asked after the pours, the last one noted
    std::optional<Pour> refused; // noted
    std::optional<Can> source;   // noted
};

class GameStatus : public testing::TestWithParam<StatusCase>
{
};

// No expected wording is written down: both sides get the same game and the same note values, and
// the window's text is turned into UTF-8 for the comparison. A change of wording therefore has to
// be made on both sides.
TEST_P(GameStatus, ReadsAsTheWindowsStatus)
{
    const StatusCase &c = GetParam();
    PouringGame game(c.caps, c.goal);
    // Asked from the start state and not the current one, so the pours that follow don't alter it.
    const PourHint fewest = nextPourHint(game.capacities(), game.goal(), game.start());
    // A pour that the game refuses ends the test; otherwise the statuses would be compared for
    // another state than the row describes.
    for (const Pour pour : c.pours)
        ASSERT_TRUE(game.pour(pour));
    // Stays empty when no hint is asked; otherwise the last of the hints replaces those before it.
    std::optional<PourHint> hint;
    for (int i = 0; i < c.hints; ++i)
        hint = game.hint();
    const PourNote pageNote{hint, c.refused, c.source};
    const GameNote windowNote{hint, c.refused, c.source};
    EXPECT_EQ(gameStatus(game, pageNote, fewest),
              gameStatusText(game, windowNote, fewest).toStdString());
}

const Capacities k853{8, 5, 3};
// From (8,0,0) by (3,5,0), (3,2,3), (6,2,0), (6,0,2) and (1,5,2) to (1,4,3), where can B holds the
// goal 4.
const std::vector<Pour> kSolve853 = {{Can::A, Can::B}, {Can::B, Can::C}, {Can::C, Can::A},
                                     {Can::B, Can::C}, {Can::A, Can::B}, {Can::B, Can::C}};

// The rows at the edges: goal 9 exceeds the 8 units there are, goal 8 is already in can A at the
// start, and 2147483647 is the largest 32-bit volume.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStatus,
    testing::Values(StatusCase{"Start", k853, 4, {}, 0, {}, {}},
                    StatusCase{"OnePourOneHint", k853, 4, {{Can::A, Can::C}}, 1, {}, {}},
                    StatusCase{"TwoHints", k853, 4, {{Can::A, Can::C}}, 2, {}, {}},
                    StatusCase{"Refused", k853, 4, {}, 0, Pour{Can::B, Can::A}, {}},
                    StatusCase{"SourceTyped", k853, 4, {{Can::A, Can::B}}, 0, {}, Can::B},
                    StatusCase{"SolvedTheShortestWay", k853, 4, kSolve853, 0, {}, {}},
                    StatusCase{"SolvedWithHints", k853, 4, kSolve853, 3, {}, {}},
                    StatusCase{"GoalUnreachable", k853, 9, {{Can::A, Can::B}}, 1, {}, {}},
                    StatusCase{"StartHoldsTheGoal", k853, 8, {}, 0, {}, {}},
                    StatusCase{"LargestVolumes", {2147483647, 2147483646, 1}, 7, {}, 0, {}, {}}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

struct DescriptionCase
{
    const char *name;
    std::vector<CanState> steps; // empty: no path
    // An index into `steps` from 0, so 0 marks the start and differs from no mark at all.
    std::optional<std::uint64_t> marked;
};

class DiagramDescription : public testing::TestWithParam<DescriptionCase>
{
};

TEST_P(DiagramDescription, ReadsAsTheWindowsDescription)
{
    const DescriptionCase &c = GetParam();
    const DiagramVolumes volumes{8, 5, 3, 4};
    const ListedSteps listed(c.steps);
    // An empty list is passed as a null pointer, not as a sequence of no steps. `listed` is a
    // local of its own because the pointer must stay valid through both calls below.
    const StepSequence *steps = c.steps.empty() ? nullptr : &listed;
    EXPECT_EQ(describeDiagram(volumes, steps, c.marked),
              diagramDescription(volumes, steps, c.marked).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramDescription,
                         testing::Values(DescriptionCase{"NoPath", {}, {}},
                                         DescriptionCase{"OnePour", {{8, 0, 0}, {3, 5, 0}}, {}},
                                         DescriptionCase{
                                             "Marked", {{8, 0, 0}, {3, 5, 0}, {3, 2, 3}}, 1},
                                         DescriptionCase{"MarkedStart", {{8, 0, 0}, {3, 5, 0}}, 0}),
                         [](const testing::TestParamInfo<DescriptionCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
