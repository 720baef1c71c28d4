/*
 * Builds a room outline from points picked over a drawing. Add appends a point and the segment
 * leading to it, until a point near the first one makes it call Close; Back takes the last step
 * away. An open trace has one segment fewer than points, and the closing segment evens the counts,
 * which ToOutline requires before it converts.
 */
#include "editors/room_trace.h"

#include <cmath>

#include "model/direction_angle.h"

namespace {

constexpr double kTwoPi = 6.283184;

bool Same(const Point3D& a, const Point3D& b)
{
    return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001;
}

}  // namespace

int FindDxfPoint(const DxfGeometry& dxf, const Point3D& p, double t)
{
    for (size_t i = 0; i < dxf.points.size(); ++i)
        if (std::fabs(dxf.points[i].x - p.x) <= t && std::fabs(dxf.points[i].y - p.y) <= t) return int(i);
    return -1;
}

Point3D ArcThroughPoint(const DxfSegment& seg, const std::vector<Point3D>& points)
{
    const Point3D& c = seg.centre;
    const Point3D& s = points[size_t(seg.start)];
    const Point3D& e = points[size_t(seg.end)];
    double a0 = DirectionAngle(c.x, c.y, s.x, s.y, 1);
    double a1 = DirectionAngle(c.x, c.y, e.x, e.y, 1);
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    // Direction 1 runs with falling angles and -1 with rising ones, so a full turn is added where
    // the angles would otherwise run the wrong way. For direction 1, start 1 and end 2, the start
    // becomes about 7.28, the sweep 5.28 and the result 2.26.
    if (seg.direction == 1 && a1 > a0) a0 += kTwoPi;
    if (seg.direction == -1 && a1 < a0) a1 += kTwoPi;
    const double angle = a1 + seg.direction * 0.05 * std::fabs(a0 - a1);
    return Point3D(c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0);
}

void RoomTrace::Clear()
{
    trace.Clear();
    closed = false;
}

DxfSegment RoomTrace::MakeSegment(const DxfGeometry& dxf, int a, int b) const
{
    DxfSegment seg;
    seg.start = a;
    seg.end = b;
    const Point3D& A = trace.points[size_t(a)];
    const Point3D& B = trace.points[size_t(b)];
    const int n = int(dxf.points.size());
    for (const DxfSegment& s : dxf.segments) {
        if (s.straight == 1 || s.start < 0 || s.end < 0 || s.start >= n || s.end >= n) continue;
        const Point3D& S = dxf.points[size_t(s.start)];
        const Point3D& E = dxf.points[size_t(s.end)];
        const bool backwards = Same(S, B) && Same(E, A);
        if (!backwards && !(Same(E, B) && Same(S, A))) continue;
        if (followArc && followArc()) {
            seg.straight = 0;
            seg.centre = s.centre;
            // A segment that runs against the drawing's arc needs the opposite direction to cover
            // the same arc.
            seg.direction = backwards ? (s.direction == -1 ? 1 : -1) : s.direction;
        }
        // The first arc on these ends settles the matter, so followArc is called at most once per
        // segment.
        break;
    }
    return seg;
}

int RoomTrace::Add(const DxfGeometry& dxf, const Point3D& q, double closeTolerance)
{
    std::vector<Point3D>& pts = trace.points;
    // The first point is found within the tolerance, so a free trace can be closed by hand.
    if (!pts.empty() && std::fabs(pts[0].x - q.x) <= closeTolerance && std::fabs(pts[0].y - q.y) <= closeTolerance)
        return Close(dxf);
    for (const Point3D& p : pts)
        if (p.x == q.x && p.y == q.y) return 0;
    pts.push_back(Point3D(q.x, q.y, 0));
    const int last = int(pts.size()) - 1;
    if (last >= 1) trace.segments.push_back(MakeSegment(dxf, last - 1, last));
    return 0;
}

int RoomTrace::Close(const DxfGeometry& dxf)
{
    if (trace.points.size() < 3) return 396;
    if (closed) return 0;
    trace.segments.push_back(MakeSegment(dxf, int(trace.points.size()) - 1, 0));
    closed = true;
    return 0;
}

void RoomTrace::Back()
{
    // On a closed trace only the closing segment goes; on an open one the last point goes with the
    // segment leading to it.
    if (!closed && !trace.points.empty()) trace.points.pop_back();
    if (!trace.segments.empty()) trace.segments.pop_back();
    closed = false;
}

bool RoomTrace::ToOutline(double height, std::vector<double>& outline, std::vector<double>& arcs) const
{
    const size_t k = trace.points.size();
    if (!closed || k < 3 || trace.segments.size() != k) return false;
    outline.clear();
    arcs.clear();
    for (size_t i = 0; i <= k; ++i) {
        const Point3D& p = trace.points[i % k];
        outline.insert(outline.end(), {p.x, p.y, 0.0, height});
    }
    int next = 1;
    for (size_t j = 0; j < k; ++j) {
        const DxfSegment& s = trace.segments[j];
        if (s.straight == 1) continue;
        // Segment j ends at vertex j + 1, which carries its arc number; for the last segment that
        // is the closing copy.
        outline[4 * (j + 1) + 2] = next++;
        const Point3D t = ArcThroughPoint(s, trace.points);
        arcs.insert(arcs.end(), {s.centre.x, s.centre.y, t.x, t.y});
    }
    return true;
}
