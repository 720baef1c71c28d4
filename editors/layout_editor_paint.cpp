// The layout editor's plan: the room, the drawing under it, the working list, and what
// the current tool shows.
#include "editors/layout_editor_dlg.h"
#include "editors/layout_marks.h"
#include "editors/plan_pens.h"
#include "model/room.h"
#include "platform/dc.h"

// Later passes cover earlier ones, so their order is the stacking: outline and drawing at the
// bottom, doors on top.
void CLuminaireLayoutDlg::DrawContents(CDC* dc, PlanPens& pens)
{
    const CPlanCanvas& c = *m_canvas;
    const CRoom& room = *m_room;
    // Remembers the caller's pen and brush; RestoreDC puts them back, so none of the editor's own
    // objects stays selected afterwards.
    int saved = dc->SaveDC();
    dc->SelectObject(&pens.pen[PlanPens::kBlack]);
    // The outline goes in as a count of values, the arcs as a count of groups of four.
    c.DrawOutline(dc, room.m_outline.data(), int(room.m_outline.size()), room.m_arcs.data(),
                  int(room.m_arcs.size() / 4));
    dc->SelectObject(&pens.pen[PlanPens::kOrange]);
    c.DrawDxfUnderlay(dc, m_project->m_dxf);
    // One pen for each pass: the unselected luminaires, then the selected over them.
    for (int selected : {0, 1}) {
        dc->SelectObject(&pens.pen[selected ? PlanPens::kRed : PlanPens::kBlack]);
        for (const LuminairePlacement& l : m_placements)
            if ((l.selected != 0) == (selected != 0)) DrawPlacement(dc, c, room, l);
    }
    if (PlanTool* tool = CurrentTool()) tool->Draw(dc, c, pens);
    // A tool may leave another pen selected, so this pass selects its own again.
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    for (const RoomPanel& p : room.m_panels) c.DrawLine(dc, p.corner[0], p.corner[1]);
    if (room.m_display.showObjects == 1)
        for (const RoomObject& o : room.m_objects) c.DrawObject(dc, o);
    dc->SelectObject(&pens.pen[PlanPens::kBlue]);
    for (const EvacuationRoute& r : room.m_routes) c.DrawRoute(dc, r);
    for (const ControlPoint& p : room.m_controlPoints) {
        const double xy[2] = {p.position.x, p.position.y};
        c.DrawPointMarker(dc, xy);
    }
    // Only the brush changes here; the blue pen stays current for the doors.
    dc->SelectObject(&pens.brush[PlanPens::kDarkGreenBrush]);
    for (const RoomDoor& d : room.m_doors) c.DrawDoor(dc, d);
    dc->RestoreDC(saved);
}
