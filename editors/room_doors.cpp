/*
 * Places doors and panels on a room outline and finds them again under a point. For a door,
 * FindDoorWall picks the wall and the hinge, then BuildDoorTemplate derives the two swing points
 * from the hinge, width and side already held in the door. The hit tests work on those stored
 * points. Everything is computed in the plan, with z used only for a panel's height.
 */
#include "editors/room_doors.h"

#include <cmath>

#include "model/room.h"

int OutlineClockwise(const std::vector<double>& outline)
{
    std::vector<double> xy;
    for (size_t i = 0; 4 * i + 3 < outline.size(); ++i) {
        xy.push_back(outline[4 * i]);
        xy.push_back(outline[4 * i + 1]);
    }
    return PolygonArea(xy.data(), int(xy.size() / 2)) < 0 ? 1 : 0;
}

namespace {

// A wall parallel to an axis is answered without division, so the foot has exactly the wall's own
// coordinate. InBox needs that, as the box of such a wall has no width and no tolerance is added.
Point3D FootOnLine(const Point3D& p, const Point3D& s, const Point3D& e)
{
    if (s.x == e.x) return Point3D(s.x, p.y, 0);
    if (s.y == e.y) return Point3D(p.x, s.y, 0);
    const double dx = e.x - s.x, dy = e.y - s.y;
    const double t = ((p.x - s.x) * dx + (p.y - s.y) * dy) / (dx * dx + dy * dy);
    return Point3D(s.x + t * dx, s.y + t * dy, 0);
}

bool InBox(const Point3D& f, const Point3D& s, const Point3D& e)
{
    return f.x >= std::min(s.x, e.x) && f.x <= std::max(s.x, e.x) && f.y >= std::min(s.y, e.y) &&
           f.y <= std::max(s.y, e.y);
}

}  // namespace

int FindDoorWall(const std::vector<double>& outline, const Point3D& p, Point3D& hinge)
{
    const int n = int(outline.size() / 4);
    int found = -1;
    double best = 99999999.0;
    for (int j = 0; j + 1 < n; ++j) {
        const double* a = &outline[size_t(4 * j)];
        // a[6] is the arc number of the wall's end vertex, so arc walls are passed over.
        if (a[6] != 0) continue;
        const Point3D s(a[0], a[1], 0), e(a[4], a[5], 0);
        const double dx = e.x - s.x, dy = e.y - s.y, len2 = dx * dx + dy * dy;
        // A wall of no length carries no door.
        if (len2 == 0) continue;
        const double c = dy * (s.x - p.x) - dx * (s.y - p.y);
        // The squared distance from p to the wall's line: for the wall (0,0)-(4,0) and p = (1,2),
        // c is 8 and g is 64 / 16 = 4.
        const double g = c * c / len2;
        // Of two equally near walls the first is kept. hinge is written only for an accepted wall
        // and stays untouched when the answer is -1.
        if (g >= best) continue;
        Point3D foot = FootOnLine(p, s, e);
        if (!InBox(foot, s, e)) continue;
        found = j;
        best = g;
        hinge = foot;
    }
    return found;
}

void BuildDoorTemplate(RoomDoor& door, const std::vector<double>& outline, int wall)
{
    const double* a = &outline[size_t(4 * wall)];
    double nx = a[5] - a[1], ny = a[0] - a[4];
    const double len = std::hypot(nx, ny);
    if (len == 0) return;
    nx /= len;
    ny /= len;
    // Reversing the outline turns the wall's direction as well, so this flip keeps the normal on
    // the same side of the outline for both windings.
    if (OutlineClockwise(outline) == 0) {
        nx = -nx;
        ny = -ny;
    }
    const double w = door.width, sign = door.selected == 0 ? 1.0 : -1.0;
    door.hinge.z = 0;
    // Wall (0,0)-(4,0), normal (0,1), hinge (1,0) and width 0.9 give swingB (1,0.9) on side 0 and
    // (1,-0.9) on the other; swingA is (1.9,0) for both.
    const double tx = sign * w * nx, ty = sign * w * ny;
    door.swingB = Point3D(door.hinge.x + tx, door.hinge.y + ty, 0);
    // The leaf turned a quarter back onto the wall: clockwise on side 0, else counter-clockwise.
    door.swingA = door.selected == 0 ? Point3D(door.hinge.x + ty, door.hinge.y - tx, 0)
                                     : Point3D(door.hinge.x - ty, door.hinge.y + tx, 0);
}

int HitTestDoor(const std::vector<RoomDoor>& doors, const Point3D& p, double r)
{
    int found = -1;
    // Starts above r * r so that the radius test alone decides the first hit. A point exactly r
    // away misses, and the nearest door wins.
    double best = r * r + 1;
    for (size_t i = 0; i < doors.size(); ++i)
        for (const Point3D* q : {&doors[i].hinge, &doors[i].swingA, &doors[i].swingB}) {
            const double d = (q->x - p.x) * (q->x - p.x) + (q->y - p.y) * (q->y - p.y);
            if (d < best && d < r * r) {
                best = d;
                found = int(i);
            }
        }
    return found;
}

// Tests a square of half-width t, edges included, around both ends and the middle. The first panel
// that matches is returned, not the nearest.
int HitTestPanel(const std::vector<RoomPanel>& panels, const Point3D& p, double t)
{
    auto near = [&](double x, double y) { return std::fabs(x - p.x) <= t && std::fabs(y - p.y) <= t; };
    for (size_t i = 0; i < panels.size(); ++i) {
        const Point3D& a = panels[i].corner[0];
        const Point3D& b = panels[i].corner[1];
        if (near(a.x, a.y) || near(b.x, b.y) || near((a.x + b.x) / 2, (a.y + b.y) / 2)) return int(i);
    }
    return -1;
}

// The two corners are opposite ones of the upright rectangle: the first on the floor, the second
// at the full height.
RoomPanel MakePanel(const Point3D& from, const Point3D& to, double height, COLORREF colour)
{
    RoomPanel panel;
    panel.corner[0] = Point3D(from.x, from.y, 0);
    panel.corner[1] = Point3D(to.x, to.y, height);
    panel.colour = colour;
    return panel;
}

std::vector<RoomPanel> PanelsAlong(const std::vector<Point3D>& points, double height, COLORREF colour)
{
    std::vector<RoomPanel> panels;
    // Starting at 1 makes an empty list or a single point give no panels; 4 points give 3, each
    // starting where the last one ended.
    for (size_t j = 1; j < points.size(); ++j) panels.push_back(MakePanel(points[j - 1], points[j], height, colour));
    return panels;
}
