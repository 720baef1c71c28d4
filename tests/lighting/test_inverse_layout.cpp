// The slot sequence, the grid sizes and the layouts of the inverse search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lighting/inverse_layout.h"
#include "test_calc_fixtures.h"

using namespace calc_test;

namespace {

std::string Slots(int distribution, int routes, int controlPoints, int steps)
{
    int counter = 1;
    std::string out;
    for (int i = 0; i < steps; ++i) {
        const LuminaireSlot s = NextLuminaireSlot(distribution, routes, controlPoints, counter);
        ++counter;
        out += s.kind == slotGrid ? "g" : (s.kind == slotRoute ? "r" : "c") + std::to_string(s.index);
        out += " ";
    }
    return out;
}

TEST(InverseLayout, SlotSequences)
{
    const struct {
        int distribution, routes, controlPoints;
        const char* expected;
    } cases[] = {
        {distributionMixed, 2, 2, "c0 r0 c1 r1 g r0 g r1 g r0 "},
        {distributionMixed, 0, 2, "c0 c1 g g g g g g g g "},
        {distributionMixed, 1, 0, "g r0 g r0 g r0 g r0 g r0 "},
        {distributionMixed, 3, 1, "c0 r0 g r1 g r2 g r0 g r1 "},
        {distributionMixed, 0, 0, "g g g g g g g g g g "},
        {distributionGrid, 2, 2, "g g g g g g g g g g "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Slots(c.distribution, c.routes, c.controlPoints, 10), c.expected)
            << c.distribution << " R " << c.routes << " C " << c.controlPoints;
}

std::string Grids(double dx, double dy, int steps)
{
    int a = 0, b = 0;
    std::string out;
    for (int i = 0; i < steps; ++i) {
        NextGridSize(dx, dy, a, b);
        out += std::to_string(a) + "x" + std::to_string(b) + " ";
    }
    return out;
}

TEST(InverseLayout, GridSizesFollowThePlan)
{
    EXPECT_EQ(Grids(10, 6, 8), "1x1 2x1 3x1 4x2 5x3 6x3 7x4 8x4 ");
    EXPECT_EQ(Grids(5, 5, 4), "1x1 2x2 3x3 4x4 ");
    EXPECT_EQ(Grids(6, 10, 4), "1x1 1x2 1x3 2x4 ");
    EXPECT_EQ(Grids(20, 1, 4), "1x1 2x1 3x1 4x1 ");
    EXPECT_EQ(Grids(0, 0, 3), "1x1 2x2 3x3 ");
    // Slivers keep one row or column.
    int a = 1, b = 1;
    NextGridSize(1e-12, 10, a, b);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(a, 1);
    a = b = 1;
    NextGridSize(10, 1e-12, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // An extent that is not a number still grows: a count of no number becomes 1.
    a = b = 1;
    NextGridSize(std::nan(""), 10, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

// A working copy of an L-shaped room: notch x > 5, y > 5; one model 100 x 100 mm.
CRoom LWorkingRoom()
{
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}});
    room.m_models.push_back(IsotropicModel("ISO", 100));
    return room;
}

std::vector<Point3D> Positions(const CRoom& room)
{
    std::vector<Point3D> out;
    for (const LuminairePlacement& p : room.m_placements) {
        EXPECT_EQ(p.modelNumber, 1);
        EXPECT_EQ(p.selected, 1);
        out.push_back(p.position);
    }
    return out;
}

void ExpectPositions(const CRoom& room, const std::vector<Point3D>& expected, const char* what)
{
    const std::vector<Point3D> got = Positions(room);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, expected[i].x) << what << " " << i;
        EXPECT_DOUBLE_EQ(got[i].y, expected[i].y) << what << " " << i;
        EXPECT_DOUBLE_EQ(got[i].z, expected[i].z) << what << " " << i;
    }
    EXPECT_EQ(room.m_models[0].placedCount, int(expected.size())) << what;
}

TEST(InverseLayout, GridLuminairesAtCellCentresWithoutTheNotch)
{
    CRoom room = LWorkingRoom();
    InverseGrowth growth;
    GrowLayout(growth, distributionGrid, room);
    BuildInverseLayout(room, growth, 2.5);
    ExpectPositions(room, {{5, 5, 2.5}}, "first step: the extent's centre");
    GrowLayout(growth, distributionGrid, room);
    BuildInverseLayout(room, growth, 2.5);
    // 2 x 2: the luminaire at (7.5, 7.5) lies in the notch and is removed.
    ExpectPositions(room, {{2.5, 2.5, 2.5}, {2.5, 7.5, 2.5}, {7.5, 2.5, 2.5}}, "2 x 2 in the L");
}

TEST(InverseLayout, RouteAndControlPointLuminaires)
{
    CRoom room = SquareRoom(10);
    room.m_models.push_back(IsotropicModel("ISO", 100));
    room.m_routes.push_back(Route("R", {{1, 1, 0}, {1, 7, 0}, {4, 7, 0}}));
    room.m_controlPoints.push_back(Control("C", {6, 3, 1.2}, {0, 0, 1}));
    InverseGrowth growth(1);
    // Mixed with one route and one control point: control point, route, grid, route.
    GrowLayout(growth, distributionMixed, room);
    BuildInverseLayout(room, growth, 2.8);
    ExpectPositions(room, {{6, 3, 2.8}}, "the control point's luminaire above it at the mounting height");
    GrowLayout(growth, distributionMixed, room);
    BuildInverseLayout(room, growth, 2.8);
    // One luminaire at the middle of the route's 9 m plan length: 4.5 m along it.
    ExpectPositions(room, {{1, 5.5, 2.8}, {6, 3, 2.8}}, "route luminaire at half its length");
    GrowLayout(growth, distributionMixed, room);
    GrowLayout(growth, distributionMixed, room);
    BuildInverseLayout(room, growth, 2.8);
    // Grid first, then the route's two luminaires at 3 m and 6 m, then the control point.
    ExpectPositions(room, {{5, 5, 2.8}, {1, 4, 2.8}, {1, 7, 2.8}, {6, 3, 2.8}}, "thirds of the route");
}

}  // namespace
