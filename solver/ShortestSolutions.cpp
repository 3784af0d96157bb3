/*
 * Answers three questions about a triple through ShortestWays: which states hold a goal, how to
 * reach one state, and what every state costs. For the first, an adapter presents the cycles and
 * pour counts as ListCycles, and mergedSolutions takes ownership of it and lists the solutions
 * lazily. The other two need ShortestWays only during the call.
 */
#include "ShortestSolutions.h"

#include "ShortestWays.h"
#include "SolutionMerge.h"

#include <array>
#include <cassert>

namespace {

// The shortest ways' list: the states on the start cycle and on the second cycle, each with its
// least number of pours.
class ShortestWayCycles final : public ListCycles
{
public:
    ShortestWayCycles(std::int32_t capA, std::int32_t capB, std::int32_t capC)
        : m_ways(capA, capB, capC)
    {
        if (const PouringCycle *second = m_ways.secondCycle())
            m_cycles[m_count++] = second;
    }

    [[nodiscard]] Capacities capacities() const override
    {
        // The capacities after the cut to capA: 8, 12, 5 gives 8, 8, 5, matching the states on the
        // cycles.
        return {m_ways.capA(), m_ways.capB(), m_ways.capC()};
    }
    [[nodiscard]] std::span<const PouringCycle *const> cycles() const override
    {
        return {m_cycles.data(), m_count};
    }
    [[nodiscard]] std::uint64_t poursAt(std::size_t cycle, std::uint64_t index) const override
    {
        return m_ways.pours(
            {cycle == 0 ? ShortestWays::Cycle::Start : ShortestWays::Cycle::Second, index});
    }
    [[nodiscard]] std::optional<std::uint64_t> poursTo(const CanState &state) const override
    {
        // Also covers the state with B and C both full, which is on neither cycle.
        return m_ways.pours(state);
    }

private:
    ShortestWays m_ways;
    // Points into m_ways, so m_ways must be declared first, and a copy of this object would still
    // point into the original.
    std::array<const PouringCycle *, 2> m_cycles{&m_ways.startCycle(), nullptr};
    std::size_t m_count = 1;
};

} // namespace

std::unique_ptr<SolutionSequence> shortestSolutions(std::int32_t capA, std::int32_t capB,
                                                    std::int32_t capC, std::int32_t goal)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1 && goal >= 1);
    return mergedSolutions(std::make_unique<ShortestWayCycles>(capA, capB, capC), goal);
}

std::unique_ptr<StepSequence> shortestSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                            const CanState &target)
{
    // The temporary may go: the steps returned keep their own copy of the cycle.
    return ShortestWays(capA, capB, capC).way(target);
}

void forEachReachableState(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                           const std::function<void(const CanState &, std::uint64_t)> &visit)
{
    ShortestWays(capA, capB, capC).forEachState(visit);
}
