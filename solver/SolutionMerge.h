#pragma once
// What the fixed runs' list and the shortest-ways list share: the few boundary states that hold
// the goal, and the lazy merge of those with up to two whole edges (B full, C full) in list
// order, with a skip that jumps in O(log capA) count queries. The lists differ only in the cycles
// their states lie on and in the pour count of a state (ListCycles).

#include "CanState.h"
#include "Pour.h"
#include "PouringCycle.h"
#include "SolutionSearch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// What one list makes of the cycles: where its reachable states lie and how many pours it lists
// for each.
class ListCycles
{
public:
    ListCycles() = default;
    ListCycles(const ListCycles &) = delete; // the list's edges point to it
    ListCycles &operator=(const ListCycles &) = delete;
    virtual ~ListCycles() = default;

    // The capacities, each 1 <= cap <= capA.
    [[nodiscard]] virtual Capacities capacities() const = 0;
    // The cycles of the first run that hold the reachable states other than the corners where
    // two walls meet: one or two, none null, each counted from its origin.
    [[nodiscard]] virtual std::span<const PouringCycle *const> cycles() const = 0;
    // The pours listed for the state after `index` pours from the origin of cycles()[cycle].
    [[nodiscard]] virtual std::uint64_t poursAt(std::size_t cycle, std::uint64_t index) const = 0;
    // The pours listed for `state`, or nothing when the list leaves it out.
    [[nodiscard]] virtual std::optional<std::uint64_t> poursTo(const CanState &state) const = 0;
};

// The list of `goal` (>= 1) from `cycles`, every solution in O(log capA), skip in O(log^2 capA).
[[nodiscard]] std::unique_ptr<SolutionSequence>
mergedSolutions(std::unique_ptr<const ListCycles> cycles, std::int32_t goal);
