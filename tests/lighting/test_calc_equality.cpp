// The fast calculation gives the faithful one's doubles, bit for bit, at every
// thread count, on rooms with walls, panels and objects.
#include <gtest/gtest.h>

#include <cstring>

#include "lighting/calculation.h"
#include "lighting/worker_pool.h"
#include "test_calc_scene.h"

using namespace calc_test;

namespace {

SceneSize SmallBusyScene()
{
    SceneSize s;
    s.width = 15;
    s.depth = 10;
    s.grid = 30;
    s.luminaires = 20;
    s.routePoints = 15;
    s.controlPoints = 12;
    s.panels = 5;
    s.meshes = 16;
    s.meshSegments = 40;
    return s;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(CalcEquality, FastEqualsFaithfulAtEveryThreadCount)
{
    for (const bool transparent : {false, true}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            const CRoom room = BusyRoom(SmallBusyScene(), seed);
            RecordingCalcHost host;
            const RoomCalcResult faithful = CalculateRoomFaithful(room, {"", transparent, &host});
            ASSERT_FALSE(faithful.stopped);
            // The scene is busy: some points lit, some shadowed by obstacles.
            int reached = 0;
            for (BYTE r : faithful.reached)
                reached += r;
            EXPECT_GT(reached, int(faithful.reached.size()) / 2);
            EXPECT_LT(reached, int(faithful.reached.size()));
            for (int threads : {1, 2, 3, 8}) {
                WorkerPool pool(threads);
                const RoomCalcResult fast = CalculateRoomFast(room, {"", transparent, &host}, pool);
                EXPECT_TRUE(SameBits(fast.values, faithful.values))
                    << "seed " << seed << ", " << threads << " threads, transparent " << transparent;
                EXPECT_EQ(fast.reached, faithful.reached) << "seed " << seed << ", " << threads << " threads";
                EXPECT_EQ(fast.participation, faithful.participation);
            }
        }
    }
}

// Obstacles make a difference in these rooms, so the equality above covers the
// culled occlusion tests and not only open floor.
TEST(CalcEquality, ObstaclesShadowPartOfTheBusyRoom)
{
    const CRoom room = BusyRoom(SmallBusyScene(), 1);
    RecordingCalcHost host;
    const RoomCalcResult opaque = CalculateRoomFaithful(room, {"", false, &host});
    const RoomCalcResult transparent = CalculateRoomFaithful(room, {"", true, &host});
    int darker = 0;
    for (size_t i = 0; i < opaque.values.size(); ++i)
        darker += opaque.values[i] < transparent.values[i];
    EXPECT_GT(darker, 20);
}

// A stop seen while the points are under way: the faithful calculation polls
// between points, the fast one in every chunk of points on every thread.
TEST(CalcEquality, StopWhileThePointsAreUnderWay)
{
    const CRoom room = BusyRoom(SceneSize());
    for (const bool faithful : {true, false}) {
        RecordingCalcHost host;
        host.stopWithinRoom = true;
        WorkerPool pool(1);
        const RoomCalcResult result = faithful ? CalculateRoomFaithful(room, {"", false, &host})
                                               : CalculateRoomFast(room, {"", false, &host}, pool);
        EXPECT_TRUE(result.stopped) << faithful;
        EXPECT_LT(host.roomPosition, host.roomRange) << faithful;
        // Work ended early: a full run reaches three quarters of the points.
        int reached = 0;
        for (BYTE r : result.reached)
            reached += r;
        EXPECT_LT(reached, int(result.reached.size()) / 2) << faithful;
    }
}

}  // namespace
