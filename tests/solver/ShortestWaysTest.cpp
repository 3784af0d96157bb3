// The shortest ways against a breadth-first search over all pours.

#include "ShortestWays.h"
#include "BreadthFirstPours.h"
#include "CaseNames.h"
#include "RandomVolumes.h"
#include "ShortestSolutions.h"
#include "SolutionLists.h"
#include "SolutionSearch.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

using testsupport::PrintTo;

constexpr std::int32_t kMax = 2147483647;

bool comesBefore(const Solution &x, const Solution &y)
{
    return x.state.A != y.state.A ? x.state.A > y.state.A : x.state.B > y.state.B;
}

// The way's states: the start first, the target last, each after one legal pour (capacities as
// given, also above capA). Every step, or `samples` random ones for long ways.
void expectWay(const Capacities &caps, const StepSequence &way, const CanState &target,
               std::uint64_t pours, std::mt19937_64 *random = nullptr, int samples = 0)
{
    ASSERT_EQ(way.size(), pours + 1) << target;
    ASSERT_EQ(way.state(0), (CanState{caps.A, 0, 0}));
    ASSERT_EQ(way.state(pours), target);
    if (!random) {
        for (std::uint64_t i = 0; i < pours; ++i)
            ASSERT_TRUE(isPour(caps, way.state(i), way.state(i + 1))) << target << " step " << i;
        return;
    }
    for (int k = 0; k < samples && pours > 0; ++k) {
        const std::uint64_t i =
            k < 3 ? std::min<std::uint64_t>(pours - 1, std::uint64_t(k)) : (*random)() % pours;
        ASSERT_TRUE(isPour(caps, way.state(i), way.state(i + 1))) << target << " step " << i;
    }
}

// How much of a triple to compare with the breadth-first search.
struct Depth
{
    bool allGoals = true;  // every list, else the edges and a few goals
    bool everyStep = true; // every step of every way, else a sample of each
};

// The whole answer for one triple against the breadth-first search: the reachable states and
// their counts, a way to each, and the lists.
void checkTriple(const Capacities &caps, const Depth &depth, std::mt19937_64 &random)
{
    SCOPED_TRACE(testing::Message() << caps.A << "," << caps.B << "," << caps.C);
    const BreadthFirstPours search(caps);
    const ShortestWays ways(caps.A, caps.B, caps.C);

    std::vector<std::vector<Solution>> byGoal(std::size_t(caps.A) + 2);
    for (const CanState &state : search.states()) {
        const Solution solution{state, *search.distance(state)};
        for (const std::int32_t v : {state.A, state.B, state.C}) {
            if (v > 0 && (byGoal[v].empty() || !(byGoal[v].back().state == state)))
                byGoal[std::size_t(v)].push_back(solution);
        }
    }

    std::uint64_t visited = 0;
    ways.forEachState([&](const CanState &state, std::uint64_t pours) {
        ++visited;
        ASSERT_EQ(search.distance(state), pours) << state;
    });
    ASSERT_EQ(visited, search.states().size());

    for (const CanState &state : search.states()) {
        const std::uint64_t pours = *search.distance(state);
        ASSERT_EQ(ways.pours(state), pours) << state;
        const std::unique_ptr<StepSequence> way = ways.way(state);
        ASSERT_TRUE(way) << state;
        if (depth.everyStep)
            expectWay(caps, *way, state, pours);
        else
            expectWay(caps, *way, state, pours, &random, 8);
    }

    auto checkList = [&](std::int32_t goal) {
        SCOPED_TRACE(testing::Message() << "goal " << goal);
        std::vector<Solution> expected;
        if (goal <= caps.A) {
            expected = byGoal[std::size_t(goal)];
            std::sort(expected.begin(), expected.end(), comesBefore);
        }
        ASSERT_EQ(drain(*shortestSolutions(caps.A, caps.B, caps.C, goal)), expected);
        ASSERT_EQ(shortestSolutions(caps.A, caps.B, caps.C, goal)->skip(UINT64_MAX),
                  expected.size());
        for (std::size_t i = 0; i < expected.size(); i += 1 + expected.size() / 5) {
            const std::unique_ptr<SolutionSequence> list =
                shortestSolutions(caps.A, caps.B, caps.C, goal);
            ASSERT_EQ(list->skip(i), i);
            ASSERT_EQ(list->next(), expected[i]) << "after skipping " << i;
        }
    };
    if (depth.allGoals) {
        for (std::int32_t goal = 1; goal <= caps.A + 1; ++goal)
            checkList(goal);
    } else {
        for (const std::int32_t goal : {caps.B, caps.C, caps.A})
            checkList(goal);
    }
}

// The fixed runs' list.
std::vector<Solution> specifiedList(std::int32_t a, std::int32_t b, std::int32_t c,
                                    std::int32_t goal)
{
    return drain(*searchSolutions(a, b, c, goal));
}

// --- worked examples -------------------------------------------------------------------------

struct Example
{
    const char *name;
    std::int32_t a, b, c;
    CanState state;
    std::uint64_t minimum;
};

class ExampleTest : public testing::TestWithParam<Example>
{
};

TEST_P(ExampleTest, HasItsMinimumAndAWayThatLong)
{
    const Example &e = GetParam();
    const Capacities caps{e.a, e.b, e.c};
    EXPECT_EQ(ShortestWays(e.a, e.b, e.c).pours(e.state), e.minimum);
    const std::unique_ptr<StepSequence> way = shortestSteps(e.a, e.b, e.c, e.state);
    ASSERT_TRUE(way);
    expectWay(caps, *way, e.state, e.minimum);
    if (e.a <= 1000) {
        EXPECT_EQ(BreadthFirstPours(caps).distance(e.state), e.minimum);
    }
}

// m = 10^9: (0, m, m + 1) in 2 pours where the fixed runs take 4m - 2.
constexpr std::int32_t kM = 1000000000;

INSTANTIATE_TEST_SUITE_P(
    Worked, ExampleTest,
    testing::Values(
        Example{"Classic", 8, 5, 3, {4, 4, 0}, 7},
        Example{"SevenFiveThreeCorner", 7, 5, 3, {0, 5, 2}, 2},
        Example{"SevenFiveThree", 7, 5, 3, {5, 0, 2}, 3},
        Example{"MissedFourOneZero", 5, 4, 2, {4, 1, 0}, 4},
        Example{"MissedFourZeroOne", 5, 4, 2, {4, 0, 1}, 3},
        Example{"MissedTwoOneTwo", 5, 4, 2, {2, 1, 2}, 4},
        Example{"MissedCorner", 5, 4, 2, {0, 4, 1}, 2},
        Example{"FourteenThirteenNine", 14, 13, 9, {0, 13, 1}, 2},
        Example{"GapSmall", 7, 5, 4, {0, 3, 4}, 2},
        Example{"GapThousand", 2001, 1002, 1001, {0, 1000, 1001}, 2},
        Example{"GapLargest", 2 * kM + 1, kM + 2, kM + 1, {0, kM, kM + 1}, 2},
        Example{"StartState", kMax, 12345, kMax - 7, {kMax, 0, 0}, 0},
        Example{"BothFull", 9, 4, 3, {2, 4, 3}, 2},
        Example{"BothFullAEmpty", 8, 5, 3, {0, 5, 3}, 2},
        Example{
            "BothFullLargest", kMax, 1 << 29, 1 << 30, {kMax - 3 * (1 << 29), 1 << 29, 1 << 30}, 2},
        Example{"CBeyondA", 5, 4, 9, {0, 4, 1}, 2}, Example{"BothBeyondA", 6, 40, 7, {0, 6, 0}, 1}),
    testsupport::caseName);

TEST(ShortestListTest, FiveFourTwoGoalOne)
{
    // The fixed runs list (1,4,0) and (1,2,2) only.
    const std::vector<Solution> expected{
        {{4, 1, 0}, 4}, {{4, 0, 1}, 3}, {{2, 1, 2}, 4},
        {{1, 4, 0}, 1}, {{1, 2, 2}, 2}, {{0, 4, 1}, 2},
    };
    EXPECT_EQ(drain(*shortestSolutions(5, 4, 2, 1)), expected);
}

TEST(ShortestListTest, StartStateAtZeroPours)
{
    for (const Capacities &caps : {Capacities{8, 5, 3}, Capacities{5, 4, 2}, Capacities{9, 4, 3},
                                   Capacities{kMax, 4, kMax - 1}, Capacities{7, 70, 700}}) {
        SCOPED_TRACE(testing::Message() << caps.A << "," << caps.B << "," << caps.C);
        const std::optional<Solution> first =
            shortestSolutions(caps.A, caps.B, caps.C, caps.A)->next();
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, (Solution{{caps.A, 0, 0}, 0}));
        const std::unique_ptr<StepSequence> way =
            shortestSteps(caps.A, caps.B, caps.C, {caps.A, 0, 0});
        ASSERT_TRUE(way);
        EXPECT_EQ(way->size(), 1u);
    }
}

TEST(ShortestListTest, NothingHoldsMoreThanCapA)
{
    for (const Capacities &caps : {Capacities{8, 5, 3}, Capacities{5, 9, 2}, Capacities{1, 1, 1},
                                   Capacities{kMax - 1, kMax, kMax}}) {
        SCOPED_TRACE(testing::Message() << caps.A << "," << caps.B << "," << caps.C);
        for (const std::int32_t goal : {caps.A + 1, kMax}) {
            EXPECT_EQ(shortestSolutions(caps.A, caps.B, caps.C, goal)->next(), std::nullopt);
            EXPECT_EQ(shortestSolutions(caps.A, caps.B, caps.C, goal)->skip(UINT64_MAX), 0u);
        }
        EXPECT_EQ(shortestSteps(caps.A, caps.B, caps.C, {caps.A + 1, -1, 0}), nullptr);
    }
}

TEST(ShortestListTest, UnreachableStatesHaveNoWay)
{
    EXPECT_EQ(shortestSteps(8, 5, 3, {4, 2, 2}), nullptr); // no can empty or full
    EXPECT_EQ(shortestSteps(8, 4, 2, {7, 1, 0}), nullptr); // an odd volume from even cans
    EXPECT_EQ(shortestSteps(8, 5, 3, {1, 4, 2}), nullptr); // not capA in all
    EXPECT_EQ(ShortestWays(8, 4, 2).pours(CanState{3, 4, 1}), std::nullopt);
}

// --- every triple up to capA = 40 -----------------------------------------------------------

class ExhaustiveShortestTest : public testing::TestWithParam<std::int32_t>
{
};

// Capacities B and C up to capA, and up to capA + 3 for small capA: a capacity above capA must
// behave as capA.
TEST_P(ExhaustiveShortestTest, MatchesTheBreadthFirstSearch)
{
    const std::int32_t a = GetParam();
    const std::int32_t top = a <= 12 ? a + 3 : a;
    std::mt19937_64 random{std::uint64_t(a)};
    for (std::int32_t b = 1; b <= top; ++b) {
        for (std::int32_t c = 1; c <= top; ++c)
            ASSERT_NO_FATAL_FAILURE(checkTriple({a, b, c}, {}, random));
    }
}

// Where capA >= capB + capC the shortest ways are the fixed runs' counts, plus the state with
// B and C both full at 2 pours and the start state at 0.
TEST_P(ExhaustiveShortestTest, RectangleIsTheSpecifiedListPlusTwoStates)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b < a; ++b) {
        for (std::int32_t c = 1; b + c <= a; ++c) {
            SCOPED_TRACE(testing::Message() << a << "," << b << "," << c);
            const CanState bothFull{a - b - c, b, c};
            for (std::int32_t goal = 1; goal <= a; ++goal) {
                std::vector<Solution> expected = specifiedList(a, b, c, goal);
                for (Solution &line : expected) {
                    if (line.state == CanState{a, 0, 0})
                        line.pours = 0;
                }
                if (bothFull.A == goal || b == goal || c == goal) {
                    expected.push_back({bothFull, 2});
                    std::sort(expected.begin(), expected.end(), comesBefore);
                }
                ASSERT_EQ(drain(*shortestSolutions(a, b, c, goal)), expected) << "goal " << goal;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, ExhaustiveShortestTest, testing::Range(1, 41), capACaseName);

// --- random volumes up to 10^6 ----------------------------------------------------------------

// Any b, c; b + c just above a (the corner cut off); b and c sharing a divisor (the second
// cycle).
constexpr VolumeKind kRandomKinds[] = {VolumeKind::Any, VolumeKind::SumJustAboveA,
                                       VolumeKind::SecondCycle};

class RandomShortestTest : public testing::TestWithParam<int>
{
};

TEST_P(RandomShortestTest, MatchesTheBreadthFirstSearch)
{
    std::mt19937_64 random(7919u * unsigned(GetParam() + 1));
    for (const VolumeKind kind : kRandomKinds) {
        const Capacities caps = randomCapacities(random, kind, GetParam() == 0 ? 1000000 : 200000);
        ASSERT_NO_FATAL_FAILURE(checkTriple(caps, {false, false}, random));
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomShortestTest, testing::Range(0, 4), seedCaseName);

// --- the largest volumes ---------------------------------------------------------------------

class LargestShortestTest : public testing::TestWithParam<Capacities>
{
};

// No search reaches these volumes: ways to states all over both cycles are checked pour by pour
// where sampled and are never longer than the fixed runs; the edge lists are in order, carry the
// counts of their states and skip to the lines they list.
TEST_P(LargestShortestTest, WaysAndListsHoldTogether)
{
    const Capacities caps = GetParam();
    const ShortestWays ways(caps.A, caps.B, caps.C);
    std::mt19937_64 random(std::uint64_t(caps.B) * 31 + std::uint64_t(caps.C));
    const PouringCycle &start = ways.startCycle();
    const std::uint64_t L = start.length();
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t k = i < 2 ? std::uint64_t(i) : random() % L;
        const CanState state = start.stateAfter(k);
        const std::optional<std::uint64_t> pours = ways.pours(state);
        ASSERT_TRUE(pours) << state;
        ASSERT_LE(*pours, k == 0 ? 0 : std::min(k, L - k)) << state;
        ASSERT_NO_FATAL_FAILURE(expectWay(caps, *ways.way(state), state, *pours, &random, 20));
    }
    if (const PouringCycle *second = ways.secondCycle()) {
        for (int i = 0; i < 100; ++i) {
            const std::uint64_t j =
                i < 2 ? second->length() - 1 - std::uint64_t(i) : random() % second->length();
            const CanState state = second->stateAfter(j);
            ASSERT_EQ(start.pourIndex(state), std::nullopt) << state;
            const std::optional<std::uint64_t> pours = ways.pours(state);
            ASSERT_TRUE(pours) << state;
            ASSERT_NO_FATAL_FAILURE(expectWay(caps, *ways.way(state), state, *pours, &random, 20));
        }
    }
    for (const std::int32_t goal : {caps.B, caps.C, caps.A, caps.A / 3}) {
        SCOPED_TRACE(testing::Message() << "goal " << goal);
        const std::uint64_t total =
            shortestSolutions(caps.A, caps.B, caps.C, goal)->skip(UINT64_MAX);
        const std::unique_ptr<SolutionSequence> list =
            shortestSolutions(caps.A, caps.B, caps.C, goal);
        std::vector<Solution> head;
        for (std::uint64_t i = 0; i < std::min<std::uint64_t>(total, 40); ++i)
            head.push_back(*list->next());
        std::vector<std::uint64_t> at;
        for (std::uint64_t i = 0; i < head.size(); ++i)
            at.push_back(i);
        for (int i = 0; i < 20 && total > 1; ++i)
            at.push_back(random() % (total - 1));
        for (const std::uint64_t i : at) {
            const std::unique_ptr<SolutionSequence> skipped =
                shortestSolutions(caps.A, caps.B, caps.C, goal);
            ASSERT_EQ(skipped->skip(i), i);
            const std::optional<Solution> line = skipped->next();
            const std::optional<Solution> after = skipped->next();
            ASSERT_TRUE(line) << "line " << i;
            if (i < head.size()) {
                ASSERT_EQ(*line, head[i]);
            }
            if (i + 1 < total) {
                ASSERT_TRUE(after && comesBefore(*line, *after)) << "line " << i;
            }
            ASSERT_EQ(ways.pours(line->state), line->pours) << "line " << i;
            const CanState &s = line->state;
            ASSERT_TRUE(s.A == goal || s.B == goal || s.C == goal) << "line " << i;
        }
        if (total > 0) {
            const std::unique_ptr<SolutionSequence> all =
                shortestSolutions(caps.A, caps.B, caps.C, goal);
            ASSERT_EQ(all->skip(total - 1), total - 1);
            ASSERT_TRUE(all->next());
            ASSERT_EQ(all->next(), std::nullopt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Max, LargestShortestTest,
    testing::Values(Capacities{kMax, 4, kMax - 1}, Capacities{2 * kM + 1, kM + 2, kM + 1},
                    Capacities{kMax, 1 << 30, 1 << 30}, Capacities{kMax, 1800000000, 600000000},
                    Capacities{kMax, 3 << 28, 5 << 28}, Capacities{kMax - 1, kMax - 1, kMax - 1},
                    Capacities{kMax, kMax / 2, kMax / 2 + 1}, Capacities{kMax, 12345, 67890},
                    Capacities{kMax - 7, kMax, kMax}, Capacities{kMax, 1, 1},
                    Capacities{kMax, 2, kMax - 1}, Capacities{kMax, 1000000002, 1147483646}),
    capacitiesCaseName);

// --- far beyond CI, on request ----------------------------------------------------------------

// KANNEN_SHORTEST_FAR=N (or M-N) compares every triple with capA from 41 (or M) up to N, with
// the lists of every goal up to capA = 100 and every step of every way up to capA = 60;
// KANNEN_SHORTEST_RANDOM=K adds K random triples up to 10^7. Minutes to hours.
TEST(FarShortestTest, OnRequest)
{
    const char *far = std::getenv("KANNEN_SHORTEST_FAR");
    const char *many = std::getenv("KANNEN_SHORTEST_RANDOM");
    if (!far && !many)
        GTEST_SKIP() << "set KANNEN_SHORTEST_FAR or KANNEN_SHORTEST_RANDOM";
    std::mt19937_64 random(20251215u);
    // "N" or "M-N": capA from M (41 unless given) to N.
    std::int32_t from = 41;
    std::int32_t top = 0;
    if (far) {
        const std::string range(far);
        const std::size_t dash = range.find('-');
        if (dash != std::string::npos)
            from = std::int32_t(std::atoi(range.substr(0, dash).c_str()));
        top = std::int32_t(std::atoi(range.c_str() + (dash == std::string::npos ? 0 : dash + 1)));
    }
    for (std::int32_t a = from; a <= top; ++a) {
        for (std::int32_t b = 1; b <= a; ++b) {
            for (std::int32_t c = 1; c <= a; ++c)
                ASSERT_NO_FATAL_FAILURE(checkTriple({a, b, c}, {a <= 100, a <= 60}, random));
        }
        std::printf("capA %d done\n", a);
        std::fflush(stdout);
    }
    const int rounds = many ? std::atoi(many) : 0;
    for (int round = 0; round < rounds; ++round) {
        const Capacities caps = randomCapacities(random, kRandomKinds[round % 3], 10000000);
        ASSERT_NO_FATAL_FAILURE(checkTriple(caps, {false, false}, random));
    }
}

} // namespace
