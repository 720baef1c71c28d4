// The pages of a room's calculation results: values, isolux curves, grey levels,
// a route's profile and the control points.
#include <algorithm>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "platform/dc.h"
#include "reports/print/report_page_parts.h"
#include "roomview/plan_renderer.h"

namespace {

// The page's result reader over the room's result folder.
bool ReadResults(PageDraw& page, CCalcResultPages& results, int index, int kind)
{
    // The reader's project pointer is not const while the document's is, hence the cast. The
    // folder is built from the project and room names, and all four fields are filled before the
    // read. Any return other than 1 counts as failure.
    results.m_project = const_cast<CProject*>(page.doc->project);
    results.m_room = &page.room;
    results.m_verticalDirection = -1;
    results.m_folder = RoomResultFolder(page.BaseFolder(), "Calculos", page.doc->projectName, page.room.m_name);
    return results.ReadResultFile(index, kind) == 1;
}

// Prints two lines: the title with the working plane and target, then mean, maximum, minimum and
// the ratio of maximum to minimum. A maximum of 12 lx over a minimum of 0.5 lx prints 24.0.
void DrawStatistics(PageDraw& page, const CCalcResults& results, int titleText)
{
    CString line;
    // Format is variadic, so each CString has to be cast to a plain character pointer before it is
    // passed.
    line.Format("(%s%.2f m.  %s= %.1f lx.)", (const char*)KPWT(19), page.room.m_workPlane, (const char*)KPWT(287),
                page.room.m_targetRoom);
    page.Text(page.fonts.bold, 200, -400, KPWT(titleText) + " " + line);
    const CString mean = KPWT(276), maximum = KPWT(274), minimum = KPWT(275);
    line.Format("%s: %s = %.1f lx. %s = %.1f lx. %s = %.1f lx.  %s/%s = ", (const char*)KPWT(374),
                (const char*)mean, results.m_mean, (const char*)maximum, results.m_maximum, (const char*)minimum,
                results.m_minimum, (const char*)maximum, (const char*)minimum);
    // A minimum of zero, such as an unlit grid point gives, would mean dividing by zero, so a dash
    // stands in for the ratio.
    if (results.m_minimum > 0) line.AppendFormat("%.1f", results.m_maximum / results.m_minimum);
    else line += "-";
    page.Text(page.fonts.light, 200, -500, line);
}

// The values on the floor grid, through the room's zoom window when the room has one
// and the switch asks for it.
void DrawValuesPlan(PageDraw& page, CCalcResultPages& results)
{
    CDC* dc = page.dc;
    const bool zoomed = page.roomZoom == 1 && page.doc->options[optValuesArea] == 1;
    // The saved state brings back the earlier clip region and font after the plan is drawn.
    // Without it the statistics line at -400, above the clip's top edge at -600, would be cut off
    // on a zoomed page.
    const int saved = dc->SaveDC();
    if (zoomed) {
        // The reader holds a pointer to this same room, so the flag has to be set before
        // DrawValues runs. It is put back to 0 at the end in both cases, whatever it held before.
        page.room.m_zoom = 1;
        // Between BeginPath and EndPath the lines are recorded and not drawn. The closed
        // rectangle, 1670 by 1650 units, then replaces the current clip region.
        dc->BeginPath();
        dc->MoveTo(150, -600);
        dc->LineTo(1820, -600);
        dc->LineTo(1820, -2250);
        dc->LineTo(150, -2250);
        dc->CloseFigure();
        dc->EndPath();
        dc->SelectClipPath(RGN_COPY);
    }
    dc->SelectObject(&page.fonts.small);
    results.DrawValues(dc, 0, 300, -2100, 1500, 1500);
    dc->RestoreDC(saved);
    page.room.m_zoom = 0;
}

// The last branch takes whatever is neither values nor isolux. DrawResultPage lets just the three
// grid kinds through, so here that means the grey map, and a new grid kind needs its own branch
// and title text.
void DrawGridPage(PageDraw& page, CCalcResultPages& results)
{
    CDC* dc = page.dc;
    if (page.kind == pageValues) {
        DrawValuesPlan(page, results);
    } else if (page.kind == pageIsolux) {
        dc->SelectObject(&page.fonts.small);
        results.DrawIsolux(dc, 0, 300, -2200, 1500, 1500);
    } else {
        dc->SelectObject(&page.fonts.light);
        results.DrawGreyMap(dc, 0, 300, -2100, 1500, 1500);
    }
    DrawStatistics(page, results, page.kind == pageValues ? 268 : page.kind == pageIsolux ? 269 : 270);
}

void DrawRoutePage(PageDraw& page, CCalcResultPages& results, int route)
{
    // A route number past the end of the room's list leaves the page without heading, profile or
    // plan.
    if (route >= int(page.room.m_routes.size())) return;
    page.Text(page.fonts.bold, 200, -400, page.room.m_routes[size_t(route)].name);
    page.dc->SelectObject(&page.fonts.small);
    results.DrawRouteProfile(page.dc, 40, route, 300, -475, 1300, -1300);
    PlanFilter filter;
    filter.route = route;
    DrawPlanBlock(page, 500, -2700, 875, filter);
}

void DrawControlPointPage(PageDraw& page, const CCalcResults& results, int sheet)
{
    const CRoom& room = page.room;
    ReportFonts& f = page.fonts;
    const int first = kControlPointRows * sheet;
    // The last sheet can be shorter than kControlPointRows, so the range stops at the number of
    // points. Both bounds are indices from 0, while the printed numbers start at 1.
    const int last = std::min(first + kControlPointRows, int(room.m_controlPoints.size()));
    page.Text(f.bold, 200, -400, KPWT(271));
    // The names are drawn first to find the widest, and a second pass then sets the values in one
    // column. Names start at 200, so with a widest of 420 they end at 620 and the values start at
    // 720, always 100 clear.
    int widest = 0;
    for (int k = first; k < last; ++k) {
        CString line;
        line.Format("%d: ", k + 1);
        line += room.m_controlPoints[size_t(k)].name;
        page.Text(f.bold, 200, -450 - 50 * (k - first), line);
        widest = std::max(widest, page.Width(f.bold, line));
    }
    for (int k = first; k < last; ++k) {
        // A point with no entry in the results prints 0.0 instead of reading past the end of the
        // list.
        const double value = k < int(results.m_values.size()) ? results.m_values[size_t(k)] : 0.0;
        CString line;
        line.Format("(%s=%.1f lx)  %.1f lx.", (const char*)KPWT(287), room.m_controlPoints[size_t(k)].requiredIlluminance, value);
        page.Text(f.light, widest + 300, -450 - 50 * (k - first), line);
    }
    PlanFilter filter;
    filter.firstPoint = first;
    filter.endPoint = last;
    // The renderer is kept outside DrawPlanBlock because the loop below needs the same plan's
    // mapping from room to page coordinates. The numbers can be placed only after the plan is
    // drawn.
    CPlanRenderer renderer;
    DrawPlanBlock(page, 600, -2350, 1000, filter, &renderer);
    for (int k = first; k < last; ++k) {
        const ControlPoint& p = room.m_controlPoints[size_t(k)];
        CString number;
        number.Format("%d", k + 1);
        POINT at;
        renderer.WorldToScreen(&at, p.position.x, p.position.y);
        // GetTextExtent measures with the selected font, so the selection must come first.
        page.dc->SelectObject(&f.small);
        const CSize size = page.dc->GetTextExtent(number);
        // Centres the number on its point. Page heights rise upwards and text hangs down from its
        // top left corner, so half the height is added: a number 24 wide and 40 high at (900,
        // -1800) starts at (888, -1780).
        page.dc->TextOut(at.x - size.cx / 2, at.y + size.cy / 2, number);
    }
}

}  // namespace

// Sorts the page kind into grid, route or control points, reads the matching results and draws
// them. Another kind, or a failed read, draws nothing. Routes and control point sheets each own a
// block of 1000 kinds, and the offset in the block is the index: pageRoute + 2 reads and draws the
// third route.
void DrawResultPage(PageDraw& page)
{
    const int kind = page.kind;
    const bool grid = kind == pageValues || kind == pageIsolux || kind == pageGreyMap;
    const bool route = kind >= pageRoute && kind < pageRoute + 1000;
    const bool points = kind >= pageControlPoints && kind < pageControlPoints + 1000;
    if (!grid && !route && !points) return;
    CCalcResultPages results;
    if (grid) {
        if (!ReadResults(page, results, 0, CCalcResults::kindGrid)) return;
        DrawGridPage(page, results);
    } else if (route) {
        if (!ReadResults(page, results, kind - pageRoute, CCalcResults::kindRoute)) return;
        DrawRoutePage(page, results, kind - pageRoute);
    } else {
        if (!ReadResults(page, results, 0, CCalcResults::kindControlPoints)) return;
        DrawControlPointPage(page, results, kind - pageControlPoints);
    }
}
