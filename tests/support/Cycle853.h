#pragma once
// The worked example written out: at volumes 8, 5, 3 the run that pours A into C first goes round
// the whole cycle, fifteen pours from (8,0,0) back to it, and the run that pours A into B first
// walks the same cycle backwards.

#include "CanState.h"
#include "LiteralWalk.h"

#include <cassert>
#include <cstddef>
#include <vector>

inline const std::vector<CanState> kCycle853{
    {8, 0, 0}, {5, 0, 3}, {5, 3, 0}, {2, 3, 3}, {2, 5, 1}, {7, 0, 1}, {7, 1, 0}, {4, 1, 3},
    {4, 4, 0}, {1, 4, 3}, {1, 5, 2}, {6, 0, 2}, {6, 2, 0}, {3, 2, 3}, {3, 5, 0}, {8, 0, 0},
};

// The start and the first `pours` pours of one run at volumes 8, 5, 3; pours <= 15.
inline std::vector<CanState> run853(Run run, std::size_t pours)
{
    assert(pours < kCycle853.size());
    const auto end = std::ptrdiff_t(pours) + 1;
    if (run == Run::ViaC)
        return {kCycle853.begin(), kCycle853.begin() + end};
    return {kCycle853.rbegin(), kCycle853.rbegin() + end};
}
