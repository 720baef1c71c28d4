/*
 * Move finds the wall and the foot point on it, Draw marks that point with a cross, and Press
 * inserts a vertex there. m_foot counts only while m_wall is not negative.
 */
#include "editors/tools/outline_insert_tool.h"

#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "editors/room_outline.h"
#include "platform/dc.h"

void OutlineInsertTool::Move(const PlanInput& in)
{
    m_wall = NearestStraightWall(m_e.state.outline, in.world, m_foot);
    m_e.host->RepaintPlot();
}

void OutlineInsertTool::Leave()
{
    m_wall = -1;
    m_e.host->RepaintPlot();
}

void OutlineInsertTool::Press(const PlanInput& in)
{
    (void)in;
    if (m_wall < 0) return;
    const int wall = m_wall;
    m_e.Edit([&](RoomEditState& s) { s.selectedVertex = OutlineRef{s.outline, s.arcs}.Insert(wall, m_foot); });
    // The index belongs to the outline before the insertion; the next Move finds a new one.
    m_wall = -1;
    m_e.host->RepaintPlot();
}

void OutlineInsertTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (m_wall < 0) return;
    dc->SelectObject(&pens.pen[PlanPens::kRed]);
    POINT c = canvas.WorldToScreen(m_foot.x, m_foot.y);
    // LineTo leaves out its end pixel, so ending at 8 makes each arm cover -7 to 7.
    dc->MoveTo(c.x - 7, c.y - 7);
    dc->LineTo(c.x + 8, c.y + 8);
    dc->MoveTo(c.x + 7, c.y - 7);
    dc->LineTo(c.x - 8, c.y + 8);
}
