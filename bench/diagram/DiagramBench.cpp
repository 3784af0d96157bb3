#include "LatticeDiagram.h"
#include "PouringRun.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

const QSize kBox(713, 685);

void renderVolumes(benchmark::State &state, DiagramVolumes volumes, std::size_t pathSteps,
                   qreal ratio)
{
    const std::unique_ptr<StepLines> steps =
        pathSteps ? pouringRun(volumes.capA, volumes.capB, volumes.capC, pathSteps) : nullptr;
    for (auto _ : state) {
        QImage image = renderDiagram(kBox, volumes, steps.get(), ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["steps"] = steps ? double(steps->size()) : 0.0;
}

void BM_WorkedExample(benchmark::State &state)
{
    renderVolumes(state, {8, 5, 3, 4}, 8, 1.0);
}
BENCHMARK(BM_WorkedExample)->Unit(benchmark::kMillisecond);

void BM_WorkedExampleHighDensity(benchmark::State &state)
{
    renderVolumes(state, {8, 5, 3, 4}, 8, 2.0);
}
BENCHMARK(BM_WorkedExampleHighDensity)->Unit(benchmark::kMillisecond);

// The lattice alone, from every line drawn to merged rows.
void BM_Lattice(benchmark::State &state)
{
    const auto capA = static_cast<std::int32_t>(state.range(0));
    renderVolumes(state, {capA, capA / 2 + 1, capA / 3 + 1, capA / 4 + 1}, 0, 1.0);
}
BENCHMARK(BM_Lattice)
    ->Arg(15)
    ->Arg(514)
    ->Arg(515)
    ->Arg(100000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMillisecond);

// Paths of growing length on a large lattice.
void BM_Path(benchmark::State &state)
{
    renderVolumes(state, {2147483647, 1234567891, 987654321, 4}, std::size_t(state.range(0)),
                  1.0);
}
BENCHMARK(BM_Path)
    ->RangeMultiplier(4)
    ->Range(16, 1 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_PathSmallLattice(benchmark::State &state)
{
    renderVolumes(state, {1000, 999, 997, 4}, std::size_t(state.range(0)), 1.0);
}
BENCHMARK(BM_PathSmallLattice)
    ->RangeMultiplier(4)
    ->Range(256, 1 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
