#include "DiagramBox.h"
#include "DiagramImage.h"
#include "KannenForm.h"
#include "PouringRun.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QSize kBox(kWindowDiagramBox.width, kWindowDiagramBox.height);

void renderVolumes(benchmark::State &state, DiagramVolumes volumes, std::size_t pathSteps,
                   qreal ratio)
{
    const std::unique_ptr<StepSequence> steps =
        pathSteps ? pouringRun(volumes.capA, volumes.capB, volumes.capC, pathSteps) : nullptr;
    for (auto _ : state) {
        QImage image = renderDiagram(kBox, volumes, steps.get(), ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["steps"] = steps ? double(steps->size()) : 0.0;
}

void BM_Volumes8534(benchmark::State &state)
{
    renderVolumes(state, {8, 5, 3, 4}, 8, 1.0);
}
BENCHMARK(BM_Volumes8534)->Unit(benchmark::kMillisecond);

void BM_Volumes8534HighDensity(benchmark::State &state)
{
    renderVolumes(state, {8, 5, 3, 4}, 8, 2.0);
}
BENCHMARK(BM_Volumes8534HighDensity)->Unit(benchmark::kMillisecond);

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
    renderVolumes(state, {2147483647, 1234567891, 987654321, 4}, std::size_t(state.range(0)), 1.0);
}
BENCHMARK(BM_Path)->RangeMultiplier(4)->Range(16, 1 << 20)->Unit(benchmark::kMillisecond);

void BM_HighDensity(benchmark::State &state)
{
    renderVolumes(state, {2147483647, 1234567891, 987654321, 4}, std::size_t(state.range(0)), 2.0);
}
BENCHMARK(BM_HighDensity)->Arg(0)->Arg(16)->Arg(2048)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_HighDensityLattice(benchmark::State &state)
{
    renderVolumes(state, {514, 300, 200, 100}, 0, 2.0);
}
BENCHMARK(BM_HighDensityLattice)->Unit(benchmark::kMillisecond);

// A whole cycle of 2000 pours on a lattice of 1000 rows: every step drawn.
void BM_FullCycle(benchmark::State &state)
{
    renderVolumes(state, {1000, 611, 389, 4}, 2000, double(state.range(0)) / 4);
}
// The argument is four times the device pixel ratio.
BENCHMARK(BM_FullCycle)->Arg(4)->Arg(5)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// Steps a pixel apart along one edge: every disc leaves a sliver of its rim in sight.
void BM_Sweep(benchmark::State &state)
{
    renderVolumes(state, {2147483647, 2147483646, 1000, 4}, std::size_t(state.range(0)),
                  double(state.range(1)));
}
BENCHMARK(BM_Sweep)
    ->Args({2048, 1})
    ->Args({1 << 20, 1})
    ->Args({2048, 2})
    ->Args({1 << 20, 2})
    ->Unit(benchmark::kMillisecond);

// The map of distances: the whole picture as the window renders it with the mode on, marks and
// legend included. The page's budget for an edit is 16 ms, a paint at the largest volumes 100 ms.
void BM_DistanceMap(benchmark::State &state, std::vector<std::string> texts)
{
    KannenForm form;
    form.FormCreate();
    for (int i = 0; i < int(texts.size()); ++i)
        form.setText(i, texts[std::size_t(i)]);
    form.setDistanceMap(true);
    for (auto _ : state) {
        QImage image = renderDiagram(kBox, form.diagram());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_DistanceMap, Volumes8534, std::vector<std::string>{"8", "5", "3", "4"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistanceMap, Volumes1000, std::vector<std::string>{"1000", "617", "381", "4"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistanceMap, Largest,
                  std::vector<std::string>{"2147483647", "1234567891", "987654321", "4"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DistanceMap, LargestSecondCycle,
                  std::vector<std::string>{"2147483647", "2147483646", "2147483646", "2"})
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
