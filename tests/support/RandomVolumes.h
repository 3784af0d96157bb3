#pragma once
// Random capacity triples for the tests that hold the closed forms against literal walks and
// searches, of the kinds where the faults hide.

#include "Pour.h"

#include <algorithm>
#include <cstdint>
#include <random>

// A volume from lo to hi, both included; lo <= hi.
inline std::int32_t uniformVolume(std::mt19937_64 &random, std::int64_t lo, std::int64_t hi)
{
    return std::int32_t(std::uniform_int_distribution<std::int64_t>(lo, hi)(random));
}

enum class VolumeKind
{
    Any,           // any b, c <= a
    SumJustAboveA, // b + c just above a, where the runs flip and the corner is cut off
    LargeDivisor,  // b and c share a large divisor, so the cuts lie far apart
    SecondCycle,   // b and c share a small divisor, b + c > a: a second cycle may lie apart
};

// capA from 2 to maxA, capB and capC up to capA.
inline Capacities randomCapacities(std::mt19937_64 &random, VolumeKind kind, std::int32_t maxA)
{
    const std::int32_t a = uniformVolume(random, 2, maxA);
    if (kind == VolumeKind::Any)
        return {a, uniformVolume(random, 1, a), uniformVolume(random, 1, a)};
    if (kind == VolumeKind::SumJustAboveA) {
        const std::int32_t b = uniformVolume(random, 1, a);
        return {a, b, std::min(a, a - b + uniformVolume(random, 1, 50))};
    }
    if (kind == VolumeKind::LargeDivisor) {
        const std::int32_t g = uniformVolume(random, 1, std::max(1, a / 4));
        const std::int32_t b = g * uniformVolume(random, 1, std::max(1, a / g));
        return {a, b, g * uniformVolume(random, 1, std::max(1, a / g))};
    }
    const std::int32_t g = uniformVolume(random, 2, 9); // VolumeKind::SecondCycle
    const std::int32_t b = g * uniformVolume(random, std::max(1, a / (2 * g)), std::max(1, a / g));
    return {a, b, g * uniformVolume(random, std::max(1, (a - b) / g + 1), a / g)};
}
