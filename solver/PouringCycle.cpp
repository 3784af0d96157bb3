#include "PouringCycle.h"

#include "OrbitArithmetic.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>

using orbit::mulMod;
using orbit::u128;
using orbit::u64;

PouringCycle::PouringCycle(std::int32_t capA, std::int32_t capB, std::int32_t capC)
    : m_a(capA), m_b(capB), m_c(capC), m_m(u64(capB) + u64(capC)),
      m_g(std::gcd(u64(capB), u64(capC))), m_n(m_m / m_g),
      m_inverse(orbit::inverseMod(u64(capC) / m_g, m_n))
{
    assert(1 <= capB && capB <= capA && 1 <= capC && capC <= capA);
    const u64 b = u64(m_b);
    const u64 c = u64(m_c);
    // A flip needs a cut sum s with capA - capC < s < capB; two rotations later such an s sits in
    // the window J = [capA - capB + 1, capC - 1]. jp and jm are the first orbit steps, forward
    // and backward, that land in J.
    std::optional<u64> jp;
    std::optional<u64> jm;
    if (m_a - m_b + 1 <= m_c - 1) {
        const u64 lo = u64(m_a - m_b + 1);
        const u64 hi = c - 1;
        jp = orbit::firstHit(c, m_m, lo, hi);
        if (jp)
            jm = orbit::firstHit(b, m_m, lo, hi);
    }
    if (!jp || !jm) {
        // Pure rotation: every cut steps by capC, the last (s = capB) pours once into the start.
        m_stretches = {{0, m_n, 0}};
        m_length = 2 * m_n - 1;
        return;
    }

    // The mirror psi(y) = K - y (mod m) turns the rotation around. After the first flip the cuts
    // are psi(pos(k)) for k = jp, jp - 1, ..., that is the orbit again from psi(pos(jp)) onward.
    const u64 K = (u64(m_a) + c - b) % m_m;
    const u64 mirrorStart = (K + m_m - mulMod(*jp, c, m_m)) % m_m;
    m_stretches = {{0, *jp - 1, 0}};

    // The mirrored walk ends early in the start state when psi(pos(k)) = 0, i.e. pos(k) = K, for a
    // k in the window it walks, before the second flip at k = 2 - jm.
    if (K % m_g == 0) {
        const u64 kK = orbitIndex(K);
        const u64 steps = (*jp + m_n - kK) % m_n; // jp - k for the last such k below jp
        if (steps != 0 && steps <= *jp + *jm - 2) {
            m_stretches.push_back({mirrorStart, steps, 2 * (*jp - 1) + 1});
            m_length = 2 * (*jp - 1 + steps);
            return;
        }
    }
    m_stretches.push_back({mirrorStart, *jp + *jm - 1, 2 * (*jp - 1) + 1});
    m_stretches.push_back({mulMod(*jm, b, m_m), *jm, 2 * (2 * *jp + *jm - 2) + 2});
    m_length = 4 * (*jp + *jm) - 3;
}

PouringCycle::PouringCycle(std::int32_t capA, std::int32_t capB, std::int32_t capC, u64 startSum)
    : m_a(capA), m_b(capB), m_c(capC), m_m(u64(capB) + u64(capC)),
      m_g(std::gcd(u64(capB), u64(capC))), m_n(m_m / m_g),
      m_inverse(orbit::inverseMod(u64(capC) / m_g, m_n))
{
    assert(startSum <= u64(std::min(m_a, m_b + m_c - 1)));
    // Between flips the cut sums follow the rotation; a flip s -> capA - s happens at the sums
    // capA - capC < s < capB, where A runs dry while filling C. So the walk goes stretch by
    // stretch: each ends at its first flip, at the sum 0 (entered by one pour instead of two) or
    // back at startSum. Every cut of the lattice lies on exactly one cycle, so the walk closes.
    const bool flips = m_a - m_c + 1 <= m_b - 1;
    u64 s = startSum;
    u64 pours = 0;
    // Each stretch holds at least one cut and no cut twice: a bound that only a wrong model hits.
    for (u64 guard = 0; guard <= m_m; ++guard) {
        const bool first = m_stretches.empty();
        // Pours to the next flip, back to startSum and to the sum 0; kNever where none comes.
        // Plain numbers rather than optionals: optimised comparisons of empty optionals read
        // their unset values, which memcheck reports.
        constexpr u64 kNever = std::numeric_limits<u64>::max();
        const u64 toFlip =
            flips ? stepsInto(s, u64(m_a - m_c + 1), u64(m_b - 1)).value_or(kNever) : kNever;
        u64 toClose = stepsInto(s, startSum, startSum).value_or(kNever);
        if (first && toClose == 0)
            toClose = m_n; // the whole orbit round, unless a flip comes first
        const u64 toZero = startSum != 0 && s != 0 ? stepsInto(s, 0, 0).value_or(kNever) : kNever;

        if (toClose != kNever && toClose <= toFlip && toClose < toZero) {
            if (toClose > 0)
                m_stretches.push_back({s, toClose, pours});
            // Into the start state from the sum capB takes one pour.
            m_length = pours + 2 * toClose - (startSum == 0 ? 1 : 0);
            return;
        }
        if (toZero != kNever && toZero < toFlip) {
            m_stretches.push_back({s, toZero, pours});
            pours += 2 * toZero - 1;
            s = 0;
            continue;
        }
        assert(toFlip != kNever);
        m_stretches.push_back({s, toFlip + 1, pours});
        pours += 2 * (toFlip + 1) + 1;
        s = u64(m_a) - (s + mulMod(toFlip, u64(m_c), m_m)) % m_m;
    }
    assert(false && "the cut walk does not close");
}

std::optional<u64> PouringCycle::stepsInto(u64 s, u64 lo, u64 hi) const
{
    if (s >= lo && s <= hi)
        return 0;
    return orbit::firstHit(u64(m_c), m_m, (lo + m_m - s) % m_m, (hi + m_m - s) % m_m);
}

u64 PouringCycle::orbitIndex(u64 v) const
{
    return mulMod(v / m_g, m_inverse, m_n);
}

CanState PouringCycle::stateAtCut(u64 sum, u64 offset) const
{
    const auto s = static_cast<std::int64_t>(sum);
    auto state = [](std::int64_t A, std::int64_t B, std::int64_t C) {
        return CanState{std::int32_t(A), std::int32_t(B), std::int32_t(C)};
    };
    if (s >= m_b) {
        // B full: B goes into A, then C into B.
        return offset == 0 ? state(m_a - s, m_b, s - m_b) : state(m_a - s + m_b, 0, s - m_b);
    }
    if (s <= m_a - m_c) {
        // A fills C, then C goes into B.
        return offset == 0 ? state(m_a - s, s, 0) : state(m_a - s - m_c, s, m_c);
    }
    // The flip: A runs dry into C, B goes into A, C into B.
    if (offset == 0)
        return state(m_a - s, s, 0);
    return offset == 1 ? state(0, s, m_a - s) : state(s, 0, m_a - s);
}

CanState PouringCycle::stateAfter(u64 pours) const
{
    pours %= m_length;
    std::size_t i = m_stretches.size() - 1;
    while (m_stretches[i].firstPour > pours)
        --i;
    const Stretch &stretch = m_stretches[i];
    const u64 into = pours - stretch.firstPour;
    const u64 k = std::min(into / 2, stretch.count - 1);
    const u64 sum = (stretch.start + mulMod(k, u64(m_c), m_m)) % m_m;
    return stateAtCut(sum, into - 2 * k);
}

std::optional<u64> PouringCycle::pourIndex(const CanState &state) const
{
    const std::int64_t A = state.A;
    const std::int64_t B = state.B;
    const std::int64_t C = state.C;
    if (A < 0 || A > m_a || B < 0 || B > m_b || C < 0 || C > m_c || A + B + C != m_a)
        return std::nullopt;

    // Each state of the cycle has one place: the sum of its cut and the pours since that cut.
    std::int64_t sum = 0;
    u64 offset = 0;
    if (C == 0) {
        sum = B;
    } else if (B == m_b && C < m_c) {
        sum = m_b + C;
    } else if (C == m_c || A == 0) {
        sum = B;
        offset = 1;
    } else if (B == 0) {
        if (C <= m_a - m_b) {
            sum = C + m_b;
            offset = 1;
        } else {
            sum = m_a - C;
            offset = 2;
        }
    } else {
        return std::nullopt; // no can empty or full
    }
    const u64 s = u64(sum);
    if (s >= m_m)
        return std::nullopt;

    for (const Stretch &stretch : m_stretches) {
        const u64 diff = (s + m_m - stretch.start) % m_m;
        if (diff % m_g != 0)
            continue;
        const u64 k = orbitIndex(diff);
        if (k >= stretch.count)
            continue;
        const u64 pours = stretch.firstPour + 2 * k + offset;
        // The role guessed from the contents can name a pour that does not exist (a state such
        // as B and C both full); the cycle itself decides.
        if (pours < m_length && stateAfter(pours) == state)
            return pours;
    }
    return std::nullopt;
}

u64 PouringCycle::pourCount(const CanState &target) const
{
    const std::optional<u64> k = pourIndex(target);
    if (!k)
        return 0;
    if (*k == 0)
        return m_length;
    return std::min(*k, m_length - *k);
}

std::optional<PouringCycle::Cut> PouringCycle::firstCutIn(const Stretch &stretch, u64 lo,
                                                          u64 hi) const
{
    // The orbit values are start + (multiples of g); walking the values upward from lo in steps
    // of g walks the orbit index by the inverse of capC / g. The first value whose index falls
    // inside the stretch is a first hit of that walk in an index window.
    const u64 x = lo + (stretch.start % m_g + m_g - lo % m_g) % m_g;
    if (x > hi)
        return std::nullopt;
    const u64 k0 = orbitIndex((x + m_m - stretch.start) % m_m);
    u64 j = 0;
    if (k0 >= stretch.count) {
        const std::optional<u64> hit =
            orbit::firstHit(m_inverse, m_n, m_n - k0, m_n - k0 + stretch.count - 1);
        if (!hit)
            return std::nullopt;
        j = *hit;
    }
    const u128 value = u128(x) + u128(j) * m_g;
    if (value > hi)
        return std::nullopt;
    const u64 k = (k0 + mulMod(j, m_inverse, m_n)) % m_n;
    return Cut{u64(value), stretch.firstPour + 2 * k};
}

std::optional<PouringCycle::Cut> PouringCycle::firstCut(u64 lo, u64 hi) const
{
    hi = std::min(hi, m_m - 1);
    std::optional<Cut> best;
    for (std::size_t i = 0; i < m_stretches.size() && lo <= hi; ++i) {
        const std::optional<Cut> cut = firstCutIn(m_stretches[i], lo, hi);
        if (cut && (!best || cut->sum < best->sum)) {
            best = cut;
            hi = cut->sum; // later stretches only matter below it
        }
    }
    return best;
}

orbit::u128 PouringCycle::shiftedFloorSum(const Stretch &stretch, u64 y) const
{
    // [v mod m >= y] = floor((v + m - y) / m) - floor(v / m) for 0 <= y <= m; the second sum is
    // the same for every y and drops out of a difference.
    return orbit::floorSum(stretch.count, m_m, u64(m_c), stretch.start + m_m - y);
}

u64 PouringCycle::countCuts(u64 lo, u64 hi) const
{
    hi = std::min(hi, m_m - 1);
    if (lo > hi)
        return 0;
    u64 count = 0;
    for (const Stretch &stretch : m_stretches)
        count += u64(shiftedFloorSum(stretch, lo) - shiftedFloorSum(stretch, hi + 1));
    return count;
}

bool PouringCycle::cutsWithin(const Stretch &stretch, u64 fromPours, u64 toPours, u64 &j1,
                              u64 &j2) const
{
    if (stretch.count == 0 || fromPours > toPours || stretch.firstPour > toPours)
        return false;
    const u64 lastPour = stretch.firstPour + 2 * (stretch.count - 1);
    if (lastPour < fromPours)
        return false;
    j1 = fromPours <= stretch.firstPour ? 0 : (fromPours - stretch.firstPour + 1) / 2;
    j2 = std::min(stretch.count - 1, (toPours - stretch.firstPour) / 2);
    return j1 <= j2;
}

std::optional<u64> PouringCycle::firstCutPours(u64 lo, u64 hi, u64 fromPours, u64 toPours) const
{
    hi = std::min(hi, m_m - 1);
    if (lo > hi)
        return std::nullopt;
    // The stretches come in the order of the walk, so the first hit is the earliest.
    for (const Stretch &stretch : m_stretches) {
        u64 j1 = 0;
        u64 j2 = 0;
        if (!cutsWithin(stretch, fromPours, toPours, j1, j2))
            continue;
        const u64 sum = (stretch.start + mulMod(j1, u64(m_c), m_m)) % m_m;
        const std::optional<u64> steps = stepsInto(sum, lo, hi);
        if (steps && *steps <= j2 - j1)
            return stretch.firstPour + 2 * (j1 + *steps);
    }
    return std::nullopt;
}

std::optional<u64> PouringCycle::lastCutPours(u64 lo, u64 hi, u64 fromPours, u64 toPours) const
{
    hi = std::min(hi, m_m - 1);
    if (lo > hi)
        return std::nullopt;
    for (auto stretch = m_stretches.rbegin(); stretch != m_stretches.rend(); ++stretch) {
        u64 j1 = 0;
        u64 j2 = 0;
        if (!cutsWithin(*stretch, fromPours, toPours, j1, j2))
            continue;
        // Backward along the orbit: a step of -capC is a step of capB modulo capB + capC.
        const u64 sum = (stretch->start + mulMod(j2, u64(m_c), m_m)) % m_m;
        std::optional<u64> steps;
        if (sum >= lo && sum <= hi)
            steps = 0;
        else
            steps = orbit::firstHit(u64(m_b), m_m, (lo + m_m - sum) % m_m, (hi + m_m - sum) % m_m);
        if (steps && *steps <= j2 - j1)
            return stretch->firstPour + 2 * (j2 - *steps);
    }
    return std::nullopt;
}
