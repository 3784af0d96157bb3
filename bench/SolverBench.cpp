// The solution search by the literal enumeration against the one from the cycle in closed form,
// and the reading of single lines from very long lists.
//
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/kannen_bench

#include "LiteralReference.h"
#include "PouringCycle.h"
#include "SolutionSearch.h"
#include "SolutionSteps.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

struct Volumes
{
    std::int32_t a, b, c, goal;
};

// For each capA, capacities B and C near capA / 2 whose cycle is about as long as it can be
// (L close to 2 capA), and a goal that some state of the cycle holds: the literal search then
// runs SolveTarget for thousands of candidates over nearly the whole cycle each.
Volumes volumesFor(std::int64_t capA)
{
    static const Volumes table[] = {
        {15, 8, 10, 9},
        {100, 43, 59, 32},
        {1000, 491, 511, 666},
        {10000, 4909, 5093, 3332},
        {1000000, 362464, 637537, 454154},
        {1000000000, 559788215, 440210033, 480071179},
        {2147483647, 889766286, 1257706025, 296600098},
    };
    for (const Volumes &v : table) {
        if (v.a == capA)
            return v;
    }
    return table[0];
}

void literalSearch(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(literalSolutionLines(v.a, v.b, v.c, v.goal));
}
BENCHMARK(literalSearch)->Arg(15)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
// One pass takes about half a minute; capA = 10^6 would take days.
BENCHMARK(literalSearch)->Arg(10000)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Builds the cycle and produces every solution of the list.
void cycleSearch(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::unique_ptr<SolutionSequence> list = searchSolutions(v.a, v.b, v.c, v.goal);
        while (std::optional<Solution> line = list->next()) {
            benchmark::DoNotOptimize(line);
            ++lines;
        }
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(cycleSearch)
    ->Arg(15)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(1000000000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

void cycleSetUp(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PouringCycle(v.a, v.b, v.c));
}
BENCHMARK(cycleSetUp)
    ->Arg(15)
    ->Arg(1000000)
    ->Arg(1000000000)
    ->Arg(2147483647)
    ->Unit(benchmark::kNanosecond);

// One solution of an edge list of about 2^31 (goal = capB at the largest volumes).
void edgeListNextLine(benchmark::State &state)
{
    const std::unique_ptr<SolutionSequence> list = searchSolutions(2147483647, 4, 2147483646, 4);
    for (auto _ : state) {
        std::optional<Solution> line = list->next();
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(edgeListNextLine)->Unit(benchmark::kNanosecond);

// kannen --pick N: the list set up and N - 1 lines skipped.
void edgeListSkipToLine(benchmark::State &state)
{
    std::mt19937_64 random(5);
    for (auto _ : state) {
        const std::unique_ptr<SolutionSequence> list =
            searchSolutions(2147483647, 6, 2147483640, 6);
        benchmark::DoNotOptimize(list->skip(random() % 350000000));
        benchmark::DoNotOptimize(list->next());
    }
}
BENCHMARK(edgeListSkipToLine)->Unit(benchmark::kMicrosecond);

// A step line at a random index: literal runs (the whole list made by SolveTarget) against the
// cycle (the line read off it), for the start state as target, whose list is the whole cycle.
void literalStepLine(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    std::mt19937_64 random(3);
    for (auto _ : state) {
        const StepList steps = literalSolutionSteps(v.a, v.b, v.c, {v.a, 0, 0});
        benchmark::DoNotOptimize(steps[random() % steps.size()]);
    }
}
BENCHMARK(literalStepLine)->Arg(15)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(literalStepLine)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMicrosecond);

void cycleStepLine(benchmark::State &state)
{
    const Volumes v = volumesFor(state.range(0));
    std::mt19937_64 random(3);
    for (auto _ : state) {
        const std::unique_ptr<StepSequence> steps = solutionSteps(v.a, v.b, v.c, {v.a, 0, 0});
        benchmark::DoNotOptimize(stepLine(steps->state(random() % steps->size())));
    }
}
BENCHMARK(cycleStepLine)
    ->Arg(15)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

// A step line of the longest list there is (2^32 + 2 lines), the list already made.
void longestStepListLine(benchmark::State &state)
{
    const std::unique_ptr<StepSequence> steps =
        solutionSteps(2147483647, 4, 2147483646, {2147483647, 0, 0});
    std::mt19937_64 random(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(stepLine(steps->state(random() % steps->size())));
}
BENCHMARK(longestStepListLine)->Unit(benchmark::kNanosecond);

} // namespace
