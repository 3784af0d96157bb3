#pragma once
// One pour by hand: the source can is emptied into the target can until the source is empty or
// the target is full. A pour that moves nothing is no pour.

#include "CanState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

enum class Can : std::uint8_t
{
    A,
    B,
    C
};

struct Pour
{
    Can from = Can::A;
    Can into = Can::B;

    friend bool operator==(const Pour &, const Pour &) = default;
};

// The six pours, in the order in which they are offered and in which ties are broken.
inline constexpr std::array<Pour, 6> kPours = {{
    {Can::A, Can::B},
    {Can::A, Can::C},
    {Can::B, Can::A},
    {Can::B, Can::C},
    {Can::C, Can::A},
    {Can::C, Can::B},
}};

// The capacities of the three cans, each >= 1. A capacity above capA behaves as capA: there is
// never more liquid than can A holds.
struct Capacities
{
    std::int32_t A = 1;
    std::int32_t B = 1;
    std::int32_t C = 1;

    friend bool operator==(const Capacities &, const Capacities &) = default;
};

// The contents of `can` in `state`.
[[nodiscard]] std::int32_t contents(const CanState &state, Can can);

// Whether `state` is a distribution of capA within the capacities.
[[nodiscard]] bool fitsCapacities(const Capacities &caps, const CanState &state);

// The state after `pour`, or nothing when it moves nothing. `state` fits `caps`. Inline: the
// hint's search pours millions of times.
[[nodiscard]] inline std::optional<CanState> poured(const Capacities &caps, const CanState &state,
                                                    Pour pour)
{
    const auto slot = [](auto &cans, Can can) -> auto &
    {
        return can == Can::A ? cans.A : can == Can::B ? cans.B : cans.C;
    };
    CanState next = state;
    std::int32_t &source = slot(next, pour.from);
    std::int32_t &target = slot(next, pour.into);
    // Both contents are parts of capA, so the room and the sum stay within 32 bits.
    const std::int32_t moved = std::min(source, slot(caps, pour.into) - target);
    if (pour.from == pour.into || moved <= 0)
        return std::nullopt;
    source -= moved;
    target += moved;
    return next;
}

// Whether one of the cans holds `goal`.
[[nodiscard]] inline bool holdsGoal(const CanState &state, std::int32_t goal)
{
    return state.A == goal || state.B == goal || state.C == goal;
}
