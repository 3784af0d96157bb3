// The finder as the faces offer it: its rows against the finder that kannen --find lists, whole
// and after a stop, and the inputs it reads.

#include "PuzzleSearch.h"
#include "ShortestSolutions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

namespace {

// What kannen --find lists for the same choices.
std::vector<FoundPuzzle> listed(const PuzzleQuery &query, bool shortest)
{
    // Both arms are wrapped in TripleWalk so that the conditional has one type, whichever walk it
    // picks.
    PuzzleFinder finder(query,
                        shortest ? TripleWalk(forEachReachableState) : TripleWalk(fixedRunStates));
    // Stays false, so the run is not cut short and the list can serve as the whole expected
    // result.
    const std::atomic<bool> stop{false};
    finder.run(2, stop);
    std::vector<FoundPuzzle> rows;
    finder.forEachPuzzle([&](const FoundPuzzle &p) {
        rows.push_back(p);
        return true;
    });
    return rows;
}

// One choice written twice: as the texts a user types and as the numbers they must read as. The
// query does not carry the kind of way; the test takes that from inputs.shortest.
struct SearchCase
{
    const char *name;
    PuzzleSearch::Inputs inputs;
    PuzzleQuery query;
};

class PuzzleSearchRows : public testing::TestWithParam<SearchCase>
{
};

TEST_P(PuzzleSearchRows, AreTheRowsKannenFindLists)
{
    const SearchCase &c = GetParam();
    ASSERT_EQ(PuzzleSearch::inputError(c.inputs), "");
    PuzzleSearch search;
    search.start(c.inputs);
    EXPECT_TRUE(search.isRunning());
    int rounds = 0;
    // advance returns true while work is left, so the final call is not counted. Up to capacity 15
    // there are 15 * 16 / 2 = 120 batches, far more than one call of 7 does.
    while (search.advance(7))
        ++rounds;
    EXPECT_GT(rounds, 1);
    EXPECT_TRUE(search.isComplete());
    EXPECT_DOUBLE_EQ(search.progress(), 1.0);
    const std::vector<FoundPuzzle> expected = listed(c.query, c.inputs.shortest);
    ASSERT_EQ(search.rowCount(), expected.size());
    EXPECT_EQ(search.rows(0, expected.size()), expected);
    // A screenful anywhere, as a table asks for it, and past the end.
    std::mt19937_64 random(3);
    // The fixed seed asks for the same windows on every run. The modulo needs at least one
    // expected row, so a new case must find some puzzle.
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t first = random() % expected.size();
        const std::vector<FoundPuzzle> got = search.rows(first, 30);
        // The window is cut at the last row: with 100 rows and first = 85, rows 85 to 99 are
        // expected, 15 instead of 30.
        const auto end =
            expected.begin() + std::ptrdiff_t(std::min<std::uint64_t>(first + 30, expected.size()));
        EXPECT_EQ(got, std::vector<FoundPuzzle>(expected.begin() + std::ptrdiff_t(first), end))
            << first;
    }
    EXPECT_TRUE(search.rows(expected.size(), 5).empty());
}

// The pours text sets the query's last two bounds: empty means 1 and up, "7" means 7 to 7, "3-6"
// both ends, and "9-" leaves the top open as UINT64_MAX.
INSTANTIATE_TEST_SUITE_P(
    Choices, PuzzleSearchRows,
    testing::Values(SearchCase{"FixedRunsUpTo15", {"15", "", false}, {15, 1, UINT64_MAX}},
                    SearchCase{"ShortestWaysUpTo12From3To6", {"12", "3-6", true}, {12, 3, 6}},
                    SearchCase{"FixedRunsUpTo20Exactly7", {"20", "7", false}, {20, 7, 7}},
                    SearchCase{"ShortestWaysUpTo20From9WithoutMirrors",
                               {"20", "9-", true, true},
                               {20, 9, UINT64_MAX, true}}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

TEST(PuzzleSearch, AStoppedSearchKeepsTheRowsOfTheTriplesItSearched)
{
    PuzzleSearch search;
    search.start({"40", "", false});
    // A batch is one pair (A, B) with B up to A, so capacities up to 24 make 24 * 25 / 2 = 300
    // batches.
    search.advance(300); // every capA below 24 and a part of capA = 24
    search.stop();
    EXPECT_FALSE(search.advance(1));
    EXPECT_FALSE(search.isRunning());
    EXPECT_FALSE(search.isComplete());
    // rfind from position 0 tests only the beginning, so the rest of the status is left open.
    EXPECT_EQ(search.statusText().rfind("Angehalten nach Kanne A = 24, B = 24: ", 0), 0u)
        << search.statusText();
    // kannen --find's rows of the triples searched: batch 300 is (24, 24), so every triple
    // with capA up to 24.
    std::vector<FoundPuzzle> expected;
    // Filtering the full list keeps its order, which the comparison of the rows checks too.
    for (const FoundPuzzle &p : listed({40, 1, UINT64_MAX}, false)) {
        if (p.capA <= 24)
            expected.push_back(p);
    }
    ASSERT_EQ(search.rowCount(), expected.size());
    EXPECT_EQ(search.rows(0, expected.size()), expected);

    // Handed over, as from the page's worker to the page: the same table and status.
    PuzzleSearch shown;
    // The second object never searches: the inputs, the counts and the number of batches must be
    // enough to rebuild rows and status. It is not complete, as 40 would take 820 batches.
    shown.showFound({"40", "", false}, search.countsData(), search.searchedBatches());
    EXPECT_FALSE(shown.isRunning());
    EXPECT_FALSE(shown.isComplete());
    EXPECT_EQ(shown.statusText(), search.statusText());
    EXPECT_EQ(shown.rows(0, expected.size()), expected);
}

TEST(PuzzleSearch, StoppedInsideACapacity)
{
    PuzzleSearch search;
    search.start({"30", "", true});
    // 22 * 23 / 2 = 253, so the stop falls within capA = 23, not at the end of a capacity as in
    // the test before.
    search.advance(255); // 253 batches up to capA = 22, then (23, 1) and (23, 2)
    search.stop();
    EXPECT_FALSE(search.advance(1));
    std::vector<FoundPuzzle> expected;
    for (const FoundPuzzle &p : listed({30, 1, UINT64_MAX}, true)) {
        // Within one capA the batches go by rising capB, so the unfinished capacity is cut by
        // capB.
        if (p.capA <= 22 || (p.capA == 23 && p.capB <= 2))
            expected.push_back(p);
    }
    ASSERT_EQ(search.rowCount(), expected.size());
    EXPECT_EQ(search.rows(0, expected.size()), expected);
    // The list text joins the first four cells of a row and adds "kurz", the mark of shortest
    // ways. At least two rows must have been found.
    EXPECT_EQ(search.puzzleListOf(search.rows(0, 2)),
              PuzzleSearch::cells(expected[0])[0] + " " + PuzzleSearch::cells(expected[0])[1] +
                  " " + PuzzleSearch::cells(expected[0])[2] + " " +
                  PuzzleSearch::cells(expected[0])[3] + " kurz; " +
                  PuzzleSearch::cells(expected[1])[0] + " " + PuzzleSearch::cells(expected[1])[1] +
                  " " + PuzzleSearch::cells(expected[1])[2] + " " +
                  PuzzleSearch::cells(expected[1])[3] + " kurz");
}

TEST(PuzzleSearch, InputsThatDoNotRead)
{
    // An empty error means the inputs read. 0 and 201 lie just outside the allowed range, while
    // "$C8" is hexadecimal for 200, its upper end. The pours have no such limit, so "0-400" reads.
    const struct
    {
        PuzzleSearch::Inputs inputs;
        const char *error;
    } cases[] = {
        {{"201", "", false}, "Größte Kanne: „201“ ist keine Kapazität von 1 bis 200."},
        {{"0", "", false}, "Größte Kanne: „0“ ist keine Kapazität von 1 bis 200."},
        {{"x", "", false}, "Größte Kanne: „x“ ist keine Kapazität von 1 bis 200."},
        {{"15", "6-3", false},
         "Umfüllungen: „6-3“ ist keine Zahl von Umfüllungen (N, VON-BIS oder VON-, ab 0)."},
        {{"15", "-1", false},
         "Umfüllungen: „-1“ ist keine Zahl von Umfüllungen (N, VON-BIS oder VON-, ab 0)."},
        {{"15", " ", false}, ""},
        {{"$C8", "0-400", true}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PuzzleSearch::inputError(c.inputs), c.error) << c.inputs.maxCapacity;
}

} // namespace
