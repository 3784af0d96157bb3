#pragma once
// Which solution list is shown: the fixed runs, or the shortest ways over all pours. The one
// place that gives the list and the steps of a kind; the window, kannen and kannen-render ask it.

#include "CanState.h"
#include "SolutionSearch.h"
#include "StepSequence.h"

#include <cstdint>
#include <memory>
#include <optional>

enum class ListKind
{
    FixedRuns,
    ShortestWays
};

// The solution list of `kind` for the given volumes (each >= 1).
[[nodiscard]] std::unique_ptr<SolutionSequence> solutionList(ListKind kind, std::int32_t capA,
                                                             std::int32_t capB, std::int32_t capC,
                                                             std::int32_t goal);

// The steps to `target` as the list of `kind` counts them: never null for a target of one of its
// lines. For any other target the fixed runs give a run that misses it (solutionSteps), the
// shortest ways nullptr when no pours reach it. Capacities >= 1.
[[nodiscard]] std::unique_ptr<StepSequence> listSteps(ListKind kind, std::int32_t capA,
                                                      std::int32_t capB, std::int32_t capC,
                                                      const CanState &target);

// The row (0-based) of the line with the fewest pours in the list solutionList gives for these
// volumes, the first in list order of those that share the least count; nothing when the list is
// empty. At once for any 32-bit volumes: the first `scanned` lines are read one by one, and past
// them only the start state and the two states one pour from it are looked up, each by a binary
// search over the rows (O(log capA) skips), so however long the list is it is never walked.
// The line of fewestPoursRow itself: the first solution with the fewest pours, or nothing.
[[nodiscard]] std::optional<Solution> fewestPoursSolution(ListKind kind, std::int32_t capA,
                                                          std::int32_t capB, std::int32_t capC,
                                                          std::int32_t goal);

[[nodiscard]] std::optional<std::uint64_t> fewestPoursRow(ListKind kind, std::int32_t capA,
                                                          std::int32_t capB, std::int32_t capC,
                                                          std::int32_t goal,
                                                          std::uint64_t scanned = 64);
