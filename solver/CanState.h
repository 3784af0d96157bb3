#pragma once

#include <cstdint>
#include <string>

// The contents of cans A, B and C. Every state the runs produce keeps A + B + C = capA.
struct CanState
{
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t C = 0;

    friend bool operator==(const CanState &, const CanState &) = default;
};

// TAB A TAB B TAB C, decimal, nothing after the last number: one line of a step list. The
// literal runs write their steps in this form, so it stays beside the state.
[[nodiscard]] std::string stepLine(const CanState &state);
