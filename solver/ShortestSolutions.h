#pragma once
// Shortest ways over all six pours: the list of every reachable state that holds a goal volume,
// each with its least number of pours, and the steps of a shortest way to any reachable state.

#include "CanState.h"
#include "StepLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// One line of a list: a state and its number of pours, the least there is when `exact`, else
// an upper bound.
struct ShortestSolution
{
    CanState state;
    std::uint64_t pours = 0;
    bool exact = true;

    friend bool operator==(const ShortestSolution &, const ShortestSolution &) = default;
};

// The lines of one list, produced on demand and in their order; an empty list has no solution.
class ShortestSolutionSequence
{
public:
    virtual ~ShortestSolutionSequence() = default;
    // The next line, or nothing past the last one.
    [[nodiscard]] virtual std::optional<ShortestSolution> next() = 0;
    // Passes over the next `count` lines and says how many there were, so skip(UINT64_MAX) on a
    // new list counts its lines. O(log^2 capA), however far it skips.
    virtual std::uint64_t skip(std::uint64_t count) = 0;
};

// Every reachable state that holds `goal`, ordered by A falling, then B falling, each with its
// least number of pours (the start state with 0 when goal = capA). Volumes >= 1, any 32-bit
// value; a capacity above capA counts as capA. Each line in O(log capA).
[[nodiscard]] std::unique_ptr<ShortestSolutionSequence>
shortestSolutions(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal);

// The steps of a shortest way from the start state to `target` (start first, target last), read
// by index in O(1); nullptr when no pours reach the target. Capacities >= 1.
[[nodiscard]] std::unique_ptr<StepLines> shortestSteps(std::int32_t capA, std::int32_t capB,
                                                       std::int32_t capC, const CanState &target);

// Every reachable state of one triple once, with its least number of pours, in O(1) a state:
// for gathering all goals of a triple at once. Capacities >= 1.
void forEachReachableState(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                           const std::function<void(const CanState &, std::uint64_t)> &visit);
