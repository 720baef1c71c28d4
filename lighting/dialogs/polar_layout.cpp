/*
 * Works out the diagram's numbers without touching a device context. ChoosePolarPens decides which
 * plane pairs count, MeasurePolarExtent visits those planes at the angles from PolarGammas, and
 * PlacePolar fits the resulting box into the frame from MakePolarFrame; PolarRingsFor needs only
 * the largest value. Measuring and drawing must use the same pens, unit factor and gamma step, or
 * the curves will not match the scale. A largest value that is zero or not finite gives no
 * placement and no rings.
 */
#include "lighting/dialogs/polar_layout.h"

#include <algorithm>
#include <cmath>

#include "lighting/photometry.h"

const COLORREF kPolarPenColours[kPolarPenCount] = {
    0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00, 0xFF00FF, 0x808000, 0x008000, 0x008080,
    0x800080, 0x00FFFF, 0x000080, 0x800000, 0xC0C0C0, 0x808080, 0x000000,
};

namespace {

bool Near(double c, double target)
{
    return c >= target - 0.1 && c <= target + 0.1;
}

int PenOfAngle(double c, int& counter)
{
    if (Near(c, 0.0)) return 0;
    if (Near(c, 90.0)) return 1;
    // The caller's counter moves on only for angles other than 0 and 90; past the last pen,
    // further pairs share it.
    return std::min(counter++, kPolarPenCount - 1);
}

}  // namespace

std::vector<int> ChoosePolarPens(const CPhotometry& ph)
{
    const int half = ph.m_planeCount / 2;
    std::vector<int> pens(size_t(std::max(half, 0)), -1);
    int counter = 2;
    if (half < 5) {
        for (int i = 0; i < half; ++i) pens[size_t(i)] = PenOfAngle(ph.m_cAngles[size_t(i)], counter);
        return pens;
    }
    for (double c : {0.0, 45.0, 90.0, 135.0}) {
        const int i = ph.FindCPlane(c);
        // A plane that already has a pen is passed over, so two target angles that find the same
        // plane use up one pen, not two. With all four planes present, C0, C45, C90 and C135 get
        // pens 0, 2, 1 and 3.
        if (i < 0 || i >= half || pens[size_t(i)] >= 0) continue;
        pens[size_t(i)] = PenOfAngle(ph.m_cAngles[size_t(i)], counter);
    }
    return pens;
}

int PolarPenOfPlane(const CPhotometry& ph, const std::vector<int>& pens, int plane)
{
    const int half = int(pens.size());
    if (plane < 0 || plane >= ph.m_planeCount) return -1;
    if (plane < half) return pens[size_t(plane)];
    const int opposite = size_t(plane) < ph.m_opposite.size() ? ph.m_opposite[size_t(plane)] : -1;
    return opposite >= 0 && opposite < half ? pens[size_t(opposite)] : -1;
}

std::vector<double> PolarGammas(const CPhotometry& ph, double gammaStep)
{
    std::vector<double> gammas;
    // The negated comparison also rejects a step that is not a number; a step of zero would never
    // reach the last gamma.
    if (!(gammaStep > 0.0) || !std::isfinite(gammaStep) || ph.m_planeCount <= 0) return gammas;
    const double tolerance = gammaStep * 1e-9;
    for (int n = 0;; ++n) {
        // Multiplying instead of adding up keeps rounding errors from growing. The tolerance still
        // admits a last angle that rounds slightly high, and min pulls it back. From 0 to 90 in
        // steps of 25 the result is 0, 25, 50 and 75.
        const double g = ph.m_firstGamma + n * gammaStep;
        if (g > ph.m_lastGamma + tolerance) break;
        gammas.push_back(std::min(g, ph.m_lastGamma));
    }
    return gammas;
}

PolarExtent MeasurePolarExtent(const CPhotometry& ph, const std::vector<int>& pens, double unitFactor,
                               double gammaStep)
{
    PolarExtent e;
    const std::vector<double> gammas = PolarGammas(ph, gammaStep);
    const int half = int(pens.size());
    for (int i = 0; i < ph.m_planeCount; ++i) {
        if (PolarPenOfPlane(ph, pens, i) < 0) continue;
        for (double g : gammas) {
            const double v = ph.IntensityAt(g, i) * unitFactor;
            e.largest = std::max(e.largest, v);
            double px = v * std::sin(g * kPhotometryDegToRad);
            // The second half lies on the left: there a value of 100 at gamma 90 gives px = -100.
            if (i >= half) px = -px;
            const double py = v * std::cos(g * kPhotometryDegToRad);
            e.minX = std::min(e.minX, px);
            e.minY = std::min(e.minY, py);
            e.maxX = std::max(e.maxX, px);
            e.maxY = std::max(e.maxY, py);
        }
    }
    return e;
}

PolarFrame MakePolarFrame(int left, int top, int right, int bottom, int marginFactor)
{
    PolarFrame f{left, top, right, bottom};
    // marginFactor is the percentage of the size taken by both margins together: for left 0, right
    // 399 and factor 20, mx is 40, U 40, V 359 and Z 160.
    const double mx = (right - left + 1) * marginFactor * 0.005;
    // When bottom is less than top this is negative, so X and W still move inwards and height
    // comes out negative.
    const double my = (bottom - top + 1) * marginFactor * 0.005;
    f.U = int(left + mx);
    f.V = int(right - mx);
    f.X = int(top + my);
    f.W = int(bottom - my);
    f.Z = (f.V - f.U + 1) / 2;
    f.Y = (f.W - f.X + 1) / 2;
    f.width = f.V - f.U + 1;
    f.height = f.W - f.X + 1;
    return f;
}

bool PlacePolar(const PolarFrame& f, const PolarExtent& e, int layout, PolarPlacement& out)
{
    if (!(e.largest > 0.0) || !std::isfinite(e.largest)) return false;
    const double hr = std::max(e.maxX, -e.minX), vr = std::max(e.maxY, -e.minY);
    const double spanX = e.maxX - e.minX, spanY = e.maxY - e.minY;
    const double centreX = (f.right - f.left + 1) * 0.5 + f.left;
    const double centreY = (f.bottom - f.top + 1) * 0.5 + f.top;
    const double halfX = std::abs(f.Z), halfY = std::abs(f.Y);
    const double fullX = std::abs(f.width), fullY = std::abs(f.height);
    double scale = 0.0;
    // A centred direction has half the frame for the longer reach from the centre; an aligned one
    // has the full frame for the whole span. The larger of the two extents sets the scale: in
    // layout 0, hr 50 and vr 200 with halfY 160 give 0.8.
    switch (layout) {
    case 1: scale = spanX > spanY ? fullX / spanX : fullY / spanY; break;
    case 2: scale = hr > spanY ? halfX / hr : fullY / spanY; break;
    case 3: scale = spanX > vr ? fullX / spanX : halfY / vr; break;
    default: scale = hr > vr ? halfX / hr : halfY / vr; break;
    }
    out.scaleX = scale;
    out.scaleY = f.bottom >= f.top ? scale : -scale;
    const bool right = layout == 1 || layout == 3, bottom = layout == 1 || layout == 2;
    // Solved so that the rightmost point falls on V; the next line does the same for the lowest
    // point and W, where the sign of scaleY covers both page directions.
    out.cx = right ? f.V - out.scaleX * e.maxX : centreX;
    out.cy = bottom ? f.W - out.scaleY * e.maxY : centreY;
    // Catches a division by a zero extent. The output is already filled in by then, so it may be
    // used only when the result is true.
    return std::isfinite(scale) && scale > 0.0 && std::isfinite(out.cx) && std::isfinite(out.cy);
}

PolarRings PolarRingsFor(double largest)
{
    PolarRings rings;
    if (!(largest > 0.0) || !std::isfinite(largest)) return rings;
    const double high = 0.2 * largest;
    // trunc rounds towards zero, so below 1 the power of ten is not smaller than high and the loop
    // does not run.
    double s = std::pow(10.0, std::trunc(std::log10(high)));
    const double h = s / 2;
    while (s < high) s += h;
    // For a largest value of 1200, high is 240 and s climbs 100, 150, 200, 250, then steps back to
    // 200; the count is 6 + 3 = 9 rings.
    if (s >= 1) s -= h;
    rings.step = s;
    rings.count = int(std::min(largest / s, 1e6)) + 3;
    return rings;
}

int PolarToDevice(double v)
{
    // Only a value that is not a number differs from itself; converting it to int would be
    // undefined.
    if (!(v == v)) return 0;
    return int(std::clamp(v, -1e9, 1e9));
}
