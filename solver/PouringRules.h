#pragma once
// The pouring rule of the two fixed runs: before each pour, the first rule of the run's table
// whose can is full (or empty) says which can pours into which. The tables define the runs: the
// shortest ways walk their cycles by them, and so do the literal runs of the reference
// (SolverContext) and the tests' walkers; the pour itself is the one of Pour.h.

#include "CanState.h"
#include "Pour.h"

#include <array>
#include <cstdint>
#include <utility>

struct PouringRule
{
    Can testedCan;
    bool whenFull; // else when empty
    Can from;
    Can into;
};

using PouringRules = std::array<PouringRule, 6>;

// The run that pours A into C first (RunViaC) and the one that pours A into B first (RunViaB).
inline constexpr PouringRules kRulesViaC = {{
    {Can::A, true, Can::A, Can::C},
    {Can::B, true, Can::B, Can::A},
    {Can::C, true, Can::C, Can::B},
    {Can::A, false, Can::B, Can::A},
    {Can::B, false, Can::C, Can::B},
    {Can::C, false, Can::A, Can::C},
}};
inline constexpr PouringRules kRulesViaB = {{
    {Can::A, true, Can::A, Can::B},
    {Can::B, true, Can::B, Can::C},
    {Can::C, true, Can::C, Can::A},
    {Can::A, false, Can::C, Can::A},
    {Can::B, false, Can::A, Can::B},
    {Can::C, false, Can::B, Can::C},
}};

namespace pouring {

template<PouringRule rule> constexpr bool pourByRule(const Capacities &capacities, CanState &state)
{
    const std::int32_t level = contents(state, rule.testedCan);
    if (rule.whenFull ? level != capacity(capacities, rule.testedCan) : level != 0)
        return false;
    pourInto(contents(state, rule.from), contents(state, rule.into),
             capacity(capacities, rule.into));
    return true;
}

template<const PouringRules &rules, std::size_t... index>
constexpr bool pourByFirstRule(const Capacities &capacities, CanState &state,
                               std::index_sequence<index...>)
{
    return (pourByRule<rules[index]>(capacities, state) || ...);
}

} // namespace pouring

// One pour by the first rule of `rules` whose condition holds in `state`; false, and nothing
// poured, when none holds. The rules are a template argument, so every test folds to a constant
// and a walk of 2^32 pours takes seconds.
template<const PouringRules &rules>
constexpr bool pourOnce(const Capacities &capacities, CanState &state)
{
    return pouring::pourByFirstRule<rules>(capacities, state,
                                           std::make_index_sequence<rules.size()>());
}
