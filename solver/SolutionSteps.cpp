#include "SolutionSteps.h"

#include "PouringCycle.h"

#include <algorithm>
#include <cassert>

namespace {

// One run's steps read off the cycle: forward for the run that pours A into C first,
// backward for the other, which passes the same states in reverse order.
class CycleSteps final : public StepSequence
{
public:
    CycleSteps(const PouringCycle &cycle, bool backward, std::uint64_t size)
        : m_cycle(cycle), m_backward(backward), m_size(size)
    {
    }

    [[nodiscard]] std::uint64_t size() const override { return m_size; }
    [[nodiscard]] CanState state(std::uint64_t index) const override
    {
        assert(index < m_size);
        return m_cycle.stateAfter(m_backward ? m_cycle.length() - index : index);
    }

private:
    PouringCycle m_cycle;
    bool m_backward;
    std::uint64_t m_size;
};

// A run on the cycle stops at the target, or back at the start after the full cycle (also when
// the target is the start state).
std::unique_ptr<StepSequence> runOnCycle(const PouringCycle &cycle, const CanState &target,
                                         bool backward)
{
    const std::optional<std::uint64_t> index = cycle.pourIndex(target);
    std::uint64_t pours = cycle.length();
    if (index && *index != 0)
        pours = backward ? cycle.length() - *index : *index;
    return std::make_unique<CycleSteps>(cycle, backward, pours + 1);
}

// Capacities beyond capA. A can larger than A never fills: the run that pours A into it first
// finds an empty can to pour next, moves nothing and stops at the repeated state. The other run
// never fills that can either, so it pours exactly as with its capacity cut down to capA and walks
// that cycle.
std::unique_ptr<StepSequence> stepsBeyondCapA(std::int32_t capA, std::int32_t capB,
                                              std::int32_t capC, const CanState &target)
{
    auto stalled = [&](const CanState &afterFirstPour) -> std::unique_ptr<StepSequence> {
        std::vector<CanState> states{{capA, 0, 0}, afterFirstPour};
        if (!(afterFirstPour == target))
            states.push_back(afterFirstPour);
        return std::make_unique<ListedSteps>(std::move(states));
    };
    std::unique_ptr<StepSequence> first =
        capC > capA ? stalled({0, 0, capA})
                    : runOnCycle(PouringCycle(capA, std::min(capB, capA), capC), target, false);
    std::unique_ptr<StepSequence> second =
        capB > capA ? stalled({0, capA, 0})
                    : runOnCycle(PouringCycle(capA, capB, std::min(capC, capA)), target, true);
    return first->size() <= second->size() ? std::move(first) : std::move(second);
}

} // namespace

std::unique_ptr<StepSequence> solutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                            const CanState &target)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1);
    if (capA < capB || capA < capC)
        return stepsBeyondCapA(capA, capB, capC, target);
    // Both runs stop at the target or both walk the full cycle; ties go to the first run.
    const PouringCycle cycle(capA, capB, capC);
    std::unique_ptr<StepSequence> first = runOnCycle(cycle, target, false);
    std::unique_ptr<StepSequence> second = runOnCycle(cycle, target, true);
    return first->size() <= second->size() ? std::move(first) : std::move(second);
}
