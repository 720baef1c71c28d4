// Objects loaded from their figures block light where they stand in the room,
// turned and stretched: the triangle planes follow the placed vertices.
#include <gtest/gtest.h>

#include "lighting/calculation.h"
#include "lighting/occlusion.h"
#include "test_calc_fixtures.h"
#include "tests/model/l3ds_test_file.h"
#include "tests/test_files.h"

using namespace calc_test;

namespace {

// A room of 10 x 10 m whose one object is a 2 x 2 m upright square, drawn in the
// figure across x (its file normal along y) and placed at (5, 5) turned by `angle`
// degrees and stretched by `size`.
struct TurnedSquareRoom {
    TempDir dir;
    CRoom room = SquareRoom(10);

    TurnedSquareRoom(double angle, Point3D size)
    {
        std::filesystem::create_directory(dir.File("obj"));
        WriteAll(dir.File("obj/Objetos.fig"), "square.3ds\r\n");
        const l3ds_test::Bytes figure = l3ds_test::File(
            {l3ds_test::Material("grey", 128, 128, 128),
             l3ds_test::Object("square", {-1, 0, 0, 1, 0, 0, 1, 0, 2, -1, 0, 2}, {{0, 1, 2}, {0, 2, 3}},
                               {{"grey", {0, 1}}})});
        WriteAll(dir.File("obj/square.3ds"), std::string(figure.begin(), figure.end()));
        room.m_dataFolder = dir.File("").c_str();
        room.m_dataFolder = room.m_dataFolder.Left(room.m_dataFolder.GetLength() - 1);
        RoomObject o;
        o.catalogueIndex = 0;
        o.position = Point3D(5, 5, 0);
        o.size = size;
        o.angle = angle;
        room.m_objects.push_back(o);
        room.LoadObjectMeshes();
    }
};

TEST(OcclusionMeshes, TurnedAndStretchedObjectsBlockWhereTheyStand)
{
    const struct {
        const char* what;
        double angle;
        Point3D size;
        Point3D A, B;
        int blocked;
    } cases[] = {
        {"unturned, across y", 0, {1, 1, 1}, {5, 3, 1}, {5, 7, 1}, 1},
        {"unturned, along x", 0, {1, 1, 1}, {3, 5, 1}, {7, 5, 1}, 0},
        {"turned 90, along x", 90, {1, 1, 1}, {3, 5, 1}, {7, 5, 1}, 1},
        {"turned 90, across y", 90, {1, 1, 1}, {5.5, 3, 1}, {5.5, 7, 1}, 0},
        {"turned 45, along x", 45, {1, 1, 1}, {3, 5.2, 1}, {7, 5.2, 1}, 1},
        {"stretched up, above the figure's height", 0, {1, 1, 2}, {5, 3, 3}, {5, 7, 3}, 1},
        {"stretched up, above the new top", 0, {1, 1, 2}, {5, 3, 4.5}, {5, 7, 4.5}, 0},
    };
    for (const auto& c : cases) {
        TurnedSquareRoom f(c.angle, c.size);
        ASSERT_EQ(f.room.m_objectMeshes.size(), 1u) << c.what;
        OcclusionScene scene = OcclusionScene::FromRoom(f.room, ParallelRule::Below);
        BuildObjectBoxes(scene);
        Point3D hit;
        EXPECT_EQ(ObjectBlocksRay(scene, c.A, c.B, -1, -1, -1, -1, &hit), c.blocked) << c.what;
    }
}

// The same in the calculation: a control point behind the turned square is dark.
TEST(OcclusionMeshes, ShadowOfATurnedObject)
{
    TurnedSquareRoom f(90, {1, 1, 1});
    f.room.m_height = 3;
    f.room.m_models.push_back(IsotropicModel("ISO", 1000));
    f.room.m_placements.push_back(Placement(3, 5, 1.5, 1));
    f.room.CountLuminairesPerModel();
    f.room.m_controlPoints.push_back(Control("behind", {7, 5, 1}, {-1, 0, 0}));
    f.room.m_controlPoints.push_back(Control("beside", {7, 8, 1}, {-1, 0, 0}));
    RecordingCalcHost host;
    const RoomCalcResult result = CalculateRoomFaithful(f.room, {"", false, &host});
    const size_t first = result.reached.size() - 2;
    EXPECT_EQ(result.reached[first], 0);
    EXPECT_EQ(result.reached[first + 1], 1);
}

}  // namespace
