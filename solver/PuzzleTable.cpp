/*
 * Turns a row number into puzzles without storing the whole list. rows() walks the groups of equal
 * pours and capA, adding up their counts until it reaches the one with the wanted row, and calls
 * hold() to search that capA. hold() sorts the puzzles found into one slice per pour count, so the
 * next groups of the same capA need no new search. The counts must match what the search finds,
 * since they fix the slice bounds.
 */
#include "PuzzleTable.h"

#include <cassert>

PuzzleTable::PuzzleTable(PuzzleQuery query, TripleWalk walk, PuzzleCounts counts,
                         std::size_t searchedBatches)
    : m_query(query), m_walk(std::move(walk)), m_counts(std::move(counts)),
      m_searchedBatches(searchedBatches)
{
    assert(m_counts.maxCapacity() == query.maxCapacity);
}

void PuzzleTable::hold(std::int32_t capA)
{
    if (capA == m_heldCapA)
        return;
    // No capA is 0, so if the search throws, the half-filled rows are not taken for a held capA.
    m_heldCapA = 0;
    m_heldStart.assign(kMaxFinderPours + 2, 0);
    std::uint64_t start = 0;
    for (std::uint64_t pours = kMaxFinderPours + 1; pours-- > 0;) {
        m_heldStart[pours] = start;
        start += m_counts.count(pours, capA);
    }
    m_held.assign(start, Row{});
    // Each batch is ordered by falling pours, then capC and goal; batch after batch, capB rises.
    std::vector<std::uint64_t> next = m_heldStart;
    // The batches of capA come after those of every smaller capA; a stopped search ends early.
    const std::size_t before = std::size_t(capA) * std::size_t(capA - 1) / 2;
    // For capA = 4, 6 batches come before; with 8 batches searched, only capB 1 and 2 are run.
    for (std::int32_t capB = 1; capB <= capA && before + std::size_t(capB - 1) < m_searchedBatches;
         ++capB) {
        for (const TriplePuzzle &puzzle : findTriplePuzzles(m_query, m_walk, capA, capB)) {
            assert(next[puzzle.pours] <
                   m_heldStart[puzzle.pours] + m_counts.count(puzzle.pours, capA));
            m_held[next[puzzle.pours]++] = {std::uint8_t(capB), puzzle.capC, puzzle.goal};
        }
    }
    m_heldCapA = capA;
}

std::vector<FoundPuzzle> PuzzleTable::rows(std::uint64_t first, std::uint64_t count)
{
    std::vector<FoundPuzzle> rows;
    if (first >= size())
        return rows;
    // Subtracting cannot wrap here, as first < size(), whereas first + count could overflow.
    count = std::min(count, size() - first);
    rows.reserve(count);
    // The groups of one pour count and capA in the finder's order: pours falling, capA rising.
    std::uint64_t groupStart = 0;
    for (std::uint64_t pours = kMaxFinderPours + 1; pours-- > 0 && rows.size() < count;) {
        for (std::int32_t capA = 1; capA <= m_query.maxCapacity && rows.size() < count; ++capA) {
            const std::uint64_t inGroup = m_counts.count(pours, capA);
            const std::uint64_t wanted = first + rows.size();
            // Empty groups are passed here too, so no search is spent on them.
            if (wanted >= groupStart + inGroup) {
                groupStart += inGroup;
                continue;
            }
            hold(capA);
            // With groups of 5 and 4 rows, row 7 is at offset 2 of the second.
            const std::uint64_t from = m_heldStart[pours] + (wanted - groupStart);
            const std::uint64_t end =
                std::min(m_heldStart[pours] + inGroup, from + (count - rows.size()));
            for (std::uint64_t i = from; i < end; ++i)
                rows.push_back({capA, m_held[i].capB, m_held[i].capC, m_held[i].goal, pours});
            groupStart += inGroup;
        }
    }
    return rows;
}
