// Shortest ways: the breadth-first search over all pours against the closed-form cycles, for the
// list of one goal and for one step of a shortest way.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/shortest_bench

#include "BreadthFirstPours.h"
#include "ShortestSolutions.h"
#include "ShortestWays.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Volumes
{
    std::int32_t a, b, c, goal;
};

// For each capA, B and C with a common divisor that capA lacks and B + C just above capA: both
// cycles exist and are long, a third of the lattice's border each. The goal is no capacity.
Volumes volumesFor(std::int64_t capA)
{
    static const Volumes table[] = {
        {100, 39, 63, 31},
        {10000, 4995, 5007, 3331},
        {1000000, 499995, 500007, 333331},
        {2147483647, 1000000002, 1147483646, 715827882},
    };
    for (const Volumes &v : table) {
        if (v.a == capA)
            return v;
    }
    return table[0];
}

// The list of the goal (or of capB, an edge with about capA / 3 lines, for range(1) = 1).
void searchList(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    const std::int32_t goal = state.range(1) == 1 ? v.b : v.goal;
    std::size_t lines = 0;
    for (auto _ : state) {
        const BreadthFirstPours search({v.a, v.b, v.c});
        std::vector<std::pair<CanState, std::uint64_t>> list;
        for (const CanState &s : search.states()) {
            if (s.A == goal || s.B == goal || s.C == goal)
                list.emplace_back(s, *search.distance(s));
        }
        std::sort(list.begin(), list.end(),
                  [](const auto &x, const auto &y) { return comesBefore(x.first, y.first); });
        lines += list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(searchList)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({1000000, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

void shortestList(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    const std::int32_t goal = state.range(1) == 1 ? v.b : v.goal;
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::unique_ptr<SolutionSequence> list = shortestSolutions(v.a, v.b, v.c, goal);
        while (std::optional<Solution> line = list->next()) {
            benchmark::DoNotOptimize(line);
            ++lines;
        }
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(shortestList)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({1000000, 0})
    ->Args({2147483647, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

// One line of the edge list at the largest volumes (about 1.1 * 10^9 lines): set up, skip to a
// random line, read it.
void shortestListSkipToLine(benchmark::State &state)
{
    const Volumes v = volumesFor(2147483647);
    const std::uint64_t total = shortestSolutions(v.a, v.b, v.c, v.b)->skip(UINT64_MAX);
    std::mt19937_64 random(5);
    for (auto _ : state) {
        const std::unique_ptr<SolutionSequence> list = shortestSolutions(v.a, v.b, v.c, v.b);
        benchmark::DoNotOptimize(list->skip(random() % total));
        benchmark::DoNotOptimize(list->next());
    }
    state.counters["lines"] = double(total);
}
BENCHMARK(shortestListSkipToLine)->Unit(benchmark::kMicrosecond);

// Reachable states spread over both cycles, to ask for ways to.
std::vector<CanState> targetsFor(const Volumes &v)
{
    const ShortestWays ways(v.a, v.b, v.c);
    std::mt19937_64 random(11);
    std::vector<CanState> targets;
    for (int i = 0; i < 64; ++i) {
        const PouringCycle &cycle =
            i % 2 == 1 && ways.secondCycle() ? *ways.secondCycle() : ways.startCycle();
        targets.push_back(cycle.stateAfter(random() % cycle.length()));
    }
    return targets;
}

// A shortest way to a random reachable state and one random step of it.
void searchStep(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    const std::vector<CanState> targets = targetsFor(v);
    std::mt19937_64 random(3);
    std::size_t i = 0;
    for (auto _ : state) {
        const BreadthFirstPours search({v.a, v.b, v.c});
        const std::vector<CanState> way = search.way(targets[i++ % targets.size()]);
        benchmark::DoNotOptimize(way[random() % way.size()]);
    }
}
BENCHMARK(searchStep)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void shortestStep(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    const std::vector<CanState> targets = targetsFor(v);
    std::mt19937_64 random(3);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::unique_ptr<StepSequence> way =
            shortestSteps(v.a, v.b, v.c, targets[i++ % targets.size()]);
        benchmark::DoNotOptimize(way->state(random() % way->size()));
    }
}
BENCHMARK(shortestStep)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

// A step of a way already made: the window reading the lines on screen.
void shortestWayLine(benchmark::State &state)
{
    const Volumes v = volumesFor(2147483647);
    const std::vector<CanState> targets = targetsFor(v);
    const std::unique_ptr<StepSequence> way = shortestSteps(v.a, v.b, v.c, targets[1]);
    std::mt19937_64 random(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(way->state(random() % way->size()));
    state.counters["steps"] = double(way->size());
}
BENCHMARK(shortestWayLine)->Unit(benchmark::kNanosecond);

} // namespace
