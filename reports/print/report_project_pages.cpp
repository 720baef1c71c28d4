// The cover with the project's properties and the room data page.
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "reports/print/report_page_parts.h"

namespace {

CString Number(const char* format, double value)
{
    CString s;
    s.Format(format, value);
    return s;
}

CString Count(int value)
{
    CString s;
    s.Format("%d", value);
    return s;
}

// Sums count times power over the room's models, so 10 pieces of 6 W and 4 of 8 W give 92. A room
// without models gives 0, which the data page prints as 0.0.
double InstalledPower(const CRoom& room)
{
    double power = 0.0;
    for (const LuminaireModel& m : room.m_models) power += m.placedCount * m.POTENCIA;
    return power;
}

}  // namespace

void DrawCoverPage(PageDraw& page)
{
    const CProject& project = *page.doc->project;
    ReportFonts& f = page.fonts;
    page.Text(f.title, 600, -900, KPWT(254));
    struct Label {
        int text;
        const char* after;
        int y;
    };
    // Positions are tenths of a millimetre and grow more negative down the page. From text 8 at
    // -2220 the labels step by 40 and must keep the order of the values array below, since the two
    // are paired only by height.
    const Label labels[] = {{1, ":", -1950}, {7, "", -1990},  {255, ":", -2180}, {8, "", -2220}, {10, "", -2260},
                            {11, "", -2300}, {9, "", -2340}, {12, "", -2380},   {13, "", -2420}, {14, "", -2460}};
    for (const Label& l : labels) page.Text(f.bold, 220, l.y, KPWT(l.text) + l.after);
    page.Text(f.bold, 620, -1950, project.m_name);
    page.Text(f.bold, 620, -2180, page.room.m_name);
    page.WrappedText(f.light, 220, -2030, 1600, -2180, project.m_description);
    // Each value beside its label: date, designer, company, client, address, telephone, mail.
    const CString* values[] = {&project.m_date,    &project.m_designer, &project.m_company, &project.m_client,
                               &project.m_address, &project.m_phoneFax, &project.m_email};
    // The 7 is the length of values and must change with it. The client, i = 3, lands at -2220 -
    // 120 = -2340, beside text 9.
    for (int i = 0; i < 7; ++i) page.Text(f.light, 620, -2220 - 40 * i, *values[i]);
}

void DrawRoomDataPage(PageDraw& page)
{
    const CRoom& room = page.room;
    ReportFonts& f = page.fonts;
    struct Label {
        int text;
        const char* after;
        int y;
    };
    // Text 258 at -930 heads the list of models, and text 25 at -1170 comes straight after the
    // list's fifth line at -1130, so moving either means changing the arithmetic in the loop
    // below.
    const Label labels[] = {{255, ":", -360}, {7, "", -400},  {19, "", -570},  {21, "", -610},
                            {20, "", -650},   {256, ":", -690}, {22, "", -730}, {23, "", -770},
                            {45, "", -810},   {257, ":", -850}, {258, "", -930}, {25, "", -1170}};
    for (const Label& l : labels) page.Text(f.bold, 200, l.y, KPWT(l.text) + l.after);
    page.Text(f.light, 700, -360, room.m_name);
    page.WrappedText(f.light, 200, -440, 1800, -560, room.m_description);
    page.Text(f.light, 700, -570, Number("%.2f m.", room.m_height));
    page.Text(f.light, 700, -610, Number("%.2f m.", room.m_workPlane));
    page.Text(f.light, 700, -650, Number("%.2f m\xb2.", room.m_floorArea));
    page.Text(f.light, 700, -690, Number("%.2f", room.m_maintenance));
    page.Text(f.light, 700, -730, Count(int(room.m_routes.size())));
    page.Text(f.light, 700, -770, Count(int(room.m_controlPoints.size())));
    page.Text(f.light, 700, -810, Count(int(room.m_placements.size())));
    page.Text(f.light, 700, -850, Number("%.1f w.", InstalledPower(room)));
    for (int i = 0; i < int(room.m_models.size()); ++i) {
        const LuminaireModel& m = room.m_models[size_t(i)];
        CString line = m.MODELO;
        line.AppendFormat(" :%d luminarias", m.placedCount);
        const int y = -770 - 40 * i;
        // The first five models go down the left column, later ones down the right. Model 0 has y
        // = -770 and prints at -970, model 4 prints at -1130, and model 5 has y = -970, fails the
        // test and starts the right column at that same height.
        if (y > -970) page.Text(f.light, 200, y - 200, line);
        else page.Text(f.light, 1050, y, line);
    }
    PlanFilter filter;
    filter.linkedDrawing = page.doc->options[optLinkedDxf] == 1;
    DrawPlanBlock(page, 400, -2650, 1400, filter);
}
