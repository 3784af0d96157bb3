#include "OrbitArithmetic.h"

#include <cassert>
#include <utility>

namespace orbit {

u64 inverseMod(u64 x, u64 n)
{
    assert(n >= 1);
    // Extended Euclid on signed 128-bit values: the coefficients stay below n in size.
    __int128 r0 = static_cast<__int128>(n);
    __int128 r1 = static_cast<__int128>(x % n);
    __int128 t0 = 0;
    __int128 t1 = 1;
    while (r1 != 0) {
        const __int128 q = r0 / r1;
        r0 -= q * r1;
        std::swap(r0, r1);
        t0 -= q * t1;
        std::swap(t0, t1);
    }
    const __int128 modulus = static_cast<__int128>(n);
    __int128 t = t0 % modulus;
    if (t < 0)
        t += modulus;
    return static_cast<u64>(t);
}

std::optional<u64> firstHit(u64 x, u64 m, u64 lo, u64 hi)
{
    assert(m >= 1 && lo <= hi && hi < m);
    x %= m;
    if (lo == 0)
        return 0;
    if (x == 0)
        return std::nullopt;
    const u64 k = (lo + x - 1) / x;
    if (static_cast<u128>(k) * x <= hi)
        return k;
    // No multiple of x lies in [lo, hi], so lo and hi sit in one block between two multiples.
    // A hit after y wraps needs lo + m*y <= k*x <= hi + m*y, which depends only on (m*y) mod x:
    // the same question one Euclid step down.
    const std::optional<u64> y = firstHit(m % x, x, (x - hi % x) % x, (x - lo % x) % x);
    if (!y)
        return std::nullopt;
    return static_cast<u64>((static_cast<u128>(m) * *y + lo + x - 1) / x);
}

u128 floorSum(u64 n64, u64 m64, u64 a64, u64 b64)
{
    assert(m64 >= 1);
    u128 n = n64;
    u128 m = m64;
    u128 a = a64;
    u128 b = b64;
    u128 sum = 0;
    for (;;) {
        if (a >= m) {
            sum += (n * (n - 1) / 2) * (a / m);
            a %= m;
        }
        if (b >= m) {
            sum += n * (b / m);
            b %= m;
        }
        const u128 top = a * n + b;
        if (top < m)
            break;
        n = top / m;
        b = top % m;
        std::swap(m, a);
    }
    return sum;
}

} // namespace orbit
