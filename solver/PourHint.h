#pragma once
// The hint of the pouring game: the next pour of a shortest way from any state to a state in
// which a can holds the goal, and how many pours that way needs. It never takes longer than a
// frame: a breadth-first search while it stays within a budget of visited states, then the
// cycle structure of the pours, which answers for every state the start reaches; for any other
// state beyond the budget it says that it cannot tell.

#include "CanState.h"
#include "Pour.h"

#include <cstdint>

struct PourHint
{
    enum class Kind : std::uint8_t
    {
        Solved,      // a can holds the goal already
        Next,        // `next` starts a shortest way of `pours` pours
        Unreachable, // no sequence of pours reaches the goal from here
        Unknown,     // beyond the search budget, at a state the start does not reach
    };

    Kind kind = Kind::Unknown;
    Pour next{};             // Kind::Next only
    std::uint64_t pours = 0; // Kind::Next: >= 1, the next pour included

    friend bool operator==(const PourHint &, const PourHint &) = default;
};

// States one search may visit: about 10 ms of one core and a megabyte of memory (kannen_bench
// hintSearchBudget). Alone it reaches goals some thousands of pours away.
inline constexpr std::uint64_t kHintStateBudget = 50'000;

// Pure: the answer depends on its arguments only, the budget counting states, not time.
// Capacities and goal >= 1; `state` fits `caps` (A + B + C = caps.A). Every state of a game is
// reached from the start state (caps.A, 0, 0) and gets an answer.
[[nodiscard]] PourHint nextPourHint(const Capacities &caps, std::int32_t goal,
                                    const CanState &state,
                                    std::uint64_t stateBudget = kHintStateBudget);
