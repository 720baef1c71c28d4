// The objects editor's plan: the room in the project's pens, the objects, what the
// current tool shows and, on top, the room's luminaires.
#include "editors/object_editor_dlg.h"
#include "editors/plan_pens.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/dc.h"

// The order of calls is the stacking order: what is drawn later covers what was drawn earlier.
// Objects lie over the room outline and underlay, the current tool's drawing lies over the plan
// contents, and the luminaires, when shown, come last.
void CObjectEditorDlg::DrawContents(CDC* dc, PlanPens& pens)
{
    const CPlanCanvas& c = *m_canvas;
    // DrawRoom and DrawLuminaires select pens without putting the old ones back, as this method
    // does. They rely on the restore at the end, so a return added in between would leave the DC
    // changed.
    int saved = dc->SaveDC();
    DrawRoom(dc, pens);
    for (const RoomObject& o : m_edit.objects.m_items) {
        // The pen is chosen again for each object because the flag can differ from one to the
        // next.
        dc->SelectObject(&pens.pen[o.selected == 1 ? PlanPens::kRed : PlanPens::kBlack]);
        DrawObjectOutline(dc, c, o);
    }
    const CRoom& room = *m_room;
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    for (const RoomPanel& p : room.m_panels) c.DrawLine(dc, p.corner[0], p.corner[1]);
    dc->SelectObject(&pens.pen[PlanPens::kBlue]);
    for (const EvacuationRoute& r : room.m_routes) c.DrawRoute(dc, r);
    for (const ControlPoint& p : room.m_controlPoints) {
        const double xy[2] = {p.position.x, p.position.y};
        c.DrawPointMarker(dc, xy);
    }
    dc->SelectObject(&pens.pen[PlanPens::kGreen]);
    dc->SelectObject(&pens.brush[PlanPens::kDarkGreenBrush]);
    for (const RoomDoor& d : room.m_doors) c.DrawDoor(dc, d);
    // There may be no current tool. One that selects nothing itself starts with the green pen and
    // dark green brush of the doors.
    if (PlanTool* tool = CurrentTool()) tool->Draw(dc, c, pens);
    if (m_showLuminaires == 1) DrawLuminaires(dc, pens);
    dc->RestoreDC(saved);
}

void CObjectEditorDlg::DrawRoom(CDC* dc, PlanPens& pens) const
{
    const CRoom& room = *m_room;
    dc->SelectObject(&pens.pen[PlanPens::kBrightGreen]);
    // The arcs lie in one flat array with four values each, so 8 values are passed as 2 arcs.
    m_canvas->DrawOutline(dc, room.m_outline.data(), int(room.m_outline.size()), room.m_arcs.data(),
                          int(room.m_arcs.size() / 4));
    dc->SelectObject(&pens.pen[PlanPens::kOrange]);
    m_canvas->DrawDxfUnderlay(dc, m_project->m_dxf);
}

void CObjectEditorDlg::DrawLuminaires(CDC* dc, PlanPens& pens) const
{
    const CRoom& room = *m_room;
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    for (const LuminairePlacement& l : room.m_placements) {
        // A placement whose model number names no model is not drawn.
        if (l.modelNumber < 1 || l.modelNumber > int(room.m_models.size())) continue;
        // Model numbers count from 1, so number 1 reads m_models[0].
        const LuminaireModel& m = room.m_models[size_t(l.modelNumber - 1)];
        // The factor halves the dimension and divides it by 1000: a DIMX of 600 is passed as 0.3.
        m_canvas->DrawLuminaire(dc, l, m.DIMX * 0.0005, m.DIMY * 0.0005);
    }
}
