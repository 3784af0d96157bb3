#pragma once
// The full cycle of the run that pours A into C first, in closed form. Built in O(log capA); every
// query is O(1) or O(log capA), for any capacities up to 2^31 - 1.
//
// The run is cut after every pour of C into B and at the start. The state at a cut is fixed by
// its sum s = B + C, and s moves by the rotation s -> (s + capC) mod (capB + capC), except where A
// runs dry while filling C: there s flips to capA - s and the walk goes on along the mirrored
// orbit. So the cut sums form at most three stretches of one arithmetic orbit, and a state's
// place on the cycle is an index on that orbit.

#include "CanState.h"

#include <cstdint>
#include <optional>
#include <vector>

class PouringCycle
{
public:
    // 1 <= capB <= capA and 1 <= capC <= capA.
    PouringCycle(std::int32_t capA, std::int32_t capB, std::int32_t capC);

    // The cycle of the same run through the cut with sum `startSum`, counted from there: the
    // state after 0 pours is that cut, (capA - s, s, 0) below capB and (capA - s, capB, s - capB)
    // from capB on. Found by walking from flip to flip, O(log capA) per stretch.
    // 1 <= capB, capC <= capA and 0 <= startSum <= min(capA, capB + capC - 1).
    PouringCycle(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::uint64_t startSum);

    // L: the pours from the start state back to it; 1 < L <= 2 * capA + 3 < 2^33. (From
    // another cut: its pours back to it, within the same bound.)
    [[nodiscard]] std::uint64_t length() const { return m_length; }

    // The state after `pours` pours (taken modulo L), the start state after 0 and after L.
    [[nodiscard]] CanState stateAfter(std::uint64_t pours) const;

    // The number of pours, 0 <= k < L, after which the run is in `state`; nothing when the run
    // never passes it. Any triple may be asked.
    [[nodiscard]] std::optional<std::uint64_t> pourIndex(const CanState &state) const;

    // What SolveTarget answers for `target`: min(k, L - k), L for the start state, 0 when the
    // target is off the cycle.
    [[nodiscard]] std::uint64_t pourCount(const CanState &target) const;

    // The stretches of the rotation's orbit the cycle is made of, in the order it walks them;
    // every query walks them. At most four: two flips, and the start state can split one.
    [[nodiscard]] std::size_t stretchCount() const { return m_stretches.size(); }

    // A cut of the cycle: its sum B + C and the pours before it.
    struct Cut
    {
        std::uint64_t sum = 0;
        std::uint64_t pours = 0;
    };
    // The cut with the least sum in [lo, hi], or nothing. O(log capA).
    [[nodiscard]] std::optional<Cut> firstCut(std::uint64_t lo, std::uint64_t hi) const;
    // The number of cuts with a sum in [lo, hi]. O(log capA).
    [[nodiscard]] std::uint64_t countCuts(std::uint64_t lo, std::uint64_t hi) const;
    // The least and the greatest number of pours, within [fromPours, toPours], before a cut with
    // a sum in [lo, hi]; nothing when no such cut lies there. O(log capA) a stretch.
    [[nodiscard]] std::optional<std::uint64_t> firstCutPours(std::uint64_t lo, std::uint64_t hi,
                                                             std::uint64_t fromPours,
                                                             std::uint64_t toPours) const;
    [[nodiscard]] std::optional<std::uint64_t> lastCutPours(std::uint64_t lo, std::uint64_t hi,
                                                            std::uint64_t fromPours,
                                                            std::uint64_t toPours) const;

private:
    // The cuts of one stretch have the sums (start + k * capC) mod m for k = 0 .. count - 1 and
    // come after firstPour + 2 * k pours: two pours from cut to cut, three across a flip, one
    // from the sum capB into the start state.
    struct Stretch
    {
        std::uint64_t start = 0;
        std::uint64_t count = 0;
        std::uint64_t firstPour = 0;
    };

    // The least j >= 0 with (s + j * capC) mod m in [lo, hi]; 0 <= lo <= hi < m.
    [[nodiscard]] std::optional<std::uint64_t> stepsInto(std::uint64_t s, std::uint64_t lo,
                                                         std::uint64_t hi) const;
    // The orbit index k, 0 <= k < n, with k * capC = v (mod m); v a multiple of g below m.
    [[nodiscard]] std::uint64_t orbitIndex(std::uint64_t v) const;
    [[nodiscard]] CanState stateAtCut(std::uint64_t sum, std::uint64_t offset) const;
    // The cuts j1 <= j <= j2 of the stretch whose pours lie in [fromPours, toPours]; false
    // when none does.
    [[nodiscard]] bool cutsWithin(const Stretch &stretch, std::uint64_t fromPours,
                                  std::uint64_t toPours, std::uint64_t &j1,
                                  std::uint64_t &j2) const;
    [[nodiscard]] std::optional<Cut> firstCutIn(const Stretch &stretch, std::uint64_t lo,
                                                std::uint64_t hi) const;
    // The sum over the stretch's cuts v of floor((v + m - y) / m), 0 <= y <= m: the count of
    // cuts with sum >= y, up to a term that does not depend on y.
    [[nodiscard]] unsigned __int128 shiftedFloorSum(const Stretch &stretch, std::uint64_t y) const;

    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_c;
    std::uint64_t m_m;       // capB + capC
    std::uint64_t m_g;       // gcd(capB, capC)
    std::uint64_t m_n;       // m / g, the length of the orbit
    std::uint64_t m_inverse; // (capC / g)^-1 mod n
    std::uint64_t m_length = 0;
    std::vector<Stretch> m_stretches; // in the order the run walks them
};
