/*
 * Builds a state's step-list text.
 */
#include "CanState.h"

std::string stepLine(const CanState &state)
{
    std::string line;
    // 3 × (tab + at most 11 characters) = 36.
    line.reserve(36);
    for (std::int32_t v : {state.A, state.B, state.C}) {
        line += '\t';
        line += std::to_string(v);
    }
    return line;
}
