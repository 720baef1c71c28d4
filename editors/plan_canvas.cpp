/*
 * Converts between a world window in metres, with y up, and a plot rectangle in pixels, with y
 * down. The current window (m_xMax and its companions) drives the conversions, while the initial
 * window (the members ending in 0) is the base from which SetZoom works out each new one. The
 * rulers hold their own copy of the range, which SetZoom must refresh, and exist only in mode 's'.
 */
#include "editors/plan_canvas.h"

#include <cmath>

#include "model/room.h"
#include "roomview/plan_viewport.h"

// Halves go down on both sides of zero: 2.5 gives 2, 2.51 gives 3 and -0.5 gives -1.
int RoundPixel(double v)
{
    // floor(v) when v - floor(v) <= 0.5, else ceil(v): the same as ceil(v - 0.5).
    return DeviceCoordinate(std::ceil(v - 0.5));
}

CPlanCanvas::CPlanCanvas(int left, int top, int right, int bottom, double xMax, double yMax, double xMin, double yMin,
                         char mode)
    : m_xMax(xMax), m_xMin(xMin), m_yMax(yMax), m_yMin(yMin), m_xMax0(xMax), m_xMin0(xMin), m_yMax0(yMax),
      m_yMin0(yMin), m_mode(mode)
{
    const int w = right - left + 1, h = bottom - top + 1;
    // For an area of 0 to 999 both ways, the plot runs from x 80 to 999 and y 0 to 919. The rulers
    // take 75 pixels, which leaves a gap of 5 beside the plot.
    m_plotRect = RECT{left + int(0.08 * w), top, right, bottom - int(0.08 * h)};
    if (mode != 's') return;
    m_vRuler = std::make_unique<CRuler>(top, left, bottom - int(0.08 * h), left + int(0.075 * w), 'v', m_yMin, m_yMax);
    m_hRuler = std::make_unique<CRuler>(bottom - int(0.075 * h), left + int(0.08 * w), bottom, right, 'h', m_xMin,
                                        m_xMax);
}

CPlanCanvas::~CPlanCanvas() = default;

// The argument order differs from the constructor's: here each maximum is followed by its own
// minimum.
void CPlanCanvas::SetWorldBox(double xMax, double xMin, double yMax, double yMin)
{
    m_xMax = m_xMax0 = xMax;
    m_xMin = m_xMin0 = xMin;
    m_yMax = m_yMax0 = yMax;
    m_yMin = m_yMin0 = yMin;
    m_zoomPercent = 100;
}

// The window must have a width and height other than zero. With a plot from 0 to 100 and a window
// from 0 to 10, x = 2.5 lands on pixel 25.
POINT CPlanCanvas::WorldToScreen(double x, double y) const
{
    const RECT& r = m_plotRect;
    double sx = r.left + double(r.right - r.left) / (m_xMax - m_xMin) * (x - m_xMin);
    double sy = r.bottom - double(r.bottom - r.top) / (m_yMax - m_yMin) * (y - m_yMin);
    return POINT{RoundPixel(sx), RoundPixel(sy)};
}

Point3D CPlanCanvas::ScreenToWorld(int px, int py) const
{
    const RECT& r = m_plotRect;
    return Point3D(m_xMin + (m_xMax - m_xMin) / double(r.right - r.left) * (px - r.left),
                   m_yMax - (m_yMax - m_yMin) / double(r.bottom - r.top) * (py - r.top), 0);
}

void CPlanCanvas::SetZoom(double percent, double cx, double cy)
{
    m_zoomPercent = percent;
    // Percent must not be zero. An initial width of 20 at 200 percent gives a half width of 5, so
    // the window is 10 wide; repeated zooms do not accumulate.
    double halfWidth = (100 / percent) * (m_xMax0 - m_xMin0) * 0.5;
    double halfHeight = (100 / percent) * (m_yMax0 - m_yMin0) * 0.5;
    m_xMax = cx + halfWidth;
    m_xMin = cx - halfWidth;
    m_yMax = cy + halfHeight;
    m_yMin = cy - halfHeight;
    if (m_mode != 's') return;
    m_vRuler->m_min = m_yMin;
    m_vRuler->m_max = m_yMax;
    m_hRuler->m_min = m_xMin;
    m_hRuler->m_max = m_xMax;
}

namespace {

double SnapCoordinate(double v, double step)
{
    // g is the grid line towards zero and c the next one outwards. A tie takes c, so with step 1,
    // 2.5 becomes 3 and -2.5 becomes -3. The step must not be zero.
    double g = std::trunc(v / step) * step;
    double c = v >= 0 ? g + step : g - step;
    return std::fabs(c - v) <= std::fabs(g - v) ? c : g;
}

}  // namespace

// Snaps whatever m_snapToGrid holds; that choice is left to the caller.
Point3D CPlanCanvas::ScreenToGrid(int px, int py) const
{
    Point3D p = ScreenToWorld(px, py);
    return Point3D(SnapCoordinate(p.x, m_gridStep), SnapCoordinate(p.y, m_gridStep), 0);
}

bool CPlanCanvas::InPlot(int px, int py) const
{
    return px >= m_plotRect.left && px <= m_plotRect.right && py >= m_plotRect.top && py <= m_plotRect.bottom;
}

// Turns anticlockwise about the origin with y up, so (1, 0) by 90 degrees gives about (0, 1). The
// z is dropped.
Point3D CPlanCanvas::RotateXY(Point3D p, double angleDegrees)
{
    double r = angleDegrees * 0.01745328888888889;
    return Point3D(std::cos(r) * p.x - std::sin(r) * p.y, std::cos(r) * p.y + std::sin(r) * p.x, 0);
}

Point3D CPlanCanvas::RotatePoint(double x, double y, double z, double angleX, double angleY, double angleZ, int order)
{
    return CRoom::TransformLocalPoint(Point3D(x, y, z), Point3D(), angleX, angleY, angleZ, order);
}
