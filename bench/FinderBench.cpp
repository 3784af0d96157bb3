// The puzzle finder on every core: all puzzles up to a largest capacity, by the fixed runs and by
// the shortest ways, with the ordered listing of what it found; beside the time, the peak memory
// of the process while it ran ("peak_MB", Linux only: the peak is reset before each benchmark).
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/finder_bench

#include "PuzzleFinder.h"
#include "PuzzleTable.h"
#include "ShortestSolutions.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

// Sets the process's peak resident memory back to what it holds now; false where that cannot be
// done.
bool resetPeakMemory()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    return bool(clearRefs << "5" << std::flush);
}

// The peak resident memory in megabytes, from the line "VmHWM:  1234 kB"; 0 where it is unknown.
double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void findPuzzles(benchmark::State &state, const TripleWalk &walk)
{
    const PuzzleQuery query{std::int32_t(state.range(0)), 1,
                            std::numeric_limits<std::uint64_t>::max()};
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    const std::atomic<bool> stop{false};
    std::uint64_t found = 0;
    if (!resetPeakMemory())
        state.SkipWithError("cannot reset the peak memory");
    for (auto _ : state) {
        PuzzleFinder finder(query, walk);
        finder.run(jobs, stop);
        found = 0;
        finder.forEachPuzzle([&](const FoundPuzzle &) { return ++found > 0; });
    }
    state.counters["puzzles"] = double(found);
    state.counters["threads"] = jobs;
    state.counters["peak_MB"] = peakMemoryMB();
}

void fixedRuns(benchmark::State &state)
{
    findPuzzles(state, fixedRunStates);
}
BENCHMARK(fixedRuns)
    ->Arg(15)
    ->Arg(50)
    ->Arg(100)
    ->Arg(kMaxFinderCapacity)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void shortestWays(benchmark::State &state)
{
    findPuzzles(state, forEachReachableState);
}
BENCHMARK(shortestWays)
    ->Arg(15)
    ->Arg(50)
    ->Arg(100)
    ->Arg(kMaxFinderCapacity)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A table of every puzzle by the fixed runs: a screenful of 50 rows at a random place, as a jump
// in a list does; mostly in a capA the table does not hold. The counts come from one search
// before.
void tableScreenful(benchmark::State &state)
{
    const PuzzleQuery query{std::int32_t(state.range(0)), 1,
                            std::numeric_limits<std::uint64_t>::max()};
    const std::atomic<bool> stop{false};
    if (!resetPeakMemory())
        state.SkipWithError("cannot reset the peak memory");
    PuzzleFinder counter(query, fixedRunStates, 0, false);
    counter.run(std::max(1u, std::thread::hardware_concurrency()), stop);
    PuzzleTable table(query, fixedRunStates, counter.counts());
    std::mt19937_64 random(1);
    std::uniform_int_distribution<std::uint64_t> place(0, table.size() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.rows(place(random), 50));
    state.counters["rows"] = double(table.size());
    state.counters["peak_MB"] = peakMemoryMB();
}
BENCHMARK(tableScreenful)
    ->Arg(100)
    ->Arg(kMaxFinderCapacity)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
