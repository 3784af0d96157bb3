#include "PouringCycle.h"

#include "CaseNames.h"
#include "ListLines.h"
#include "LiteralWalk.h"
#include "OrbitArithmetic.h"
#include "RandomVolumes.h"
#include "StateOutput.h"
#include "TargetSolver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <unordered_set>

namespace {

constexpr std::int32_t kMax = 2147483647;

// --- the arithmetic under the model ----------------------------------------------------------

TEST(OrbitArithmeticTest, FirstHitIsTheLeastHit)
{
    for (std::uint64_t m = 1; m <= 34; ++m) {
        for (std::uint64_t x = 0; x < m + 3; ++x) {
            for (std::uint64_t lo = 0; lo < m; ++lo) {
                for (std::uint64_t hi = lo; hi < m; ++hi) {
                    std::optional<std::uint64_t> expected;
                    for (std::uint64_t k = 0; k < m && !expected; ++k) {
                        if (k * x % m >= lo && k * x % m <= hi)
                            expected = k;
                    }
                    ASSERT_EQ(orbit::firstHit(x, m, lo, hi), expected)
                        << "x " << x << " m " << m << " [" << lo << ", " << hi << "]";
                }
            }
        }
    }
}

TEST(OrbitArithmeticTest, FirstHitAtTheLargestModuli)
{
    const std::uint64_t m = 4294967293; // capB + capC at the largest volumes
    EXPECT_EQ(orbit::firstHit(1, m, m - 1, m - 1), m - 1);
    EXPECT_EQ(orbit::firstHit(m - 1, m, 1, 1), m - 1); // -1 steps backward
    EXPECT_EQ(orbit::firstHit(2, 4294967294, 1, 1), std::nullopt);
    // 2^31 - 1 is prime to m: it reaches every residue, each at the k given by the inverse.
    const std::uint64_t x = kMax;
    const std::uint64_t inverse = orbit::inverseMod(x, m);
    EXPECT_EQ(orbit::mulMod(x, inverse, m), 1u);
    EXPECT_EQ(orbit::firstHit(x, m, 1, 1), inverse);
    const std::uint64_t target = 123456789;
    EXPECT_EQ(orbit::firstHit(x, m, target, target), orbit::mulMod(target, inverse, m));
}

TEST(OrbitArithmeticTest, FloorSumMatchesTheSum)
{
    for (std::uint64_t n = 0; n <= 12; ++n) {
        for (std::uint64_t m = 1; m <= 12; ++m) {
            for (std::uint64_t a = 0; a <= 25; ++a) {
                for (std::uint64_t b = 0; b <= 25; ++b) {
                    std::uint64_t expected = 0;
                    for (std::uint64_t i = 0; i < n; ++i)
                        expected += (a * i + b) / m;
                    ASSERT_EQ(std::uint64_t(orbit::floorSum(n, m, a, b)), expected)
                        << n << " " << m << " " << a << " " << b;
                }
            }
        }
    }
    // Sums past 2^64: floor(2m * i / m) = 2i summed over i < 2^32 is 2^32 (2^32 - 1).
    const std::uint64_t n = 1ull << 32;
    const std::uint64_t m = 4294967293;
    EXPECT_TRUE(orbit::floorSum(n, m, 2 * m, 0) == orbit::u128(n) * (n - 1));
}

TEST(OrbitArithmeticTest, InverseMod)
{
    for (std::uint64_t n = 1; n <= 300; ++n) {
        for (std::uint64_t x = 1; x < n; ++x) {
            if (std::gcd(x, n) == 1) {
                ASSERT_EQ(orbit::mulMod(x, orbit::inverseMod(x, n), n), 1u) << x << " " << n;
            }
        }
    }
    EXPECT_EQ(orbit::mulMod(1ull << 31, orbit::inverseMod(1ull << 31, 4294967291), 4294967291), 1u);
}

// --- the literal walk used for large volumes ------------------------------------------------

std::vector<CanState> parse(const StepList &lines)
{
    std::vector<CanState> states;
    for (const std::string &line : lines) {
        const CanState s = readStepLine(line);
        EXPECT_EQ(stepLine(s), line);
        states.push_back(s);
    }
    return states;
}

TEST(LiteralWalkTest, WalksLikeSolveTarget)
{
    for (std::int32_t a = 1; a <= 14; ++a) {
        for (std::int32_t b = 1; b <= a; ++b) {
            for (std::int32_t c = 1; c <= a; ++c) {
                StepList first;
                StepList second;
                (void)SolveTarget(a, b, c, {-1, -1, -1}, first, second);
                ASSERT_EQ(LiteralWalk(a, b, c, Run::ViaC).cycle(), parse(first));
                ASSERT_EQ(LiteralWalk(a, b, c, Run::ViaB).cycle(), parse(second));
            }
        }
    }
}

// --- the model against the literal runs -------------------------------------------------------

// A cut follows each pour of C into B, and the start is one.
std::vector<std::uint64_t> cutSums(const std::vector<CanState> &cycle)
{
    std::vector<std::uint64_t> sums{0};
    for (std::size_t t = 1; t + 1 < cycle.size(); ++t) {
        const CanState &before = cycle[t - 1];
        const CanState &now = cycle[t];
        if (now.A == before.A && now.B > before.B)
            sums.push_back(std::uint64_t(now.B) + std::uint64_t(now.C));
    }
    std::sort(sums.begin(), sums.end());
    return sums;
}

void expectCutQueries(const PouringCycle &cycle, const std::vector<CanState> &states,
                      const std::vector<std::uint64_t> &sums, std::uint64_t lo, std::uint64_t hi)
{
    const auto from = std::lower_bound(sums.begin(), sums.end(), lo);
    const auto to = std::upper_bound(sums.begin(), sums.end(), hi);
    const std::uint64_t count = from < to ? std::uint64_t(to - from) : 0;
    ASSERT_EQ(cycle.countCuts(lo, hi), count) << "[" << lo << ", " << hi << "]";
    const std::optional<PouringCycle::Cut> first = cycle.firstCut(lo, hi);
    if (count == 0) {
        ASSERT_EQ(first, std::nullopt) << "[" << lo << ", " << hi << "]";
        return;
    }
    ASSERT_TRUE(first) << "[" << lo << ", " << hi << "]";
    ASSERT_EQ(first->sum, *from) << "[" << lo << ", " << hi << "]";
    ASSERT_LT(first->pours, states.size());
    const CanState &at = states[first->pours];
    ASSERT_EQ(std::uint64_t(at.B) + std::uint64_t(at.C), first->sum);
}

class ExhaustiveCycleTest : public testing::TestWithParam<std::int32_t>
{
};

// Every capacity triple with this capA: the cycle's length, the state after every number of
// pours in both runs, the pour index of every state of the lattice (and of some that are not
// states at all), and the cut queries for every lower bound.
TEST_P(ExhaustiveCycleTest, AgreesWithTheLiteralRuns)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b <= a; ++b) {
        for (std::int32_t c = 1; c <= a; ++c) {
            SCOPED_TRACE(testing::Message() << a << "," << b << "," << c);
            StepList first;
            StepList second;
            ASSERT_EQ(SolveTarget(a, b, c, {-1, -1, -1}, first, second), 0);
            const PouringCycle cycle(a, b, c);
            const std::uint64_t L = first.size() - 1;
            ASSERT_EQ(cycle.length(), L);
            for (std::uint64_t t = 0; t <= L; ++t) {
                ASSERT_EQ(stepLine(cycle.stateAfter(t)), first[t]) << "pour " << t;
                ASSERT_EQ(stepLine(cycle.stateAfter(L - t)), second[t]) << "backward pour " << t;
            }
            ASSERT_EQ(cycle.stateAfter(L + 3), cycle.stateAfter(3));

            std::map<std::string, std::uint64_t> index;
            for (std::uint64_t t = 0; t < L; ++t)
                index[first[t]] = t;
            for (std::int32_t B = -1; B <= b + 1; ++B) {
                for (std::int32_t C = -1; C <= c + 1; ++C) {
                    for (const std::int32_t A : {a - B - C, a - B - C + 1}) {
                        const CanState state{A, B, C};
                        const auto found = index.find(stepLine(state));
                        const std::optional<std::uint64_t> expected =
                            found == index.end() ? std::nullopt
                                                 : std::optional<std::uint64_t>(found->second);
                        ASSERT_EQ(cycle.pourIndex(state), expected) << stepLine(state);
                    }
                }
            }

            const std::vector<CanState> states = parse(first);
            const std::vector<std::uint64_t> sums = cutSums(states);
            const std::uint64_t m = std::uint64_t(b) + std::uint64_t(c);
            for (std::uint64_t lo = 0; lo <= m; ++lo) {
                for (const std::uint64_t hi : {lo, lo + 1, lo + 7, (lo + m) / 2, m - 1, m + 4})
                    expectCutQueries(cycle, states, sums, lo, hi);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, ExhaustiveCycleTest, testing::Range(1, 41), capACaseName);

// One pour of the run that pours A into C first, by the reference's rule. (With capB and capC at
// most capA the first rule whose condition holds always moves something.)
CanState firstRunPour(const Capacities &caps, CanState s)
{
    const CanState before = s;
    EXPECT_TRUE(pourOnce<kRulesViaC>(caps, s) && !(s == before)) << stepLine(before);
    return s;
}

class CycleFromAnyCutTest : public testing::TestWithParam<std::int32_t>
{
};

// The cycle through every cut of the lattice, counted from that cut, against a literal walk from
// it: length, states, indices and cut queries. The shortest ways rely on the cycle through the
// sum capA; the start cycle found this way must equal the closed form.
TEST_P(CycleFromAnyCutTest, AgreesWithALiteralWalk)
{
    const std::int32_t a = GetParam();
    for (std::int32_t b = 1; b <= a; ++b) {
        for (std::int32_t c = 1; c <= a; ++c) {
            const Capacities caps{a, b, c};
            const std::int32_t top = std::min(a, b + c - 1);
            for (std::int32_t s = 0; s <= top; ++s) {
                SCOPED_TRACE(testing::Message() << a << "," << b << "," << c << " from " << s);
                const PouringCycle cycle(a, b, c, std::uint64_t(s));
                const CanState origin = s < b ? CanState{a - s, s, 0} : CanState{a - s, b, s - b};
                std::vector<CanState> states{origin};
                std::vector<std::uint64_t> sums{std::uint64_t(s)};
                for (;;) {
                    const CanState next = firstRunPour(caps, states.back());
                    if (next == origin)
                        break;
                    // A pour of C into B makes a cut, and the start state is one.
                    if ((next.A == states.back().A && next.B > states.back().B) ||
                        next == CanState{a, 0, 0})
                        sums.push_back(std::uint64_t(next.B) + std::uint64_t(next.C));
                    states.push_back(next);
                    ASSERT_LE(states.size(), 4u * std::size_t(a) + 8);
                }
                const std::uint64_t L = states.size();
                ASSERT_EQ(cycle.length(), L);
                ASSERT_LE(cycle.stretchCount(), 4u); // the cost of every query
                std::set<std::pair<std::int32_t, std::int32_t>> onCycle;
                for (std::uint64_t t = 0; t < L; ++t) {
                    ASSERT_EQ(cycle.stateAfter(t), states[t]) << t;
                    ASSERT_EQ(cycle.pourIndex(states[t]), t) << t;
                    onCycle.insert({states[t].B, states[t].C});
                }
                ASSERT_EQ(cycle.stateAfter(L), origin);
                if (s == 0) {
                    const PouringCycle closedForm(a, b, c);
                    ASSERT_EQ(closedForm.length(), L);
                }
                for (std::int32_t B = 0; B <= b; ++B) {
                    for (const std::int32_t C : {0, c, a - B}) {
                        const CanState state{a - B - C, B, C};
                        if (C >= 0 && C <= c && state.A >= 0 && !onCycle.count({B, C})) {
                            ASSERT_EQ(cycle.pourIndex(state), std::nullopt) << stepLine(state);
                        }
                    }
                }
                std::sort(sums.begin(), sums.end());
                const std::uint64_t m = std::uint64_t(b) + std::uint64_t(c);
                for (std::uint64_t lo = 0; lo <= m; ++lo) {
                    for (const std::uint64_t hi : {lo, m - 1})
                        expectCutQueries(cycle, states, sums, lo, hi);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, CycleFromAnyCutTest, testing::Range(1, 25), capACaseName);

TEST(PouringCycleTest, LengthExamples)
{
    EXPECT_EQ(PouringCycle(8, 5, 3).length(), 15u);
    EXPECT_EQ(PouringCycle(15, 4, 14).length(), 33u);
    EXPECT_EQ(PouringCycle(3, 3, 3).length(), 3u);
    EXPECT_EQ(PouringCycle(1, 1, 1).length(), 3u);
    // The longest cycle at the largest volume passes 2^32 pours.
    EXPECT_EQ(PouringCycle(kMax, 4, kMax - 1).length(), 4294967297u);
}

// --- random volumes up to 10^6 against one literal walk -----------------------------------------

struct StateHash
{
    std::size_t operator()(const CanState &s) const
    {
        return std::hash<std::uint64_t>()(std::uint64_t(std::uint32_t(s.B)) << 32 |
                                          std::uint32_t(s.C));
    }
};

class RandomCycleTest : public testing::TestWithParam<int>
{
};

TEST_P(RandomCycleTest, AgreesWithOneLiteralWalk)
{
    std::mt19937_64 random(20240611u + unsigned(GetParam()));
    // Any b, c <= a; b + c just above a, where the flips happen; and b, c sharing a large
    // divisor, where the cuts lie far apart.
    const VolumeKind kinds[] = {VolumeKind::Any, VolumeKind::SumJustAboveA,
                                VolumeKind::LargeDivisor};
    for (int round = 0; round < 6; ++round) {
        const Capacities v = randomCapacities(random, kinds[round % 3], 1000000);
        SCOPED_TRACE(testing::Message() << v.A << "," << v.B << "," << v.C);
        const std::vector<CanState> viaC = LiteralWalk(v.A, v.B, v.C, Run::ViaC).cycle();
        const std::vector<CanState> viaB = LiteralWalk(v.A, v.B, v.C, Run::ViaB).cycle();
        const PouringCycle cycle(v.A, v.B, v.C);
        const std::uint64_t L = viaC.size() - 1;
        ASSERT_EQ(cycle.length(), L);
        ASSERT_EQ(viaB.size(), viaC.size());
        std::unordered_set<CanState, StateHash> onCycle;
        for (std::uint64_t t = 0; t <= L; ++t) {
            ASSERT_EQ(cycle.stateAfter(t), viaC[t]) << t;
            ASSERT_EQ(cycle.stateAfter(L - t), viaB[t]) << t;
            if (t < L) {
                ASSERT_EQ(cycle.pourIndex(viaC[t]), t);
                onCycle.insert(viaC[t]);
            }
        }
        // States with a can empty or full that the walk never met.
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t B = std::int32_t(random() % (std::uint64_t(v.B) + 1));
            const std::int32_t C = i % 2 == 0 ? v.C : 0;
            const CanState state{v.A - B - C, B, C};
            if (state.A >= 0 && !onCycle.count(state)) {
                ASSERT_EQ(cycle.pourIndex(state), std::nullopt) << stepLine(state);
            }
        }
        const std::vector<std::uint64_t> sums = cutSums(viaC);
        const std::uint64_t m = std::uint64_t(v.B) + std::uint64_t(v.C);
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t lo = random() % m;
            expectCutQueries(cycle, viaC, sums, lo, lo + random() % (m - lo));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomCycleTest, testing::Range(0, 4), seedCaseName);

// --- the largest volumes --------------------------------------------------------------------

class LargestVolumesTest : public testing::TestWithParam<Capacities>
{
};

// The first thousands of pours of both runs; the backward run can only match if L is right.
TEST_P(LargestVolumesTest, BothRunsStartAsTheLiteralOnes)
{
    const Capacities v = GetParam();
    const PouringCycle cycle(v.A, v.B, v.C);
    const std::uint64_t L = cycle.length();
    const std::uint64_t pours = 5000;
    const std::vector<CanState> viaC = LiteralWalk(v.A, v.B, v.C, Run::ViaC).cycle(pours);
    const std::vector<CanState> viaB = LiteralWalk(v.A, v.B, v.C, Run::ViaB).cycle(pours);
    if (viaC.size() <= pours) {
        ASSERT_EQ(L, viaC.size() - 1) << "the whole cycle was walked";
    }
    for (std::uint64_t t = 0; t < viaC.size(); ++t) {
        ASSERT_EQ(cycle.stateAfter(t), viaC[t]) << t;
        ASSERT_EQ(cycle.stateAfter(L - t), viaB[t]) << t;
        if (t < L) {
            ASSERT_EQ(cycle.pourIndex(viaC[t]), t);
            ASSERT_EQ(cycle.pourIndex(viaB[t]), t == 0 ? 0 : L - t);
        }
    }
    EXPECT_EQ(cycle.pourIndex({kMax, kMax, kMax}), std::nullopt);
    EXPECT_EQ(cycle.pourIndex({-2147483647 - 1, kMax, 1}), std::nullopt);
    EXPECT_EQ(cycle.pourIndex({v.A - v.B - v.C, v.B, v.C}), std::nullopt); // B and C both full
}

// The longest cycle of all, 2^32 + 1 pours, walked to its end once (a few seconds), with the
// state and its index compared every 2^16 pours and around the middle.
TEST(LongestCycleTest, WholeWalkAtTheLargestVolumes)
{
    const std::int32_t a = kMax;
    const std::int32_t b = 4;
    const std::int32_t c = kMax - 1;
    const PouringCycle cycle(a, b, c);
    const std::uint64_t L = cycle.length();
    const std::uint64_t middle = L / 2;
    LiteralWalk walk(a, b, c, Run::ViaC);
    std::uint64_t t = 0;
    auto expectHere = [&] {
        ASSERT_EQ(cycle.stateAfter(t), walk.state()) << t;
        ASSERT_EQ(cycle.pourIndex(walk.state()), t % L) << t;
    };
    while (t < middle - 3) {
        t += walk.pour(std::min<std::uint64_t>(65536, middle - 3 - t));
        expectHere();
    }
    for (int i = 0; i < 6; ++i) {
        t += walk.pour(1);
        expectHere();
    }
    while (!walk.atStart() && t <= L) {
        t += walk.pour(65536);
        expectHere();
    }
    EXPECT_EQ(t, L);
}

// The cycle through the corner (0, capB, capA - capB), the cut with the sum capA, at the largest
// volumes: its start walked literally, and every sampled pour (the last ones among them) leads
// to the state the model gives for the next index.
TEST(LargestCycleFromACutTest, EveryPourSampledIsTheFirstRunsPour)
{
    std::mt19937_64 random(17);
    for (const Capacities &v :
         {Capacities{kMax, 2, kMax - 1}, Capacities{kMax, 1000000002, 1147483646},
          Capacities{kMax, 1 << 30, 1 << 30}, Capacities{kMax, 4, kMax - 1},
          Capacities{kMax, 1500000001, 1000000000}, Capacities{kMax, kMax, kMax}}) {
        SCOPED_TRACE(testing::Message() << v.A << "," << v.B << "," << v.C);
        const PouringCycle cycle(v.A, v.B, v.C, std::uint64_t(v.A));
        const std::uint64_t L = cycle.length();
        CanState state{0, v.B, v.A - v.B};
        for (std::uint64_t t = 0; t < 5000; ++t) {
            ASSERT_EQ(cycle.stateAfter(t), state) << t;
            ASSERT_EQ(cycle.pourIndex(state), t % L) << t;
            state = firstRunPour(v, state);
        }
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t t = i < 5000 ? L - 1 - std::uint64_t(i) % L : random() % L;
            const CanState here = cycle.stateAfter(t);
            ASSERT_EQ(firstRunPour(v, here), cycle.stateAfter(t + 1)) << t;
            ASSERT_EQ(cycle.pourIndex(here), t) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Max, LargestVolumesTest,
    testing::Values(Capacities{kMax, 4, kMax - 1}, Capacities{kMax, kMax, kMax},
                    Capacities{kMax, kMax - 1, kMax - 2}, Capacities{kMax, 1, 1},
                    Capacities{kMax, 1, kMax}, Capacities{kMax, kMax, 1},
                    Capacities{kMax, 1 << 30, 1 << 30}, Capacities{kMax, 3 << 28, 5 << 28},
                    Capacities{kMax, 12345, kMax - 54321}, Capacities{kMax, 1000000007, 1147483640},
                    Capacities{kMax, 65536, 65535}, Capacities{kMax - 1, kMax - 1, kMax - 1},
                    Capacities{kMax, kMax / 2, kMax / 2 + 1}),
    capacitiesCaseName);

} // namespace
