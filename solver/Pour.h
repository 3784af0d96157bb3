#pragma once
// The pour: the source can is emptied into the target can until the source is empty or the
// target is full. The one definition of it: the literal runs of the reference pour by it, and so
// does the game, where a pour that moves nothing is no pour.

#include "CanState.h"

#include <array>
#include <cstdint>
#include <optional>

enum class Can : std::uint8_t
{
    A,
    B,
    C
};

// The capacities of the three cans, each >= 1. A capacity above capA behaves as capA: there is
// never more liquid than can A holds.
struct Capacities
{
    std::int32_t A = 1;
    std::int32_t B = 1;
    std::int32_t C = 1;

    friend bool operator==(const Capacities &, const Capacities &) = default;
};

[[nodiscard]] constexpr std::int32_t &contents(CanState &state, Can can)
{
    return can == Can::A ? state.A : can == Can::B ? state.B : state.C;
}

[[nodiscard]] constexpr std::int32_t contents(const CanState &state, Can can)
{
    return can == Can::A ? state.A : can == Can::B ? state.B : state.C;
}

[[nodiscard]] constexpr std::int32_t capacity(const Capacities &capacities, Can can)
{
    return can == Can::A ? capacities.A : can == Can::B ? capacities.B : capacities.C;
}

// Pours from `source` into `destination` (capacity `capacity`) until one is empty or full.
// 0 <= source, 0 <= destination <= capacity.
constexpr void pourInto(std::int32_t &source, std::int32_t &destination, std::int32_t capacity)
{
    // Both are parts of capA, so the sum fits in 32 bits; 64 keep that obvious.
    const std::int64_t sum = std::int64_t(source) + destination;
    if (sum < capacity) {
        destination = std::int32_t(sum);
        source = 0;
    } else {
        source = std::int32_t(sum - capacity);
        destination = capacity;
    }
}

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

// Whether `state` is a distribution of capA within the capacities.
[[nodiscard]] bool fitsCapacities(const Capacities &caps, const CanState &state);

// The state after `pour`, or nothing when it moves nothing. `state` fits `caps`. Inline: the
// hint's search pours millions of times.
[[nodiscard]] constexpr std::optional<CanState> poured(const Capacities &caps,
                                                       const CanState &state, Pour pour)
{
    if (pour.from == pour.into)
        return std::nullopt;
    CanState next = state;
    pourInto(contents(next, pour.from), contents(next, pour.into), capacity(caps, pour.into));
    if (next == state)
        return std::nullopt;
    return next;
}

// Whether one of the cans holds `goal`.
[[nodiscard]] constexpr bool holdsGoal(const CanState &state, std::int32_t goal)
{
    return state.A == goal || state.B == goal || state.C == goal;
}
