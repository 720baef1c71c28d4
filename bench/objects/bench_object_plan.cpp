// One repaint of the objects editor's plan with 500 catalogue objects and their
// footprints on a 30 x 30 m room, and one step of dragging 50 of them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>

#include "editors/object_editor_dlg.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"

namespace {

// Builds the room that both benchmarks open in the editor, with 500 objects in 20 rows of 25 and
// their footprints loaded in advance.
CRoom FurnishedRoom()
{
    CRoom room;
    // Four numbers a vertex: x, y, z and the height 3. The first vertex is repeated to close the
    // outline, so five vertices make four walls.
    room.m_outline = {0, 0, 0, 3, 0, 30, 0, 3, 30, 30, 0, 3, 30, 0, 0, 3, 0, 0, 0, 3};
    room.m_wallCount = 4;
    room.m_height = 3;
    room.DiscretizeOutline(20);
    const CString folder = PV_PROGRAM_DIR "/obj";
    for (int i = 0; i < 500; ++i) {
        RoomObject o;
        o.catalogueIndex = i % 8;
        // Positions run from (1, 1) to (28.6, 27.6), inside the 30 m square: object 499 is in
        // column 24 of row 19.
        o.position = Point3D(1 + (i % 25) * 1.15, 1 + (i / 25) * 1.4, 0.5);
        o.size = Point3D(0.8, 0.8, 1);
        // Turns the objects by varied but repeatable angles: object 10 gets 370 % 360 = 10.
        o.angle = (i * 37) % 360;
        o.LoadFootprint(folder);
        o.selected = i < 50 ? 1 : 0;
        room.m_objects.push_back(o);
    }
    return room;
}

void EnsureApp()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "object_editor_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    // The platform is read when the application is constructed, so it must be set before that. The
    // numeric locale is set afterwards, because Qt on Unix takes over the locale of the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pv::RegisterProgramResources();
    pv::test::SetScripting(true);
}

void WithEditor(const std::function<void(CObjectEditorDlg&)>& body)
{
    EnsureApp();
    static CProject project;
    static CRoom room = FurnishedRoom();
    project.m_baseFolder = PV_PROGRAM_DIR;
    CObjectEditorDlg editor;
    editor.m_project = &project;
    editor.m_room = &room;
    // The editor gets its own list of objects besides the pointer to the room.
    editor.m_objects = room.m_objects;
    pv::test::OnNextDialog(IDD_OBJECT_EDITOR, [&](CDialog& d) { body(static_cast<CObjectEditorDlg&>(d)); });
    editor.DoModal();
}

void Repaint(CObjectEditorDlg& d)
{
    d.RepaintPlot();
    d.UpdateWindow();
}

void BM_RepaintFurnishedPlan(benchmark::State& state)
{
    WithEditor([&](CObjectEditorDlg& d) {
        size_t segments = 0;
        // Two footprint points make one segment.
        for (const RoomObject& o : d.m_edit.objects.m_items) segments += o.footprint.size() / 2;
        for (auto _ : state) Repaint(d);
        state.counters["footprint_segments"] = double(segments);
    });
}
BENCHMARK(BM_RepaintFurnishedPlan)->Unit(benchmark::kMillisecond);

void BM_DragFiftyObjectsOneStep(benchmark::State& state)
{
    WithEditor([&](CObjectEditorDlg& d) {
        auto& items = d.m_edit.objects.m_items;
        for (size_t i = 0; i < 50; ++i) items[i].selected = 1;
        pv::test::PressButton(&d, IDC_OBJED_MOVE);
        // The drag starts on the first object, one of the 50 selected above, after the move button
        // has been pressed.
        POINT a = d.m_canvas->WorldToScreen(items[0].position.x, items[0].position.y);
        pv::test::MouseDown(&d, CPoint(a.x, a.y));
        int step = 0;
        for (auto _ : state) {
            // The pointer swings between 3 pixels left and 3 pixels right of the start, so the
            // objects shift at each step but never wander off: step 0 goes to -3, step 1 to +3.
            pv::test::MouseMove(&d, CPoint(a.x + (step++ % 2 ? 3 : -3), a.y), MK_LBUTTON);
            d.UpdateWindow();
        }
        pv::test::MouseUp(&d, CPoint(a.x, a.y));
    });
}
BENCHMARK(BM_DragFiftyObjectsOneStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
