// The sheet of one luminaire model and the position listings of the PDF report.
#include "lib/KPWDLL.h"
#include "lighting/calculation.h"
#include "lighting/photometry.h"
#include "reports/pdf_charts.h"
#include "reports/pdf_plan.h"
#include "reports/pdf_report/pdf_page_parts.h"
#include "reports/print/report_tables.h"

namespace {

// One caption row: the number handed to KPWT, a literal tail for the translated text, and the y of
// the row. Page y runs negative downwards.
struct Label {
    int text;
    const char* after;
    int y;
};

void DrawModelLabels(PdfPageDraw& page)
{
    // The captions stand 40 apart from -410 to -930, in the order of ModelSheetValues. The -610
    // row is missing here because its caption joins two texts and is drawn below. The -990 entry
    // is no value row but the heading over the polar diagram, which starts at -1040.
    const Label labels[] = {{32, "", -410},  {33, "", -450},  {425, ":", -490}, {426, ":", -530}, {34, "", -570},
                            {36, "", -650},  {37, "", -690},  {38, "", -730},   {39, "", -770},   {84, "", -810},
                            {43, "", -850},  {328, "", -890}, {257, ":", -930}, {46, " (Cd/Klm)", -990}};
    for (const Label& l : labels) page.Text(kPdfBold, 220, l.y, KPWT(l.text) + l.after);
    page.Text(kPdfBold, 220, -610, KPWT(35) + " / " + KPWT(415));
    page.Text(kPdfBold, 1100, -990, KPWT(47));
}

void DrawModelValues(PdfPageDraw& page, const LuminaireModel& m)
{
    const std::array<CString, 14> values = ModelSheetValues(m);
    // Value i must meet the caption on its own row: value 5 lands at -610 beside the joined
    // caption, and value 13 at -930 beside text 257.
    for (size_t i = 0; i < values.size(); ++i) page.Text(kPdfLight, 680, -410 - 40 * int(i), values[i]);
}

// The sheet's table rules, stroked as one path.
void DrawModelRules(PdfPageDraw& page)
{
    for (const TableRule& r : ModelSheetRules()) page.Line(r.x1, r.y1, r.x2, r.y2);
    page.content->PdfStroke();
}

}  // namespace

void PdfDrawModelSheet(PdfPageDraw& page, int model)
{
    // Only the upper end is tested here. DrawPage passes kind - pageModelSheet after IsModelSheet
    // has accepted the kind, so the index is not negative.
    if (model >= int(page.room.m_models.size())) return;
    const LuminaireModel& m = page.room.m_models[size_t(model)];
    page.Text(kPdfBold, 220, -360, KPWT(259));
    page.Text(kPdfBold, 700, -360, m.MODELO);
    DrawModelLabels(page);
    DrawModelValues(page, m);
    DrawModelRules(page);
    // A model whose photometry cannot be read draws the diagram's frame alone.
    CPhotometry photometry;
    LoadModelPhotometry(m, page.BaseFolder(), photometry);
    page.content->PdfEndText();
    page.content->PdfFont(0, 20);
    PdfDrawPolarDiagram(*page.content, photometry, 200, -1040, 1000, -1840, 1, photometry.m_gammaStep / 5,
                        RGB(255, 255, 255), 15, -1);
    page.content->PdfEndText();
    page.WrappedText(kPdfLight, 1100, -1600, 1800, -1840, m.DESCRIPCION);
    PdfPlanFilter filter;
    // The filter takes the 0-based index, and the plan block compares it with the 1-based
    // modelNumber of the placements.
    filter.model = model;
    PdfPlanDrawing plan(*page.content, page.room);
    // A square of side 800 on a lower edge of -2690 reaches up to -1890, which leaves 50 units
    // below the diagram and the description.
    PdfDrawPlanBlock(page, plan, 700, -2690, 800, filter);
}

void PdfDrawListingPage(PdfPageDraw& page, int model, int sheet)
{
    const CRoom& room = page.room;
    if (model < 0 || model >= int(room.m_models.size())) return;
    page.content->PdfFillColor(0, 0, 0);
    page.Text(kPdfBold, 200, -360, KPWT(260));
    page.Text(kPdfBold, 200, -410, room.m_models[size_t(model)].MODELO);
    const CString position = KPWT(416);
    const CString heads[8] = {KPWT(284),       position + " X:",  position + " Y.", position + " Z.",
                              KPWT(114) + ":", KPWT(115) + ":", KPWT(81) + ":",   KPWT(116) + ":"};
    // The first heading stands at 200 and the others at 300 + 200 * i, so they run from 500 to
    // 1700. The row columns below use the same positions.
    for (int i = 0; i < 8; ++i) page.Text(kPdfBold, 200 + 200 * i + (i > 0 ? 100 : 0), -450, heads[i]);
    int n = 0;
    for (const LuminairePlacement& p : room.m_placements) {
        if (p.modelNumber != model + 1) continue;
        ++n;
        // n counts this model's luminaires over all sheets, so numbering continues from sheet to
        // sheet. Sheet 1 skips the first kListingRows matches and starts with number kListingRows
        // + 1 at y -490.
        if (n <= kListingRows * sheet || n > kListingRows * sheet + kListingRows) continue;
        const int y = -490 - 40 * (n - 1 - kListingRows * sheet);
        CString text;
        text.Format("%3d:", n);
        page.Text(kPdfListingRow, 200, y, text);
        const double columns[6] = {p.position.x, p.position.y, p.position.z, p.angles.x, p.angles.y, p.angles.z};
        for (int c = 0; c < 6; ++c) {
            text.Format("%6.2f", columns[c]);
            page.Text(kPdfListingRow, 500 + 200 * c, y, text);
        }
        // An order outside 0 to 5 prints the name of order 0 instead of indexing past the table.
        const int order = p.rotationOrder >= 0 && p.rotationOrder < 6 ? p.rotationOrder : 0;
        page.Text(kPdfListingRow, 1700, y, kRotationOrderNames[order]);
    }
}
