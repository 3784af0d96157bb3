#include "ListKind.h"

#include "Pour.h"
#include "ShortestSolutions.h"
#include "Solution.h"
#include "SolutionSteps.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct Volumes
{
    ListKind kind;
    std::int32_t capA, capB, capC, goal;
};

struct Row
{
    std::uint64_t row = 0;
    std::uint64_t pours = 0;
};

// Fewer pours first, then the earlier row.
bool isBetter(const Row &x, const Row &y)
{
    return x.pours != y.pours ? x.pours < y.pours : x.row < y.row;
}

std::unique_ptr<SolutionSequence> listOf(const Volumes &v)
{
    return solutionList(v.kind, v.capA, v.capB, v.capC, v.goal);
}

// The line at `row` < the list's length, read from a fresh list.
Solution lineAt(const Volumes &v, std::uint64_t row)
{
    const std::unique_ptr<SolutionSequence> list = listOf(v);
    list->skip(row);
    return *list->next();
}

// The row of `state` in the list of `rows` lines and the pours listed there, or nothing when the
// list leaves it out: a binary search over the list order, O(log rows) skips.
std::optional<Row> rowOf(const Volumes &v, std::uint64_t rows, const CanState &state)
{
    std::uint64_t before = 0;  // every line above `before` comes before `state`
    std::uint64_t from = rows; // no line from `from` on does
    while (before < from) {
        const std::uint64_t mid = before + (from - before) / 2;
        if (comesBefore(lineAt(v, mid).state, state))
            before = mid + 1;
        else
            from = mid;
    }
    if (from == rows)
        return std::nullopt;
    const Solution line = lineAt(v, from);
    return line.state == state ? std::optional<Row>(Row{from, line.pours}) : std::nullopt;
}

} // namespace

std::unique_ptr<SolutionSequence> solutionList(ListKind kind, std::int32_t capA, std::int32_t capB,
                                               std::int32_t capC, std::int32_t goal)
{
    return kind == ListKind::ShortestWays ? shortestSolutions(capA, capB, capC, goal)
                                          : searchSolutions(capA, capB, capC, goal);
}

std::unique_ptr<StepSequence> listSteps(ListKind kind, std::int32_t capA, std::int32_t capB,
                                        std::int32_t capC, const CanState &target)
{
    return kind == ListKind::ShortestWays ? shortestSteps(capA, capB, capC, target)
                                          : solutionSteps(capA, capB, capC, target);
}

// Why the three states settle a long list. Without a whole edge a list holds only the boundary
// states that hold the goal, at most a dozen (SolutionMerge.cpp), so a longer list has an edge,
// B full or C full, which it has only when the goal equals capB or capC, the capacities as the
// list reads them (the shortest ways count a capacity above capA as capA; the fixed runs' list is
// empty then). The pour from A that fills that can gives (capA - capB, capB, 0) or
// (capA - capC, 0, capC): it holds the goal, lies on the edge and is listed with 1 pour, as the
// shortest ways reach it with one pour and the fixed runs, whose cycle ends with it after L - 1
// of its L > 1 pours, count the shorter run. Every other state but the start takes at least one
// pour; the start state is listed with 0 by the shortest ways (goal = capA) and with L by the
// fixed runs. So a long list's least count is 0 or 1, and each line with so few pours is one of
// the three. When they leave the least count above 1, the list has no edge and the rest of it is
// read line by line: a few lines at most, and only when `scanned` is below a dozen.
std::optional<std::uint64_t> fewestPoursRow(ListKind kind, std::int32_t capA, std::int32_t capB,
                                            std::int32_t capC, std::int32_t goal,
                                            std::uint64_t scanned)
{
    const Volumes v{kind, capA, capB, capC, goal};
    std::optional<Row> best;
    auto offer = [&best](const Row &row) {
        if (!best || isBetter(row, *best))
            best = row;
    };
    auto scan = [&offer](SolutionSequence &list, std::uint64_t from, std::uint64_t count) {
        std::uint64_t row = from;
        for (; row - from < count; ++row) {
            const std::optional<Solution> line = list.next();
            if (!line)
                break;
            offer({row, line->pours});
        }
        return row;
    };

    const std::unique_ptr<SolutionSequence> list = listOf(v);
    const std::uint64_t read = scan(*list, 0, scanned);
    const std::uint64_t rest =
        read < scanned ? 0 : list->skip(std::numeric_limits<std::uint64_t>::max());
    if (rest == 0)
        return best ? std::optional<std::uint64_t>(best->row) : std::nullopt;

    const std::int32_t b = std::min(capB, capA);
    const std::int32_t c = std::min(capC, capA);
    const std::array<CanState, 3> fewPours{{{capA, 0, 0}, {capA - b, b, 0}, {capA - c, 0, c}}};
    for (const CanState &state : fewPours) {
        if (!holdsGoal(state, goal))
            continue;
        if (const std::optional<Row> row = rowOf(v, read + rest, state))
            offer(*row);
    }
    if (!best || best->pours > 1) {
        const std::unique_ptr<SolutionSequence> remaining = listOf(v);
        remaining->skip(read);
        scan(*remaining, read, rest);
    }
    return best->row;
}

std::optional<Solution> fewestPoursSolution(ListKind kind, std::int32_t capA, std::int32_t capB,
                                            std::int32_t capC, std::int32_t goal)
{
    const std::optional<std::uint64_t> row = fewestPoursRow(kind, capA, capB, capC, goal);
    if (!row)
        return std::nullopt;
    const std::unique_ptr<SolutionSequence> list = solutionList(kind, capA, capB, capC, goal);
    list->skip(*row);
    return list->next();
}
