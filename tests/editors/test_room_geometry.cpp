// The room editor's geometry: outline edits keep arcs numbered in wall order, doors
// turn into the room, picking, and arcs followed by a trace.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "editors/room_doors.h"
#include "editors/room_outline.h"
#include "editors/room_trace.h"

namespace {

// A closed outline from x, y pairs with the arc numbers given per vertex.
std::vector<double> Outline(const std::vector<std::array<double, 3>>& v)
{
    std::vector<double> o;
    // Each vertex becomes four doubles: x, y, the number of the arc on the wall that ends there,
    // and a constant 3.0. {4, 4, 1} thus puts arc 1 on the wall arriving at (4, 4); 0 means a
    // straight wall.
    for (const auto& p : v) o.insert(o.end(), {p[0], p[1], p[2], 3.0});
    // The closing copy repeats the first vertex with arc number 0, so the closing wall starts out
    // straight. v must hold at least one vertex.
    o.insert(o.end(), {v[0][0], v[0][1], 0.0, 3.0});
    return o;
}

std::vector<int> ArcNumbers(const std::vector<double>& o)
{
    std::vector<int> n;
    for (size_t i = 0; 4 * i + 3 < o.size(); ++i) n.push_back(int(o[4 * i + 2]));
    return n;
}

// Every arc wall's record describes a circle through both its ends.
void ExpectArcsFit(const std::vector<double>& o, const std::vector<double>& arcs, const char* what)
{
    // Wall i runs from vertex i - 1 to vertex i, so the loop starts at 1 and the first vertex's
    // own number is not looked at.
    for (size_t i = 1; 4 * i + 3 < o.size(); ++i) {
        const int k = int(o[4 * i + 2]);
        if (k == 0) continue;
        // Arc numbers count from 1: arc k fills arcs[4k - 4] to arcs[4k - 1] with its centre and
        // then its through point. A failed assertion leaves this helper, not the calling test,
        // before the record is read out of bounds.
        ASSERT_LE(size_t(4 * k), arcs.size()) << what;
        const double* a = &arcs[size_t(4 * (k - 1))];
        const double r = std::hypot(o[4 * i] - a[0], o[4 * i + 1] - a[1]);
        EXPECT_NEAR(std::hypot(o[4 * i - 4] - a[0], o[4 * i - 3] - a[1]), r, 1e-9) << what << " wall " << i;
        EXPECT_NEAR(std::hypot(a[2] - a[0], a[3] - a[1]), r, 1e-9) << what << " wall " << i;
    }
}

TEST(RoomOutline, EditsKeepArcsNumberedInWallOrder)
{
    // A square (0,0) (0,4) (4,4) (4,0) whose walls 1 and 2 carry arcs 1 and 2, bulging out.
    const std::vector<double> twoArcs = {2, 0.25, 2, 4.5, 0.25, 2, 4.5, 2};
    // Bend takes the index of the vertex where its wall ends, with 0 for the closing wall. The
    // numbers include the closing copy, so bending the closing wall shows up as a 3 in the fifth
    // place.
    struct Case {
        const char* what;
        std::function<void(OutlineRef&)> edit;
        std::vector<int> numbers;
        size_t records;
    } cases[] = {
        {"the closing wall bent: arc 3 appended", [](OutlineRef& o) { o.Bend(0, Point3D(2, -1, 0)); },
         {0, 0, 1, 2, 3}, 3},
        {"wall 0 bent: arc 1 first, the others 2 and 3", [](OutlineRef& o) { o.Bend(1, Point3D(-0.5, 2, 0)); },
         {0, 1, 2, 3, 0}, 3},
        {"a bend back onto the chord straightens and renumbers",
         [](OutlineRef& o) { o.Bend(2, Point3D(2, 4, 0)); }, {0, 0, 0, 1, 0}, 1},
        {"a bend onto the wall's end straightens", [](OutlineRef& o) { o.Bend(3, Point3D(4, 0, 0)); },
         {0, 0, 1, 0, 0}, 1},
        {"a drag straightens both walls at the vertex", [](OutlineRef& o) { o.Move(2, 5, 5); }, {0, 0, 0, 0, 0}, 0},
        {"deleting between two arcs leaves one straight wall", [](OutlineRef& o) { EXPECT_TRUE(o.Remove(2)); },
         {0, 0, 0, 0}, 0},
        {"a typed vertex keeps its arc through its through point",
         [](OutlineRef& o) { o.Place(3, 4.5, 0.5); }, {0, 0, 1, 2, 0}, 2},
        {"a vertex typed onto the through point's line straightens",
         [](OutlineRef& o) { o.Place(3, 5, 0); }, {0, 0, 1, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        std::vector<double> v = Outline({{0, 0, 0}, {0, 4, 0}, {4, 4, 1}, {4, 0, 2}});
        std::vector<double> arcs = twoArcs;
        // The edit works on v and arcs through o, so the checks below read the two vectors
        // directly and each case needs fresh copies.
        OutlineRef o{v, arcs};
        c.edit(o);
        EXPECT_EQ(ArcNumbers(v), c.numbers) << c.what;
        // Straightening a wall must also drop its record: with arc 1 gone, the old arc 2 becomes
        // number 1 and four doubles remain.
        EXPECT_EQ(arcs.size(), 4 * c.records) << c.what;
        EXPECT_EQ(v[0], v[v.size() - 4]) << c.what;
        EXPECT_EQ(v[1], v[v.size() - 3]) << c.what;
        // Placing vertex 3 at (4.5, 0.5) changes the chord, so arc 2 needs a new centre to still
        // pass through (4.5, 2). At (5, 0) the points (4, 4), (4.5, 2) and (5, 0) are in line and
        // no circle exists.
        ExpectArcsFit(v, arcs, c.what);
    }
}

TEST(RoomOutline, CirclesProjectionsAndPicks)
{
    Point3D centre;
    EXPECT_TRUE(CircleThroughPoints({0, 0, 0}, {4, 0, 0}, {2, 2, 0}, centre));
    EXPECT_NEAR(centre.x, 2, 1e-12);
    EXPECT_NEAR(centre.y, 0, 1e-12);
    EXPECT_FALSE(CircleThroughPoints({0, 0, 0}, {4, 0, 0}, {8, 0, 0}, centre)) << "collinear";
    // A rise of 1e-12 over a chord of 4 would mean a radius of about 2e12, so near-collinear
    // points are refused as well as exact ones.
    EXPECT_FALSE(CircleThroughPoints({0, 0, 0}, {4, 0, 0}, {2, 1e-12, 0}, centre)) << "as good as collinear";

    Point3D foot;
    double d = 0;
    EXPECT_TRUE(ProjectOntoWall({1, 3, 0}, {0, 0, 0}, {4, 4, 0}, foot, d));
    EXPECT_NEAR(foot.x, 2, 1e-12);
    EXPECT_NEAR(foot.y, 2, 1e-12);
    EXPECT_NEAR(d, std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(ProjectOntoWall({5, 6, 0}, {0, 0, 0}, {4, 4, 0}, foot, d)) << "beyond the wall's end";

    const std::vector<double> v = Outline({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}});
    EXPECT_EQ(PickVertex(v, {0.1, 0.1, 0}, 0.4), 0) << "vertex 1 before its closing copy";
    // The 0.4 is the full side of the pick square, so a vertex must be less than 0.2 away in x and
    // in y. Here x is off by exactly 0.2 and misses; 0.1 in the next line hits.
    EXPECT_EQ(PickVertex(v, {0.2, 3.9, 0}, 0.4), -1) << "on the square's edge: open bounds";
    EXPECT_EQ(PickVertex(v, {0.1, 3.9, 0}, 0.4), 1);
}

TEST(RoomDoors, TheLeafOpensIntoTheRoomOnSideZeroWhateverTheOrientation)
{
    struct Case {
        const char* what;
        std::vector<double> outline;
        int side;
        double tipY;   // the leaf tip's y for a door on the wall y = 0
        double jambX;  // the far jamb's x
    } cases[] = {
        {"counter-clockwise, inwards", Outline({{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}), 0, 1, 6},
        {"counter-clockwise, outwards", Outline({{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}}), 1, -1, 6},
        {"clockwise, inwards", Outline({{0, 0, 0}, {0, 6, 0}, {10, 6, 0}, {10, 0, 0}}), 0, 1, 6},
        {"clockwise, outwards", Outline({{0, 0, 0}, {0, 6, 0}, {10, 6, 0}, {10, 0, 0}}), 1, -1, 6},
    };
    for (const Case& c : cases) {
        RoomDoor door;
        door.width = 1;
        door.selected = c.side;
        // FindDoorWall also writes the foot of the point, (5, 0), into door.hinge.
        // BuildDoorTemplate starts from that hinge, so the two calls must keep this order.
        const int wall = FindDoorWall(c.outline, {5, 0.4, 0}, door.hinge);
        ASSERT_GE(wall, 0) << c.what;
        BuildDoorTemplate(door, c.outline, wall);
        EXPECT_NEAR(door.hinge.x, 5, 1e-12) << c.what;
        EXPECT_NEAR(door.swingB.y, c.tipY, 1e-12) << c.what;
        EXPECT_NEAR(door.swingA.x, c.jambX, 1e-12) << c.what;
        EXPECT_NEAR(door.swingA.y, 0, 1e-12) << c.what;
    }
    RoomDoor door;
    const std::vector<double> square = Outline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    EXPECT_EQ(FindDoorWall(square, {-1, -1, 0}, door.hinge), -1) << "beyond every wall's end";
    const std::vector<double> round = Outline({{0, 0, 0}, {4, 0, 1}, {4, 4, 2}, {0, 4, 3}});
    // The arc along the bottom is nearer but is skipped. This index counts walls by their starting
    // vertex, so the closing wall is 3 here, whereas Bend calls it 0.
    EXPECT_EQ(FindDoorWall(round, {2, 0.1, 0}, door.hinge), 3) << "only the straight closing wall";
}

TEST(RoomTrace, AnArcFollowedEitherWayKeepsItsCircleAndSide)
{
    // The drawing: an arc about (5, 0) counter-clockwise from (10, 0) to (0, 0), over the top.
    DxfGeometry dxf;
    dxf.points = {{10, 0, 0}, {0, 0, 0}};
    DxfSegment arc;
    arc.start = 0;
    arc.end = 1;
    arc.centre = Point3D(5, 0, 0);
    arc.direction = -1;
    arc.straight = 0;
    dxf.segments = {arc};
    for (bool reversed : {false, true}) {
        RoomTrace t;
        int asked = 0;
        // The callback counts the questions and answers yes each time, since the incremented count
        // is above 0.
        t.followArc = [&] { return ++asked > 0; };
        const Point3D a = reversed ? dxf.points[1] : dxf.points[0], b = reversed ? dxf.points[0] : dxf.points[1];
        t.Add(dxf, a, 0);
        t.Add(dxf, b, 0);
        t.Add(dxf, {5, -3, 0}, 0);
        EXPECT_EQ(t.Add(dxf, a, 0), 0);
        ASSERT_TRUE(t.closed);
        // Of the three sides traced, just the one from a to b matches the drawing's segment, so
        // the question comes once.
        EXPECT_EQ(asked, 1) << reversed;
        std::vector<double> outline, arcs;
        ASSERT_TRUE(t.ToOutline(2.8, outline, arcs));
        EXPECT_EQ(ArcNumbers(outline), (std::vector<int>{0, 1, 0, 0})) << reversed;
        ASSERT_EQ(arcs.size(), 4u);
        EXPECT_NEAR(std::hypot(arcs[2] - 5, arcs[3]), 5, 1e-9) << reversed;
        EXPECT_GT(arcs[3], 0) << reversed << ": the through point is on the drawing's arc, over the top";
        // The through point lies on the half of the arc nearer the wall's end: x below 5 when the
        // wall ends at (0, 0), above 5 when reversed. Negating both sides lets one comparison
        // cover both.
        EXPECT_GT(reversed ? arcs[2] : -arcs[2], reversed ? 5 : -5) << reversed << ": near the wall's end";
    }
    RoomTrace t;
    t.Add(dxf, {0, 0, 0}, 0);
    t.Add(dxf, {3, 0, 0}, 0);
    EXPECT_EQ(t.Close(dxf), 396);
    std::vector<double> outline, arcs;
    EXPECT_FALSE(t.ToOutline(3, outline, arcs));
    EXPECT_EQ(FindDxfPoint(dxf, {9.9, 0.05, 0}, 0.2), 0);
    // (5, 5) lies on the arc itself, but the search looks at the drawing's points and not along
    // its segments.
    EXPECT_EQ(FindDxfPoint(dxf, {5, 5, 0}, 0.2), -1);
}

}  // namespace
