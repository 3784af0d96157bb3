// The hint of the pouring game: how long the search takes for a budget of visited states, and
// the closed form that answers beyond it. The budget is chosen so that a search that runs out
// stays within a frame.
//
//   build/bench/bench/kannen_bench --benchmark_filter=hint

#include "PourHint.h"

#include <benchmark/benchmark.h>

namespace {

// Large rectangular volumes: the nearest goal is half a billion pours away, so every search runs
// out of budget and the closed form answers.
constexpr Capacities kFar{2147483647, 1000000007, 999999999};
constexpr std::int32_t kFarGoal = 12345;
constexpr CanState kFarStart{2147483647, 0, 0};

void hintSearchBudget(benchmark::State &state)
{
    const auto budget = std::uint64_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nextPourHint(kFar, kFarGoal, kFarStart, budget));
    state.counters["states/s"] =
        benchmark::Counter(double(budget), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(hintSearchBudget)
    ->Arg(10'000)
    ->Arg(25'000)
    ->Arg(int64_t(kHintStateBudget))
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

void hintClosedForm(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nextPourHint(kFar, kFarGoal, kFarStart, 0));
}
BENCHMARK(hintClosedForm)->Unit(benchmark::kMicrosecond);

// A small game: the search finds the answer at once.
void hintSmall(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nextPourHint({8, 5, 3}, 4, {8, 0, 0}));
}
BENCHMARK(hintSmall)->Unit(benchmark::kMicrosecond);

} // namespace
