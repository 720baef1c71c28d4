/*
 * Builds the contents and the ruled lines of the budget table and the model sheet as plain data,
 * without drawing anything. Rows and rules are made separately, so their counts must agree: the
 * caller passes the number of budget rows to the rules, and the fourteen sheet values match a
 * fixed grid.
 */
#include "reports/print/report_tables.h"

std::vector<BudgetRow> BudgetRows(const CRoom& room, const LuminaireSummary* summary, bool global)
{
    std::vector<BudgetRow> rows;
    if (global) {
        // A global budget without a summary has no rows.
        if (!summary) return rows;
        for (size_t i = 0; i < summary->models.size(); ++i)
            rows.push_back({summary->models[i], summary->counts[i], summary->prices[i]});
    } else {
        for (const LuminaireModel& m : room.m_models) rows.push_back({m.MODELO, m.placedCount, m.PRECIO});
    }
    return rows;
}

std::array<CString, 14> ModelSheetValues(const LuminaireModel& m)
{
    CString flux, price, size, power, total;
    flux.Format("%.0f lum.", m.FLUJO);
    price.Format("%.2f euros", m.PRECIO);
    size.Format("%d mm. X %d mm. X %d mm.", m.DIMX, m.DIMY, m.DIMZ);
    power.Format("%.1f w.", m.POTENCIA);
    total.Format("%d X %.1f = %.1f w.", m.placedCount, m.POTENCIA, m.placedCount * m.POTENCIA);
    return {m.LAMPARAEM, m.LAMPARASE, m.PERMANENTE, m.COMBINADA, flux,  m.IP + " / " + m.IK, m.AUTONOMIA,
            m.ALIMENTACION, m.BATERIA, price, size, m.NORMATIVA, power, total};
}

std::vector<TableRule> BudgetRules(int R)
{
    // With R = 3, lines at -440 to -640 frame the heading and three rows. The last two columns run
    // on to -790, with three more lines at -690, -740 and -790.
    std::vector<TableRule> rules;
    for (int j = 0; j <= R + 1; ++j) rules.push_back({200, -440 - 50 * j, 1500, -440 - 50 * j});
    for (int x : {200, 800, 1000}) rules.push_back({x, -440, x, -50 * R - 490});
    for (int x : {1200, 1500}) rules.push_back({x, -440, x, -50 * R - 640});
    for (int j = R + 2; j <= R + 4; ++j) rules.push_back({1200, -440 - 50 * j, 1500, -440 - 50 * j});
    return rules;
}

std::vector<TableRule> ModelSheetRules()
{
    std::vector<TableRule> rules;
    for (int y = -410; y >= -970; y -= 40) rules.push_back({200, y, 1700, y});
    for (int x : {200, 650, 1700}) rules.push_back({x, -410, x, -970});
    return rules;
}
