#include "Pour.h"

std::int32_t contents(const CanState &state, Can can)
{
    switch (can) {
    case Can::A:
        return state.A;
    case Can::B:
        return state.B;
    case Can::C:
        break;
    }
    return state.C;
}

bool fitsCapacities(const Capacities &caps, const CanState &state)
{
    return state.A >= 0 && state.B >= 0 && state.C >= 0 && state.A <= caps.A && state.B <= caps.B &&
           state.C <= caps.C && std::int64_t(state.A) + state.B + state.C == caps.A;
}
