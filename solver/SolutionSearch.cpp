#include "SolutionSearch.h"

#include "PouringCycle.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// Capacities above capA: the runs never come back to the start, so nothing is listed.
class NoSolutions final : public SolutionSequence
{
public:
    std::optional<Solution> next() override { return std::nullopt; }
};

// The order of the list: A falling, then B falling.
bool comesBefore(const CanState &x, const CanState &y)
{
    return x.A != y.A ? x.A > y.A : x.B > y.B;
}

std::uint64_t pourCountAt(const PouringCycle &cycle, std::uint64_t index)
{
    return index == 0 ? cycle.length() : std::min(index, cycle.length() - index);
}

// The reachable states of one whole edge of the lattice, B full or C full, when that capacity is
// the goal. There each cut of the cycle with its sum in a range gives one state, and A falls as
// the sum grows, so the edge is listed by walking the cut sums upward. Sums are found with the
// cycle's first-cut query, never by testing sums one by one: on a sparse orbit the reachable sums
// can lie 2^30 apart.
class EdgeStream
{
public:
    enum class Edge
    {
        BFull,
        CFull
    };

    EdgeStream(const PouringCycle &cycle, std::int64_t a, std::int64_t b, std::int64_t c, Edge edge)
        : m_cycle(&cycle), m_edge(edge), m_a(a), m_b(b), m_c(c)
    {
        if (edge == Edge::BFull) {
            // (a - s, b, s - b): B full and C not, for b <= s <= min(a, b + c - 1).
            m_next = b;
            m_last = std::min(a, b + c - 1);
            m_base = a;
        } else {
            // (a - c - s, s, c): the pour of A into C, from a cut with s < b and s <= a - c.
            m_next = 0;
            m_last = std::min(b - 1, a - c);
            m_base = a - c;
        }
    }

    [[nodiscard]] const Solution *peek()
    {
        if (!m_head && m_next <= m_last) {
            const std::optional<PouringCycle::Cut> cut =
                m_cycle->firstCut(std::uint64_t(m_next), std::uint64_t(m_last));
            if (cut) {
                const auto s = static_cast<std::int64_t>(cut->sum);
                const std::uint64_t index = cut->pours + (m_edge == Edge::CFull ? 1 : 0);
                m_head = Solution{stateOf(s), pourCountAt(*m_cycle, index)};
                m_headSum = s;
            } else {
                m_next = m_last + 1;
            }
        }
        return m_head ? &*m_head : nullptr;
    }

    void pop()
    {
        m_next = m_headSum + 1;
        m_head.reset();
    }

    // The states still to come whose A is above t.
    [[nodiscard]] std::uint64_t countAbove(std::int64_t t) const
    {
        const std::int64_t last = std::min(m_last, m_base - t - 1);
        if (last < m_next)
            return 0;
        return m_cycle->countCuts(std::uint64_t(m_next), std::uint64_t(last));
    }

    void dropAbove(std::int64_t t)
    {
        if (m_base - t > m_next) {
            m_next = m_base - t;
            m_head.reset();
        }
    }

private:
    [[nodiscard]] CanState stateOf(std::int64_t s) const
    {
        if (m_edge == Edge::BFull)
            return {std::int32_t(m_a - s), std::int32_t(m_b), std::int32_t(s - m_b)};
        return {std::int32_t(m_a - m_c - s), std::int32_t(s), std::int32_t(m_c)};
    }

    const PouringCycle *m_cycle;
    Edge m_edge;
    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_c;
    std::int64_t m_base = 0; // A = m_base - s
    std::int64_t m_next = 0; // the least cut sum not yet passed
    std::int64_t m_last = 0;
    std::optional<Solution> m_head;
    std::int64_t m_headSum = 0;
};

// The list from the cycle in closed form. A reachable state has a can empty or full, so a goal
// that is no capacity leaves at most a dozen candidates, each asked once; a goal equal to capB
// or capC adds a whole edge, which is merged in lazily.
class CycleSolutions final : public SolutionSequence
{
public:
    CycleSolutions(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal)
        : m_cycle(capA, capB, capC), m_capA(capA)
    {
        const std::int64_t a = capA;
        const std::int64_t b = capB;
        const std::int64_t c = capC;
        const std::int64_t v = goal;
        if (v == b)
            m_bEdge.emplace(m_cycle, a, b, c, EdgeStream::Edge::BFull);
        if (v == c)
            m_cEdge.emplace(m_cycle, a, b, c, EdgeStream::Edge::CFull);

        std::vector<CanState> candidates;
        auto consider = [&](std::int64_t A, std::int64_t B, std::int64_t C) {
            if (A < 0 || A > a || B < 0 || B > b || C < 0 || C > c)
                return;
            if ((m_bEdge && B == b) || (m_cEdge && C == c))
                return; // listed with its edge
            candidates.push_back({std::int32_t(A), std::int32_t(B), std::int32_t(C)});
        };
        // One can holds the goal, a second is empty or full, the third holds the rest.
        for (const std::int64_t B : {std::int64_t(0), b}) {
            consider(v, B, a - v - B);
            consider(a - v - B, B, v);
        }
        for (const std::int64_t C : {std::int64_t(0), c}) {
            consider(v, a - v - C, C);
            consider(a - v - C, v, C);
        }
        for (const std::int64_t A : {std::int64_t(0), a}) {
            consider(A, v, a - A - v);
            consider(A, a - A - v, v);
        }
        std::sort(candidates.begin(), candidates.end(), comesBefore);
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const CanState &state : candidates) {
            const std::uint64_t pours = m_cycle.pourCount(state);
            if (pours > 0)
                m_points.push_back({state, pours});
        }
    }

    CycleSolutions(const CycleSolutions &) = delete;
    CycleSolutions &operator=(const CycleSolutions &) = delete;

    std::optional<Solution> next() override
    {
        const Source source = firstSource();
        if (source == Source::None)
            return std::nullopt;
        return take(source);
    }

    std::uint64_t skip(std::uint64_t count) override
    {
        if (count == 0)
            return 0;
        const std::uint64_t total = countAbove(-1);
        if (count >= total) {
            dropAbove(-1);
            return total;
        }
        // The lines still to come are ordered by A falling: find the A of the line `count`
        // lines ahead, drop every line above it at once and step over the few with that A.
        std::int64_t above = -1;      // countAbove(above) > count
        std::int64_t atMost = m_capA; // countAbove(atMost) <= count
        while (atMost - above > 1) {
            const std::int64_t mid = above + (atMost - above) / 2;
            if (countAbove(mid) <= count)
                atMost = mid;
            else
                above = mid;
        }
        std::uint64_t skipped = countAbove(atMost);
        dropAbove(atMost);
        for (; skipped < count; ++skipped)
            take(firstSource());
        return count;
    }

private:
    enum class Source
    {
        None,
        Points,
        BEdge,
        CEdge
    };

    [[nodiscard]] Source firstSource()
    {
        Source source = Source::None;
        const CanState *best = nullptr;
        auto offer = [&](const Solution *candidate, Source from) {
            if (candidate && (!best || comesBefore(candidate->state, *best))) {
                best = &candidate->state;
                source = from;
            }
        };
        offer(m_nextPoint < m_points.size() ? &m_points[m_nextPoint] : nullptr, Source::Points);
        if (m_bEdge)
            offer(m_bEdge->peek(), Source::BEdge);
        if (m_cEdge)
            offer(m_cEdge->peek(), Source::CEdge);
        return source;
    }

    Solution take(Source source)
    {
        Solution solution;
        switch (source) {
        case Source::Points:
            solution = m_points[m_nextPoint++];
            break;
        case Source::BEdge:
            solution = *m_bEdge->peek();
            m_bEdge->pop();
            break;
        case Source::CEdge:
            solution = *m_cEdge->peek();
            m_cEdge->pop();
            break;
        case Source::None:
            break;
        }
        return solution;
    }

    [[nodiscard]] std::uint64_t countAbove(std::int64_t t) const
    {
        std::uint64_t count = 0;
        for (std::size_t i = m_nextPoint; i < m_points.size(); ++i)
            count += m_points[i].state.A > t ? 1 : 0;
        if (m_bEdge)
            count += m_bEdge->countAbove(t);
        if (m_cEdge)
            count += m_cEdge->countAbove(t);
        return count;
    }

    void dropAbove(std::int64_t t)
    {
        while (m_nextPoint < m_points.size() && m_points[m_nextPoint].state.A > t)
            ++m_nextPoint;
        if (m_bEdge)
            m_bEdge->dropAbove(t);
        if (m_cEdge)
            m_cEdge->dropAbove(t);
    }

    PouringCycle m_cycle; // the edges point to it: the list is neither copied nor moved
    std::int64_t m_capA;
    std::vector<Solution> m_points; // the boundary candidates that are reached, in list order
    std::size_t m_nextPoint = 0;
    std::optional<EdgeStream> m_bEdge;
    std::optional<EdgeStream> m_cEdge;
};

} // namespace

std::unique_ptr<SolutionSequence> searchSolutions(std::int32_t capA, std::int32_t capB,
                                                  std::int32_t capC, std::int32_t goal)
{
    assert(capA >= 1 && capB >= 1 && capC >= 1 && goal >= 1);
    if (capA < capB || capA < capC)
        return std::make_unique<NoSolutions>();
    return std::make_unique<CycleSolutions>(capA, capB, capC, goal);
}
