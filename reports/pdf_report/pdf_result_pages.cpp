// The PDF report's pages of a room's calculation results: values, isolux curves,
// grey levels, a route's profile and the control points.
#include <algorithm>

#include "lib/KPWDLL.h"
#include "lighting/calc_results.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "reports/pdf_charts.h"
#include "reports/pdf_plan.h"
#include "reports/pdf_report/pdf_page_parts.h"

namespace {

// Ties results to the project and to the page's room copy, then reads one result file. True means
// the file was read. results keeps a pointer to page.room, so it must not be used after page is
// gone.
bool ReadResults(PdfPageDraw& page, CCalcResults& results, int index, int kind)
{
    results.m_project = const_cast<CProject*>(page.doc->project);
    results.m_room = &page.room;
    results.m_verticalDirection = -1;
    results.m_folder = RoomResultFolder(page.BaseFolder(), "Calculos", page.doc->projectName, page.room.m_name);
    return results.ReadResultFile(index, kind) == 1;
}

void DrawStatistics(PdfPageDraw& page, const CCalcResults& results, int titleText)
{
    CString line;
    // Format takes variable arguments, so each CString is passed as a plain character pointer. The
    // temporaries live until the call ends.
    line.Format("(%s%.2f m.  %s= %.1f lx.)", (const char*)KPWT(19), page.room.m_workPlane, (const char*)KPWT(287),
                page.room.m_targetRoom);
    page.Text(kPdfBold, 200, -400, KPWT(titleText) + " " + line);
    const CString mean = KPWT(276), maximum = KPWT(274), minimum = KPWT(275);
    line.Format("%s: %s = %.1f lx. %s = %.1f lx. %s = %.1f lx.  %s/%s = ", (const char*)KPWT(374),
                (const char*)mean, results.m_mean, (const char*)maximum, results.m_maximum, (const char*)minimum,
                results.m_minimum, (const char*)maximum, (const char*)minimum);
    // The ratio needs a minimum above zero: 500 over 200 prints 2.5, while a minimum of 0 prints a
    // dash instead of dividing by it.
    if (results.m_minimum > 0) line.AppendFormat("%.1f", results.m_maximum / results.m_minimum);
    else line += "-";
    page.Text(kPdfLight, 200, -500, line);
    page.content->PdfEndText();
}

// The values on the floor grid, through the room's zoom window when the room has
// one and the switch asks for it.
void DrawValuesPlan(PdfPageDraw& page, const CCalcResults& results)
{
    // page.room has its zoom flag cleared, so the room's own setting is read from roomZoom and put
    // back into a local copy for this drawing alone.
    const bool zoomed = page.roomZoom == 1 && page.doc->options[optValuesArea] == 1;
    CRoom room = page.room;
    room.m_zoom = zoomed ? 1 : 0;
    if (zoomed) page.BeginClipRect(150, -600, 1820, -2250);
    page.content->PdfFont(0, 30);
    PdfPlanDrawing plan(*page.content, room, zoomed);
    plan.PdfDrawValuesPlan(0, 300, -2100, 1500, results);
    page.content->PdfEndText();
    // The clip is closed under the same condition that opened it. Left open, it would also cut the
    // statistics drawn afterwards.
    if (zoomed) page.content->PdfEndClip();
}

void DrawGridPage(PdfPageDraw& page, const CCalcResults& results)
{
    PdfContent& c = *page.content;
    if (page.kind == pageValues) {
        DrawValuesPlan(page, results);
    } else if (page.kind == pageIsolux) {
        c.PdfFont(0, 30);
        PdfPlanDrawing plan(c, page.room);
        PdfDrawIsoluxPlan(plan, 300, -2200, 1500, results, 1);
        c.PdfEndText();
        // Text is painted in the fill colour, so it is set to black before the statistics are
        // written.
        c.PdfFillColor(0, 0, 0);
    } else {
        // The grey picture lies under the page; its outline and axes go over it.
        PdfPlanDrawing plan(c, page.room);
        // These are the same viewport values as in GreyMapBox, which places the picture; the two
        // must change together or the outline leaves the grey map.
        plan.SetRoomViewport(300, -2100, 1500);
        c.PdfStrokeColor(0, 0, 0);
        plan.PdfDrawOutline();
        c.PdfFont(0, 30);
        plan.PdfDrawAxes("X", "Y");
        c.PdfEndText();
    }
    DrawStatistics(page, results, page.kind == pageValues ? 268 : page.kind == pageIsolux ? 269 : 270);
}

void DrawRoutePage(PdfPageDraw& page, const CCalcResults& results, int route)
{
    // A page code for a route the room does not have draws nothing.
    if (route >= int(page.room.m_routes.size())) return;
    PdfContent& c = *page.content;
    page.Text(kPdfBold, 200, -400, page.room.m_routes[size_t(route)].name);
    c.PdfEndText();
    c.PdfFont(0, 30);
    PdfPlanDrawing plan(c, page.room);
    const PdfProfileTexts texts{KPWT(274), KPWT(275), KPWT(276), KPWT(287)};
    PdfDrawRouteProfile(plan, 40, route, 300, -475, 1300, -1300, results, texts);
    c.PdfEndText();
    PdfPlanFilter filter;
    filter.route = route;
    // The plan that drew the profile is used again; PdfDrawPlanBlock gives it a new viewport and
    // shows this route alone, though with all control points and luminaires.
    PdfDrawPlanBlock(page, plan, 500, -2700, 875, filter);
}

// Lists one sheet of control points above a plan that shows the same points with their numbers.
// The names are written in a first pass to find the widest, the values in a second one.
void DrawControlPointPage(PdfPageDraw& page, const CCalcResults& results, int sheet)
{
    const CRoom& room = page.room;
    const int first = kControlPointRows * sheet;
    // The last sheet may be short, so the range ends at the number of points. A sheet past the end
    // gives an empty range and no rows.
    const int last = std::min(first + kControlPointRows, int(room.m_controlPoints.size()));
    page.Text(kPdfBold, 200, -400, KPWT(271));
    int widest = 0;
    for (int k = first; k < last; ++k) {
        CString line;
        line.Format("%d: ", k + 1);
        line += room.m_controlPoints[size_t(k)].name;
        page.Text(kPdfBold, 200, -450 - 50 * (k - first), line);
        widest = std::max(widest, page.Width(kPdfBold, line));
    }
    for (int k = first; k < last; ++k) {
        // A point without a calculated value is listed with 0.0.
        const double value = k < int(results.m_values.size()) ? results.m_values[size_t(k)] : 0.0;
        CString line;
        line.Format("(%s=%.1f lx)  %.1f lx.", (const char*)KPWT(287), room.m_controlPoints[size_t(k)].requiredIlluminance,
                    value);
        // Names start at 200, so this column begins 100 units after the widest one: a width of 350
        // ends at 550 and puts the values at 650.
        page.Text(kPdfLight, widest + 300, -450 - 50 * (k - first), line);
    }
    PdfPlanFilter filter;
    filter.firstPoint = first;
    filter.endPoint = last;
    PdfPlanDrawing plan(*page.content, page.room);
    PdfDrawPlanBlock(page, plan, 600, -2350, 1000, filter);
    // The numbers come after the plan block because PdfPlanToPage needs the viewport set there.
    // They are shifted by half their measured size.
    for (int k = first; k < last; ++k) {
        const ControlPoint& p = room.m_controlPoints[size_t(k)];
        CString number;
        number.Format("%d", k + 1);
        const CPoint at = plan.PdfPlanToPage(p.position.x, p.position.y);
        page.Font(kPdfSmall);
        const CSize size = page.content->PdfTextExtent(number);
        page.content->PdfBeginText();
        page.content->PdfText(at.x - size.cx / 2, at.y + size.cy / 2, number);
    }
    page.content->PdfEndText();
}

}  // namespace

// Sorts the page kind into grid, route or control points, reads the matching results and draws
// them. Other kinds draw nothing. Kind pageRoute + 2 reads route result 2 and draws the room's
// route at index 2.
void PdfDrawResultPage(PdfPageDraw& page)
{
    const int kind = page.kind;
    const bool grid = kind == pageValues || kind == pageIsolux || kind == pageGreyMap;
    const bool route = kind >= pageRoute && kind < pageRoute + 1000;
    const bool points = kind >= pageControlPoints && kind < pageControlPoints + 1000;
    if (!grid && !route && !points) return;
    CCalcResults results;
    if (grid) {
        // Without readable results the body stays empty, and the page keeps only what DrawPage has
        // already put on it.
        if (!ReadResults(page, results, 0, CCalcResults::kindGrid)) return;
        DrawGridPage(page, results);
    } else if (route) {
        if (!ReadResults(page, results, kind - pageRoute, CCalcResults::kindRoute)) return;
        DrawRoutePage(page, results, kind - pageRoute);
    } else {
        // All control point sheets read the same result file; the sheet number only selects the
        // rows.
        if (!ReadResults(page, results, 0, CCalcResults::kindControlPoints)) return;
        DrawControlPointPage(page, results, kind - pageControlPoints);
    }
}
