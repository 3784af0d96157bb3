#pragma once
// The solution list and the steps as the literal runs define them: every candidate state tried
// with SolveTarget. The reference that tests, benchmarks and fuzzers check the closed form
// against; usable only for small volumes.

#include "Solution.h"
#include "TargetSolver.h"

#include <cstdint>
#include <vector>

// Every state with a can holding `goal` that SolveTarget reaches, A falling then B falling, with
// its pour count; empty when there is none. Volumes >= 1.
[[nodiscard]] std::vector<Solution> literalSolutionLines(std::int32_t capA, std::int32_t capB,
                                                         std::int32_t capC, std::int32_t goal);

// The step lines of the shorter of SolveTarget's two lists for `target` (ties to the first).
[[nodiscard]] StepList literalSolutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                            const CanState &target);
