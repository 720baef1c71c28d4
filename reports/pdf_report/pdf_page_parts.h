// What the PDF page bodies share: the content, the page's room copy and text
// helpers in the report's fonts. Internal to the PDF report.
#pragma once

#include <climits>

#include "model/room.h"
#include "reports/pdf_content.h"
#include "reports/print/report_page.h"

class PdfPlanDrawing;

// The report's fonts as (font, size) of the PDF writer.
struct PdfReportFont {
    int font;
    int size;
};
constexpr PdfReportFont kPdfLight{0, 40};
constexpr PdfReportFont kPdfSmall{0, 30};
constexpr PdfReportFont kPdfBold{1, 40};
constexpr PdfReportFont kPdfTitle{1, 75};
// The position listing's rows.
constexpr PdfReportFont kPdfListingRow{1, 30};

struct PdfPageDraw {
    PdfContent* content = nullptr;
    const ReportDocument* doc = nullptr;
    // A copy of the page's room with its zoom window off; roomZoom is the room's own flag.
    CRoom room;
    int roomIndex = 0;
    int roomZoom = 0;
    int kind = 0;

    void Font(PdfReportFont font) const { content->PdfFont(font.font, font.size); }
    // One text in its own text object.
    void Text(PdfReportFont font, int x, int y, const CString& text) const;
    void RightText(PdfReportFont font, int x, int y, const CString& text) const;
    void CentredText(PdfReportFont font, int x, int y, const CString& text) const;
    int Width(PdfReportFont font, const CString& text) const;
    void WrappedText(PdfReportFont font, int left, int top, int right, int bottom, const CString& text) const;
    void Line(int x1, int y1, int x2, int y2) const;
    // The clip rectangle (left, top) - (right, bottom); closed by PdfEndClip.
    void BeginClipRect(int left, int top, int right, int bottom) const;
    CString BaseFolder() const;
};

// Which elements a plan block shows.
struct PdfPlanFilter {
    bool linkedDrawing = false;
    int route = -1;          // -1 every route
    int firstPoint = 0;      // control points first..endPoint - 1
    int endPoint = INT_MAX;
    int model = -1;          // 0-based model whose luminaires show; -1 all
};

// The plan block: the room scaled into the square of side `side` whose lower left
// corner is (left, bottom), drawn through plan.
void PdfDrawPlanBlock(PdfPageDraw& page, PdfPlanDrawing& plan, int left, int bottom, int side,
                      const PdfPlanFilter& filter);

void PdfDrawCoverPage(PdfPageDraw& page);
void PdfDrawRoomDataPage(PdfPageDraw& page);
void PdfDrawModelSheet(PdfPageDraw& page, int model);
void PdfDrawListingPage(PdfPageDraw& page, int model, int sheet);
void PdfDrawResultPage(PdfPageDraw& page);
void PdfDrawBudgetPage(PdfPageDraw& page, bool global);
