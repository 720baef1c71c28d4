// Outline flattening, floor triangulation, point in room and segment tests.
#include <cmath>

#include "model/direction_angle.h"
#include "model/room.h"

namespace {

// Radians in one turn, just under 2 pi; DiscretizeOutline adds it when an arc passes the zero
// direction.
constexpr double kFullTurn = 6.283184;
constexpr int kFloorArcSteps = 20;
const int kDefaultWallColour[3] = {192, 192, 102};

double Cross(double ux, double uy, double vx, double vy)
{
    return ux * vy - uy * vx;
}

// Absolute twice-area of the triangle p, q, r.
double TwiceArea(const Point3D& p, const Point3D& q, const Point3D& r)
{
    // The sum is signed by corner order; fabs removes that. The triangle (0,0), (2,0), (0,3) gives
    // 6.
    return std::fabs((q.x * r.y - r.x * q.y) + (r.x * p.y - p.x * r.y) + (p.x * q.y - q.x * p.y));
}

}  // namespace

// Signed shoelace area, positive for counter-clockwise points. The edge from the last point back
// to the first is not added, so n must count a repeated first point: a square takes five.
double PolygonArea(const double* xy, int n)
{
    double s = 0.0;
    for (int i = 0; i + 1 < n; i++) s += xy[2 * i] * xy[2 * i + 3] - xy[2 * i + 1] * xy[2 * i + 2];
    return 0.5 * s;
}

// An arc wall needs both its marker and an arc record of its own: arc walls take
// the records in order, and a marker beyond the last record counts as straight.
bool CRoom::IsArcWall(int wall) const
{
    // The marker is the third double of the wall's end vertex: index 6 for wall 0. Only the marker
    // is tested here; ArcWallCount and DiscretizeOutline apply the limit set by the records.
    size_t marker = size_t(4 * (wall + 1) + 2);
    return marker < m_outline.size() && m_outline[marker] > 0.0;
}

int CRoom::ArcWallCount() const
{
    int walls = 0;
    for (int j = 0; j < m_wallCount; j++) walls += IsArcWall(j) ? 1 : 0;
    return std::min(walls, int(m_arcs.size() / 4));
}

// Rebuilds the flat outline, four doubles per vertex, and m_wallMap, which leads from a flat piece
// back to its wall. The quads, the floor and the tests below read this result, so it must run
// before them.
void CRoom::DiscretizeOutline(int arcSteps)
{
    m_wallMap.clear();
    m_flatOutline.clear();
    // The outline stores its closing vertex as well, so 5 vertices allow 4 walls; a shorter or
    // empty outline lowers m_wallCount, at the least to 0.
    m_wallCount = std::max(0, std::min(m_wallCount, int(m_outline.size() / 4) - 1));
    if (m_arcs.empty()) {
        size_t doubles = std::min(m_outline.size(), size_t(4 * (m_wallCount + 1)));
        m_flatOutline.assign(m_outline.begin(), m_outline.begin() + long(doubles));
        for (int j = 0; j < m_wallCount; j++) m_wallMap.push_back(j);
        m_wallMap.push_back(0);
        m_flatCount = m_wallCount;
        return;
    }
    arcSteps = std::max(arcSteps, 1);
    int arcWalls = ArcWallCount();
    // An arc wall yields arcSteps pieces instead of one: 4 walls, one of them an arc, at 20 steps
    // make 4 + 19 = 23.
    m_flatCount = m_wallCount + (arcSteps - 1) * arcWalls;
    m_flatOutline.reserve(size_t(4 * (m_flatCount + 1)));
    int arc = 0;
    for (int j = 0; j < m_wallCount; j++) {
        const double* v0 = &m_outline[size_t(4 * j)];
        const double* v1 = v0 + 4;
        m_flatOutline.insert(m_flatOutline.end(), {v0[0], v0[1], 0.0, 0.0});
        m_wallMap.push_back(j);
        if (!IsArcWall(j) || arc >= arcWalls) continue;
        const double* rec = &m_arcs[size_t(4 * arc++)];
        double cx = rec[0], cy = rec[1];
        double sx = v0[0] - cx, sy = v0[1] - cy;
        double ex = v1[0] - cx, ey = v1[1] - cy;
        double ux = rec[2] - cx, uy = rec[3] - cy;
        double radius = std::sqrt(sx * sx + sy * sy);
        double p = Cross(ex, ey, ux, uy);
        double a = Cross(ux, uy, sx, sy);
        // The record's second point decides the direction. With centre (0,0), start (1,0), end
        // (0,1) and second point (0.7,0.7), p and a are both -0.7, so the arc runs
        // counter-clockwise. When their signs differ, it takes the longer way round.
        bool ccw = (a * p > 0.0) ? !(p > 0.0) : Cross(ex, ey, sx, sy) > 0.0;
        double as = DirectionAngle(cx, cy, v0[0], v0[1], 1);
        double ae = DirectionAngle(cx, cy, v1[0], v1[1], 1);
        double sweep;
        // The sweep is kept non-negative and sign carries the direction. Counter-clockwise from
        // 6.0 to 1.0 gives 1.0 + 6.283184 - 6.0 = 1.283184.
        if (ccw) sweep = as >= ae ? ae + kFullTurn - as : ae - as;
        else sweep = as >= ae ? as - ae : as + kFullTurn - ae;
        double sign = ccw ? 1.0 : -1.0;
        // Only inner points are added: the start is already in, and the end comes with the next
        // wall or the closing vertex.
        for (int k = 1; k < arcSteps; k++) {
            double angle = as + sign * k * sweep / arcSteps;
            m_flatOutline.insert(m_flatOutline.end(),
                                 {cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0, 0.0});
            m_wallMap.push_back(j);
        }
    }
    // The repeated first vertex lets loops read vertex i + 1 for the last piece without wrapping.
    if (m_flatCount > 0) m_flatOutline.insert(m_flatOutline.end(), {m_flatOutline[0], m_flatOutline[1], 0.0, 0.0});
    m_wallMap.push_back(0);
}

void CRoom::BuildWallQuads()
{
    m_walls.offset = Point3D();
    m_walls.quads.clear();
    m_walls.quadColours.clear();
    for (int i = 0; i < m_flatCount; i++) {
        RoomPanel q;
        q.corner[0] = Point3D(FlatX(i), FlatY(i), 0.0);
        q.corner[1] = Point3D(FlatX(i + 1), FlatY(i + 1), 0.0);
        q.corner[2] = Point3D(FlatX(i + 1), FlatY(i + 1), m_height);
        q.corner[3] = Point3D(FlatX(i), FlatY(i), m_height);
        m_walls.quads.push_back(q);
        // Pieces of one arc share their wall's colour. A component missing from m_wallColours
        // falls back to the default on its own.
        size_t first = size_t(3 * m_wallMap[size_t(i)]);
        for (size_t c = 0; c < 3; c++) {
            bool stored = first + c < m_wallColours.size();
            m_walls.quadColours.push_back(stored ? m_wallColours[first + c] : kDefaultWallColour[c]);
        }
    }
}

// Flattens, builds the walls and then cuts the floor, in that order because each step reads the
// flat outline. Returns 0 when the whole floor was cut, 1 when ClipEars got stuck.
int CRoom::TriangulateFloor()
{
    DiscretizeOutline(kFloorArcSteps);
    BuildWallQuads();
    m_floorPoints.clear();
    for (int i = 0; i < m_flatCount; i++) m_floorPoints.emplace_back(FlatX(i), FlatY(i), 0.0);
    return ClipEars();
}

// Ear clipping. Once every corner of the remaining polygon has been tried
// without cutting an ear, none ever will be: the outline cannot be triangulated.
int CRoom::ClipEars()
{
    m_floorTriangles.clear();
    std::vector<Point3D> list = m_floorPoints;
    double orientation = ComputeOrientation();
    int e = 0;
    int triedSinceEar = 0;
    while (list.size() >= 3) {
        int n = int(list.size());
        if (triedSinceEar >= n) return 1;
        if (e >= n) e -= n;
        int f = e + 1 >= n ? e + 1 - n : e + 1;
        int g = e + 2 >= n ? e + 2 - n : e + 2;
        const Point3D& A = list[size_t(e)];
        const Point3D& B = list[size_t(f)];
        const Point3D& C = list[size_t(g)];
        double c = (B.x * C.y - C.x * B.y) + (C.x * A.y - A.x * C.y) + (A.x * B.y - B.x * A.y);
        bool ear = false;
        // A corner is convex when its signed area has the polygon's sign. The last three points
        // are taken whatever their sign, so a flat remainder still ends the loop.
        if (c * orientation > 0.0 || n == 3) {
            double h = std::fabs(c);
            ear = true;
            for (int l = 0; l < n && ear; l++) {
                if (l == e || l == f || l == g) continue;
                const Point3D& P = list[size_t(l)];
                // P lies in or on the triangle when its three partial areas add up to the whole.
                // For (0,0), (1,0), (0,1) and P (0.25,0.25) that is 0.5 + 0.25 + 0.25 = 1, so this
                // is no ear.
                if (std::fabs(h - (TwiceArea(P, B, C) + TwiceArea(P, A, B) + TwiceArea(P, C, A))) < 0.0001)
                    ear = false;
            }
        }
        if (ear) {
            MeshTriangle t;
            t.vertex[0] = A;
            t.vertex[1] = B;
            t.vertex[2] = C;
            m_floorTriangles.push_back(t);
            // Removing index 0 shifts the list down, so e moves with it and stays on A. The
            // corners were copied into t first, since erase moves the elements A, B and C refer
            // to.
            if (f == 0) e--;
            list.erase(list.begin() + f);
            triedSinceEar = 0;
        } else {
            e = e + 1 == n ? 0 : e + 1;
            triedSinceEar++;
        }
    }
    return 0;
}

// Triangulates afresh, so it also replaces the flat outline and the wall quads. Arcs count as 20
// chords each.
double CRoom::ComputeFloorArea()
{
    TriangulateFloor();
    double sum = 0.0;
    for (const MeshTriangle& t : m_floorTriangles) {
        const Point3D& A = t.vertex[0];
        const Point3D& B = t.vertex[1];
        const Point3D& C = t.vertex[2];
        sum += std::fabs((C.y - A.y) * (B.x - A.x) - (C.x - A.x) * (B.y - A.y));
    }
    m_floorArea = 0.5 * sum;
    return m_floorArea;
}

// Returns the signed area, positive for counter-clockwise, but stores only its sign in
// m_orientation; zero area is stored as -1.
double CRoom::ComputeOrientation()
{
    double s = 0.0;
    for (int i = 0; i < m_flatCount; i++) s += FlatX(i) * FlatY(i + 1) - FlatY(i) * FlatX(i + 1);
    m_orientation = s > 0.0 ? 1 : -1;
    return s / 2;
}

// Counts the edges a downward ray from the point crosses; an odd number means inside. Heights 0
// and m_height both count as inside, which TraceRay relies on for floor and ceiling hits.
int CRoom::IsPointInside(double x, double y, double z) const
{
    if (z < 0.0 || z > m_height) return 0;
    int n = m_flatCount;
    bool below = false;
    for (int i = 0; i < n; i++) {
        if (FlatX(i) == x && FlatY(i) == y) return 1;
        if (FlatX(i) == x && FlatY(i) < y) below = true;
    }
    // Only when a vertex lies straight below the point is the outline turned
    // about it, so that the downward ray misses every vertex.
    std::vector<Point3D> turned;
    if (below) {
        for (int i = 0; i < n; i++) turned.emplace_back(FlatX(i), FlatY(i), 0.0);
        const Point3D q(x, y, 0.0);
        // Steps of 0.1 degrees, at most one full turn, so the search for a free direction ends.
        for (int turns = 0; below && turns < 3600; turns++) {
            below = false;
            for (Point3D& p : turned) {
                p = TransformLocalPoint(p - q, q, 0.0, 0.0, 0.1, 4);
                if (p.x == x && p.y < y) below = true;
            }
        }
    }
    auto px = [&](int i) { return turned.empty() ? FlatX(i % n) : turned[size_t(i % n)].x; };
    auto py = [&](int i) { return turned.empty() ? FlatY(i % n) : turned[size_t(i % n)].y; };
    int crossings = 0;
    for (int i = 0; i < n; i++) {
        double x0 = px(i), y0 = py(i), x1 = px(i + 1), y1 = py(i + 1);
        if (x0 == x1) continue;
        // Half-open ranges keep a vertex shared by two edges running the same way from being
        // counted twice.
        bool inRange = x0 < x1 ? (x0 <= x && x < x1) : (x1 < x && x <= x0);
        if (!inRange) continue;
        // In a square from 0 to 2, the point (1,1) has the bottom edge below it and the top edge
        // above: one crossing, inside.
        if ((x * (y1 - y0) + x1 * y0 - x0 * y1) / (x1 - x0) <= y) crossings++;
    }
    return crossings % 2;
}

// Returns 0 for parallel lines, leaving the meeting point untouched, 1 when both segments contain
// it and 2 when only the extended lines meet. (0,0)-(2,2) and (0,2)-(2,0) have slopes 1 and -1 and
// meet at (1,1), giving 1.
int CRoom::IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double& meetX, double& meetY)
{
    bool vertical1 = x1 == x2;
    bool vertical2 = x3 == x4;
    if (vertical1 && vertical2) return 0;
    double m1 = vertical1 ? 0.0 : (y2 - y1) / (x2 - x1);
    double c1 = y1 - x1 * m1;
    double m2 = vertical2 ? 0.0 : (y4 - y3) / (x4 - x3);
    double c2 = y3 - x3 * m2;
    if (!vertical1 && !vertical2 && m1 == m2) return 0;
    double X, Y;
    if (vertical1) {
        X = x1;
        Y = m2 * x1 + c2;
    } else if (vertical2) {
        X = x3;
        Y = c1 + m1 * x3;
    } else {
        X = (c2 - c1) / (m1 - m2);
        Y = c1 + m1 * X;
    }
    meetX = X;
    meetY = Y;
    // Both coordinates are needed: on a vertical segment X alone says nothing about its ends. The
    // 0.001 margin accepts ends that just touch.
    auto within = [](double v, double a, double b) {
        return v > std::min(a, b) - 0.001 && v < std::max(a, b) + 0.001;
    };
    bool meet = within(X, x3, x4) && within(Y, y3, y4) && within(X, x1, x2) && within(Y, y1, y2);
    return meet ? 1 : 2;
}

int CRoom::IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4)
{
    return IntersectLines(x1, y1, x2, y2, x3, y3, x4, y4, m_intersectX, m_intersectY);
}

int CRoom::IsOutlineSimple() const
{
    int n = m_flatCount;
    auto same = [&](int a, int b) {
        return std::fabs(FlatX(a) - FlatX(b)) <= 1e-6 && std::fabs(FlatY(a) - FlatY(b)) <= 1e-6;
    };
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++) {
            int b = j + 1 == n ? 0 : j + 1;
            // Edges sharing a corner meet there by nature, and IntersectLines would report 1 for
            // them.
            if (same(i, b) || same(i + 1, j)) continue;
            double mx, my;
            if (IntersectLines(FlatX(i), FlatY(i), FlatX(i + 1), FlatY(i + 1), FlatX(j), FlatY(j),
                               FlatX(b), FlatY(b), mx, my) == 1)
                return 0;
        }
    }
    return 1;
}
