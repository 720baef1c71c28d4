/*
 * Computes on working copies of a room's evacuation routes and control points, away from the room
 * itself. FromRoom takes the copies, selecting, picking and deleting work on them, and WriteTo
 * puts them back. Selection is a flag in each element, so it is copied and compared with the rest.
 * The wall functions read the room's outline instead: FindNearestWall gives a wall and a foot, and
 * WallControlPoint makes a point just inside the room from such a pair.
 */
#include "editors/route_edit_state.h"

#include <algorithm>
#include <cmath>

#include "lib/KPWDLL.h"
#include "model/room.h"

namespace {

constexpr double kPickSquared = 0.0625;  // 0.25 m

bool SameRoute(const EvacuationRoute& a, const EvacuationRoute& b)
{
    // The resampled points are not compared, since FromRoom does not copy them. A changed
    // selection does make two routes differ.
    return a.name == b.name && a.pointCount == b.pointCount && a.vertices == b.vertices &&
           a.requiredIlluminance == b.requiredIlluminance && a.selected == b.selected;
}

bool SamePoint(const ControlPoint& a, const ControlPoint& b)
{
    return a.position == b.position && a.normal == b.normal && a.name == b.name &&
           a.requiredIlluminance == b.requiredIlluminance && a.selected == b.selected;
}

int LookedAt(const EvacuationRoute& r)
{
    // pointCount may disagree with the stored vertices, so it is limited to them before it is used
    // as an iterator offset.
    return std::clamp(r.pointCount, 0, int(r.vertices.size()));
}

CString Numbers(const char* format, const Point3D& p)
{
    CString s;
    s.Format(format, p.x, p.y, p.z);
    return s;
}

CString Number(const char* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}

}  // namespace

bool RouteEditState::operator==(const RouteEditState& o) const
{
    // The four-iterator form also compares the lengths, so an added or deleted element makes the
    // states differ.
    return std::equal(routes.begin(), routes.end(), o.routes.begin(), o.routes.end(), SameRoute) &&
           std::equal(points.begin(), points.end(), o.points.begin(), o.points.end(), SamePoint);
}

RouteEditState RouteEditState::FromRoom(const CRoom& room)
{
    RouteEditState s;
    for (const EvacuationRoute& r : room.m_routes) {
        EvacuationRoute copy;
        copy.name = r.name;
        copy.pointCount = r.pointCount;
        copy.requiredIlluminance = r.requiredIlluminance;
        copy.vertices = r.vertices;
        copy.selected = r.selected;
        s.routes.push_back(copy);
    }
    s.points = room.m_controlPoints;
    return s;
}

void RouteEditState::WriteTo(CRoom& room) const
{
    std::vector<EvacuationRoute> written;
    for (size_t i = 0; i < routes.size(); ++i) {
        EvacuationRoute r = routes[i];
        // Routes are matched by position. After route 0 is deleted, the next one is compared with
        // the old route 0, and its resampled points are dropped unless the vertices are equal. The
        // new list is built apart because m_routes is still being read here.
        if (i < room.m_routes.size() && room.m_routes[i].vertices == r.vertices) r.resampled = room.m_routes[i].resampled;
        written.push_back(r);
    }
    room.m_routes = written;
    room.m_controlPoints = points;
}

void RouteEditState::ClearSelection()
{
    for (EvacuationRoute& r : routes) r.selected = 0;
    for (ControlPoint& p : points) p.selected = 0;
}

int RouteEditState::SelectedRoutes() const
{
    return int(std::count_if(routes.begin(), routes.end(), [](const auto& r) { return r.selected != 0; }));
}

int RouteEditState::SelectedPoints() const
{
    return int(std::count_if(points.begin(), points.end(), [](const auto& p) { return p.selected != 0; }));
}

void RouteEditState::SelectInBox(double x1, double y1, double x2, double y2)
{
    const double xlo = std::min(x1, x2), xhi = std::max(x1, x2), ylo = std::min(y1, y2), yhi = std::max(y1, y2);
    auto inside = [&](const Point3D& p) { return xlo <= p.x && p.x <= xhi && ylo <= p.y && p.y <= yhi; };
    ClearSelection();
    // A route is found by its vertices; a box that merely crosses the line between two of them
    // does not select it.
    for (EvacuationRoute& r : routes)
        if (std::any_of(r.vertices.begin(), r.vertices.begin() + LookedAt(r), inside)) r.selected = 1;
    for (ControlPoint& p : points)
        if (inside(p.position)) p.selected = 1;
}

void RouteEditState::DeleteSelected()
{
    std::erase_if(routes, [](const EvacuationRoute& r) { return r.selected != 0; });
    std::erase_if(points, [](const ControlPoint& p) { return p.selected != 0; });
}

PickResult Pick(const RouteEditState& s, double x, double y)
{
    PickResult best;
    double bestDistance = 9999999;
    auto consider = [&](const Point3D& p, int index, int kind) {
        double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        // Distances stay squared and ignore height: a vertex 0.2 and 0.1 m away along the axes
        // gives 0.05, within 0.0625. The strict comparison lets a route vertex win against a
        // control point equally far away.
        if (d < bestDistance && d <= kPickSquared) {
            bestDistance = d;
            best = PickResult{index, kind};
        }
    };
    for (size_t i = 0; i < s.routes.size(); ++i)
        for (const Point3D& v : s.routes[i].vertices) consider(v, int(i), 0);
    for (size_t i = 0; i < s.points.size(); ++i) consider(s.points[i].position, int(i), 1);
    return best;
}

bool IsWithinExtent(double x, double y, double ax, double ay, double bx, double by)
{
    return x >= std::min(ax, bx) && x <= std::max(ax, bx) && y >= std::min(ay, by) && y <= std::max(ay, by);
}

int FindNearestWall(const CRoom& room, double x, double y, Point3D* foot)
{
    const std::vector<double>& v = room.m_outline;
    const int n = int(v.size() / 4);
    int wall = -1;
    double best = 99999999;
    Point3D bestFoot;
    for (int i = 0; i + 1 < n; ++i) {
        const double* a = &v[size_t(4 * i)];
        const double* b = a + 4;
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        if (b[2] != 0 || (dx == 0 && dy == 0)) continue;
        double cross = dy * (a[0] - x) - dx * (a[1] - y);
        // Squared distance to the wall's infinite line. For the wall (0,0) to (4,0) and the point
        // (1,2), cross is 8 and d is 64 / 16 = 4.
        double d = cross * cross / (dx * dx + dy * dy);
        if (!(d < best)) continue;
        Point3D f;
        if (dx == 0) f = Point3D(a[0], y, 0);
        else if (dy == 0) f = Point3D(x, a[1], 0);
        else {
            double m = dy / dx, q = a[1] - m * a[0];
            f.x = (q - (y + x / m)) / (-1 / m - m);
            f.y = q + m * f.x;
        }
        // best is updated only after this test, so a line that passes close by but has its foot
        // outside the wall cannot hide a farther wall.
        if (!IsWithinExtent(f.x, f.y, a[0], a[1], b[0], b[1])) continue;
        best = d;
        wall = i;
        bestFoot = f;
    }
    if (wall >= 0 && foot) {
        foot->x = bestFoot.x;
        foot->y = bestFoot.y;
    }
    return wall;
}

ControlPoint WallControlPoint(const CRoom& room, int wall, const Point3D& p)
{
    const double* a = &room.m_outline[size_t(4 * wall)];
    const double* b = a + 4;
    // Starts with the normal to the left of the wall's direction and turns it round if a step of 1
    // cm that way is not in the room, so the outline may run either way. The wall must have a
    // length to divide by; FindNearestWall skips walls without one.
    double nx = -(b[1] - a[1]), ny = b[0] - a[0];
    const double length = std::hypot(nx, ny);
    nx /= length;
    ny /= length;
    if (!room.ContainsPoint(Point3D(p.x + 0.01 * nx, p.y + 0.01 * ny, 0))) {
        nx = -nx;
        ny = -ny;
    }
    ControlPoint c;
    c.position = Point3D(p.x + 0.01 * nx, p.y + 0.01 * ny, p.z);
    c.normal = Point3D(nx, ny, 0);
    return c;
}

CString SelectionText(const RouteEditState& s)
{
    const int routes = s.SelectedRoutes(), points = s.SelectedPoints();
    if (routes + points == 0) return CString();
    if (routes + points > 1) return KPWT(282);
    // Language texts are labels: only the numbers are formatted.
    if (routes == 1) {
        // The count of one established above guarantees that find_if does not return end().
        const EvacuationRoute& r = *std::find_if(s.routes.begin(), s.routes.end(), [](auto& x) { return x.selected; });
        double z = r.vertices.empty() ? 0.0 : r.vertices[0].z;
        return KPWT(22) + "\r\n" + r.name + "\r\n" + KPWT(287) + Number(": %.1f\r\n", r.requiredIlluminance) +
               KPWT(19) + Number(" %.2f\r\n", z);
    }
    const ControlPoint& p = *std::find_if(s.points.begin(), s.points.end(), [](auto& x) { return x.selected; });
    const char* xyz = " X=%.2f, Y= %.2f  Z=%.2f\r\n";
    return KPWT(292) + "\r\n" + p.name + "\r\n" + KPWT(287) + Number(": %.1f\r\n", p.requiredIlluminance) + KPWT(54) +
           Numbers(xyz, p.position) + KPWT(288) + Numbers(xyz, p.normal);
}
