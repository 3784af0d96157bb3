// The one place that gives the list and the steps of a kind: each kind gets its own list and
// its own ways, told apart by puzzles where the fixed runs take longer or miss a state.

#include "ListKind.h"
#include "Pour.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct KindCase
{
    std::string name;
    ListKind kind;
    Capacities caps;
    std::int32_t goal;
    CanState target;
    std::optional<std::uint64_t> pours; // the target's line, nothing when the list leaves it out
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListKindTest : public testing::TestWithParam<KindCase>
{
};

std::optional<std::uint64_t> listedPours(SolutionSequence &list, const CanState &target)
{
    while (const std::optional<Solution> line = list.next()) {
        if (line->state == target)
            return line->pours;
    }
    return std::nullopt;
}

TEST_P(ListKindTest, GivesTheListAndTheStepsOfItsKind)
{
    const KindCase &c = GetParam();
    const std::unique_ptr<SolutionSequence> list =
        solutionList(c.kind, c.caps.A, c.caps.B, c.caps.C, c.goal);
    ASSERT_TRUE(list);
    EXPECT_EQ(listedPours(*list, c.target), c.pours);

    const std::unique_ptr<StepSequence> steps =
        listSteps(c.kind, c.caps.A, c.caps.B, c.caps.C, c.target);
    if (c.pours) {
        ASSERT_TRUE(steps);
        ASSERT_EQ(steps->size(), *c.pours + 1);
        EXPECT_EQ(steps->state(0), (CanState{c.caps.A, 0, 0}));
        EXPECT_EQ(steps->state(*c.pours), c.target);
    } else if (c.kind == ListKind::FixedRuns) {
        // The shorter run, which never meets the target.
        ASSERT_TRUE(steps);
        for (std::uint64_t i = 0; i < steps->size(); ++i)
            EXPECT_NE(steps->state(i), c.target) << "step " << i;
    } else {
        EXPECT_FALSE(steps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, ListKindTest,
    testing::Values(
        // (0,5,2): A into C, A into B over all pours; the fixed runs go round the cycle.
        KindCase{"FixedRunsLonger", ListKind::FixedRuns, {7, 5, 3}, 2, {0, 5, 2}, 5},
        KindCase{"ShortestWaysShorter", ListKind::ShortestWays, {7, 5, 3}, 2, {0, 5, 2}, 2},
        // (4,1,0) lies on the second cycle, which neither fixed run walks.
        KindCase{"FixedRunsMiss", ListKind::FixedRuns, {5, 4, 2}, 1, {4, 1, 0}, std::nullopt},
        KindCase{"ShortestWaysReach", ListKind::ShortestWays, {5, 4, 2}, 1, {4, 1, 0}, 4},
        // No can empty or full: no pours reach it.
        KindCase{"FixedRunsOffTheBorder", ListKind::FixedRuns, {8, 5, 3}, 2, {4, 2, 2},
                 std::nullopt},
        KindCase{"ShortestWaysOffTheBorder", ListKind::ShortestWays, {8, 5, 3}, 2, {4, 2, 2},
                 std::nullopt}),
    [](const testing::TestParamInfo<KindCase> &info) { return info.param.name; });

} // namespace
