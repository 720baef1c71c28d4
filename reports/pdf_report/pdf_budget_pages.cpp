// The room budget and the project's global budget of the PDF report.
#include <algorithm>

#include "lib/KPWDLL.h"
#include "reports/pdf_report/pdf_page_parts.h"
#include "reports/print/amount_text.h"
#include "reports/print/report_tables.h"

namespace {

// The table's rules, stroked as one path.
void DrawRules(PdfPageDraw& page, int R)
{
    // R must be the row count used for the texts, or the rules would miss the totals.
    for (const TableRule& r : BudgetRules(R)) page.Line(r.x1, r.y1, r.x2, r.y2);
    page.content->PdfStroke();
}

}  // namespace

void PdfDrawBudgetPage(PdfPageDraw& page, bool global)
{
    const std::vector<BudgetRow> rows = BudgetRows(page.room, page.doc->summary, global);
    // Short budgets keep ten row slots: with 3 rows the subtotal still stands at -50 * 10 - 495 =
    // -995.
    const int R = std::max(int(rows.size()), 10);
    page.Text(kPdfBold, 200, -360, KPWT(global ? 413 : 261));
    const int headX[4] = {500, 900, 1100, 1350};
    // Texts 262 to 265 head the columns, and 265 serves again as the label of the final total.
    for (int i = 0; i < 4; ++i) page.CentredText(kPdfBold, headX[i], -445, KPWT(262 + i));
    page.RightText(kPdfBold, 1190, -50 * R - 495, KPWT(266));
    page.RightText(kPdfBold, 1190, -50 * R - 545, KPWT(267));
    page.RightText(kPdfBold, 1190, -50 * R - 595, KPWT(265));
    double subtotal = 0.0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const BudgetRow& row = rows[size_t(i)];
        // Rows are 50 apart, so the third is at -595, and the subtotal takes the slot after the
        // last of the R rows.
        const int y = -495 - 50 * i;
        CString count;
        count.Format("%d", row.count);
        page.Text(kPdfLight, 210, y, row.model);
        page.RightText(kPdfLight, 990, y, count);
        page.RightText(kPdfLight, 1190, y, FormatThousands(AmountText(row.price)));
        page.RightText(kPdfLight, 1490, y, FormatThousands(AmountText(row.count * row.price)));
        // Adds rounded line amounts, not raw products.
        subtotal += RoundedAmount(row.count * row.price);
    }
    // The tax is rounded before it is added: a subtotal of 100 gives 16 and a total of 116.
    const double tax = RoundedAmount(subtotal * 0.16);
    page.RightText(kPdfLight, 1490, -50 * R - 495, FormatThousands(AmountText(subtotal)));
    page.RightText(kPdfLight, 1490, -50 * R - 545, FormatThousands(AmountText(tax)));
    page.RightText(kPdfLight, 1490, -50 * R - 595, FormatThousands(AmountText(tax + subtotal)));
    DrawRules(page, R);
}
