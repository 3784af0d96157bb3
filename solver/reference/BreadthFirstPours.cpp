/*
 * Finds the least number of pours to each state reachable from (capA, 0, 0). The constructor runs
 * the whole search and fills a distance and a parent per slot; the queries afterwards only read
 * those tables. A slot packs a state with an empty or full can into one index, and way() unpacks
 * it again, so slot() and the decoder inside way() must change together.
 */
#include "BreadthFirstPours.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace {

constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
constexpr std::array<Can, 3> kCans{Can::A, Can::B, Can::C};

} // namespace

std::optional<CanState> pourBetween(const Capacities &caps, const CanState &state, Can from,
                                    Can into)
{
    return poured(caps, state, {from, into});
}

bool isPour(const Capacities &caps, const CanState &before, const CanState &after)
{
    for (const Can from : kCans) {
        for (const Can into : kCans) {
            // An empty optional equals no state, so a pair that moves nothing never matches, even
            // when `before` and `after` are the same.
            if (pourBetween(caps, before, from, into) == after)
                return true;
        }
    }
    return false;
}

BreadthFirstPours::BreadthFirstPours(const Capacities &caps)
    : m_caps(caps), m_row(std::uint32_t(caps.A) + 1)
{
    // The bound keeps the slot count at 5 * 400000001 = 2000000005 or less, so slots fit 32 bits
    // and none equals kUnreached.
    assert(caps.A >= 1 && caps.B >= 1 && caps.C >= 1 && caps.A <= 400000000);
    m_distance.assign(std::size_t(m_row) * 5, kUnreached);
    m_parent.assign(std::size_t(m_row) * 5, kUnreached);
    const CanState start{caps.A, 0, 0};
    m_distance[*slot(start)] = 0;
    m_reached.push_back(start);
    // m_reached is also the queue. It grows inside the loop, so it is walked by index and each
    // state is copied out, since push_back may move the elements. States come up in order of
    // distance, so the first visit to a slot sets its least distance.
    for (std::size_t next = 0; next < m_reached.size(); ++next) {
        const CanState state = m_reached[next];
        const std::uint32_t from = *slot(state);
        for (const Can x : kCans) {
            for (const Can y : kCans) {
                const std::optional<CanState> after = pourBetween(caps, state, x, y);
                if (!after)
                    continue;
                const std::uint32_t to = *slot(*after); // a pour ends at an empty or full can
                if (m_distance[to] != kUnreached)
                    continue;
                m_distance[to] = m_distance[from] + 1;
                m_parent[to] = from;
                m_reached.push_back(*after);
            }
        }
    }
}

// With capacities 8, 5, 3 a row has 9 slots: (2, 5, 1) has only B full and gets 3 * 9 + 1 = 28,
// while (0, 5, 3) also has A empty and gets 2 * 9 + 5 = 23. The 64-bit sum keeps large levels from
// overflowing.
std::optional<std::uint32_t> BreadthFirstPours::slot(const CanState &state) const
{
    // One row of slots per wall; a state on several walls takes the first.
    if (state.A < 0 || state.B < 0 || state.C < 0 || state.B > m_caps.B || state.C > m_caps.C ||
        std::int64_t(state.A) + state.B + state.C != m_caps.A)
        return std::nullopt;
    if (state.C == 0)
        return std::uint32_t(state.B);
    if (state.B == 0)
        return m_row + std::uint32_t(state.C);
    if (state.A == 0)
        return 2 * m_row + std::uint32_t(state.B);
    if (state.B == m_caps.B)
        return 3 * m_row + std::uint32_t(state.C);
    if (state.C == m_caps.C)
        return 4 * m_row + std::uint32_t(state.B);
    return std::nullopt;
}

std::optional<std::uint64_t> BreadthFirstPours::distance(const CanState &state) const
{
    const std::optional<std::uint32_t> at = slot(state);
    if (!at || m_distance[*at] == kUnreached)
        return std::nullopt;
    return m_distance[*at];
}

std::vector<CanState> BreadthFirstPours::way(const CanState &state) const
{
    const std::optional<std::uint32_t> at = slot(state);
    if (!at || m_distance[*at] == kUnreached)
        return {};
    // The slots say where a state sits, so the way back is read off the parents' slots.
    auto stateOf = [this](std::uint32_t s) {
        const std::int32_t wall = std::int32_t(s / m_row);
        const std::int32_t v = std::int32_t(s % m_row);
        const std::int32_t a = m_caps.A;
        switch (wall) {
        case 0:
            return CanState{a - v, v, 0};
        case 1:
            return CanState{a - v, 0, v};
        case 2:
            return CanState{0, v, a - v};
        case 3:
            return CanState{a - m_caps.B - v, m_caps.B, v};
        default:
            return CanState{a - v - m_caps.C, v, m_caps.C};
        }
    };
    std::vector<CanState> states;
    // The start's parent stays kUnreached, which ends the walk there.
    for (std::uint32_t s = *at; s != kUnreached; s = m_parent[s])
        states.push_back(stateOf(s));
    std::reverse(states.begin(), states.end());
    return states;
}
