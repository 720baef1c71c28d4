// The route editor's plan: the room, the DXF drawing under it, its routes and control
// points, and what the current tool shows.
#include "editors/plan_pens.h"
#include "editors/route_editor_dlg.h"
#include "model/room.h"
#include "platform/dc.h"

// Layers are painted back to front, so the routes, the points and finally the tool's own marks lie
// over the room. Routes and points come from m_edit.state, the dialog's working copy, while
// everything else is read from the room, so edits show before they are accepted.
void CRouteEditorDlg::DrawContents(CDC* dc, PlanPens& pens)
{
    const CPlanCanvas& c = *m_canvas;
    const CRoom& room = *m_room;
    // The loops and the tool select pens and brushes without putting the old ones back; the
    // restore at the end undoes them all together.
    int saved = dc->SaveDC();
    dc->SelectObject(&pens.pen[PlanPens::kBlack]);
    // Each arc takes four entries of m_arcs, so 8 entries are passed as 2 arcs.
    c.DrawOutline(dc, room.m_outline.data(), int(room.m_outline.size()), room.m_arcs.data(),
                  int(room.m_arcs.size() / 4));
    dc->SelectObject(&pens.pen[PlanPens::kOrange]);
    c.DrawDxfUnderlay(dc, m_project->m_dxf);
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    for (const RoomPanel& p : room.m_panels) c.DrawLine(dc, p.corner[0], p.corner[1]);
    for (const RoomObject& o : room.m_objects) c.DrawObject(dc, o);
    dc->SelectObject(&pens.brush[PlanPens::kDarkGreenBrush]);
    for (const RoomDoor& d : room.m_doors) c.DrawDoor(dc, d);
    dc->SelectObject(&pens.pen[PlanPens::kBlack]);
    for (const LuminairePlacement& l : room.m_placements) {
        // A placement whose model number names no model is not drawn.
        if (l.modelNumber < 1 || l.modelNumber > int(room.m_models.size())) continue;
        // Model numbers count from 1: number 3 reads m_models[2].
        const LuminaireModel& m = room.m_models[size_t(l.modelNumber - 1)];
        c.DrawLuminaire(dc, l, m.DIMX * 0.0005, m.DIMY * 0.0005);
    }
    for (const EvacuationRoute& r : m_edit.state.routes) {
        dc->SelectObject(&pens.pen[r.selected ? PlanPens::kRed : PlanPens::kBlue]);
        c.DrawRoute(dc, r);
    }
    for (const ControlPoint& p : m_edit.state.points) {
        dc->SelectObject(&pens.pen[p.selected ? PlanPens::kRed : PlanPens::kBlue]);
        const double xy[2] = {p.position.x, p.position.y};
        c.DrawPointMarker(dc, xy);
    }
    if (PlanTool* tool = CurrentTool()) tool->Draw(dc, c, pens);
    dc->RestoreDC(saved);
}
