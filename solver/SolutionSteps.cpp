#include "SolutionSteps.h"

#include "NumberReading.h"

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

StepList specifiedSolutionSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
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
    std::vector<CanState> states;
    for (const std::string &line : specifiedSolutionSteps(capA, capB, capC, *target))
        states.push_back(readStepLine(line));
    return std::make_unique<ListedStepLines>(std::move(states));
}
