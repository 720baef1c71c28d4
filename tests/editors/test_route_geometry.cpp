// What the route editor's tools compute: picking, box selection, the nearest wall and
// the wall point's normal, the selection text and the write-back into the room.
#include <gtest/gtest.h>

#include "editors/route_edit_state.h"
#include "lib/KPWDLL.h"
#include "model/room.h"
#include "tests/editors/editor_fixture.h"

namespace {

using editors_test::Point;
using editors_test::Route;

CRoom Square(bool clockwise)
{
    CRoom r;
    r.m_outline.clear();
    const double cw[5][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        const auto& v = cw[clockwise ? i : 4 - i];
        r.m_outline.insert(r.m_outline.end(), {v[0], v[1], 0.0, 3.0});
    }
    r.DiscretizeOutline(20);
    return r;
}

TEST(RoutePick, NearestWithinAQuarterMetreRouteVerticesFirst)
{
    RouteEditState s;
    s.routes = {Route("A", {{0, 0, 0}, {4, 0, 0}})};
    s.points = {Point("P", {4, 0.0, 0}), Point("Q", {8, 8, 0})};
    struct Case {
        double x, y;
        int index, kind;
    } cases[] = {
        {0.25, 0, 0, 0},     // exactly 0.25 m away
        {0.2501, 0, -1, 0},  // just beyond
        {4, 0.1, 0, 0},      // route vertex and point at the same distance: the route
        {8.1, 8.1, 1, 1},
        {6, 6, -1, 0},
    };
    for (const Case& c : cases) {
        PickResult p = Pick(s, c.x, c.y);
        EXPECT_EQ(p.index, c.index) << c.x << "," << c.y;
        if (c.index >= 0) EXPECT_EQ(p.kind, c.kind) << c.x << "," << c.y;
    }
}

TEST(RouteBoxSelection, ARouteNeedsAVertexInsideTheBox)
{
    RouteEditState s;
    s.routes = {Route("crosses", {{-5, 5, 0}, {15, 5, 0}}), Route("one inside", {{2, 2, 0}, {20, 20, 0}}),
                // Its point count says only the first vertex is looked at.
                Route("short count", {{30, 30, 0}, {3, 3, 0}})};
    s.routes[2].pointCount = 1;
    s.points = {Point("in", {4, 4, 0}), Point("out", {9, 9, 0})};
    s.points[1].selected = 1;
    s.SelectInBox(5, 0, 0, 5);  // corners in any order
    EXPECT_EQ(s.routes[0].selected, 0);
    EXPECT_EQ(s.routes[1].selected, 1);
    EXPECT_EQ(s.routes[2].selected, 0);
    EXPECT_EQ(s.points[0].selected, 1);
    EXPECT_EQ(s.points[1].selected, 0);
}

TEST(RouteWalls, OnlyStraightWallsWithTheFootOnThemAndNormalsIntoTheRoom)
{
    for (bool clockwise : {true, false}) {
        CRoom room = Square(clockwise);
        struct Case {
            double x, y;
            double footX, footY;
            double nx, ny;
        } cases[] = {
            {9.6, 5, 10, 5, -1, 0},
            {5, 0.3, 5, 0, 0, 1},
            {0.2, 7, 0, 7, 1, 0},
            {4, 9.9, 4, 10, 0, -1},
        };
        for (const Case& c : cases) {
            Point3D foot;
            int wall = FindNearestWall(room, c.x, c.y, &foot);
            ASSERT_GE(wall, 0) << c.x << "," << c.y;
            EXPECT_NEAR(foot.x, c.footX, 1e-12);
            EXPECT_NEAR(foot.y, c.footY, 1e-12);
            ControlPoint p = WallControlPoint(room, wall, Point3D(foot.x, foot.y, 1.5));
            EXPECT_NEAR(p.normal.x, c.nx, 1e-12) << clockwise;
            EXPECT_NEAR(p.normal.y, c.ny, 1e-12) << clockwise;
            EXPECT_EQ(p.normal.z, 0);
            EXPECT_NEAR(p.position.x, c.footX + 0.01 * c.nx, 1e-12);
            EXPECT_NEAR(p.position.y, c.footY + 0.01 * c.ny, 1e-12);
            EXPECT_EQ(p.position.z, 1.5);
        }
    }
    // A triangle with an arc wall: the arc is never offered, nor a foot beyond a wall's end.
    CRoom arcRoom;
    arcRoom.m_outline = {0, 0, 0, 3, 10, 0, 0, 3, 10, 10, 1, 3, 0, 0, 0, 3};
    arcRoom.m_arcs = {10, 5, 15, 5};
    Point3D foot;
    EXPECT_EQ(FindNearestWall(arcRoom, 10.5, 5, &foot), 2);  // the diagonal, not the arc
    EXPECT_EQ(FindNearestWall(arcRoom, -3, -5, &foot), -1);  // beyond the ends of both straight walls
}

TEST(RouteEditState, SelectionTextJoinsLabelsAndNumbersWhateverTheTextsHold)
{
    CString saved = KPWidioma;
    KPWidioma = "";  // no language files: the labels are empty and nothing is a format
    RouteEditState s;
    s.points = {Point("P1", {1.234, 2, 0.5}, 5)};
    s.points[0].selected = 1;
    EXPECT_STREQ(SelectionText(s), "\r\nP1\r\n: 5.0\r\n X=1.23, Y= 2.00  Z=0.50\r\n X=0.00, Y= 0.00  Z=1.00\r\n");
    s.routes = {Route("R", {}, 2)};
    s.routes[0].selected = 1;
    s.points[0].selected = 0;
    EXPECT_STREQ(SelectionText(s), "\r\nR\r\n: 2.0\r\n 0.00\r\n");
    s.ClearSelection();
    EXPECT_STREQ(SelectionText(s), "");
    KPWidioma = saved;
}

TEST(RouteEditState, WritingBackKeepsProfilesOnlyOfUnchangedRoutes)
{
    CRoom room;
    room.m_routes = {Route("A", {{0, 0, 0}, {4, 0, 0}}), Route("B", {{0, 1, 0}, {4, 1, 0}})};
    room.m_routes[0].Resample(5);
    room.m_routes[1].Resample(5);
    RouteEditState s = RouteEditState::FromRoom(room);
    EXPECT_TRUE(s.routes[0].resampled.empty());
    s.routes[1].vertices[1].x = 8;
    s.WriteTo(room);
    EXPECT_EQ(room.m_routes[0].resampled.size(), 5u);
    EXPECT_TRUE(room.m_routes[1].resampled.empty());
    EXPECT_EQ(room.m_routes[1].vertices[1].x, 8);
    RouteEditState().WriteTo(room);
    EXPECT_TRUE(room.m_routes.empty());
    EXPECT_TRUE(room.m_controlPoints.empty());
}

}  // namespace
