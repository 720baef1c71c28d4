// What the page bodies share: the device context, the fonts, the page's room and
// small text helpers. Internal to the report pages.
#pragma once

#include <climits>

#include "model/room.h"
#include "reports/print/report_fonts.h"
#include "reports/print/report_page.h"

struct PageDraw {
    CDC* dc = nullptr;
    const ReportDocument* doc = nullptr;
    ReportFonts fonts;
    CPen rulePen{PS_SOLID, 1, 0};
    // A copy of the page's room with its zoom window off, so plans show the whole
    // room; roomZoom is the room's own flag.
    CRoom room;
    int roomIndex = 0;
    int roomZoom = 0;
    int kind = 0;

    void Text(CFont& font, int x, int y, const CString& text) const;
    // Drawn so that it ends at x.
    void RightText(CFont& font, int x, int y, const CString& text) const;
    // Drawn centred on x (half the width, truncated, to the left).
    void CentredText(CFont& font, int x, int y, const CString& text) const;
    int Width(CFont& font, const CString& text) const;
    void WrappedText(CFont& font, int left, int top, int right, int bottom, const CString& text) const;
    // Table rules, black and one page unit wide.
    void Line(int x1, int y1, int x2, int y2);
    CString BaseFolder() const;
};

// Which elements a plan block shows.
struct PlanFilter {
    bool linkedDrawing = false;
    int route = -1;          // -1 every route
    int firstPoint = 0;      // control points first..endPoint - 1
    int endPoint = INT_MAX;
    int model = -1;          // 0-based model whose luminaires show; -1 all
};

// The plan block: the room scaled into the square of side `side` whose lower
// left corner is (left, bottom).
class CPlanRenderer;
void DrawPlanBlock(PageDraw& page, int left, int bottom, int side, const PlanFilter& filter,
                   CPlanRenderer* renderer = nullptr);

void DrawCoverPage(PageDraw& page);
void DrawRoomDataPage(PageDraw& page);
void DrawModelSheet(PageDraw& page, int model);
void DrawListingPage(PageDraw& page, int model, int sheet);
void DrawResultPage(PageDraw& page);
void DrawBudgetPage(PageDraw& page, bool global);
