#include "SolutionSearch.h"

#include "PouringCycle.h"
#include "SolutionMerge.h"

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
        : m_cycle(capA, capB, capC)
    {
        const std::int64_t a = capA;
        const std::int64_t b = capB;
        const std::int64_t c = capC;
        const std::int64_t v = goal;
        m_list.capA = a;
        if (v == b)
            m_list.bEdge.emplace(m_cycle, a, b, c, EdgeStream::Edge::BFull);
        if (v == c)
            m_list.cEdge.emplace(m_cycle, a, b, c, EdgeStream::Edge::CFull);
        const bool bEdge = m_list.bEdge.has_value();
        const bool cEdge = m_list.cEdge.has_value();
        const auto listedWithEdge = [&](std::int64_t B, std::int64_t C) {
            return (bEdge && B == b) || (cEdge && C == c);
        };
        for (const CanState &state : boundaryCandidates(a, b, c, v, listedWithEdge)) {
            const std::uint64_t pours = m_cycle.pourCount(state);
            if (pours > 0)
                m_list.points.push_back({state, pours});
        }
    }

    CycleSolutions(const CycleSolutions &) = delete;
    CycleSolutions &operator=(const CycleSolutions &) = delete;

    std::optional<Solution> next() override { return m_list.next(); }
    std::uint64_t skip(std::uint64_t count) override { return m_list.skip(count); }

private:
    PouringCycle m_cycle; // the edges point to it: the list is neither copied nor moved
    SolutionMerge<EdgeStream> m_list;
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
