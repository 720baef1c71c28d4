/*
 * Draws a route's illuminance profile, isolux curves with their legend, and a polar intensity
 * diagram into a page's PdfContent. The profile and the polar diagram first find the extremes of
 * their data, derive a scale from them and then write strokes and labels; the isolux plan leaves
 * the tracing to CIsoluxPlot and strokes the curves it returns. Colours, font and clip live in the
 * content stream from one call to the next, so the order of the drawing calls matters. Text
 * objects are closed before paths are drawn, and clips are opened and closed in pairs.
 */
#include "reports/pdf_charts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lighting/calc_results.h"
#include "lighting/isolux.h"
#include "lighting/photometry.h"
#include "model/room.h"
#include "reports/pdf_content.h"
#include "reports/pdf_plan.h"

namespace {

constexpr int kIsoluxColours[10][3] = {{128, 128, 128}, {128, 0, 128}, {255, 0, 255}, {0, 0, 255}, {0, 255, 255},
                                       {128, 128, 0},   {0, 255, 0},   {255, 255, 0}, {255, 0, 0}, {128, 0, 0}};
// Entries 0 and 1 are reserved for the planes near 0 and 90 degrees; PlaneColours hands out the
// others from 2 on.
constexpr int kPlaneColours[15][3] = {{0, 0, 255},   {255, 0, 0},   {0, 255, 0},     {0, 255, 255}, {255, 0, 255},
                                      {0, 128, 128}, {0, 128, 0},   {128, 128, 0},   {128, 0, 128}, {255, 255, 0},
                                      {128, 0, 0},   {0, 0, 128},   {192, 192, 192}, {128, 128, 128}, {0, 0, 0}};
constexpr double kRadian = 0.017453292519943;
constexpr int kMostRings = 200;
constexpr int kMostSamples = 20000;  // gamma samples per plane

int I(double v)
{
    return PdfPageCoordinate(v);
}

CString Format2(const char* format, double v)
{
    CString text;
    // A value that is not finite prints as 0, so no chart shows nan or inf.
    text.Format(format, std::isfinite(v) ? v : 0.0);
    return text;
}

// A text centred on x.
void CentredText(PdfContent& content, int x, int y, const CString& text)
{
    // The extent depends on the current font size, so PdfFont must have been called before.
    content.PdfText(x - I(0.5 * content.PdfTextExtent(text).cx), y, text);
}

struct RouteStatistics {
    double max = 0;
    double min = 0;
    double mean = 0;
    double length = 0;
};

// Takes the extremes and the sum from the first counted values, leaving out points whose flag is
// 1, and the length from all points in plan, without z. The caller must keep counted within
// m_values, which is indexed unchecked. The maximum starts at 0 and so is never negative.
RouteStatistics Statistics(const std::vector<Point3D>& points, const CCalcResults& results, int counted)
{
    RouteStatistics s;
    double min = 1e30, sum = 0;
    for (int k = 0; k < counted; k++) {
        if (size_t(k) < results.m_flags.size() && results.m_flags[size_t(k)] == 1) continue;
        const double v = results.m_values[size_t(k)];
        s.max = std::max(s.max, v);
        min = std::min(min, v);
        sum += v;
    }
    // Also 0 when counted is 0; ProfileTexts then writes a dash for the ratio.
    s.min = min < 1e30 ? min : 0;  // every point excluded
    for (size_t k = 1; k < points.size(); k++)
        s.length += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    // Excluded points weigh in as zero, just as the curve draws them: 10, 20 and one excluded
    // point give 30 / 3 = 10.
    s.mean = points.empty() ? 0 : sum / double(points.size());
    return s;
}

// Writes three rows of labels under the axis, a apart: distance, X and Y. With 25 points b is 2,
// so points 2, 4 .. 24 get labels and long ticks, and point 25 gets labels with a short tick.
void ProfileAxes(PdfContent& c, const std::vector<Point3D>& points, const RouteStatistics& s, int a, int x0, int yb,
                 int cw)
{
    const int n = int(points.size());
    const int b = std::max(1, n / 10);
    for (int i = 1; i <= n; i++) {
        // A single point sits on the origin, which also avoids dividing by n - 1 = 0.
        const int tx = n > 1 ? x0 + ((i - 1) * cw) / (n - 1) : x0;
        if (i % b == 0 || i == n) {
            // Takes the points as evenly spaced: with a length of 12 and 5 points, the third lies
            // at 2 * 12 / 4 = 6.
            const double along = n > 1 ? (i - 1) * s.length / (n - 1) : 0;
            c.PdfBeginText();
            CentredText(c, tx, yb - 7, Format2("%.2f", along));
            CentredText(c, tx, yb - a - 7, Format2("%.2f", points[size_t(i - 1)].x));
            CentredText(c, tx, yb - 2 * a - 7, Format2("%.2f", points[size_t(i - 1)].y));
            // PDF allows no path operators inside a text object, so it is closed before the tick.
            c.PdfEndText();
        }
        c.PdfMoveTo(tx, yb);
        c.PdfLineTo(tx, i % b == 0 ? yb - 7 : yb - 4);
        c.PdfStroke();
    }
}

// Marks five values from 0 to top on the vertical axis, 0.1 * height apart. Full scale therefore
// spans 0.4 * height, the same factor that PdfDrawRouteProfile uses for the target line and the
// curve; change them together. The row letters at the end line up with the labels of ProfileAxes
// through the same a.
void ProfileScale(PdfContent& c, int top, int a, int left, int width, int height, int x0, int yb)
{
    const double step = float(top * 0.25);
    const int xl = I(0.05 * width + left);
    for (int k = 0; k <= 4; k++) {
        const int yk = I(yb - 0.1 * k * height);
        const CString label = Format2("%4.1f", k * step);
        c.PdfMoveTo(x0, yk);
        c.PdfLineTo(x0 - 5, yk);
        c.PdfStroke();
        c.PdfBeginText();
        // PdfText takes the top of the text cell, so half the text height is added to centre the
        // label on its tick.
        c.PdfText(xl, yk + c.PdfTextExtent(label).cy / 2, label);
        c.PdfEndText();
    }
    c.PdfBeginText();
    c.PdfText(xl, yb - 7, "D:");
    c.PdfText(xl, yb - a - 7, "X:");
    c.PdfText(xl, yb - 2 * a - 7, "Y:");
    c.PdfEndText();
}

void ProfileTexts(PdfContent& c, const RouteStatistics& s, double target, const PdfProfileTexts& texts, int a,
                  int x, double y1)
{
    c.PdfBeginText();
    // Text is painted in the fill colour: navy for the statistics, black again for the target and
    // for what is drawn next.
    c.PdfFillColor(0, 0, 128);
    c.PdfText(x, I(y1), texts.maximum + Format2(": %.2f", s.max));
    c.PdfText(x, I(y1 - 1.5 * a), texts.minimum + Format2(": %.2f", s.min));
    c.PdfText(x, I(y1 - 3 * a), texts.mean + Format2(": %.2f", s.mean));
    CString ratio;
    // A minimum of 0 has no ratio, and dividing by it would print a meaningless number.
    if (s.min > 0) ratio = texts.maximum + "/" + texts.minimum + Format2(" : %.2f", s.max / s.min);
    else ratio = texts.maximum + "/" + texts.minimum + " : -";
    c.PdfText(x, I(y1 - 4.5 * a), ratio);
    c.PdfFillColor(0, 0, 0);
    c.PdfText(x, I(y1 + 1.5 * a), texts.target + Format2(" = %.1f Lux. ", target));
    c.PdfEndText();
}

}  // namespace

// On false rgb is left untouched, so callers must test the result before using it.
bool PdfIsoluxColour(int i, int rgb[3])
{
    if (i < 0 || i >= 10) return false;
    std::copy_n(kIsoluxColours[i], 3, rgb);
    return true;
}

bool PdfPlaneColour(int i, int rgb[3])
{
    if (i < 0 || i >= 15) return false;
    std::copy_n(kPlaneColours[i], 3, rgb);
    return true;
}

void PdfDrawRouteProfile(PdfPlanDrawing& plan, int a, int route, int left, int top, int width, int height,
                         const CCalcResults& results, const PdfProfileTexts& texts)
{
    // Since height is negative, adding a share of it moves down the page. With top = -100 and
    // height = -1000 the vertical axis runs from -300 to -700, and the statistics start at -900.
    const CRoom& room = plan.Room();
    if (route < 0 || route >= int(room.m_routes.size())) return;
    const EvacuationRoute& r = room.m_routes[size_t(route)];
    const std::vector<Point3D> points =
        r.resampled.empty() ? r.ResampledPoints(int(results.m_values.size())) : r.resampled;
    const int n = int(points.size());
    // Points and values are paired by index and may differ in number. The curve and the statistics
    // stop at the shorter of the two, while the axis still spans all n points.
    const int counted = std::min(n, int(results.m_values.size()));
    const RouteStatistics s = Statistics(points, results, counted);
    PdfContent& c = plan.Content();

    const int x0 = I(0.1 * width + left), yb = I(0.6 * height + top), yt = I(0.2 * height + top);
    const int xe = I(x0 + 0.8 * width), cw = I(0.8 * width);
    c.PdfFillColor(255, 255, 255);
    c.PdfRect(left, top, left + width, top + height);
    c.PdfFillColor(0, 0, 0);
    c.PdfBeginText();
    c.PdfText(x0, I(0.1 * height + top), r.name);
    c.PdfText(x0, I(0.15 * height + top), "LUX");
    c.PdfEndText();
    c.PdfStrokeColor(0, 0, 0);
    c.PdfMoveTo(x0, yt);
    c.PdfLineTo(x0, yb);
    c.PdfLineTo(xe, yb);
    c.PdfStroke();
    ProfileAxes(c, points, s, a, x0, yb, cw);

    const double target = r.requiredIlluminance;
    // The added 1 keeps the divisor above zero even when target and values are all 0, and leaves
    // headroom: a target of 5 and a peak of 87.4 give 88.
    const int scaleTop = I(std::fabs(std::max(target, s.max))) + 1;
    ProfileScale(c, scaleTop, a, left, width, height, x0, yb);

    c.PdfStrokeColor(0, 255, 0);
    // Same scale as the curve: with scaleTop 88, height -1000 and target 5 the line lies 5 * 400 /
    // 88, about 23 units, above the axis.
    const int ty = I(yb - target * height * 0.4 / scaleTop);
    c.PdfMoveTo(x0, ty);
    c.PdfLineTo(xe, ty);
    const int markY = I(yb + 0.2 * height);
    c.PdfMoveTo(I(left + 0.6 * width - 12), markY);
    c.PdfLineTo(I(left + 0.6 * width - 10), markY);
    c.PdfStroke();

    c.PdfStrokeColor(255, 0, 0);
    for (int i = 1; i <= counted; i++) {
        // An excluded point is drawn at zero, so the curve drops to the axis there instead of
        // leaving a gap.
        const bool excluded = size_t(i - 1) < results.m_flags.size() && results.m_flags[size_t(i - 1)] == 1;
        const double v = excluded ? 0 : results.m_values[size_t(i - 1)] / scaleTop;
        // The first point is set apart, so the division runs only with n of at least 2.
        const int x = i == 1 ? x0 : I((i - 1) * width * 0.8 / (n - 1) + x0);
        const int y = I(yb - v * height * 0.4);
        if (i == 1) c.PdfMoveTo(x, y);
        else c.PdfLineTo(x, y);
    }
    c.PdfStroke();
    ProfileTexts(c, s, target, texts, a, I(0.3 * width + left), yb + 0.2 * height);
}

void PdfDrawIsoluxCurves(PdfContent& c, int ySign, int frame, int coloured, int labelled, const CIsoluxPlot& plot)
{
    // The frame stands 2 units outside the plot. m_ratio is extent per page unit, so an extent of
    // 10 at 0.01 spans 1000 units; the test keeps it from dividing by zero. PdfRect also fills, so
    // the caller's fill colour covers the area and the frame has to come before the curves.
    if (frame == 1 && plot.m_ratio > 0) {
        c.PdfRect(I(plot.m_originX - 2), ySign * I(plot.m_originY - 2),
                  I(plot.m_extentX / plot.m_ratio + plot.m_originX + 2),
                  ySign * I(plot.m_extentY / plot.m_ratio + plot.m_originY + 2));
    }
    if (coloured == 0) c.PdfStrokeColor(0, 0, 0);
    for (const CIsoluxPlot::Polyline& curve : plot.m_curves) {
        int rgb[3];
        // A level beyond the palette keeps the stroke colour of the curve before it.
        if (coloured == 1 && PdfIsoluxColour(curve.levelIndex, rgb)) c.PdfStrokeColor(rgb[0], rgb[1], rgb[2]);
        if (curve.points.empty()) continue;
        c.PdfMoveTo(curve.points[0].x, curve.points[0].y);
        for (size_t k = 1; k < curve.points.size(); k++) c.PdfLineTo(curve.points[k].x, curve.points[k].y);
        // Stroked curve by curve, since a PDF path is painted in a single colour.
        c.PdfStroke();
        if (labelled != 1) continue;
        const CString label = PdfValueLabel(curve.levelValue);
        const CPoint& middle = curve.points[curve.points.size() / 2];
        c.PdfBeginText();
        c.PdfFillColor(0, 0, 0);
        c.PdfText(curve.points[0].x, curve.points[0].y, label);
        c.PdfText(middle.x, middle.y, label);
        c.PdfEndText();
    }
}

void PdfDrawIsoluxLegend(PdfContent& c, int x, int y, int width, int height, const CIsoluxPlot& plot)
{
    const int levels = plot.m_levelCount;
    // Also keeps width / levels below from dividing by zero.
    if (levels < 1) return;
    for (int i = 0; i < levels; i++) {
        const CString label = PdfValueLabel(plot.m_minimum + i * plot.m_levelStep);
        int rgb[3];
        if (PdfIsoluxColour(i, rgb)) c.PdfFillColor(rgb[0], rgb[1], rgb[2]);
        const int xi = x + i * (width / levels);
        // With height negative, xi - height lies to the right and y + height below: x = 100, y =
        // 500 and height = -30 give a square from (100, 500) to (130, 470).
        c.PdfRect(xi, y, xi - height, y + height);
        c.PdfBeginText();
        c.PdfText(xi - height + 2, I(y + 0.5 * height + 0.5 * c.PdfTextExtent(label).cy), label);
        c.PdfEndText();
    }
}

void PdfDrawIsoluxPlan(PdfPlanDrawing& plan, int left, int bottom, int size, const CCalcResults& results,
                       int labelled)
{
    PdfContent& c = plan.Content();
    plan.SetRoomViewport(left, bottom, size);
    // Between PdfBeginClip and PdfClip the content's PdfStroke writes nothing, so the outline's
    // path stays pending and becomes the clip.
    c.PdfBeginClip();
    plan.PdfDrawOutline();
    c.PdfClip();
    // The fill for the frame rectangle that PdfDrawIsoluxCurves paints behind the curves.
    c.PdfFillColor(255, 255, 255);
    CIsoluxPlot plot;
    plot.m_columns = results.m_columns;
    plot.m_rows = results.m_rows;
    plot.m_levelCount = 10;
    plot.m_originX = left;
    plot.m_originY = -plan.Bottom() - size;
    plot.m_extentX = results.m_extentX;
    plot.m_extentY = results.m_extentY;
    plot.m_ySign = -1;
    plot.m_plotSize = size;
    // Negative counts are raised to 0 first; cast directly, they would become huge sizes.
    const size_t count = size_t(std::max(0, plot.m_columns)) * size_t(std::max(0, plot.m_rows));
    // The plot receives a bare pointer without a length, so the grid's size is checked here. A
    // grid that fails gets neither curves nor legend, but outline, axes and furniture still
    // appear.
    const bool traceable = plot.m_columns >= 2 && plot.m_rows >= 2 && results.m_values.size() >= count &&
                           plot.m_extentX > 0 && plot.m_extentY > 0 && std::isfinite(plot.m_extentX) &&
                           std::isfinite(plot.m_extentY);
    if (traceable) {
        plot.m_values = results.m_values.data();
        plot.Compute();
        PdfDrawIsoluxCurves(c, plan.YSign(), 1, 1, labelled, plot);
    }
    c.PdfStrokeColor(0, 0, 0);
    c.PdfEndClip();
    // Follows PdfEndClip because the legend starts at 1.04 * size above the bottom, where the clip
    // could cut it off.
    if (traceable) PdfDrawIsoluxLegend(c, left, I(bottom + 1.04 * size), size, I(-0.03 * size), plot);
    plan.PdfDrawOutline();
    plan.PdfDrawAxes("X", "Y");
    plan.DrawFurniture();
}

namespace {

// The sampled curve of a plane: gamma from first to last in steps.
struct GammaRange {
    double first = 0;
    double last = 0;
    double step = 0;
    // Both ends count: 0 to 90 in steps of 5 gives 18 + 1 = 19 samples. A step that is zero,
    // negative or not a number gives 0, so the sampling loops do not run.
    int Count() const { return step > 0 && last >= first ? std::min(kMostSamples, int((last - first) / step) + 1) : 0; }
    double At(int k) const { return first + k * step; }
};

struct PolarFrame {
    int l = 0, r = 0, t = 0, b = 0;  // the plot rectangle
    double h = 0, g = 0;             // the centre
};

// Colour indices of the first-half planes, -1 for a plane not drawn.
std::vector<int> PlaneColours(const CPhotometry& p)
{
    // Second-half planes are drawn as partners of first-half ones and share their colour, so their
    // entries stay -1.
    const int half = p.m_planeCount / 2;
    std::vector<int> colour(size_t(std::max(0, p.m_planeCount)), -1);
    std::vector<bool> drawn(colour.size(), half <= 4);
    // Up to four first-half planes are all drawn. With more, only those found at these four angles
    // are, which fits the four columns of PolarLegend: 24 planes give half = 12 and at most 4
    // curves.
    if (half > 4) {
        for (double c : {0.0, 45.0, 90.0, 135.0}) {
            const int k = p.FindCPlane(c);
            if (k >= 0 && k < half) drawn[size_t(k)] = true;
        }
    }
    int next = 2;
    for (int k = 0; k < half && size_t(k) < p.m_cAngles.size(); k++) {
        if (!drawn[size_t(k)]) continue;
        const double c = p.m_cAngles[size_t(k)];
        // Planes at 0, 45, 90 and 135 degrees get colours 0, 2, 1 and 3.
        colour[size_t(k)] = c >= -0.1 && c <= 0.1 ? 0 : c >= 89.9 && c <= 90.1 ? 1 : next++;
    }
    return colour;
}

// Returns a plane index below m_planeCount or -1, so callers need only test the sign before
// reading intensities.
int Partner(const CPhotometry& p, int plane)
{
    if (plane < 0 || size_t(plane) >= p.m_opposite.size()) return -1;
    const int q = p.m_opposite[size_t(plane)];
    return q >= 0 && q < p.m_planeCount ? q : -1;
}

void StrokePlaneColour(PdfContent& c, int index)
{
    int rgb[3];
    if (PdfPlaneColour(index, rgb)) c.PdfStrokeColor(rgb[0], rgb[1], rgb[2]);
}

// Gives each drawn plane a quarter of the plot's width: a bar built from parallel strokes, then
// the plane's angle and its opposite, such as 45-225. k counts drawn planes only, so skipped ones
// leave no hole. With q = 400 the second bar runs from 100 to 120 and its text starts at 125.
void PolarLegend(PdfContent& c, const CPhotometry& p, const std::vector<int>& colour, const PolarFrame& f, int bottom,
                 int t)
{
    const int q = f.r - f.l;
    const int height = c.PdfTextExtent("H").cy;
    const int lines = height / 2;
    const int m = (bottom + f.b) / 2;
    int k = 0;
    for (size_t i = 0; i < colour.size(); i++) {
        if (colour[i] < 0) continue;
        StrokePlaneColour(c, colour[i]);
        CString label;
        label.Format("%.0f-%.0f", p.m_cAngles[i], p.m_cAngles[i] + 180);
        const int x1 = f.l + (q * k) / 4, x2 = I((k + 0.2) * q * 0.25 + f.l);
        for (int j = 0; j < lines; j++) {
            const int y = m - (height / 4) * t + j * t;
            c.PdfMoveTo(x1, y);
            c.PdfLineTo(x2, y);
        }
        c.PdfStroke();
        c.PdfBeginText();
        c.PdfText(I((k + 0.25) * q * 0.25 + f.l), m - lines * t, label);
        c.PdfEndText();
        k++;
    }
}

// Draws the rings as circles around the centre and a spoke every 15 degrees. The spokes start at
// the first ring, which keeps the centre free, and end at the outermost one.
void PolarGrid(PdfContent& c, const PolarFrame& f, double ring, int rings, double scale)
{
    c.PdfStrokeColor(0, 0, 0);
    for (int i = 1; i <= rings; i++) {
        const double s = i * ring * scale;
        PdfDrawCircle(c, I(f.h - s), I(f.g - s), I(s + f.h), I(s + f.g));
    }
    for (int d = 0; d <= 345; d += 15) {
        const double u = d * kRadian, k = ring * scale;
        c.PdfMoveTo(I(f.h + std::sin(u) * k), I(f.g + std::cos(u) * k));
        c.PdfLineTo(I(f.h + rings * std::sin(u) * k), I(f.g + rings * std::cos(u) * k));
    }
    c.PdfStroke();
}

void PolarCurves(PdfContent& c, const CPhotometry& p, const std::vector<int>& colour, const PolarFrame& f,
                 const GammaRange& gamma, double factor, double scale)
{
    // Plots one plane as a polyline, with gamma measured from the vertical: sine gives x, cosine
    // gives y. A side of -1 mirrors it to the left. Each call starts with a move, so two curves
    // can share one stroke without being joined.
    auto curve = [&](int plane, double side) {
        for (int k = 0; k < gamma.Count(); k++) {
            const double q = gamma.At(k) * kRadian;
            const double intensity = p.IntensityAt(gamma.At(k), plane) * factor;
            const int x = I(f.h + side * intensity * std::sin(q) * scale);
            const int y = I(f.g + intensity * std::cos(q) * scale);
            if (k == 0) c.PdfMoveTo(x, y);
            else c.PdfLineTo(x, y);
        }
    };
    for (size_t i = 0; i < colour.size(); i++) {
        if (colour[i] < 0) continue;
        StrokePlaneColour(c, colour[i]);
        curve(int(i), 1);
        const int partner = Partner(p, int(i));
        // The opposite plane completes the left half in the same colour; without one, only the
        // right half is drawn.
        if (partner >= 0) curve(partner, -1);
        c.PdfStroke();
    }
}

}  // namespace

void PdfDrawPolarDiagram(PdfContent& c, const CPhotometry& p, int a, int b, int cr, int d, int unitMode,
                         double gammaStep, COLORREF background, int margin, int t)
{
    // The intensities are per 1000 lumens, so candelas need the lamp flux in kilolumens: 200
    // cd/klm at 3000 lm gives 600 cd.
    const double factor = unitMode == 1 ? 1 : p.m_lampFlux * 0.001;
    const std::vector<int> colour = PlaneColours(p);
    // A step that is not finite becomes 0, for which Count returns 0.
    const GammaRange gamma{p.m_firstGamma, p.m_lastGamma, std::isfinite(gammaStep) ? gammaStep : 0};
    double imax = 0, maxX = 0, maxY = 0, minX = 999999999.0, minY = 999999999.0;
    const int half = p.m_planeCount / 2;
    for (int plane = 0; plane < int(colour.size()); plane++) {
        const bool second = plane >= half;
        // A second-half plane counts only when its partner is drawn, so planes left out of the
        // diagram do not affect its scale.
        const int owner = second ? Partner(p, plane) : plane;
        if (owner < 0 || owner >= half || colour[size_t(owner)] < 0) continue;
        for (int k = 0; k < gamma.Count(); k++) {
            const double intensity = p.IntensityAt(gamma.At(k), plane) * factor;
            const double q = gamma.At(k) * kRadian;
            const double x = (second ? -1 : 1) * intensity * std::sin(q), y = intensity * std::cos(q);
            imax = std::max(imax, intensity);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            minX = std::min(minX, x);
            minY = std::min(minY, y);
        }
    }
    // With a box 1000 wide and a margin of 20, 1000 * 20 * 0.005 = 100 units stay free on each
    // side.
    const double mx = (cr - a + 1) * margin * 0.005, my = (d - b + 1) * margin * 0.005;
    PolarFrame f{I(a + mx), I(cr - mx), I(b + my), I(d - my), (cr - a + 1) * 0.5 + a, (d - b + 1) * 0.5 + b};
    const int hw = (f.r - f.l + 1) / 2, hh = (f.b - f.t + 1) / 2;
    const double ax = std::max(maxX, -minX), ay = std::max(maxY, -minY);
    // One scale serves both directions, so the rings stay round. Without intensities both extents
    // are 0 and the quotient is not finite, which the check before the rings catches.
    const double scale = ax > ay ? hw / ax : hh / ay;

    // COLORREF keeps red in the low byte, then green, then blue.
    c.PdfFillColor(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF);
    c.PdfRect(a, b, cr + 1, d + 1);
    c.PdfRect(f.l - 1, f.t - 1, f.r + 2, f.b + 2);
    c.PdfFillColor(0, 0, 0);
    c.PdfBeginText();
    c.PdfText(f.l, (b + f.t) / 2 - t * (c.PdfTextExtent("H").cy / 2), unitMode == 1 ? "Cd/Klm" : "Cd.");
    c.PdfEndText();
    PolarLegend(c, p, colour, f, d, t);
    // Without intensities there are no rings to draw.
    if (!(imax > 0) || !std::isfinite(imax) || !std::isfinite(scale) || scale == 0) return;

    // Starts from a power of ten and climbs in half steps to a fifth of the peak; from 1 up it
    // then goes back half a step. A peak of 330 gives n0 = 10, climbs to 70 for the wanted 66 and
    // settles on 65.
    const double n0 = std::pow(10.0, int(std::log10(0.2 * imax)));
    double ring = n0;
    while (ring < 0.2 * imax) ring += n0 / 2;
    if (ring >= 1) ring -= n0 / 2;
    // Three rings more than fit under the peak: 330 / 65 gives 5 + 3 = 8. The clip cuts whatever
    // passes the plot rectangle.
    const int rings = std::min(kMostRings, int(imax / ring) + 3);

    c.PdfBeginClip();
    // Traced line by line because PdfRect paints its path at once and would leave nothing to clip
    // with.
    c.PdfMoveTo(f.l - 1, f.t - 1);
    c.PdfLineTo(f.r + 2, f.t - 1);
    c.PdfLineTo(f.r + 2, f.b + 2);
    c.PdfLineTo(f.l - 1, f.b + 2);
    c.PdfLineTo(f.l - 1, f.t - 1);
    c.PdfClip();
    PolarGrid(c, f, ring, rings, scale);
    PolarCurves(c, p, colour, f, gamma, factor, scale);
    const int height = c.PdfTextExtent("H").cy;
    c.PdfBeginText();
    for (int i = 1; i <= rings; i++) {
        const double v = i * ring;
        CString label;
        label.Format(v >= 1 ? "%.0f" : "%.1f", v);
        // With t = -1 the text cell's top goes up by half its height, centring the value on its
        // ring.
        c.PdfText(I(f.h + 5), I(v * scale + f.g - t * height / 2), label);
    }
    c.PdfEndText();
    c.PdfEndClip();
}
