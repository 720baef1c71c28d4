/*
 * Draws a room seen from above as path and text calls on a PdfContent. A viewport has to be set
 * first: it fixes the origin and scale with which PdfPlanToPage converts plan points, and while
 * these are unusable CanDraw makes the drawing methods return without output. Of the public
 * drawing methods, PdfDrawObject leaves its path for the caller to stroke. Colours stay in force
 * between calls, so the order of calls decides what is drawn in which colour.
 */
#include "reports/pdf_plan.h"

#include <algorithm>
#include <cmath>

#include "lighting/calc_results.h"
#include "model/direction_angle.h"
#include "model/dxf_geometry.h"
#include "model/room.h"
#include "reports/pdf_content.h"

namespace {

constexpr double kDegree = 0.017453293;
// This is 3.141592 / 180, so 360 of these degrees come to kTurn.
constexpr double kCircleDegree = 0.01745328888888889;
constexpr double kTurn = 6.283184;
constexpr double kLargest = 1e9;  // metres: beyond this a box is not drawn

// The 16 chords of a round luminaire, as multiples of its radius.
constexpr double kRound[17][2] = {
    {0, -1},
    {-0.3826835685242765, -0.9238814105821377},
    {-0.7072135785007072, -0.7072135785007072},
    {-0.9238814105821377, -0.3826835685242765},
    {-1, 0},
    {-0.9238814105821377, 0.3826835685242765},
    {-0.7072135785007072, 0.7072135785007072},
    {-0.3826835685242765, 0.9238814105821377},
    {0, 1},
    {0.3826835685242765, 0.9238814105821377},
    {0.7072135785007072, 0.7072135785007072},
    {0.9238814105821377, 0.3826835685242765},
    {1, 0},
    {0.9238814105821377, -0.3826835685242765},
    {0.7072135785007072, -0.7072135785007072},
    {0.3826835685242765, -0.9238814105821377},
    {0, -1},
};

// Axis digits of each rotation order.
constexpr const char* kOrders[6] = {"123", "132", "213", "231", "312", "321"};

bool Usable(double v)
{
    return std::isfinite(v) && std::fabs(v) < kLargest;
}

}  // namespace

int PdfPageCoordinate(double v)
{
    // At 2^27 the sum of a few bounded coordinates still fits a 32-bit int.
    constexpr double kLimit = 1 << 27;
    // clamp would let NaN through, and converting NaN to int is undefined. Infinities need no such
    // test, as clamp brings them to the limit.
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::trunc(v), -kLimit, kLimit));
}

CString PdfValueLabel(double v)
{
    CString text;
    // The unrounded value picks the format, so 9.96 prints as 10.0 while 10.4 prints as 10.
    text.Format(v < 10 ? "%.1f" : "%.0f", v);
    return text;
}

// The zoom window counts only if it is asked for and the room's m_zoom is 1. Content and room are
// held by reference and must outlive the drawing.
PdfPlanDrawing::PdfPlanDrawing(PdfContent& content, const CRoom& room, bool throughZoomWindow)
    : m_content(content), m_room(room), m_throughZoomWindow(throughZoomWindow && room.m_zoom == 1)
{
}

void PdfPlanDrawing::PdfSetViewport(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                                    double yMax)
{
    m_x0 = left;
    m_y0 = bottom;
    m_size = size;
    m_ySign = ySign;
    m_xMin = xMin;
    m_yMin = yMin;
    m_xMax = xMax;
    m_yMax = yMax;
    const double dx = xMax - xMin, dy = yMax - yMin;
    // The longer side sets the scale, so the shorter one fits as well. An empty box divides by
    // zero here, and CanDraw rejects the result.
    m_scale = dx < dy ? size / dy : size / dx;
    // CanDraw reads the members assigned above, so it cannot be asked earlier. The zero scale
    // keeps it false until another viewport is set.
    if (!CanDraw()) {
        m_scale = 0;
        m_planWidth = m_planHeight = 0;
        return;
    }
    // For an 8 by 4 metre box, size 800 and bottom 100, the scale is 100 and 400 units of height
    // stay free; ySign -1 then moves m_y0 to 500.
    if (dx > dy) m_y0 = bottom - PdfPageCoordinate((size - dy * m_scale) * ySign);
    m_planWidth = PdfPageCoordinate(dx * m_scale);
    m_planHeight = PdfPageCoordinate(dy * m_scale);
}

void PdfPlanDrawing::SetRoomViewport(int left, int bottom, int size)
{
    PdfSetViewport(left, bottom, size, -1, m_room.m_minX, m_room.m_minY, m_room.m_maxX, m_room.m_maxY);
}

bool PdfPlanDrawing::CanDraw() const
{
    if (!Usable(m_xMin) || !Usable(m_yMin) || !Usable(m_xMax) || !Usable(m_yMax)) return false;
    // The scale starts at 0, so this also refuses to draw before the first viewport is set.
    if (!std::isfinite(m_scale) || m_scale <= 0) return false;
    return !m_throughZoomWindow || (Usable(m_room.m_zoomSide) && m_room.m_zoomSide > 0 &&
                                    Usable(m_room.m_zoomOriginX) && Usable(m_room.m_zoomOriginY));
}

CPoint PdfPlanDrawing::PdfPlanToPage(double x, double y) const
{
    // The window's side spans the whole square, so this branch needs neither m_scale nor the
    // room's box.
    if (m_throughZoomWindow) {
        const double k = m_size / m_room.m_zoomSide;
        return CPoint(PdfPageCoordinate((x - m_room.m_zoomOriginX) * k + m_x0),
                      PdfPageCoordinate((y - m_room.m_zoomOriginY) * k + m_y0));
    }
    // With m_y0 500, scale 100 and a box starting at 0, 0, the point 2, 1 lands 200 right of m_x0
    // at page y 600.
    return CPoint(PdfPageCoordinate((x - m_xMin) * m_scale + m_x0), PdfPageCoordinate(m_y0 + (y - m_yMin) * m_scale));
}

// Turns the point about the fixed axes one after the other, each turn working on the result of the
// one before, so the order changes the outcome. Order 0 goes x, y, z, and so does a number outside
// 0 to 5. A turn of 90 degrees about z takes 1, 0, 0 to 0, 1, 0.
Point3D PdfPlanDrawing::PdfRotatePoint(double dx, double dy, double dz, double ax, double ay, double az, int order)
{
    Point3D p(dx, dy, dz);
    const char* digits = kOrders[order >= 0 && order < 6 ? order : 0];
    for (const char* d = digits; *d; ++d) {
        const double angle = *d == '1' ? ax : *d == '2' ? ay : az;
        if (angle == 0) continue;
        const double a = angle * kDegree, c = std::cos(a), s = std::sin(a);
        // Both new coordinates are computed from the old pair, so the old point is kept until they
        // are done.
        const Point3D q = p;
        if (*d == '1') {
            p.y = q.y * c - q.z * s;
            p.z = q.y * s + q.z * c;
        } else if (*d == '2') {
            p.x = q.x * c + q.z * s;
            p.z = q.z * c - q.x * s;
        } else {
            p.x = q.x * c - q.y * s;
            p.y = q.x * s + q.y * c;
        }
    }
    return p;
}

// Callers check CanDraw first; otherwise a zero zoom side would reach the division in
// PdfPlanToPage.
void PdfPlanDrawing::MoveTo(double x, double y)
{
    const CPoint p = PdfPlanToPage(x, y);
    m_content.PdfMoveTo(p.x, p.y);
}

void PdfPlanDrawing::LineTo(double x, double y)
{
    const CPoint p = PdfPlanToPage(x, y);
    m_content.PdfLineTo(p.x, p.y);
}

void PdfPlanDrawing::PdfDrawOutline()
{
    const std::vector<double>& flat = m_room.m_flatOutline;
    // Each outline point takes four numbers, of which x and y are used. The loop includes index n,
    // hence the minus one: 20 numbers are 5 points and allow n up to 4. An empty outline gives -1
    // and is turned away below.
    const int n = std::min(m_room.m_flatCount, int(flat.size() / 4) - 1);
    if (!CanDraw() || n < 1) return;
    MoveTo(flat[0], flat[1]);
    for (int i = 1; i <= n; i++) LineTo(flat[size_t(4 * i)], flat[size_t(4 * i + 1)]);
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawPanels()
{
    if (!CanDraw()) return;
    // In plan a panel is just the line between its first two corners.
    for (const RoomPanel& panel : m_room.m_panels) {
        MoveTo(panel.corner[0].x, panel.corner[0].y);
        LineTo(panel.corner[1].x, panel.corner[1].y);
    }
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawObjects()
{
    if (!CanDraw()) return;
    for (const RoomObject& object : m_room.m_objects) PdfDrawObject(object);
    // One stroke paints the segments of all the objects.
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawObject(const RoomObject& object)
{
    if (!CanDraw()) return;
    // A footprint point is scaled by the object's size, turned if there is an angle, then moved to
    // its position: x 0.5 with size 2 and position 3 gives 4 when the angle is 0.
    auto place = [&](const Point3D& f) {
        const Point3D scaled(f.x * object.size.x, f.y * object.size.y, f.z * object.size.z);
        if (object.angle != 0) return CRoom::TransformLocalPoint(scaled, object.position, 0, 0, object.angle, 4);
        return Point3D(object.position.x + scaled.x, object.position.y + scaled.y, object.position.z + scaled.z);
    };
    // The footprint is a list of separate segments, two points each; an odd point at the end is
    // ignored.
    for (size_t i = 0; i + 1 < object.footprint.size(); i += 2) {
        const Point3D p = place(object.footprint[i]), q = place(object.footprint[i + 1]);
        MoveTo(p.x, p.y);
        LineTo(q.x, q.y);
    }
}

void PdfPlanDrawing::PdfDrawLuminaire(const LuminairePlacement& placement)
{
    // Model numbers count from 1, so 0 becomes -1 and draws nothing.
    const int model = placement.modelNumber - 1;
    if (!CanDraw() || model < 0 || model >= int(m_room.m_models.size())) return;
    const LuminaireModel& m = m_room.m_models[size_t(model)];
    // Halves the dimension and divides it by 1000 in one step: a DIMX of 600 reaches 0.3 to either
    // side of the centre.
    const double a = m.DIMX * 0.0005, b = m.DIMY * 0.0005;
    const double box[5][2] = {{a, b}, {a, -b}, {-a, -b}, {-a, b}, {a, b}};
    // A DIMY of 0 means a round luminaire with DIMX as its diameter. Both point lists repeat their
    // first point, which closes the shape.
    const int count = b != 0 ? 5 : 17;
    for (int i = 0; i < count; i++) {
        const double dx = b != 0 ? box[i][0] : kRound[i][0] * a;
        const double dy = b != 0 ? box[i][1] : kRound[i][1] * a;
        const Point3D& angles = placement.angles;
        // The turn is done in space and z is then dropped, so a tilted luminaire appears
        // foreshortened.
        const Point3D t = PdfRotatePoint(dx, dy, 0, angles.x, angles.y, angles.z, placement.rotationOrder);
        const double x = placement.position.x + t.x, y = placement.position.y + t.y;
        if (i == 0) MoveTo(x, y);
        else LineTo(x, y);
    }
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawDoor(const RoomDoor& door)
{
    if (!CanDraw()) return;
    const Point3D &a = door.hinge, &b = door.swingA, &c = door.swingB;
    const CPoint p0 = PdfPlanToPage(a.x, a.y), p1 = PdfPlanToPage(b.x, b.y), p2 = PdfPlanToPage(c.x, c.y);
    // The corner opposite the hinge in the parallelogram of the two swing ends.
    const CPoint p3 = PdfPlanToPage(c.x + b.x - a.x, c.y + b.y - a.y);
    m_content.PdfMoveTo(p0.x, p0.y);
    m_content.PdfLineTo(p1.x, p1.y);
    m_content.PdfMoveTo(p0.x, p0.y);
    m_content.PdfLineTo(p2.x, p2.y);
    // The two leaf lines must be stroked before the clip begins, because they lie outside the
    // clipped triangle.
    m_content.PdfStroke();
    // The swing is a full circle about the hinge, clipped to the triangle p1, p3, p2. When the
    // swing ends lie one door width from the hinge at a right angle, just the quarter arc between
    // them bulges past their chord into that triangle.
    m_content.PdfBeginClip();
    m_content.PdfMoveTo(p1.x, p1.y);
    m_content.PdfLineTo(p3.x, p3.y);
    m_content.PdfLineTo(p2.x, p2.y);
    m_content.PdfClip();
    const double w = door.width;
    const CPoint q1 = PdfPlanToPage(a.x - w, a.y - w), q2 = PdfPlanToPage(a.x + w, a.y + w);
    PdfDrawCircle(q1.x, q1.y, q2.x, q2.y);
    // Without this, whatever is drawn next would be cut to the door's triangle.
    m_content.PdfEndClip();
}

void PdfPlanDrawing::PdfDrawRoute(const EvacuationRoute& route)
{
    if (!CanDraw() || route.vertices.empty()) return;
    // The stated count may exceed the stored vertices, so the smaller number bounds the loop.
    const int count = std::min(route.pointCount, int(route.vertices.size()));
    MoveTo(route.vertices[0].x, route.vertices[0].y);
    for (int i = 1; i < count; i++) LineTo(route.vertices[size_t(i)].x, route.vertices[size_t(i)].y);
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawControlPoint(double x, double y)
{
    if (!CanDraw()) return;
    constexpr double d = 0.05;
    // One unbroken line: the first five points close a square of 0.1 m, then come one diagonal,
    // the edge between the diagonals again, and the other diagonal.
    const double corners[8][2] = {{-d, -d}, {-d, d}, {d, d}, {d, -d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}};
    MoveTo(x + corners[0][0], y + corners[0][1]);
    for (int i = 1; i < 8; i++) LineTo(x + corners[i][0], y + corners[i][1]);
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawDxfUnderlay(const DxfGeometry& drawing)
{
    if (!CanDraw()) return;
    const std::vector<Point3D>& points = drawing.points;
    for (const DxfSegment& segment : drawing.segments) {
        // A segment whose indices fall outside the point list is skipped, and the rest are still
        // drawn.
        if (segment.start < 0 || segment.end < 0 || size_t(segment.start) >= points.size() ||
            size_t(segment.end) >= points.size())
            continue;
        const Point3D &start = points[size_t(segment.start)], &end = points[size_t(segment.end)];
        if (segment.straight == 1) {
            MoveTo(start.x, start.y);
            LineTo(end.x, end.y);
            continue;
        }
        const Point3D& c = segment.centre;
        const int s = segment.direction;
        double as = DirectionAngle(c.x, c.y, start.x, start.y, 1);
        double ae = DirectionAngle(c.x, c.y, end.x, end.y, 1);
        // Adds a turn to one angle so that going from end to start in direction s never crosses
        // the wrap. With s 1, start 0.5 and end 6.0, the start becomes about 6.78 and the arc
        // spans 0.78 rather than 5.5.
        if (ae > as && s == 1) as += kTurn;
        if (as > ae && s == -1) ae += kTurn;
        const double r = std::hypot(start.x - c.x, start.y - c.y);
        MoveTo(end.x, end.y);
        // Nineteen points between the ends make 20 chords. They run from the end back to the
        // start, and both ends use the stored points, so the arc meets its neighbours exactly.
        for (int j = 1; j <= 19; j++) {
            const double t = ae + j * s * std::fabs(as - ae) * 0.05;
            LineTo(c.x + r * std::cos(t), c.y + r * std::sin(t));
        }
        LineTo(start.x, start.y);
    }
    m_content.PdfStroke();
}

void PdfPlanDrawing::PdfDrawAxes(const CString& xName, const CString& yName)
{
    if (!CanDraw()) return;
    // About a tenth of the longer side, in whole metres: 25 m gives 2. For 8 m the cast gives 0,
    // and without the lower bound of 1 the loops over the marks would never end.
    const int u = std::max(1, int(0.1 * std::max(m_xMax - m_xMin, m_yMax - m_yMin)));
    DrawXAxis(u, xName);
    DrawYAxis(u, yName);
}

void PdfPlanDrawing::DrawXAxis(int u, const CString& xName)
{
    const double h = m_planHeight, w = m_planWidth;
    // The gaps below the plan are fractions of its height, so they grow and shrink with the
    // drawing.
    m_content.PdfMoveTo(m_x0, PdfPageCoordinate(m_y0 - 0.025 * h));
    m_content.PdfLineTo(PdfPageCoordinate(m_x0 + w), PdfPageCoordinate(m_y0 - 0.025 * h));
    m_content.PdfStroke();
    const CSize name = m_content.PdfTextExtent(xName);
    m_content.PdfBeginText();
    m_content.PdfText(PdfPageCoordinate(m_planWidth / 2 + m_x0 - name.cx / 2),
                      PdfPageCoordinate(m_y0 - 0.05 * h - name.cy), xName);
    m_content.PdfEndText();
    // Marks stand on whole metres inside the box: from 0.4 to 6.7 they run from 1 to 6.
    const int first = int(std::ceil(m_xMin)), last = int(m_xMax);
    for (int v = first; v <= last; v += u) {
        // Just x is taken from the result, so the 0 passed for y has no effect.
        const int x = PdfPlanToPage(v, 0).x;
        m_content.PdfMoveTo(x, PdfPageCoordinate(m_y0 - 0.025 * h));
        m_content.PdfLineTo(x, PdfPageCoordinate(m_y0 - 0.05 * h));
    }
    m_content.PdfStroke();
    // Labels get a loop of their own because a PDF text object cannot contain path drawing.
    m_content.PdfBeginText();
    for (int v = first; v <= last; v += u) {
        CString label;
        label.Format("%d", v);
        const int x = PdfPlanToPage(v, 0).x;
        m_content.PdfText(x - m_content.PdfTextExtent(label).cx / 2, PdfPageCoordinate(m_y0 - 0.055 * h), label);
    }
    m_content.PdfEndText();
}

void PdfPlanDrawing::DrawYAxis(int u, const CString& yName)
{
    const double h = m_planHeight, w = m_planWidth;
    const int axisX = PdfPageCoordinate(m_x0 - 0.025 * w);
    m_content.PdfMoveTo(axisX, m_y0);
    m_content.PdfLineTo(axisX, PdfPageCoordinate(m_y0 + h));
    m_content.PdfStroke();
    const int first = int(std::ceil(m_yMin)), last = int(m_yMax);
    for (int v = first; v <= last; v += u) {
        const int y = PdfPlanToPage(0, v).y;
        m_content.PdfMoveTo(axisX, y);
        m_content.PdfLineTo(PdfPageCoordinate(m_x0 - 0.05 * w), y);
    }
    m_content.PdfStroke();
    m_content.PdfBeginText();
    // Ends up as the width of the topmost label, and puts the axis name to the left of it; it
    // stays 0 if there are no labels.
    int lastWidth = 0;
    for (int v = first; v <= last; v += u) {
        CString label;
        label.Format("%d", v);
        const CSize size = m_content.PdfTextExtent(label);
        lastWidth = size.cx;
        // Subtracting the label's own width lines the labels up at their right ends.
        m_content.PdfText(PdfPageCoordinate(m_x0 - 0.055 * w - size.cx), PdfPlanToPage(0, v).y + size.cy / 2, label);
    }
    const CSize name = m_content.PdfTextExtent(yName);
    m_content.PdfText(PdfPageCoordinate(m_x0 - 0.055 * w - lastWidth - name.cx), m_y0 + m_planHeight / 2, yName);
    m_content.PdfEndText();
}

// Joins points 10 degrees apart with 36 chords. The radius comes from the box's width alone; its
// height only affects the centre.
void PdfDrawCircle(PdfContent& content, int x1, int y1, int x2, int y2)
{
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // Halved as a double, unlike the centre: for 10 and 15 the radius is 2.5 while cx is 12.
    const double r = std::fabs(x2 - (x1 + x2) * 0.5);
    for (int d = 0; d <= 360; d += 10) {
        const double a = d * kCircleDegree;
        const int x = PdfPageCoordinate(cx + r * std::sin(a)), y = PdfPageCoordinate(cy + r * std::cos(a));
        if (d == 0) content.PdfMoveTo(x, y);
        else content.PdfLineTo(x, y);
    }
    content.PdfStroke();
}

// Measures the labels, picks a step for columns and rows that keeps them apart, then writes the
// labels and finally marks their points. With 3 rows, column 1 row 3 is value 0, column 1 row 1 is
// value 2, and column 2 starts at value 3.
void PdfPlanDrawing::PdfDrawValueLabels(const double* values, int n, int m, const BYTE* excluded, double max,
                                        double min)
{
    if (!CanDraw() || !values || n < 1 || m < 1) return;
    // Column i, row j (1-based): each column holds its rows from the largest y down.
    auto at = [&](int i, int j) { return size_t(i - 1) * size_t(m) + size_t(m - j); };
    // Excluded, non-finite and negative values count neither for the measuring nor for the
    // drawing.
    auto shown = [&](int i, int j) {
        const double v = values[at(i, j)];
        return !(excluded && excluded[at(i, j)] == 1) && std::isfinite(v) && v >= 0;
    };
    // Points sit in the middle of equal cells: 4 columns over 0 to 8 m lie at 1, 3, 5 and 7.
    auto columnX = [&](int i) { return m_xMin + (2 * i - 1) * (m_xMax - m_xMin) / (2.0 * n); };
    auto rowY = [&](int j) { return m_yMin + (2 * j - 1) * (m_yMax - m_yMin) / (2.0 * m); };
    int widest = 0, tallest = 0;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= m; j++) {
            if (!shown(i, j)) continue;
            // The added space keeps a gap between neighbouring labels.
            const CSize size = m_content.PdfTextExtent(PdfValueLabel(values[at(i, j)]) + " ");
            widest = std::max(widest, int(size.cx));
            tallest = std::max(tallest, int(size.cy));
        }
    // Steps from the first column (row) while the labels would overlap.
    const int x1 = PdfPlanToPage(columnX(1), 0).x, y1 = PdfPlanToPage(0, rowY(1)).y;
    // With columns 30 units apart and a widest label of 70, o stops at 3. If no step is wide
    // enough it ends at n + 1, and just the first column is labelled.
    int o = 1;
    while (o <= n && PdfPlanToPage(columnX(1 + o), 0).x - x1 < widest) o++;
    int o2 = 1;
    while (o2 <= m && std::abs(PdfPlanToPage(0, rowY(1 + o2)).y - y1) < tallest) o2++;
    m_content.PdfFillColor(0, 0, 0);
    m_content.PdfBeginText();
    for (int i = 1; i <= n; i += o)
        for (int j = 1; j <= m; j += o2) {
            if (!shown(i, j)) continue;
            const double v = values[at(i, j)];
            // Values within 0.01 of the maximum are red, those near the minimum blue. The maximum
            // is tested first, so a grid of equal values is all red.
            if (v > max - 0.01) m_content.PdfFillColor(255, 0, 0);
            else if (v < min + 0.01) m_content.PdfFillColor(0, 0, 255);
            else m_content.PdfFillColor(0, 0, 0);
            const CString label = PdfValueLabel(v);
            const CPoint p = PdfPlanToPage(columnX(i), rowY(j));
            m_content.PdfText(p.x, p.y + m_content.PdfTextExtent(label).cy / 2, label);
        }
    m_content.PdfEndText();
    m_content.PdfFillColor(0, 0, 0);
    // A one-unit stroke marks each labelled point, with the same steps and tests as the labels. It
    // waits until the text object is closed.
    for (int i = 1; i <= n; i += o)
        for (int j = 1; j <= m; j += o2) {
            if (!shown(i, j)) continue;
            const CPoint p = PdfPlanToPage(columnX(i), rowY(j));
            m_content.PdfMoveTo(p.x, p.y);
            m_content.PdfLineTo(p.x + 1, p.y + 1);
        }
    m_content.PdfStroke();
}

void PdfPlanDrawing::DrawFurniture()
{
    // Luminaires take whatever stroke colour the caller left.
    for (const LuminairePlacement& p : m_room.m_placements) PdfDrawLuminaire(p);
    m_content.PdfStrokeColor(192, 192, 192);
    PdfDrawObjects();
    PdfDrawPanels();
    // Green is still set on return, so later strokes must choose their own colour.
    m_content.PdfStrokeColor(0, 128, 0);
    for (const RoomDoor& door : m_room.m_doors) PdfDrawDoor(door);
}

void PdfPlanDrawing::PdfDrawValuesPlan(int kind, int left, int bottom, int size, const CCalcResults& results)
{
    if (kind > 2) return;
    // Everything below reads the viewport, so this comes first.
    SetRoomViewport(left, bottom, size);
    PdfDrawOutline();
    PdfDrawAxes("X", "Y");
    DrawFurniture();
    // Negative counts become 0, and multiplying as size_t avoids an int overflow.
    const size_t count = size_t(std::max(0, results.m_columns)) * size_t(std::max(0, results.m_rows));
    // With fewer values than grid points the plan stays unlabelled, as the label loops would read
    // past the end.
    if (count == 0 || results.m_values.size() < count) return;
    // A flag list shorter than the grid is ignored altogether, and no point is hidden.
    const BYTE* excluded = results.m_flags.size() >= count ? results.m_flags.data() : nullptr;
    PdfDrawValueLabels(results.m_values.data(), results.m_columns, results.m_rows, excluded, results.m_maximum,
                       results.m_minimum);
}
