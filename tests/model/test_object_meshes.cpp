/*
 * Checks how CRoom::LoadObjectMeshes turns the objects of a room into triangles placed in the
 * room. MeshFolder writes a small catalogue with good, missing and broken figures to a temporary
 * folder and points the room's data folder at it. A test adds objects, sets their size, position,
 * angle or name, and then calls LoadObjectMeshes, which fills m_objectMeshes from the state at
 * that moment. Later changes to an object or a figure file need another call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/object_catalogue.h"
#include "model/room.h"
#include "tests/model/l3ds_test_file.h"
#include "tests/test_files.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-6;

namespace {

using l3ds_test::Bytes;

void WriteBytes(const std::string& path, const Bytes& b)
{
    // Building the string from the iterator range keeps the zero bytes, which binary 3DS data is
    // full of.
    WriteAll(path, std::string(b.begin(), b.end()));
}

// An object folder with figures a.3ds (one triangle with the corner (1, 0, 1))
// and b.3ds (the two-mesh file), and a room that uses them.
struct MeshFolder {
    TempDir dir;
    CRoom room;

    MeshFolder()
    {
        std::filesystem::create_directory(dir.File("obj"));
        // An object's catalogueIndex counts these lines from zero: 0 is a.3ds, 1 is b.3ds, 2 has
        // no file and 3 is not readable as 3DS.
        WriteAll(dir.File("obj/Objetos.fig"), "a.3ds\r\nb.3ds\r\nmissing.3ds\r\nbroken.3ds\r\n");
        WriteBytes(dir.File("obj/a.3ds"),
                   l3ds_test::File({l3ds_test::Material("grey", 128, 128, 128),
                                    l3ds_test::Object("t", {1, 0, 1, 0, 0, 0, 0, 0, 1}, {{0, 1, 2}}, {{"grey", {0}}})}));
        WriteBytes(dir.File("obj/b.3ds"), l3ds_test::TwoMeshFile());
        WriteAll(dir.File("obj/broken.3ds"), "MM\x10\0\0\0garbage");
        room.m_dataFolder = dir.File("").c_str();
        // Cuts the last character, so that the folder is stored without a separator at its end.
        room.m_dataFolder = room.m_dataFolder.Left(room.m_dataFolder.GetLength() - 1);
    }

    // The reference points into m_objects, so finish with it before the next Add, which may move
    // the elements. The unit size leaves a figure's coordinates as stored unless a test changes
    // it.
    RoomObject& Add(int index)
    {
        room.m_objects.emplace_back();
        RoomObject& o = room.m_objects.back();
        o.catalogueIndex = index;
        o.size = Point3D(1, 1, 1);
        return o;
    }
};

void ExpectNear(const Point3D& a, const Point3D& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, kTolerance) << what;
    EXPECT_NEAR(a.y, b.y, kTolerance) << what;
    EXPECT_NEAR(a.z, b.z, kTolerance) << what;
}

}  // namespace

TEST(ObjectMeshes, OneMeshPerObjectGroupedByFigure)
{
    MeshFolder f;
    f.Add(0);
    f.Add(0);
    f.Add(1);
    f.Add(0);
    RoomObject& imported = f.Add(-1);
    // Index -1 takes the figure from the name instead of the catalogue. The upper-case path also
    // has to find b.3ds on disk.
    imported.name = f.dir.File("obj/B.3DS").c_str();
    f.room.LoadObjectMeshes();
    ASSERT_EQ(f.room.m_objectMeshes.size(), 5u);
    // Objects 0, 1 and 3 share a.3ds and come first, then object 2 with b.3ds, then the imported
    // one. The objectIndex leads back to the room's object, since the position in m_objectMeshes
    // does not. Both meshes of b.3ds are joined, giving 1 + 2 = 3 triangles.
    const int order[5] = {0, 1, 3, 2, 4};
    const size_t triangles[5] = {1, 1, 1, 3, 3};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(f.room.m_objectMeshes[size_t(i)].objectIndex, order[i]) << i;
        EXPECT_EQ(f.room.m_objectMeshes[size_t(i)].triangles.size(), triangles[i]) << i;
    }
    // Colours in the file's material order.
    const ObjectMesh& two = f.room.m_objectMeshes[3];
    ASSERT_EQ(two.materialColours.size(), 2u);
    ExpectNear(two.materialColours[0], Point3D(1, 0, 0), "zinc");
    ExpectNear(two.materialColours[1], Point3D(0, 0.2, 1), "acero");
    EXPECT_EQ(two.triangles[0].material, 1);
}

TEST(ObjectMeshes, VerticesAndNormalsFollowTheObject)
{
    // The order is stretch, turn about z, move. In the third case the corner (1, 0, 1) becomes (2,
    // 0, 0.5), a turn of 90 degrees gives (0, 2, 0.5), and the move gives (5, 7, 0.5). Turning
    // before stretching would end at (5, 6, 0.5).
    struct Case {
        const char* what;
        Point3D size, position;
        double angle;
        Point3D corner, normal;
    } cases[] = {
        {"as stored", {1, 1, 1}, {0, 0, 0}, 0, {1, 0, 1}, {0, 1, 0}},
        {"moved", {1, 1, 1}, {2, 3, 4}, 0, {3, 3, 5}, {0, 1, 0}},
        {"stretched, turned, moved", {2, 1, 0.5}, {5, 5, 0}, 90, {5, 7, 0.5}, {-1, 0, 0}},
        {"turned a quarter back", {1, 1, 1}, {0, 0, 0}, -90, {0, -1, 1}, {1, 0, 0}},
        {"stretched unevenly", {1, 1, 3}, {0, 0, 0}, 0, {1, 0, 3}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        // A new folder and room for each case keeps the object under test at index 0.
        MeshFolder f;
        RoomObject& o = f.Add(0);
        o.size = c.size;
        o.position = c.position;
        o.angle = c.angle;
        f.room.LoadObjectMeshes();
        ASSERT_EQ(f.room.m_objectMeshes.size(), 1u) << c.what;
        ASSERT_EQ(f.room.m_objectMeshes[0].triangles.size(), 1u) << c.what;
        const MeshTriangle& t = f.room.m_objectMeshes[0].triangles[0];
        ExpectNear(t.vertex[0], c.corner, c.what);
        ExpectNear(t.normal, c.normal, c.what);
        EXPECT_EQ(t.material, 0) << c.what;
    }

    // A slanted face stretched along z turns its normal.
    MeshFolder f;
    // Replaces the figure before it is loaded. The triangle cuts the three axes at 1, so its
    // normal has equal components until it is stretched.
    WriteBytes(f.dir.File("obj/a.3ds"),
               l3ds_test::File({l3ds_test::Object("s", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {{0, 1, 2}}, {})}));
    f.Add(0).size = Point3D(1, 1, 2);
    f.room.LoadObjectMeshes();
    ASSERT_EQ(f.room.m_objectMeshes[0].triangles.size(), 1u);
    // With z doubled the plane is x + y + z/2 = 1, whose normal (1, 1, 0.5) has length 1.5, hence
    // 2/3, 2/3, 1/3. Scaling the normal like a vertex would tilt it towards z instead.
    ExpectNear(f.room.m_objectMeshes[0].triangles[0].normal, Point3D(2.0 / 3, 2.0 / 3, 1.0 / 3), "slanted");
}

TEST(ObjectMeshes, UnreadableFiguresGiveEmptyMeshes)
{
    MeshFolder f;
    f.Add(2);  // missing file
    f.Add(3);  // not a 3DS file
    f.Add(7);  // no such catalogue line
    RoomObject& imported = f.Add(-1);
    imported.name = "/no/such/mesh.3ds";
    f.room.LoadObjectMeshes();
    // A figure that cannot be read still gets its entry, so the number of meshes stays equal to
    // the number of objects.
    ASSERT_EQ(f.room.m_objectMeshes.size(), 4u);
    for (const ObjectMesh& m : f.room.m_objectMeshes) {
        EXPECT_TRUE(m.triangles.empty());
        EXPECT_TRUE(m.materialColours.empty());
    }
    // Loading again replaces the meshes.
    f.room.m_objects.resize(1);
    // One object is left, so appending to the old list would give 5 meshes instead of 1.
    f.room.LoadObjectMeshes();
    EXPECT_EQ(f.room.m_objectMeshes.size(), 1u);
}
