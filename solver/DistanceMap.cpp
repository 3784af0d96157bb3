#include "DistanceMap.h"

#include <algorithm>
#include <cassert>

namespace {

using u64 = std::uint64_t;

} // namespace

DistanceMap::DistanceMap(std::int32_t capA, std::int32_t capB, std::int32_t capC)
    : m_ways(capA, capB, capC)
{
}

DistanceMap::Range DistanceMap::range(Side side) const
{
    const std::int64_t a = m_ways.capA();
    const std::int64_t b = m_ways.capB();
    const std::int64_t c = m_ways.capC();
    switch (side) {
    case Side::CEmpty:
        return {0, b};
    case Side::BFull:
        return {0, std::min(c, a - b)};
    case Side::CFull:
        return {0, std::min(b, a - c)};
    case Side::AEmpty:
        return {std::max<std::int64_t>(0, a - c), b};
    case Side::BEmpty:
        return {0, c};
    }
    return {};
}

CanState DistanceMap::state(Side side, std::int64_t t) const
{
    const std::int64_t a = m_ways.capA();
    const std::int64_t b = m_ways.capB();
    const std::int64_t c = m_ways.capC();
    auto make = [](std::int64_t A, std::int64_t B, std::int64_t C) {
        return CanState{std::int32_t(A), std::int32_t(B), std::int32_t(C)};
    };
    switch (side) {
    case Side::CEmpty:
        return make(a - t, t, 0);
    case Side::BFull:
        return make(a - b - t, b, t);
    case Side::CFull:
        return make(a - c - t, t, c);
    case Side::AEmpty:
        return make(0, t, a - t);
    case Side::BEmpty:
        return make(a - t, 0, t);
    }
    return {};
}

std::uint64_t DistanceMap::Nearest::least() const
{
    assert(reachable());
    if (onRuns && offRuns)
        return std::min(*onRuns, *offRuns);
    return onRuns ? *onRuns : *offRuns;
}

DistanceMap::Nearest DistanceMap::nearest(Side side, std::int64_t first, std::int64_t last) const
{
    const Range whole = range(side);
    first = std::max(first, whole.first);
    last = std::min(last, whole.last);
    Nearest result;
    if (first > last)
        return result;

    const std::int64_t a = m_ways.capA();
    const std::int64_t b = m_ways.capB();
    const std::int64_t c = m_ways.capC();
    // Where each kind of cut leaves its states (s the cut's sum):
    //   s < capB: (capA - s, s, 0) on CEmpty; one pour on, C filled from A, (capA - s - capC,
    //     s, capC) on CFull for s <= capA - capC, else A run dry, (0, s, capA - s) on AEmpty,
    //     and a second pour on (s, 0, capA - s) on BEmpty;
    //   s >= capB: (capA - s, capB, s - capB) on BFull (CEmpty for s = capB), one pour on
    //     (capA - s + capB, 0, s - capB) on BEmpty.
    // The sum runs with t, up or down; a family with a falling sum is numbered backwards.
    struct Part
    {
        std::int64_t base; // the sum at t = 0, or its negative for a falling sum
        bool falling;
        std::int64_t firstT;
        std::int64_t lastT;
        u64 offset;
    };
    std::array<Part, 3> parts{};
    std::size_t count = 0;
    auto add = [&](std::int64_t base, bool falling, std::int64_t lo, std::int64_t hi, u64 offset) {
        parts[count++] = {base, falling, lo, hi, offset};
    };
    switch (side) {
    case Side::CEmpty:
        add(0, false, 0, b, 0);
        break;
    case Side::BFull:
        add(b, false, 0, c - 1, 0);
        break;
    case Side::CFull:
        add(0, false, 0, std::min(a - c, b - 1), 1);
        break;
    case Side::AEmpty:
        add(0, false, a - c, b - 1, 1);
        add(a - b, false, b, b, 0); // (0, capB, capA - capB), the cut of the sum capA
        break;
    case Side::BEmpty:
        add(b, false, 1, c - 1, 1); // t = 0 is the start, below
        add(a, true, a - b + 1, c - 1, 2);
        add(-c, false, c, c, 1); // (capA - capC, 0, capC), one pour from the start
        break;
    }

    auto offer = [](std::optional<u64> &least, std::optional<u64> pours) {
        if (pours && (!least || *pours < *least))
            least = pours;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Part &part = parts[i];
        const std::int64_t lo = std::max(first, part.firstT);
        const std::int64_t hi = std::min(last, part.lastT);
        if (lo > hi)
            continue;
        const std::int64_t s1 = part.falling ? part.base - hi : part.base + lo;
        const std::int64_t s2 = part.falling ? part.base - lo : part.base + hi;
        assert(s1 >= 0 && s1 <= s2);
        const u64 offset = part.offset;
        auto onCycle = [&](const PouringCycle &cycle, ShortestWays::Cycle which) {
            // A state's index is its cut's pours and the offset; the cut s = capB with one pour
            // on is the start again, which its own cut names.
            using CutPours = std::optional<u64> (PouringCycle::*)(u64, u64, u64, u64) const;
            const auto bound = [&](CutPours cutPours) -> ShortestWays::IndexBound {
                return [&, cutPours](u64 from, u64 to) -> std::optional<u64> {
                    if (to < offset)
                        return std::nullopt;
                    const std::optional<u64> cut = (cycle.*cutPours)(
                        u64(s1), u64(s2), from < offset ? 0 : from - offset, to - offset);
                    return cut ? std::optional<u64>(*cut + offset) : std::nullopt;
                };
            };
            return m_ways.leastPours(which, bound(&PouringCycle::firstCutPours),
                                     bound(&PouringCycle::lastCutPours));
        };
        offer(result.onRuns, onCycle(m_ways.startCycle(), ShortestWays::Cycle::Start));
        if (const PouringCycle *second = m_ways.secondCycle())
            offer(result.offRuns, onCycle(*second, ShortestWays::Cycle::Second));
    }
    // The start, where the sides C empty and B empty meet.
    if ((side == Side::CEmpty || side == Side::BEmpty) && first == 0)
        offer(result.onRuns, u64(0));
    // Both B and C full: two pours, on no cycle; the end of the sides B full and C full.
    if (a >= b + c) {
        const std::int64_t t = side == Side::BFull                           ? c
                               : side == Side::CFull || side == Side::AEmpty ? b
                                                                             : -1;
        if (t >= first && t <= last &&
            state(side, t) == CanState{std::int32_t(a - b - c), std::int32_t(b), std::int32_t(c)})
            offer(result.offRuns, u64(2));
    }
    return result;
}
