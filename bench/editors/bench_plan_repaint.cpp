// One repaint of the route editor's plan: a room of 200 outline vertices, 20 routes of
// 50 points, 100 control points and a DXF drawing of 20,000 entities; then a zoom click
// and a pan with their repaints, which work on the flattened drawing in memory.
#include <benchmark/benchmark.h>

#include "bench/editors/plan_bench_setup.h"
#include "editors/route_editor_dlg.h"
#include "resources/resource_ids.h"

namespace {

using namespace plan_bench;

// Runs body inside an editor opened on the large room.
void WithEditor(const std::function<void(CRouteEditorDlg&)>& body)
{
    EnsureApp();
    static CProject project;
    static CRoom room = LargeRoom();
    if (project.m_dxf.segments.empty()) LinkDrawing(project);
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
