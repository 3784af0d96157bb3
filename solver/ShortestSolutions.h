#pragma once
// Shortest ways over all six pours: the list of every reachable state that holds a goal volume,
// each with its least number of pours, and the steps of a shortest way to any reachable state.

#include "CanState.h"
#include "SolutionSearch.h"
#include "StepSequence.h"

#include <cstdint>
#include <functional>
#include <memory>

// Every reachable state that holds `goal`, ordered by A falling, then B falling, each with its
// least number of pours (the start state with 0 when goal = capA), every one exact; empty when
// there is none. Volumes >= 1, any 32-bit value; a capacity above capA counts as capA. Each
// solution in O(log capA), skip(n) in O(log^2 capA) however far.
[[nodiscard]] std::unique_ptr<SolutionSequence>
shortestSolutions(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal);

// The steps of a shortest way from the start state to `target` (start first, target last), read
// by index in O(1); nullptr when no pours reach the target. Capacities >= 1.
[[nodiscard]] std::unique_ptr<StepSequence>
shortestSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC, const CanState &target);

// Every reachable state of one triple once, with its least number of pours, in O(1) a state:
// for gathering all goals of a triple at once. Capacities >= 1.
void forEachReachableState(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                           const std::function<void(const CanState &, std::uint64_t)> &visit);
