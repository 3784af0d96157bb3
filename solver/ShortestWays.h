#pragma once
// The least number of pours to every reachable state, over all six pours, for any capacities.
//
// A shortest way always has one of four shapes: the run that pours A into C first, the run that
// pours A into B first (the same cycle backwards), or two opening pours into the corner where A
// is empty and one of B, C full, followed by one of the runs. So every reachable state lies on the
// start cycle of the runs, or on the second cycle of the first run through that corner, or is the
// state with B and C both full (two pours, possible when capA >= capB + capC). Both cycles come in
// closed form, so every count and every step is read off in O(log capA).

#include "CanState.h"
#include "PouringCycle.h"
#include "StepSequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ShortestWays
{
public:
    // capA, capB, capC >= 1; a capacity above capA counts as capA (it is never filled).
    ShortestWays(std::int32_t capA, std::int32_t capB, std::int32_t capC);

    // Where a reachable state lies: its cycle and its index there (pours of the first run from
    // the cycle's origin: the start state, or (0, capB, capA - capB) on the second cycle).
    enum class Cycle
    {
        Start,
        Second,
        BothFull // (capA - capB - capC, capB, capC), on no cycle
    };
    struct Place
    {
        Cycle cycle = Cycle::Start;
        std::uint64_t index = 0;
    };

    // The capacities after the cut-down to capA.
    [[nodiscard]] std::int32_t capA() const { return m_a; }
    [[nodiscard]] std::int32_t capB() const { return m_b; }
    [[nodiscard]] std::int32_t capC() const { return m_c; }

    // The place of `state`, or nothing when no sequence of pours reaches it. Any triple may be
    // asked.
    [[nodiscard]] std::optional<Place> place(const CanState &state) const;
    // The least number of pours to the state at `place`; `place` as place() gives it.
    [[nodiscard]] std::uint64_t pours(const Place &place) const;
    // The least number of pours to `state`, or nothing when it is not reachable.
    [[nodiscard]] std::optional<std::uint64_t> pours(const CanState &state) const;
    // A shortest way to `state`: the start state first, `state` last, pours() + 1 states; nullptr
    // when it is not reachable. Each step in O(1) on the cycle.
    [[nodiscard]] std::unique_ptr<StepSequence> way(const CanState &state) const;

    // The cycles the reachable states lie on; secondCycle() is nullptr when the corner
    // (0, capB, capA - capB) is on the start cycle or does not exist. The second cycle is counted
    // from that corner.
    [[nodiscard]] const PouringCycle &startCycle() const { return m_start; }
    [[nodiscard]] const PouringCycle *secondCycle() const
    {
        return m_second ? &*m_second : nullptr;
    }

    // The number of reachable states, the start state among them.
    [[nodiscard]] std::uint64_t reachableCount() const;
    // The first state in the order of forEachState with the most pours of all, and its pours.
    struct Farthest
    {
        CanState state;
        std::uint64_t pours = 0;
    };
    [[nodiscard]] Farthest farthest() const;

    // The least pours over some states of one cycle (Start or Second), given by where they lie
    // on it: `first(lo, hi)` and `last(lo, hi)` name the least and the greatest index in
    // [lo, hi] of such a state, or nothing when none lies there. Nothing when there is none at
    // all. A few calls of each, whatever the number of states.
    using IndexBound =
        std::function<std::optional<std::uint64_t>(std::uint64_t lo, std::uint64_t hi)>;
    [[nodiscard]] std::optional<std::uint64_t> leastPours(Cycle cycle, const IndexBound &first,
                                                          const IndexBound &last) const;

    // Every reachable state once with its least number of pours, in O(1) a state: the start
    // cycle from the start state in the first run's order, then the second cycle from its
    // corner, then the state with B and C full.
    void forEachState(const std::function<void(const CanState &, std::uint64_t)> &visit) const;
    // The same states in the same order while `visit` returns true; false when it stopped them.
    bool forEachStateWhile(const std::function<bool(const CanState &, std::uint64_t)> &visit) const;

private:
    enum class Shape
    {
        FirstRun,
        SecondRun,
        ViaBFull, // A into B, A into C, then the first run
        ViaCFull, // A into C, A into B, then the second run
        BothFull  // A into B, A into C
    };
    struct Choice
    {
        Shape shape = Shape::FirstRun;
        std::uint64_t pours = 0;
    };

    [[nodiscard]] Choice choose(const Place &place) const;
    // The stretches of a cycle's indices on which every shape's pours run straight: the start
    // cycle cut where an opening joins it, the second cycle whole. Their first indices, rising,
    // and the cycle's length last.
    [[nodiscard]] std::vector<std::uint64_t> straightStretches(Cycle cycle) const;

    std::int32_t m_a;
    std::int32_t m_b;
    std::int32_t m_c;
    bool m_rectangle; // capA >= capB + capC: no corner with A empty and B or C full
    PouringCycle m_start;
    std::optional<PouringCycle> m_second;
    // On the start cycle (when there is no second cycle): the indices of the corners
    // P = (0, capB, capA - capB) and Q = (0, capA - capC, capC), which the openings reach.
    std::optional<std::uint64_t> m_indexP;
    std::optional<std::uint64_t> m_indexQ;
};
