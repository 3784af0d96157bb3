#pragma once
// The lines of the solution list, read by row from a search: the list is counted once when it is
// set, and a row is read by skipping a search to it, so a list of two billion lines opens at once
// with its true length and jumps anywhere in microseconds. A few blocks of lines around the rows
// read last are kept, and a read that goes on from the last one reads on.

#include "CanState.h"
#include "SolutionSearch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SolutionLines
{
public:
    // Makes the list anew from its start; called once per block of rows read far from the last.
    using Search = std::function<std::unique_ptr<SolutionSequence>()>;

    // Lines read at once: more than a list shows, little enough to read within a frame.
    static constexpr std::uint64_t kBlockRows = 64;
    // Blocks kept, the least recently read dropped first.
    static constexpr std::size_t kCachedBlocks = 4;
    // The longest list shown; of a longer one the first lines.
    static constexpr std::uint64_t kMostRows = 2147483647;

    // Removes every line: no rows.
    void clear();
    // Shows the list that `search` makes (never a null sequence), counting it at once; a search
    // that fails leaves the lines as they were. A list without solutions shows the one line
    // kNoSolutionLine.
    void set(Search search);

    // The rows shown: at most kMostRows, 1 for a list without solutions, 0 after clear().
    [[nodiscard]] std::uint64_t rows() const { return m_rows; }
    // The list holds the one line kNoSolutionLine.
    [[nodiscard]] bool isWithoutSolution() const { return m_search && m_count == 0; }

    // Line `row` (< rows()) as the list shows it. Reading may throw what the search throws.
    [[nodiscard]] std::string line(std::uint64_t row) const;
    // Line `row` if it has been read and is still kept, else null; never reads.
    [[nodiscard]] const std::string *cachedLine(std::uint64_t row) const;
    // Up to `count` lines from `first` on.
    [[nodiscard]] std::vector<std::string> lines(std::uint64_t first, std::uint64_t count) const;
    // The target state of row `row`, nothing for the line without solutions.
    [[nodiscard]] std::optional<CanState> target(std::uint64_t row) const;

    // The row of the line for `target`, if the list shows one. The lines are ordered by A
    // falling, then B falling, so a few reads find it in any list.
    [[nodiscard]] std::optional<std::uint64_t> rowOf(const CanState &target) const;

private:
    struct Block
    {
        std::uint64_t first = 0;
        std::vector<std::string> lines;
        std::uint64_t lastUse = 0;
    };

    // The cached block of `row`, read first if need be.
    [[nodiscard]] const Block &blockOf(std::uint64_t row) const;
    [[nodiscard]] Block readBlock(std::uint64_t first) const;

    Search m_search;
    std::uint64_t m_count = 0;
    std::uint64_t m_rows = 0;
    // The cache and the search that read it last, left where it stopped for reading on.
    mutable std::vector<Block> m_blocks;
    mutable std::unique_ptr<SolutionSequence> m_cursor;
    mutable std::uint64_t m_cursorRow = 0;
    mutable std::uint64_t m_uses = 0;
};
