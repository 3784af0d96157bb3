#pragma once
// What the fixed runs' list and the shortest-ways list share: the few boundary states that hold
// the goal, and the lazy merge of those with up to two whole edges (B full, C full) in list
// order, with a skip that jumps in O(log capA) count queries.

#include "CanState.h"
#include "Solution.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// The order of a solution list: A falling, then B falling.
[[nodiscard]] inline bool comesBefore(const CanState &x, const CanState &y)
{
    return x.A != y.A ? x.A > y.A : x.B > y.B;
}

// The states in which one can holds `goal` and a second is empty or full, in list order and
// each once, leaving out those `listedElsewhere` names (the states an edge list brings).
// A reachable state other than the start has a can empty or full, so these are all candidates
// of a goal that is no capacity: at most a dozen.
template<class ListedElsewhere>
[[nodiscard]] std::vector<CanState> boundaryCandidates(std::int64_t a, std::int64_t b,
                                                       std::int64_t c, std::int64_t v,
                                                       ListedElsewhere listedElsewhere)
{
    std::vector<CanState> candidates;
    auto consider = [&](std::int64_t A, std::int64_t B, std::int64_t C) {
        if (A < 0 || A > a || B < 0 || B > b || C < 0 || C > c)
            return;
        if (listedElsewhere(B, C))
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

// The boundary solutions (`points`, in list order) merged with the edge lists. An Edge offers
// peek() (its next solution or null), pop(), countAbove(t) (how many still to come have A > t)
// and dropAbove(t).
template<class Edge> struct SolutionMerge
{
    std::int64_t capA = 1;
    std::vector<Solution> points;
    std::size_t nextPoint = 0;
    std::optional<Edge> bEdge;
    std::optional<Edge> cEdge;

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
        std::int64_t above = -1;    // countAbove(above) > count
        std::int64_t atMost = capA; // countAbove(atMost) <= count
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
        offer(nextPoint < points.size() ? &points[nextPoint] : nullptr, Source::Points);
        if (bEdge)
            offer(bEdge->peek(), Source::BEdge);
        if (cEdge)
            offer(cEdge->peek(), Source::CEdge);
        return source;
    }

    Solution take(Source source)
    {
        Solution solution;
        switch (source) {
        case Source::Points:
            solution = points[nextPoint++];
            break;
        case Source::BEdge:
            solution = *bEdge->peek();
            bEdge->pop();
            break;
        case Source::CEdge:
            solution = *cEdge->peek();
            cEdge->pop();
            break;
        case Source::None:
            break;
        }
        return solution;
    }

    [[nodiscard]] std::uint64_t countAbove(std::int64_t t) const
    {
        std::uint64_t count = 0;
        for (std::size_t i = nextPoint; i < points.size(); ++i)
            count += points[i].state.A > t ? 1 : 0;
        if (bEdge)
            count += bEdge->countAbove(t);
        if (cEdge)
            count += cEdge->countAbove(t);
        return count;
    }

    void dropAbove(std::int64_t t)
    {
        while (nextPoint < points.size() && points[nextPoint].state.A > t)
            ++nextPoint;
        if (bEdge)
            bEdge->dropAbove(t);
        if (cEdge)
            cEdge->dropAbove(t);
    }
};
