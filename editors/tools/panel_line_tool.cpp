/*
 * The polyline lives in m_e.panelPoints: Press extends it, Back shortens it and Finish turns it
 * into panels. Move and Press resolve the mouse the same way, so the line to the mouse shows the
 * point a click would add. Where nothing resolves, Move falls back to the mouse itself but Press
 * adds nothing.
 */
#include "editors/tools/panel_line_tool.h"

#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "editors/room_doors.h"
#include "editors/room_editor_dialogs.h"
#include "platform/dc.h"

void PanelLineTool::Move(const PlanInput& in)
{
    if (!m_e.Resolve(in, m_e.panelFree == 1, m_e.mousePoint)) m_e.mousePoint = in.world;
    m_mouseKnown = true;
    m_e.host->RepaintPlot();
}

void PanelLineTool::Press(const PlanInput& in)
{
    Point3D q;
    if (!m_e.Resolve(in, m_e.panelFree == 1, q)) return;
    std::vector<Point3D>& pts = m_e.panelPoints;
    // A repeated click on the same plan point, as in a double click, would make a segment without
    // length.
    if (pts.empty() || pts.back().x != q.x || pts.back().y != q.y) pts.push_back(q);
    m_e.host->RepaintPlot();
}

void PanelLineTool::RightPress(const PlanInput& in, bool inside)
{
    (void)inside;
    m_e.host->ShowPopup(2, in.pixel);
}

void PanelLineTool::Back()
{
    if (!m_e.panelPoints.empty()) m_e.panelPoints.pop_back();
}

void PanelLineTool::Finish()
{
    if (m_e.panelPoints.size() < 2) return;
    PanelRequest r;
    // The dialog starts at the room height, which is also its maximum.
    r.maxHeight = r.height = m_e.roomHeight;
    // Declining keeps the polyline, so it can be extended and finished later.
    if (!m_e.dialogs->AskPanel(r)) return;
    std::vector<RoomPanel> made = PanelsAlong(m_e.panelPoints, r.height, r.colour);
    m_e.Edit([&](RoomEditState& s) { s.panels.insert(s.panels.end(), made.begin(), made.end()); });
    m_e.panelPoints.clear();
    m_e.host->RepaintAll(true);
}

void PanelLineTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    const std::vector<Point3D>& pts = m_e.panelPoints;
    if (pts.empty()) return;
    dc->SelectObject(&pens.pen[PlanPens::kCyan]);
    for (size_t i = 1; i < pts.size(); ++i) canvas.DrawLine(dc, pts[i - 1], pts[i]);
    if (m_mouseKnown) canvas.DrawLine(dc, pts.back(), m_e.mousePoint);
}
