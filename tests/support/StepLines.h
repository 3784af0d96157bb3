#pragma once
// States as the step lines of the lists, "\tA\tB\tC" each: what the runs are expected to write.

#include "CanState.h"
#include "ListLines.h"
#include "TargetSolver.h"

#include <vector>

inline StepList stepLines(const std::vector<CanState> &states)
{
    StepList lines;
    for (const CanState &s : states)
        lines.push_back(stepLine(s));
    return lines;
}
