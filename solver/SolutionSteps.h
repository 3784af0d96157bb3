#pragma once
// The steps of a chosen solution line: the target read back from the line, solved again, and
// the shorter of the two runs (ties to the run that pours A into C first).

#include "StepLines.h"
#include "TargetSolver.h"

#include <memory>
#include <optional>
#include <string_view>

// The target state of a solution line, or nothing when the line does not begin with "(" (the
// step list then keeps its lines). Pieces that are not numbers read as ParseInteger reads them.
[[nodiscard]] std::optional<CanState> readSolutionTarget(std::string_view line);

// The state of a step line (TAB A TAB B TAB C): the first character is dropped, A and B are the
// pieces up to the next TAB each (empty when there is none), C is whatever remains. Pieces that
// are not numbers read as ParseInteger reads them; exact for every line stepLine writes.
[[nodiscard]] CanState readStepLine(std::string_view line);

// The step lines to show after `selectedLine` was chosen, or nullptr when the step list keeps
// its lines. Capacities >= 1; any 32-bit volumes, read off the cycle in O(1) a line.
[[nodiscard]] std::unique_ptr<StepLines> solutionSteps(std::int32_t capA, std::int32_t capB,
                                                       std::int32_t capC,
                                                       std::string_view selectedLine);

// The same through SolveTarget's two lists: the reference, for small volumes only.
[[nodiscard]] StepList literalSolutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                            const CanState &target);
