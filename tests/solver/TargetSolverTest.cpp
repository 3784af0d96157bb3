/*
 * Checks the pour count that SolveTarget returns and the two lists of step lines it fills, one per
 * run from the state with A full. A table of worked cases compares them with known sequences;
 * those for volumes 8, 5, 3 come from run853, turned into text by stepLines. A second table gives
 * B or C more volume than A and asks only that both runs end. The last test takes the full cycle
 * for each small triple from a target no run meets, then feeds the cycle's inner states back as
 * targets.
 */
#include "TargetSolver.h"
#include "CaseNames.h"
#include "Cycle853.h"
#include "ListLines.h"
#include "StepLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::PrintTo;

// The whole cycle of volumes 8, 5, 3 as each run writes it.
const StepList kCycle853ViaC = stepLines(run853(Run::ViaC, 15));
const StepList kCycle853ViaB = stepLines(run853(Run::ViaB, 15));

// Takes its argument by value, so the caller's list stays as it was and can still be compared.
StepList reversed(StepList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

TEST(StepLineTest, IsTabSeparatedDecimal)
{
    EXPECT_EQ(stepLine({8, 0, 0}), "\t8\t0\t0");
    EXPECT_EQ(stepLine({4, 4, 0}), "\t4\t4\t0");
    EXPECT_EQ(stepLine({12, 3, 0}), "\t12\t3\t0");
    // The largest 32-bit signed value must come out whole, with neither padding nor grouping.
    EXPECT_EQ(stepLine({2147483647, 0, 0}), "\t2147483647\t0\t0");
}

// One row of the table: volumes and target go in, the rest is expected. `first` belongs to the run
// that pours A into C first, `second` to the one that pours A into B first.
struct SolveCase
{
    const char *name;
    std::int32_t capA, capB, capC;
    CanState target;
    // Pours of the shorter run to the target, or 0 when neither run meets it.
    int result;
    StepList first;  // empty: not checked
    StepList second; // empty: not checked
};

class SolveTargetTest : public testing::TestWithParam<SolveCase>
{
};

TEST_P(SolveTargetTest, GivesPourCountAndBothRuns)
{
    const SolveCase &c = GetParam();
    // A solver that appended instead of replacing would leave "stale" at the front and fail the
    // last two checks.
    StepList first{"stale"};
    StepList second{"stale", "lines"};
    EXPECT_EQ(SolveTarget(c.capA, c.capB, c.capC, c.target, first, second), c.result);
    if (!c.first.empty()) {
        EXPECT_EQ(first, c.first);
    }
    if (!c.second.empty()) {
        EXPECT_EQ(second, c.second);
    }
    // Whatever the lists held before is gone: both begin with the start state.
    EXPECT_EQ(first.front(), stepLine({c.capA, 0, 0}));
    EXPECT_EQ(second.front(), stepLine({c.capA, 0, 0}));
}

// In the cycle of 15 pours, {1, 4, 3} comes after 9 pours via C and so after 15 - 9 = 6 via B; the
// result is 6. The start state counts only when a run returns to it, which gives 15 and not 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SolveTargetTest,
    testing::Values(
        SolveCase{"Cycle853Target440",
                  8,
                  5,
                  3,
                  {4, 4, 0},
                  7,
                  stepLines(run853(Run::ViaC, 8)),
                  stepLines(run853(Run::ViaB, 7))},
        SolveCase{"Cycle853Target413", 8, 5, 3, {4, 1, 3}, 7, {}, {}},
        SolveCase{"Cycle853Target143", 8, 5, 3, {1, 4, 3}, 6, {}, {}},
        SolveCase{"FirstPourViaB", 8, 5, 3, {3, 5, 0}, 1, {}, {}},
        SolveCase{"FirstPourViaC", 8, 5, 3, {5, 0, 3}, 1, {}, {}},
        SolveCase{"NoCanEmptyOrFull", 8, 5, 3, {6, 1, 1}, 0, kCycle853ViaC, kCycle853ViaB},
        SolveCase{"BAndCBothFull", 8, 5, 3, {0, 5, 3}, 0, kCycle853ViaC, kCycle853ViaB},
        SolveCase{
            "StartStateTakesWholeCycle", 8, 5, 3, {8, 0, 0}, 15, kCycle853ViaC, kCycle853ViaB},
        // s + d = k: the first pour leaves A empty and C full.
        SolveCase{"ExactFill333",
                  3,
                  3,
                  3,
                  {0, 3, 0},
                  1,
                  stepLines({{3, 0, 0}, {0, 0, 3}, {0, 3, 0}}),
                  stepLines({{3, 0, 0}, {0, 3, 0}})},
        SolveCase{"ExactFill333ViaC", 3, 3, 3, {0, 0, 3}, 1, {}, {}},
        SolveCase{"ExactFill333Start",
                  3,
                  3,
                  3,
                  {3, 0, 0},
                  3,
                  stepLines({{3, 0, 0}, {0, 0, 3}, {0, 3, 0}, {3, 0, 0}}),
                  stepLines({{3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {3, 0, 0}})},
        SolveCase{"ExactTie323",
                  3,
                  2,
                  3,
                  {2, 1, 0},
                  4,
                  stepLines({{3, 0, 0}, {0, 0, 3}, {0, 2, 1}, {2, 0, 1}, {2, 1, 0}}),
                  stepLines({{3, 0, 0}, {1, 2, 0}, {1, 0, 2}, {0, 1, 2}, {2, 1, 0}})},
        SolveCase{"TwoDigitVolumes", 15, 14, 1, {1, 14, 0}, 1, {}, {}},
        SolveCase{"LongestCycleUpTo15", 15, 4, 14, {15, 0, 0}, 33, {}, {}}),
    testsupport::caseName);

struct BadCapacities
{
    const char *name;
    std::int32_t capA, capB, capC;
};

class OutsidePreconditionTest : public testing::TestWithParam<BadCapacities>
{
};

// A pour that moves nothing, or a loop that misses the start, must not run forever.
TEST_P(OutsidePreconditionTest, RunsStopAtARepeatedState)
{
    const BadCapacities &c = GetParam();
    StepList first;
    StepList second;
    (void)SolveTarget(c.capA, c.capB, c.capC, {-1, -1, -1}, first, second);
    // The sum is fixed, so B and C alone determine a state: volumes 5, 3, 8 allow at most 4 * 9 =
    // 36. A run that stops at its first repeated state writes that one twice, hence the one extra
    // line allowed below.
    const auto states = std::size_t(c.capB + 1) * std::size_t(c.capC + 1);
    EXPECT_LE(first.size(), states + 1);
    EXPECT_LE(second.size(), states + 1);
}

INSTANTIATE_TEST_SUITE_P(Capacities, OutsidePreconditionTest,
                         testing::Values(BadCapacities{"CLargerThanA", 5, 3, 8},
                                         BadCapacities{"BLargerThanA", 5, 8, 3},
                                         BadCapacities{"BothLarger", 2, 9, 7},
                                         BadCapacities{"Ones", 1, 3, 3}),
                         testsupport::caseName);

// Properties of the runs for every capacity triple up to 20 and every state with a can empty or
// full.
TEST(RunPropertiesTest, HoldForAllSmallCapacities)
{
    for (std::int32_t a = 1; a <= 20; ++a) {
        // B and C go no higher than A here; larger ones belong to OutsidePreconditionTest.
        for (std::int32_t b = 1; b <= a; ++b) {
            for (std::int32_t c = 1; c <= a; ++c) {
                SCOPED_TRACE(testing::Message() << a << "," << b << "," << c);
                StepList first;
                StepList second;
                // A target that no run meets: both lists hold the full cycle.
                ASSERT_EQ(SolveTarget(a, b, c, {-1, -1, -1}, first, second), 0);
                ASSERT_EQ(second, reversed(first)) << "the second run is the first reversed";
                // The start state stands at both ends, so the pours are one fewer than the lines:
                // 16 lines make 15 pours. Signed, to be compared with k.
                const auto L = static_cast<int>(first.size()) - 1;
                // For 8, 5, 3 the bound is 2 * min(8, 7) + 3 = 17, above the 15 pours; 15, 4, 14
                // reaches its bound of 33 exactly.
                ASSERT_LE(L, 2 * std::min(a, b + c - 1) + 3);

                for (int k = 0; k <= L; ++k) {
                    // Every state keeps the sum and fits the cans; the list gives it back.
                    const CanState s = readStepLine(first[k]);
                    ASSERT_EQ(stepLine(s), first[k]);
                    ASSERT_EQ(s.A + s.B + s.C, a);
                    ASSERT_TRUE(s.A >= 0 && s.A <= a && s.B >= 0 && s.B <= b && s.C >= 0 &&
                                s.C <= c);
                    // A pour ends when its source is empty or its destination full, so no state
                    // has all three cans partly filled.
                    ASSERT_TRUE(s.A == 0 || s.A == a || s.B == 0 || s.B == b || s.C == 0 ||
                                s.C == c);
                    if (k > 0) {
                        ASSERT_NE(first[k], first[k - 1]) << "every pour moves liquid";
                    }
                    // Both ends are the start state, for which the solver answers L, not min(k, L
                    // - k) = 0.
                    if (k == 0 || k == L)
                        continue;
                    // A state of the cycle is met by both runs, after k and L - k pours.
                    StepList viaC;
                    StepList viaB;
                    ASSERT_EQ(SolveTarget(a, b, c, s, viaC, viaB), std::min(k, L - k));
                    // Each run stops at its target, so the lengths also show that no inner state
                    // comes up earlier in either direction. With L = 15 and k = 9 the lists hold
                    // 10 and 7 lines.
                    ASSERT_EQ(static_cast<int>(viaC.size()), k + 1);
                    ASSERT_EQ(static_cast<int>(viaB.size()), L - k + 1);
                }
            }
        }
    }
}

} // namespace
