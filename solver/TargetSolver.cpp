#include "TargetSolver.h"

#include <cstdint>
#include <unordered_set>

std::string stepLine(const CanState &state)
{
    std::string line;
    line.reserve(36);
    for (std::int32_t v : {state.A, state.B, state.C}) {
        line += '\t';
        line += std::to_string(v);
    }
    return line;
}

SolverContext::SolverContext(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                             CanState target, StepList &first, StepList &second)
    : m_capA(capA), m_capB(capB), m_capC(capC), m_start{capA, 0, 0}, m_target(target),
      m_current(m_start), m_first(first), m_second(second)
{
}

void SolverContext::PourInto(std::int32_t &source, std::int32_t &destination, std::int32_t capacity)
{
    // Both contents are parts of capA, so their sum stays within 32 bits.
    const std::int32_t sum = source + destination;
    if (sum < capacity) {
        destination = sum;
        source = 0;
    } else {
        source = sum - capacity;
        destination = capacity;
    }
}

void SolverContext::LogState(StepList &list)
{
    list.push_back(stepLine(m_current));
}

std::int32_t &SolverContext::contents(Can can)
{
    switch (can) {
    case CanA:
        return m_current.A;
    case CanB:
        return m_current.B;
    case CanC:
        break;
    }
    return m_current.C;
}

std::int32_t SolverContext::capacity(Can can) const
{
    switch (can) {
    case CanA:
        return m_capA;
    case CanB:
        return m_capB;
    case CanC:
        break;
    }
    return m_capC;
}

bool SolverContext::run(const Rule (&table)[6], StepList &list)
{
    // Under capA >= capB, capC every pour moves liquid and the run comes back to the start.
    // Outside it a pour can move nothing or the run can enter a loop that misses the start, so
    // there the visited states are kept and the run stops at the first repeat.
    const bool guarded = m_capA < m_capB || m_capA < m_capC;
    std::unordered_set<std::uint64_t> seen;
    auto key = [](const CanState &s) {
        return (std::uint64_t(std::uint32_t(s.B)) << 32) | std::uint32_t(s.C);
    };

    m_current = m_start;
    LogState(list);
    if (guarded)
        seen.insert(key(m_current));
    for (;;) {
        const Rule *rule = nullptr;
        for (const Rule &candidate : table) {
            const std::int32_t level = contents(candidate.testedCan);
            if (candidate.whenFull ? level == capacity(candidate.testedCan) : level == 0) {
                rule = &candidate;
                break;
            }
        }
        if (rule == nullptr)
            break; // every state reached from the start has a can empty or full
        PourInto(contents(rule->from), contents(rule->into), capacity(rule->into));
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
    static constexpr Rule table[6] = {
        {CanA, true, CanA, CanC},  {CanB, true, CanB, CanA},  {CanC, true, CanC, CanB},
        {CanA, false, CanB, CanA}, {CanB, false, CanC, CanB}, {CanC, false, CanA, CanC},
    };
    return run(table, m_first);
}

bool SolverContext::RunViaB()
{
    static constexpr Rule table[6] = {
        {CanA, true, CanA, CanB},  {CanB, true, CanB, CanC},  {CanC, true, CanC, CanA},
        {CanA, false, CanC, CanA}, {CanB, false, CanA, CanB}, {CanC, false, CanB, CanC},
    };
    return run(table, m_second);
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
