#pragma once
// Long solution paths for tests and benchmarks without the solver: the literal run that pours A
// into C first, pour by pour, for as many steps as asked.

#include "LiteralWalk.h"
#include "StepSequence.h"

#include <cstdint>
#include <memory>

// The first `count` states of the run (fewer when it comes back to the start), start included.
// 1 <= capB, capC <= capA.
inline std::unique_ptr<ListedSteps> pouringRun(std::int32_t capA, std::int32_t capB,
                                               std::int32_t capC, std::size_t count)
{
    std::vector<CanState> states =
        count == 0 ? std::vector<CanState>{}
                   : LiteralWalk(capA, capB, capC, Run::ViaC).cycle(std::uint64_t(count - 1));
    return std::make_unique<ListedSteps>(std::move(states));
}
