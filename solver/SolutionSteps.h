#pragma once
// The steps of a chosen solution: its target solved again, and the shorter of the two runs
// (ties to the run that pours A into C first).

#include "CanState.h"
#include "StepSequence.h"

#include <cstdint>
#include <memory>

// The steps of the run to `target`, never null; any triple may be the target (a run that never
// meets it walks its full cycle, or stops at its first repeated state outside capA >= capB,
// capC). Capacities >= 1; any 32-bit volumes, each step read off the cycle in O(1).
[[nodiscard]] std::unique_ptr<StepSequence>
solutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC, const CanState &target);
