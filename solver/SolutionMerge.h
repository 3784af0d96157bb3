#pragma once
// What the fixed runs' list and the shortest-ways list share: the few boundary states that hold
// the goal, and the lazy merge of those with up to two whole edges (B full, C full) in list
// order, with a skip that jumps in O(log capA) count queries. The lists differ only in the cycles
// their states lie on and in the pour count of a state (ListCycles).

#include "CanState.h"
#include "Pour.h"
#include "PouringCycle.h"
#include "Solution.h"
#include "SolutionSearch.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The order of a solution list: A falling, then B falling.
[[nodiscard]] inline bool comesBefore(const CanState &x, const CanState &y)
{
    return x.A != y.A ? x.A > y.A : x.B > y.B;
}

// What one list makes of the cycles: where its reachable states lie and how many pours it lists
// for each.
class ListCycles
{
public:
    ListCycles() = default;
    ListCycles(const ListCycles &) = delete; // the list's edges point to it
    ListCycles &operator=(const ListCycles &) = delete;
    virtual ~ListCycles() = default;

    // The capacities, each 1 <= cap <= capA.
    [[nodiscard]] virtual Capacities capacities() const = 0;
    // The cycles of the first run that hold the reachable states other than the corners where
    // two walls meet: one or two, none null, each counted from its origin.
    [[nodiscard]] virtual std::span<const PouringCycle *const> cycles() const = 0;
    // The pours listed for the state after `index` pours from the origin of cycles()[cycle].
    [[nodiscard]] virtual std::uint64_t poursAt(std::size_t cycle, std::uint64_t index) const = 0;
    // The pours listed for `state`, or nothing when the list leaves it out.
    [[nodiscard]] virtual std::optional<std::uint64_t> poursTo(const CanState &state) const = 0;
};

// The list of `goal` (>= 1) from `cycles`, every solution in O(log capA), skip in O(log^2 capA).
[[nodiscard]] std::unique_ptr<SolutionSequence>
mergedSolutions(std::unique_ptr<const ListCycles> cycles, std::int32_t goal);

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
