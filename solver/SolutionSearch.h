#pragma once
// The solution list: every reachable state that holds the goal volume, in the order A falling,
// then B falling, each with its pour count.

#include "CanState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one line of a solution list without solutions.
inline constexpr std::string_view kNoSolutionLine = "keine Lösungsmöglichkeit";

// "(A,B,C)" TAB N " Umfüllungen"; the word stays plural for N = 1.
[[nodiscard]] std::string solutionLine(const CanState &target, std::uint64_t pours);

// The lines of one solution list, produced on demand and in their order. A list is never empty:
// without a solution its one line is kNoSolutionLine.
class SolutionSequence
{
public:
    virtual ~SolutionSequence() = default;
    // The next line, or nothing past the last one.
    [[nodiscard]] virtual std::optional<std::string> next() = 0;
    // Passes over the next `count` lines without writing them and says how many there were, so
    // skip(UINT64_MAX) on a new list counts its lines. For searchSolutions a few microseconds,
    // however far it skips.
    virtual std::uint64_t skip(std::uint64_t count)
    {
        std::uint64_t skipped = 0;
        while (skipped < count && next())
            ++skipped;
        return skipped;
    }
};

// The solution list for the given volumes (each >= 1), ready at once for any 32-bit volume: the
// lines come from the closed-form cycle, each in O(log capA), however long the list is.
[[nodiscard]] std::unique_ptr<SolutionSequence>
searchSolutions(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal);

// The same list by trying every candidate state with SolveTarget: the reference for tests and
// benchmarks, usable only for small volumes.
[[nodiscard]] std::vector<std::string> literalSolutionLines(std::int32_t capA, std::int32_t capB,
                                                            std::int32_t capC, std::int32_t goal);
