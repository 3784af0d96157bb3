#include "SolutionMerge.h"

#include <algorithm>
#include <cassert>

namespace {

using u64 = std::uint64_t;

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
