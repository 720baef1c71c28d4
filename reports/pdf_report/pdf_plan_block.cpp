// The room's plan on a PDF report page.
#include <algorithm>

#include "model/project.h"
#include "reports/pdf_plan.h"
#include "reports/pdf_report/pdf_page_parts.h"

// Draws the layers from the back to the front, each in its own stroke colour. The viewport is set
// first because the drawing calls place room coordinates through it, and it stays set in plan for
// the caller.
void PdfDrawPlanBlock(PdfPageDraw& page, PdfPlanDrawing& plan, int left, int bottom, int side,
                      const PdfPlanFilter& filter)
{
    PdfContent& c = *page.content;
    const CRoom& room = page.room;
    c.PdfEndText();
    plan.PdfSetViewport(left, bottom, side, -1, room.m_minX, room.m_minY, room.m_maxX, room.m_maxY);
    if (filter.linkedDrawing) {
        c.PdfStrokeColor(243, 194, 82);
        // This window is fixed, not derived from the arguments. It fits the room data page's block
        // (400, -2650, side 1400), with 10 units to spare above and below.
        page.BeginClipRect(400, -1240, 1800, -2660);
        plan.PdfDrawDxfUnderlay(page.doc->project->m_dxf);
        c.PdfEndClip();
    }
    c.PdfStrokeColor(0, 0, 0);
    plan.PdfDrawOutline();
    c.PdfFont(0, 30);
    plan.PdfDrawAxes("X", "Y");
    c.PdfEndText();
    plan.PdfDrawObjects();
    plan.PdfDrawPanels();
    c.PdfStrokeColor(0, 0, 255);
    for (int r = 0; r < int(room.m_routes.size()); ++r)
        if (filter.route < 0 || filter.route == r) plan.PdfDrawRoute(room.m_routes[size_t(r)]);
    // The default end of INT_MAX is cut to the number of points, so an unset filter shows them
    // all.
    const int endPoint = std::min(filter.endPoint, int(room.m_controlPoints.size()));
    for (int k = std::max(filter.firstPoint, 0); k < endPoint; ++k)
        plan.PdfDrawControlPoint(room.m_controlPoints[size_t(k)].position.x, room.m_controlPoints[size_t(k)].position.y);
    c.PdfStrokeColor(255, 0, 0);
    for (const LuminairePlacement& p : room.m_placements)
        if (filter.model < 0 || p.modelNumber == filter.model + 1) plan.PdfDrawLuminaire(p);
    c.PdfStrokeColor(0, 128, 0);
    for (const RoomDoor& door : room.m_doors) plan.PdfDrawDoor(door);
    c.PdfStrokeColor(0, 0, 0);
}
