// Segments against walls, panels and object meshes, by the exact tests and by
// the culled ones, which must agree everywhere.
#include <gtest/gtest.h>

#include <random>

#include "lighting/occlusion.h"
#include "lighting/occlusion_culling.h"
#include "test_calc_fixtures.h"

using namespace calc_test;

namespace {

// A segment in plan from (x1, y1) to (x2, y2), with the 0 or 1 that both the exact and the culled
// wall test must return.
struct WallCase {
    const char* what;
    double x1, y1, x2, y2;
    int blocked;
};

// L-shaped room: the notch is x > 5, y > 5; the corner (5, 5) is reflex.
CRoom LRoom()
{
    // The first corner is repeated at the end to close the outline, giving six walls.
    return MakeRoom({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}});
}

TEST(OcclusionWalls, SegmentsInPlan)
{
    const OcclusionScene scene = OcclusionScene::FromRoom(LRoom(), ParallelRule::Below);
    // Touching a wall counts as blocked, but running along it does not. From (2, 8) to (8, 3) the
    // segment is at y = 5.5 when x = 5, so it meets the notch wall; from (2, 8) to (8, 2) it meets
    // just the corner. The last case ends beyond the touching distance and stays free.
    const WallCase cases[] = {
        {"both ends in the lower arm", 1, 1, 9, 4, 0},
        {"across the notch", 2, 8, 8, 3, 1},
        {"through the reflex corner exactly", 2, 8, 8, 2, 1},
        {"passing 0.01 below the corner", 2, 7.98, 8, 1.98, 0},
        {"luminaire on a wall within 0.001", 0.0005, 5, 3, 5, 1},
        {"point on a wall", 3, 2, 3, 0, 1},
        {"along a wall, parallel", 0, 2, 0, 8, 0},
        {"ends 0.002 short of a wall", 3, 2, 3, 0.002, 0},
    };
    const CulledScene culled(scene);
    for (const WallCase& c : cases) {
        // An index of -1 leaves out no wall.
        EXPECT_EQ(WallBlocksRay(scene, -1, c.x1, c.y1, -1, c.x2, c.y2), c.blocked) << c.what;
        EXPECT_EQ(culled.Walls(c.x1, c.y1, c.x2, c.y2), c.blocked) << c.what;
    }
}

TEST(OcclusionWalls, SkippedWallsDoNotBlock)
{
    const OcclusionScene scene = OcclusionScene::FromRoom(SquareRoom(10), ParallelRule::Below);
    // The square's walls run (0,0)-(0,10) [0], (0,10)-(10,10) [1], (10,10)-(10,0) [2], (10,0)-(0,0) [3].
    EXPECT_EQ(WallBlocksRay(scene, -1, 5, 5, -1, 15, 5), 1);
    // Wall 2 is the only one this segment crosses, at (10, 5). Naming it in either index position
    // must be enough to free the path.
    EXPECT_EQ(WallBlocksRay(scene, 2, 5, 5, -1, 15, 5), 0);
    EXPECT_EQ(WallBlocksRay(scene, -1, 5, 5, 2, 15, 5), 0);
}

struct SegmentCase {
    const char* what;
    Point3D A, B;
    int blocked;
};

TEST(OcclusionPanels, SegmentsAgainstOnePanel)
{
    CRoom room = SquareRoom(10);
    // The panel stands on the line x = 4 from y = 2 to y = 8 and is 2 high.
    room.m_panels.push_back(Panel(4, 2, 4, 8, 2.0));
    const OcclusionScene scene = OcclusionScene::FromRoom(room, ParallelRule::Below);
    // The height at x = 4 decides. Falling from 2.5 to 0 the segment is at 1.25 and blocked;
    // falling from 6 it is at 3 and free. The top edge itself and either end lying on the panel
    // count as blocked.
    const SegmentCase cases[] = {
        {"crosses below the top", {2, 5, 2.5}, {6, 5, 0}, 1},
        {"passes above the top", {2, 5, 6}, {6, 5, 0}, 0},
        {"beside the foot line", {2, 9, 1}, {6, 9, 1}, 0},
        {"parallel to the panel", {3, 2, 1}, {3, 8, 1}, 0},
        {"ends on the panel", {2, 5, 1}, {4, 5, 1}, 1},
        {"starts on the panel", {4, 5, 1}, {6, 5, 1}, 1},
        {"stops short of it", {2, 5, 1}, {3.9, 5, 1}, 0},
        {"crosses at the top edge", {2, 5, 2}, {6, 5, 2}, 1},
    };
    const CulledScene culled(scene);
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(PanelBlocksRay(scene, c.A, c.B), c.blocked) << c.what;
        EXPECT_EQ(culled.Panels(c.A, c.B), c.blocked) << c.what;
    }
}

TEST(OcclusionObjects, SegmentsAgainstACube)
{
    CRoom room = SquareRoom(10);
    room.m_objectMeshes.push_back(BoxMesh(4, 5, 4, 5, 0, 1));
    OcclusionScene scene = OcclusionScene::FromRoom(room, ParallelRule::Below);
    // The boxes are added to the finished scene before any object query, so the scene cannot be
    // const here.
    BuildObjectBoxes(scene);
    // Unlike a panel, a face does not block a segment that ends on it. Leaving the cube blocks as
    // much as entering it. In the last case the line would meet the cube, but only beyond the
    // segment's end.
    const SegmentCase cases[] = {
        {"through the cube", {3, 4.5, 0.5}, {6, 4.5, 0.5}, 1},
        {"ends on a face", {3, 4.5, 0.5}, {4, 4.5, 0.5}, 0},
        {"over the cube", {3, 4.5, 2}, {6, 4.5, 2}, 0},
        {"from inside out", {4.5, 4.5, 0.5}, {8, 4.5, 0.5}, 1},
        {"from outside in", {4.5, 4.5, 3}, {4.5, 4.5, 0.5}, 1},
        {"beside it", {3, 6, 0.5}, {6, 6, 0.5}, 0},
        {"box beyond the end", {8, 4.5, 0.5}, {6, 4.5, 0.5}, 0},
    };
    const CulledScene culled(scene);
    for (const SegmentCase& c : cases) {
        Point3D hit;
        EXPECT_EQ(ObjectBlocksRay(scene, c.A, c.B, -1, -1, -1, -1, &hit), c.blocked) << c.what;
        EXPECT_EQ(culled.Objects(c.A, c.B), c.blocked) << c.what;
    }
}

TEST(OcclusionObjects, SkippedTrianglesDoNotBlock)
{
    CRoom room = SquareRoom(10);
    room.m_objectMeshes.push_back(BoxMesh(4, 5, 4, 5, 0, 1));
    OcclusionScene scene = OcclusionScene::FromRoom(room, ParallelRule::Below);
    BuildObjectBoxes(scene);
    // A vertical segment ending above the bottom face meets one triangle of the
    // top face only.
    const Point3D A(4.25, 4.5, 3), B(4.25, 4.5, 0.5);
    Point3D hit;
    EXPECT_EQ(ObjectBlocksRay(scene, A, B, -1, -1, -1, -1, &hit), 1);
    EXPECT_DOUBLE_EQ(hit.z, 1.0);
    // At (4.25, 4.5) the segment misses both diagonals of the top face, so one triangle alone is
    // hit. Through the centre it would meet both, and skipping one would still leave the other to
    // block.
    int hitting = -1;
    for (int j = 0; j < 12; ++j)
        if (RayHitsTriangle(A, B, scene.meshes[0].triangles[size_t(j)], &hit))
            hitting = j;
    ASSERT_GE(hitting, 0);
    // A skipped triangle is named by mesh and triangle index together, and either pair of
    // arguments must work.
    EXPECT_EQ(ObjectBlocksRay(scene, A, B, 0, hitting, -1, -1, &hit), 0);
    EXPECT_EQ(ObjectBlocksRay(scene, A, B, -1, -1, 0, hitting, &hit), 0);
}

TEST(OcclusionObjects, EmptyMeshBlocksNothing)
{
    // Both segments touch the origin, so a box left at zero size there would be reported as hit.
    MeshBounds box;
    box.SetFromMesh(ObjectMesh());
    EXPECT_EQ(RayHitsBox({0, 0, 0}, {1, 1, 1}, &box), 0);
    EXPECT_EQ(RayHitsBox({-1, -1, -1}, {2, 2, 2}, &box), 0);
}

TEST(OcclusionPlanes, ParallelThresholdBelowOrAtMost)
{
    // den = n . dP = exactly the tolerance with n = (1, 0, 0) and dP.x the tolerance.
    Point3D X;
    const Point3D P1(0, 0, 0), P2(kOcclusionTolerance, 1, 0);
    // At exactly the tolerance the two rules part: Below still intersects, while AtMost treats the
    // line as parallel.
    EXPECT_EQ(IntersectLinePlane(P1, P2, 1, 0, 0, 0.5, &X, ParallelRule::Below), 1);
    EXPECT_EQ(IntersectLinePlane(P1, P2, 1, 0, 0, 0.5, &X, ParallelRule::AtMost), 0);
    // A coordinate whose step is below the tolerance keeps P1's value exactly.
    ASSERT_EQ(IntersectLinePlane({0.3, 0, 0}, {0.3 + 5e-7, 0, 2}, 0, 0, 1, 1, &X), 1);
    // The plane is met halfway, where plain interpolation would give 0.3 + 2.5e-7; the exact
    // comparison rules that out.
    EXPECT_EQ(X.x, 0.3);
    EXPECT_DOUBLE_EQ(X.z, 1.0);
}

TEST(OcclusionPlanes, PointInTriangleBorders)
{
    const MeshTriangle t = Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    // Corners and edges count as inside. The long side is x + y = 2, so (1, 1) is in and (1.1, 1)
    // is out.
    const struct {
        Point3D X;
        int inside;
    } cases[] = {{{0.5, 0.5, 0}, 1}, {{1, 0, 0}, 1}, {{0, 0, 0}, 1}, {{1, 1, 0}, 1}, {{1.1, 1, 0}, 0}, {{-0.1, 1, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PointInTriangle(t, c.X), c.inside) << c.X.x << "," << c.X.y;
}

// Random segments through a cluttered room: the culled answers equal the exact ones.
TEST(OcclusionCulling, AgreesWithTheExactTestsOnRandomSegments)
{
    CRoom room = LRoom();
    room.m_panels.push_back(Panel(2, 1, 2, 4, 2.0));
    room.m_panels.push_back(Panel(1, 6, 4, 9, 1.5));
    room.m_objectMeshes.push_back(BoxMesh(6, 7, 1, 2, 0, 1));
    room.m_objectMeshes.push_back(BoxMesh(1, 1.5, 7, 8.5, 0, 2.5));
    // A mesh without triangles is included so that culling has to cope with its empty box.
    room.m_objectMeshes.push_back(ObjectMesh());
    OcclusionScene scene = OcclusionScene::FromRoom(room, ParallelRule::Below);
    BuildObjectBoxes(scene);
    const CulledScene culled(scene);
    // The fixed seed repeats the same segments on each run with one toolchain. The standard leaves
    // the distribution's method open, so another library may draw different ones.
    std::mt19937 rng(7);
    // The ranges reach past the 0 to 10 outline, below the floor and above the tallest object at
    // 2.5, so segments outside the room are compared too.
    std::uniform_real_distribution<double> xy(-1, 11), z(-0.5, 3.5);
    int blockedCount[3] = {0, 0, 0};
    for (int i = 0; i < 20000; ++i) {
        const Point3D A(xy(rng), xy(rng), z(rng)), B(xy(rng), xy(rng), z(rng));
        const int w = WallBlocksRay(scene, -1, A.x, A.y, -1, B.x, B.y);
        const int p = PanelBlocksRay(scene, A, B);
        Point3D hit;
        const int o = ObjectBlocksRay(scene, A, B, -1, -1, -1, -1, &hit);
        ASSERT_EQ(culled.Walls(A.x, A.y, B.x, B.y), w);
        ASSERT_EQ(culled.Panels(A, B), p);
        ASSERT_EQ(culled.Objects(A, B), o);
        // The results are 0 or 1, so adding them counts the blocked segments.
        blockedCount[0] += w;
        blockedCount[1] += p;
        blockedCount[2] += o;
    }
    // The sample meets every kind of obstacle often.
    for (int n : blockedCount)
        EXPECT_GT(n, 100);
}

}  // namespace
