/*
 * Works on plain placement lists and the room's outline, without keeping state between calls. A
 * pick on the plan goes through FindNearestWall, whose WallHit AimAwayFromWall turns into a
 * direction and hands to AimLuminaireAt for each selected luminaire. The hit stores a wall index,
 * so it holds only while the outline is unchanged.
 */
#include "editors/layout_rules.h"

#include <algorithm>
#include <cmath>

#include "model/room.h"
#include "zkr/zkr.h"

bool SamePlacements(const Placements& a, const Placements& b)
{
    auto same = [](const LuminairePlacement& p, const LuminairePlacement& q) {
        return p.position == q.position && p.angles == q.angles && p.aimingPoint == q.aimingPoint &&
               p.aimingCode == q.aimingCode && p.modelNumber == q.modelNumber && p.selected == q.selected &&
               p.rotationOrder == q.rotationOrder;
    };
    // With both ends given, lists of different length compare unequal instead of being read past
    // the end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

int CountSelected(const Placements& list)
{
    int n = 0;
    for (const LuminairePlacement& p : list) n += p.selected ? 1 : 0;
    return n;
}

void ClearSelection(Placements& list)
{
    for (LuminairePlacement& p : list) p.selected = 0;
}

int FindNearestLuminaire(const Placements& list, double x, double y, double radius)
{
    const double r2 = radius * radius;
    // Starts above the limit, so the radius test alone decides the first match. Comparing squares
    // avoids a root; a radius of 0 finds nothing.
    double best = r2 + 1.0;
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const double dx = list[i].position.x - x, dy = list[i].position.y - y;
        const double d = dx * dx + dy * dy;
        if (d < best && d < r2) {
            best = d;
            found = int(i);
        }
    }
    return found;
}

void SelectInBox(Placements& list, double x1, double y1, double x2, double y2)
{
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    for (LuminairePlacement& p : list) {
        const Point3D& q = p.position;
        // Assigns both ways, so an earlier selection outside the box is lost.
        p.selected = (q.x >= xmin && q.x <= xmax && q.y >= ymin && q.y <= ymax) ? 1 : 0;
    }
}

void AimLuminaireAt(LuminairePlacement& p, double ax, double ay, double az)
{
    const double px = p.position.x, py = p.position.y, pz = p.position.z;
    const double dx = px - ax, dy = py - ay, dz = pz - az;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negation so that NaN is turned away along with zero, before the division by
    // len.
    if (!(len > 0.0)) return;
    const double h = std::sqrt(dx * dx + dy * dy);
    double a = std::acos(-std::fabs(dz) / len);
    if (pz >= az) a += 3.141592654;
    if (ay <= py) a = 6.2831853 - a;
    double b;
    // Here dy is above 0, so h is too. The h == 0 case must come before the branches that follow,
    // since a target straight above or below has no plan direction to divide by.
    if (ay < py) b = std::acos(-dy / h);
    else if (h == 0.0) b = 3.14159265;
    else if (dy == 0.0) b = -1.570796325 + 3.14159265;
    else b = std::acos(dy / h) + 3.14159265;
    if (ax > px) {
        if (b < 0) b += 6.283185308;
        b = 6.283185306 - b;
    }
    if (ay > py) b = 3.141592654 - b;
    if (az > pz) b = b > 3.141592654 ? b - 3.141592654 : b + 3.141592654;
    while (b < 0) b += 6.283185308;
    while (b > 6.283185308) b -= 6.283185308;
    // The two angles are right only in this rotation order, so the order is overwritten and any
    // earlier turn about y dropped.
    p.rotationOrder = 1;
    p.angles.y = 0.0;
    // From (0, 0, 3), aiming at (0, 0, 0) gives x near 0 and z near 180; aiming at (1, 0, 3) gives
    // x near 90 and z near 270.
    p.angles.x = a * 57.29577950560105;
    p.angles.z = b * 57.29577950560105;
}

double TurnQuarter(double angle)
{
    angle += 90.0;
    return angle > 360.0 ? angle - 360.0 : angle;
}

double PointLineDistanceSquared(double px, double py, double x1, double y1, double x2, double y2)
{
    // Cross product of the line and the vector to the point. For (0, 3) and the line (0, 0) to (4,
    // 0) it is 12, and 144 / 16 gives 9.
    const double c = (y2 - y1) * (x1 - px) - (x2 - x1) * (y1 - py);
    const double l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return l2 > 0.0 ? c * c / l2 : (x1 - px) * (x1 - px) + (y1 - py) * (y1 - py);
}

Point3D PerpendicularFoot(double px, double py, double x1, double y1, double x2, double y2)
{
    // Vertical and horizontal lines go first, because the slope or its inverse would divide by
    // zero below.
    if (x2 == x1) return Point3D(x1, py, 0.0);
    if (y2 == y1) return Point3D(px, y1, 0.0);
    const double m = (y2 - y1) / (x2 - x1), c = y1 - m * x1;
    // Equates the line with its perpendicular through the point. For (2, 0) and y = x this is (0 -
    // 2) / -2 = 1.
    const double x = (c - (py + px / m)) / (-1.0 / m - m);
    return Point3D(x, c + m * x, 0.0);
}

namespace {

bool Within(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// The outline's vertex i: x, y and the arc number of the wall that ends there.
const double* Vertex(const CRoom& room, int i)
{
    return room.m_outline.data() + 4 * size_t(i);
}

}  // namespace

WallHit FindNearestWall(const CRoom& room, double x, double y)
{
    WallHit hit;
    double best = 99999999.0;
    // One wall fewer than vertices, so a closing wall exists only if the first vertex is repeated
    // at the end. An empty outline gives -1 and no pass.
    const int walls = int(room.m_outline.size() / 4) - 1;
    for (int i = 0; i < walls; ++i) {
        const double *a = Vertex(room, i), *b = Vertex(room, i + 1);
        if (b[2] != 0.0 || (a[0] == b[0] && a[1] == b[1])) continue;
        const double d = PointLineDistanceSquared(x, y, a[0], a[1], b[0], b[1]);
        if (d >= best) continue;
        const Point3D f = PerpendicularFoot(x, y, a[0], a[1], b[0], b[1]);
        // The distance is to the endless line, so a short wall could win from far beyond its end:
        // (5, 1) is 1 from the line of (0, 0) to (4, 0), but its foot at x 5 lies outside.
        if (!Within(f.x, a[0], b[0]) || !Within(f.y, a[1], b[1])) continue;
        hit.wall = i;
        hit.foot = f;
        best = d;
    }
    return hit;
}

void AimAwayFromWall(Placements& list, const CRoom& room, const WallHit& hit, double cx, double cy)
{
    if (hit.wall < 0) return;
    const double *a = Vertex(room, hit.wall), *b = Vertex(room, hit.wall + 1);
    double nx = -(b[1] - a[1]), ny = b[0] - a[0];
    // A negative dot product means the normal points away from (cx, cy). Its length does not
    // matter, as only the direction is used.
    if ((cy - hit.foot.y) * ny + (cx - hit.foot.x) * nx < 0) {
        nx = -nx;
        ny = -ny;
    }
    for (LuminairePlacement& p : list)
        if (p.selected) AimLuminaireAt(p, p.position.x + nx, p.position.y + ny, p.position.z);
}

int RemoveOutside(Placements& list, const CRoom& room)
{
    const size_t before = list.size();
    std::erase_if(list, [&](const LuminairePlacement& p) { return room.CountLuminairePointsInside(p) == 0; });
    // Indices and pointers into the list taken before this call no longer hold.
    list.shrink_to_fit();
    return int(before - list.size());
}

std::vector<Point3D> FlaggedDxfPoints(const CZKR& engine)
{
    std::vector<Point3D> out;
    const double f = engine.UnitFactor();
    for (const CDXF_POINT& p : engine.m_points) {
        const size_t layer = size_t(p.layer);
        // The sign is tested on the original number, since a negative layer becomes a huge size_t.
        // Points whose layer has no flag entry are dropped.
        if (p.layer < 0 || layer >= engine.m_layerFlags.size() || engine.m_layerFlags[layer] != 1) continue;
        out.emplace_back(p.p.x * f, p.p.y * f, p.p.z * f);
    }
    return out;
}
