#include "ShortestSolutions.h"

#include "ShortestWays.h"
#include "SolutionMerge.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

using u64 = std::uint64_t;

// The reachable states of one whole edge, B full or C full, when that capacity is the goal. Each
// is a cut of one of the cycles with its sum in a range, and A falls as the sum grows, so the
// edge is listed by walking the cut sums upward over both cycles, with the cycles' first-cut
// query: on a sparse orbit the reachable sums can lie 2^30 apart.
class EdgeStream
{
public:
    enum class Edge
    {
        BFull,
        CFull
    };

    EdgeStream(const ShortestWays &ways, Edge edge) : m_ways(&ways), m_edge(edge)
    {
        const std::int64_t a = ways.capA();
        const std::int64_t b = ways.capB();
        const std::int64_t c = ways.capC();
        if (edge == Edge::BFull) {
            // (a - s, b, s - b): B full and C not, after the pour of C into B.
            m_next = b;
            m_last = std::min(a, b + c - 1);
            m_base = a;
        } else {
            // (a - c - s, s, c): one pour after the cut s, which filled C from A; B not full.
            m_next = 0;
            m_last = std::min(b - 1, a - c);
            m_base = a - c;
        }
    }

    [[nodiscard]] const Solution *peek()
    {
        if (m_head || m_next > m_last)
            return m_head ? &*m_head : nullptr;
        std::optional<PouringCycle::Cut> best;
        ShortestWays::Cycle cycle = ShortestWays::Cycle::Start;
        auto offer = [&](const PouringCycle *on, ShortestWays::Cycle which) {
            if (!on)
                return;
            const std::optional<PouringCycle::Cut> cut =
                on->firstCut(u64(m_next), best ? best->sum : u64(m_last));
            if (cut && (!best || cut->sum < best->sum)) {
                best = cut;
                cycle = which;
            }
        };
        offer(&m_ways->startCycle(), ShortestWays::Cycle::Start);
        offer(m_ways->secondCycle(), ShortestWays::Cycle::Second);
        if (!best) {
            m_next = m_last + 1;
            return nullptr;
        }
        const auto s = std::int64_t(best->sum);
        const u64 index = best->pours + (m_edge == Edge::CFull ? 1 : 0);
        m_head = Solution{stateOf(s), m_ways->pours({cycle, index})};
        m_headSum = s;
        return &*m_head;
    }

    void pop()
    {
        m_next = m_headSum + 1;
        m_head.reset();
    }

    // The states still to come whose A is above t.
    [[nodiscard]] u64 countAbove(std::int64_t t) const
    {
        const std::int64_t last = std::min(m_last, m_base - t - 1);
        if (last < m_next)
            return 0;
        u64 count = m_ways->startCycle().countCuts(u64(m_next), u64(last));
        if (const PouringCycle *second = m_ways->secondCycle())
            count += second->countCuts(u64(m_next), u64(last));
        return count;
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
        const std::int64_t a = m_ways->capA();
        const std::int64_t b = m_ways->capB();
        const std::int64_t c = m_ways->capC();
        if (m_edge == Edge::BFull)
            return {std::int32_t(a - s), std::int32_t(b), std::int32_t(s - b)};
        return {std::int32_t(a - c - s), std::int32_t(s), std::int32_t(c)};
    }

    const ShortestWays *m_ways;
    Edge m_edge;
    std::int64_t m_base = 0; // A = m_base - s
    std::int64_t m_next = 0; // the least cut sum not yet passed
    std::int64_t m_last = 0;
    std::optional<Solution> m_head;
    std::int64_t m_headSum = 0;
};

// A reachable state other than the start has a can empty or full, so a goal that is no
// capacity leaves at most a dozen candidates, each asked once; a goal equal to capB or capC adds
// a whole edge, merged in lazily.
class ShortestSolutionList final : public SolutionSequence
{
public:
    ShortestSolutionList(std::int32_t capA, std::int32_t capB, std::int32_t capC, std::int32_t goal)
        : m_ways(capA, capB, capC)
    {
        assert(goal >= 1);
        const std::int64_t a = m_ways.capA();
        const std::int64_t b = m_ways.capB();
        const std::int64_t c = m_ways.capC();
        const std::int64_t v = goal;
        m_list.capA = a;
        if (v > a)
            return;
        if (v == b)
            m_list.bEdge.emplace(m_ways, EdgeStream::Edge::BFull);
        if (v == c)
            m_list.cEdge.emplace(m_ways, EdgeStream::Edge::CFull);
        const bool bEdge = m_list.bEdge.has_value();
        const bool cEdge = m_list.cEdge.has_value();
        // B and C both full lies on neither edge.
        const auto listedWithEdge = [&](std::int64_t B, std::int64_t C) {
            return (bEdge && B == b && C < c) || (cEdge && C == c && B < b);
        };
        for (const CanState &state : boundaryCandidates(a, b, c, v, listedWithEdge)) {
            if (const std::optional<u64> pours = m_ways.pours(state))
                m_list.points.push_back({state, *pours});
        }
    }

    ShortestSolutionList(const ShortestSolutionList &) = delete;
    ShortestSolutionList &operator=(const ShortestSolutionList &) = delete;

    std::optional<Solution> next() override { return m_list.next(); }
    u64 skip(u64 count) override { return m_list.skip(count); }

private:
    ShortestWays m_ways; // the edges point to it: the list is neither copied nor moved
    SolutionMerge<EdgeStream> m_list;
};

} // namespace

std::unique_ptr<SolutionSequence> shortestSolutions(std::int32_t capA, std::int32_t capB,
                                                    std::int32_t capC, std::int32_t goal)
{
    return std::make_unique<ShortestSolutionList>(capA, capB, capC, goal);
}

std::unique_ptr<StepSequence> shortestSteps(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                                            const CanState &target)
{
    return ShortestWays(capA, capB, capC).way(target);
}

void forEachReachableState(std::int32_t capA, std::int32_t capB, std::int32_t capC,
                           const std::function<void(const CanState &, std::uint64_t)> &visit)
{
    ShortestWays(capA, capB, capC).forEachState(visit);
}
