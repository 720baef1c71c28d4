// The illuminance profile of one evacuation route: the values along the route,
// its required illuminance, distance and position ticks, and its statistics.
#include <algorithm>
#include <cmath>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/dialogs/plan_palette.h"
#include "model/room.h"
#include "platform/dc.h"
#include "roomview/plan_viewport.h"

namespace {

// Draws one route's illuminance as a chart: a framed area, axes with distance and position ticks,
// the required level as a horizontal line, the value curve, and a block of statistics beneath.
// Values and flags come from the page's members, while the positions come from the route's points;
// both are spread evenly over the same axis, so they line up when their counts agree. The
// statistics are computed first because their maximum helps set the y scale, on which the level
// and the curve both depend.
struct RouteStatistics {
    double maximum = 0.0;
    // Starts above any expected value so that the first unflagged one replaces it; with none, it
    // stays at 1e30.
    double minimum = 1e30;
    double mean = 0.0;
};

RouteStatistics Statistics(const std::vector<double>& values, const std::vector<BYTE>& flags)
{
    RouteStatistics s;
    double sum = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        // Flags must be at least as long as values. A flagged value affects neither maximum,
        // minimum nor sum, but still counts in the divisor below: 4, 6 and one flagged value give
        // a minimum of 4 and a mean of 3.33.
        if (flags[i] != 0) continue;
        s.maximum = std::max(s.maximum, values[i]);
        s.minimum = std::min(s.minimum, values[i]);
        sum += values[i];
    }
    if (!values.empty()) s.mean = sum / double(values.size());  // unreached points count
    return s;
}

double PlanLength(const std::vector<Point3D>& points)
{
    double length = 0.0;
    // Height differences are ignored; fewer than two points give 0.
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

// The top of the y scale: one more than the whole part of the larger of the two,
// held to a range whose quarters still print and map.
int ScaleTop(double required, double maximum)
{
    double top = std::max(std::isfinite(required) ? required : 0.0, maximum);
    top = std::isnan(top) ? 0.0 : std::min(std::fabs(top), 1e9);
    // At least 1, so the callers can divide by it: a required 5 and a maximum of 12.3 give 13.
    return int(top) + 1;
}

CString Number(const char* format, double v)
{
    CString text;
    text.Format(format, v);
    return text;
}

// Position i (0-based) of `count` spread evenly over `length` from x0.
int Spread(int x0, double length, int i, int count)
{
    // A single position stays at x0, which avoids dividing by zero; five over a length of 800 lie
    // 200 apart.
    return count > 1 ? DeviceCoordinate(x0 + i * length / (count - 1)) : x0;
}

void TextCentred(CDC* dc, int x, int y, const CString& text)
{
    dc->TextOut(DeviceCoordinate(x - dc->GetTextExtent(text).cx / 2.0), y, text);
}

}  // namespace

void CCalcResultPages::DrawRouteProfile(CDC* dc, int lineHeight, int route, int left, int top, int width, int height)
{
    if (!m_room || route < 0 || route >= int(m_room->m_routes.size()) || !HoldsValues(m_columns)) return;
    const EvacuationRoute& r = m_room->m_routes[size_t(route)];
    // A route without resampled points is resampled here, never in the room.
    const std::vector<Point3D> points = r.resampled.empty() ? r.ResampledPoints(m_columns) : r.resampled;
    const int n = int(points.size()), values = int(m_values.size());
    const RouteStatistics stats = Statistics(m_values, m_flags);
    const double length = PlanLength(points);
    const double w = width, h = height;
    // Offsets in text lines or fixed units are multiplied by s, while fractions of h take their
    // sign from height itself, so the two must point the same way.
    const int s = m_verticalDirection, t = lineHeight;
    // The origin lies 10% in from the left and 60% down; the plot takes 80% of the width and the
    // 40% of the height above the origin.
    const int x0 = DeviceCoordinate(left + 0.1 * w), y0 = DeviceCoordinate(top + 0.6 * h);
    const int x1 = DeviceCoordinate(x0 + 0.8 * w), axisLength = DeviceCoordinate(0.8 * w);
    const int captionX = DeviceCoordinate(left + 0.05 * w);

    const int saved = dc->SaveDC();
    PaletteBrush b3(m_project, 3);
    PalettePen p15(m_project, 15), p13(m_project, 13), p7(m_project, 7);
    dc->SelectObject(&b3);
    // With s = -1 only the outline is drawn, so the brush fills nothing there.
    if (s != -1) {
        dc->Rectangle(left, top, left + width, top + height);
    } else {
        dc->MoveTo(left, top);
        dc->LineTo(left + width, top);
        dc->LineTo(left + width, top + height);
        dc->LineTo(left, top + height);
        dc->LineTo(left, top);
    }

    dc->SelectObject(&p15);
    dc->TextOut(x0, DeviceCoordinate(top + 0.1 * h), r.name);
    dc->TextOut(x0, DeviceCoordinate(top + 0.15 * h), "LUX");
    dc->MoveTo(x0, DeviceCoordinate(top + 0.2 * h));
    dc->LineTo(x0, y0);
    dc->LineTo(x1, y0);

    // About ten labelled ticks: 25 points give a step of 2, so points 2, 4, ... 24 are labelled,
    // and point 25 as well because the last one always is.
    const int every = std::max(n / 10, 1);
    for (int i = 1; i <= n; ++i) {
        const int xi = Spread(x0, axisLength, i - 1, n);
        const bool major = i % every == 0;
        dc->MoveTo(xi, y0);
        dc->LineTo(xi, y0 + (major ? 7 : 4) * s);
        if (!major && i != n) continue;
        const Point3D& p = points[size_t(i - 1)];
        // The distance assumes evenly spaced points: with 21 points over 40, point 10 reads 9 * 40
        // / 20 = 18.00. The three rows use the same offsets as the D, X and Y captions below.
        TextCentred(dc, xi, y0 + 7 * s, Number("%.2f", n > 1 ? (i - 1) * length / (n - 1) : 0.0));
        TextCentred(dc, xi, y0 + (t + 7) * s, Number("%.2f", p.x));
        TextCentred(dc, xi, y0 + (2 * t + 7) * s, Number("%.2f", p.y));
    }

    const int scale = ScaleTop(r.requiredIlluminance, stats.maximum);
    const int textHeight = dc->GetTextExtent("0", 1).cy;
    for (int k = 0; k <= 4; ++k) {
        // Four steps of a tenth of the height make up the plot's 0.4 h; for a scale of 8 the
        // labels are 0, 2, 4, 6 and 8.
        const int yk = DeviceCoordinate(y0 - 0.1 * k * h);
        dc->MoveTo(x0, yk);
        dc->LineTo(x0 - 5, yk);
        dc->TextOut(captionX, yk - s * (textHeight / 2), Number("%4.1f", k * 0.25 * scale));
    }
    dc->TextOut(captionX, y0 + 7 * s, "D:");
    dc->TextOut(captionX, y0 + (t + 7) * s, "X:");
    dc->TextOut(captionX, y0 + (2 * t + 7) * s, "Y:");

    dc->SelectObject(&p13);
    // The same mapping as the curve's, so the two can be compared directly: 5 on a scale of 13
    // lies 0.154 h above the axis.
    const int yRequired = DeviceCoordinate(y0 - h * r.requiredIlluminance * 0.4 / scale);
    const int yLegend = DeviceCoordinate(y0 + 0.2 * h);
    dc->MoveTo(x0, yRequired);
    dc->LineTo(x1, yRequired);
    dc->MoveTo(DeviceCoordinate(left + 0.6 * w - 12), yLegend);
    dc->LineTo(DeviceCoordinate(left + 0.6 * w - 10), yLegend);

    dc->SelectObject(&p7);
    for (int i = 0; i < values; ++i) {
        // Only values above the scale's limit reach beyond its top: they stop there.
        const double ratio = m_flags[size_t(i)] == 1 ? 0.0 : std::min(m_values[size_t(i)] / scale, 1.0);
        // A value flagged 1 is drawn on the axis, which keeps the curve unbroken.
        const POINT p{Spread(x0, 0.8 * w, i, values), DeviceCoordinate(y0 - h * ratio * 0.4)};
        if (i == 0) dc->MoveTo(p);
        else dc->LineTo(p);
    }

    const int textX = DeviceCoordinate(left + 0.3 * w);
    // Rows are counted in text lines from yLegend; a negative count, as for the required
    // illuminance, goes above it.
    auto row = [&](double lines) { return DeviceCoordinate(yLegend + lines * t * s); };
    const CString maxName = KPWT(274), minName = KPWT(275);
    dc->SetTextColor(RGB(0, 0, 128));
    dc->SetBkColor(RGB(255, 255, 255));
    dc->TextOut(textX, row(0), maxName + ": " + Number("%.2f", stats.maximum));
    dc->TextOut(textX, row(1.5), minName + ": " + Number("%.2f", stats.minimum));
    dc->TextOut(textX, row(3), KPWT(276) + ": " + Number("%.2f", stats.mean));
    // A minimum of zero has no ratio, so a dash is printed instead of dividing.
    const CString ratio = stats.minimum > 0 ? Number("%.2f", stats.maximum / stats.minimum) : CString("-");
    dc->TextOut(textX, row(4.5), maxName + "/" + minName + " : " + ratio);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->TextOut(textX, row(-1.5), KPWT(287) + " = " + Number("%.1f", r.requiredIlluminance) + " Lux. ");
    // Must come before the palette brush and pens are destroyed, as they may still be selected.
    dc->RestoreDC(saved);
}
