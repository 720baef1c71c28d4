/*
 * Tests the geometry that aims luminaires and decides whether they lie in a room. It starts with
 * the rotation of a local offset, goes on to rays traced through the default room of 10 by 10 by
 * 3, then counts a luminaire's body points inside the room, and ends with the plane and quad
 * helpers. Most tests walk a table of cases, so a new situation is usually one more row.
 */
#include <gtest/gtest.h>

#include "model/ray_geometry.h"
#include "model/room.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-6;

// Angles are in degrees about the fixed axes, and the order number picks the sequence: 0 to 5
// stand for 123, 132, 213, 231, 312 and 321, with 1 for x. Any other number in the table leaves
// the offset unrotated. For order 4 with x and z at 90, (1, 0, 0) goes to (0, 1, 0) about z and
// then to (0, 0, 1) about x. The position is added last.
TEST(TransformLocalPoint, SixOrders)
{
    struct Case {
        Point3D offset;
        double ax, ay, az;
        int order;
        Point3D expected;
    } cases[] = {
        {{1, 0, 0}, 0, 0, 90, 0, {0, 1, 0}},
        {{1, 0, 0}, 0, 0, 90, 5, {0, 1, 0}},
        {{0, 0, -1}, 90, 0, 0, 0, {0, 1, 0}},
        {{0, 0, -1}, 0, 90, 0, 3, {-1, 0, 0}},
        {{1, 0, 0}, 90, 0, 90, 4, {0, 0, 1}},  // "312": z first, then x
        {{1, 0, 0}, 90, 0, 90, 1, {0, 1, 0}},  // "132": x first, then z
        {{1, 0, 0}, 90, 90, 0, 0, {0, 0, -1}},  // "123"
        {{0, 1, 0}, 90, 90, 0, 2, {0, 0, 1}},  // "213": y leaves it, then x
        {{0, 1, 0}, 90, 90, 0, 0, {1, 0, 0}},  // "123": x first, then y
        {{0, 0, 1}, 0, 90, 90, 3, {0, 1, 0}},  // "231": y, then z
        {{0, 0, 1}, 0, 90, 90, 5, {1, 0, 0}},  // "321": z leaves it, then y
        {{1, 2, 3}, 30, 40, 50, 6, {1, 2, 3}},
        {{1, 2, 3}, 30, 40, 50, -1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Point3D r = CRoom::TransformLocalPoint(c.offset, Point3D(10, 20, 30), c.ax, c.ay, c.az, c.order);
        EXPECT_NEAR(r.x, c.expected.x + 10, 1e-7) << "order " << c.order;
        EXPECT_NEAR(r.y, c.expected.y + 20, 1e-7) << "order " << c.order;
        EXPECT_NEAR(r.z, c.expected.z + 30, 1e-7) << "order " << c.order;
    }
}

// With zero angles the ray points straight down, and the angles turn it as in TransformLocalPoint.
// The code is the number of the wall hit, -1 for the floor or -2 for the ceiling.
TEST(TraceRay, AimingInTheDefaultRoom)
{
    struct Case {
        const char* what;
        Point3D position, angles;
        int result, code;
        Point3D aim;
    } cases[] = {
        {"down", {5, 5, 2.5}, {0, 0, 0}, 1, -1, {5, 5, 0}},
        {"up", {5, 5, 2.5}, {180, 0, 0}, 1, -2, {5, 5, 3}},
        {"along -x", {5, 5, 2.5}, {0, 90, 0}, 1, 0, {0, 5, 2.5}},
        {"along +y", {5, 5, 2.5}, {90, 0, 0}, 1, 1, {5, 10, 2.5}},
        {"along -y", {5, 5, 2.5}, {-90, 0, 0}, 1, 3, {5, 0, 2.5}},
        {"too near a wall", {0.05, 5, 2.5}, {0, 90, 0}, 1, -99, {-7, -7, -7}},
        {"outside", {-5, 5, 2.5}, {0, 0, 0}, 0, -99, {-7, -7, -7}},
    };
    CRoom room;
    for (const Case& c : cases) {
        LuminairePlacement p;
        p.position = c.position;
        p.angles = c.angles;
        // A point outside the room serves as a marker: where nothing is hit it must still be
        // there. That holds both 0.05 from the wall, with result 1, and outside the room, with
        // result 0.
        p.aimingPoint = Point3D(-7, -7, -7);
        EXPECT_EQ(room.TraceRay(p), c.result) << c.what;
        EXPECT_EQ(p.aimingCode, c.code) << c.what;
        EXPECT_NEAR(p.aimingPoint.x, c.aim.x, kTolerance) << c.what;
        EXPECT_NEAR(p.aimingPoint.y, c.aim.y, kTolerance) << c.what;
        EXPECT_NEAR(p.aimingPoint.z, c.aim.z, kTolerance) << c.what;
    }
    std::vector<LuminairePlacement> all(2);
    all[0].position = Point3D(5, 5, 2.5);
    all[1].position = Point3D(2, 3, 1);
    room.TraceRays(all.data(), 2);
    EXPECT_EQ(all[1].aimingCode, -1);
    EXPECT_EQ(all[1].aimingPoint, Point3D(2, 3, 0));
}

// A model with a DIMX other than 0 is tested by four points and one with DIMX 0 by eight. At the
// room's corner (0, 0) only one of the four lies inside. A height of exactly 3.0, the ceiling,
// still counts as inside.
TEST(LuminaireBody, PointsInside)
{
    struct Case {
        int dimx, dimy, model;
        Point3D position;
        int inside;
    } cases[] = {
        {300, 200, 1, {5, 5, 1}, 4},
        {300, 200, 1, {0, 0, 1}, 1},
        {300, 200, 1, {-1, -1, 1}, 0},
        {300, 200, 1, {5, 5, 3.0}, 4},
        {300, 200, 1, {5, 5, 3.01}, 0},
        {0, 0, 1, {5, 5, 1}, 8},
        {0, 0, 1, {11, 5, 1}, 0},
        {0, 200, 1, {5, 0.05, 1}, 5},  // keyed on DIMX: a line along y, three points below the wall
        {300, 200, 2, {5, 5, 1}, 0},  // no such model
        {300, 200, 0, {5, 5, 1}, 0},
    };
    for (const Case& c : cases) {
        CRoom room;
        room.m_models.resize(1);
        room.m_models[0].DIMX = c.dimx;
        room.m_models[0].DIMY = c.dimy;
        LuminairePlacement p;
        // Model numbers start at 1, so 1 means m_models[0], while 0 and 2 name no model here and
        // count no points.
        p.modelNumber = c.model;
        p.position = c.position;
        EXPECT_EQ(room.CountLuminairePointsInside(p), c.inside)
            << c.dimx << "x" << c.dimy << " at " << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

TEST(RayHelpers, PlaneAndQuad)
{
    Point3D hit;
    // The last two inputs are points on an endless line: the hit at z = 0 lies beyond the second
    // one. There is no hit when the first point is already in the plane, when the line runs
    // parallel to it or when both points coincide.
    EXPECT_TRUE(LinePlaneIntersection(Point3D(0, 0, 1), 0, Point3D(1, 1, 2), Point3D(1, 1, 1), hit));
    EXPECT_EQ(hit, Point3D(1, 1, 0));
    EXPECT_FALSE(LinePlaneIntersection(Point3D(0, 0, 1), 0, Point3D(1, 1, 0), Point3D(1, 1, 1), hit));
    EXPECT_FALSE(LinePlaneIntersection(Point3D(0, 0, 1), 0, Point3D(1, 1, 2), Point3D(2, 1, 2), hit));
    EXPECT_FALSE(LinePlaneIntersection(Point3D(0, 0, 1), 0, Point3D(1, 1, 2), Point3D(1, 1, 2), hit));
    // Tells whether the first point lies ahead of the second, looking towards the third.
    EXPECT_EQ(IsInFront(Point3D(0, 0, 0), Point3D(0, 0, 1), Point3D(0, 0, 0.5)), 1);
    EXPECT_EQ(IsInFront(Point3D(0, 0, 2), Point3D(0, 0, 1), Point3D(0, 0, 0.5)), 0);
    // Takes three points, not two vectors: the edges from the first point are (1, 0, 0) and (0, 1,
    // 0).
    EXPECT_EQ(CrossProduct(Point3D(1, 1, 1), Point3D(2, 1, 1), Point3D(1, 2, 1)), Point3D(0, 0, 1));
    Point3D q0(0, 0, 0), q1(1, 0, 0), q2(1, 0, 1), q3(0, 0, 1);
    EXPECT_TRUE(IsPointInQuad(Point3D(0.5, 0, 0.5), q0, q1, q2, q3));
    // A point exactly on an edge counts as outside.
    EXPECT_FALSE(IsPointInQuad(Point3D(1, 0, 0.5), q0, q1, q2, q3));
    EXPECT_FALSE(IsPointInQuad(Point3D(1.5, 0, 0.5), q0, q1, q2, q3));
}
