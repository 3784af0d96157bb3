#include "SolutionSearch.h"

#include "TargetSolver.h"

std::string solutionLine(const CanState &target, std::uint64_t pours)
{
    return "(" + std::to_string(target.A) + "," + std::to_string(target.B) + "," +
           std::to_string(target.C) + ")\t" + std::to_string(pours) + " Umfüllungen";
}

std::vector<std::string> specifiedSolutionLines(std::int32_t capA, std::int32_t capB,
                                                std::int32_t capC, std::int32_t goal)
{
    std::vector<std::string> lines;
    StepList first;
    StepList second;
    if (capA >= capB && capA >= capC) {
        for (std::int32_t A = capA; A >= 0; --A) {
            for (std::int32_t B = capB; B >= 0; --B) {
                const std::int32_t C = capA - A - B;
                if (C < 0 || C > capC)
                    continue;
                if (A != goal && B != goal && C != goal)
                    continue;
                const CanState target{A, B, C};
                const int pours = SolveTarget(capA, capB, capC, target, first, second);
                if (pours > 0)
                    lines.push_back(solutionLine(target, static_cast<std::uint64_t>(pours)));
            }
        }
    }
    if (lines.empty())
        lines.emplace_back(kNoSolutionLine);
    return lines;
}

namespace {

class ListedSolutions final : public SolutionSequence
{
public:
    explicit ListedSolutions(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    std::optional<std::string> next() override
    {
        if (m_next == m_lines.size())
            return std::nullopt;
        return std::move(m_lines[m_next++]);
    }

private:
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

} // namespace

std::unique_ptr<SolutionSequence> searchSolutions(std::int32_t capA, std::int32_t capB,
                                                  std::int32_t capC, std::int32_t goal)
{
    return std::make_unique<ListedSolutions>(specifiedSolutionLines(capA, capB, capC, goal));
}
