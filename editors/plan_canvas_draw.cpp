// The canvas's background and drawing primitives. Lines are clipped to the world window
// before they reach the device context.
#include <algorithm>
#include <cmath>

#include "editors/arc_chords.h"
#include "editors/line_clip.h"
#include "editors/plan_canvas.h"
#include "model/direction_angle.h"
#include "model/dxf_geometry.h"
#include "model/records.h"
#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

// Added to an angle in radians to move it on by one turn.
constexpr double kTurn = 6.283184;
// A grid finer than this many crosses is a window far beyond any plan: draw none.
constexpr double kMaxGridCrosses = 100000;

}  // namespace

void CPlanCanvas::DrawBackground(CDC* dc)
{
    int saved = dc->SaveDC();
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush fill(m_background);
    dc->SelectObject(&black);
    dc->SelectObject(&fill);
    dc->Rectangle(&m_plotRect);
    // The grid must follow Rectangle, whose fill would cover it.
    if (m_showGrid == 1) DrawGrid(dc);
    if (m_mode == 's') {
        m_vRuler->Draw(dc);
        m_hRuler->Draw(dc);
    }
    // Puts the former pen and brush back before the local ones are destroyed, as GDI objects must
    // not be deleted while selected.
    dc->RestoreDC(saved);
}

void CPlanCanvas::DrawGrid(CDC* dc) const
{
    const double step = m_gridStep;
    const double pixelsPerStep = step * double(m_plotRect.right - m_plotRect.left) / (m_xMax - m_xMin);
    // Crosses closer than 5 pixels are not drawn: a spacing of 4.5 rounds to 4 and stops here, 4.6
    // rounds to 5 and goes on. A zero step or a NaN gives 0, so neither reaches the loops below.
    if (!(RoundPixel(pixelsPerStep) >= 5)) return;
    // The 2 allows for the lines at both ends. A window of 20 by 10 with step 1 counts as 22 * 12
    // = 264 crosses.
    const double columns = (m_xMax - m_xMin) / step + 2, rows = (m_yMax - m_yMin) / step + 2;
    if (!(columns * rows <= kMaxGridCrosses)) return;
    CPen gridPen(PS_SOLID, 1, RGB(150, 150, 180));
    CPen* previous = dc->SelectObject(&gridPen);
    // Grid lines lie at multiples of the step from world zero, not from the window's edge, so they
    // keep their place on the plan when the window moves. With step 1, an xMin of -2.3 starts at
    // -2 and a yMax of 7.8 at 7.
    const double firstX = std::trunc(m_xMin / step) * step;
    for (double y = std::trunc(m_yMax / step) * step; y >= m_yMin; y -= step)
        for (double x = firstX; x <= m_xMax; x += step) {
            POINT s = WorldToScreen(x, y);
            dc->MoveTo(s.x - 2, s.y);
            dc->LineTo(s.x + 2, s.y);
            dc->MoveTo(s.x, s.y - 2);
            dc->LineTo(s.x, s.y + 2);
        }
    // The grid pen is deselected before it goes out of scope. The frame is then drawn again, over
    // crosses that touched it.
    dc->SelectObject(previous);
    CBrush frame(RGB(0, 0, 0));
    dc->FrameRect(&m_plotRect, &frame);
}

void CPlanCanvas::ScreenLine(CDC* dc, Point3D a, Point3D b) const
{
    POINT from = WorldToScreen(a.x, a.y), to = WorldToScreen(b.x, b.y);
    // A line of one pixel draws nothing: the last pixel is left out.
    if (from.x == to.x && from.y == to.y) return;
    dc->MoveTo(from);
    dc->LineTo(to);
}

// Clips in world units, before any rounding. WorldToScreen holds far points inside the int range,
// and an end moved that way would change the slope of the line. A line that misses the window
// yields no part and draws nothing.
void CPlanCanvas::DrawLine(CDC* dc, Point3D from, Point3D to) const
{
    const WorldWindow window{m_xMin, m_xMax, m_yMin, m_yMax};
    if (window.Holds(from) && window.Holds(to)) return ScreenLine(dc, from, to);
    auto part = ClipToWindow(from, to, window);
    if (part) ScreenLine(dc, part->first, part->second);
}

void CPlanCanvas::DrawArc(CDC* dc, double cx, double cy, double throughX, double throughY, double endX, double endY,
                          double startX, double startY) const
{
    ArcChordPoints p = ArcChords(cx, cy, throughX, throughY, endX, endY, startX, startY);
    // Each chord is clipped by itself, so an arc partly outside the window keeps its visible
    // pieces.
    for (size_t k = 1; k < p.size(); ++k) DrawLine(dc, p[k - 1], p[k]);
}

void CPlanCanvas::DrawOutline(CDC* dc, const double* v, int count, const double* arcs, int arcCount) const
{
    if (count <= 4) return;
    // Each pass draws the wall from vertex k - 1 to vertex k. The second condition stops at an
    // incomplete vertex: 20 doubles give four walls, 18 give three.
    for (int k = 1; k <= (count - 1) / 4 && 4 * k + 3 < count; ++k) {
        const double* a = v + 4 * (k - 1);
        const double* b = v + 4 * k;
        // The third double of a wall's end vertex is its arc number, counted from 1, with 0 for a
        // straight wall.
        int arc = int(b[2]);
        // An arc number without its record draws the wall straight.
        if (b[2] != 0 && arc >= 1 && arc <= arcCount) {
            // A record holds four doubles, the centre and a point the arc passes through, so arc 2
            // starts at arcs + 4.
            const double* r = arcs + 4 * (arc - 1);
            DrawArc(dc, r[0], r[1], r[2], r[3], b[0], b[1], a[0], a[1]);
        } else {
            DrawLine(dc, Point3D(a[0], a[1], 0), Point3D(b[0], b[1], 0));
        }
    }
}

void CPlanCanvas::DrawRoute(CDC* dc, const EvacuationRoute& route) const
{
    // The count may exceed the stored vertices, so the smaller number rules; fewer than two points
    // draw nothing.
    int n = std::min(route.pointCount, int(route.vertices.size()));
    for (int j = 1; j < n; ++j) DrawLine(dc, route.vertices[size_t(j - 1)], route.vertices[size_t(j)]);
}

void CPlanCanvas::DrawPointMarker(CDC* dc, const double* xy) const
{
    // A crossed square of 0.2 m a side. Being in metres, it grows on screen with the zoom.
    const double x = xy[0], y = xy[1], d = 0.1;
    const Point3D a(x - d, y - d, 0), b(x - d, y + d, 0), c(x + d, y + d, 0), e(x + d, y - d, 0);
    DrawLine(dc, a, b);
    DrawLine(dc, b, c);
    DrawLine(dc, c, e);
    DrawLine(dc, e, a);
    DrawLine(dc, a, c);
    DrawLine(dc, b, e);
}

void CPlanCanvas::DrawDoor(CDC* dc, const RoomDoor& door) const
{
    const Point3D &p0 = door.hinge, &p1 = door.swingA, &p2 = door.swingB;
    DrawLine(dc, p0, p1);
    DrawLine(dc, p0, p2);
    int saved = dc->SaveDC();
    // The swing is a whole circle about the hinge, clipped to the triangle of the two swing ends
    // and the corner opposite the hinge. With the hinge at (0, 0) and ends (1, 0) and (0, 1), that
    // corner is (1, 1), and the triangle lets through just the quarter circle between the ends.
    dc->BeginPath();
    dc->MoveTo(WorldToScreen(p1.x, p1.y));
    dc->LineTo(WorldToScreen(p1.x + p2.x - p0.x, p1.y + p2.y - p0.y));
    dc->LineTo(WorldToScreen(p2.x, p2.y));
    dc->CloseFigure();
    dc->EndPath();
    dc->SelectClipPath(RGN_AND);
    const double w = door.width;
    POINT a = WorldToScreen(p0.x - w, p0.y - w), b = WorldToScreen(p0.x + w, p0.y + w);
    // Equal start and end points make Arc draw the full ellipse. The min and max are needed
    // because y is flipped: a is the lower corner in the world but has the larger pixel y.
    dc->Arc(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), 0, 0, 0, 0);
    // Also removes the clip region; otherwise whatever is drawn next would be cut to this door's
    // triangle.
    dc->RestoreDC(saved);
}

void CPlanCanvas::DrawObject(CDC* dc, const RoomObject& o) const
{
    // The order matters: shift to the reference point, scale, rotate, then move to the position.
    // Point (2, 1) with reference (1, 1), size (3, 1), angle 90 and position (10, 5) goes through
    // (3, 0) and (0, 3) to (10, 8).
    auto placed = [&](const Point3D& p) {
        Point3D t = RotateXY(Point3D(o.size.x * (p.x - o.referencePoint.x), o.size.y * (p.y - o.referencePoint.y), 0),
                             o.angle);
        return Point3D(o.position.x + t.x, o.position.y + t.y, 0);
    };
    // The footprint is a list of separate segments, two points each; an odd last point is ignored.
    for (size_t i = 0; i + 1 < o.footprint.size(); i += 2) DrawLine(dc, placed(o.footprint[i]), placed(o.footprint[i + 1]));
}

void CPlanCanvas::DrawLuminaire(CDC* dc, const LuminairePlacement& p, double hx, double hy) const
{
    std::vector<Point3D> corners;
    if (hy != 0) {
        corners = {{hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}, {-hx, hy, 0}};
    } else {
        // A zero hy selects a round outline of radius hx, drawn as an octagon. The factor is the
        // cosine of 45 degrees, so every corner lies on the circle.
        const double d = 0.7071 * hx;
        corners = {{hx, 0, 0}, {d, d, 0}, {0, hx, 0}, {-d, d, 0}, {-hx, 0, 0}, {-d, -d, 0}, {0, -hx, 0}, {d, -d, 0}};
    }
    for (Point3D& c : corners)
        c = RotatePoint(c.x, c.y, c.z, p.angles.x, p.angles.y, p.angles.z, p.rotationOrder) + p.position;
    for (size_t i = 0; i < corners.size(); ++i) DrawLine(dc, corners[i], corners[(i + 1) % corners.size()]);
}

void CPlanCanvas::DrawDxfUnderlay(CDC* dc, const DxfGeometry& g) const
{
    const std::vector<Point3D>& pts = g.points;
    for (const DxfSegment& s : g.segments) {
        // Segments that refer to a point outside the list are skipped.
        if (s.start < 0 || s.end < 0 || size_t(s.start) >= pts.size() || size_t(s.end) >= pts.size()) continue;
        const Point3D &first = pts[size_t(s.start)], &last = pts[size_t(s.end)];
        if (s.straight == 1) {
            DrawLine(dc, first, last);
            continue;
        }
        const Point3D& c = s.centre;
        double a = DirectionAngle(c.x, c.y, first.x, first.y, 1);
        double b = DirectionAngle(c.x, c.y, last.x, last.y, 1);
        double r = std::hypot(first.x - c.x, first.y - c.y);
        // The arc is drawn from last (angle b) back to first (angle a). For direction 1 the angle
        // must rise from b to a, for -1 it must fall, so a full turn is added where the two are
        // the wrong way round.
        if (s.direction == 1 && b > a) a += kTurn;
        if (s.direction == -1 && b < a) b += kTurn;
        // One twentieth of the sweep, signed by the direction. With direction 1, a = 0.5 and b =
        // 6.0, a becomes 6.783184 and the step 0.0391592.
        double step = s.direction * std::fabs(s.direction * (a - b) * 0.05);
        Point3D previous = last;
        for (int k = 1; k <= 19; ++k) {
            Point3D next(c.x + r * std::cos(b + k * step), c.y + r * std::sin(b + k * step), 0);
            DrawLine(dc, previous, next);
            previous = next;
        }
        // The twentieth chord ends on the stored point rather than a computed one, so the arc
        // meets its neighbour without a gap from rounding.
        DrawLine(dc, previous, first);
    }
}
