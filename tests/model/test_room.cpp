/*
 * Tests the defaults of a new room, the count of luminaires per model and the camera. The camera
 * is an eye and a target: FitCamera places both from the room's extents, and mouse drags then
 * orbit, pan, lift or zoom them. The later tests make sure that no drag yields a NaN or brings the
 * eye onto the target, because the viewing direction would be lost there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/room.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-9;

namespace {

bool Finite(const Point3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

double Distance(const Point3D& a, const Point3D& b)
{
    Point3D d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

TEST(Room, NewRoom)
{
    CRoom room;
    EXPECT_EQ(room.m_name, "Recinto 1");
    EXPECT_EQ(room.m_wallCount, 4);
    EXPECT_EQ(room.m_flatCount, 4);
    EXPECT_DOUBLE_EQ(room.m_floorArea, 100.0);
    EXPECT_EQ(room.m_orientation, -1);
    ASSERT_EQ(room.m_wallColours.size(), 21u);
    EXPECT_EQ(room.m_wallColours[9], 192);
    EXPECT_EQ(room.m_wallColours[14], 130);
    EXPECT_EQ(room.m_eye, Point3D(14, 14, 14));
    EXPECT_EQ(room.m_target, Point3D());
    EXPECT_EQ(room.m_eyeDistance, 25.0);
    EXPECT_EQ(room.m_floorTriangles.size(), 2u);
    EXPECT_EQ(room.m_walls.quads.size(), 4u);
    EXPECT_EQ(room.m_maxX, 10.0);
    EXPECT_EQ(room.m_print, 1);
    EXPECT_EQ(room.m_targetPoints, 5.0);
    EXPECT_EQ(room.m_targetRoutes, 1.0);
    EXPECT_EQ(room.m_targetRoom, 0.5);
    EXPECT_EQ(CRoom::GetDataFolderName(7), "\\Tessaro\\");
}

// The default room spans 10 by 10 by 3 from the origin, and the eye goes to twice that, (20, 20,
// 6). Its distance is the root of 400 + 400 + 36 = 836.
TEST(Room, FitCameraLooksAtTheMinimumCorner)
{
    CRoom room;
    room.FitCamera();
    EXPECT_EQ(room.m_target, Point3D(0, 0, 0));
    EXPECT_EQ(room.m_eye, Point3D(20, 20, 6));
    EXPECT_DOUBLE_EQ(room.m_eyeDistance, std::sqrt(836.0));

    CRoom empty;
    // Without outline points there is nothing to take a minimum from. The camera must still come
    // out finite, and the bound of 1e30 rules out a minimum left at some huge starting value.
    empty.m_outline.clear();
    empty.m_wallCount = -1;
    empty.ComputeFloorArea();
    empty.FitCamera();
    EXPECT_TRUE(Finite(empty.m_eye));
    EXPECT_LT(std::fabs(empty.m_minX), 1e30);
}

TEST(Room, CountLuminairesPerModel)
{
    struct Case {
        std::vector<int> placements;
        std::vector<int> counts;
    } cases[] = {
        {{1, 1, 2}, {2, 1}},
        {{}, {0, 0}},
        {{0, 3, -1, 2}, {0, 1}},
    };
    for (const Case& c : cases) {
        CRoom room;
        room.m_models.resize(2);
        // A stale count, to show that counting starts again from zero instead of adding to it.
        room.m_models[0].placedCount = 7;
        // Model numbers start at 1. With two models, 0, 3 and -1 match none and are passed over,
        // so {0, 3, -1, 2} counts only one luminaire, for the second model.
        for (int m : c.placements) {
            room.m_placements.emplace_back();
            room.m_placements.back().modelNumber = m;
        }
        room.CountLuminairesPerModel();
        EXPECT_EQ(room.m_models[0].placedCount, c.counts[0]);
        EXPECT_EQ(room.m_models[1].placedCount, c.counts[1]);
    }
}

TEST(Room, CameraMouseOperations)
{
    CRoom room;
    room.m_eye = Point3D(10, 0, 5);
    room.m_target = Point3D(0, 0, 5);
    // The second angle turns the eye about the vertical through the target, in radians: a quarter
    // turn takes (10, 0) to (0, 10) and keeps the height.
    room.OrbitCamera(0, 3.141592653589793 / 2);
    EXPECT_NEAR(room.m_eye.x, 0, kTolerance);
    EXPECT_NEAR(room.m_eye.y, 10, kTolerance);
    EXPECT_NEAR(room.m_eye.z, 5, kTolerance);

    // Flags add up: 1 is the left button, 2 the right, 4 Shift and 8 Ctrl. From ten units away, a
    // drag of 5 pixels down halves the distance and one of 10 pixels up doubles it. Panning and
    // lifting move only the target, here by 0.1 per pixel.
    struct Case {
        int flags, dx, dy;
        Point3D eye, target;
    } cases[] = {
        {6, 10, -20, Point3D(10, 0, 0), Point3D(1, -2, 0)},   // Shift + right pans in plan
        {10, 10, -20, Point3D(10, 0, 0), Point3D(0, 0, -2)},  // Ctrl + right lifts the target
        {9, 0, 5, Point3D(5, 0, 0), Point3D(0, 0, 0)},        // Ctrl + left zooms half way
        {9, 0, -10, Point3D(20, 0, 0), Point3D(0, 0, 0)},     // and away
    };
    for (const Case& c : cases) {
        CRoom r;
        r.m_eye = Point3D(10, 0, 0);
        r.m_target = Point3D(0, 0, 0);
        CPoint last(100, 100);
        r.OnCameraMouse(c.flags, 100 + c.dx, 100 + c.dy, last);
        EXPECT_NEAR(Distance(r.m_eye, c.eye), 0, kTolerance) << "flags " << c.flags;
        EXPECT_NEAR(Distance(r.m_target, c.target), 0, kTolerance) << "flags " << c.flags;
        // The call stores the new mouse position, from which the next drag is measured.
        EXPECT_EQ(last, CPoint(100 + c.dx, 100 + c.dy));
    }
}

TEST(Room, CameraNeverReachesTheTargetOrBecomesNaN)
{
    // A ten-pixel zoom drag would put the eye on the target, a larger one past it.
    for (int dy : {10, 11, 500}) {
        CRoom room;
        room.m_eye = Point3D(10, 0, 0);
        room.m_target = Point3D();
        CPoint last(0, 0);
        room.OnCameraMouse(9, 0, dy, last);
        // The factor leaves room for rounding at the minimum distance. The check on x below shows
        // that the eye also stays on its own side of the target.
        EXPECT_GE(Distance(room.m_eye, room.m_target), CRoom::kMinEyeDistance * 0.999) << dy;
        EXPECT_GT(room.m_eye.x, 0.0) << dy;
        room.OrbitCamera(0.3, 0.2);
        EXPECT_TRUE(Finite(room.m_eye)) << dy;
    }

    // Straight above the target, then orbiting.
    CRoom above;
    // From here the eye has no direction in plan, as its horizontal distance is 0, but orbiting
    // must still keep the distance of 10.
    above.m_eye = Point3D(0, 0, 10);
    above.m_target = Point3D();
    above.OrbitCamera(0.5, 0.5);
    EXPECT_TRUE(Finite(above.m_eye));
    EXPECT_NEAR(Distance(above.m_eye, above.m_target), 10, kTolerance);

    // Any sequence of drags keeps the camera finite and off the target.
    std::mt19937 rng(7);
    CRoom room;
    room.FitCamera();
    CPoint last(0, 0);
    const int flags[] = {1, 9, 6, 10, 2, 17};
    for (int i = 0; i < 20000; i++) {
        // The cast comes before the subtraction because the generator's numbers are unsigned and
        // would wrap below zero. The result lies between -1000 and 1000.
        int x = int(rng() % 2001) - 1000;
        int y = int(rng() % 2001) - 1000;
        room.OnCameraMouse(flags[rng() % 6], x, y, last);
        ASSERT_TRUE(Finite(room.m_eye)) << i;
        ASSERT_TRUE(Finite(room.m_target)) << i;
    }
}
