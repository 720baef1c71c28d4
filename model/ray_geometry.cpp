// Luminaire rotation, aiming rays and body tests.
#include "model/ray_geometry.h"

#include <cmath>

#include "model/room.h"

namespace {

constexpr double kDegree = 0.017453293;
// The rotation order picks the axis sequence: 1, 2 and 3 turn about x, y and z, leftmost first.
// Order 4 turns about z, then x, then y.
const char* const kOrderDigits[6] = {"123", "132", "213", "231", "312", "321"};

double Dot(const Point3D& a, const Point3D& b)
{
    return Dot3(a.x, a.y, a.z, b.x, b.y, b.z);
}

Point3D Cross(const Point3D& u, const Point3D& v)
{
    return Point3D(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

}  // namespace

// The plane is the set of points whose dot product with n is d. The hit may lie behind p1, so
// callers check IsInFront. It fails when p1 is on the plane, the points coincide or the line is
// parallel. From (0,0,3) through (0,0,2) to z = 0, s is -3 / -1 = 3.
bool LinePlaneIntersection(const Point3D& n, double d, const Point3D& p1, const Point3D& p2,
                           Point3D& hit)
{
    Point3D dir = p2 - p1;
    double along = Dot(n, dir);
    if (Dot(n, p1) == d || p1 == p2 || along == 0.0) return false;
    double s = (d - Dot(n, p1)) / along;
    hit = p1 + dir.Scale(s, s, s);
    return true;
}

int IsInFront(const Point3D& x, const Point3D& o, const Point3D& p2)
{
    return Dot(x - o, p2 - o) > 0.0 ? 1 : 0;
}

Point3D CrossProduct(const Point3D& p0, const Point3D& p1, const Point3D& p2)
{
    return Cross(p1 - p0, p2 - p0);
}

// Seen from x, successive corners must all turn the same way. This suits convex quads with x in
// their plane; a point on an edge gives a zero product and counts as outside.
bool IsPointInQuad(const Point3D& x, const Point3D& q0, const Point3D& q1, const Point3D& q2,
                   const Point3D& q3)
{
    Point3D r = Cross(q0 - x, q1 - x);
    return Dot(r, Cross(q1 - x, q2 - x)) > 0.0 && Dot(r, Cross(q2 - x, q3 - x)) > 0.0 &&
           Dot(r, Cross(q3 - x, q0 - x)) > 0.0;
}

// Turns the offset by angles in degrees, then moves it by position. An order outside 0 to 5 turns
// nothing and only moves.
Point3D CRoom::TransformLocalPoint(Point3D offset, Point3D position, double angleX, double angleY,
                                   double angleZ, int order)
{
    double x = offset.x, y = offset.y, z = offset.z;
    const char* digits = order >= 0 && order < 6 ? kOrderDigits[order] : "";
    for (const char* c = digits; *c; c++) {
        if (*c == '1' && angleX != 0.0) {
            double t = angleX * kDegree;
            double ny = y * std::cos(t) - z * std::sin(t);
            z = y * std::sin(t) + z * std::cos(t);
            y = ny;
        } else if (*c == '2' && angleY != 0.0) {
            double t = angleY * kDegree;
            double nx = z * std::sin(t) + x * std::cos(t);
            z = z * std::cos(t) - x * std::sin(t);
            x = nx;
        } else if (*c == '3' && angleZ != 0.0) {
            double t = angleZ * kDegree;
            double nx = x * std::cos(t) - y * std::sin(t);
            y = x * std::sin(t) + y * std::cos(t);
            x = nx;
        }
    }
    return Point3D(x + position.x, y + position.y, z + position.z);
}

// Finds where the luminaire's downward axis, turned by its angles, first meets the room.
// aimingCode becomes the wall index, -1 for the floor, -2 for the ceiling, or stays -99 when no
// point was recorded.
int CRoom::TraceRay(LuminairePlacement& p) const
{
    p.aimingCode = -99;
    double best = 999999999.0;
    int result = 0;
    const Point3D o = p.position;
    const Point3D p2 = o + TransformLocalPoint(Point3D(0, 0, -1), Point3D(), p.angles.x, p.angles.y,
                                               p.angles.z, p.rotationOrder);
    auto take = [&](const Point3D& x, int code) {
        result = 1;
        Point3D d = x - o;
        double q = Dot(d, d);
        // Squared distances are compared, so 0.01 excludes hits within 0.1 of the luminaire. Such
        // a hit still sets result to 1.
        if (q < best && q > 0.01) {
            best = q;
            p.aimingPoint = x;
            p.aimingCode = code;
        }
    };
    const double h = m_height;
    for (int i = 0; i < m_flatCount; i++) {
        Point3D a(FlatX(i), FlatY(i), 0.0);
        Point3D b(FlatX(i + 1), FlatY(i + 1), 0.0);
        // The normal need not have unit length, because the plane's d is computed with the same n.
        Point3D n(h * (b.y - a.y), h * (a.x - b.x), 0.0);
        Point3D x;
        if (!LinePlaneIntersection(n, n.x * a.x + n.y * a.y, o, p2, x) || !IsInFront(x, o, p2)) continue;
        if (!IsPointInQuad(x, a, b, Point3D(b.x, b.y, h), Point3D(a.x, a.y, h))) continue;
        take(x, m_wallMap[size_t(i)]);
    }
    // Any wall hit ends the search, so floor and ceiling are tried only when no wall was met.
    if (result == 1 || h < 0.0) return result;
    const double planes[2] = {0.0, h};
    for (int k = 0; k < 2; k++) {
        Point3D x;
        if (!LinePlaneIntersection(Point3D(0, 0, 1), planes[k], o, p2, x)) continue;
        if (IsInFront(x, o, p2) && IsPointInside(x.x, x.y, x.z)) take(x, -1 - k);
    }
    return result;
}

void CRoom::TraceRays(LuminairePlacement* placements, int count) const
{
    for (int i = 0; i < count; i++) TraceRay(placements[i]);
}

int CRoom::CountLuminairePointsInside(const LuminairePlacement& p) const
{
    // Model numbers start at 1; an unknown one counts no points.
    if (p.modelNumber < 1 || p.modelNumber > int(m_models.size())) return 0;
    const LuminaireModel& m = m_models[size_t(p.modelNumber - 1)];
    // Half the size, scaled by a thousandth: 600 gives 0.3.
    double hx = m.DIMX * 0.0005;
    double hy = m.DIMY * 0.0005;
    std::vector<Point3D> local;
    if (m.DIMX != 0) {
        local = {{hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}, {-hx, hy, 0}};
    } else {
        const double c[8][2] = {{1, 0}, {0.7071, 0.7071}, {0, 1}, {-0.7071, 0.7071},
                                {-1, 0}, {-0.7071, -0.7071}, {0, -1}, {0.7071, -0.7071}};
        for (const auto& cs : c) local.emplace_back(hx * cs[0], hy * cs[1], 0.0);
    }
    int count = 0;
    // The points are turned and moved like the luminaire itself. The result runs from 0 to 4 for
    // the corner form and from 0 to 8 for the other.
    for (const Point3D& l : local) {
        Point3D w = TransformLocalPoint(l, p.position, p.angles.x, p.angles.y, p.angles.z, p.rotationOrder);
        count += IsPointInside(w.x, w.y, w.z);
    }
    return count;
}
