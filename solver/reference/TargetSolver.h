#pragma once
// The two pouring runs and the target solver. This is the executable definition of the puzzle:
// the closed-form cycle model is checked against it.

#include "CanState.h"
#include "PouringRules.h"

#include <string>
#include <vector>

using StepList = std::vector<std::string>;

// Working data of one SolveTarget call; the runs append to the caller's step lists.
class SolverContext
{
public:
    // capA, capB, capC >= 1. Without capA >= capB and capA >= capC a run stops at the first
    // repeated state instead of looping.
    SolverContext(std::int32_t capA, std::int32_t capB, std::int32_t capC, CanState target,
                  StepList &first, StepList &second);

    // Pours from `source` into `destination` (capacity `capacity`) until one is empty or full.
    void PourInto(std::int32_t &source, std::int32_t &destination, std::int32_t capacity);
    void LogState(StepList &list);

    // One run from the start state until it meets the target or returns to the start; the
    // result says whether it stopped in the target. RunViaC pours A into C first and writes the
    // first list, RunViaB pours A into B first and writes the second.
    bool RunViaC();
    bool RunViaB();

private:
    template<const PouringRules &rules> bool run(StepList &list);

    Capacities m_capacities;
    CanState m_start;
    CanState m_target;
    CanState m_current;
    StepList &m_first;
    StepList &m_second;
};

// Clears both lists, runs RunViaC into `first` and RunViaB into `second`, and returns the pour
// count of the shorter run that met `target` (ties to the first), or 0 when neither met it.
[[nodiscard]] int SolveTarget(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                              CanState target, StepList &first, StepList &second);
