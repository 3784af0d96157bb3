#include "ShortestSolutions.h"

#include "ShortestWays.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

using u64 = std::uint64_t;

// The order of the list: A falling, then B falling.
bool comesBefore(const CanState &x, const CanState &y)
{
    return x.A != y.A ? x.A > y.A : x.B > y.B;
}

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
        if (v > a)
            return;
        if (v == b)
            m_bEdge.emplace(m_ways, EdgeStream::Edge::BFull);
        if (v == c)
            m_cEdge.emplace(m_ways, EdgeStream::Edge::CFull);

        std::vector<CanState> candidates;
        auto consider = [&](std::int64_t A, std::int64_t B, std::int64_t C) {
            if (A < 0 || A > a || B < 0 || B > b || C < 0 || C > c)
                return;
            // Listed with its edge; B and C both full is on neither edge.
            if ((m_bEdge && B == b && C < c) || (m_cEdge && C == c && B < b))
                return;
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
            if (const std::optional<u64> pours = m_ways.pours(state))
                m_points.push_back({state, *pours});
        }
    }

    ShortestSolutionList(const ShortestSolutionList &) = delete;
    ShortestSolutionList &operator=(const ShortestSolutionList &) = delete;

    std::optional<Solution> next() override
    {
        const Source source = firstSource();
        if (source == Source::None)
            return std::nullopt;
        return take(source);
    }

    u64 skip(u64 count) override
    {
        const u64 total = countAbove(-1);
        if (count >= total) {
            dropAbove(-1);
            return total;
        }
        // The lines still to come are ordered by A falling: find the A of the line `count`
        // lines ahead, drop every line above it at once and step over the few with that A.
        std::int64_t above = -1;             // countAbove(above) > count
        std::int64_t atMost = m_ways.capA(); // countAbove(atMost) <= count
        while (atMost - above > 1) {
            const std::int64_t mid = above + (atMost - above) / 2;
            if (countAbove(mid) <= count)
                atMost = mid;
            else
                above = mid;
        }
        u64 skipped = countAbove(atMost);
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

    [[nodiscard]] u64 countAbove(std::int64_t t) const
    {
        u64 count = 0;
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

    ShortestWays m_ways;            // the edges point to it: the list is neither copied nor moved
    std::vector<Solution> m_points; // the candidates that are reached, in list order
    std::size_t m_nextPoint = 0;
    std::optional<EdgeStream> m_bEdge;
    std::optional<EdgeStream> m_cEdge;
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
