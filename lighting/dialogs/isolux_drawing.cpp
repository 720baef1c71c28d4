/*
 * Draws an isolux plot's frame, curves and labels, and a legend of its levels. Curves and legend
 * share one table of ten colours and one number format, so a level looks the same in both. Pens
 * and brushes are selected between SaveDC and RestoreDC, which puts the caller's objects back.
 */
#include "lighting/dialogs/isolux_drawing.h"

#include <memory>

#include "platform/dc.h"
#include "roomview/plan_viewport.h"

namespace {

// COLORREF holds blue in the high byte and red in the low one: 0xFF0000 is blue and 0x0000FF red.
constexpr COLORREF kLevelColours[10] = {0x808080, 0x800080, 0xFF00FF, 0xFF0000, 0xFFFF00,
                                        0x008080, 0x00FF00, 0x00FFFF, 0x0000FF, 0x000080};

// Leaves a margin of 2 around the plot: origin 10, extent 100 and ratio 0.5 give x from 8 to 212.
// Mode 1 also fills the frame with the current brush, mode 0 draws lines alone, other modes draw
// nothing.
void DrawFrame(CDC* dc, const CIsoluxPlot& plot, int frameMode)
{
    const int s = plot.m_ySign;
    const int x1 = DeviceCoordinate(plot.m_originX - 2);
    const int y1 = DeviceCoordinate(plot.m_originY - 2) * s;
    const int x2 = DeviceCoordinate(plot.m_originX + plot.m_extentX / plot.m_ratio + 2);
    const int y2 = DeviceCoordinate(plot.m_originY + plot.m_extentY / plot.m_ratio + 2) * s;
    if (frameMode == 1) {
        dc->Rectangle(x1, y1, x2, y2);
    } else if (frameMode == 0) {
        dc->MoveTo(x1, y1);
        dc->LineTo(x1, y2);
        dc->LineTo(x2, y2);
        dc->LineTo(x2, y1);
        dc->LineTo(x1, y1);
    }
}

}  // namespace

COLORREF IsoluxLevelColour(int level)
{
    return level >= 0 && level < 10 ? kLevelColours[level] : kLevelColours[0];
}

// The choice precedes the rounding: 9.96 gives "10.0", 10 gives "10".
CString IsoluxLevelText(double value)
{
    CString text;
    text.Format(value >= 10 ? "%.0f" : "%.1f", value);
    return text;
}

void DrawIsoluxPlot(CDC* dc, const CIsoluxPlot& plot, int frameMode, int penMode, int labelMode)
{
    DrawFrame(dc, plot, frameMode);
    CPen pens[10];
    for (int i = 0; i < 10; ++i) pens[i].CreatePen(PS_SOLID, 2, kLevelColours[i]);
    const int saved = dc->SaveDC();
    if (penMode == 0) dc->SelectObject(&pens[0]);
    for (const CIsoluxPlot::Polyline& curve : plot.m_curves) {
        if (curve.points.empty()) continue;
        if (penMode == 1) dc->SelectObject(&pens[curve.levelIndex >= 0 && curve.levelIndex < 10 ? curve.levelIndex : 0]);
        dc->MoveTo(curve.points.front());
        for (size_t i = 1; i < curve.points.size(); ++i) dc->LineTo(curve.points[i]);
        if (labelMode == 1) {
            const CString label = IsoluxLevelText(curve.levelValue);
            const CPoint& middle = curve.points[curve.points.size() / 2];
            dc->TextOut(curve.points.front().x, curve.points.front().y, label);
            dc->TextOut(middle.x, middle.y, label);
        }
    }
    // Deselects the pens before their destructors run at the end of the function.
    dc->RestoreDC(saved);
}

void DrawIsoluxLegend(CDC* dc, const CIsoluxPlot& plot, int x, int y, int width, int height)
{
    const int levels = plot.m_levelCount;
    if (levels < 1) return;
    const int s = plot.m_ySign, step = width / levels;
    // The levels include both ends: 0 to 100 in 5 levels steps by 25. A single level would divide
    // by zero, so its step is 0.
    const double levelStep = levels > 1 ? (plot.m_maximum - plot.m_minimum) / (levels - 1) : 0.0;
    for (int i = 0; i < levels; ++i) {
        const CString text = IsoluxLevelText(plot.m_minimum + i * levelStep);
        CBrush brush(IsoluxLevelColour(i));
        const int saved = dc->SaveDC();
        dc->SelectObject(&brush);
        const int left = x + i * step;
        dc->Rectangle(left, y, left + height * s, y + height);
        const int textHeight = dc->GetTextExtent(text).cy;
        dc->TextOut(height * s + left + 2, DeviceCoordinate(y + height * 0.5 - s * textHeight * 0.5), text);
        dc->RestoreDC(saved);
    }
}
