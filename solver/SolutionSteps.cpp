#include "SolutionSteps.h"

#include "NumberReading.h"
#include "PouringCycle.h"

#include <algorithm>

namespace {

// Cuts `rest` at the first `separator`: returns the text before it and drops it with the
// separator; without a separator the piece is empty and nothing is dropped.
std::string_view takePiece(std::string_view &rest, char separator)
{
    const std::size_t p = rest.find(separator);
    if (p == std::string_view::npos)
        return {};
    const std::string_view piece = rest.substr(0, p);
    rest.remove_prefix(p + 1);
    return piece;
}

// One run's step lines read off the cycle: forward for the run that pours A into C first,
// backward for the other, which passes the same states in reverse order.
class CycleStepLines final : public StepLines
{
public:
    CycleStepLines(const PouringCycle &cycle, bool backward, std::uint64_t size)
        : m_cycle(cycle), m_backward(backward), m_size(size)
    {
    }

    [[nodiscard]] std::uint64_t size() const override { return m_size; }
    [[nodiscard]] CanState state(std::uint64_t index) const override
    {
        return m_cycle.stateAfter(m_backward ? m_cycle.length() - index : index);
    }

private:
    PouringCycle m_cycle;
    bool m_backward;
    std::uint64_t m_size;
};

// A run on the cycle stops at the target, or back at the start after the full cycle (also when
// the target is the start state).
std::unique_ptr<StepLines> runOnCycle(const PouringCycle &cycle, const CanState &target,
                                      bool backward)
{
    const std::optional<std::uint64_t> index = cycle.pourIndex(target);
    std::uint64_t pours = cycle.length();
    if (index && *index != 0)
        pours = backward ? cycle.length() - *index : *index;
    return std::make_unique<CycleStepLines>(cycle, backward, pours + 1);
}

// Capacities beyond capA. A can larger than A never fills: the run that pours A into it first
// finds an empty can to pour next, moves nothing and stops at the repeated state. The other run
// never fills that can either, so it pours exactly as with its capacity cut down to capA and walks
// that cycle.
std::unique_ptr<StepLines> stepsBeyondCapA(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                           const CanState &target)
{
    auto stalled = [&](const CanState &afterFirstPour) -> std::unique_ptr<StepLines> {
        std::vector<CanState> states{{capA, 0, 0}, afterFirstPour};
        if (!(afterFirstPour == target))
            states.push_back(afterFirstPour);
        return std::make_unique<ListedStepLines>(std::move(states));
    };
    std::unique_ptr<StepLines> first =
        capC > capA ? stalled({0, 0, capA})
                    : runOnCycle(PouringCycle(capA, std::min(capB, capA), capC), target, false);
    std::unique_ptr<StepLines> second =
        capB > capA ? stalled({0, capA, 0})
                    : runOnCycle(PouringCycle(capA, capB, std::min(capC, capA)), target, true);
    return first->size() <= second->size() ? std::move(first) : std::move(second);
}

} // namespace

CanState readStepLine(std::string_view line)
{
    line.remove_prefix(line.empty() ? 0 : 1);
    const std::int32_t A = ParseInteger(takePiece(line, '\t')).value;
    const std::int32_t B = ParseInteger(takePiece(line, '\t')).value;
    const std::int32_t C = ParseInteger(line).value;
    return {A, B, C};
}

std::optional<CanState> readSolutionTarget(std::string_view line)
{
    if (line.empty() || line.front() != '(')
        return std::nullopt;
    line.remove_prefix(1);
    const std::int32_t A = ParseInteger(takePiece(line, ',')).value;
    const std::int32_t B = ParseInteger(takePiece(line, ',')).value;
    const std::int32_t C = ParseInteger(takePiece(line, '\t')).value;
    return CanState{A, B, C};
}

StepList literalSolutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                              const CanState &target)
{
    StepList first;
    StepList second;
    (void)SolveTarget(capA, capB, capC, target, first, second);
    return first.size() <= second.size() ? first : second;
}

std::unique_ptr<StepLines> solutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                         std::string_view selectedLine)
{
    const std::optional<CanState> target = readSolutionTarget(selectedLine);
    if (!target)
        return nullptr;
    if (capA < capB || capA < capC)
        return stepsBeyondCapA(capA, capB, capC, *target);
    // Both runs stop at the target or both walk the full cycle; ties go to the first run.
    const PouringCycle cycle(capA, capB, capC);
    std::unique_ptr<StepLines> first = runOnCycle(cycle, *target, false);
    std::unique_ptr<StepLines> second = runOnCycle(cycle, *target, true);
    return first->size() <= second->size() ? std::move(first) : std::move(second);
}
