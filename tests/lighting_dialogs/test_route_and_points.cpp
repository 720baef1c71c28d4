// The route profile and the control-point list.
#include <gtest/gtest.h>

#include "result_pages_fixture.h"

using namespace pages_test;

namespace {

constexpr COLORREF kProfile = RGB(255, 0, 0);   // pen P7 of the default palette
constexpr COLORREF kRequired = RGB(0, 255, 0);  // pen P13

struct ProfileCase {
    const char* name;
    std::vector<double> values;
    std::vector<BYTE> flags;
    double required;
    int resampled;  // points the route already holds resampled; 0 none
    int top, bottom, left, right;  // the profile's pixels; top -1: none at all
    int requiredRow;
};

// The box (50, 50) - (450, 450): axes from (90, 290) to (410, 290), the scale's
// top 160 pixels above the axis.
const ProfileCase kProfiles[] = {
    // S = 101: the peak of 100 stands 400 x 0.4 x 100 / 101 above the axis.
    {"peak", {0, 50, 100, 50, 0}, {0, 0, 0, 0, 0}, 80, 0, 131, 290, 90, 410, 163},
    // Unreached points lie on the axis; S = 1.
    {"nothing_reached", {5, 5, 5}, {1, 1, 1}, 0.5, 0, 290, 290, 90, 410, 210},
    // A huge value is limited before it becomes a pixel: it stops at the scale's top.
    {"huge", {0, 1e300, 0}, {0, 0, 0}, 10, 0, 130, 290, 90, 410, 289},
    // One point: nothing to join, and no division by zero.
    {"single_point", {20}, {0}, 10, 1, -1, 0, 0, 0, 213},
    // More resampled points than values: the values span the axis, none is read
    // past the set's end.
    {"fewer_values", {10, 10, 10}, {0, 0, 0}, 0, 6, 144, 144, 90, 410, 290},
};

class RouteProfile : public ::testing::TestWithParam<std::tuple<ProfileCase, int>> {};

TEST_P(RouteProfile, ProfileAndRequiredLineStandAtTheirValues)
{
    const auto [c, direction] = GetParam();
    CRoom room = SquareRoom(10);
    EvacuationRoute route = Route("R1", {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}});
    route.requiredIlluminance = c.required;
    if (c.resampled) route.Resample(c.resampled);
    if (c.resampled == 1) route.resampled.resize(1);
    room.m_routes.push_back(route);
    RoomResultFiles files = GridResults(1, {1});
    files.routePoints = int(c.values.size());
    files.routeValues = {c.values};
    files.routeFlags = {c.flags};
    const std::string name = std::string("route_") + c.name + (direction == 1 ? "_screen" : "_page");
    ReadPages read(name, room, files, direction);
    ASSERT_TRUE(read.written);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindRoute), 1);
    Surface surface(direction);
    read.pages.DrawRouteProfile(surface.dc(), 12, 0, 50, surface.Y(50), 400, direction * 400);
    surface.Save(name);
    const QImage& image = surface.Image();

    const QRect profile = ColourBounds(image, kProfile, QRect(85, 0, 330, 300));
    if (c.top < 0) {
        EXPECT_TRUE(profile.isEmpty());
    } else {
        ASSERT_FALSE(profile.isEmpty());
        EXPECT_NEAR(profile.top(), c.top, 1);
        EXPECT_NEAR(profile.bottom(), c.bottom, 1);
        EXPECT_NEAR(profile.left(), c.left, 1);
        EXPECT_NEAR(profile.right(), c.right, 1);
    }
    const QRect required = ColourBounds(image, kRequired, QRect(85, 0, 330, 300));
    ASSERT_FALSE(required.isEmpty());
    EXPECT_NEAR(required.top(), c.requiredRow, 1);
    // The page resamples into its own points: the room's route stays as it was.
    EXPECT_EQ(room.m_routes[0].resampled.size(), size_t(c.resampled));
}

INSTANTIATE_TEST_SUITE_P(Pages, RouteProfile, ::testing::Combine(::testing::ValuesIn(kProfiles), ::testing::Values(1, -1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1 ? "_screen" : "_page");
                         });

TEST(RouteProfile, RouteBeyondTheRoomDrawsNothing)
{
    CRoom room = SquareRoom(10);
    ReadPages read("route_missing", room, GridResults(1, {1}), 1);
    read.pages.m_values = {1, 2};
    read.pages.m_flags = {0, 0};
    read.pages.m_columns = 2;
    Surface surface(1);
    read.pages.DrawRouteProfile(surface.dc(), 12, 0, 50, 50, 400, 400);
    read.pages.DrawRouteProfile(surface.dc(), 12, -1, 50, 50, 400, 400);
    EXPECT_TRUE(ColourBounds(surface.Image(), RGB(0, 0, 0)).isEmpty());
}

// Line i of the list stands at y = 10 + 15 i; only a value below its target or
// unreached is red, never the label before it.
TEST(ControlPointList, OnlyValuesBelowTheirTargetAreRed)
{
    CRoom room = SquareRoom(10);
    struct Point {
        const char* name;
        double required, value;
        BYTE flag;
        bool red;
    };
    const Point points[] = {{"met", 5, 10, 0, false}, {"low", 50, 10, 0, true}, {"dark", 1, 0, 1, true}};
    RoomResultFiles files = GridResults(1, {1});
    for (const Point& p : points) {
        ControlPoint cp = Control(p.name, {5, 5, 0}, {0, 0, 1});
        cp.requiredIlluminance = p.required;
        room.m_controlPoints.push_back(cp);
        files.controlValues.push_back(p.value);
        files.controlFlags.push_back(p.flag);
    }
    ReadPages read("control_points", room, files, 1);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindControlPoints), 1);
    Surface surface(1);
    read.pages.DrawControlPointList(surface.dc(), 0, 10, 10, 0, 0);
    for (size_t i = 0; i < std::size(points); ++i) {
        CString label;
        label.Format("%s (%.2f lx) : ", points[i].name, points[i].required);
        const int labelWidth = surface.dc()->GetTextExtent(label).cx;
        surface.Save("control_points");
        const QImage& image = surface.Image();
        const QRect line(0, 10 + 15 * int(i), kSide, 15);
        const QRect red = ColourBounds(image, RGB(255, 0, 0), line);
        EXPECT_EQ(!red.isEmpty(), points[i].red) << points[i].name;
        if (!red.isEmpty()) EXPECT_GE(red.left(), 10 + labelWidth - 1) << points[i].name;
        EXPECT_FALSE(ColourBounds(image, RGB(0, 0, 0), line).isEmpty()) << points[i].name;
    }
}

TEST(ControlPointList, RoomWithoutControlPointsDrawsNothing)
{
    CRoom room = SquareRoom(10);
    ReadPages read("control_points_none", room, GridResults(1, {1}), 1);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindControlPoints), 1);
    Surface surface(1);
    read.pages.DrawControlPointList(surface.dc(), 0, 10, 10, 0, 0);
    EXPECT_TRUE(ColourBounds(surface.Image(), RGB(0, 0, 0)).isEmpty());
}

}  // namespace
