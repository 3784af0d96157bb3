#include "PuzzleFinder.h"
#include "BreadthFirstPours.h"
#include "CaseNames.h"
#include "LiteralReference.h"
#include "PuzzleTable.h"
#include "ShortestSolutions.h"
#include "SortedPuzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>

#include <unistd.h>

namespace {

using testsupport::PrintTo;

constexpr std::uint64_t kAnyPours = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kInMemory = std::numeric_limits<std::size_t>::max();

// The quickest line of the literal solution list, or nothing when it has no solution.
std::optional<std::uint64_t> quickestFixedRun(std::int32_t a, std::int32_t b, std::int32_t c,
                                              std::int32_t goal)
{
    std::optional<std::uint64_t> quickest;
    for (const Solution &solution : literalSolutionLines(a, b, c, goal))
        quickest = std::min(quickest.value_or(solution.pours), solution.pours);
    return quickest;
}

// The least distance of the reference breadth-first search to a state holding `goal`.
std::optional<std::uint64_t> quickestShortestWay(std::int32_t a, std::int32_t b, std::int32_t c,
                                                 std::int32_t goal)
{
    const BreadthFirstPours search({a, b, c});
    std::optional<std::uint64_t> quickest;
    for (const CanState &state : search.states()) {
        if (state.A != goal && state.B != goal && state.C != goal)
            continue;
        const std::uint64_t pours = *search.distance(state);
        quickest = std::min(quickest.value_or(pours), pours);
    }
    return quickest;
}

enum class Ways
{
    FixedRuns,
    Shortest
};

const char *waysName(Ways ways)
{
    return ways == Ways::FixedRuns ? "FixedRuns" : "Shortest";
}

void PrintTo(Ways ways, std::ostream *os)
{
    *os << waysName(ways);
}

TripleWalk walkOf(Ways ways)
{
    return ways == Ways::FixedRuns ? TripleWalk(fixedRunStates) : TripleWalk(forEachReachableState);
}

std::vector<FoundPuzzle> find(Ways ways, PuzzleQuery query, unsigned jobs,
                              std::size_t memoryBudget = PuzzleFinder::kDefaultMemoryBudget)
{
    PuzzleFinder finder(query, walkOf(ways), memoryBudget);
    const std::atomic<bool> stop{false};
    finder.run(jobs, stop);
    EXPECT_TRUE(finder.isComplete());
    std::vector<FoundPuzzle> found;
    finder.forEachPuzzle([&](const FoundPuzzle &puzzle) {
        found.push_back(puzzle);
        return true;
    });
    return found;
}

// Every puzzle up to `largest` with its quickest solution by asking each one on its own, in the
// finder's order: most pours first, then capA, capB, capC, goal rising.
std::optional<std::uint64_t> quickest(Ways ways, std::int32_t a, std::int32_t b, std::int32_t c,
                                      std::int32_t goal)
{
    return ways == Ways::FixedRuns ? quickestFixedRun(a, b, c, goal)
                                   : quickestShortestWay(a, b, c, goal);
}

// With `withoutMirrors`, of (a, b, c, goal) and (a, c, b, goal) only the one with b <= c.
std::vector<FoundPuzzle> bruteForce(Ways ways, std::int32_t largest, std::uint64_t fewest,
                                    std::uint64_t most, bool withoutMirrors = false)
{
    std::vector<FoundPuzzle> puzzles;
    for (std::int32_t a = 1; a <= largest; ++a) {
        // B or C above A: no solution in the fixed runs; the shortest ways treat it as A.
        const std::int32_t largestSmallCan = ways == Ways::FixedRuns ? largest : a;
        for (std::int32_t b = 1; b <= largestSmallCan; ++b) {
            for (std::int32_t c = withoutMirrors ? b : 1; c <= largestSmallCan; ++c) {
                for (std::int32_t goal = 1; goal <= largest; ++goal) {
                    // A, full at the start, holds the goal before any pour: no puzzle.
                    if (goal == a)
                        continue;
                    const std::optional<std::uint64_t> pours = quickest(ways, a, b, c, goal);
                    if (pours && fewest <= *pours && *pours <= most)
                        puzzles.push_back({a, b, c, goal, *pours});
                }
            }
        }
    }
    std::stable_sort(puzzles.begin(), puzzles.end(),
                     [](const FoundPuzzle &x, const FoundPuzzle &y) { return x.pours > y.pours; });
    return puzzles;
}

struct BruteForceCase
{
    const char *name;
    Ways ways;
    std::uint64_t fewest;
    std::uint64_t most;
    bool withoutMirrors = false;
};

class PuzzleFinderBruteForceTest : public testing::TestWithParam<BruteForceCase>
{
};

TEST_P(PuzzleFinderBruteForceTest, FindsWhatEachPuzzleSaysOnItsOwn)
{
    const BruteForceCase &c = GetParam();
    const std::vector<FoundPuzzle> expected =
        bruteForce(c.ways, 8, c.fewest, c.most, c.withoutMirrors);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(find(c.ways, {8, c.fewest, c.most, c.withoutMirrors}, 1), expected);
    EXPECT_EQ(find(c.ways, {8, c.fewest, c.most, c.withoutMirrors}, 5), expected);
}

INSTANTIATE_TEST_SUITE_P(
    UpTo8, PuzzleFinderBruteForceTest,
    testing::Values(BruteForceCase{"FixedRunsAll", Ways::FixedRuns, 0, kAnyPours},
                    BruteForceCase{"FixedRuns5To9", Ways::FixedRuns, 5, 9},
                    BruteForceCase{"FixedRunsExactly1", Ways::FixedRuns, 1, 1},
                    BruteForceCase{"FixedRunsWithoutMirrors", Ways::FixedRuns, 0, kAnyPours, true},
                    BruteForceCase{"ShortestAll", Ways::Shortest, 0, kAnyPours},
                    BruteForceCase{"ShortestAtLeast4", Ways::Shortest, 4, kAnyPours},
                    BruteForceCase{"ShortestWithoutMirrors", Ways::Shortest, 2, kAnyPours, true}),
    testsupport::caseName);

class PuzzleFinderWaysTest : public testing::TestWithParam<Ways>
{
};

// Only the start state takes no pour, and it holds goal = capA: no puzzle. The fixed runs count
// their whole cycle for it, the hardest rows there once.
TEST_P(PuzzleFinderWaysTest, NoPuzzleHoldsItsGoalAtTheStart)
{
    EXPECT_EQ(find(GetParam(), {8, 0, 0}, 2), std::vector<FoundPuzzle>{});
    for (const FoundPuzzle &puzzle : find(GetParam(), {15, 20, 40}, 2))
        ASSERT_NE(puzzle.goal, puzzle.capA)
            << puzzle.capA << ' ' << puzzle.capB << ' ' << puzzle.capC << ' ' << puzzle.goal;
}

// What leaving out the mirror images rests on: B and C swapped, each puzzle takes as many pours.
TEST_P(PuzzleFinderWaysTest, AMirrorImageTakesAsManyPours)
{
    for (std::int32_t a = 1; a <= 8; ++a) {
        for (std::int32_t b = 1; b <= a; ++b) {
            for (std::int32_t c = b + 1; c <= a; ++c) {
                for (std::int32_t goal = 1; goal < a; ++goal)
                    ASSERT_EQ(quickest(GetParam(), a, b, c, goal),
                              quickest(GetParam(), a, c, b, goal))
                        << a << ' ' << b << ' ' << c << ' ' << goal;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Finder, PuzzleFinderWaysTest,
                         testing::Values(Ways::FixedRuns, Ways::Shortest),
                         [](const testing::TestParamInfo<Ways> &info) {
                             return waysName(info.param);
                         });

struct SortedCase
{
    const char *name;
    Ways ways;
    PuzzleQuery query;
    std::size_t memoryBudget; // bytes of puzzles kept in memory before a run goes to the file
};

class PuzzleFinderSortedTest : public testing::TestWithParam<SortedCase>
{
};

TEST_P(PuzzleFinderSortedTest, ListsWhatSortingAllInMemoryGives)
{
    const SortedCase &c = GetParam();
    const std::vector<FoundPuzzle> expected = sortedPuzzles(c.query, walkOf(c.ways));
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(find(c.ways, c.query, 2, c.memoryBudget) == expected);
}

// Without a budget every batch is a run of its own in the file; with a budget of a few batches,
// a run ends in the middle of a capA. Up to 100 only a band of pours: all the puzzles would take
// 24 bytes each in the reference.
INSTANTIATE_TEST_SUITE_P(
    Larger, PuzzleFinderSortedTest,
    testing::Values(
        SortedCase{"FixedRuns15InMemory", Ways::FixedRuns, {15, 1, kAnyPours}, kInMemory},
        SortedCase{"FixedRuns15EveryBatchARun", Ways::FixedRuns, {15, 1, kAnyPours}, 0},
        SortedCase{"Shortest15EveryBatchARun", Ways::Shortest, {15, 0, kAnyPours}, 0},
        SortedCase{"FixedRuns50InMemory", Ways::FixedRuns, {50, 1, kAnyPours}, kInMemory},
        SortedCase{"FixedRuns50", Ways::FixedRuns, {50, 1, kAnyPours}, 1 << 16},
        SortedCase{"Shortest50", Ways::Shortest, {50, 1, kAnyPours}, 1 << 16},
        SortedCase{"FixedRuns50WithoutMirrors", Ways::FixedRuns, {50, 1, kAnyPours, true}, 1 << 16},
        SortedCase{"FixedRuns100Middle", Ways::FixedRuns, {100, 40, 44}, 1 << 16},
        SortedCase{"Shortest100Hardest", Ways::Shortest, {100, 60, kAnyPours}, 1 << 12}),
    testsupport::caseName);

TEST(PuzzleFinderTest, DefaultsToCapacity15AndOnePourOrMore)
{
    const PuzzleQuery query;
    const std::vector<FoundPuzzle> found = find(Ways::FixedRuns, query, 2);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().capA, 15);
    EXPECT_EQ(found.back().pours, 1u);
    EXPECT_TRUE(std::all_of(found.begin(), found.end(),
                            [](const FoundPuzzle &p) { return p.capA <= 15 && p.pours >= 1; }));
}

class PuzzleFinderThreadsTest : public testing::TestWithParam<Ways>
{
};

TEST_P(PuzzleFinderThreadsTest, SameResultOnAnyNumberOfThreads)
{
    const PuzzleQuery query{40, 1, kAnyPours};
    const std::vector<FoundPuzzle> alone = find(GetParam(), query, 1);
    for (const unsigned jobs : {2u, 3u, 16u})
        EXPECT_EQ(find(GetParam(), query, jobs, 1 << 12), alone) << jobs << " threads";
}

INSTANTIATE_TEST_SUITE_P(Ways, PuzzleFinderThreadsTest,
                         testing::Values(Ways::FixedRuns, Ways::Shortest),
                         [](const testing::TestParamInfo<Ways> &info) {
                             return waysName(info.param);
                         });

struct TableCase
{
    const char *name;
    Ways ways;
    PuzzleQuery query;
};

class PuzzleTableTest : public testing::TestWithParam<TableCase>
{
};

// The table gives the rows the finder lists at the same places: all at once, a few rows from
// each place where the pour count or capA changes (so the rows come from two searches of a
// capA), and nothing past the end.
TEST_P(PuzzleTableTest, RowsAreTheFindersAtTheSamePlaces)
{
    const TableCase &c = GetParam();
    const std::vector<FoundPuzzle> listed = find(c.ways, c.query, 2);
    ASSERT_FALSE(listed.empty());
    PuzzleFinder counter(c.query, walkOf(c.ways), 0, false);
    const std::atomic<bool> stop{false};
    counter.run(2, stop);
    PuzzleFinder keeper(c.query, walkOf(c.ways));
    keeper.run(1, stop);
    EXPECT_TRUE(counter.counts() == keeper.counts());

    PuzzleTable table(c.query, walkOf(c.ways), counter.counts());
    ASSERT_EQ(table.size(), listed.size());
    EXPECT_TRUE(table.rows(0, listed.size() + 1) == listed);
    for (std::size_t i = 1; i < listed.size(); ++i) {
        if (listed[i].pours == listed[i - 1].pours && listed[i].capA == listed[i - 1].capA)
            continue;
        const std::size_t first = i - 1;
        const std::size_t end = std::min(listed.size(), i + 2);
        EXPECT_TRUE(table.rows(first, 3) ==
                    std::vector<FoundPuzzle>(listed.begin() + std::ptrdiff_t(first),
                                             listed.begin() + std::ptrdiff_t(end)))
            << "rows from " << first;
    }
    EXPECT_TRUE(table.rows(listed.size(), 1).empty());
    EXPECT_TRUE(table.rows(0, 0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    UpTo30, PuzzleTableTest,
    testing::Values(TableCase{"FixedRuns", Ways::FixedRuns, {30, 1, kAnyPours}},
                    TableCase{"Shortest", Ways::Shortest, {30, 0, kAnyPours}},
                    TableCase{"FixedRuns10To20", Ways::FixedRuns, {30, 10, 20}},
                    TableCase{"ShortestWithoutMirrors", Ways::Shortest, {30, 1, kAnyPours, true}}),
    testsupport::caseName);

// A search stopped part way keeps the whole triples it finished, the smallest ones, and nothing
// of the triples it never started.
TEST(PuzzleFinderTest, StopKeepsTheFinishedTriples)
{
    const PuzzleQuery query{30, 1, kAnyPours};
    const std::vector<FoundPuzzle> all = find(Ways::FixedRuns, query, 1);

    std::atomic<bool> stop{false};
    int walked = 0;
    PuzzleFinder finder(
        query,
        [&](std::int32_t a, std::int32_t b, std::int32_t c, const StateVisitor &visit) {
            if (++walked == 2000)
                stop = true;
            fixedRunStates(a, b, c, visit);
        },
        1 << 12); // part of it in the file, part in memory
    finder.run(1, stop);
    EXPECT_FALSE(finder.isComplete());
    std::vector<FoundPuzzle> kept;
    finder.forEachPuzzle([&](const FoundPuzzle &puzzle) {
        kept.push_back(puzzle);
        return true;
    });
    ASSERT_FALSE(kept.empty());

    // The triples (capA, capB, *) are searched together; the last one begun is finished.
    const auto last = std::max_element(kept.begin(), kept.end(), [](const auto &x, const auto &y) {
        return std::tie(x.capA, x.capB) < std::tie(y.capA, y.capB);
    });
    EXPECT_LT(last->capA, 30);
    std::vector<FoundPuzzle> expected;
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected), [&](const FoundPuzzle &p) {
        return std::tie(p.capA, p.capB) <= std::tie(last->capA, last->capB);
    });
    EXPECT_EQ(kept, expected);

    // The visitor ends the listing when it says so.
    int visited = 0;
    finder.forEachPuzzle([&](const FoundPuzzle &) { return ++visited < 5; });
    EXPECT_EQ(visited, 5);
}

// The file of a search beyond its memory goes where TMPDIR says: it cannot be made in a folder
// that is missing, and it leaves nothing behind in one that is there.
TEST(PuzzleFinderTest, ItsFileGoesWhereTmpdirSays)
{
    struct RestoreTmpdir
    {
        std::optional<std::string> before;
        ~RestoreTmpdir()
        {
            if (before)
                ::setenv("TMPDIR", before->c_str(), 1);
            else
                ::unsetenv("TMPDIR");
        }
    } restore;
    if (const char *before = std::getenv("TMPDIR"))
        restore.before = before;
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("kannen-tmpdir-" + std::to_string(::getpid()));
    fs::create_directory(folder);
    const PuzzleQuery query{15, 1, kAnyPours};

    ::setenv("TMPDIR", (folder / "missing").c_str(), 1);
    PuzzleFinder finder(query, walkOf(Ways::FixedRuns), 0);
    const std::atomic<bool> stop{false};
    try {
        finder.run(1, stop);
        ADD_FAILURE() << "a search without its file went on";
    } catch (const PuzzleFileError &error) {
        EXPECT_EQ(error.step(), PuzzleFileError::Step::Create);
    }

    ::setenv("TMPDIR", folder.c_str(), 1);
    EXPECT_TRUE(find(Ways::FixedRuns, query, 1, 0) == find(Ways::FixedRuns, query, 1, kInMemory));
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

} // namespace
