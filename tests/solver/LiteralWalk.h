#pragma once
// The two pouring runs as bare loops over their rule tables, without step lines: a literal walk
// of the cycle for volumes at which SolveTarget's string lists would be far too slow. Checked
// against SolveTarget for small volumes in PouringCycleTest.

#include "CanState.h"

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
        : m_capA(capA), m_capB(capB), m_capC(capC), m_run(run), m_state{capA, 0, 0}
    {
    }

    [[nodiscard]] const CanState &state() const { return m_state; }
    [[nodiscard]] bool atStart() const { return m_state == CanState{m_capA, 0, 0}; }

    // One pour by the first rule of the table whose condition holds.
    void pour() { m_run == Run::ViaC ? pourBy<Run::ViaC>() : pourBy<Run::ViaB>(); }

    // Up to `count` pours, stopping early back at the start; returns the pours made. Kept in
    // locals so that a walk of 2^32 pours takes seconds.
    std::uint64_t pour(std::uint64_t count)
    {
        return m_run == Run::ViaC ? pourBy<Run::ViaC>(count) : pourBy<Run::ViaB>(count);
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
    template<Run run> void pourBy()
    {
        std::int32_t &A = m_state.A;
        std::int32_t &B = m_state.B;
        std::int32_t &C = m_state.C;
        if constexpr (run == Run::ViaC) {
            if (A == m_capA)
                into(A, C, m_capC);
            else if (B == m_capB)
                into(B, A, m_capA);
            else if (C == m_capC)
                into(C, B, m_capB);
            else if (A == 0)
                into(B, A, m_capA);
            else if (B == 0)
                into(C, B, m_capB);
            else if (C == 0)
                into(A, C, m_capC);
        } else {
            if (A == m_capA)
                into(A, B, m_capB);
            else if (B == m_capB)
                into(B, C, m_capC);
            else if (C == m_capC)
                into(C, A, m_capA);
            else if (A == 0)
                into(C, A, m_capA);
            else if (B == 0)
                into(A, B, m_capB);
            else if (C == 0)
                into(B, C, m_capC);
        }
    }

    template<Run run> std::uint64_t pourBy(std::uint64_t count)
    {
        LiteralWalk walk = *this; // in locals, so that 2^32 pours take seconds
        std::uint64_t made = 0;
        while (made < count) {
            walk.pourBy<run>();
            ++made;
            if (walk.atStart())
                break;
        }
        *this = walk;
        return made;
    }

    static void into(std::int32_t &source, std::int32_t &destination, std::int32_t capacity)
    {
        const std::int64_t sum = std::int64_t(source) + destination;
        if (sum < capacity) {
            destination = std::int32_t(sum);
            source = 0;
        } else {
            source = std::int32_t(sum - capacity);
            destination = capacity;
        }
    }

    std::int32_t m_capA;
    std::int32_t m_capB;
    std::int32_t m_capC;
    Run m_run;
    CanState m_state;
};
