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

#include <array>
#include <cstdint>
#include <optional>

class PouringCycle
{
public:
    // 1 <= capB <= capA and 1 <= capC <= capA.
    PouringCycle(std::int32_t capA, std::int32_t capB, std::int32_t capC);

    // L: the pours from the start state back to it; 1 < L <= 2 * capA + 3 < 2^33.
    [[nodiscard]] std::uint64_t length() const { return m_length; }

    // The state after `pours` pours (taken modulo L), the start state after 0 and after L.
    [[nodiscard]] CanState stateAfter(std::uint64_t pours) const;

    // The number of pours, 0 <= k < L, after which the run is in `state`; nothing when the run
    // never passes it. Any triple may be asked.
    [[nodiscard]] std::optional<std::uint64_t> pourIndex(const CanState &state) const;

    // What SolveTarget answers for `target`: min(k, L - k), L for the start state, 0 when the
    // target is off the cycle.
    [[nodiscard]] std::uint64_t pourCount(const CanState &target) const;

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

private:
    // Cut steps firstStep, firstStep + 1, ... have the sums (start + k * capC) mod m for
    // k = 0 .. count - 1; the cut of step i comes after 2 * i + extraPours pours (one more pour
    // for every flip before it).
    struct Stretch
    {
        std::uint64_t start = 0;
        std::uint64_t count = 0;
        std::uint64_t firstStep = 0;
        std::uint64_t extraPours = 0;
    };

    [[nodiscard]] std::uint64_t firstPourOf(const Stretch &stretch) const
    {
        return 2 * stretch.firstStep + stretch.extraPours;
    }
    // The orbit index k, 0 <= k < n, with k * capC = v (mod m); v a multiple of g below m.
    [[nodiscard]] std::uint64_t orbitIndex(std::uint64_t v) const;
    [[nodiscard]] CanState stateAtCut(std::uint64_t sum, std::uint64_t offset) const;
    [[nodiscard]] std::optional<Cut> firstCutIn(const Stretch &stretch, std::uint64_t lo,
                                                std::uint64_t hi) const;
    [[nodiscard]] std::uint64_t countAtLeast(const Stretch &stretch, std::uint64_t y) const;

    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_c;
    std::uint64_t m_m;       // capB + capC
    std::uint64_t m_g;       // gcd(capB, capC)
    std::uint64_t m_n;       // m / g, the length of the orbit
    std::uint64_t m_inverse; // (capC / g)^-1 mod n
    std::uint64_t m_length = 0;
    std::array<Stretch, 3> m_stretches{}; // in the order the run walks them
    std::size_t m_stretchCount = 0;
};
