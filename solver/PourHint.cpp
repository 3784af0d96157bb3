#include "PourHint.h"

#include "ShortestWays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

// The distance to a goal that no pours reach.
constexpr std::uint64_t kInfinite = std::numeric_limits<std::uint64_t>::max();

// The states a search has visited, by B and C (A follows from them): open addressing in one
// flat table, taken zeroed from calloc, whose large blocks come as fresh pages that need no
// clearing. It is sized once for what the search can visit: the budget, or for small volumes
// every state with a can empty or full (where all pours end) and the one it starts from.
class VisitedStates
{
public:
    VisitedStates(std::uint64_t budget, std::int32_t capA)
    {
        const std::uint64_t most = std::min(budget, 5 * (std::uint64_t(capA) + 1) + 1);
        resize(std::bit_ceil(2 * std::clamp<std::uint64_t>(most, 16, kMaxReserved)));
    }

    // Whether `state` is new; it is visited from now on.
    bool insert(const CanState &state)
    {
        if (2 * (m_size + 1) > m_capacity)
            resize(2 * m_capacity);
        return place(keyOf(state));
    }

private:
    // Beyond this the table grows as it fills: a budget may be larger than any search needs.
    static constexpr std::uint64_t kMaxReserved = std::uint64_t(1) << 22;

    // B and C are below 2^31, so a key is never 0, the empty slot.
    static std::uint64_t keyOf(const CanState &state)
    {
        return ((std::uint64_t(std::uint32_t(state.B)) << 32) | std::uint32_t(state.C)) + 1;
    }

    bool place(std::uint64_t key)
    {
        const std::size_t mask = m_capacity - 1;
        for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> m_shift;; i = (i + 1) & mask) {
            if (m_slots[i] == key)
                return false;
            if (m_slots[i] == 0) {
                m_slots[i] = key;
                ++m_size;
                return true;
            }
        }
    }

    void resize(std::size_t capacity)
    {
        Slots old = std::move(m_slots);
        const std::size_t oldCapacity = m_capacity;
        m_slots.reset(static_cast<std::uint64_t *>(std::calloc(capacity, sizeof(std::uint64_t))));
        if (!m_slots)
            throw std::bad_alloc();
        m_capacity = capacity;
        m_shift = 64 - std::countr_zero(capacity);
        m_size = 0;
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i] != 0)
                place(old[i]);
        }
    }

    struct Free
    {
        void operator()(std::uint64_t *p) const { std::free(p); }
    };
    using Slots = std::unique_ptr<std::uint64_t[], Free>;

    Slots m_slots;
    std::size_t m_capacity = 0;
    int m_shift = 64;
    std::uint64_t m_size = 0;
};

// Breadth-first from `start` over all pours, in the order of kPours, so the first state found
// that holds the goal ends a shortest way. Nothing when more than `budget` states would be
// visited before.
std::optional<PourHint> searchHint(const Capacities &caps, std::int32_t goal, const CanState &start,
                                   std::uint64_t budget)
{
    struct Node
    {
        CanState state;
        std::uint8_t firstPour;
    };
    if (budget == 0)
        return std::nullopt;
    VisitedStates seen(budget, caps.A);
    seen.insert(start);
    std::uint64_t visited = 1;
    std::vector<Node> frontier{{start, 0}};
    std::vector<Node> next;
    for (std::uint64_t depth = 1; !frontier.empty(); ++depth) {
        next.clear();
        for (const Node &node : frontier) {
            for (std::uint8_t i = 0; i < kPours.size(); ++i) {
                const std::optional<CanState> to = poured(caps, node.state, kPours[i]);
                if (!to || !seen.insert(*to))
                    continue;
                if (++visited > budget)
                    return std::nullopt;
                const std::uint8_t first = depth == 1 ? i : node.firstPour;
                if (holdsGoal(*to, goal))
                    return PourHint{PourHint::Kind::Next, kPours[first], depth};
                next.push_back({*to, first});
            }
        }
        frontier.swap(next);
    }
    return PourHint{PourHint::Kind::Unreachable};
}

// Exact distances to the goal from the cycle structure of the pours, in O(log capA) each.
//
// After a pour some can is empty or full, so every reachable state lies on the border. There the
// pours that keep to the border's cycles are the step forward and the step back along the cycle
// of the pouring run that pours A into C first; every other pour ends at one of the few corners
// of the border (the start, B full, C full, and the states where two walls meet). So a shortest
// way from x either walks x's cycle to the goal, or reaches a corner u (at most four pours, as
// the start is two pours from anywhere and every corner two from the start) and walks u's cycle:
//   d(x) = min(cycle(x), min over corners u of d(x, u) + cycle(u)).
// The reachable states lie on the start cycle, on a second cycle through the corners with A
// empty, or are the state with B and C full; ShortestWays places each on its cycle.
// Why this is exact, step by step (the split at the last corner, the corners' neighbours, the
// backward walk by real pours): solver/PourHint.md.
class CycleDistances
{
public:
    CycleDistances(const Capacities &caps, std::int32_t goal)
        : m_caps(caps), m_ways(caps.A, caps.B, caps.C), m_goal(goal)
    {
        const std::int32_t a = m_ways.capA();
        const std::int32_t b = m_ways.capB();
        const std::int32_t c = m_ways.capC();
        m_corners = {CanState{a, 0, 0}, CanState{a - b, b, 0}, CanState{a - c, 0, c}};
        if (std::int64_t(a) >= std::int64_t(b) + c)
            m_corners.push_back({a - b - c, b, c});
        else
            m_corners.insert(m_corners.end(), {CanState{0, b, a - b}, CanState{0, a - c, c}});
        // A goal of B's or C's capacity is two pours from anywhere: fill that can from the
        // others. Otherwise only the few border states on the goal lines can hold it.
        m_nearGoal = goal == b || goal == c;
        if (!m_nearGoal)
            collectGoalPlaces();
    }

    // The pours from x to the nearest state that holds the goal: kInfinite when none is reachable,
    // nothing when x is off the reachable cycles (the start state does not reach it).
    [[nodiscard]] std::optional<std::uint64_t> distance(const CanState &x) const
    {
        if (holdsGoal(x, m_goal))
            return 0;
        const std::vector<Reached> near = ball(x, m_nearGoal ? 2 : 4);
        std::uint64_t best = kInfinite;
        if (m_nearGoal) {
            for (const Reached &r : near) {
                if (holdsGoal(r.state, m_goal))
                    best = std::min(best, r.pours);
            }
            return best;
        }
        const std::optional<std::uint64_t> walk = alongCycle(x);
        if (!walk)
            return std::nullopt;
        best = *walk;
        for (const Reached &r : near) {
            if (std::find(m_corners.begin(), m_corners.end(), r.state) == m_corners.end())
                continue;
            const std::optional<std::uint64_t> rest = alongCycle(r.state);
            if (rest && *rest != kInfinite)
                best = std::min(best, r.pours + *rest);
        }
        return best;
    }

private:
    struct Reached
    {
        CanState state;
        std::uint64_t pours;
    };
    using Place = ShortestWays::Place;
    using Cycle = ShortestWays::Cycle;

    // Every state within `depth` pours of x, with its distance.
    [[nodiscard]] std::vector<Reached> ball(const CanState &x, std::uint64_t depth) const
    {
        std::vector<Reached> reached{{x, 0}};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const Reached from = reached[i];
            if (from.pours == depth)
                continue;
            for (const Pour &pour : kPours) {
                const std::optional<CanState> to = poured(m_caps, from.state, pour);
                if (!to)
                    continue;
                const bool known = std::any_of(reached.begin(), reached.end(),
                                               [&](const Reached &r) { return r.state == *to; });
                if (!known)
                    reached.push_back({*to, from.pours + 1});
            }
        }
        return reached;
    }

    // The pours from y along its cycle, either way, to a state that holds the goal; nothing
    // when y is not reachable.
    [[nodiscard]] std::optional<std::uint64_t> alongCycle(const CanState &y) const
    {
        const std::optional<Place> place = m_ways.place(y);
        if (!place)
            return std::nullopt;
        if (place->cycle == Cycle::BothFull)
            return holdsGoal(y, m_goal) ? 0 : kInfinite; // its pours lead to corners only
        const std::uint64_t length = place->cycle == Cycle::Start ? m_ways.startCycle().length()
                                                                  : m_ways.secondCycle()->length();
        std::uint64_t best = kInfinite;
        for (const Place &t : m_goalPlaces) {
            if (t.cycle != place->cycle)
                continue;
            const std::uint64_t forward = (t.index + length - place->index) % length;
            best = std::min({best, forward, (length - forward) % length});
        }
        return best;
    }

    // Where the goal can be held on the border: one can at the goal and a second at a wall
    // (empty or full), the third making up the rest. The places of those that are reachable.
    void collectGoalPlaces()
    {
        const std::array<std::int32_t, 3> caps{m_ways.capA(), m_ways.capB(), m_ways.capC()};
        for (int holder = 0; holder < 3; ++holder) {
            if (m_goal > caps[holder])
                continue;
            for (int wall = 0; wall < 3; ++wall) {
                if (wall == holder)
                    continue;
                for (const std::int32_t level : {0, caps[wall]}) {
                    const int third = 3 - holder - wall;
                    std::array<std::int64_t, 3> v{};
                    v[holder] = m_goal;
                    v[wall] = level;
                    v[third] = std::int64_t(caps[0]) - m_goal - level;
                    if (v[third] < 0 || v[third] > caps[third])
                        continue;
                    const CanState t{std::int32_t(v[0]), std::int32_t(v[1]), std::int32_t(v[2])};
                    if (const std::optional<Place> place = m_ways.place(t))
                        m_goalPlaces.push_back(*place);
                }
            }
        }
    }

    Capacities m_caps;
    ShortestWays m_ways;
    std::int32_t m_goal;
    std::vector<CanState> m_corners;
    bool m_nearGoal = false;
    std::vector<Place> m_goalPlaces;
};

PourHint closedFormHint(const Capacities &caps, std::int32_t goal, const CanState &state)
{
    if (goal > caps.A)
        return {PourHint::Kind::Unreachable};
    const CycleDistances distances(caps, goal);
    PourHint best{PourHint::Kind::Unreachable};
    for (const Pour &pour : kPours) {
        const std::optional<CanState> to = poured(caps, state, pour);
        if (!to)
            continue;
        const std::optional<std::uint64_t> rest = distances.distance(*to);
        if (!rest)
            return {PourHint::Kind::Unknown}; // a way through it would not be seen
        if (*rest != kInfinite && (best.kind != PourHint::Kind::Next || *rest + 1 < best.pours))
            best = {PourHint::Kind::Next, pour, *rest + 1};
    }
    return best;
}

} // namespace

PourHint nextPourHint(const Capacities &caps, std::int32_t goal, const CanState &state,
                      std::uint64_t stateBudget)
{
    assert(caps.A >= 1 && caps.B >= 1 && caps.C >= 1 && goal >= 1);
    assert(fitsCapacities(caps, state));
    if (holdsGoal(state, goal))
        return {PourHint::Kind::Solved};
    if (const std::optional<PourHint> found = searchHint(caps, goal, state, stateBudget))
        return *found;
    return closedFormHint(caps, goal, state);
}
