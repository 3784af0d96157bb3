// The distances along the border: every stretch of every side against a breadth-first search and
// the literal run for small volumes, against the shortest ways state by state for large ones.

#include "DistanceMap.h"
#include "BreadthFirstPours.h"
#include "CaseNames.h"
#include "LiteralWalk.h"
#include "RandomVolumes.h"
#include "StateOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace {

using Side = DistanceMap::Side;

const char *sideName(Side side)
{
    switch (side) {
    case Side::CEmpty:
        return "C empty";
    case Side::BFull:
        return "B full";
    case Side::CFull:
        return "C full";
    case Side::AEmpty:
        return "A empty";
    case Side::BEmpty:
        return "B empty";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new side lacks its name.
    return "?";
}

using StateSet = std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>>;

// Tuples compare element by element, which gives std::set the order it needs without asking one of
// CanState.
std::tuple<std::int32_t, std::int32_t, std::int32_t> key(const CanState &s)
{
    return {s.A, s.B, s.C};
}

// The states the run that pours A into C first passes, walked pour by pour.
StateSet runStates(std::int32_t a, std::int32_t b, std::int32_t c)
{
    // No can ever holds more than the a units there are, so a larger b or c acts like a and is cut
    // to it.
    LiteralWalk walk(a, std::min(b, a), std::min(c, a), Run::ViaC);
    // The walk begins at the start, so the start is stored first and the loop pours before it
    // tests atStart(); testing first would end it with one state. The loop relies on the run
    // coming back to the start.
    StateSet states{key(walk.state())};
    do {
        walk.pour();
        states.insert(key(walk.state()));
    } while (!walk.atStart());
    return states;
}

// What nearest() must give for t = first..last, from a distance for each state and the run's
// states.
template<typename Distance, typename OnRuns>
DistanceMap::Nearest expectedNearest(const DistanceMap &map, Side side, std::int64_t first,
                                     std::int64_t last, Distance distance, OnRuns onRuns)
{
    // Both minima begin empty and stay so when the stretch is empty or holds no reachable state of
    // that sort, which is how nearest() must report it.
    DistanceMap::Nearest expected;
    for (std::int64_t t = first; t <= last; ++t) {
        const CanState state = map.state(side, t);
        const std::optional<std::uint64_t> d = distance(state);
        if (!d)
            continue;
        // The reference picks which minimum this state may lower, so the two never mix: distances
        // 5 and 3 on the runs and 4 off them end as onRuns 3 and offRuns 4.
        std::optional<std::uint64_t> &least = onRuns(state) ? expected.onRuns : expected.offRuns;
        least = least ? std::min(*least, *d) : *d;
    }
    return expected;
}

// The side and the stretch go into the message because a failure here reports a line of this
// helper, not of the caller's loop.
void expectSame(const DistanceMap::Nearest &got, const DistanceMap::Nearest &expected, Side side,
                std::int64_t first, std::int64_t last)
{
    EXPECT_EQ(got.onRuns, expected.onRuns) << sideName(side) << " " << first << ".." << last;
    EXPECT_EQ(got.offRuns, expected.offRuns) << sideName(side) << " " << first << ".." << last;
}

// --- every triple up to capA = 24, every stretch of up to four states and every whole side ------

class SmallDistanceMapTest : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(SmallDistanceMapTest, StretchesMatchTheBreadthFirstSearch)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b <= a + 1; ++b) {
        for (std::int32_t c = 1; c <= a + 1; ++c) {
            SCOPED_TRACE(testing::Message() << a << "," << b << "," << c);
            // The search gets the cut capacities but the map gets b and c as they are, so the map
            // must do its own cutting: (4,5,2) has to answer like (4,4,2).
            const Capacities caps{a, std::min(b, a), std::min(c, a)};
            const BreadthFirstPours search(caps);
            const StateSet onRuns = runStates(a, b, c);
            const DistanceMap map(a, b, c);
            auto distance = [&](const CanState &s) { return search.distance(s); };
            auto isOnRuns = [&](const CanState &s) { return onRuns.count(key(s)) > 0; };

            // Every reachable state lies on a side.
            std::uint64_t onSides = 0;
            // A state can lie on several sides, as (a,0,0) has both B and C empty. The flag counts
            // it once, and !found in the loop keeps a later t from overwriting the match.
            for (const CanState &s : search.states()) {
                bool found = false;
                for (const Side side : DistanceMap::kSides) {
                    const DistanceMap::Range r = map.range(side);
                    for (std::int64_t t = r.first; t <= r.last && !found; ++t)
                        found = map.state(side, t) == s;
                }
                onSides += found ? 1 : 0;
            }
            EXPECT_EQ(onSides, search.states().size());

            for (const Side side : DistanceMap::kSides) {
                const DistanceMap::Range r = map.range(side);
                // The stretch asked for reaches three positions past both ends, but the expected
                // one stops at the ends: nearest() must cut a stretch to the side's range.
                expectSame(map.nearest(side, r.first - 3, r.last + 3),
                           expectedNearest(map, side, r.first, r.last, distance, isOnRuns), side,
                           r.first, r.last);
                for (std::int64_t first = r.first; first <= r.last; ++first) {
                    for (std::int64_t last = first; last <= std::min(r.last, first + 3); ++last)
                        expectSame(map.nearest(side, first, last),
                                   expectedNearest(map, side, first, last, distance, isOnRuns),
                                   side, first, last);
                }
            }
            // The EXPECT checks do not stop the test, so this ends it after the first failing
            // triple instead of repeating the failure for hundreds of others.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

// testing::Range leaves out its end, so capA runs from 1 to 24.
INSTANTIATE_TEST_SUITE_P(Volumes, SmallDistanceMapTest, testing::Range(1, 25), capACaseName);

// --- the count and the farthest state, every triple up to capA = 40 -----------------------------

class FarthestTest : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(FarthestTest, CountAndFarthestMatchTheBreadthFirstSearch)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b <= a; ++b) {
        for (std::int32_t c = 1; c <= a; ++c) {
            const BreadthFirstPours search(Capacities{a, b, c});
            const ShortestWays ways(a, b, c);
            ASSERT_EQ(ways.reachableCount(), search.states().size()) << a << "," << b << "," << c;
            // The first of the farthest in the order forEachState walks.
            ShortestWays::Farthest expected{CanState{a, 0, 0}, 0};
            ways.forEachState([&](const CanState &s, std::uint64_t pours) {
                // Strictly greater, so the first state met at the largest distance stays.
                // farthest() must settle ties the same way, or the comparison of states below
                // fails.
                if (pours > expected.pours)
                    expected = {s, pours};
            });
            const ShortestWays::Farthest got = ways.farthest();
            ASSERT_EQ(got.pours, expected.pours) << a << "," << b << "," << c;
            ASSERT_EQ(got.state, expected.state) << a << "," << b << "," << c;
            // The expected values above come from ShortestWays itself, so this line holds the
            // farthest distance against the independent search.
            ASSERT_EQ(search.distance(got.state), got.pours) << a << "," << b << "," << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, FarthestTest, testing::Range(1, 41), capACaseName);

// --- random triples up to 10^6: stretches of up to 3000 states, state by state -----------------

class RandomDistanceMapTest : public testing::TestWithParam<int>
{
};

TEST_P(RandomDistanceMapTest, StretchesMatchTheShortestWaysStateByState)
{
    // Each parameter gives a fixed seed of its own, 17 for 0 and 7936 for 1, so the engine yields
    // the same numbers on each run.
    std::mt19937_64 random(std::uint64_t(GetParam()) * 7919 + 17);
    const VolumeKind kinds[] = {VolumeKind::Any, VolumeKind::SumJustAboveA,
                                VolumeKind::LargeDivisor, VolumeKind::SecondCycle};
    for (int round = 0; round < 60; ++round) {
        // 60 rounds over four kinds make 15 triples of each kind for every seed.
        const Capacities caps = randomCapacities(random, kinds[round % 4], 1'000'000);
        SCOPED_TRACE(testing::Message() << caps.A << "," << caps.B << "," << caps.C);
        const DistanceMap map(caps.A, caps.B, caps.C);
        const ShortestWays &ways = map.ways();
        // Single distances are taken from the map's own ShortestWays, so what is tested here is
        // how nearest() gathers them over a stretch, not the distances themselves.
        auto distance = [&](const CanState &s) { return ways.pours(s); };
        auto isOnRuns = [&](const CanState &s) {
            // An unreachable state has no place and counts as off the runs; expectedNearest() has
            // skipped it by then anyway, as it has no distance.
            const std::optional<ShortestWays::Place> at = ways.place(s);
            return at && at->cycle == ShortestWays::Cycle::Start;
        };
        for (const Side side : DistanceMap::kSides) {
            const DistanceMap::Range r = map.range(side);
            // A side can be empty: A never runs dry when B and C together hold less than A.
            // Without this check the remainder below would divide by zero.
            if (r.first > r.last)
                continue;
            for (int i = 0; i < 4; ++i) {
                const std::int64_t length = std::int64_t(random() % 3000);
                const std::int64_t first =
                    r.first + std::int64_t(random() % std::uint64_t(r.last - r.first + 1));
                // A length of 0 still gives one state and 2999 gives 3000, fewer where the side
                // ends sooner.
                const std::int64_t last = std::min(r.last, first + length);
                expectSame(map.nearest(side, first, last),
                           expectedNearest(map, side, first, last, distance, isOnRuns), side, first,
                           last);
            }
        }
        if (testing::Test::HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomDistanceMapTest, testing::Range(0, 4), seedCaseName);

// --- the largest volumes: answers in O(log capA), consistent with single states ----------------

TEST(LargestDistanceMapTest, WholeSidesAndSingleStatesAgree)
{
    constexpr std::int32_t kMax = 2147483647;
    // The second triple has B + C exactly equal to A, so A empties only with both others full; in
    // the third, B + C passes 2^31.
    const Capacities cases[] = {{kMax, kMax - 1, 2},
                                {kMax, 1073741824, 1073741823},
                                {kMax, 2147483646, 2147483646},
                                {kMax, kMax, kMax}};
    for (const Capacities &caps : cases) {
        SCOPED_TRACE(testing::Message() << caps.A << "," << caps.B << "," << caps.C);
        const DistanceMap map(caps.A, caps.B, caps.C);
        // The start is on the side C empty, at 0 pours, and on the runs.
        EXPECT_EQ(map.nearest(Side::CEmpty, 0, 0).onRuns, std::uint64_t(0));
        const ShortestWays::Farthest far = map.ways().farthest();
        EXPECT_EQ(map.ways().pours(far.state), far.pours);
        // A single state's stretch says what the shortest ways say of it.
        std::mt19937_64 random(5);
        for (const Side side : DistanceMap::kSides) {
            const DistanceMap::Range r = map.range(side);
            // The test for an empty side sits in the loop condition, so only the samples are
            // skipped and the whole side is still asked for below.
            for (int i = 0; i < 20 && r.first <= r.last; ++i) {
                const std::int64_t t =
                    r.first + std::int64_t(random() % std::uint64_t(r.last - r.first + 1));
                const DistanceMap::Nearest one = map.nearest(side, t, t);
                const std::optional<std::uint64_t> pours = map.ways().pours(map.state(side, t));
                // Reachability is compared first, because least() has a value to give only when
                // the stretch holds a reachable state.
                EXPECT_EQ(one.reachable(), pours.has_value()) << sideName(side) << " " << t;
                if (pours) {
                    EXPECT_EQ(one.least(), *pours) << sideName(side) << " " << t;
                    EXPECT_LE(*pours, far.pours);
                }
            }
            // A side can have some 2^31 states, too many to walk here, so the whole side is held
            // only against the farthest distance as an upper bound.
            const DistanceMap::Nearest whole = map.nearest(side, r.first, r.last);
            if (whole.reachable()) {
                EXPECT_LE(whole.least(), far.pours) << sideName(side);
            }
        }
    }
}

} // namespace
