/*
 * Builds the reference list by brute force, with a fresh SolveTarget call for each triple that
 * sums to capA and holds the goal.
 */
#include "LiteralReference.h"

std::vector<Solution> literalSolutionLines(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                           std::int32_t goal)
{
    std::vector<Solution> solutions;
    StepList first;
    StepList second;
    // searchSolutions lists nothing for such capacities either, so the two lists stay comparable.
    if (capA < capB || capA < capC)
        return solutions;
    for (std::int32_t A = capA; A >= 0; --A) {
        for (std::int32_t B = capB; B >= 0; --B) {
            const std::int32_t C = capA - A - B;
            if (C < 0 || C > capC)
                continue;
            if (A != goal && B != goal && C != goal)
                continue;
            const CanState target{A, B, C};
            const int pours = SolveTarget(capA, capB, capC, target, first, second);
            // Zero means that neither run met the target. The start state is met after a full
            // cycle, so it counts with that cycle's pours.
            if (pours > 0)
                solutions.push_back({target, static_cast<std::uint64_t>(pours)});
        }
    }
    return solutions;
}

StepList literalSolutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                              const CanState &target)
{
    StepList first;
    StepList second;
    (void)SolveTarget(capA, capB, capC, target, first, second);
    return first.size() <= second.size() ? first : second;
}
