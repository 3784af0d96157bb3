#pragma once
// The two pouring runs as bare loops over the reference's rule tables, without step lines: a
// literal walk of the cycle for volumes at which SolveTarget's string lists would be far too
// slow. Checked against SolveTarget for small volumes in PouringCycleTest.

#include "CanState.h"
#include "PouringRules.h"

#include <cassert>
#include <cstdint>
#include <vector>

enum class Run
{
    ViaC,
    ViaB
};

class LiteralWalk
{
public:
    // 1 <= capB, capC <= capA
    LiteralWalk(std::int32_t capA, std::int32_t capB, std::int32_t capC, Run run)
        : m_capacities{capA, capB, capC}, m_run(run), m_state{capA, 0, 0}
    {
        assert(1 <= capB && capB <= capA && 1 <= capC && capC <= capA);
    }

    [[nodiscard]] const CanState &state() const { return m_state; }
    [[nodiscard]] bool atStart() const { return m_state == CanState{m_capacities.A, 0, 0}; }

    // One pour by the first rule of the table whose condition holds.
    void pour()
    {
        (void)(m_run == Run::ViaC ? pourOnce<kRulesViaC>(m_capacities, m_state)
                                  : pourOnce<kRulesViaB>(m_capacities, m_state));
    }

    // Up to `count` pours, stopping early back at the start; returns the pours made. The rules
    // are chosen once and the state kept in a local, so that a walk of 2^32 pours takes seconds.
    std::uint64_t pour(std::uint64_t count)
    {
        return m_run == Run::ViaC ? pourBy<kRulesViaC>(count) : pourBy<kRulesViaB>(count);
    }

    // The states from the start up to the return to it (both ends included), or the first
    // `maxPours` pours of it.
    [[nodiscard]] std::vector<CanState> cycle(std::uint64_t maxPours = UINT64_MAX)
    {
        std::vector<CanState> states{m_state};
        for (std::uint64_t t = 0; t < maxPours; ++t) {
            pour();
            states.push_back(m_state);
            if (atStart())
                break;
        }
        return states;
    }

private:
    template<const PouringRules &table> std::uint64_t pourBy(std::uint64_t count)
    {
        const Capacities capacities = m_capacities;
        const CanState start{capacities.A, 0, 0};
        CanState state = m_state;
        std::uint64_t made = 0;
        while (made < count) {
            (void)pourOnce<table>(capacities, state);
            ++made;
            if (state == start)
                break;
        }
        m_state = state;
        return made;
    }

    Capacities m_capacities;
    Run m_run;
    CanState m_state;
};
