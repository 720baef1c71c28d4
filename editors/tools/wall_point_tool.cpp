/*
 * Follows the mouse with the nearest wall and the spot found on it, previews that spot, and on
 * release adds it to the route as a control point once AskNewPoint returns 1.
 */
#include "editors/tools/wall_point_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/route_editing.h"

void WallPointTool::Move(const PlanInput& in)
{
    m_wall = FindNearestWall(*m_e.room, in.world.x, in.world.y, &m_e.pendingPoint);
    if (m_wall >= 0) m_e.pendingKnown = true;
    m_e.host->RepaintPlot();
}

void WallPointTool::Release(const PlanInput& in)
{
    // Searches again at the release position, so the point added belongs to where the button came
    // up and not to the last move.
    Move(in);
    if (m_wall < 0 || m_e.AskNewPoint(false) != 1) return;
    const int wall = m_wall;
    m_e.Edit([&](RouteEditState& s) {
        ControlPoint c = WallControlPoint(*m_e.room, wall, m_e.pendingPoint);
        c.name = m_e.pointName;
        c.requiredIlluminance = m_e.pointTarget;
        s.points.push_back(c);
    });
    m_e.host->RepaintPlot();
}

void WallPointTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (m_wall >= 0) m_e.DrawPending(dc, canvas, pens);
}
