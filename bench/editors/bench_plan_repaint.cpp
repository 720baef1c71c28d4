// One repaint of the route editor's plan: a room of 200 outline vertices, 20 routes of
// 50 points, 100 control points and a DXF drawing of 20,000 entities; then a zoom click
// and a pan with their repaints, which work on the flattened drawing in memory.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/editors/bench_plan_fixture.h"
#include "editors/route_editor_dlg.h"
#include "platform/testhooks.h"
#include "model/project.h"
#include "model/room.h"
#include "resources/resource_ids.h"

namespace {

CRoom LargeRoom()
{
    CRoom room;
    room.m_outline.clear();
    for (int i = 0; i <= 200; ++i) {
        double a = 6.283184 * (i % 200) / 200;
        room.m_outline.insert(room.m_outline.end(), {25 + 20 * std::cos(a), 25 + 20 * std::sin(a), 0.0, 3.0});
    }
    room.m_wallCount = 200;
    room.DiscretizeOutline(20);
    for (int r = 0; r < 20; ++r) {
        EvacuationRoute route;
        for (int k = 0; k < 50; ++k) route.vertices.push_back(Point3D(10 + 0.6 * k, 10 + r + 0.3 * (k % 3), 0));
        route.pointCount = 50;
        room.m_routes.push_back(route);
    }
    for (int i = 0; i < 100; ++i) {
        ControlPoint p;
        p.position = Point3D(12 + (i % 10) * 2.5, 12 + (i / 10) * 2.5, 0);
        room.m_controlPoints.push_back(p);
    }
    return room;
}

// Runs body inside an editor opened on the large room.
void WithEditor(const std::function<void(CRouteEditorDlg&)>& body)
{
    EnsurePlanBenchApp();
    static CProject project;
    static CRoom room = LargeRoom();
    if (project.m_dxf.segments.empty()) LinkLargeDrawing(project);
    CRouteEditorDlg editor;
    editor.m_project = &project;
    editor.m_room = &room;
    pv::test::OnNextDialog(IDD_ROUTE_EDITOR, [&](CDialog& d) { body(static_cast<CRouteEditorDlg&>(d)); });
    editor.DoModal();
}

void Repaint(CRouteEditorDlg& d)
{
    d.RepaintPlan();
    d.UpdateWindow();
}

void BM_RepaintLargePlan(benchmark::State& state)
{
    WithEditor([&](CRouteEditorDlg& d) {
        for (auto _ : state) Repaint(d);
        state.counters["dxf_segments"] = double(d.m_project->m_dxf.segments.size());
    });
}
BENCHMARK(BM_RepaintLargePlan)->Unit(benchmark::kMillisecond);

void BM_ZoomAndPanWithRepaint(benchmark::State& state)
{
    WithEditor([&](CRouteEditorDlg& d) {
        PlanNavigation& nav = d.Navigation();
        for (auto _ : state) {
            nav.m_zoomOut = 0;
            nav.ZoomClick(Point3D(25, 25, 0));
            Repaint(d);
            nav.PanByTenth(kRulerRight);
            Repaint(d);
            nav.m_zoomOut = 1;
            nav.ZoomClick(Point3D(25, 25, 0));
            Repaint(d);
        }
    });
}
BENCHMARK(BM_ZoomAndPanWithRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
