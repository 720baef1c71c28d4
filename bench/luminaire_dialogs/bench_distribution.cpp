// Applying a 50 x 50 grid distribution (2,500 luminaires) and drawing the room with
// them in 3D offscreen, as the layout editor does after the apply button (the target
// for both with the plan: under 100 ms).
#include <benchmark/benchmark.h>

#include "editors/luminaires/distribution.h"
#include "model/room.h"
#include "platform/gloffscreen.h"
#include "roomview/room_gl_scene.h"

namespace {

DistributionContext Context()
{
    DistributionContext c;
    c.roomHeight = 3.0;
    c.luminaireLength = 0.3;
    return c;
}

// The apply button of a square grid 49 m by 49 m with 50 by 50 luminaires 1 m apart.
LuminaireDistribution Grid2500()
{
    LuminaireDistribution d;
    d.m_gridU = Point3D(49, 0, 0);
    d.m_gridV = Point3D(0, 49, 0);
    d.UpdateGridUnits();
    PanelTexts t;
    t[kField1006] = "50";
    t[kField1009] = "50";
    t[kField1010] = "1";
    t[kField1011] = "1";
    t[kField1012] = "2.5";
    d.ComputeGrid(t, Context(), GridKind::AxisAligned);
    return d;
}

void BM_GridOf2500(benchmark::State& state)
{
    for (auto _ : state) {
        LuminaireDistribution d = Grid2500();
        benchmark::DoNotOptimize(d.m_preview.data());
    }
    state.counters["luminaires"] = double(Grid2500().m_preview.size());
}
BENCHMARK(BM_GridOf2500)->Unit(benchmark::kMillisecond);

void BM_GridOf2500DrawnIn3D(benchmark::State& state)
{
    pv::OffscreenGL gl;
    if (!gl.Init()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    CRoom room;
    room.m_models.resize(1);
    room.ComputeFloorArea();
    room.ComputeOrientation();
    room.FitCamera();
    for (auto _ : state) {
        LuminaireDistribution d = Grid2500();
        std::vector<LuminairePlacement> placements;
        d.CommitPreview(placements, nullptr);
        QImage frame = gl.Render(600, 600, [&] { DrawRoomScene(room, placements, 1.0); });
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_GridOf2500DrawnIn3D)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
