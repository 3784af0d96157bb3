#pragma once
// Number theory on the orbit k -> k * x mod m, for moduli below 2^33. Every product that can pass
// 64 bits is taken in unsigned 128-bit arithmetic.

#include <cstdint>
#include <optional>

namespace orbit {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// (x * y) mod m; m >= 1.
[[nodiscard]] inline u64 mulMod(u64 x, u64 y, u64 m)
{
    return static_cast<u64>(static_cast<u128>(x) * y % m);
}

// The inverse of x modulo n; gcd(x, n) = 1, n >= 1 (the inverse modulo 1 is 0).
[[nodiscard]] u64 inverseMod(u64 x, u64 n);

// The least k >= 0 with lo <= (k * x) mod m <= hi, or nothing when no k hits; 0 <= lo <= hi < m.
// Euclid-like: depth O(log m).
[[nodiscard]] std::optional<u64> firstHit(u64 x, u64 m, u64 lo, u64 hi);

// The sum of floor((a * i + b) / m) over 0 <= i < n; m >= 1. O(log m).
[[nodiscard]] u128 floorSum(u64 n, u64 m, u64 a, u64 b);

} // namespace orbit
