#pragma once
// Long solution paths for tests and benchmarks without the solver's step strings: the run that
// pours A into C first, pour by pour, for as many steps as asked.

#include "StepLines.h"

#include <cstdint>
#include <memory>
#include <vector>

// The first `count` states of the run (fewer when it comes back to the start), start included.
inline std::unique_ptr<ListedStepLines> pouringRun(std::int32_t capA, std::int32_t capB,
                                                   std::int32_t capC, std::size_t count)
{
    std::vector<CanState> states;
    states.reserve(count);
    CanState s{capA, 0, 0};
    const auto pour = [](std::int32_t &from, std::int32_t &into, std::int32_t capacity) {
        const std::int32_t moved = std::min(from, capacity - into);
        from -= moved;
        into += moved;
    };
    states.push_back(s);
    while (states.size() < count) {
        if (s.A == capA)
            pour(s.A, s.C, capC);
        else if (s.B == capB)
            pour(s.B, s.A, capA);
        else if (s.C == capC)
            pour(s.C, s.B, capB);
        else if (s.A == 0)
            pour(s.B, s.A, capA);
        else if (s.B == 0)
            pour(s.C, s.B, capB);
        else
            pour(s.A, s.C, capC);
        states.push_back(s);
        if (s == CanState{capA, 0, 0})
            break;
    }
    return std::make_unique<ListedStepLines>(std::move(states));
}
