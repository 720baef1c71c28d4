// The polar intensity diagram of a photometry, drawn through a device context: the
// same drawing serves the dialog's screen, a printed page (y up) and an image.
#include <cmath>
#include <memory>

#include "lighting/dialogs/polar_layout.h"
#include "lighting/photometry.h"
#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

// Draws the whole diagram in one pass: outer and inner frame, unit label and legend first, then,
// if a centre and scale can be found, the rings, spokes, curves and ring values clipped to the
// inner frame. DrawPolarDiagram gathers pens, extent and frame and hands them to the helpers in
// one struct, which borrows the context, photometry, pen list and frame but owns the curve pens.
// The helpers change the context's selected pen and clip region, so their order matters, and
// SaveDC and RestoreDC enclose them.
struct PolarDrawing {
    CDC* dc;
    const CPhotometry& ph;
    const std::vector<int>& pens;
    const PolarFrame& frame;
    int ySign;
    int textHeight;
    std::unique_ptr<CPen> curvePens[kPolarPenCount];
};

// The point at `angle` degrees from the downward axis and `value` intensity units from
// the centre; xSign -1 for the opposite plane, drawn on the left.
CPoint PolarPoint(const PolarPlacement& p, double angle, double value, double xSign = 1.0)
{
    // Sine goes to x and cosine to y because 0 degrees lies along y: with scaleX 0.5, angle 90 and
    // value 100 land 50 units beside the centre.
    const double a = angle * kPhotometryDegToRad;
    return CPoint(PolarToDevice(p.cx + xSign * std::sin(a) * p.scaleX * value),
                  PolarToDevice(p.cy + std::cos(a) * p.scaleY * value));
}

void DrawUnitLabel(PolarDrawing& d, int unitMode)
{
    const PolarFrame& f = d.frame;
    // Half a text height, turned by ySign, centres the text in the upper margin whichever way y
    // grows.
    d.dc->TextOut(f.U, (f.X + f.top) / 2 - (d.textHeight / 2) * d.ySign, unitMode == 1 ? "Cd/Klm" : "Cd.");
}

void DrawLegend(PolarDrawing& d)
{
    const PolarFrame& f = d.frame;
    const int h2 = d.textHeight / 2, span = f.V - f.U, baseY = (f.W + f.bottom) / 2;
    int k = 0;
    for (size_t i = 0; i < d.pens.size(); ++i) {
        if (d.pens[i] < 0) continue;
        d.dc->SelectObject(d.curvePens[d.pens[i]].get());
        // k counts drawn pairs while i counts planes, so a skipped pair leaves no gap. A slot is a
        // quarter of the inner width: with a span of 400, k = 1 puts the swatch 100 to 120 units
        // from U and its text at 125.
        const int x0 = f.U + (span * k) / 4, x1 = int((k + 0.2) * span * 0.25 + f.U);
        // The swatch is a stack of lines around baseY: a text height of 16 gives 8 lines, from 4
        // units above it to 3 below.
        for (int j = 0; j < h2; ++j) {
            const int y = baseY + j * d.ySign - (d.textHeight / 4) * d.ySign;
            d.dc->MoveTo(x0, y);
            d.dc->LineTo(x1, y);
        }
        const double c = d.ph.m_cAngles[i];
        d.dc->TextOut(int((k + 0.25) * span * 0.25 + f.U), baseY - h2 * d.ySign,
                      pv::FormatDouble(c, 0) + "-" + pv::FormatDouble(c + 180.0, 0));
        ++k;
    }
}

void ClipToInnerFrame(CDC* dc, const PolarFrame& f)
{
    // Between BeginPath and EndPath the moves and lines are recorded as a path, not drawn.
    dc->BeginPath();
    dc->MoveTo(f.U - 1, f.X - 1);
    dc->LineTo(f.V + 2, f.X - 1);
    dc->LineTo(f.V + 2, f.W + 2);
    dc->LineTo(f.U - 1, f.W + 2);
    dc->CloseFigure();
    dc->EndPath();
    // RGN_COPY replaces the clip region until RestoreDC, so the label and legend, which lie in the
    // margins, have to be drawn before this.
    dc->SelectClipPath(RGN_COPY);
}

void DrawRingsAndSpokes(CDC* dc, const PolarPlacement& p, const PolarRings& rings)
{
    for (int i = 1; i <= rings.count; ++i) {
        const double r = i * rings.step * p.scaleX;
        // Equal start and end points make Arc draw the complete ellipse. scaleX serves both
        // directions because scaleY differs from it at most in sign.
        dc->Arc(PolarToDevice(p.cx - r), PolarToDevice(p.cy - r), PolarToDevice(p.cx + r), PolarToDevice(p.cy + r),
                0, 0, 0, 0);
    }
    for (int a = 0; a < 360; a += 15) {
        dc->MoveTo(PolarPoint(p, a, rings.step));
        dc->LineTo(PolarPoint(p, a, rings.count * rings.step));
    }
}

void DrawCurve(PolarDrawing& d, const PolarPlacement& p, const std::vector<double>& gammas, int plane, double factor,
               double xSign)
{
    bool first = true;
    for (double g : gammas) {
        const CPoint pt = PolarPoint(p, g, d.ph.IntensityAt(g, plane) * factor, xSign);
        // The first point only moves the pen; otherwise a line would run in from wherever the
        // previous drawing ended.
        if (first) d.dc->MoveTo(pt);
        else d.dc->LineTo(pt);
        first = false;
    }
}

void DrawCurves(PolarDrawing& d, const PolarPlacement& p, double gammaStep, double factor)
{
    // The gamma step is the one given to MeasurePolarExtent, so the points drawn are those the
    // scale was fitted to.
    const std::vector<double> gammas = PolarGammas(d.ph, gammaStep);
    for (size_t i = 0; i < d.pens.size(); ++i) {
        if (d.pens[i] < 0) continue;
        d.dc->SelectObject(d.curvePens[d.pens[i]].get());
        DrawCurve(d, p, gammas, int(i), factor, 1.0);
        // Without a valid opposite plane the pair keeps only its right half.
        const int opposite = i < d.ph.m_opposite.size() ? d.ph.m_opposite[i] : -1;
        if (opposite >= 0 && opposite < d.ph.m_planeCount) DrawCurve(d, p, gammas, opposite, factor, -1.0);
    }
}

void DrawRingValues(PolarDrawing& d, const PolarPlacement& p, const PolarRings& rings)
{
    for (int i = 1; i <= rings.count; ++i) {
        const double value = i * rings.step;
        const int y = PolarToDevice(value * p.scaleY + p.cy - (d.textHeight * d.ySign) / 2);
        d.dc->TextOut(PolarToDevice(p.cx + 5), y, pv::FormatDouble(value, value >= 1 ? 0 : 1));
    }
}

}  // namespace

void CPhotometry::DrawPolarDiagram(CDC* dc, int left, int top, int right, int bottom, int unitMode, double gammaStep,
                                   int pointSize, int framePenWidth, int curvePenWidth, int layout,
                                   COLORREF background, int marginFactor, int ySign) const
{
    if (!dc) return;
    // Intensities are per kilolumen: with a lamp flux of 2500 the factor is 2.5, and 100 cd/klm is
    // drawn as 250 cd.
    const double factor = unitMode == 1 ? 1.0 : m_lampFlux * 0.001;
    const int saved = dc->SaveDC();
    CFont font;
    font.CreatePointFont(pointSize, "Arial");
    // The font must be selected before GetTextExtent below, which measures with the current one.
    dc->SelectObject(&font);
    CBrush brush(background);
    CPen framePen(PS_SOLID, framePenWidth, RGB(0, 0, 0));

    const std::vector<int> pens = ChoosePolarPens(*this);
    const PolarExtent extent = MeasurePolarExtent(*this, pens, factor, gammaStep);
    const PolarFrame frame = MakePolarFrame(left, top, right, bottom, marginFactor);
    PolarDrawing d{dc, *this, pens, frame, ySign, dc->GetTextExtent("0", 1).cy, {}};
    for (int i = 0; i < kPolarPenCount; ++i)
        d.curvePens[i] = std::make_unique<CPen>(PS_SOLID, curvePenWidth, kPolarPenColours[i]);

    dc->SelectObject(&brush);
    // Rectangle leaves out its right and bottom edges, hence the extra unit.
    dc->Rectangle(left, top, right + 1, bottom + 1);
    dc->Rectangle(frame.U - 1, frame.X - 1, frame.V + 2, frame.W + 2);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    DrawUnitLabel(d, unitMode);
    DrawLegend(d);

    PolarPlacement placement;
    if (PlacePolar(frame, extent, layout, placement)) {
        const PolarRings rings = PolarRingsFor(extent.largest);
        ClipToInnerFrame(dc, frame);
        dc->SelectObject(&framePen);
        DrawRingsAndSpokes(dc, placement, rings);
        DrawCurves(d, placement, gammaStep, factor);
        DrawRingValues(d, placement, rings);
    }
    // Deselects the font, brush and pens before their destructors run at the end of the function;
    // a GDI object should not be deleted while selected.
    dc->RestoreDC(saved);
}
