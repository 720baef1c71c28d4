// The cover and the room data page of the PDF report.
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "reports/pdf_plan.h"
#include "reports/pdf_report/pdf_page_parts.h"

namespace {

// A caption of the left column: the KPWT text number, the tail after it and its row.
struct Label {
    int text;
    const char* after;
    int y;
};

CString Number(const char* format, double value)
{
    CString s;
    s.Format(format, value);
    return s;
}

// Adds the placed count times POTENCIA for each model: 4 pieces of 100 and 2 of 50 give 500.
// Models without placed pieces add nothing.
double InstalledPower(const CRoom& room)
{
    double power = 0.0;
    for (const LuminaireModel& m : room.m_models) power += m.placedCount * m.POTENCIA;
    return power;
}

}  // namespace

void PdfDrawCoverPage(PdfPageDraw& page)
{
    const CProject& project = *page.doc->project;
    page.Text(kPdfTitle, 600, -900, KPWT(254));
    // The captions from -2220 to -2460 pair by position with the values array below, which is
    // drawn in the same steps of 40. A change of order in one needs the same change in the other.
    const Label labels[] = {{1, ":", -1950}, {7, "", -1990},  {255, ":", -2180}, {8, "", -2220}, {10, "", -2260},
                            {11, "", -2300}, {9, "", -2340}, {12, "", -2380},   {13, "", -2420}, {14, "", -2460}};
    for (const Label& l : labels) page.Text(kPdfBold, 220, l.y, KPWT(l.text) + l.after);
    page.Text(kPdfBold, 620, -1950, project.m_name);
    page.Text(kPdfBold, 620, -2180, page.room.m_name);
    page.WrappedText(kPdfLight, 220, -2030, 1600, -2180, project.m_description);
    const CString* values[] = {&project.m_date,    &project.m_designer, &project.m_company, &project.m_client,
                               &project.m_address, &project.m_phoneFax, &project.m_email};
    for (int i = 0; i < 7; ++i) page.Text(kPdfLight, 620, -2220 - 40 * i, *values[i]);
}

void PdfDrawRoomDataPage(PdfPageDraw& page)
{
    const CRoom& room = page.room;
    const Label labels[] = {{255, ":", -360}, {7, "", -400},  {19, "", -570},  {21, "", -610},
                            {20, "", -650},   {256, ":", -690}, {22, "", -730}, {23, "", -770},
                            {45, "", -810},   {257, ":", -850}, {258, "", -930}, {25, "", -1170}};
    for (const Label& l : labels) page.Text(kPdfBold, 200, l.y, KPWT(l.text) + l.after);
    page.Text(kPdfLight, 700, -360, room.m_name);
    page.WrappedText(kPdfLight, 200, -440, 1800, -560, room.m_description);
    page.Text(kPdfLight, 700, -570, Number("%.2f m.", room.m_height));
    page.Text(kPdfLight, 700, -610, Number("%.2f m.", room.m_workPlane));
    // The byte b2 is the raised two in the WinAnsi encoding that the PDF fonts declare.
    page.Text(kPdfLight, 700, -650, Number("%.2f m\xb2.", room.m_floorArea));
    page.Text(kPdfLight, 700, -690, Number("%.2f", room.m_maintenance));
    // The counts go through the same helper as the measures, so they are turned to double and
    // printed without decimals.
    page.Text(kPdfLight, 700, -730, Number("%.0f", double(room.m_routes.size())));
    page.Text(kPdfLight, 700, -770, Number("%.0f", double(room.m_controlPoints.size())));
    page.Text(kPdfLight, 700, -810, Number("%.0f", double(room.m_placements.size())));
    page.Text(kPdfLight, 700, -850, Number("%.1f w.", InstalledPower(room)));
    for (int i = 0; i < int(room.m_models.size()); ++i) {
        const LuminaireModel& m = room.m_models[size_t(i)];
        CString line = m.MODELO;
        line.AppendFormat(" :%d luminarias", m.placedCount);
        const int y = -770 - 40 * i;
        // The first five models fill the left column and the rest go to the right one. Models 0 to
        // 4 have y from -770 to -930 and are drawn 200 lower, from -970 to -1130. Model 5 has y
        // -970, fails the test and starts the right column level with model 0.
        if (y > -970) page.Text(kPdfLight, 200, y - 200, line);
        else page.Text(kPdfLight, 1050, y, line);
    }
    PdfPlanFilter filter;
    // The linked drawing lies under the plan only when the option is exactly 1.
    filter.linkedDrawing = page.doc->options[optLinkedDxf] == 1;
    PdfPlanDrawing plan(*page.content, page.room);
    PdfDrawPlanBlock(page, plan, 400, -2650, 1400, filter);
}
