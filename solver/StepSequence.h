#pragma once

#include "CanState.h"

#include <cassert>
#include <cstdint>
#include <vector>

// The steps of one chosen solution, read by index: step 0 is the start state, the last step the
// target (or the start again after a full cycle). Counts are 64-bit since a cycle can pass 2^32
// pours.
class StepSequence
{
public:
    virtual ~StepSequence() = default;

    [[nodiscard]] virtual std::uint64_t size() const = 0;
    // 0 <= index < size()
    [[nodiscard]] virtual CanState state(std::uint64_t index) const = 0;
};

// Steps held in memory, for short lists and for the literal runs.
class ListedSteps final : public StepSequence
{
public:
    explicit ListedSteps(std::vector<CanState> states) : m_states(std::move(states)) {}

    [[nodiscard]] std::uint64_t size() const override { return m_states.size(); }
    [[nodiscard]] CanState state(std::uint64_t index) const override
    {
        assert(index < m_states.size());
        return m_states[index];
    }

private:
    std::vector<CanState> m_states;
};
