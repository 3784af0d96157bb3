#include "ListKind.h"

#include "ShortestSolutions.h"
#include "SolutionSteps.h"

std::unique_ptr<SolutionSequence> solutionList(ListKind kind, std::int32_t capA, std::int32_t capB,
                                               std::int32_t capC, std::int32_t goal)
{
    return kind == ListKind::ShortestWays ? shortestSolutions(capA, capB, capC, goal)
                                          : searchSolutions(capA, capB, capC, goal);
}

std::unique_ptr<StepSequence> listSteps(ListKind kind, std::int32_t capA, std::int32_t capB,
                                        std::int32_t capC, const CanState &target)
{
    return kind == ListKind::ShortestWays ? shortestSteps(capA, capB, capC, target)
                                          : solutionSteps(capA, capB, capC, target);
}
