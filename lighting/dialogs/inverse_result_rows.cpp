/*
 * Turns one finished model's statistics into list rows and finds the model a row belongs to. The
 * two functions share a convention: each block opens with a row starting with "*", and counting
 * those rows gives the block. Point sets are looked up in a fixed order: floor, routes, control
 * points.
 */
#include "lighting/dialogs/inverse_result_rows.h"

namespace {

CString Lux(double value)
{
    return pv::FormatDouble(value, 2);
}

// Maximum over minimum, with one decimal; "-" when the minimum is no divisor.
CString Ratio(const CalcSetStats& s)
{
    return s.minimum > 0 ? pv::FormatDouble(s.maximum / s.minimum, 1) : CString("-");
}

// "Min.: a lx. Max.: b lx. Mean: c lx." as the rows show it; gap follows the mean.
CString Spread(const CalcSetStats& s, const std::function<CString(int)>& text, const char* gap)
{
    return text(275) + ": " + Lux(s.minimum) + " lx. " + text(274) + ": " + Lux(s.maximum) + " lx. " + text(276) +
           ": " + Lux(s.mean) + " lx." + gap + text(274) + "/" + text(275) + ": " + Ratio(s);
}

// Gives null when the result holds fewer sets than the room has routes and points, so callers
// print a dash instead of reading past the end.
const CalcSetStats* SetOf(const InverseModelResult& result, size_t set)
{
    return set < result.stats.sets.size() ? &result.stats.sets[set] : nullptr;
}

}  // namespace

std::vector<CString> InverseResultRows(const InverseModelResult& result, const CRoom& room,
                                       const std::function<CString(int)>& text)
{
    std::vector<CString> rows;
    CString count;
    count.Format("%d", int(result.layout.size()));
    rows.push_back("* " + result.model.MODELO + ": (" + Lux(result.model.FLUJO) + " lm)  " + count + " luminarias");

    const CalcSetStats* floor = SetOf(result, 0);
    if (floor && floor->reachedCount != 0)
        rows.push_back(text(255) + ": (" + text(287) + "=" + Lux(room.m_targetRoom) + " lx) " + Spread(*floor, text, ""));
    else
        rows.push_back(text(255) + ": - ");

    // Set 0 is the floor, so route r uses set 1 + r and control point c set 1 + R + c: with 2
    // routes, the first control point is set 3.
    const size_t R = room.m_routes.size();
    for (size_t r = 0; r < R; ++r) {
        const EvacuationRoute& route = room.m_routes[r];
        const CalcSetStats* s = SetOf(result, 1 + r);
        if (s && s->reachedCount != 0)
            rows.push_back(route.name + ": (" + text(287) + "=" + Lux(route.requiredIlluminance) + " lx) " +
                           Spread(*s, text, " "));
        else
            rows.push_back(route.name + " : -");
    }
    for (size_t c = 0; c < room.m_controlPoints.size(); ++c) {
        const ControlPoint& point = room.m_controlPoints[c];
        const CalcSetStats* s = SetOf(result, 1 + R + c);
        if (s && s->reachedCount != 0)
            rows.push_back(point.name + ": (o=" + Lux(point.requiredIlluminance) + " lx) E: " + Lux(s->minimum) + " lx.");
        else
            rows.push_back(point.name + " : -");
    }
    rows.push_back("");
    return rows;
}

// With one route and no control points a block has 4 rows, so row 5 has headers at 0 and 4 above
// it and gives block 1. The separating empty row 3 still counts to block 0.
int InverseResultBlock(const std::vector<CString>& rows, int row)
{
    int headers = 0;
    for (int i = 0; i <= row && i < int(rows.size()); ++i)
        if (!rows[size_t(i)].IsEmpty() && rows[size_t(i)][0] == '*')
            ++headers;
    return headers - 1;
}
