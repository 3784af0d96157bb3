#pragma once
// Which solution list is shown: the fixed runs, or the shortest ways over all pours. The one
// place that gives the list and the steps of a kind; the window, kannen and kannen-render ask it.

#include "CanState.h"
#include "SolutionSearch.h"
#include "StepSequence.h"

#include <cstdint>
#include <memory>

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
