#pragma once

#include "CanState.h"

#include <cstdint>

// One entry of a solution list: a reachable state that holds the goal and the pours the
// shorter run needs to reach it (the whole cycle for the start state). Pour counts pass 2^32
// at the largest volumes.
struct Solution
{
    CanState state;
    std::uint64_t pours = 0;

    friend bool operator==(const Solution &, const Solution &) = default;
};

// The order of a solution list: A falling, then B falling.
[[nodiscard]] inline bool comesBefore(const CanState &x, const CanState &y)
{
    return x.A != y.A ? x.A > y.A : x.B > y.B;
}
