// The illuminance calculation of a busy 30 x 20 m L-shaped room: 100 luminaires
// of three models, a 100 x 100 grid, four routes, twenty control points, ten
// panels and fifty object meshes of 300 triangles; faithful and fast.
#include <benchmark/benchmark.h>

#include "lighting/calculation.h"
#include "lighting/worker_pool.h"
#include "tests/lighting/test_calc_scene.h"

using namespace calc_test;

namespace {

const CRoom& BenchRoom()
{
    static const CRoom room = BusyRoom(SceneSize());
    return room;
}

void BM_CalculationFaithful(benchmark::State& state)
{
    RecordingCalcHost host;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateRoomFaithful(BenchRoom(), {"", false, &host}));
}

void BM_CalculationFast(benchmark::State& state)
{
    RecordingCalcHost host;
    WorkerPool pool(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateRoomFast(BenchRoom(), {"", false, &host}, pool));
}

}  // namespace

BENCHMARK(BM_CalculationFaithful)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalculationFast)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
