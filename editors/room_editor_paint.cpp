// The room editor's plan: walls and numbered vertices, the drawing under them, panels,
// the room's other elements, doors, the door template and the trace.
#include "editors/plan_pens.h"
#include "editors/room_editor_dlg.h"
#include "model/room.h"
#include "platform/dc.h"

void CRoomEditorDlg::DrawContents(CDC* dc, PlanPens& pens)
{
    // SaveDC here and RestoreDC at the end hand the context back with its old clip region, pens,
    // brushes and text settings, so the drawing steps need not undo their own selections.
    int saved = dc->SaveDC();
    const RECT& plot = m_canvas->m_plotRect;
    dc->IntersectClipRect(plot.left + 1, plot.top + 1, plot.right - 1, plot.bottom - 1);
    DrawOutline(dc, pens);
    if (m_mode == rmInsertVertex) m_insertTool.Draw(dc, *m_canvas, pens);
    // DrawDxfUnderlay gets no pens, so the orange pen has to be current before the call.
    dc->SelectObject(&pens.pen[PlanPens::kOrange]);
    m_canvas->DrawDxfUnderlay(dc, m_project->m_dxf);
    DrawElements(dc, pens);
    dc->RestoreDC(saved);
}

void CRoomEditorDlg::DrawOutline(CDC* dc, PlanPens& pens) const
{
    const CPlanCanvas& c = *m_canvas;
    const RoomEditState& s = m_edit.state;
    dc->SelectObject(&pens.pen[PlanPens::kBrightGreen]);
    c.DrawOutline(dc, s.outline.data(), int(s.outline.size()), s.arcs.data(), int(s.arcs.size() / 4));
    dc->SelectObject(&pens.brush[PlanPens::kRedBrush]);
    CFont font;
    font.CreateFont(-14, 0, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    // The previous font goes back into the context at the end, because this local one is destroyed
    // on return and must not be selected then.
    CFont* previous = dc->SelectObject(&font);
    dc->SetTextColor(RGB(255, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    const double h = m_edit.MarkerSize() / 2;
    const int selected = s.SelectedVertex();
    // The last stored vertex is the closing copy of the first and gets no marker: five stored
    // vertices give markers 1 to 4.
    for (int i = 0; i + 1 < s.VertexCount(); ++i) {
        const double x = s.outline[size_t(4 * i)], y = s.outline[size_t(4 * i + 1)];
        POINT a = c.WorldToScreen(x - h, y + h), b = c.WorldToScreen(x + h, y - h);
        // The selected vertex first gets a white box two pixels larger on each side, and the
        // ordinary marker is drawn over it. The red brush has to be back before that.
        if (i == selected) {
            dc->SelectObject(&pens.pen[PlanPens::kBlack]);
            dc->SelectObject(&pens.brush[PlanPens::kWhiteBrush]);
            dc->Rectangle(a.x - 2, a.y - 2, b.x + 2, b.y + 2);
            dc->SelectObject(&pens.brush[PlanPens::kRedBrush]);
        }
        dc->SelectObject(&pens.pen[PlanPens::kBrightGreen]);
        dc->Rectangle(a.x, a.y, b.x, b.y);
        CString number;
        number.Format("%d", i + 1);
        dc->TextOut(b.x, b.y, number);
    }
    dc->SelectObject(previous);
}

void CRoomEditorDlg::DrawElements(CDC* dc, PlanPens& pens) const
{
    const CPlanCanvas& c = *m_canvas;
    const CRoom& room = *m_room;
    const RoomEditState& s = m_edit.state;
    // Two passes, so that selected panels are drawn after the others and stay visible where lines
    // overlap.
    for (int selected : {0, 1}) {
        dc->SelectObject(&pens.pen[selected ? PlanPens::kRed : PlanPens::kCyan]);
        for (const RoomPanel& p : s.panels)
            if ((p.selected == 1) == (selected == 1)) c.DrawLine(dc, p.corner[0], p.corner[1]);
    }
    m_panelTool.Draw(dc, c, pens);
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    for (const RoomObject& o : room.m_objects) c.DrawObject(dc, o);
    dc->SelectObject(&pens.pen[PlanPens::kBlack]);
    for (const LuminairePlacement& l : room.m_placements) {
        // Model numbers start at 1; a placement whose number fits no model is skipped, since it
        // would index outside m_models.
        if (l.modelNumber < 1 || l.modelNumber > int(room.m_models.size())) continue;
        const LuminaireModel& m = room.m_models[size_t(l.modelNumber - 1)];
        // The factor halves the size and divides it by 1000, so a DIMX of 600 is passed as 0.3.
        c.DrawLuminaire(dc, l, m.DIMX * 0.0005, m.DIMY * 0.0005);
    }
    dc->SelectObject(&pens.pen[PlanPens::kBlue]);
    for (const EvacuationRoute& r : room.m_routes) c.DrawRoute(dc, r);
    for (const ControlPoint& p : room.m_controlPoints) {
        const double xy[2] = {p.position.x, p.position.y};
        c.DrawPointMarker(dc, xy);
    }
    dc->SelectObject(&pens.brush[PlanPens::kDarkGreenBrush]);
    for (const RoomDoor& d : s.doors) {
        // The pen depends on the door, while the brush selected above serves the whole loop.
        dc->SelectObject(&pens.pen[d.selected == 1 ? PlanPens::kRed : PlanPens::kGreen]);
        c.DrawDoor(dc, d);
    }
    if (m_mode == rmPlaceDoor) m_doorTool.Draw(dc, c, pens);
    dc->SelectObject(&pens.pen[PlanPens::kBlue]);
    DrawTrace(dc, c, m_edit, m_mode == rmTrace);
}
