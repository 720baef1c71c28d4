/*
 * Checks whether an imported outline is closed and whether two of its walls cross. Each wall gets
 * a bounding box, and an arc wall also 21 points along its curve, so the tests come down to
 * straight segments. Neighbouring walls share a corner, and there only a wall folding back along
 * the other counts; for walls further apart a shared end counts as well. The mode argument carries
 * this distinction through the helpers.
 */
#include "editors/room/outline_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

// The full turn the chord points are made with.
constexpr double kTurn = 6.283184;

double Cross(const Point3D& u, const Point3D& w) { return u.x * w.y - u.y * w.x; }

bool SameXY(const Point3D& a, const Point3D& b) { return a.x == b.x && a.y == b.y; }

bool SameRounded(const Point3D& a, const Point3D& b)
{
    // Chord points come from cos and sin and may miss a vertex by a hair, so corners are matched
    // to four decimals.
    return Round4(a.x) == Round4(b.x) && Round4(a.y) == Round4(b.y);
}

bool InRange(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

bool RangesOverlap(double a1, double a2, double b1, double b2)
{
    // Touching ranges overlap: 0 to 2 and 2 to 5 give 2 <= 2.
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}

// Decides segments that share an end point; nothing when they share none.
std::optional<bool> SharedEndCross(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
                                   bool touchCounts)
{
    const Point3D* shared = nullptr;
    const Point3D* first = nullptr;
    const Point3D* second = nullptr;
    if (SameXY(a, c)) shared = &a, first = &b, second = &d;
    else if (SameXY(a, d)) shared = &a, first = &b, second = &c;
    else if (SameXY(b, c)) shared = &b, first = &a, second = &d;
    else if (SameXY(b, d)) shared = &b, first = &a, second = &c;
    if (!shared) return std::nullopt;
    // Neighbours meet at this end anyway, so without touchCounts only segments leaving it in the
    // same direction cross.
    return touchCounts || IsOnSameRay(*first, *shared, *second);
}

// Vertical a-b against the non-vertical c-d.
bool VerticalCross(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d)
{
    if ((c.x < a.x && d.x < a.x) || (c.x > a.x && d.x > a.x)) return false;
    const double slope = (c.y - d.y) / (c.x - d.x);
    // The height of c-d at the x of a-b: with a-b at x = 2 and c-d from (0,1) to (4,3) it is 1 +
    // 0.5 * 2 = 2.
    const double y = c.y + slope * (a.x - c.x);
    return y > std::min(a.y, b.y) && y < std::max(a.y, b.y);
}

// Parallel segments meet only when they lie on one line and overlap.
bool CollinearOverlap(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d)
{
    const Point3D ab = b - a;
    const double scale = std::abs(ab.x) + std::abs(ab.y);
    // Cross products grow with the square of the lengths, so the tolerance does too.
    const double tolerance = 1e-12 * scale * (scale + std::abs(c.x - a.x) + std::abs(c.y - a.y));
    if (std::abs(Cross(ab, c - a)) > tolerance || std::abs(Cross(ab, d - a)) > tolerance) return false;
    return RangesOverlap(a.x, b.x, c.x, d.x) && RangesOverlap(a.y, b.y, c.y, d.y);
}

bool SlopedCross(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d)
{
    const double m1 = (a.y - b.y) / (a.x - b.x);
    const double m2 = (c.y - d.y) / (c.x - d.x);
    // Equal slopes would divide by zero below.
    if (m1 == m2) return CollinearOverlap(a, b, c, d);
    const double b1 = (b.y * a.x - b.x * a.y) / (a.x - b.x);
    const double b2 = (d.y * c.x - d.x * c.y) / (c.x - d.x);
    // Segments (0,0)-(4,4) and (0,4)-(4,0) have slopes 1 and -1 and intercepts 0 and 4, so x and y
    // are both 4 / 2 = 2.
    const double x = (b2 - b1) / (m1 - m2);
    const double y = (m1 * b2 - m2 * b1) / (m1 - m2);
    // On a sloping segment y settles x as well; a horizontal one is tested by x instead, since
    // rounding could push y off its single value.
    if (a.y != b.y && !InRange(y, a.y, b.y)) return false;
    if (c.y != d.y && !InRange(y, c.y, d.y)) return false;
    if (m1 == 0.0 && !InRange(x, a.x, b.x)) return false;
    if (m2 == 0.0 && !InRange(x, c.x, d.x)) return false;
    return true;
}

// An end chord of an arc against a segment of an adjacent wall: only a fold counts.
int EndChordFold(const Point3D& outer, const Point3D& far, const Point3D& s1, const Point3D& s2)
{
    if (!SameRounded(outer, s1)) return 0;
    // Here s2 and far leave the corner in one direction, so the wall lies back along the chord.
    if (IsOnSameRay(s2, s1, far)) return 1;
    if (!SameRounded(outer, s2)) return 0;
    return IsOnSameRay(s1, s2, far) || SegmentsCross(far, outer, s1, s2, true) ? 1 : 0;
}

int ChordSegmentCrossings(const ArcChords& p, const Point3D& s1, const Point3D& s2, int mode)
{
    // For neighbours the end chords may touch the shared corner, so EndChordFold judges them and
    // the loop covers chords 2 to 19. Counting stops at 2, which therefore means two or more.
    const int first = mode == kApartWalls ? 1 : 2;
    const int last = mode == kApartWalls ? 20 : 19;
    int count = 0;
    if (mode != kApartWalls) count += EndChordFold(p[0], p[1], s1, s2);
    for (int k = first; k <= last && count < 2; ++k)
        if (SegmentsCross(p[size_t(k - 1)], p[size_t(k)], s1, s2, true)) ++count;
    if (mode != kApartWalls && count < 2) count += EndChordFold(p[20], p[19], s1, s2);
    return std::min(count, 2);
}

// The outer point of chord i (1 or 20) and the other end of it.
const Point3D& OuterPoint(const ArcChords& p, int i) { return p[i == 1 ? 0 : 20]; }
const Point3D& InnerPoint(const ArcChords& p, int i) { return p[i == 1 ? 1 : 19]; }

bool ChordPairCross(const ArcChords& p, const ArcChords& q, int i, int j, int mode)
{
    const bool corner = (i == 1 || i == 20) && (j == 1 || j == 20);
    // End chords of neighbouring arcs touch at their common corner anyway, so only folding back
    // counts there.
    if (mode == kAdjacentWalls && corner && SameRounded(OuterPoint(p, i), OuterPoint(q, j)))
        return IsOnSameRay(InnerPoint(p, i), OuterPoint(p, i), InnerPoint(q, j));
    return SegmentsCross(p[size_t(i - 1)], p[size_t(i)], q[size_t(j - 1)], q[size_t(j)], true);
}

bool ChordsCross(const ArcChords& p, const ArcChords& q, int mode)
{
    if (mode != kAdjacentWalls && mode != kApartWalls) return false;
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j)
            if (ChordPairCross(p, q, i, j, mode)) return true;
    return false;
}

// One wall of the outline: its ends, for an arc wall its chord points, and the box
// around all of them.
struct Wall {
    Point3D start;
    Point3D end;
    std::optional<ArcChords> chords;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;

    // Only widens the box, which must therefore first be set to a point of the wall; otherwise the
    // origin would be included.
    void Enclose(const Point3D& p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Walls whose boxes are apart share no point.
    bool Apart(const Wall& o) const { return o.minX > maxX || o.maxX < minX || o.minY > maxY || o.maxY < minY; }
};

Point3D VertexAt(const std::vector<double>& outline, size_t i)
{
    return Point3D(outline[4 * i], outline[4 * i + 1], 0.0);
}

// The arc record an arc number names, when it names one.
std::optional<ArcWall> ArcOf(double number, const std::vector<double>& arcs)
{
    // The negated test also refuses NaN. Arc 3 needs 12 values in arcs.
    if (!(number >= 1.0) || number != std::floor(number) || number * 4.0 > double(arcs.size()))
        return std::nullopt;
    const size_t a = 4 * (size_t(number) - 1);
    // The two empty points, start and end, are filled in by WallsOf.
    return ArcWall{Point3D(arcs[a], arcs[a + 1], 0.0), Point3D(arcs[a + 2], arcs[a + 3], 0.0), {}, {}};
}

std::vector<Wall> WallsOf(const std::vector<double>& outline, const std::vector<double>& arcs)
{
    const size_t vertices = outline.size() / 4;
    std::vector<Wall> walls;
    for (size_t k = 0; k + 1 < vertices; ++k) {
        Wall wall{VertexAt(outline, k), VertexAt(outline, k + 1), std::nullopt};
        wall.minX = wall.maxX = wall.start.x;
        wall.minY = wall.maxY = wall.start.y;
        wall.Enclose(wall.end);
        // The arc number sits on the vertex where the wall ends.
        if (auto arc = ArcOf(outline[4 * (k + 1) + 2], arcs)) {
            arc->start = wall.start;
            arc->end = wall.end;
            wall.chords = ArcChordPoints(*arc);
            // A curve can bulge past its ends; without these points Apart could dismiss a wall
            // that it meets.
            for (const Point3D& p : *wall.chords) wall.Enclose(p);
        }
        walls.push_back(wall);
    }
    return walls;
}

bool WallsCross(const Wall& p, const Wall& q, int mode)
{
    if (p.chords && q.chords) return ChordsCross(*p.chords, *q.chords, mode);
    if (p.chords) return ChordSegmentCrossings(*p.chords, q.start, q.end, mode) > 0;
    if (q.chords) return ChordSegmentCrossings(*q.chords, p.start, p.end, mode) > 0;
    return SegmentsCross(p.start, p.end, q.start, q.end, mode == kApartWalls);
}

bool AnyWallsCross(const std::vector<Wall>& walls)
{
    const size_t count = walls.size();
    for (size_t k = 0; k + 1 < count; ++k) {
        if (WallsCross(walls[k], walls[k + 1], kAdjacentWalls)) return true;
        for (size_t m = k + 2; m < count; ++m) {
            // The outline is closed, so its first and last walls are neighbours: of four walls
            // only 0 and 2, and 1 and 3, are apart.
            const int mode = k == 0 && m == count - 1 ? kAdjacentWalls : kApartWalls;
            // Spares two distant arcs their 400 chord pair tests.
            if (mode == kApartWalls && walls[k].Apart(walls[m])) continue;
            if (WallsCross(walls[k], walls[m], mode)) return true;
        }
    }
    return false;
}

double AngleAbout(const Point3D& centre, const Point3D& p)
{
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    // atan2 is negative below the centre: -1.5708 becomes 4.7124.
    return angle < 0.0 ? angle + kTurn : angle;
}

// Brings the difference of two angles back into one turn: from 5 to 1 is -4, which becomes about
// 2.28.
double Positive(double angle) { return angle < 0.0 ? angle + kTurn : angle; }

}  // namespace

bool IsOnSameRay(const Point3D& p, const Point3D& q, const Point3D& r)
{
    const Point3D u = p - q;
    const Point3D w = r - q;
    // With q as the corner, parallel directions and a positive dot product mean the same way: from
    // (0,0), (1,1) and (2,2) match, (1,1) and (-2,-2) do not. A point equal to q gives false.
    return Cross(u, w) == 0.0 && u.x * w.x + u.y * w.y > 0.0;
}

bool SegmentsCross(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d, bool touchCounts)
{
    // The condition asks whether SharedEndCross reached a decision, so a decided false returns
    // here too. Vertical segments are sorted out next because they have no slope.
    if (auto shared = SharedEndCross(a, b, c, d, touchCounts)) return *shared;
    const bool abVertical = a.x == b.x;
    const bool cdVertical = c.x == d.x;
    if (abVertical && cdVertical) return a.x == c.x && RangesOverlap(a.y, b.y, c.y, d.y);
    if (abVertical) return VerticalCross(a, b, c, d);
    if (cdVertical) return VerticalCross(c, d, a, b);
    return SlopedCross(a, b, c, d);
}

// For example, 1.23456 gives 12346.1, cut to 12346, hence 1.2346.
double Round4(double x) { return std::trunc(x * 10000.0 + 0.5) * 0.0001; }

ArcChords ArcChordPoints(const ArcWall& arc)
{
    const double r = std::hypot(arc.end.x - arc.centre.x, arc.end.y - arc.centre.y);
    const double as = AngleAbout(arc.centre, arc.start);
    const double de = Positive(AngleAbout(arc.centre, arc.end) - as);
    const double dt = Positive(AngleAbout(arc.centre, arc.through) - as);
    // Both angles run counterclockwise from the start. If the through point comes before the end,
    // the arc turns that way, otherwise clockwise by the rest of the turn: end at 1.57 and through
    // at 3.14 give a sweep of about 4.71.
    const double direction = de > dt ? 1.0 : -1.0;
    const double sweep = de > dt ? de : kTurn - de;
    ArcChords points;
    for (int k = 0; k <= 20; ++k) {
        const double t = as + direction * k * sweep * 0.05;
        points[size_t(k)] = Point3D(arc.centre.x + r * std::cos(t), arc.centre.y + r * std::sin(t), 0.0);
    }
    return points;
}

int ArcSegmentCrossings(const ArcWall& arc, const Point3D& s1, const Point3D& s2, int mode)
{
    return ChordSegmentCrossings(ArcChordPoints(arc), s1, s2, mode);
}

bool ArcsCross(const ArcWall& arc1, const ArcWall& arc2, int mode)
{
    return ChordsCross(ArcChordPoints(arc1), ArcChordPoints(arc2), mode);
}

int CheckImportedOutline(const std::vector<double>& outline, const std::vector<double>& arcs)
{
    const size_t vertices = outline.size() / 4;
    // Closure is compared exactly and comes first, since AnyWallsCross treats the first and last
    // walls as neighbours. The result is 73 for an open outline or fewer than two vertices, 72 for
    // a crossing and 0 otherwise.
    if (vertices < 2 || !SameXY(VertexAt(outline, 0), VertexAt(outline, vertices - 1))) return 73;
    return AnyWallsCross(WallsOf(outline, arcs)) ? 72 : 0;
}
