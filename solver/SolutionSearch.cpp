#include "SolutionSearch.h"

#include "PouringCycle.h"
#include "SolutionMerge.h"

#include <algorithm>
#include <cassert>

namespace {

// Capacities above capA: the runs never come back to the start, so nothing is listed.
class NoSolutions final : public SolutionSequence
{
public:
    std::optional<Solution> next() override { return std::nullopt; }
};

// The fixed runs' list: the states on the start cycle, each with the pours of the shorter run.
class FixedRunCycles final : public ListCycles
{
public:
    FixedRunCycles(std::int32_t capA, std::int32_t capB, std::int32_t capC)
        : m_caps{capA, capB, capC}, m_cycle(capA, capB, capC)
    {
    }

    [[nodiscard]] Capacities capacities() const override { return m_caps; }
    [[nodiscard]] std::span<const PouringCycle *const> cycles() const override
    {
        return {&m_cyclePointer, 1};
    }
    // The start state after the whole cycle, any other state by the shorter run.
    [[nodiscard]] std::uint64_t poursAt(std::size_t, std::uint64_t index) const override
    {
        return index == 0 ? m_cycle.length() : std::min(index, m_cycle.length() - index);
    }
    [[nodiscard]] std::optional<std::uint64_t> poursTo(const CanState &state) const override
    {
        const std::uint64_t pours = m_cycle.pourCount(state);
        return pours > 0 ? std::optional<std::uint64_t>(pours) : std::nullopt;
    }

private:
    Capacities m_caps;
    PouringCycle m_cycle;
    const PouringCycle *m_cyclePointer = &m_cycle;
};

} // namespace

std::unique_ptr<SolutionSequence> searchSolutions(std::int32_t capA, std::int32_t capB,
                                                  std::int32_t capC, std::int32_t goal)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1 && goal >= 1);
    if (capA < capB || capA < capC)
        return std::make_unique<NoSolutions>();
    return mergedSolutions(std::make_unique<FixedRunCycles>(capA, capB, capC), goal);
}
