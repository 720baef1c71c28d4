/*
 * Turns room geometry in metres into pen strokes and text on a device context. Drawing stops early
 * unless CanDraw holds; points then go through Device, which rebuilds the mapping from the room's
 * present corner or zoom window, so a change to the room shows at the next call. The frame of the
 * axes and the cell centres of the value labels come from m_viewport instead. Luminaire corners
 * pass through workPoint, which each RotatePoint call overwrites.
 */
#include "roomview/plan_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "model/direction_angle.h"
#include "model/dxf_geometry.h"
#include "model/room.h"
#include "platform/dc.h"

namespace {

// A full turn in radians, to six decimals; added to an angle to keep a sweep from going negative.
constexpr double kTurn = 6.283184;
// A 16-gon from (0, -r) clockwise round to (0, -r) again, as multiples of r.
constexpr double kSin1 = 0.3826835685242765;
constexpr double kSin2 = 0.7072135785007072;
constexpr double kSin3 = 0.9238814105821377;
constexpr double kCircle[17][2] = {
    {0, -1},     {-kSin1, -kSin3}, {-kSin2, -kSin2}, {-kSin3, -kSin1}, {-1, 0},     {-kSin3, kSin1},
    {-kSin2, kSin2}, {-kSin1, kSin3}, {0, 1},        {kSin1, kSin3},   {kSin2, kSin2}, {kSin3, kSin1},
    {1, 0},      {kSin3, -kSin1},  {kSin2, -kSin2},  {kSin1, -kSin3},  {0, -1},
};

bool Finite(double v)
{
    return std::isfinite(v);
}

// Positive when v lies anticlockwise of u, with y pointing up; zero when they are parallel.
double Cross(double ux, double uy, double vx, double vy)
{
    return ux * vy - uy * vx;
}

// The point at which an arc wall's number stands: the middle of the arc's sweep.
void ArcMiddle(const double* s, const double* e, const double* arc, double& x, double& y)
{
    // The record holds the centre and then a third point, which settles which way round the arc
    // runs from s to e.
    double cx = arc[0], cy = arc[1];
    double ux = s[0] - cx, uy = s[1] - cy;
    double tx = arc[2] - cx, ty = arc[3] - cy;
    double wx = e[0] - cx, wy = e[1] - cy;
    double r = std::sqrt(ux * ux + uy * uy);
    double a0 = DirectionAngle(cx, cy, s[0], s[1], 1);
    double a1 = DirectionAngle(cx, cy, e[0], e[1], 1);
    bool clockwise;
    // Equal signs mean that the turns from s to the third point and on to e go the same way, and
    // that way is the arc's. Otherwise one part exceeds half a turn, so the arc runs against the
    // short way from s to e. With centre (0, 0), s (1, 0), third point (0, 1) and e (-1, 0) both
    // products are -1: anticlockwise.
    if (Cross(tx, ty, ux, uy) * Cross(wx, wy, tx, ty) > 0) clockwise = Cross(wx, wy, tx, ty) > 0;
    else clockwise = !(Cross(wx, wy, ux, uy) > 0);
    double sweep;
    if (clockwise) sweep = a0 >= a1 ? a0 - a1 : a0 + kTurn - a1;
    else sweep = a0 >= a1 ? a1 + kTurn - a0 : a1 - a0;
    // Half the sweep is taken from the start in the arc's direction: angles 0 and pi,
    // anticlockwise, give pi/2, the top of the circle.
    double a = clockwise ? a0 - sweep / 2 : a0 + sweep / 2;
    x = cx + r * std::cos(a);
    y = cy + r * std::sin(a);
}

CString ValueLabel(double v, bool trailingBlank)
{
    CString text;
    // The unrounded value picks the format, so 9.96 prints as "10.0" while 12.4 prints as "12".
    if (v < 10) text.Format(trailingBlank ? "%.1f " : "%.1f", v);
    else text.Format(trailingBlank ? "%.0f " : "%.0f", v);
    return text;
}

bool Labelled(double v)
{
    return Finite(v) && v >= 0;
}

// Step between labelled columns (or rows): 1 when neighbours stand far enough apart,
// else the first k whose centre lies at least `needed` from the first one's.
int LabelStep(int count, int needed, const std::function<int(int)>& distanceFromFirst)
{
    // With neighbours 12 units apart and 30 needed, k = 3 is the first to fit (36). For a single
    // column this asks for a centre past the last one, which the callers' formulas simply
    // extrapolate.
    if (distanceFromFirst(1) >= needed) return 1;
    for (int k = 2; k < count; ++k)
        if (distanceFromFirst(k) >= needed) return k;
    // A step beyond count makes the caller's loop stop after its first column or row.
    return count + 1;
}

}  // namespace

bool CPlanRenderer::CanDraw() const
{
    // Both mappings are tested: m_viewport places the axes directly, and the room's own corner or
    // zoom side can spoil the derived one.
    return room && m_viewport.Maps() && Mapping().Maps();
}

PlanViewport CPlanRenderer::Mapping() const
{
    if (!room) return m_viewport;
    // Zooming works out a new scale from the window's side; the plain case below moves the origin
    // and keeps the scale set by SetViewport.
    if (room->m_zoom == 1) return m_viewport.ZoomedTo(room->m_zoomOriginX, room->m_zoomOriginY, room->m_zoomSide);
    return m_viewport.MovedTo(room->m_minX, room->m_minY);
}

POINT CPlanRenderer::Device(double x, double y) const
{
    return Mapping().ToDevice(x, y);
}

POINT* CPlanRenderer::WorldToScreen(POINT* out, double x, double y) const
{
    *out = CanDraw() ? Device(x, y) : POINT{0, 0};
    return out;
}

void CPlanRenderer::RotatePoint(double x, double y, double z, double angleX, double angleY, double angleZ, int order)
{
    // The zero position makes the result an offset from the local origin, to which the caller adds
    // the real position.
    workPoint = CRoom::TransformLocalPoint(Point3D(x, y, z), Point3D(), angleX, angleY, angleZ, order);
}

void CPlanRenderer::MoveTo(CDC* dc, double x, double y) const
{
    dc->MoveTo(Device(x, y));
}

void CPlanRenderer::LineTo(CDC* dc, double x, double y) const
{
    dc->LineTo(Device(x, y));
}

void CPlanRenderer::DrawOutline(CDC* dc) const
{
    if (!CanDraw()) return;
    const std::vector<double>& flat = room->m_flatOutline;
    // Each vertex takes four numbers, x and y first, and n is the index of the last vertex: 12
    // numbers hold three vertices, so n is at most 2. An empty list gives -1 and draws nothing.
    int n = std::min(room->m_flatCount, int(flat.size() / 4) - 1);
    if (n < 1) return;
    MoveTo(dc, flat[0], flat[1]);
    for (int i = 1; i <= n; ++i) LineTo(dc, flat[size_t(4 * i)], flat[size_t(4 * i + 1)]);
}

void CPlanRenderer::DrawObjects(CDC* dc) const
{
    if (!room) return;
    for (const RoomObject& object : room->m_objects) DrawObject(dc, object);
}

void CPlanRenderer::DrawObject(CDC* dc, const RoomObject& object) const
{
    if (!CanDraw()) return;
    auto placed = [&](const Point3D& p) {
        // Scaling comes before the turn so that the sizes apply along the object's own axes; the
        // other order would skew a turned object.
        Point3D scaled = p.Scale(object.size.x, object.size.y, object.size.z);
        if (object.angle != 0) return CRoom::TransformLocalPoint(scaled, object.position, 0, 0, object.angle, 4);
        return scaled + object.position;
    };
    // Points are taken in pairs, each a separate stroke; an odd last point is ignored.
    for (size_t i = 0; i + 1 < object.footprint.size(); i += 2) {
        Point3D a = placed(object.footprint[i]), b = placed(object.footprint[i + 1]);
        MoveTo(dc, a.x, a.y);
        LineTo(dc, b.x, b.y);
    }
}

void CPlanRenderer::DrawPanels(CDC* dc) const
{
    if (!CanDraw()) return;
    for (const RoomPanel& panel : room->m_panels) {
        MoveTo(dc, panel.corner[0].x, panel.corner[0].y);
        LineTo(dc, panel.corner[1].x, panel.corner[1].y);
    }
}

void CPlanRenderer::DrawLuminaire(CDC* dc, const LuminairePlacement& p)
{
    if (!CanDraw()) return;
    // Model numbers count from 1, so 0 or a number past the list draws nothing.
    if (p.modelNumber < 1 || p.modelNumber > int(room->m_models.size())) return;
    const LuminaireModel& model = room->m_models[size_t(p.modelNumber - 1)];
    // Halves the size and turns thousandths of a metre into metres: 600 gives 0.3.
    double hx = model.DIMX * 0.0005, hy = model.DIMY * 0.0005;
    std::vector<std::pair<double, double>> outline;
    // A zero DIMY marks a round body with DIMX as its diameter. Both outlines repeat their first
    // point to close the figure.
    if (hy != 0) outline = {{hx, hy}, {hx, -hy}, {-hx, -hy}, {-hx, hy}, {hx, hy}};
    else
        for (const auto& c : kCircle) outline.emplace_back(c[0] * hx, c[1] * hx);
    for (size_t i = 0; i < outline.size(); ++i) {
        // The corner is turned in three dimensions and its z then dropped, so a tilted luminaire
        // appears foreshortened.
        RotatePoint(outline[i].first, outline[i].second, 0, p.angles.x, p.angles.y, p.angles.z, p.rotationOrder);
        double x = p.position.x + workPoint.x, y = p.position.y + workPoint.y;
        if (i == 0) MoveTo(dc, x, y);
        else LineTo(dc, x, y);
    }
}

void CPlanRenderer::DrawRoute(CDC* dc, const EvacuationRoute& route) const
{
    if (!CanDraw() || route.vertices.empty()) return;
    MoveTo(dc, route.vertices[0].x, route.vertices[0].y);
    for (size_t i = 1; i < route.vertices.size(); ++i) LineTo(dc, route.vertices[i].x, route.vertices[i].y);
}

void CPlanRenderer::DrawControlPoint(CDC* dc, const ControlPoint& point) const
{
    if (!CanDraw()) return;
    const double d = 0.05, x = point.position.x, y = point.position.y;
    // One unbroken stroke draws a 0.1 m square and its diagonals: the first five points close the
    // square, the sixth ends one diagonal, the seventh goes back along the top side and the eighth
    // ends the other diagonal.
    const double corners[8][2] = {{x - d, y - d}, {x - d, y + d}, {x + d, y + d}, {x + d, y - d},
                                  {x - d, y - d}, {x + d, y + d}, {x - d, y + d}, {x + d, y - d}};
    MoveTo(dc, corners[0][0], corners[0][1]);
    for (int i = 1; i < 8; ++i) LineTo(dc, corners[i][0], corners[i][1]);
}

void CPlanRenderer::DrawDoor(CDC* dc, const RoomDoor& door) const
{
    if (!CanDraw()) return;
    const Point3D &p0 = door.hinge, &p1 = door.swingA, &p2 = door.swingB;
    POINT d0 = Device(p0.x, p0.y), d1 = Device(p1.x, p1.y), d2 = Device(p2.x, p2.y);
    // The fourth corner of the parallelogram spanned by the two leaf positions: hinge (0, 0),
    // swingA (1, 0) and swingB (0, 1) give (1, 1).
    POINT d3 = Device(p1.x + p2.x - p0.x, p1.y + p2.y - p0.y);
    dc->MoveTo(d0);
    dc->LineTo(d1);
    dc->MoveTo(d0);
    dc->LineTo(d2);
    // The clip set below would cut off everything drawn later, so the state is saved first and
    // restored after the arc.
    int saved = dc->SaveDC();
    dc->BeginPath();
    dc->MoveTo(d1);
    dc->LineTo(d3);
    dc->LineTo(d2);
    dc->CloseFigure();
    dc->EndPath();
    // The triangle beyond the line from d1 to d2 becomes the clip; it leaves just the part of the
    // circle between the two leaf positions.
    dc->SelectClipPath(RGN_AND);
    double w = door.width;
    POINT a = Device(p0.x - w, p0.y - w), b = Device(p0.x + w, p0.y + w);
    // Equal start and end points make Arc draw the whole ellipse. The corners are sorted because
    // device y may grow either way.
    dc->Arc(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), 0, 0, 0, 0);
    dc->RestoreDC(saved);
}

void CPlanRenderer::DrawWallNumbers(CDC* dc) const
{
    if (!CanDraw()) return;
    const std::vector<double>& outline = room->m_outline;
    int arc = 0;
    // Wall i runs from vertex i to vertex i + 1, so both must be in the list, at four numbers
    // each.
    for (int i = 0; i < room->m_wallCount && size_t(4 * (i + 2)) <= outline.size(); ++i) {
        const double* s = &outline[size_t(4 * i)];
        const double* e = s + 4;
        double x = (s[0] + e[0]) / 2, y = (s[1] + e[1]) / 2;
        if (room->IsArcWall(i)) {
            // A wall marked as an arc without an arc record of its own keeps the midpoint.
            if (size_t(4 * (arc + 1)) <= room->m_arcs.size()) ArcMiddle(s, e, &room->m_arcs[size_t(4 * arc)], x, y);
            // Arc records follow the order of the arc walls, so the count moves on even when this
            // wall's record is absent.
            ++arc;
        }
        POINT p = Device(x, y);
        CString text;
        text.Format("%d", i + 1);
        dc->TextOut(p.x, p.y, text);
    }
}

void CPlanRenderer::DrawAxes(CDC* dc, const char* xName, const char* yName) const
{
    if (!CanDraw()) return;
    const PlanViewport& v = m_viewport;
    // Multiplying vertical offsets by s puts the x axis below the plan whichever way device y
    // grows.
    const double L = v.BoxLeft(), O = v.OriginY(), W = v.DrawnWidth(), H = v.DrawnHeight(), s = v.YSign();
    const double xMin = v.World().xMin, xMax = v.World().xMax, yMin = v.World().yMin, yMax = v.World().yMax;
    auto at = DeviceCoordinate;
    dc->MoveTo(at(L), at(O + 0.025 * s * H));
    dc->LineTo(at(L + W), at(O + 0.025 * s * H));
    CSize name = dc->GetTextExtent(xName, int(strlen(xName)));
    dc->TextOut(at(L + W / 2) - name.cx / 2, at(O + 0.05 * s * H + s * name.cy), xName, int(strlen(xName)));

    // Whole metres, about a tenth of the longer extent and at least 1: an extent of 37 gives 3,
    // one of 8 gives 1.
    double step = std::max(1.0, std::trunc(0.1 * std::max(xMax - xMin, yMax - yMin)));
    // The last label's width places the y name at the end; starting from the x name gives it a
    // value even if no tick is drawn.
    CSize last = name;
    CString label;
    for (double X = std::ceil(xMin); X <= std::trunc(xMax); X += step) {
        POINT p;
        WorldToScreen(&p, X, 0);
        dc->MoveTo(p.x, at(O + 0.025 * s * H));
        dc->LineTo(p.x, at(O + 0.05 * s * H));
        label.Format("%d", DeviceCoordinate(X));
        last = dc->GetTextExtent(label);
        dc->TextOut(p.x - last.cx / 2, at(O + 0.055 * s * H), label);
        // At very large coordinates adding the step changes nothing, and the loop would never end.
        if (X + step == X) break;
    }
    dc->MoveTo(at(L - 0.025 * W), at(O));
    dc->LineTo(at(L - 0.025 * W), at(O - s * H));
    for (double Y = std::ceil(yMin); Y <= std::trunc(yMax); Y += step) {
        POINT p;
        WorldToScreen(&p, 0, Y);
        dc->MoveTo(at(L - 0.025 * W), p.y);
        dc->LineTo(at(L - 0.05 * W), p.y);
        label.Format("%d", DeviceCoordinate(Y));
        last = dc->GetTextExtent(label);
        dc->TextOut(at(L - 0.055 * W) - last.cx, p.y - int(s) * (last.cy / 2), label);
        if (Y + step == Y) break;
    }
    CSize yWidth = dc->GetTextExtent(yName, int(strlen(yName)));
    dc->TextOut(at(L - 0.055 * W) - last.cx - yWidth.cx, at(O - (s * H) / 2), yName, int(strlen(yName)));
}

void CPlanRenderer::DrawDxfUnderlay(CDC* dc, const DxfGeometry& drawing) const
{
    if (!CanDraw()) return;
    const std::vector<Point3D>& pts = drawing.points;
    for (const DxfSegment& seg : drawing.segments) {
        // A segment naming a point outside the list is skipped and the rest are still drawn.
        if (seg.start < 0 || seg.end < 0 || size_t(seg.start) >= pts.size() || size_t(seg.end) >= pts.size()) continue;
        const Point3D &first = pts[size_t(seg.start)], &second = pts[size_t(seg.end)];
        if (seg.straight == 1) {
            MoveTo(dc, first.x, first.y);
            LineTo(dc, second.x, second.y);
            continue;
        }
        const Point3D& c = seg.centre;
        double r = std::hypot(first.x - c.x, first.y - c.y);
        double a1 = DirectionAngle(c.x, c.y, first.x, first.y, 1);
        double a2 = DirectionAngle(c.x, c.y, second.x, second.y, 1);
        // The arc is traced from the second point back to the first, upwards in angle for
        // direction 1 and downwards for -1. With direction 1, a1 = 0.5 and a2 = 6, a1 becomes
        // 6.783184 and the step about 0.039.
        if (seg.direction == 1 && a2 > a1) a1 += kTurn;
        if (seg.direction == -1 && a2 < a1) a2 += kTurn;
        double step = seg.direction * std::fabs(a1 - a2) / 20;
        MoveTo(dc, second.x, second.y);
        for (int j = 1; j <= 19; ++j) LineTo(dc, c.x + r * std::cos(a2 + j * step), c.y + r * std::sin(a2 + j * step));
        // The twentieth chord ends on the stored point itself, so rounding leaves no gap to the
        // next segment.
        LineTo(dc, first.x, first.y);
    }
}

void CPlanRenderer::DrawValueLabels(CDC* dc, const double* values, int columns, int rows, const char* excluded,
                                    double maximum, double minimum) const
{
    if (!CanDraw() || !values || columns < 1 || rows < 1) return;
    // Values lie column by column, each from the top row down, while r counts from the bottom:
    // with 3 rows, column 1, row 0 is element 5. The excluded flags share this layout.
    auto value = [&](int c, int r) { return values[size_t(c) * size_t(rows) + size_t(rows - 1 - r)]; };
    auto skipped = [&](int c, int r) {
        return (excluded && excluded[size_t(c) * size_t(rows) + size_t(rows - 1 - r)] == 1) || !Labelled(value(c, r));
    };
    const WorldBox& w = m_viewport.World();
    // Cell centres: three columns over 0 to 6 m stand at 1, 3 and 5.
    auto centreX = [&](int c) { return w.xMin + (w.xMax - w.xMin) * (2 * c + 1) / (2.0 * columns); };
    auto centreY = [&](int r) { return w.yMin + (w.yMax - w.yMin) * (2 * r + 1) / (2.0 * rows); };
    dc->SetTextColor(RGB(0, 0, 0));
    // Labels repeat: each distinct text is measured once.
    std::set<std::string> labels;
    // Measuring with the trailing blank reserves a gap between neighbours; the labels themselves
    // are drawn without it.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            if (!skipped(c, r)) labels.insert(static_cast<const char*>(ValueLabel(value(c, r), true)));
    int widest = 0, tallest = 0;
    for (const std::string& label : labels) {
        CSize size = dc->GetTextExtent(label.c_str());
        widest = std::max(widest, int(size.cx));
        tallest = std::max(tallest, int(size.cy));
    }
    int columnStep = LabelStep(columns, widest, [&](int k) { return Device(centreX(k), 0).x - Device(centreX(0), 0).x; });
    // The distance is made absolute because device y falls on a screen as rows rise.
    int rowStep = LabelStep(rows, tallest,
                            [&](int k) { return std::abs(Device(0, centreY(k)).y - Device(0, centreY(0)).y); });
    for (int c = 0; c < columns; c += columnStep)
        for (int r = 0; r < rows; r += rowStep) {
            if (skipped(c, r)) continue;
            double v = value(c, r);
            POINT p = Device(centreX(c), centreY(r));
            COLORREF colour = RGB(0, 0, 0);
            if (v < minimum + 0.01) colour = RGB(0, 0, 255);
            // Tested after the minimum, so red wins when both apply, as in a field where all
            // values are equal.
            if (v > maximum - 0.01) colour = RGB(255, 0, 0);
            dc->SetTextColor(colour);
            CString text = ValueLabel(v, false);
            CSize size = dc->GetTextExtent(text);
            dc->TextOut(p.x, p.y - DeviceCoordinate(0.5 * m_viewport.YSign() * size.cy), text);
            // A one-unit stroke marks the cell centre to which the label belongs.
            dc->MoveTo(p);
            dc->LineTo(p.x + 1, p.y + 1);
        }
    dc->SetTextColor(RGB(0, 0, 0));
}
