#include "TargetSolver.h"

#include <cassert>
#include <cstdint>
#include <unordered_set>

SolverContext::SolverContext(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                             CanState target, StepList &first, StepList &second)
    : m_capacities{capA, capB, capC}, m_start{capA, 0, 0}, m_target(target), m_current(m_start),
      m_first(first), m_second(second)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1);
}

void SolverContext::PourInto(std::int32_t &source, std::int32_t &destination, std::int32_t capacity)
{
    pourInto(source, destination, capacity);
}

void SolverContext::LogState(StepList &list)
{
    list.push_back(stepLine(m_current));
}

template<const PouringRules &rules> bool SolverContext::run(StepList &list)
{
    // Under capA >= capB, capC every pour moves liquid and the run comes back to the start.
    // Outside it a pour can move nothing or the run can enter a loop that misses the start, so
    // there the visited states are kept and the run stops at the first repeat.
    const bool guarded = m_capacities.A < m_capacities.B || m_capacities.A < m_capacities.C;
    std::unordered_set<std::uint64_t> seen;
    auto key = [](const CanState &s) {
        return (std::uint64_t(std::uint32_t(s.B)) << 32) | std::uint32_t(s.C);
    };

    m_current = m_start;
    LogState(list);
    if (guarded)
        seen.insert(key(m_current));
    for (;;) {
        if (!pourOnce<rules>(m_capacities, m_current))
            break; // every state reached from the start has a can empty or full
        LogState(list);
        if (m_current == m_target || m_current == m_start)
            break;
        if (guarded && !seen.insert(key(m_current)).second)
            break;
    }
    return m_current == m_target;
}

bool SolverContext::RunViaC()
{
    return run<kRulesViaC>(m_first);
}

bool SolverContext::RunViaB()
{
    return run<kRulesViaB>(m_second);
}

int SolveTarget(std::int32_t capA, std::int32_t capB, std::int32_t capC, CanState target,
                StepList &first, StepList &second)
{
    first.clear();
    second.clear();
    SolverContext context(capA, capB, capC, target, first, second);
    const bool viaC = context.RunViaC();
    const bool viaB = context.RunViaB();

    const auto F = static_cast<int>(first.size());
    const auto S = static_cast<int>(second.size());
    if (!viaC && !viaB)
        return 0;
    if (viaC && !viaB)
        return F - 1;
    if (viaB && !viaC)
        return S - 1;
    return S < F ? S - 1 : F - 1;
}
