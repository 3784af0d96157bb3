#pragma once
// The solution list: every reachable state that holds the goal, in the order A falling, then B
// falling, each with its pour count.

#include "Solution.h"

#include <cstdint>
#include <memory>
#include <optional>

// The solutions of one list, produced on demand and in their order. A list without solutions
// is empty; what to show for it is up to whoever shows the list.
class SolutionSequence
{
public:
    virtual ~SolutionSequence() = default;
    // The next solution, or nothing past the last one.
    [[nodiscard]] virtual std::optional<Solution> next() = 0;
    // Passes over the next `count` solutions and says how many there were, so skip(UINT64_MAX)
    // on a new list counts it. For searchSolutions a few microseconds, however far it skips.
    virtual std::uint64_t skip(std::uint64_t count)
    {
        std::uint64_t skipped = 0;
        while (skipped < count && next())
            ++skipped;
        return skipped;
    }
};

// The solution list for the given volumes (each >= 1), ready at once for any 32-bit volume: the
// solutions come from the closed-form cycle, each in O(log capA), however long the list is.
[[nodiscard]] std::unique_ptr<SolutionSequence>
searchSolutions(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal);
