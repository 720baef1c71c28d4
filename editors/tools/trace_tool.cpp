/*
 * The outline being traced is kept in m_e.trace: Press adds points, and Back, Cancel and Close
 * work on the same trace. Adding and closing return a text number to show the user, or 0 for none.
 * DrawTrace stands outside the class and needs only the editing state.
 */
#include "editors/tools/trace_tool.h"

#include "editors/editor_dialogs.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "model/project.h"
#include "platform/dc.h"

void TraceTool::Move(const PlanInput& in)
{
    if (!m_e.Resolve(in, m_e.traceFree == 1, m_e.mousePoint)) m_e.mousePoint = in.world;
    m_e.host->RepaintPlot();
}

void TraceTool::Press(const PlanInput& in)
{
    RoomTrace& t = m_e.trace;
    // A click on a closed trace only clears it; the next click sets the first new point.
    if (t.closed) {
        t.Clear();
        return;
    }
    Point3D q;
    if (!m_e.Resolve(in, m_e.traceFree == 1, q)) return;
    // Free points close on the first point within reach; drawing points only on it.
    const double reach = m_e.traceFree == 1 ? m_e.PickTolerance() / 2 : 0.0;
    if (int text = t.Add(m_e.project->m_dxf, q, reach)) m_e.host->Dialogs().Tell(text);
    m_e.host->RepaintPlot();
}

void TraceTool::RightPress(const PlanInput& in, bool inside)
{
    (void)inside;
    m_e.host->ShowPopup(1, in.pixel);
}

void TraceTool::Back()
{
    m_e.trace.Back();
    m_e.host->RepaintAll(true);
}

void TraceTool::Cancel()
{
    m_e.trace.Clear();
    m_e.host->RepaintAll(true);
}

void TraceTool::Close()
{
    if (int text = m_e.trace.Close(m_e.project->m_dxf)) m_e.host->Dialogs().Tell(text);
}

void DrawTrace(CDC* dc, const CPlanCanvas& canvas, const RoomEditing& e, bool rubber)
{
    const DxfGeometry& g = e.trace.trace;
    canvas.DrawDxfUnderlay(dc, g);
    if (!rubber || e.trace.closed || g.points.empty()) return;
    // A segment's end is an index into points: an end of 3 starts the line at points[3]. With one
    // point and no segment yet, it starts at that point.
    const Point3D& from = g.segments.empty() ? g.points[0] : g.points[size_t(g.segments.back().end)];
    canvas.DrawLine(dc, from, e.mousePoint);
}
