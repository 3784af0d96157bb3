#include "SolutionSearch.h"
#include "CaseNames.h"
#include "Cycle853.h"
#include "ListLines.h"
#include "LiteralReference.h"
#include "LiteralWalk.h"
#include "PouringCycle.h"
#include "RandomVolumes.h"
#include "SolutionLists.h"
#include "SolutionSteps.h"
#include "StateOutput.h"
#include "StepLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using testsupport::PrintTo;

std::vector<Solution> search(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t goal)
{
    return drain(*searchSolutions(a, b, c, goal));
}

// The lines the window's list shows for these solutions.
std::vector<std::string> shownLines(const std::vector<Solution> &solutions)
{
    std::vector<std::string> lines;
    for (const Solution &solution : solutions)
        lines.push_back(solutionLine(solution));
    if (lines.empty())
        lines.emplace_back(kNoSolutionLine);
    return lines;
}

struct SearchCase
{
    const char *name;
    std::int32_t capA, capB, capC, goal;
    std::vector<std::string> lines;
};

class SearchTest : public testing::TestWithParam<SearchCase>
{
};

TEST_P(SearchTest, ListsReachableTargetsInOrder)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(shownLines(literalSolutionLines(c.capA, c.capB, c.capC, c.goal)), c.lines);
    EXPECT_EQ(shownLines(search(c.capA, c.capB, c.capC, c.goal)), c.lines);
}

const std::string kNone(kNoSolutionLine);

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SearchTest,
    testing::Values(
        SearchCase{"StartUp",
                   8,
                   5,
                   3,
                   4,
                   {"(4,4,0)\t7 Umfüllungen", "(4,1,3)\t7 Umfüllungen", "(1,4,3)\t6 Umfüllungen"}},
        SearchCase{"GoalEqualsB",
                   8,
                   5,
                   3,
                   5,
                   {"(5,3,0)\t2 Umfüllungen", "(5,0,3)\t1 Umfüllungen", "(3,5,0)\t1 Umfüllungen",
                    "(2,5,1)\t4 Umfüllungen", "(1,5,2)\t5 Umfüllungen"}},
        SearchCase{"GoalOne",
                   8,
                   5,
                   3,
                   1,
                   {"(7,1,0)\t6 Umfüllungen", "(7,0,1)\t5 Umfüllungen", "(4,1,3)\t7 Umfüllungen",
                    "(2,5,1)\t4 Umfüllungen", "(1,5,2)\t5 Umfüllungen", "(1,4,3)\t6 Umfüllungen"}},
        SearchCase{"StartStateAsTarget", 8, 5, 3, 8, {"(8,0,0)\t15 Umfüllungen"}},
        SearchCase{"GoalAboveA", 8, 5, 3, 9, {kNone}},
        SearchCase{"BLargerThanA", 8, 9, 3, 4, {kNone}},
        SearchCase{"CLargerThanA", 8, 3, 9, 3, {kNone}},
        SearchCase{"AllEqual",
                   3,
                   3,
                   3,
                   3,
                   {"(3,0,0)\t3 Umfüllungen", "(0,3,0)\t1 Umfüllungen", "(0,0,3)\t1 Umfüllungen"}},
        SearchCase{"OnlyEvenVolumes", 4, 2, 2, 1, {kNone}},
        SearchCase{"SinglePourStaysPlural",
                   3,
                   1,
                   1,
                   1,
                   {"(2,1,0)\t1 Umfüllungen", "(2,0,1)\t1 Umfüllungen"}},
        SearchCase{"EmptiedEditReadsAsOne", 1, 5, 3, 1, {kNone}},
        SearchCase{
            "TwoDigitVolumes",
            15,
            14,
            1,
            14,
            {"(14,1,0)\t2 Umfüllungen", "(14,0,1)\t1 Umfüllungen", "(1,14,0)\t1 Umfüllungen"}}),
    testsupport::caseName);

// The list holds exactly the states of the cycle that hold the goal; none without a can empty
// or full, never the start state unless the goal is capA.
TEST(SearchPropertiesTest, ListsOnlyBoundaryStatesThatHoldTheGoal)
{
    for (std::int32_t a = 1; a <= 16; ++a) {
        for (std::int32_t b = 1; b <= a; ++b) {
            for (std::int32_t c = 1; c <= a; ++c) {
                for (std::int32_t goal = 1; goal <= a + 1; ++goal) {
                    SCOPED_TRACE(testing::Message()
                                 << a << "," << b << "," << c << " goal " << goal);
                    for (const auto &[s, pours] : literalSolutionLines(a, b, c, goal)) {
                        ASSERT_TRUE(s.A == goal || s.B == goal || s.C == goal);
                        ASSERT_TRUE(s.A == 0 || s.A == a || s.B == 0 || s.B == b || s.C == 0 ||
                                    s.C == c);
                        ASSERT_FALSE(s.B == b && s.C == c && a > b + c - 1 && s.A != a);
                        ASSERT_GT(pours, 0u);
                    }
                }
            }
        }
    }
}

struct StepsCase
{
    const char *name;
    std::int32_t capA, capB, capC;
    std::string selected;
    StepList shown;
};

class SolutionStepsTest : public testing::TestWithParam<StepsCase>
{
};

TEST_P(SolutionStepsTest, ShowsTheShorterRun)
{
    const StepsCase &c = GetParam();
    // The target read back from the chosen line, as the window reads it.
    const std::optional<CanState> target = readSolutionTarget(c.selected);
    ASSERT_TRUE(target);
    const std::unique_ptr<StepSequence> steps = solutionSteps(c.capA, c.capB, c.capC, *target);
    ASSERT_NE(steps, nullptr);
    StepList shown;
    for (std::uint64_t i = 0; i < steps->size(); ++i)
        shown.push_back(stepLine(steps->state(i)));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(literalSolutionSteps(c.capA, c.capB, c.capC, *target), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SolutionStepsTest,
    testing::Values(StepsCase{"SecondListIsShorter", 8, 5, 3, "(4,4,0)\t7 Umfüllungen",
                              stepLines(run853(Run::ViaB, 7))},
                    StepsCase{"FirstListIsShorter", 8, 5, 3, "(4,1,3)\t7 Umfüllungen",
                              stepLines(run853(Run::ViaC, 7))},
                    StepsCase{"SixPours", 8, 5, 3, "(1,4,3)\t6 Umfüllungen",
                              stepLines(run853(Run::ViaB, 6))},
                    StepsCase{"TieGoesToFirstList", 3, 2, 3, "(2,1,0)\t4 Umfüllungen",
                              stepLines({{3, 0, 0}, {0, 0, 3}, {0, 2, 1}, {2, 0, 1}, {2, 1, 0}})},
                    StepsCase{"StartStateShowsWholeCycle", 8, 5, 3, "(8,0,0)\t15 Umfüllungen",
                              stepLines(run853(Run::ViaC, 15))},
                    StepsCase{"TwoDigitPiecesSecond", 15, 14, 1, "(1,14,0)\t1 Umfüllungen",
                              stepLines({{15, 0, 0}, {1, 14, 0}})},
                    StepsCase{"TwoDigitPiecesFirst", 15, 14, 1, "(14,1,0)\t2 Umfüllungen",
                              stepLines({{15, 0, 0}, {14, 0, 1}, {14, 1, 0}})}),
    testsupport::caseName);

// --- the closed-form list against the literal search -------------------------------------------

StepList allLines(const StepSequence &steps)
{
    StepList lines;
    for (std::uint64_t i = 0; i < steps.size(); ++i)
        lines.push_back(stepLine(steps.state(i)));
    return lines;
}

// Skipping lands where reading line by line lands, and skipping everything counts the lines.
void expectSkipsLikeNext(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t goal,
                         const std::vector<Solution> &lines,
                         std::initializer_list<std::uint64_t> positions)
{
    EXPECT_EQ(searchSolutions(a, b, c, goal)->skip(UINT64_MAX), lines.size());
    for (const std::uint64_t n : positions) {
        if (n > lines.size())
            continue;
        const std::unique_ptr<SolutionSequence> sequence = searchSolutions(a, b, c, goal);
        ASSERT_EQ(sequence->skip(n), n);
        const std::optional<Solution> line = sequence->next();
        if (n == lines.size()) {
            ASSERT_EQ(line, std::nullopt) << "skip " << n;
        } else {
            ASSERT_EQ(line, lines[n]) << "skip " << n;
            // and on from there, with a second skip in between
            if (n + 2 < lines.size()) {
                ASSERT_EQ(sequence->skip(1), 1u);
                ASSERT_EQ(sequence->next(), lines[n + 2]);
            }
        }
    }
}

class ExhaustiveSearchTest : public testing::TestWithParam<std::int32_t>
{
};

// Every capacity triple with this capA and every goal up to capA + 1: the lines of the literal
// search, and for each solution line and for the start state and an unreachable target the step
// lines the literal runs give.
TEST_P(ExhaustiveSearchTest, MatchesTheLiteralSearch)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b <= a; ++b) {
        for (std::int32_t c = 1; c <= a; ++c) {
            for (std::int32_t goal = 1; goal <= a + 1; ++goal) {
                SCOPED_TRACE(testing::Message() << a << "," << b << "," << c << " goal " << goal);
                const std::vector<Solution> expected = literalSolutionLines(a, b, c, goal);
                ASSERT_EQ(search(a, b, c, goal), expected);
                const std::uint64_t n = expected.size();
                expectSkipsLikeNext(a, b, c, goal, expected, {0, 1, n / 2, n - 1, n});
                for (const Solution &solution : expected) {
                    const std::unique_ptr<StepSequence> steps =
                        solutionSteps(a, b, c, solution.state);
                    ASSERT_NE(steps, nullptr);
                    ASSERT_EQ(allLines(*steps), literalSolutionSteps(a, b, c, solution.state))
                        << solution;
                }
            }
            // Both runs walk the full cycle: the first run is shown.
            for (const CanState target : {CanState{a, 0, 0}, CanState{a - b - c, b, c}}) {
                const std::unique_ptr<StepSequence> steps = solutionSteps(a, b, c, target);
                ASSERT_EQ(allLines(*steps), literalSolutionSteps(a, b, c, target))
                    << stepLine(target);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, ExhaustiveSearchTest, testing::Range(1, 41), capACaseName);

// Capacities above capA: one run stalls after its first pour, the other walks the cycle of the
// capacities cut down to capA; for every target, also ones that are no states at all.
TEST(StepsBeyondCapATest, MatchTheGuardedLiteralRuns)
{
    for (std::int32_t a = 1; a <= 9; ++a) {
        for (std::int32_t b = 1; b <= 12; ++b) {
            for (std::int32_t c = 1; c <= 12; ++c) {
                if (b <= a && c <= a)
                    continue;
                SCOPED_TRACE(testing::Message() << a << "," << b << "," << c);
                ASSERT_EQ(search(a, b, c, 1), std::vector<Solution>{});
                for (std::int32_t A = -1; A <= a + 1; ++A) {
                    for (std::int32_t B = -1; B <= b + 1; ++B) {
                        const CanState target{A, B, a - A - B};
                        const std::unique_ptr<StepSequence> steps = solutionSteps(a, b, c, target);
                        ASSERT_EQ(allLines(*steps), literalSolutionSteps(a, b, c, target))
                            << stepLine(target);
                    }
                }
            }
        }
    }
}

TEST(StepsBeyondCapATest, LargestVolumesStayShortOrFollowTheCappedCycle)
{
    const std::int32_t a = 2147483646;
    // B larger than A: the second run stalls at (0, a, 0); the first walks the cycle of (a, a, 1).
    EXPECT_EQ(allLines(*solutionSteps(a, a + 1, 1, {2147483645, 0, 1})),
              stepLines({{a, 0, 0}, {a - 1, 0, 1}}));
    EXPECT_EQ(allLines(*solutionSteps(a, a + 1, 1, {5, 5, 5})),
              stepLines({{a, 0, 0}, {0, a, 0}, {0, a, 0}}));
    // C larger than A: the first run stalls; the second walks (a, 2, a) backward.
    const std::unique_ptr<StepSequence> viaB = solutionSteps(a, 2, a + 1, {2147483644, 2, 0});
    EXPECT_EQ(allLines(*viaB), stepLines({{a, 0, 0}, {a - 2, 2, 0}}));
}

// --- random and sparse volumes against one literal walk -----------------------------------------

// The list as the literal runs define it: every state of the cycle that holds the goal, A
// falling then B falling, with min(k, L - k) pours, L for the start state.
std::vector<Solution> listFromWalk(std::int32_t a, std::int32_t b, std::int32_t c,
                                   std::int32_t goal)
{
    const std::vector<CanState> cycle = LiteralWalk(a, b, c, Run::ViaC).cycle();
    const std::uint64_t L = cycle.size() - 1;
    std::vector<Solution> found;
    for (std::uint64_t t = 0; t < L; ++t) {
        const CanState &s = cycle[t];
        if (s.A == goal || s.B == goal || s.C == goal)
            found.push_back({s, t == 0 ? L : std::min(t, L - t)});
    }
    std::sort(found.begin(), found.end(), [](const Solution &x, const Solution &y) {
        return x.state.A != y.state.A ? x.state.A > y.state.A : x.state.B > y.state.B;
    });
    return found;
}

struct WalkCase
{
    std::int32_t a, b, c;
};

void expectListsLikeTheWalk(const WalkCase &v, std::mt19937_64 &random)
{
    // The goals that make whole edges, and two that pick single states.
    for (const std::int32_t goal : {v.b, v.c, v.a, std::max(1, v.a - v.b), v.c / 2 + 1}) {
        SCOPED_TRACE(testing::Message() << v.a << "," << v.b << "," << v.c << " goal " << goal);
        const std::vector<Solution> expected = listFromWalk(v.a, v.b, v.c, goal);
        ASSERT_EQ(search(v.a, v.b, v.c, goal), expected);
        const std::uint64_t n = std::max<std::uint64_t>(expected.size(), 1);
        expectSkipsLikeNext(v.a, v.b, v.c, goal, expected,
                            {0, n - 1, random() % n, random() % n, random() % n});
    }
}

class RandomSearchTest : public testing::TestWithParam<int>
{
};

TEST_P(RandomSearchTest, ListsLikeOneLiteralWalk)
{
    std::mt19937_64 random(7700u + unsigned(GetParam()));
    for (int round = 0; round < 4; ++round) {
        const std::int32_t a = uniformVolume(random, 2, 1000000);
        const std::int32_t b = uniformVolume(random, 1, a);
        // any capC, and one just large enough for flips
        const std::int32_t c = round % 2 == 0 ? uniformVolume(random, 1, a)
                                              : std::min(a, a - b + uniformVolume(random, 1, 40));
        expectListsLikeTheWalk({a, b, c}, random);
        expectListsLikeTheWalk({a, b, b}, random); // goal = capB = capC: both edges at once
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomSearchTest, testing::Range(0, 4), seedCaseName);

// Capacities with a large common divisor: the reachable states of an edge lie up to 2^30 apart,
// and the list must find them without looking at the sums between.
TEST(SparseSearchTest, ListsLikeOneLiteralWalk)
{
    std::mt19937_64 random(31337u);
    std::vector<WalkCase> cases = {{2147483647, 1 << 30, 1 << 30},
                                   {2147483647, 3 << 28, 5 << 28},
                                   {2147483647, 5 << 28, 3 << 28},
                                   {2147483646, 1073741823, 1073741823},
                                   {1 << 30, 1 << 29, 3 << 28}};
    for (int i = 0; i < 40; ++i) {
        const std::int64_t g = std::int64_t(1) << (20 + random() % 10);
        const std::int64_t b = g * std::int64_t(1 + random() % 40);
        const std::int64_t c = g * std::int64_t(1 + random() % 40);
        const std::int64_t low = std::max(b, c);
        const std::int64_t a = std::min<std::int64_t>(2147483647, low + random() % (low + 1));
        if (b <= a && c <= a)
            cases.push_back({std::int32_t(a), std::int32_t(b), std::int32_t(c)});
    }
    for (const WalkCase &v : cases)
        expectListsLikeTheWalk(v, random);
}

struct LongCase
{
    const char *name;
    std::int32_t a, b, c, goal;
};

class LongSearchTest : public testing::TestWithParam<LongCase>
{
};

// At the largest volumes an edge can hold hundreds of millions of lines: check the first
// thousands one by one (reached, counted right, in order, none of the edge left out between two)
// and the far end.
TEST_P(LongSearchTest, EdgeListAtTheLargestVolumes)
{
    const auto [name, a, b, c, goal] = GetParam();
    const PouringCycle cycle(a, b, c);
    const std::unique_ptr<SolutionSequence> list = searchSolutions(a, b, c, goal);
    std::int64_t previousA = std::int64_t(a) + 1;
    std::int64_t previousB = 0;
    std::int64_t gapStates = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::optional<Solution> line = list->next();
        ASSERT_TRUE(line);
        const auto [s, pours] = *line;
        ASSERT_TRUE(s.A == goal || s.B == goal || s.C == goal) << *line;
        ASSERT_EQ(cycle.pourCount(s), pours) << *line;
        ASSERT_TRUE(s.A < previousA || (s.A == previousA && s.B < previousB)) << *line;
        // The states of the edge between the previous line and this one are off the cycle.
        const bool onEdge = (s.B == b || s.C == c) && previousA - s.A < 1000000;
        for (std::int64_t A = previousA - 1; A > s.A && onEdge; --A) {
            const std::int64_t B = s.B == b ? b : a - c - A;
            if (B < 0 || B > b || a - A - B < 0 || a - A - B > c)
                continue;
            ASSERT_EQ(cycle.pourIndex({std::int32_t(A), std::int32_t(B), std::int32_t(a - A - B)}),
                      std::nullopt)
                << A;
            ++gapStates;
        }
        previousA = s.A;
        previousB = s.B;
    }
    RecordProperty("gapStates", std::to_string(gapStates));

    const std::uint64_t total = searchSolutions(a, b, c, goal)->skip(UINT64_MAX);
    EXPECT_GT(total, 100000000u);
    const std::unique_ptr<SolutionSequence> tail = searchSolutions(a, b, c, goal);
    ASSERT_EQ(tail->skip(total - 1), total - 1);
    const std::optional<Solution> last = tail->next();
    ASSERT_TRUE(last);
    EXPECT_EQ(tail->next(), std::nullopt);
    EXPECT_EQ(cycle.pourCount(last->state), last->pours);
}

INSTANTIATE_TEST_SUITE_P(
    Max, LongSearchTest,
    testing::Values(LongCase{"DenseEdgeOfBFull", 2147483647, 4, 2147483646, 4},
                    LongCase{"EdgeOfBFullEverySixth", 2147483647, 6, 2147483640, 6},
                    LongCase{"EdgeOfCFullEverySixth", 2147483647, 2147483640, 6, 6},
                    LongCase{"DenseEdgeOfCFull", 2147483647, 2147483646, 4, 4}),
    testsupport::caseName);

// The step lines of a solution at the largest volumes: the start state as target walks the whole
// cycle of 2^32 + 1 pours, and a target past the middle of the cycle is shown backward.
TEST(LongStepsTest, StepListsAtTheLargestVolumes)
{
    const std::int32_t a = 2147483647;
    const std::int32_t b = 4;
    const std::int32_t c = a - 1;
    const std::uint64_t L = 4294967297;
    const std::vector<CanState> viaC = LiteralWalk(a, b, c, Run::ViaC).cycle(3000);
    const std::vector<CanState> viaB = LiteralWalk(a, b, c, Run::ViaB).cycle(3000);

    const std::unique_ptr<StepSequence> whole = solutionSteps(a, b, c, {a, 0, 0});
    ASSERT_EQ(whole->size(), L + 1);
    EXPECT_EQ(whole->state(L), (CanState{a, 0, 0}));
    for (std::uint64_t i = 0; i < viaC.size(); ++i)
        ASSERT_EQ(whole->state(i), viaC[i]) << i;

    const std::unique_ptr<StepSequence> backward = solutionSteps(a, b, c, viaB.back());
    ASSERT_EQ(backward->size(), viaB.size());
    for (std::uint64_t i = 0; i < viaB.size(); ++i)
        ASSERT_EQ(backward->state(i), viaB[i]) << i;

    const std::unique_ptr<StepSequence> forward = solutionSteps(a, b, c, viaC.back());
    ASSERT_EQ(forward->size(), viaC.size());
    EXPECT_EQ(forward->state(viaC.size() - 1), viaC.back());

    // Halfway round this cycle the step lists pass 2^31 - 1 lines too: 2^31 pours, both runs
    // one pour apart, the first run shown.
    const CanState middle{2147483646, 0, 1};
    ASSERT_EQ(PouringCycle(a, b, c).pourIndex(middle), 2147483648u);
    const std::unique_ptr<StepSequence> half = solutionSteps(a, b, c, middle);
    EXPECT_EQ(half->size(), 2147483649u);
    EXPECT_EQ(half->state(2147483648u), middle);
    EXPECT_EQ(half->state(1), viaC[1]);
    EXPECT_EQ(shownLines(search(a, b, c, 2147483646)),
              (std::vector<std::string>{"(2147483646,1,0)\t2147483648 Umfüllungen",
                                        "(2147483646,0,1)\t2147483648 Umfüllungen",
                                        "(1,0,2147483646)\t1 Umfüllungen",
                                        "(0,1,2147483646)\t2147483647 Umfüllungen"}));
}

} // namespace
