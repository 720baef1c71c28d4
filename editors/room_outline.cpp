/*
 * Edits a closed room outline and its arc records in place, and finds vertices and walls near a
 * point. Arc number k names record k, so adding or dropping an arc shifts both the records and the
 * later numbers. Straighten and Bend do this work, and Move, Remove and Place go through them.
 * Vertex 0 is stored twice, so moving or removing it also updates the closing copy and the wall
 * ending there.
 */
#include "editors/room_outline.h"

#include <algorithm>
#include <cmath>

namespace {

bool Between(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

}  // namespace

void OutlineRef::Straighten(int i)
{
    if (i < 0 || i >= Count()) return;
    const int k = Arc(i);
    if (k <= 0) return;
    v[size_t(4 * i + 2)] = 0;
    // With arcs 1, 2 and 3, straightening 2 removes the second record, and the wall numbered 3
    // becomes 2, which again matches its record's place.
    if (size_t(4 * k) <= arcs.size()) arcs.erase(arcs.begin() + 4 * (k - 1), arcs.begin() + 4 * k);
    for (int j = 0; j < Count(); ++j)
        if (Arc(j) > k) v[size_t(4 * j + 2)] -= 1;
}

void OutlineRef::Move(int i, double x, double y)
{
    const int n = Count();
    if (i < 0 || i >= n - 1) return;
    v[size_t(4 * i)] = x;
    v[size_t(4 * i + 1)] = y;
    if (i == 0) {
        v[size_t(4 * (n - 1))] = x;
        v[size_t(4 * (n - 1) + 1)] = y;
        Straighten(n - 1);
    }
    Straighten(i);
    Straighten(i + 1);
}

void OutlineRef::Bend(int i, const Point3D& p)
{
    const int n = Count();
    if (n < 2 || i < 0 || i >= n) return;
    const int e = i == 0 ? n - 1 : i;
    Point3D centre;
    if (!CircleThroughPoints(At(e - 1), At(e), p, centre)) {
        Straighten(e);
        return;
    }
    const double record[4] = {centre.x, centre.y, p.x, p.y};
    int k = Arc(e);
    if (k > 0 && size_t(4 * k) <= arcs.size()) {
        std::copy(record, record + 4, arcs.begin() + 4 * (k - 1));
        return;
    }
    // A new arc takes the number after the nearest earlier arc, or 1 if there is none, and later
    // ones move up. With arcs 1 and 2 at vertices 1 and 3, bending the wall ending at vertex 2
    // gives it 2, vertex 3 gets 3, and the record goes in at index 4.
    k = 1;
    for (int j = e - 1; j >= 0; --j)
        if (Arc(j) != 0) {
            k = Arc(j) + 1;
            break;
        }
    for (int j = e + 1; j < n; ++j)
        if (Arc(j) != 0) v[size_t(4 * j + 2)] += 1;
    v[size_t(4 * e + 2)] = k;
    const size_t at = std::min(arcs.size(), size_t(4 * (k - 1)));
    arcs.insert(arcs.begin() + long(at), record, record + 4);
}

int OutlineRef::Insert(int wall, const Point3D& p)
{
    const double vertex[4] = {p.x, p.y, 0.0, 0.0};
    v.insert(v.begin() + 4 * (wall + 1), vertex, vertex + 4);
    return wall + 1;
}

bool OutlineRef::Remove(int i)
{
    const int n = Count();
    if (i < 0 || i >= n - 1 || v.size() < 13) return false;
    // Straightening comes before the erase, while the indices still name the old walls. It also
    // leaves the new first vertex with arc number 0, so it can be copied whole onto the closing
    // entry.
    Straighten(i);
    Straighten(i + 1);
    if (i == 0) Straighten(n - 1);
    v.erase(v.begin() + 4 * i, v.begin() + 4 * (i + 1));
    if (i == 0) std::copy(v.begin(), v.begin() + 4, v.end() - 4);
    return true;
}

void OutlineRef::Place(int i, double x, double y)
{
    const int n = Count();
    if (i < 0 || i >= n - 1) return;
    v[size_t(4 * i)] = x;
    v[size_t(4 * i + 1)] = y;
    if (i == 0) {
        v[size_t(4 * (n - 1))] = x;
        v[size_t(4 * (n - 1) + 1)] = y;
    }
    // The walls ending at the vertex and at its successor, the closing wall for vertex 0.
    for (int e : {i == 0 ? n - 1 : i, i + 1}) {
        // The number is read afresh for each wall, because the first Bend may have straightened
        // its wall and renumbered the other.
        const int k = Arc(e);
        if (k <= 0 || size_t(4 * k) > arcs.size()) continue;
        Point3D through(arcs[size_t(4 * k - 2)], arcs[size_t(4 * k - 1)], 0.0);
        Bend(e, through);
    }
}

bool CircleThroughPoints(const Point3D& a, const Point3D& b, const Point3D& c, Point3D& centre)
{
    if ((a.x == b.x && a.y == b.y) || (c.x == a.x && c.y == a.y) || (c.x == b.x && c.y == b.y)) return false;
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    // For a (0,0), b (2,0) and c (1,1), d is 4 and the centre comes out at (1,0).
    const double d = 2.0 * (bx * cy - by * cx);
    // Nearly collinear points would put the centre millions of spans away.
    const double span = std::max(std::hypot(bx, by), std::hypot(cx, cy));
    if (std::fabs(d) <= 1e-9 * span * span) return false;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    centre = Point3D(a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d, 0.0);
    return true;
}

bool ProjectOntoWall(const Point3D& p, const Point3D& s, const Point3D& e, Point3D& foot, double& distance)
{
    if (s.y == e.y) {
        if (!Between(p.x, s.x, e.x)) return false;
        foot = Point3D(p.x, s.y, 0.0);
        distance = std::fabs(s.y - p.y);
        return true;
    }
    if (s.x == e.x) {
        if (!Between(p.y, s.y, e.y)) return false;
        foot = Point3D(s.x, p.y, 0.0);
        distance = std::fabs(s.x - p.x);
        return true;
    }
    // The slope is neither zero nor infinite here, so 1 / w is defined. foot and distance are
    // written even when the result is false.
    const double w = (s.y - e.y) / (s.x - e.x);
    const double c = (e.y * s.x - s.y * e.x) / (s.x - e.x);
    foot.x = (p.y + p.x / w - c) / (w + 1.0 / w);
    foot.y = c + w * foot.x;
    foot.z = 0.0;
    distance = std::hypot(p.x - foot.x, p.y - foot.y);
    return Between(foot.x, s.x, e.x) && Between(foot.y, s.y, e.y);
}

int PickVertex(const std::vector<double>& outline, const Point3D& p, double size)
{
    const double h = size / 2.0;
    double best = h * std::sqrt(2.0);
    int found = -1;
    for (size_t j = 0; 4 * j + 3 < outline.size(); ++j) {
        const double x = outline[4 * j], y = outline[4 * j + 1];
        if (!(p.x - h < x && x < p.x + h && p.y - h < y && y < p.y + h)) continue;
        const double d = std::hypot(x - p.x, y - p.y);
        // The closing copy lies on vertex 0, and the strict comparison keeps index 0 for it.
        if (d < best) {
            best = d;
            found = int(j);
        }
    }
    return found;
}

int NearestStraightWall(const std::vector<double>& outline, const Point3D& p, Point3D& foot)
{
    int found = -1;
    double best = 0.0;
    const int n = int(outline.size() / 4);
    for (int j = 0; j + 1 < n; ++j) {
        const double* a = &outline[size_t(4 * j)];
        // a[4] to a[7] belong to vertex j + 1, so a[6] is the arc number of wall j.
        if (a[6] != 0) continue;
        Point3D f;
        double d = 0.0;
        if (!ProjectOntoWall(p, Point3D(a[0], a[1], 0), Point3D(a[4], a[5], 0), f, d)) continue;
        if (found < 0 || d < best) {
            found = j;
            best = d;
            foot = f;
        }
    }
    return found;
}
