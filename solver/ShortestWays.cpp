#include "ShortestWays.h"

#include "PouringRules.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

using u64 = std::uint64_t;

// A walk along a cycle after a few opening states: forward for the run that pours A into C
// first, backward for the other run, which passes the same states in reverse order.
class CycleWayLines final : public StepSequence
{
public:
    CycleWayLines(std::vector<CanState> opening, const PouringCycle &cycle, u64 from, bool backward,
                  u64 pours)
        : m_opening(std::move(opening)), m_cycle(cycle), m_from(from), m_backward(backward),
          m_size(m_opening.size() + pours + 1)
    {
    }

    [[nodiscard]] std::uint64_t size() const override { return m_size; }
    [[nodiscard]] CanState state(std::uint64_t index) const override
    {
        assert(index < m_size);
        if (index < m_opening.size())
            return m_opening[index];
        const u64 along = (index - m_opening.size()) % m_cycle.length();
        return m_cycle.stateAfter(m_backward ? m_from + m_cycle.length() - along : m_from + along);
    }

private:
    std::vector<CanState> m_opening;
    PouringCycle m_cycle;
    u64 m_from;
    bool m_backward;
    u64 m_size;
};

} // namespace

ShortestWays::ShortestWays(std::int32_t capA, std::int32_t capB, std::int32_t capC)
    : m_a(capA), m_b(std::min(capB, capA)), m_c(std::min(capC, capA)),
      m_rectangle(std::int64_t(m_a) >= std::int64_t(m_b) + m_c), m_start(m_a, m_b, m_c)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1);
    if (m_rectangle)
        return;
    // The corners A empty and B full (P) or C full (Q); the second run leads from P to Q in
    // one pour, the first from Q to P, so they share one cycle.
    const CanState p{0, m_b, m_a - m_b};
    const CanState q{0, m_a - m_c, m_c};
    m_indexP = m_start.pourIndex(p);
    if (!m_indexP) {
        // Neither corner is the start cycle's: P is the cut with the sum capA on a cycle of its
        // own. (With capB = capA or capC = capA a corner is next to the start.)
        assert(m_b < m_a && m_c < m_a);
        m_second.emplace(m_a, m_b, m_c, std::uint64_t(m_a));
        return;
    }
    m_indexQ = m_start.pourIndex(q);
    assert(m_indexQ);
    // A full can B leaves nothing to open with: the second pour would move nothing.
    if (m_b == m_a)
        m_indexP.reset();
    if (m_c == m_a)
        m_indexQ.reset();
}

std::optional<ShortestWays::Place> ShortestWays::place(const CanState &state) const
{
    if (m_rectangle && state == CanState{m_a - m_b - m_c, m_b, m_c})
        return Place{Cycle::BothFull, 0};
    if (const std::optional<u64> k = m_start.pourIndex(state))
        return Place{Cycle::Start, *k};
    if (m_second) {
        if (const std::optional<u64> j = m_second->pourIndex(state))
            return Place{Cycle::Second, *j};
    }
    return std::nullopt;
}

ShortestWays::Choice ShortestWays::choose(const Place &place) const
{
    Choice best;
    auto offer = [&](Shape shape, u64 pours) {
        if (pours < best.pours)
            best = {shape, pours};
    };
    switch (place.cycle) {
    case Cycle::BothFull:
        return {Shape::BothFull, 2};
    case Cycle::Start: {
        const u64 L = m_start.length();
        const u64 k = place.index;
        best = {Shape::FirstRun, k};
        if (k == 0)
            return best;
        offer(Shape::SecondRun, L - k);
        if (m_indexP)
            offer(Shape::ViaBFull, 2 + (k + L - *m_indexP) % L);
        if (m_indexQ)
            offer(Shape::ViaCFull, 2 + (*m_indexQ + L - place.index) % L);
        return best;
    }
    case Cycle::Second:
        break;
    }
    // The second cycle runs from P (index 0) round to Q (index L' - 1), whose next pour is P.
    const u64 last = m_second->length() - 1;
    best = {Shape::ViaBFull, 2 + place.index};
    offer(Shape::ViaCFull, 2 + (last - place.index));
    return best;
}

std::uint64_t ShortestWays::pours(const Place &place) const
{
    return choose(place).pours;
}

std::optional<std::uint64_t> ShortestWays::pours(const CanState &state) const
{
    const std::optional<Place> at = place(state);
    if (!at)
        return std::nullopt;
    return pours(*at);
}

std::unique_ptr<StepSequence> ShortestWays::way(const CanState &state) const
{
    const std::optional<Place> at = place(state);
    if (!at)
        return nullptr;
    const Choice choice = choose(*at);
    const CanState start{m_a, 0, 0};
    const CanState bFull{m_a - m_b, m_b, 0};
    const CanState cFull{m_a - m_c, 0, m_c};
    const bool second = at->cycle == Cycle::Second;
    const PouringCycle &cycle = second ? *m_second : m_start;
    switch (choice.shape) {
    case Shape::FirstRun:
        return std::make_unique<CycleWayLines>(std::vector<CanState>{}, m_start, 0, false,
                                               choice.pours);
    case Shape::SecondRun:
        return std::make_unique<CycleWayLines>(std::vector<CanState>{}, m_start, 0, true,
                                               choice.pours);
    case Shape::ViaBFull:
        return std::make_unique<CycleWayLines>(std::vector<CanState>{start, bFull}, cycle,
                                               second ? 0 : *m_indexP, false, choice.pours - 2);
    case Shape::ViaCFull:
        return std::make_unique<CycleWayLines>(std::vector<CanState>{start, cFull}, cycle,
                                               second ? cycle.length() - 1 : *m_indexQ, true,
                                               choice.pours - 2);
    case Shape::BothFull:
        break;
    }
    return std::make_unique<ListedSteps>(std::vector<CanState>{start, bFull, state});
}

void ShortestWays::forEachState(
    const std::function<void(const CanState &, std::uint64_t)> &visit) const
{
    forEachStateWhile([&](const CanState &state, std::uint64_t pours) {
        visit(state, pours);
        return true;
    });
}

bool ShortestWays::forEachStateWhile(
    const std::function<bool(const CanState &, std::uint64_t)> &visit) const
{
    // Both cycles are walked by the first run's table. With no capacity above capA the first
    // rule that holds on a state of a cycle always moves something.
    const Capacities caps{m_a, m_b, m_c};
    auto step = [&](CanState &state) {
        [[maybe_unused]] const bool poured = pourOnce<kRulesViaC>(caps, state);
        assert(poured && "a state with no can empty or full");
    };
    CanState state{m_a, 0, 0};
    for (u64 k = 0; k < m_start.length(); ++k) {
        if (!visit(state, pours(Place{Cycle::Start, k})))
            return false;
        step(state);
    }
    assert((state == CanState{m_a, 0, 0}));
    if (m_second) {
        state = {0, m_b, m_a - m_b};
        for (u64 j = 0; j < m_second->length(); ++j) {
            if (!visit(state, pours(Place{Cycle::Second, j})))
                return false;
            step(state);
        }
    }
    return !m_rectangle || visit({m_a - m_b - m_c, m_b, m_c}, 2);
}

std::vector<std::uint64_t> ShortestWays::straightStretches(Cycle cycle) const
{
    if (cycle == Cycle::Second)
        return {0, m_second->length()};
    // On the start cycle k and L - k run straight everywhere, the openings' pours
    // 2 + (k - kP) mod L and 2 + (kQ - k) mod L jump after kP - 1 and after kQ.
    const u64 L = m_start.length();
    std::vector<u64> bounds{0, L};
    if (m_indexP && *m_indexP > 0)
        bounds.push_back(*m_indexP);
    if (m_indexQ && *m_indexQ + 1 < L)
        bounds.push_back(*m_indexQ + 1);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

std::optional<std::uint64_t> ShortestWays::leastPours(Cycle cycle, const IndexBound &first,
                                                      const IndexBound &last) const
{
    if (cycle == Cycle::BothFull || (cycle == Cycle::Second && !m_second))
        return std::nullopt;
    // Within a straight stretch every shape's pours rise or fall with the index, so the least
    // of their minimum is taken at the least or at the greatest index of the set.
    std::optional<u64> least;
    const std::vector<u64> bounds = straightStretches(cycle);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const u64 lo = bounds[i];
        const u64 hi = bounds[i + 1] - 1;
        const std::optional<u64> low = first(lo, hi);
        if (!low)
            continue;
        const std::optional<u64> high = last(lo, hi);
        assert(high && *high >= *low && *high <= hi);
        const u64 pours =
            std::min(this->pours(Place{cycle, *low}), this->pours(Place{cycle, *high}));
        least = least ? std::min(*least, pours) : pours;
    }
    return least;
}

std::uint64_t ShortestWays::reachableCount() const
{
    return m_start.length() + (m_second ? m_second->length() : 0) + (m_rectangle ? 1 : 0);
}

ShortestWays::Farthest ShortestWays::farthest() const
{
    // On a straight stretch the pours are the least of a rising and a falling line, so they rise
    // and then fall: the first index where they stop rising holds the stretch's most.
    Farthest best{CanState{m_a, 0, 0}, 0};
    auto walk = [&](Cycle cycle, const PouringCycle &states) {
        const std::vector<u64> bounds = straightStretches(cycle);
        for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
            u64 lo = bounds[i];
            u64 hi = bounds[i + 1] - 1;
            while (lo < hi) {
                const u64 mid = lo + (hi - lo) / 2;
                if (pours(Place{cycle, mid + 1}) > pours(Place{cycle, mid}))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            const u64 most = pours(Place{cycle, lo});
            if (most > best.pours)
                best = {states.stateAfter(lo), most};
        }
    };
    walk(Cycle::Start, m_start);
    if (m_second)
        walk(Cycle::Second, *m_second);
    if (m_rectangle && best.pours < 2)
        best = {CanState{m_a - m_b - m_c, m_b, m_c}, 2};
    return best;
}
