// The puzzle finder on every core: all puzzles up to a largest capacity, by the fixed runs and by
// the shortest ways, with the ordered listing of what it found.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/finder_bench

#include "PuzzleFinder.h"
#include "ShortestSolutions.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace {

void findPuzzles(benchmark::State &state, const TripleWalk &walk)
{
    const PuzzleQuery query{std::int32_t(state.range(0)), 1,
                            std::numeric_limits<std::uint64_t>::max()};
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    const std::atomic<bool> stop{false};
    std::uint64_t found = 0;
    for (auto _ : state) {
        PuzzleFinder finder(query, walk);
        finder.run(jobs, stop);
        found = 0;
        finder.forEachPuzzle([&](const FoundPuzzle &) { return ++found > 0; });
    }
    state.counters["puzzles"] = double(found);
    state.counters["threads"] = jobs;
}

void fixedRuns(benchmark::State &state)
{
    findPuzzles(state, fixedRunStates);
}
BENCHMARK(fixedRuns)->Arg(15)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void shortestWays(benchmark::State &state)
{
    findPuzzles(state, forEachReachableState);
}
BENCHMARK(shortestWays)->Arg(15)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
