/*
 * Paints a scale strip and converts between plan values and pixels. Draw paints the frame, clips
 * to its inside and calls DrawTicks, which derives a label count from the strip's length and asks
 * Ticks for the marks. Ticks takes its spacing from RulerLabelStep, its start from RulerFirstTick
 * and each pixel from PixelOf. HitTest depends on the rectangle alone, not on the value range.
 */
#include "editors/ruler.h"

#include <cmath>

#include "editors/plan_canvas.h"
#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

// More ticks than any strip can show means a range far beyond the screen: draw none.
constexpr size_t kMaxTicks = 20000;

}  // namespace

CRuler::CRuler(int top, int left, int bottom, int right, char orientation, double min, double max)
    : m_orientation(orientation), m_rect{left, top, right, bottom}, m_max(max), m_min(min)
{
}

RulerZone CRuler::HitTest(int x, int y) const
{
    const RECT& r = m_rect;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return kRulerNone;
    if (m_orientation == 'v') {
        // Integer division: a strip 200 pixels high has a tenth of 20, so offsets 0 to 20 are the
        // upper zone and 180 to 199 the lower one.
        int tenth = (r.bottom - r.top) / 10;
        if (tenth >= y - r.top) return kRulerUp;
        if (tenth >= r.bottom - y) return kRulerDown;
        return kRulerNone;
    }
    int tenth = (r.right - r.left) / 10;
    if (tenth >= x - r.left) return kRulerLeft;
    if (tenth >= r.right - x) return kRulerRight;
    return kRulerNone;
}

double RulerLabelStep(double span, int labels)
{
    // The negated comparison also sends a span that is not a number here, before the search below
    // could loop on it.
    if (labels < 1 || !(span >= labels)) return 1;
    if (span / 2 < labels) return 2;
    // The first multiple of 5 with span / step < labels.
    double k = std::floor(span / (5.0 * labels)) + 1;
    while (k > 1 && span / (5 * (k - 1)) < labels) --k;
    while (!(span / (5 * k) < labels)) ++k;
    // For span 50 and 4 labels, k starts at floor(50 / 20) + 1 = 3; 50 / 15 is below 4 and 50 / 10
    // is not, so the step is 15. The two loops only correct rounding in that first estimate.
    return 5 * k;
}

double RulerFirstTick(double min, double step)
{
    // With step 5, a minimum of 12 starts at 10, but a minimum of exactly 10 starts at 5.
    if (min > 0) return (std::ceil(min / step) - 1) * step;
    if (min < 0) return std::floor(min / step) * step;
    return 0;
}

int CRuler::PixelOf(double value) const
{
    // m_min lies at the left or bottom edge; the vertical case subtracts because pixel y grows
    // downwards. m_max must differ from m_min, since their difference is the divisor.
    const RECT& r = m_rect;
    if (m_orientation == 'h') return RoundPixel(r.left + double(r.right - r.left) / (m_max - m_min) * (value - m_min));
    return RoundPixel(r.bottom - double(r.bottom - r.top) / (m_max - m_min) * (value - m_min));
}

std::vector<RulerTick> CRuler::Ticks(int labels) const
{
    std::vector<RulerTick> ticks;
    double step = RulerLabelStep(m_max - m_min, labels);
    double first = RulerFirstTick(m_min, step);
    // Four ticks per step are estimated before the loop, so a huge range returns an empty list
    // instead of filling memory.
    if (!std::isfinite(first) || (m_max - first) / step * 4 > double(kMaxTicks)) return ticks;
    for (int i = 0;; ++i) {
        // Computed from i rather than by repeated adding, so rounding does not build up. From 5
        // with step 5 come 5, 6.25, 7.5, 8.75 and 10, with kinds 0, 1, 2, 3 and 0.
        double v = first + i * step / 4;
        if (!(v < m_max)) break;
        ticks.push_back(RulerTick{v, PixelOf(v), i % 4});
    }
    return ticks;
}

void CRuler::Draw(CDC* dc)
{
    const RECT& r = m_rect;
    CBrush fill(m_background);
    CPen backgroundPen(PS_SOLID, 1, m_background), textPen(PS_SOLID, 1, m_textColor);
    CRgn clip;
    clip.CreateRectRgn(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    int saved = dc->SaveDC();
    dc->SelectObject(&backgroundPen);
    dc->SelectObject(&fill);
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
    if (m_bevel == 1) {
        dc->Rectangle(&r);
        CPen dark(PS_SOLID, 2, RGB(100, 100, 100)), light(PS_SOLID, 1, RGB(220, 220, 220)),
            white(PS_SOLID, 1, RGB(255, 255, 255));
        dc->SelectObject(&dark);
        dc->MoveTo(r.left, r.bottom);
        dc->LineTo(r.left, r.top);
        dc->LineTo(r.right, r.top);
        dc->SelectObject(&light);
        dc->MoveTo(r.right, r.top + 1);
        dc->LineTo(r.right, r.bottom);
        dc->LineTo(r.left + 1, r.bottom);
        dc->SelectObject(&white);
        // These lines lie one pixel outside m_rect, so the bevelled strip covers slightly more
        // than its rectangle.
        dc->MoveTo(r.right + 1, r.top);
        dc->LineTo(r.right + 1, r.bottom + 1);
        dc->LineTo(r.left, r.bottom + 1);
    } else {
        dc->SelectObject(&textPen);
        dc->Rectangle(&r);
    }
    dc->SelectObject(&textPen);
    // The clip follows the frame, whose lines it would cut off. It hides ticks that start below
    // m_min.
    dc->SelectClipRgn(&clip);
    DrawTicks(dc);
    dc->RestoreDC(saved);
}

void CRuler::DrawTicks(CDC* dc)
{
    const RECT& r = m_rect;
    const bool horizontal = m_orientation == 'h';
    // Measured with the font the caller had selected, before the label font replaces it. A text
    // height of 13 gives slots of 16 pixels, so a strip of 320 asks for 20 labels.
    int slot = int(dc->GetTextExtent("8", 1).cy) + 3;
    int length = horizontal ? r.right - r.left : r.bottom - r.top;
    CFont font;
    font.CreateFont(-10, 0, horizontal ? 900 : 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    CFont* previous = dc->SelectObject(&font);
    int across = horizontal ? r.bottom - r.top : r.right - r.left;
    // Indexed by tick kind: a strip 40 pixels across gets lengths 30, 8, 13 and 8.
    const int lengths[4] = {3 * (across / 4), across / 5, across / 3, across / 5};
    for (const RulerTick& t : Ticks(length / slot)) {
        if (horizontal) {
            dc->MoveTo(t.pixel, r.top + 1);
            dc->LineTo(t.pixel, r.top + 1 + lengths[t.kind]);
        } else {
            dc->MoveTo(r.right - 1, t.pixel);
            dc->LineTo(r.right - 1 - lengths[t.kind], t.pixel);
        }
        if (t.kind != 0) continue;
        CString label;
        label.Format("%.0f", t.value);
        CSize size = dc->GetTextExtent(label);
        // The horizontal ruler's font is turned by 90 degrees, but GetTextExtent measures
        // unrotated text, so the height cy is what shifts the label along x.
        if (horizontal) dc->TextOut(t.pixel - size.cy, r.top + 1 + across / 2 + size.cy + 1, label);
        else dc->TextOut(r.right - 1 - across / 2 - size.cx - 1, t.pixel - size.cy, label);
    }
    // The label font must leave the DC before its destructor deletes it.
    dc->SelectObject(previous);
}
