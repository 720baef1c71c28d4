// The room editor's repaint while a vertex of a 200-vertex room is dragged over a
// linked drawing of 20,000 entities (budget 16 ms a move).
#include <benchmark/benchmark.h>

#include "bench/editors/plan_bench_setup.h"
#include "editors/room_editor_dlg.h"
#include "platform/wndconst.h"
#include "resources/resource_ids.h"

namespace {

using namespace plan_bench;

// The drag runs inside the modal editor: the callback handed to OnNextDialog holds the timed loop,
// and DoModal opens the dialog that it acts on. The button goes down once before the loop and up
// once after it, so the timing covers only the moves and their repaints.
void BM_RoomVertexDragRepaint(benchmark::State& state)
{
    EnsureApp();
    static CProject project;
    static CRoom room = LargeRoom();
    if (project.m_dxf.segments.empty()) LinkDrawing(project);
    CRoomEditorDlg editor;
    editor.m_project = &project;
    editor.m_room = &room;
    editor.m_pRoomHeight = &room.m_height;
    editor.m_pWorkPlaneHeight = &room.m_workPlane;
    pv::test::OnNextDialog(IDD_ROOM_EDITOR, [&](CDialog& dialog) {
        auto& d = static_cast<CRoomEditorDlg&>(dialog);
        const POINT v = d.m_canvas->WorldToScreen(room.m_outline[0], room.m_outline[1]);
        pv::test::MouseDown(&d, CPoint(v.x, v.y));
        int step = 0;
        for (auto _ : state) {
            ++step;
            // Each move differs from the one before, and the offsets repeat only after 120 steps:
            // step 1 gives (-1, -1), step 40 gives (0, -10).
            pv::test::MouseMove(&d, CPoint(v.x - (step % 40), v.y - (step % 30)), MK_LBUTTON);
            d.UpdateWindow();
        }
        pv::test::MouseUp(&d, CPoint(v.x, v.y));
        state.counters["dxf_segments"] = double(project.m_dxf.segments.size());
        // Queued before OnCancel, so that a message box raised on closing finds its answer
        // waiting.
        pv::test::QueueMessageBoxReply(IDYES);
        d.OnCancel();
    });
    editor.DoModal();
}
BENCHMARK(BM_RoomVertexDragRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
