/*
 * Checks the plan geometry of CRoom, mostly with tables of small outlines whose results can be
 * worked out by hand, and the resampling of evacuation routes. An outline with optional arc walls
 * is flattened into straight segments, and the triangulation and floor area are compared with that
 * flattened form. ComputeFloorArea also rebuilds the flattened points, the wall map and the wall
 * colours, so a test that changes the outline, arcs or colours directly calls it before looking at
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "model/room.h"
#include "tests/test_rooms.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-9;

namespace {

// A room of straight walls through the given plan points (closed here).
CRoom Outline(std::vector<std::pair<double, double>> points)
{
    // The list must hold at least one point. It is a copy, so the shared constants below stay
    // open.
    points.push_back(points.front());
    return MakeRoom(points);
}

// These three run clockwise, which gives a negative signed area. The L lacks a 5 x 5 corner,
// leaving 75. The notch's point (5, 2) cuts a triangle of 10 x 2 / 2 = 10 from the square, leaving
// 90.
const std::vector<std::pair<double, double>> kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const std::vector<std::pair<double, double>> kLShape = {{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}};
const std::vector<std::pair<double, double>> kNotch = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 2}};

// The default square with its wall 1, (0,10) to (10,10), an arc about the centre
// given, through the point given.
CRoom SquareWithArc(double cx, double cy, double tx, double ty)
{
    CRoom room;
    // An outline point takes four numbers, and the third one marks an arc. The mark sits on the
    // point where the wall ends: point 2, (10,10), for wall 1.
    room.m_outline[4 * 2 + 2] = 1.0;
    room.m_arcs = {cx, cy, tx, ty};
    // Called for its side effect: the constructor's flattened outline is still the plain square.
    room.ComputeFloorArea();
    return room;
}

// Flattened points take four numbers too, with x first and y second. Index m_flatCount is valid
// and holds the closing point.
double FlatX(const CRoom& r, int i) { return r.m_flatOutline[size_t(4 * i)]; }
double FlatY(const CRoom& r, int i) { return r.m_flatOutline[size_t(4 * i + 1)]; }

}  // namespace

TEST(Outline, DefaultSquareFlattensToItsCorners)
{
    CRoom room;
    EXPECT_EQ(room.m_flatCount, 4);
    EXPECT_EQ(std::vector<int>(room.m_wallMap.begin(), room.m_wallMap.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    // The signed area of the 10 x 10 square, negative because it runs clockwise. The sign alone is
    // what m_orientation holds.
    EXPECT_DOUBLE_EQ(room.ComputeOrientation(), -100.0);
    EXPECT_EQ(room.m_orientation, -1);
}

TEST(Outline, ArcWallsFlattenIntoTwentySegmentsOnTheThroughPointsSide)
{
    // In the third case the centre lies below the wall, at distance sqrt(25 + 4) from its ends.
    // The through point is straight below the centre, so the arc has to take more than half the
    // circle.
    struct Case {
        const char* what;
        double cx, cy, tx, ty;
        double midX, midY;  // the middle point of the flattened arc
        double minY;        // lowest y of the arc's inner points
    } cases[] = {
        {"bulging out", 5, 10, 5, 15, 5, 15, 10},
        {"bulging in", 5, 10, 5, 5, 5, 5, 5},
        {"the long way round", 5, 8, 5, 8 - std::sqrt(29.0), 5, 8 - std::sqrt(29.0), 8 - std::sqrt(29.0)},
    };
    for (const Case& c : cases) {
        CRoom room = SquareWithArc(c.cx, c.cy, c.tx, c.ty);
        // Three straight walls plus 20 arc segments. Point 1 starts the arc, 2 to 20 lie inside
        // it, 21 ends it, and 11 is therefore its middle.
        ASSERT_EQ(room.m_flatCount, 23) << c.what;
        double radius = std::hypot(0 - c.cx, 10 - c.cy);
        double lowest = 1e9;
        for (int i = 2; i <= 20; i++) {
            EXPECT_NEAR(std::hypot(FlatX(room, i) - c.cx, FlatY(room, i) - c.cy), radius, 1e-4) << c.what;
            lowest = std::min(lowest, FlatY(room, i));
        }
        EXPECT_NEAR(FlatX(room, 11), c.midX, 1e-3) << c.what;
        EXPECT_NEAR(FlatY(room, 11), c.midY, 1e-3) << c.what;
        // A one-sided check: if lowest is above minY, max returns lowest and the values are equal.
        // It fails just when an inner point lies more than 1e-3 below minY.
        EXPECT_NEAR(std::max(lowest, c.minY), lowest, 1e-3) << c.what;
        // Compared exactly, because the end has to be the outline's own corner and not a point
        // computed from the angle.
        EXPECT_EQ(FlatX(room, 21), 10.0) << c.what;  // the arc's end vertex starts the next wall
        EXPECT_EQ(FlatY(room, 23), FlatY(room, 0)) << c.what;
        for (int i = 1; i <= 20; i++) EXPECT_EQ(room.m_wallMap[size_t(i)], 1) << c.what << " " << i;
        EXPECT_EQ(room.m_wallMap[21], 2) << c.what;
    }
}

TEST(Outline, ArcMarkersAndArcRecordsThatDoNotMatch)
{
    // Two records for one arc wall: the extra one adds no points.
    CRoom extra = SquareWithArc(5, 10, 5, 15);
    extra.m_arcs.insert(extra.m_arcs.end(), {1, 1, 2, 2});
    extra.ComputeFloorArea();
    EXPECT_EQ(extra.m_flatCount, 23);
    // The origin is a real corner at the first and the closing point. Anywhere else, (0, 0) would
    // be a slot that was reserved for the extra record and left unfilled.
    for (int i = 0; i <= extra.m_flatCount; i++)
        EXPECT_FALSE(FlatX(extra, i) == 0 && FlatY(extra, i) == 0 && i != 0 && i != extra.m_flatCount) << i;

    // Two arc markers and one record: the second arc wall stays straight.
    CRoom missing = SquareWithArc(5, 10, 5, 15);
    // Marks wall 2 as an arc as well. It has no centre or through point to use, so the total stays
    // 20 + 3 segments, and both arrays hold 24 entries with the closing one.
    missing.m_outline[4 * 3 + 2] = 1.0;
    missing.ComputeFloorArea();
    EXPECT_EQ(missing.m_flatCount, 23);
    EXPECT_EQ(missing.m_flatOutline.size(), size_t(4 * 24));
    EXPECT_EQ(missing.m_wallMap.size(), 24u);
}

TEST(Outline, ShortColourListGivesDefaultWallColours)
{
    CRoom room;
    // Three entries are too few for four walls. The colours must still come out as 4 x 3 = 12
    // values, and the checks look at the first and the last.
    room.m_wallColours.resize(3);
    room.ComputeFloorArea();
    ASSERT_EQ(room.m_walls.quadColours.size(), 12u);
    EXPECT_EQ(room.m_walls.quadColours[0], 192);
    EXPECT_EQ(room.m_walls.quadColours[11], 102);
}

TEST(PointInRoom, Table)
{
    // Floor and ceiling count as inside: z = 0 and z = 3 pass, -0.01 and 3.01 do not. Points on
    // the outline depend on the edge: (5, 0) on the square's lower side is inside, (5, 10) on its
    // upper side is outside. The table pins this down, so a change of a comparison in the crossing
    // test shows up here.
    struct Case {
        const std::vector<std::pair<double, double>>* outline;
        double x, y, z;
        int inside;
    } cases[] = {
        {&kSquare, 5, 5, 1, 1},     {&kSquare, 5, 5, 3, 1},       {&kSquare, 5, 5, 3.01, 0},
        {&kSquare, 5, 5, -0.01, 0}, {&kSquare, 0, 0, 1, 1},       {&kSquare, 15, 5, 1, 0},
        {&kSquare, 5, 0, 1, 1},     {&kSquare, 5, 10, 1, 0},      {&kSquare, 5, 5, 0, 1},
        {&kNotch, 5, 7, 1, 1},      {&kNotch, 5, 1, 1, 0},        {&kNotch, 5, 2, 1, 1},
        {&kLShape, 2, 8, 1, 1},     {&kLShape, 8, 8, 1, 0},       {&kLShape, 8, 2, 1, 1},
        {&kLShape, 7, 5, 1, 0},     {&kLShape, 2, 2, 1, 1},       {&kLShape, 5, 2, 1, 1},
        {&kLShape, 11, 2, 1, 0},    {&kLShape, -1, 5, 1, 0},
    };
    for (const Case& c : cases) {
        CRoom room = Outline(*c.outline);
        EXPECT_EQ(room.IsPointInside(c.x, c.y, c.z), c.inside) << c.x << ", " << c.y << ", " << c.z;
        EXPECT_EQ(room.ContainsPoint(Point3D(c.x, c.y, c.z)), c.inside);
    }
}

TEST(IntersectLines, Table)
{
    // The numbers are the ends of the first segment, then those of the second. Result 1 means that
    // the segments meet, 2 that their lines meet beyond an end, and 0 that they are parallel, even
    // when they overlap on one line. Ends have a small tolerance: a crossing at 1.0005 still
    // counts for a segment that stops at 1.
    struct Case {
        double s[8];
        int result;
        double x, y;
    } cases[] = {
        {{0, 0, 10, 0, 5, -1, 5, 1}, 1, 5, 0},
        {{0, 0, 10, 0, 0, 1, 10, 1}, 0, 0, 0},
        {{0, 0, 1, 0, 2, -1, 2, 1}, 2, 2, 0},
        {{0, 0, 1, 0, 1.0005, -1, 1.0005, 1}, 1, 1.0005, 0},
        {{0, 0, 0, 5, 0, 1, 0, 9}, 0, 0, 0},
        {{0, 0, 4, 4, 0, 4, 4, 0}, 1, 2, 2},
    };
    for (const Case& c : cases) {
        CRoom room;
        const double* s = c.s;
        EXPECT_EQ(room.IntersectLines(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.result);
        // Parallel lines have no crossing point to compare.
        if (c.result == 0) continue;
        EXPECT_NEAR(room.m_intersectX, c.x, 1e-12);
        EXPECT_NEAR(room.m_intersectY, c.y, 1e-12);
        double mx = 0, my = 0;
        EXPECT_EQ(CRoom::IntersectLines(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], mx, my), c.result);
        // Exact equality, since both overloads are expected to do the same arithmetic.
        EXPECT_EQ(mx, room.m_intersectX);
        EXPECT_EQ(my, room.m_intersectY);
    }
}

TEST(Outline, SimpleOutlines)
{
    EXPECT_EQ(Outline(kSquare).IsOutlineSimple(), 1);
    EXPECT_EQ(Outline(kLShape).IsOutlineSimple(), 1);
    // The sides (0,0) to (10,10) and (10,0) to (0,10) cross at (5, 5).
    EXPECT_EQ(Outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).IsOutlineSimple(), 0);
}

TEST(FloorTriangulation, Table)
{
    // A result of 0 is success. A simple outline of n corners gives n - 2 triangles, so 4 for the
    // six corners of the L in either direction. A corner in the middle of a straight side counts
    // too: five corners, three triangles.
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> outline;
        int result;
        size_t triangles;
        double area;
    } cases[] = {
        {"square", kSquare, 0, 2, 100},
        {"L-shape", kLShape, 0, 4, 75},
        {"notch", kNotch, 0, 3, 100 - 10},
        {"extra vertex mid-side", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, 0, 3, 100},
        {"counter-clockwise L", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, 0, 4, 75},
    };
    for (const Case& c : cases) {
        CRoom room = Outline(c.outline);
        EXPECT_EQ(room.TriangulateFloor(), c.result) << c.what;
        EXPECT_EQ(room.m_floorTriangles.size(), c.triangles) << c.what;
        EXPECT_NEAR(room.ComputeFloorArea(), c.area, kTolerance) << c.what;
        EXPECT_NEAR(room.m_floorArea, c.area, kTolerance) << c.what;
        std::vector<double> xy;
        // Includes the closing point, hence m_flatCount + 1 points. The absolute value below
        // removes the sign that comes from the direction of the outline.
        for (int i = 0; i <= room.m_flatCount; i++)
            xy.insert(xy.end(), {room.m_flatOutline[size_t(4 * i)], room.m_flatOutline[size_t(4 * i + 1)]});
        EXPECT_NEAR(std::fabs(PolygonArea(xy.data(), room.m_flatCount + 1)), c.area, kTolerance) << c.what;
    }
}

TEST(FloorTriangulation, OutlinesWithoutEarsFailInBoundedSteps)
{
    const std::vector<std::pair<double, double>> outlines[] = {
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                 // bow-tie
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},                     // collinear
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}},  // wound twice
    };
    for (const auto& outline : outlines) {
        // The clock starts before the room is built, so the limit covers the work done while
        // setting the outline as well as the triangulation.
        auto start = std::chrono::steady_clock::now();
        CRoom room = Outline(outline);
        EXPECT_EQ(room.TriangulateFloor(), 1);
        // After a failed triangulation the area has no expected value, but it must not be infinite
        // or NaN.
        EXPECT_TRUE(std::isfinite(room.ComputeFloorArea()));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    // Many points on one line: still bounded.
    std::vector<std::pair<double, double>> line;
    for (int i = 0; i < 400; i++) line.emplace_back(i, 0);
    CRoom room = Outline(line);
    EXPECT_EQ(room.TriangulateFloor(), 1);
}

TEST(OutlineDegenerate, EmptyAndTinyOutlinesGiveEmptyGeometry)
{
    CRoom room;
    room.m_outline.clear();
    room.m_wallCount = -1;
    // Has to come first: the constructor left four flattened points, and the queries below would
    // still see the square. With nothing to enclose or cross, no point is inside, the outline
    // counts as simple and the ray hits nothing.
    EXPECT_EQ(room.ComputeFloorArea(), 0.0);
    EXPECT_EQ(room.m_flatCount, 0);
    EXPECT_EQ(room.IsPointInside(0, 0, 1), 0);
    EXPECT_EQ(room.IsOutlineSimple(), 1);
    LuminairePlacement p;
    EXPECT_EQ(room.TraceRay(p), 0);
}

TEST(RouteResample, Table)
{
    // Points are spaced evenly along the path, not per side. The route 3 + 4 = 7 long with 8
    // points has steps of 1 and meets its corner at the fourth point. From (4, 0) to (0, 3) the
    // length is 5, so the middle one of 3 points is (2, 1.5). Asking for 1 still gives both ends,
    // and a single vertex is repeated n times.
    struct Case {
        std::vector<Point3D> vertices;
        int n;
        std::vector<std::pair<double, double>> expected;
    } cases[] = {
        {{Point3D(0, 0, 1.2), Point3D(10, 0, 0)},
         11,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}},
        {{Point3D(0, 0, 1.2), Point3D(3, 0, 0), Point3D(3, 4, 0)},
         8,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {{Point3D(0, 0, 1.2), Point3D(3, 0, 0), Point3D(3, 4, 0)}, 1, {{0, 0}, {3, 4}}},
        {{Point3D(0, 0, 1.2), Point3D(3, 0, 0), Point3D(3, 4, 0)}, 2, {{0, 0}, {3, 4}}},
        {{Point3D(4, 0, 1.2), Point3D(0, 3, 0)}, 3, {{4, 0}, {2, 1.5}, {0, 3}}},
        {{Point3D(2, 2, 1.2)}, 4, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        EvacuationRoute route;
        route.vertices = c.vertices;
        route.pointCount = int(c.vertices.size());
        route.Resample(c.n);
        ASSERT_EQ(route.resampled.size(), c.expected.size()) << c.n;
        for (size_t i = 0; i < c.expected.size(); i++) {
            EXPECT_NEAR(route.resampled[i].x, c.expected[i].first, kTolerance) << c.n << " point " << i;
            EXPECT_NEAR(route.resampled[i].y, c.expected[i].second, kTolerance) << c.n << " point " << i;
            // The height comes from the first vertex: the others have z = 0 here and must not be
            // blended in.
            EXPECT_EQ(route.resampled[i].z, 1.2);
        }
    }
    // Steps that do not add up exactly never walk past the last vertex.
    EvacuationRoute route;
    // A zigzag of six sides, each sqrt(0.1) long, split into 996 steps. Neither length is exact in
    // binary, so the summed steps can end slightly past the total.
    for (int i = 0; i < 7; i++) route.vertices.emplace_back(0.1 * i, 0.3 * (i % 2), 0);
    EXPECT_EQ(route.ResampledPoints(997).size(), 997u);
}
