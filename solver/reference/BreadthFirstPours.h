#pragma once
// A plain breadth-first search over all six pours: the reference the shortest ways are tested
// against. Time and memory grow linearly with capA (every reached state other than the start
// has a can empty or full), so it is meant for capA up to about 10^7.

#include "CanState.h"
#include "PouringRules.h"

#include <cstdint>
#include <optional>
#include <vector>

// Can `from` poured into can `into` by the one pouring rule (until the one is empty or the other
// full); nothing when that moves nothing, which is no pour. Capacities as given, also above capA.
[[nodiscard]] std::optional<CanState> pourBetween(const Capacities &caps, const CanState &state,
                                                  Can from, Can into);

// Whether one pour leads from `before` to `after`.
[[nodiscard]] bool isPour(const Capacities &caps, const CanState &before, const CanState &after);

class BreadthFirstPours
{
public:
    // Capacities >= 1 and capA <= 4 * 10^8, used as they are (none is cut down to capA).
    explicit BreadthFirstPours(const Capacities &caps);

    // The least number of pours from (capA, 0, 0) to `state`, or nothing when it is not reached.
    [[nodiscard]] std::optional<std::uint64_t> distance(const CanState &state) const;
    // One shortest way to `state`, start first, or nothing when it is not reached.
    [[nodiscard]] std::vector<CanState> way(const CanState &state) const;
    // Every reached state, in the order of the search.
    [[nodiscard]] const std::vector<CanState> &states() const { return m_reached; }

private:
    [[nodiscard]] std::optional<std::uint32_t> slot(const CanState &state) const;

    Capacities m_caps;
    std::uint32_t m_row; // capA + 1: the slots of one wall
    std::vector<std::uint32_t> m_distance;
    std::vector<std::uint32_t> m_parent;
    std::vector<CanState> m_reached;
};
