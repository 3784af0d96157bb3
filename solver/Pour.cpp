/*
 * Range and volume check that nextPourHint asserts on its input.
 */
#include "Pour.h"

bool fitsCapacities(const Capacities &caps, const CanState &state)
{
    // Summed in 64 bits: three in-range contents can overflow 32.
    return state.A >= 0 && state.B >= 0 && state.C >= 0 && state.A <= caps.A && state.B <= caps.B &&
           state.C <= caps.C && std::int64_t(state.A) + state.B + state.C == caps.A;
}
