/*
 * Draws one report page from its code. DrawReportPage decodes the code and copies the room through
 * TakeRoom, draws the frame shared by the pages, and hands over to the body function that DrawBody
 * picks by kind. A PageDraw made for each call carries the device context, fonts and room between
 * these steps, and the device context is put back as it was at the end.
 */
#include "reports/print/report_page.h"

#include "model/project.h"
#include "platform/dc.h"
#include "reports/print/report_bitmap.h"
#include "reports/print/report_page_parts.h"

// Accented letters are single-byte hex escapes. Such an escape runs on through following hex
// digits, so a letter from a to f directly after one would need a split literal.
const char* const kReportFirmLines[5] = {
    "Palvendo Iluminaci\xf3n de Emergencia",
    "Pol. Ind. La Vega, nave 14 - 41500 Alcal\xe1 de Guada\xedra (Sevilla)",
    "Tel. 954 000 000 - Fax 954 000 001",
    "www.palvendo.es",
    "info@palvendo.es",
};

namespace {

void DrawFrame(PageDraw& page, int code, int pageNumber)
{
    for (int i = 0; i < 5; ++i) page.Text(page.fonts.small, 50, -150 - 35 * i, kReportFirmLines[i]);
    const CString number = PageNumberText(*page.doc, code, pageNumber);
    if (!number.IsEmpty()) page.Text(page.fonts.small, 960, -2750, number);
    const CString base = page.BaseFolder();
    DrawBitmapFile(page.dc, base + "\\Logo1.bmp", 50, 0, 500, -150, fitCentred);
    DrawBitmapFile(page.dc, base + "\\Vuvod.bmp", 575, -25, 350, -100, fitCentred);
    if (page.kind != pageCover) DrawBitmapFile(page.dc, base + "\\Back.bmp", 1700, -700, 300, -1500, fitCentred);
}

void DrawBody(PageDraw& page)
{
    const int kind = page.kind;
    if (kind == pageGlobalBudget) DrawBudgetPage(page, true);
    else if (kind == pageCover) DrawCoverPage(page);
    else if (kind == pageRoomData) DrawRoomDataPage(page);
    else if (kind == pageRoomBudget) DrawBudgetPage(page, false);
    else if (kind >= pageModelSheet && kind < pageModelSheet + kReportModelLimit) DrawModelSheet(page, kind - pageModelSheet);
    else if (IsListingKind(kind)) DrawListingPage(page, ListingModel(kind), ListingSheet(kind));
    else DrawResultPage(page);
}

// The page's room, when the code names one that exists.
bool TakeRoom(PageDraw& page, int code)
{
    const ReportPage decoded = DecodePageCode(code);
    page.kind = decoded.kind;
    page.roomIndex = decoded.room;
    // The global budget belongs to no room, so it is accepted before the room index is checked and
    // works with an empty room list.
    if (code == pageGlobalBudget) return true;
    const std::vector<CRoom>& rooms = *page.doc->rooms;
    if (decoded.room < 0 || decoded.room >= int(rooms.size())) return false;
    page.room = rooms[size_t(decoded.room)];
    page.roomZoom = page.room.m_zoom;
    page.room.m_zoom = 0;
    return true;
}

}  // namespace

CString PageNumberText(const ReportDocument& doc, int code, int pageNumber)
{
    CString text;
    if (code == -1 || doc.options[optNumberPages] != 1 || DecodePageCode(code).kind == pageCover) return text;
    // Element 0 of the page list is the total, not a page code.
    text.Format("%d/%d", pageNumber, doc.pageList->empty() ? 0 : (*doc.pageList)[0]);
    return text;
}

void DrawReportPage(CDC* dc, const ReportDocument& doc, int code, int pageNumber)
{
    if (code == -1) return;
    PageDraw page;
    page.dc = dc;
    page.doc = &doc;
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const int saved = dc->SaveDC();
    // Must run before DrawFrame, which reads page.kind to leave the background picture off the
    // cover. An unknown room still gets its frame, but no body.
    const bool known = TakeRoom(page, code);
    DrawFrame(page, code, pageNumber);
    if (known) DrawBody(page);
    // Deselects the fonts and pen owned by page before they are destroyed on return. The
    // background mode was changed before SaveDC, so it needs its own restore.
    dc->RestoreDC(saved);
    dc->SetBkMode(oldBk);
}
