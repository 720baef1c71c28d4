// The crossing test of a read outline of 2,000 walls, 50 of them arcs (budget 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "editors/room/outline_crossing.h"

namespace {

struct RoundRoom {
    std::vector<double> outline;
    std::vector<double> arcs;

    // A polygon on a circle of radius 100 m; every 40th wall is the circle's own arc.
    RoundRoom()
    {
        const int walls = 2000;
        const double step = 2.0 * M_PI / walls;
        for (int i = 0; i <= walls; ++i) {
            const double t = i == walls ? 0.0 : i * step;
            double number = 0.0;
            if (i > 0 && i % 40 == 0) {
                const double mid = t - step / 2;
                arcs.insert(arcs.end(), {0.0, 0.0, 100.0 * std::cos(mid), 100.0 * std::sin(mid)});
                number = double(arcs.size() / 4);
            }
            outline.insert(outline.end(), {100.0 * std::cos(t), 100.0 * std::sin(t), number, 0.0});
        }
    }
};

void BM_CheckOutlineOf2000Walls(benchmark::State& state)
{
    static const RoundRoom room;
    for (auto _ : state) {
        if (CheckImportedOutline(room.outline, room.arcs) != 0) state.SkipWithError("the round room did not pass");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CheckOutlineOf2000Walls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
