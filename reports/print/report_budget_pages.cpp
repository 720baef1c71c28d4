// The room budget and the project's global budget.
#include <algorithm>

#include "lib/KPWDLL.h"
#include "reports/print/amount_text.h"
#include "reports/print/report_page_parts.h"
#include "reports/print/report_tables.h"

namespace {

void DrawRules(PageDraw& page, int R)
{
    for (const TableRule& r : BudgetRules(R)) page.Line(r.x1, r.y1, r.x2, r.y2);
}

}  // namespace

// BudgetRows receives both the room and the project summary, and global tells it which budget is
// wanted. On the global page page.room is still a default-constructed room, because TakeRoom
// returns before copying one.
void DrawBudgetPage(PageDraw& page, bool global)
{
    ReportFonts& f = page.fonts;
    const std::vector<BudgetRow> rows = BudgetRows(page.room, page.doc->summary, global);
    // Space for ten rows is kept at least, so the totals hold their place in short budgets: 3 rows
    // put the subtotal at y -995, 12 rows at -1095.
    const int R = std::max(int(rows.size()), 10);
    page.Text(f.bold, 200, -360, KPWT(global ? 413 : 261));
    const int headX[4] = {500, 900, 1100, 1350};
    for (int i = 0; i < 4; ++i) page.CentredText(f.bold, headX[i], -445, KPWT(262 + i));
    page.RightText(f.bold, 1190, -50 * R - 495, KPWT(266));
    page.RightText(f.bold, 1190, -50 * R - 545, KPWT(267));
    // Text 265 is also the heading of the last column.
    page.RightText(f.bold, 1190, -50 * R - 595, KPWT(265));
    double subtotal = 0.0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const BudgetRow& row = rows[size_t(i)];
        const int y = -495 - 50 * i;
        CString count;
        count.Format("%d", row.count);
        page.Text(f.light, 210, y, row.model);
        page.RightText(f.light, 990, y, count);
        page.RightText(f.light, 1190, y, FormatThousands(AmountText(row.price)));
        page.RightText(f.light, 1490, y, FormatThousands(AmountText(row.count * row.price)));
        // Adds the amounts as printed, so the column adds up: three lines of 1.004 give 3.00,
        // where the unrounded sum would print 3.01.
        subtotal += RoundedAmount(row.count * row.price);
    }
    const double tax = RoundedAmount(subtotal * 0.16);
    page.RightText(f.light, 1490, -50 * R - 495, FormatThousands(AmountText(subtotal)));
    page.RightText(f.light, 1490, -50 * R - 545, FormatThousands(AmountText(tax)));
    page.RightText(f.light, 1490, -50 * R - 595, FormatThousands(AmountText(tax + subtotal)));
    DrawRules(page, R);
}
