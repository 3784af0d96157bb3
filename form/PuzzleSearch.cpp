/*
 * Searches for pouring puzzles batch by batch, a batch being one pair of capA and capB with capB
 * no larger than capA, and keeps only counts per number of pours and capA. start() resets the
 * state, advance() works through the batches and builds the table from the counts once the search
 * is over, and the row methods read that table. showFound() skips the walking: it fills the counts
 * from another search and builds the table from them. Inputs should have passed inputError()
 * before they reach start().
 */
#include "PuzzleSearch.h"

#include "NumberReading.h"
#include "ShortestSolutions.h"

namespace {

TripleWalk walkOf(bool shortest)
{
    return shortest ? TripleWalk(forEachReachableState) : TripleWalk(fixedRunStates);
}

// The work of one batch of capA: its capC walks, each about as long as capA.
std::uint64_t batchWork(std::int32_t capA)
{
    return std::uint64_t(capA) * std::uint64_t(capA);
}

// Gives nothing if either text fails to read. Pours that are empty or only spaces are no failure:
// the query then keeps its default range.
std::optional<PuzzleQuery> queryOf(const PuzzleSearch::Inputs &inputs)
{
    const ParsedInteger largest = ParseInteger(inputs.maxCapacity);
    if (!largest.complete || largest.value < 1 || largest.value > kMaxFinderCapacity)
        return std::nullopt;
    PuzzleQuery query;
    query.maxCapacity = largest.value;
    query.withoutMirrors = inputs.withoutMirrors;
    if (inputs.pours.find_first_not_of(' ') != std::string::npos) {
        const std::optional<PourRange> range = readPourRange(inputs.pours);
        if (!range)
            return std::nullopt;
        query.fewestPours = range->fewest;
        query.mostPours = range->most;
    }
    return query;
}

} // namespace

std::string PuzzleSearch::inputError(const Inputs &inputs)
{
    const ParsedInteger largest = ParseInteger(inputs.maxCapacity);
    if (!largest.complete || largest.value < 1 || largest.value > kMaxFinderCapacity)
        return "Größte Kanne: „" + inputs.maxCapacity + "“ ist keine Kapazität von 1 bis " +
               std::to_string(kMaxFinderCapacity) + ".";
    // The capacity has already passed the same test that queryOf() makes, so a failure here can
    // only come from the pours.
    if (!queryOf(inputs))
        return "Umfüllungen: „" + inputs.pours +
               "“ ist keine Zahl von Umfüllungen (N, VON-BIS oder VON-, ab 0).";
    return {};
}

void PuzzleSearch::start(const Inputs &inputs)
{
    m_query = queryOf(inputs).value_or(PuzzleQuery{});
    m_shortest = inputs.shortest;
    m_counts = PuzzleCounts(m_query.maxCapacity);
    // The pairs with capB <= capA: a largest capacity of 3 gives 3 * 4 / 2 = 6 batches.
    m_batches = std::size_t(m_query.maxCapacity) * std::size_t(m_query.maxCapacity + 1) / 2;
    m_searched = 0;
    m_workTotal = 0;
    // Each capA has capA batches, so a largest capacity of 3 gives 1 * 1 + 2 * 4 + 3 * 9 = 36.
    for (std::int32_t capA = 1; capA <= m_query.maxCapacity; ++capA)
        m_workTotal += std::uint64_t(capA) * batchWork(capA);
    m_workDone = 0;
    m_capA = 1;
    m_capB = 1;
    m_table.reset();
    m_walk = walkOf(m_shortest);
    m_stopRequested = false;
    m_complete = false;
    m_progress = 0.0;
    m_running = true;
    m_started = true;
}

bool PuzzleSearch::advance(std::size_t batches)
{
    if (!m_running)
        return false;
    const TripleWalk &walk = m_walk;
    // The stop flag is read between batches, so a batch once begun is counted whole. The batches
    // run (1,1), (2,1), (2,2), (3,1) and so on; statusText() relies on this order to work back
    // from m_searched.
    for (; batches > 0 && m_searched < m_batches && !m_stopRequested; --batches) {
        for (const TriplePuzzle &puzzle : findTriplePuzzles(m_query, walk, m_capA, m_capB))
            m_counts.add(puzzle.pours, m_capA, 1);
        m_workDone += batchWork(m_capA);
        ++m_searched;
        if (++m_capB > m_capA) {
            ++m_capA;
            m_capB = 1;
        }
        // Weighted by work, not by batches: with a largest capacity of 3, three of the six batches
        // make 1 + 4 + 4 = 9 of 36, a progress of 0.25.
        m_progress = double(m_workDone) / double(m_workTotal);
    }
    if (m_searched < m_batches && !m_stopRequested)
        return true;
    // A stop that arrives during the last batch still leaves the search complete.
    m_complete = m_searched == m_batches;
    // Built before m_running is cleared, so that a thread which sees the search end finds its
    // rows.
    m_table = std::make_unique<PuzzleTable>(m_query, walk, m_counts, m_searched);
    m_running = false;
    return false;
}

std::uint64_t PuzzleSearch::rowCount() const
{
    return m_table ? m_table->size() : 0;
}

std::vector<FoundPuzzle> PuzzleSearch::rows(std::uint64_t first, std::uint64_t count)
{
    return m_table ? m_table->rows(first, count) : std::vector<FoundPuzzle>{};
}

std::array<std::string, 5> PuzzleSearch::cells(const FoundPuzzle &row)
{
    return {std::to_string(row.capA), std::to_string(row.capB), std::to_string(row.capC),
            std::to_string(row.goal), std::to_string(row.pours)};
}

std::string PuzzleSearch::progressText() const
{
    // Cut off rather than rounded: 0.999 reads as 99 %.
    return std::to_string(int(m_progress * 100)) + " %";
}

std::string PuzzleSearch::statusText() const
{
    if (!m_started)
        return "Noch nicht gesucht.";
    if (m_running)
        return "Suche läuft … " + progressText();
    const std::uint64_t found = rowCount();
    const std::string rows =
        found == 1 ? "1 Rätsel" : germanNumber(std::int64_t(found)) + " Rätsel";
    if (!m_complete) {
        if (m_searched == 0)
            return "Angehalten, bevor ein Rätsel gefunden war.";
        // The last triple searched, capC of every size: batch m_searched - 1.
        std::int32_t capA = 1;
        // Finds the smallest capA whose batches reach m_searched. For 5 searched, capA stops at 3
        // (3 are too few, 6 enough), and capB is 5 - 3 = 2.
        while (std::size_t(capA) * std::size_t(capA + 1) / 2 < m_searched)
            ++capA;
        const auto capB = std::int32_t(m_searched - std::size_t(capA) * std::size_t(capA - 1) / 2);
        return "Angehalten nach Kanne A = " + std::to_string(capA) +
               ", B = " + std::to_string(capB) + ": " + rows + ", die schwersten zuerst.";
    }
    if (found == 0)
        return "Keine Rätsel mit dieser Zahl von Umfüllungen.";
    return rows + ", die schwersten zuerst.";
}

WorksheetPuzzle PuzzleSearch::puzzle(const FoundPuzzle &row) const
{
    return {{row.capA, row.capB, row.capC, row.goal},
            m_shortest ? ListKind::ShortestWays : ListKind::FixedRuns};
}

std::string PuzzleSearch::puzzleListOf(const std::vector<FoundPuzzle> &rows) const
{
    std::vector<WorksheetPuzzle> puzzles;
    for (const FoundPuzzle &row : rows)
        puzzles.push_back(puzzle(row));
    return puzzleListText(puzzles);
}

std::vector<std::uint64_t> PuzzleSearch::countsData() const
{
    // The value for given pours and capA lands at pours * maxCapacity + capA - 1. showFound()
    // reads the same order, so it needs the inputs of the search that was counted.
    std::vector<std::uint64_t> data;
    for (std::uint64_t pours = 0; pours <= kMaxFinderPours; ++pours) {
        for (std::int32_t capA = 1; capA <= m_query.maxCapacity; ++capA)
            data.push_back(m_counts.count(pours, capA));
    }
    return data;
}

void PuzzleSearch::showFound(const Inputs &inputs, const std::vector<std::uint64_t> &counts,
                             std::size_t searchedBatches)
{
    start(inputs);
    std::size_t i = 0;
    for (std::uint64_t pours = 0; pours <= kMaxFinderPours; ++pours) {
        // Counts that end early leave the remaining ones at zero; surplus values are ignored.
        for (std::int32_t capA = 1; capA <= m_query.maxCapacity && i < counts.size(); ++capA)
            m_counts.add(pours, capA, counts[i++]);
    }
    m_searched = std::min(searchedBatches, m_batches);
    m_progress = 1.0;
    m_complete = m_searched == m_batches;
    m_table = std::make_unique<PuzzleTable>(m_query, m_walk, m_counts, m_searched);
    // start() had set this; cleared again, it keeps advance() from searching on top of the counts
    // handed in.
    m_running = false;
}
