// The luminaire layout editor on a 50 x 50 m room under a drawing of 20,000 entities:
// a 50 x 50 grid (2,500 luminaires) applied through the side panel and committed, with
// the repaint of the plan and of the 3D view; and one plan repaint with the 2,500
// luminaires placed.
#include <benchmark/benchmark.h>

#include "bench/editors/plan_bench_setup.h"
#include "editors/layout_editor_dlg.h"
#include "model/room.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/test_rooms.h"

namespace {

void WithEditor(const std::function<void(CLuminaireLayoutDlg&)>& body)
{
    plan_bench::EnsureApp();
    static CProject project;
    static std::vector<CRoom> rooms = [] {
        std::vector<CRoom> r{MakeRoom({{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 0}}, 3.0)};
        LuminaireModel m;
        m.MODELO = "EXIT";
        m.DIMX = 300;
        m.DIMY = 100;
        r[0].m_models = {m};
        r[0].DiscretizeOutline(20);
        return r;
    }();
    if (project.m_dxf.segments.empty()) plan_bench::LinkDrawing(project);
    CLuminaireLayoutDlg editor;
    editor.m_project = &project;
    editor.m_room = &rooms[0];
    editor.SetRoomForView(&rooms, 0);
    pv::test::OnNextDialog(IDD_LUMINAIRE_LAYOUT, [&](CDialog& d) { body(static_cast<CLuminaireLayoutDlg&>(d)); });
    editor.DoModal();
}

void Type(CLuminaireLayoutDlg& d, std::initializer_list<const char*> values)
{
    const UINT ids[6] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                         IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};
    int i = 0;
    for (const char* v : values) d.SetDlgItemText(ids[i++], v);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAYOUT_APPLY, 0));
}

// The grid over the whole room: 50 by 50 luminaires 1 m apart, previewed and committed.
void ApplyGrid(CLuminaireLayoutDlg& d)
{
    d.SendMessage(WM_COMMAND, MAKEWPARAM(ID_LAYOUT_ADD_ROOM_GRID, 0));
    Type(d, {"50", "50", "1", "1", "2.5"});
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAYOUT_APPLY, 0));
}

void Repaint(CLuminaireLayoutDlg& d)
{
    d.RepaintPlan();
    d.UpdateWindow();
}

void BM_GridOf2500AppliedWithPlanAnd3DRepaint(benchmark::State& state)
{
    WithEditor([&](CLuminaireLayoutDlg& d) {
        for (auto _ : state) {
            state.PauseTiming();
            d.m_placements.clear();
            state.ResumeTiming();
            ApplyGrid(d);
            Repaint(d);
            // The 3D view drawn with the new list, as it shows once it is switched on.
            d.m_view3D.ShowWindow(SW_SHOW);
            d.m_view3D.Invalidate(FALSE);
            benchmark::DoNotOptimize(pv::test::GrabWindow(&d.m_view3D).constBits());
            state.PauseTiming();
            d.m_view3D.ShowWindow(SW_HIDE);
            state.ResumeTiming();
        }
        state.counters["luminaires"] = double(d.m_placements.size());
    });
}
BENCHMARK(BM_GridOf2500AppliedWithPlanAnd3DRepaint)->Unit(benchmark::kMillisecond);

void BM_PlanRepaintWith2500OverTheDrawing(benchmark::State& state)
{
    WithEditor([&](CLuminaireLayoutDlg& d) {
        ApplyGrid(d);
        for (auto _ : state) Repaint(d);
        state.counters["luminaires"] = double(d.m_placements.size());
        state.counters["dxf_segments"] = double(d.m_project->m_dxf.segments.size());
    });
}
BENCHMARK(BM_PlanRepaintWith2500OverTheDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
