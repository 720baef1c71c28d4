// The room's plan on a report page.
#include <algorithm>

#include "model/project.h"
#include "platform/dc.h"
#include "reports/print/report_page_parts.h"
#include "roomview/plan_renderer.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 128, 0);
const COLORREF kDrawing = RGB(243, 194, 82);

WorldBox RoomBox(const CRoom& room)
{
    return {room.m_minX, room.m_minY, room.m_maxX, room.m_maxY};
}

// Draws the linked drawing inside a clip rectangle. The rectangle is fixed in page units and does
// not follow the block's left, bottom and side, so moving the block means changing it too.
void DrawLinkedDrawing(PageDraw& page, const CPlanRenderer& renderer, CPen& pen)
{
    const DxfGeometry& drawing = page.doc->project->m_dxf;
    CDC* dc = page.dc;
    const int saved = dc->SaveDC();
    dc->SelectObject(&pen);
    dc->BeginPath();
    dc->MoveTo(400, -1240);
    dc->LineTo(1800, -1240);
    dc->LineTo(1800, -2660);
    dc->LineTo(400, -2660);
    dc->CloseFigure();
    dc->EndPath();
    dc->SelectClipPath(RGN_COPY);
    renderer.DrawDxfUnderlay(dc, drawing);
    // Lifts the clip, which would otherwise cut the outline, axes and everything drawn after it.
    dc->RestoreDC(saved);
}

}  // namespace

// A renderer passed in out keeps the viewport set here, so the caller can go on drawing to the
// same scale. It also keeps a pointer to page.room and must not be used after page is gone.
void DrawPlanBlock(PageDraw& page, int left, int bottom, int side, const PlanFilter& filter, CPlanRenderer* out)
{
    CPlanRenderer local;
    CPlanRenderer& renderer = out ? *out : local;
    renderer.room = &page.room;
    renderer.SetViewport(PlanViewport(DeviceBox{left, bottom, side}, -1, RoomBox(page.room)));
    CDC* dc = page.dc;
    CPen black(PS_SOLID, 1, kBlack), blue(PS_SOLID, 1, kBlue), red(PS_SOLID, 1, kRed), green(PS_SOLID, 1, kGreen),
        drawing(PS_SOLID, 1, kDrawing);
    const int saved = dc->SaveDC();
    // Comes first so that the room's own lines lie on top of it.
    if (filter.linkedDrawing) DrawLinkedDrawing(page, renderer, drawing);
    dc->SelectObject(&black);
    renderer.DrawOutline(dc);
    dc->SelectObject(&page.fonts.small);
    renderer.DrawAxes(dc, "X", "Y");
    renderer.DrawObjects(dc);
    renderer.DrawPanels(dc);
    dc->SelectObject(&blue);
    const CRoom& room = page.room;
    for (int r = 0; r < int(room.m_routes.size()); ++r)
        if (filter.route < 0 || filter.route == r) renderer.DrawRoute(dc, room.m_routes[size_t(r)]);
    // The end is cut to the points that exist: first 20 and end 40 with 33 points draws indexes 20
    // to 32, and the default INT_MAX draws through to the last.
    const int endPoint = std::min(filter.endPoint, int(room.m_controlPoints.size()));
    for (int k = std::max(filter.firstPoint, 0); k < endPoint; ++k)
        renderer.DrawControlPoint(dc, room.m_controlPoints[size_t(k)]);
    dc->SelectObject(&red);
    // Placements number their models from 1 while the filter counts from 0, so filter 2 shows
    // model number 3.
    for (const LuminairePlacement& p : room.m_placements)
        if (filter.model < 0 || p.modelNumber == filter.model + 1) renderer.DrawLuminaire(dc, p);
    dc->SelectObject(&green);
    for (const RoomDoor& door : room.m_doors) renderer.DrawDoor(dc, door);
    // Puts the earlier pen back before the local pens are destroyed.
    dc->RestoreDC(saved);
}
