#pragma once
// The finder's puzzles by their place in its order, for a table that shows a screenful at a time
// of the 10^8 rows a large search finds, in little memory and without a file: the counts of one
// search place every row in its pour count and capA; the rows asked for are found by searching
// that capA's triples again, which are kept until another capA is asked for.

#include "PuzzleFinder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PuzzleTable
{
public:
    // `counts` from a search of `query` by `walk` (PuzzleFinder without its puzzles) that took
    // the first `searchedBatches` batches (capA rising, capB rising within it): all of them
    // unless it was stopped.
    PuzzleTable(PuzzleQuery query, TripleWalk walk, PuzzleCounts counts,
                std::size_t searchedBatches = SIZE_MAX);

    [[nodiscard]] std::uint64_t size() const { return m_counts.total(); }

    // The rows `first`, `first` + 1, ... as PuzzleFinder::forEachPuzzle lists them, at most
    // `count` and none past the last. Searches each capA the rows lie in that it does not hold:
    // a screenful at a random place takes about 70 ms at 200 (finder_bench).
    [[nodiscard]] std::vector<FoundPuzzle> rows(std::uint64_t first, std::uint64_t count);

private:
    // A puzzle of the capA held, without it and its pours: those are the group's.
    struct Row
    {
        std::uint8_t capB;
        std::uint8_t capC;
        std::uint8_t goal;
    };

    void hold(std::int32_t capA);

    PuzzleQuery m_query;
    TripleWalk m_walk;
    PuzzleCounts m_counts;
    std::size_t m_searchedBatches;
    std::int32_t m_heldCapA = 0;
    // The rows of m_heldCapA, most pours first, then capB, capC and goal rising; those of a pour
    // count start at m_heldStart[pours].
    std::vector<Row> m_held;
    std::vector<std::uint64_t> m_heldStart;
};
