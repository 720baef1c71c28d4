/*
 * Press opens one undo action and picks the vertex, Move changes the outline, and End commits and
 * reports the change.
 */
#include "editors/tools/outline_vertex_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/room_outline.h"
#include "platform/wndconst.h"

void OutlineVertexTool::Press(const PlanInput& in)
{
    m_drag.emplace(m_e.undo, m_e.state);
    m_e.state.selectedVertex = PickVertex(m_e.state.outline, in.world, m_e.MarkerSize());
    m_e.host->RepaintPlot();
}

void OutlineVertexTool::Move(const PlanInput& in)
{
    if (!m_drag || !(in.flags & MK_LBUTTON)) return;
    const int v = m_e.state.SelectedVertex();
    if (v < 0) return;
    OutlineRef o{m_e.state.outline, m_e.state.arcs};
    // Bending follows the mouse itself, moving a vertex uses the taken point.
    if (m_bend) o.Bend(v, in.world);
    else o.Move(v, in.taken.x, in.taken.y);
    m_e.host->RepaintPlot();
}

void OutlineVertexTool::Release(const PlanInput& in)
{
    (void)in;
    End();
}

void OutlineVertexTool::End()
{
    // A capture lost after the release finds no drag, so changed is not called twice.
    if (!m_drag) return;
    m_drag->Commit();
    m_drag.reset();
    if (m_e.changed) m_e.changed();
}
