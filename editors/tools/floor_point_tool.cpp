/*
 * Tracks a pending point at the working height in the shared RouteEditing and, on release, asks
 * for confirmation and appends it as a control point.
 */
#include "editors/tools/floor_point_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/route_editing.h"

void FloorPointTool::Move(const PlanInput& in)
{
    m_e.pendingPoint = Point3D(in.taken.x, in.taken.y, m_e.workingHeight);
    m_e.pendingKnown = true;
    m_e.host->RepaintPlot();
}

void FloorPointTool::Release(const PlanInput& in)
{
    // The point comes from the release, also when no move came before it.
    Move(in);
    // Any other answer leaves the route state unchanged. The name and target are read only after
    // this call returns.
    if (m_e.AskNewPoint() != 1) return;
    m_e.Edit([&](RouteEditState& s) {
        ControlPoint c;
        c.position = m_e.pendingPoint;
        c.normal = Point3D(0, 0, 1);
        c.name = m_e.pointName;
        c.requiredIlluminance = m_e.pointTarget;
        s.points.push_back(c);
    });
    m_e.host->RepaintPlot();
}

void FloorPointTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    m_e.DrawPending(dc, canvas, pens);
}
