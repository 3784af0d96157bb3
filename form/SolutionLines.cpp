/*
 * Offers the solutions of a search as numbered rows of text without holding them all. set() counts
 * them in one run; after that line() fetches whole blocks when a row is asked for, keeps a few of
 * them and replaces the one unused for longest. The cursor stays where the last block ended, so
 * reading downwards continues the same search. The const readers change this cache and the cursor,
 * so they must not run at the same time on several threads.
 */
#include "SolutionLines.h"

#include "ListLines.h"

#include <algorithm>
#include <cassert>

void SolutionLines::clear()
{
    m_search = nullptr;
    m_count = 0;
    m_rows = 0;
    m_blocks.clear();
    m_cursor.reset();
}

void SolutionLines::set(Search search)
{
    // The search is called repeatedly, and each call must return a new cursor that starts at the
    // first solution.
    assert(search);
    // Counted before anything changes, so a search that fails leaves the list as it was.
    const std::uint64_t count = search()->skip(UINT64_MAX);
    m_search = std::move(search);
    m_count = count;
    // Without solutions there is still one row, which holds the line saying so; after clear()
    // there are no rows.
    m_rows = count == 0 ? 1 : std::min(count, kMostRows);
    m_blocks.clear();
    m_cursor.reset();
}

SolutionLines::Block SolutionLines::readBlock(std::uint64_t first) const
{
    // Reading on from the last block costs nothing; anywhere else a new search skips there.
    if (!m_cursor || m_cursorRow > first) {
        m_cursor.reset(); // a failing search leaves no cursor behind
        m_cursor = m_search();
        m_cursorRow = 0;
    }
    // Adds what was really skipped. If the solutions end sooner, next() gives nothing and the
    // block stays short.
    m_cursorRow += m_cursor->skip(first - m_cursorRow);
    Block block{first, {}, 0};
    const std::uint64_t wanted = std::min(kBlockRows, m_rows - first);
    while (block.lines.size() < wanted) {
        const std::optional<Solution> solution = m_cursor->next();
        if (!solution)
            break;
        ++m_cursorRow;
        block.lines.push_back(solutionLine(*solution));
    }
    return block;
}

// The reference holds only until the next call that reads a block, which may move or replace the
// stored ones.
const SolutionLines::Block &SolutionLines::blockOf(std::uint64_t row) const
{
    const std::uint64_t first = row - row % kBlockRows;
    auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                              [first](const Block &block) { return block.first == first; });
    if (found == m_blocks.end()) {
        Block block;
        try {
            // Read into a local block first, so a failure leaves the cache as it was. The cursor
            // is dropped then, because its position may no longer match m_cursorRow.
            block = readBlock(first);
        } catch (...) {
            m_cursor.reset();
            throw;
        }
        if (m_blocks.size() < kCachedBlocks) {
            m_blocks.push_back(std::move(block));
            found = m_blocks.end() - 1;
        } else {
            found = std::min_element(
                m_blocks.begin(), m_blocks.end(),
                [](const Block &x, const Block &y) { return x.lastUse < y.lastUse; });
            *found = std::move(block);
        }
    }
    found->lastUse = ++m_uses;
    return *found;
}

std::string SolutionLines::line(std::uint64_t row) const
{
    assert(row < m_rows);
    if (m_count == 0)
        return std::string(kNoSolutionLine);
    const Block &block = blockOf(row);
    const std::uint64_t offset = row - block.first;
    return offset < block.lines.size() ? block.lines[offset] : std::string();
}

// Never searches and does not count as a use of the block. Null means the row is not in the cache,
// which includes the row that reports no solution.
const std::string *SolutionLines::cachedLine(std::uint64_t row) const
{
    for (const Block &block : m_blocks) {
        if (row >= block.first && row - block.first < block.lines.size())
            return &block.lines[row - block.first];
    }
    return nullptr;
}

std::vector<std::string> SolutionLines::lines(std::uint64_t first, std::uint64_t count) const
{
    std::vector<std::string> read;
    // Comparing the distance avoids first + count, which could overflow for a very large count.
    for (std::uint64_t row = first; row < m_rows && row - first < count; ++row)
        read.push_back(line(row));
    return read;
}

std::optional<CanState> SolutionLines::target(std::uint64_t row) const
{
    return row < m_rows ? readSolutionTarget(line(row)) : std::nullopt;
}

// A binary search, which needs the rows sorted as comesBefore() orders them. Among 10 rows, row 7
// is found by way of the middles 5, 8 and 7. Solutions beyond the row limit are not found.
std::optional<std::uint64_t> SolutionLines::rowOf(const CanState &wanted) const
{
    if (m_count == 0)
        return std::nullopt;
    std::uint64_t first = 0;
    std::uint64_t last = m_rows; // the row lies in [first, last)
    while (first < last) {
        const std::uint64_t middle = first + (last - first) / 2;
        const std::optional<CanState> state = target(middle);
        if (!state)
            return std::nullopt;
        if (*state == wanted)
            return middle;
        if (comesBefore(*state, wanted))
            first = middle + 1;
        else
            last = middle;
    }
    return std::nullopt;
}
