// The plan viewport's mappings, without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "roomview/plan_viewport.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// The world box is given as xMin, yMin, xMax, yMax. With ySign 1, device y is the origin minus the
// scaled height; with -1 it is added. In the y up cases the scale is 400 / 10 = 40 and the room
// takes 5 * 40 = 200 of the 400, so the origin moves from 410 to 410 + 200 = 610 and the upper
// corner lands on 610 + 200 = 810.
struct MapCase {
    const char* what;
    DeviceBox device;
    int ySign;
    WorldBox world;
    double x, y;
    int px, py;
};

// A room 10 m x 5 m in a box of 400 from (10, 410): 40 per metre.
const MapCase kMaps[] = {
    {"y down: the lower left corner at the origin", {10, 410, 400}, 1, {0, 0, 10, 5}, 0, 0, 10, 410},
    {"y down: the upper right corner", {10, 410, 400}, 1, {0, 0, 10, 5}, 10, 5, 410, 210},
    {"y up: the origin moves by the free height", {10, 410, 400}, -1, {0, 0, 10, 5}, 0, 0, 10, 610},
    {"y up: the upper right corner", {10, 410, 400}, -1, {0, 0, 10, 5}, 10, 5, 410, 810},
    {"y up, taller than wide: no move", {10, 410, 400}, -1, {0, 0, 5, 10}, 5, 10, 210, 810},
    {"a world box away from the origin", {0, 100, 100}, 1, {-3, 2, 7, 12}, 2, 7, 50, 50},
    {"a point outside the box maps outside", {0, 100, 100}, 1, {0, 0, 10, 10}, -1, 11, -10, -10},
    {"truncated toward zero", {0, 0, 3}, 1, {0, 0, 1, 1}, 0.5, 0.5, 1, -1},
};

TEST(PlanViewport, MapsWorldToDeviceAndBack)
{
    for (const MapCase& c : kMaps) {
        PlanViewport v(c.device, c.ySign, c.world);
        ASSERT_TRUE(v.Maps()) << c.what;
        POINT p = v.ToDevice(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.what;
        EXPECT_EQ(p.y, c.py) << c.what;
        // Back from the exact device point to the world point it came from.
        double dx = v.BoxLeft() + (c.x - c.world.xMin) * v.Scale();
        double dy = v.OriginY() - (c.y - c.world.yMin) * c.ySign * v.Scale();
        // The way back starts from unrounded coordinates because a pixel has lost its fraction: in
        // the truncation case 0.5 maps to 1.5 and then to pixel 1, which would come back as 1 / 3.
        std::optional<WorldPoint> w = v.ToWorld(dx, dy);
        ASSERT_TRUE(w) << c.what;
        EXPECT_NEAR(w->x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(w->y, c.y, 1e-12) << c.what;
    }
}

TEST(PlanViewport, DeviceRoundTripStaysOnItsPixel)
{
    for (int ySign : {1, -1}) {
        // The world box is 12 by 8, so the scale is 360 / 12 = 30. The sweep covers the whole
        // square, including the part the room does not fill, since ToWorld does not stop at the
        // room's edge.
        PlanViewport v({20, 380, 360}, ySign, {0.5, -1, 12.5, 7});
        for (int px = 20; px <= 380; px += 37)
            for (int py = 20; py <= 380; py += 41) {
                std::optional<WorldPoint> w = v.ToWorld(px, py);
                ASSERT_TRUE(w);
                POINT back = v.ToDevice(w->x, w->y);
                // One pixel of tolerance is needed because ToDevice truncates: a coordinate that
                // comes back slightly below a whole number drops to the pixel before it.
                EXPECT_NEAR(back.x, px, 1) << ySign << " " << px << "," << py;
                EXPECT_NEAR(back.y, py, 1) << ySign << " " << px << "," << py;
            }
    }
}

TEST(PlanViewport, ScaleAndDrawnSize)
{
    PlanViewport wide({0, 0, 400}, 1, {0, 0, 10, 5});
    // The larger extent sets the scale, 400 / 10 = 40 here and 400 / 8 = 50 for the tall box, so
    // the drawing fits the square on both axes.
    EXPECT_DOUBLE_EQ(wide.Scale(), 40);
    EXPECT_EQ(wide.DrawnWidth(), 400);
    EXPECT_EQ(wide.DrawnHeight(), 200);
    PlanViewport tall({0, 0, 400}, 1, {0, 0, 4, 8});
    EXPECT_DOUBLE_EQ(tall.Scale(), 50);
    EXPECT_EQ(tall.DrawnWidth(), 200);
    EXPECT_EQ(tall.DrawnHeight(), 400);
}

TEST(PlanViewport, DegenerateOrNonFiniteExtentsGiveNoMapping)
{
    struct Case {
        const char* what;
        DeviceBox device;
        WorldBox world;
    } cases[] = {
        {"empty world box", {0, 100, 100}, {3, 3, 3, 3}},
        {"inverted world box", {0, 100, 100}, {5, 5, 1, 1}},
        {"zero device box", {0, 100, 0}, {0, 0, 10, 10}},
        {"negative device box", {0, 100, -50}, {0, 0, 10, 10}},
        {"NaN extent", {0, 100, 100}, {0, 0, kNaN, 10}},
        {"NaN height", {0, 100, 100}, {0, 0, 10, kNaN}},
        {"infinite width", {0, 100, 100}, {0, 0, kInf, 10}},
        {"infinitely deep", {0, 100, 100}, {0, -kInf, 10, 10}},
        {"both minima infinite", {0, 100, 100}, {-kInf, -kInf, kInf, kInf}},
    };
    for (const Case& c : cases) {
        for (int ySign : {1, -1}) {
            PlanViewport v(c.device, ySign, c.world);
            EXPECT_FALSE(v.Maps()) << c.what;
            EXPECT_EQ(v.Scale(), 0) << c.what;
            EXPECT_FALSE(v.ToWorld(50, 50)) << c.what;
            // Without a mapping ToDevice still answers, with (0, 0), which could also be a real
            // point; Maps() is what tells the two apart, whereas ToWorld returns an empty
            // optional.
            POINT p = v.ToDevice(1, 1);
            EXPECT_EQ(p.x, 0) << c.what;
            EXPECT_EQ(p.y, 0) << c.what;
        }
    }
    EXPECT_FALSE(PlanViewport().Maps()) << "a default viewport";
}

TEST(PlanViewport, FarPointsSaturate)
{
    // Converting a double to an int that cannot hold it is undefined in C++, so far points are
    // clamped to 134217728 either way, which leaves room to add offsets afterwards. NaN has no
    // side to clamp to and gives 0.
    constexpr int kLimit = 1 << 27;
    PlanViewport v({0, 100, 100}, 1, {0, 0, 10, 10});
    struct Case {
        double x, y;
        int px, py;
    } cases[] = {
        {1e300, -1e300, kLimit, kLimit},
        {-1e300, 1e300, -kLimit, -kLimit},
        {kInf, -kInf, kLimit, kLimit},
        {kNaN, kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        POINT p = v.ToDevice(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
}

TEST(PlanViewport, MovedAndZoomedKeepTheDeviceBox)
{
    for (int ySign : {1, -1}) {
        PlanViewport v({10, 410, 400}, ySign, {0, 0, 10, 5});
        // Moved: the same scale from another corner.
        PlanViewport moved = v.MovedTo(2, 1);
        EXPECT_DOUBLE_EQ(moved.Scale(), v.Scale());
        POINT corner = moved.ToDevice(2, 1);
        EXPECT_EQ(corner.x, 10);
        // The corner moved to takes the place of the old lower left corner, at the origin of the
        // first viewport: 410 with y down, 610 with y up.
        EXPECT_EQ(corner.y, int(v.OriginY()));
        // Zoomed: the window (2, 1) of side 2 fills the box from the same origin.
        PlanViewport zoomed = v.ZoomedTo(2, 1, 2);
        EXPECT_DOUBLE_EQ(zoomed.Scale(), 200);
        POINT far = zoomed.ToDevice(4, 3);
        EXPECT_EQ(far.x, 410) << ySign;
        // The scale is 400 / 2 = 200, so the far corner is 400 from the origin: 410 - 400 = 10
        // with y down and 610 + 400 = 1010 with y up. A square window leaves no free height, yet
        // the origin stays at 610 instead of being worked out anew.
        EXPECT_EQ(far.y, int(v.OriginY()) - ySign * 400) << ySign;
        // A side or corner that cannot be used gives a viewport without a mapping, not the
        // unchanged one.
        for (double side : {0.0, -1.0, kNaN, kInf})
            EXPECT_FALSE(v.ZoomedTo(2, 1, side).Maps()) << "zoom side " << side;
        EXPECT_FALSE(v.ZoomedTo(kNaN, 1, 2).Maps()) << "zoom origin not finite";
        EXPECT_FALSE(v.MovedTo(1, kNaN).Maps()) << "corner not finite";
    }
}

}  // namespace
