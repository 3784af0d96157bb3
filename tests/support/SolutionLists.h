#pragma once
// A solution list read to its end, to compare it whole with the expected lines.

#include "Solution.h"
#include "SolutionSearch.h"

#include <optional>
#include <vector>

inline std::vector<Solution> drain(SolutionSequence &list)
{
    std::vector<Solution> lines;
    while (std::optional<Solution> line = list.next())
        lines.push_back(*line);
    return lines;
}
