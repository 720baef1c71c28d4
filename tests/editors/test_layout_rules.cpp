// The luminaire layout's rules without a window: picking, box selection, aiming,
// walls, turning, the clean-up outside the room and the drawing's points.
#include <gtest/gtest.h>

#include <cmath>

#include "editors/layout_rules.h"
#include "model/room.h"
#include "tests/editors/placements.h"
#include "tests/test_rooms.h"
#include "zkr/zkr.h"

namespace {

LuminairePlacement At(double x, double y, double z = 3.0)
{
    return PlacedAt(x, y, z);
}

// The result is an index into the list, or -1 when nothing lies closer than the radius.
TEST(LayoutRules, NearestLuminaireIsStrictlyInsideTheRadiusAndEarlierOnTies)
{
    // From (0, -2) the first two are both 2.236 away and the third 2.25, so that case really is a
    // tie for the nearest. The 0.25 has an exact binary value, which lets the case at the radius
    // test strict comparison without rounding.
    const Placements list = {At(1, 0), At(-1, 0), At(0, 0.25), At(4.9, 0)};
    struct Case {
        double x, y, radius;
        int expected;
    } cases[] = {
        {0, 0, 1.5, 2},     // the nearest of three
        {0, -0.5, 1.2, 2},  // (0, 0.25) at 0.75 beats the two at 1.118
        {0, 0, 0.25, -1},   // exactly at the radius: not found
        {0, -3, 0.5, -1},   // nothing near
        {0, -2, 2.3, 0},    // (1,0) and (-1,0) tie: the earlier
        {9.8, 0, 5.0, 3},   // a wide capture radius picks one 4.9 m away
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNearestLuminaire(list, c.x, c.y, c.radius), c.expected) << c.x << "," << c.y << " r " << c.radius;
}

TEST(LayoutRules, BoxSelectsTheSameWhicheverWayItIsDrawnEdgesIncluded)
{
    Placements list = {At(1, 1), At(2, 2), At(3, 3), At(2, 3.01)};
    // Selected beforehand to show that a box replaces the selection instead of adding to it. The
    // point lies just 0.01 above the box, while (1, 1) and (3, 3) sit on its corners.
    list[3].selected = 1;
    for (auto corners : {std::array<double, 4>{1, 1, 3, 3}, std::array<double, 4>{3, 3, 1, 1},
                         std::array<double, 4>{1, 3, 3, 1}}) {
        SelectInBox(list, corners[0], corners[1], corners[2], corners[3]);
        EXPECT_EQ(list[0].selected + list[1].selected + list[2].selected, 3);
        EXPECT_EQ(list[3].selected, 0) << "a placement outside the box is unselected";
        EXPECT_EQ(CountSelected(list), 3);
    }
    ClearSelection(list);
    EXPECT_EQ(CountSelected(list), 0);
}

// The luminaire's local downward axis turned by the aimed angles in their order.
Point3D AimedAxis(const LuminairePlacement& p)
{
    return CRoom::TransformLocalPoint(Point3D(0, 0, -1), Point3D(0, 0, 0), p.angles.x, p.angles.y, p.angles.z,
                                      p.rotationOrder);
}

// Checks the direction reached, not the angles, for 26 directions from each of three positions;
// rotationOrder must be 1 because the angles are meant for that order.
TEST(LayoutRules, AimingTurnsTheAxisTowardsThePoint)
{
    const double from[][3] = {{0, 0, 3}, {0, 0, 0}, {2, -1, 2.5}};
    for (const auto& f : from)
        for (double dx : {-1.0, 0.0, 1.0})
            for (double dy : {-1.0, 0.0, 1.0})
                for (double dz : {-1.0, 0.0, 1.0}) {
                    // An offset of zero has no direction to compare with; that case is tested with
                    // the known angles.
                    if (dx == 0 && dy == 0 && dz == 0) continue;
                    LuminairePlacement p = At(f[0], f[1], f[2]);
                    AimLuminaireAt(p, f[0] + dx, f[1] + dy, f[2] + dz);
                    // Turning keeps the axis at length 1, so the offset is scaled to match: (1, 1,
                    // 0) gives 0.7071 in x and y.
                    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
                    const Point3D axis = AimedAxis(p);
                    EXPECT_EQ(p.rotationOrder, 1);
                    EXPECT_NEAR(axis.x, dx / len, 1e-6) << dx << " " << dy << " " << dz;
                    EXPECT_NEAR(axis.y, dy / len, 1e-6) << dx << " " << dy << " " << dz;
                    EXPECT_NEAR(axis.z, dz / len, 1e-6) << dx << " " << dy << " " << dz;
                }
}

TEST(LayoutRules, AimingAnglesOfTheKnownCasesAndTheLuminairesOwnPoint)
{
    // The luminaire hangs at (0, 0, 3), so a target at height 3 is horizontal and the first row
    // points straight down. With no offset in x the z angle is 180 and the x angle alone carries
    // the direction: 0 for down, 270 for along y.
    struct Case {
        double ax, ay, az, angleX, angleZ;
    } cases[] = {
        {0, 0, 0, 0.0, 180.0},
        {1, 0, 3, 90.0, 270.0},
        {-1, 0, 3, 90.0, 90.0},
        {0, 1, 3, 270.0, 180.0},
    };
    for (const Case& c : cases) {
        LuminairePlacement p = At(0, 0, 3);
        AimLuminaireAt(p, c.ax, c.ay, c.az);
        EXPECT_NEAR(p.angles.x, c.angleX, 1e-5) << c.ax << "," << c.ay << "," << c.az;
        EXPECT_NEAR(p.angles.z, c.angleZ, 1e-5) << c.ax << "," << c.ay << "," << c.az;
        EXPECT_EQ(p.angles.y, 0.0);
    }
    // A target at the luminaire's own position gives no direction, so the angles and the order
    // must both stay untouched.
    LuminairePlacement p = At(1, 2, 3);
    p.angles = Point3D(10, 20, 30);
    p.rotationOrder = 4;
    AimLuminaireAt(p, 1, 2, 3);
    EXPECT_EQ(p.angles, Point3D(10, 20, 30));
    EXPECT_EQ(p.rotationOrder, 4);
}

TEST(LayoutRules, QuarterTurns)
{
    // 360 itself is kept and a full turn is taken off only above it: 270 gives 360, while 350 + 90
    // = 440 gives 80.
    const double cases[][2] = {{0, 90}, {270, 360}, {360, 90}, {350, 80}};
    for (const auto& c : cases) EXPECT_EQ(TurnQuarter(c[0]), c[1]) << c[0];
}

TEST(LayoutRules, PerpendicularFootOnLinesOfEverySlope)
{
    // A vertical, a horizontal and a nearly vertical line are included because a calculation by
    // slope would divide by zero or lose precision there.
    const double lines[][4] = {{2, 0, 2, 5}, {0, 3, 4, 3}, {0, 0, 1, 1}, {0, 0, 1e-4, 7}, {-1, 2, 5, -3}};
    for (const auto& l : lines) {
        const double px = 1.7, py = -2.4;
        const double dx = l[2] - l[0], dy = l[3] - l[1];
        // The reference uses a projection that needs no slope, just a line of nonzero length. For
        // the first line t = -12 / 25 = -0.48, so the foot is (2, -2.4), beyond the segment's end:
        // the line is treated as endless. The squared distance is 0.3 * 0.3 = 0.09.
        const double t = ((px - l[0]) * dx + (py - l[1]) * dy) / (dx * dx + dy * dy);
        const Point3D f = PerpendicularFoot(px, py, l[0], l[1], l[2], l[3]);
        EXPECT_NEAR(f.x, l[0] + t * dx, 1e-9);
        EXPECT_NEAR(f.y, l[1] + t * dy, 1e-9);
        const double d2 = (f.x - px) * (f.x - px) + (f.y - py) * (f.y - py);
        EXPECT_NEAR(PointLineDistanceSquared(px, py, l[0], l[1], l[2], l[3]), d2, 1e-9);
    }
}

// The 10 x 10 square with its bottom wall split: a zero-length wall, and a diagonal
// corner cut replaced by an arc wall at the top right.
CRoom TestRoom()
{
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {8, 10}, {10, 8}, {10, 0}, {5, 0}, {5, 0}, {0, 0}});
    // The outline holds four numbers per vertex, with the arc number third. Vertex 3 is (10, 8),
    // and 1 refers to the first record in m_arcs.
    room.m_outline[4 * 3 + 2] = 1.0;  // the wall ending at (10, 8) is an arc
    room.m_arcs = {9, 9, 9.5, 9.5};
    return room;
}

// A wall has the index of the vertex it starts from, and -1 means that no wall holds the foot. For
// (7.9, 9) the top wall is 1 m away and the chord of the arc wall about 0.78 m, so skipping arcs
// decides the result.
TEST(LayoutRules, NearestStraightWallHoldingTheFoot)
{
    const CRoom room = TestRoom();
    struct Case {
        double x, y;
        int wall;
        double fx, fy;
    } cases[] = {
        {6, 0.5, 4, 6, 0},      // bottom wall from (10,0) to (5,0)
        {2, 0.5, 6, 2, 0},      // bottom wall from (5,0) to (0,0); the zero-length one is skipped
        {1, 1, 0, 0, 1},        // equally near the left and bottom walls: the earlier
        {7.9, 9, 1, 7.9, 10},   // the arc wall is nearer but skipped
        {-3, 12, -1, 0, 0},     // beyond the ends of every wall
    };
    for (const Case& c : cases) {
        const WallHit hit = FindNearestWall(room, c.x, c.y);
        EXPECT_EQ(hit.wall, c.wall) << c.x << "," << c.y;
        // Without a wall there is no foot to compare; a mismatch has already been reported above.
        if (hit.wall < 0 || c.wall < 0) continue;
        EXPECT_NEAR(hit.foot.x, c.fx, 1e-12);
        EXPECT_NEAR(hit.foot.y, c.fy, 1e-12);
    }
}

// The axis follows the wall's normal on the side of the click, wherever the luminaire itself
// hangs: (5, 1) turns it along +y and (5, -1), beyond the same wall, along -y.
TEST(LayoutRules, AimingAwayFromAWallFacesTheClickedSide)
{
    const CRoom room = SquareRoom(10);
    struct Case {
        double cx, cy, dx, dy;
    } cases[] = {{5, 1, 0, 1}, {5, -1, 0, -1}, {1, 5, 1, 0}, {-1, 5, -1, 0}};
    for (const Case& c : cases) {
        Placements list = {At(3, 4), At(7, 2)};
        list[0].selected = 1;
        const WallHit hit = FindNearestWall(room, c.cx, c.cy);
        ASSERT_GE(hit.wall, 0);
        AimAwayFromWall(list, room, hit, c.cx, c.cy);
        const Point3D axis = AimedAxis(list[0]);
        EXPECT_NEAR(axis.x, c.dx, 1e-6) << c.cx << "," << c.cy;
        EXPECT_NEAR(axis.y, c.dy, 1e-6) << c.cx << "," << c.cy;
        EXPECT_NEAR(axis.z, 0.0, 1e-6);
        EXPECT_EQ(list[1].angles, Point3D(0, 0, 0)) << "an unselected luminaire keeps its angles";
    }
}

TEST(LayoutRules, RemovingOutsideKeepsTheStraddlingAndTheOrder)
{
    CRoom room = SquareRoom(10);
    // Sizes are in millimetres, so the luminaire is 1 m by 0.2 m. Centred at x = 10 it reaches
    // from 9.5 to 10.5 and still overlaps the room.
    LuminaireModel m;
    m.DIMX = 1000;
    m.DIMY = 200;
    room.m_models = {m};
    // Two lie wholly outside in plan, and the last is inside in plan but hangs too high at 4 m,
    // which makes three to remove.
    Placements list = {At(5, 5), At(-3, 5), At(10, 5), At(20, 20), At(2, 2), At(5, 5, 4.0)};
    EXPECT_EQ(RemoveOutside(list, room), 3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].position, Point3D(5, 5, 3));
    EXPECT_EQ(list[1].position, Point3D(10, 5, 3));
    EXPECT_EQ(list[2].position, Point3D(2, 2, 3));
    // A second pass finds nothing more, so the clean-up can be repeated without losing luminaires.
    EXPECT_EQ(RemoveOutside(list, room), 0);
}

TEST(LayoutRules, DrawingPointsOnFlaggedLayersInMetres)
{
    CZKR engine;
    engine.m_units = 3;  // feet
    engine.m_layerFlags = {1, 0, 1};
    // The second member is the layer index. Layer 1 is not flagged and layer 9 has no flag at all,
    // so both points are left out; the negative x of the third is no reason to drop it.
    engine.m_points = {{CP3D(10, 20, 1), 0}, {CP3D(1, 1, 0), 1}, {CP3D(-5, 0, 0), 2}, {CP3D(7, 7, 0), 9}};
    const std::vector<Point3D> points = FlaggedDxfPoints(engine);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 3.048, 1e-12);
    EXPECT_NEAR(points[0].y, 6.096, 1e-12);
    EXPECT_NEAR(points[1].x, -1.524, 1e-12);
}

}  // namespace
