#pragma once

#include "CanState.h"

#include <cstdint>
#include <string>
#include <vector>

// The step lines of one chosen solution, read by index: line 0 is the start state, the last
// line the target. Counts are 64-bit since a cycle can pass 2^32 pours.
class StepLines
{
public:
    virtual ~StepLines() = default;

    [[nodiscard]] virtual std::uint64_t size() const = 0;
    // 0 <= index < size()
    [[nodiscard]] virtual CanState state(std::uint64_t index) const = 0;
    [[nodiscard]] std::string line(std::uint64_t index) const { return stepLine(state(index)); }
};

// Step lines held in memory, for short lists and for the literal runs.
class ListedStepLines final : public StepLines
{
public:
    explicit ListedStepLines(std::vector<CanState> states) : m_states(std::move(states)) {}

    [[nodiscard]] std::uint64_t size() const override { return m_states.size(); }
    [[nodiscard]] CanState state(std::uint64_t index) const override { return m_states[index]; }

private:
    std::vector<CanState> m_states;
};
