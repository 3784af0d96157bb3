#include "SolutionMerge.h"

#include "Solution.h"

#include <algorithm>
#include <cassert>
#include <concepts>
#include <utility>
#include <vector>

namespace {

using u64 = std::uint64_t;

// A stream of solutions in list order, as one whole edge gives them: peek() shows the next one
// (null past the last), pop() passes it, countAbove(t) counts those still to come with A > t and
// dropAbove(t) passes them all at once.
// clang-format off
template<class Edge>
concept SolutionEdge = requires(Edge edge, const Edge &seen, std::int64_t t) {
    { edge.peek() } -> std::same_as<const Solution *>;
    edge.pop();
    { seen.countAbove(t) } -> std::same_as<std::uint64_t>;
    edge.dropAbove(t);
};
// clang-format on

// The boundary solutions merged with the edges, in list order.
template<SolutionEdge Edge> class SolutionMerge
{
public:
    // `points` in list order, none of them on an edge; every A at most capA.
    SolutionMerge(std::int64_t capA, std::vector<Solution> points, std::optional<Edge> bEdge,
                  std::optional<Edge> cEdge)
        : m_capA(capA), m_points(std::move(points)), m_bEdge(std::move(bEdge)),
          m_cEdge(std::move(cEdge))
    {
    }

    [[nodiscard]] std::optional<Solution> next()
    {
        const Source source = firstSource();
        if (source == Source::None)
            return std::nullopt;
        return take(source);
    }

    std::uint64_t skip(std::uint64_t count)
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

    std::int64_t m_capA;
    std::vector<Solution> m_points;
    std::size_t m_nextPoint = 0;
    std::optional<Edge> m_bEdge;
    std::optional<Edge> m_cEdge;
};

// The states in which one can holds `goal` and a second is empty or full, in list order and
// each once, leaving out those on a listed edge. A reachable state other than the start has a
// can empty or full, so these are all candidates of a goal that is no capacity: at most a dozen.
std::vector<CanState> boundaryCandidates(std::int64_t a, std::int64_t b, std::int64_t c,
                                         std::int64_t v, bool bEdge, bool cEdge)
{
    std::vector<CanState> candidates;
    auto consider = [&](std::int64_t A, std::int64_t B, std::int64_t C) {
        if (A < 0 || A > a || B < 0 || B > b || C < 0 || C > c)
            return;
        // B and C both full lies on neither edge.
        if ((bEdge && B == b && C < c) || (cEdge && C == c && B < b))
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
    return candidates;
}

// The reachable states of one whole edge, B full or C full, when that capacity is the goal. Each
// is a cut of one of the cycles with its sum in a range, and A falls as the sum grows, so the
// edge is listed by walking the cut sums upward over the cycles, with their first-cut query: on
// a sparse orbit the reachable sums can lie 2^30 apart.
class EdgeStream
{
public:
    enum class Edge
    {
        BFull,
        CFull
    };

    EdgeStream(const ListCycles &cycles, Edge edge)
        : m_cycles(&cycles), m_caps(cycles.capacities()), m_edge(edge)
    {
        const std::int64_t a = m_caps.A;
        const std::int64_t b = m_caps.B;
        const std::int64_t c = m_caps.C;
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
        std::size_t bestCycle = 0;
        const std::span<const PouringCycle *const> cycles = m_cycles->cycles();
        for (std::size_t i = 0; i < cycles.size(); ++i) {
            const std::optional<PouringCycle::Cut> cut =
                cycles[i]->firstCut(u64(m_next), best ? best->sum : u64(m_last));
            if (cut && (!best || cut->sum < best->sum)) {
                best = cut;
                bestCycle = i;
            }
        }
        if (!best) {
            m_next = m_last + 1;
            return nullptr;
        }
        const auto s = std::int64_t(best->sum);
        const u64 index = best->pours + (m_edge == Edge::CFull ? 1 : 0);
        m_head = Solution{stateOf(s), m_cycles->poursAt(bestCycle, index)};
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
        u64 count = 0;
        for (const PouringCycle *cycle : m_cycles->cycles())
            count += cycle->countCuts(u64(m_next), u64(last));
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
        if (m_edge == Edge::BFull)
            return {std::int32_t(m_caps.A - s), m_caps.B, std::int32_t(s - m_caps.B)};
        return {std::int32_t(m_caps.A - m_caps.C - s), std::int32_t(s), m_caps.C};
    }

    const ListCycles *m_cycles;
    Capacities m_caps;
    Edge m_edge;
    std::int64_t m_base = 0; // A = m_base - s
    std::int64_t m_next = 0; // the least cut sum not yet passed
    std::int64_t m_last = 0;
    std::optional<Solution> m_head;
    std::int64_t m_headSum = 0;
};

static_assert(SolutionEdge<EdgeStream>);

SolutionMerge<EdgeStream> mergeOf(const ListCycles &cycles, std::int64_t v)
{
    const Capacities caps = cycles.capacities();
    const std::int64_t a = caps.A;
    const std::int64_t b = caps.B;
    const std::int64_t c = caps.C;
    std::optional<EdgeStream> bEdge;
    std::optional<EdgeStream> cEdge;
    std::vector<Solution> points;
    if (v <= a) {
        if (v == b)
            bEdge.emplace(cycles, EdgeStream::Edge::BFull);
        if (v == c)
            cEdge.emplace(cycles, EdgeStream::Edge::CFull);
        for (const CanState &state :
             boundaryCandidates(a, b, c, v, bEdge.has_value(), cEdge.has_value())) {
            if (const std::optional<u64> pours = cycles.poursTo(state))
                points.push_back({state, *pours});
        }
    }
    return SolutionMerge<EdgeStream>(a, std::move(points), std::move(bEdge), std::move(cEdge));
}

// A goal that is no capacity leaves at most a dozen candidates, each asked once; a goal equal to
// capB or capC adds a whole edge, merged in lazily.
class MergedSolutions final : public SolutionSequence
{
public:
    MergedSolutions(std::unique_ptr<const ListCycles> cycles, std::int32_t goal)
        : m_cycles(std::move(cycles)), m_list(mergeOf(*m_cycles, goal))
    {
    }

    std::optional<Solution> next() override { return m_list.next(); }
    u64 skip(u64 count) override { return m_list.skip(count); }

private:
    std::unique_ptr<const ListCycles> m_cycles; // the edges point to it
    SolutionMerge<EdgeStream> m_list;
};

} // namespace

std::unique_ptr<SolutionSequence> mergedSolutions(std::unique_ptr<const ListCycles> cycles,
                                                  std::int32_t goal)
{
    assert(cycles && goal >= 1);
    return std::make_unique<MergedSolutions>(std::move(cycles), goal);
}
