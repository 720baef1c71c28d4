// What the printed and the PDF report put in their tables alike: the budget rows, the
// model sheet's values and the rules of both tables, in tenths of a millimetre.
#pragma once

#include <array>
#include <vector>

#include "model/room.h"
#include "reports/print/report_pagination.h"

struct BudgetRow {
    CString model;
    int count = 0;
    double price = 0.0;
};

// The room's models, or the project's summary for the global budget.
std::vector<BudgetRow> BudgetRows(const CRoom& room, const LuminaireSummary* summary, bool global);

// The fourteen values of a model sheet, top to bottom.
std::array<CString, 14> ModelSheetValues(const LuminaireModel& m);

struct TableRule {
    int x1, y1, x2, y2;
};
// The budget table's rules for R rows.
std::vector<TableRule> BudgetRules(int R);
// The model sheet's rules.
std::vector<TableRule> ModelSheetRules();
