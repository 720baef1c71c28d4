// The room budget and the project's global budget of the PDF report.
#include <algorithm>

#include "lib/KPWDLL.h"
#include "reports/pdf_report/pdf_page_parts.h"
#include "reports/print/amount_text.h"

namespace {

struct BudgetRow {
    CString model;
    int count = 0;
    double price = 0.0;
};

std::vector<BudgetRow> RowsOf(const PdfPageDraw& page, bool global)
{
    std::vector<BudgetRow> rows;
    if (global) {
        const LuminaireSummary& s = *page.doc->summary;
        for (size_t i = 0; i < s.models.size(); ++i) rows.push_back({s.models[i], s.counts[i], s.prices[i]});
    } else {
        for (const LuminaireModel& m : page.room.m_models) rows.push_back({m.MODELO, m.placedCount, m.PRECIO});
    }
    return rows;
}

// The table's rules, stroked as one path.
void DrawRules(PdfPageDraw& page, int R)
{
    for (int j = 0; j <= R + 1; ++j) page.Line(200, -440 - 50 * j, 1500, -440 - 50 * j);
    for (int x : {200, 800, 1000}) page.Line(x, -440, x, -50 * R - 490);
    for (int x : {1200, 1500}) page.Line(x, -440, x, -50 * R - 640);
    for (int j = R + 2; j <= R + 4; ++j) page.Line(1200, -440 - 50 * j, 1500, -440 - 50 * j);
    page.content->PdfStroke();
}

}  // namespace

void PdfDrawBudgetPage(PdfPageDraw& page, bool global)
{
    const std::vector<BudgetRow> rows = RowsOf(page, global);
    const int R = std::max(int(rows.size()), 10);
    page.Text(kPdfBold, 200, -360, KPWT(global ? 413 : 261));
    const int headX[4] = {500, 900, 1100, 1350};
    for (int i = 0; i < 4; ++i) page.CentredText(kPdfBold, headX[i], -445, KPWT(262 + i));
    page.RightText(kPdfBold, 1190, -50 * R - 495, KPWT(266));
    page.RightText(kPdfBold, 1190, -50 * R - 545, KPWT(267));
    page.RightText(kPdfBold, 1190, -50 * R - 595, KPWT(265));
    double subtotal = 0.0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const BudgetRow& row = rows[size_t(i)];
        const int y = -495 - 50 * i;
        CString count;
        count.Format("%d", row.count);
        page.Text(kPdfLight, 210, y, row.model);
        page.RightText(kPdfLight, 990, y, count);
        page.RightText(kPdfLight, 1190, y, FormatThousands(AmountText(row.price)));
        page.RightText(kPdfLight, 1490, y, FormatThousands(AmountText(row.count * row.price)));
        subtotal += RoundedAmount(row.count * row.price);
    }
    const double tax = RoundedAmount(subtotal * 0.16);
    page.RightText(kPdfLight, 1490, -50 * R - 495, FormatThousands(AmountText(subtotal)));
    page.RightText(kPdfLight, 1490, -50 * R - 545, FormatThousands(AmountText(tax)));
    page.RightText(kPdfLight, 1490, -50 * R - 595, FormatThousands(AmountText(tax + subtotal)));
    DrawRules(page, R);
}
