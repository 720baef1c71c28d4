// The object preview: its camera and drag arithmetic, the merged mesh, the background
// rule, and pictures of catalogue objects rendered offscreen.
#include <gtest/gtest.h>

#include <cmath>

#include "editors/objects/object_gl_wnd.h"
#include "model/figure_mesh.h"
#include "model/l3ds.h"
#include "platform/gloffscreen.h"
#include "platform/wndconst.h"
#include "tests/object_dialogs/object_test_support.h"

namespace {

// These tests follow the preview from its arithmetic to its pixels. The first ones call the
// camera, mesh, background and aspect functions directly with small tables of values. The rest use
// the PreviewPicture fixture, which loads a figure into a CObjectGLWnd, draws its scene into an
// offscreen image and reads single pixels back. A picture test first loads, then changes the
// camera or scale, calls UpdateEye after a camera change, and renders last.
TEST(PreviewCamera, EyeLiesOnTheOrbitSphere)
{
    // Angles are in degrees, polar from the +z axis and azimuth from +x towards +y. The first row
    // gives 5 * sin(54.735) * cos(45) = 5 * 0.8165 * 0.7071 = 2.88675, and z = 5 * cos(54.735) is
    // the same.
    struct Case {
        double polar, azimuth, distance;
        double x, y, z;
    } cases[] = {
        {54.735, 45, 5, 2.88675, 2.88675, 2.88675},  // the start: above the first octant's diagonal
        {0, 30, 4, 0, 0, 4},
        {90, 90, 2, 0, 2, 0},
        {90, 180, 1, -1, 0, 0},
        {180, 0, 3, 0, 0, -3},
    };
    for (const Case& c : cases) {
        Point3D eye = PreviewEye(PreviewCamera{c.polar, c.azimuth, c.distance});
        EXPECT_NEAR(eye.x, c.x, 1e-4) << c.polar << " " << c.azimuth;
        EXPECT_NEAR(eye.y, c.y, 1e-4) << c.polar << " " << c.azimuth;
        EXPECT_NEAR(eye.z, c.z, 1e-4) << c.polar << " " << c.azimuth;
    }
}

TEST(PreviewCamera, DragTurnsOrMovesTheCamera)
{
    // A turning drag subtracts the pixels from the angles, one degree each: from polar 50 and
    // azimuth 40, (10, 20) gives 30 and 30. With exactly left button and Shift, dx is ignored and
    // 20 pixels down add 1 to the distance.
    const UINT left = MK_LBUTTON, shift = MK_LBUTTON | MK_SHIFT;
    struct Case {
        PreviewCamera start;
        UINT flags;
        int dx, dy;
        bool zoom;
        PreviewCamera end;
        bool changed;
    } cases[] = {
        {{50, 40, 5}, left, 10, 20, true, {30, 30, 5}, true},        // down lowers the polar angle
        {{50, 40, 5}, left, -10, -20, true, {70, 50, 5}, true},
        {{-355, 355, 5}, left, -10, 10, true, {-5, 5, 5}, true},     // past -360 and 360 they wrap
        {{50, 40, 5}, shift, 30, 20, true, {50, 40, 6}, true},       // Shift down moves away
        {{50, 40, 5}, shift, 30, 0, true, {50, 40, 5}, false},
        {{50, 40, 5}, shift, 0, 20, false, {50, 40, 5}, false},      // no type chosen: no zoom
        {{50, 40, 1}, shift, 0, -100, true, {50, 40, kPreviewMinDistance}, true},  // never onto the object
        {{50, 40, 5}, shift | MK_CONTROL, 0, 20, true, {30, 40, 5}, true},  // other flags turn
    };
    for (const Case& c : cases) {
        PreviewCamera camera = c.start;
        // The drag alters the camera in place, so each case works on its own copy. The result must
        // agree with the camera: a Shift drag without vertical movement, or with zoom off, returns
        // false and leaves all three values alone.
        EXPECT_EQ(DragPreviewCamera(camera, c.flags, c.dx, c.dy, c.zoom), c.changed);
        EXPECT_DOUBLE_EQ(camera.polar, c.end.polar) << c.dx << " " << c.dy;
        EXPECT_DOUBLE_EQ(camera.azimuth, c.end.azimuth) << c.dx << " " << c.dy;
        EXPECT_DOUBLE_EQ(camera.distance, c.end.distance) << c.dx << " " << c.dy;
    }
}

TEST(PreviewScene, MergesEveryMeshInFileOrder)
{
    std::string bytes = objtest::TwoMeshFile();
    L3DS figure;
    ASSERT_TRUE(figure.LoadBuffer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ObjectMesh mesh = FigureMesh(figure);
    // Fatal on purpose, since the lines below index into the list. The material changes between
    // triangles 9 and 10, which shows that the second mesh was appended after the first and kept
    // its own material number.
    ASSERT_EQ(mesh.triangles.size(), 30u);
    EXPECT_EQ(mesh.triangles[0].material, 0);
    EXPECT_EQ(mesh.triangles[9].material, 0);
    EXPECT_EQ(mesh.triangles[10].material, 1);
    ASSERT_EQ(mesh.materialColours.size(), 2u);
    EXPECT_DOUBLE_EQ(mesh.materialColours[0].x, 1.0);
    EXPECT_DOUBLE_EQ(mesh.materialColours[1].y, 1.0);
    EXPECT_NEAR(mesh.triangles[0].vertex[0].x, -0.5, 1e-6);  // as stored, not scaled
}

TEST(PreviewScene, BackgroundIsWhiteOnlyBehindABlackMaterial)
{
    // A material counts as black when every channel is below 0.01. Red at exactly 0.01 is already
    // too bright, while (0.009, 0, 0.005) passes. One such material is enough, even after a grey
    // one.
    ObjectMesh grey, black;
    grey.materialColours = {Point3D(0.5, 0.5, 0.5), Point3D(0.01, 0, 0)};
    black.materialColours = {Point3D(0.5, 0.5, 0.5), Point3D(0.009, 0.0, 0.005)};
    std::vector<ObjectMesh> greyList{grey}, blackList{black};
    struct Case {
        const std::vector<ObjectMesh>* meshes;
        bool loaded, white;
    } cases[] = {{&greyList, true, false}, {&blackList, true, true}, {&blackList, false, false}};
    for (const Case& c : cases) {
        // The scene holds only a pointer to the mesh list, so the lists above must outlive it. The
        // third case reuses the black list to show that an unloaded scene stays on black.
        PreviewScene s;
        s.meshes = c.meshes;
        s.loaded = c.loaded;
        EXPECT_EQ(PreviewBackgroundIsWhite(s), c.white);
    }
}

TEST(PreviewScene, AspectIsWidthOverHeight)
{
    // The rectangle starts away from the origin, so the sides must be differences: (490 - 10) /
    // (532 - 20) = 480 / 512 = 0.9375. A height of zero yields 1.0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(ViewAspect(RECT{10, 20, 490, 532}), 0.9375);
    EXPECT_DOUBLE_EQ(ViewAspect(RECT{0, 0, 5, 0}), 1.0);
}

class PreviewPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        objtest::UseLanguage(0);
        // Without an offscreen context the test is skipped: GTEST_SKIP returns from SetUp and the
        // test body does not run.
        if (!gl.Init()) GTEST_SKIP() << gl.Error().toStdString();
        preview.m_viewRect = RECT{0, 0, kSide, kSide};
        preview.UpdateEye();
    }
    QImage Render()
    {
        return gl.Render(kSide, kSide, [&] { DrawPreviewScene(preview.Scene()); });
    }
    bool Load(const char* figure) { return preview.LoadMesh(objtest::kObjectFolder + "\\" + figure) == TRUE; }

    static constexpr int kSide = 200;
    // Declared before the preview, so it is destroyed after it.
    pv::OffscreenGL gl;
    CObjectGLWnd preview;
};

TEST_F(PreviewPicture, CatalogueBoxShowsInItsColourOverABlackBackground)
{
    ASSERT_TRUE(Load("caja.3ds"));
    QImage picture = Render();
    ASSERT_FALSE(picture.isNull());
    // The grey box (0.8) lit by a bluish ambient light: grey with a little more blue.
    objtest::Rgb centre = objtest::PixelAt(picture, kSide / 2, kSide / 2);
    EXPECT_GT(centre.r, 120);
    EXPECT_NEAR(centre.r, centre.g, 3);
    EXPECT_GE(centre.b, centre.r);
    // The samples lie one pixel inside the border: 1 and 198 in an image whose pixels run from 0
    // to 199.
    for (QPoint corner : {QPoint(1, 1), QPoint(kSide - 2, 1), QPoint(1, kSide - 2), QPoint(kSide - 2, kSide - 2)}) {
        objtest::Rgb c = objtest::PixelAt(picture, corner.x(), corner.y());
        EXPECT_EQ(c.r + c.g + c.b, 0) << corner.x() << "," << corner.y();
    }
}

TEST_F(PreviewPicture, ScaleStretchesTheModel)
{
    ASSERT_TRUE(Load("caja.3ds"));
    // At polar 0 the eye would not depend on the azimuth at all. An angle of 0.001 degrees moves
    // it only about 0.00009 off the z axis, so the view is still practically vertical.
    preview.m_camera = PreviewCamera{0.001, 0, 5};  // from straight above
    preview.UpdateEye();
    // Counting red above zero separates box from background only because the box is grey and the
    // background black.
    auto covered = [&](const QImage& p) {
        int n = 0;
        for (int y = 0; y < kSide; y++)
            for (int x = 0; x < kSide; x++) n += objtest::PixelAt(p, x, y).r > 0 ? 1 : 0;
        return n;
    };
    int unit = covered(Render());
    preview.m_scale = Point3D(2, 1, 1);
    int doubled = covered(Render());
    // Seen from above, doubling x doubles the box's top.
    EXPECT_GT(unit, 100);
    // The tolerance is a twentieth of the single box: 1000 pixels allow 1950 to 2050. The check
    // above keeps two empty pictures from passing as 0 = 2 * 0.
    EXPECT_NEAR(doubled, 2 * unit, unit / 20);
}

TEST_F(PreviewPicture, EmptyPreviewIsBlackAndAFailedLoadLeavesItEmpty)
{
    TempDir dir;
    // The text starts with the two bytes that open a 3DS file, so a loader that looked only at
    // them would accept it.
    WriteAll(dir.File("roto.3ds"), "MM not a mesh");
    EXPECT_FALSE(preview.LoadMesh(dir.File("roto.3ds").c_str()));
    ASSERT_FALSE(pv::test::ShownMessageBoxes().empty());
    EXPECT_STREQ(pv::test::ShownMessageBoxes().back().text, KPWT(49));
    EXPECT_EQ(preview.m_loaded, 0);
    EXPECT_TRUE(preview.m_meshes.empty());
    objtest::Rgb centre = objtest::PixelAt(Render(), kSide / 2, kSide / 2);
    EXPECT_EQ(centre.r + centre.g + centre.b, 0);
}

TEST_F(PreviewPicture, BlackMaterialShowsOnWhite)
{
    using namespace l3ds_test;
    // The strip refers to its material by name, so both names must match. The bytes go through a
    // file because LoadMesh takes a path.
    Bytes file = File({Material("negro", 0, 0, 0), objtest::Strip("s", 4, "negro")});
    TempDir dir;
    WriteAll(dir.File("negro.3ds"), std::string(file.begin(), file.end()));
    ASSERT_TRUE(preview.LoadMesh(dir.File("negro.3ds").c_str()));
    objtest::Rgb corner = objtest::PixelAt(Render(), 1, 1);
    EXPECT_EQ(corner.r + corner.g + corner.b, 3 * 255);
}

}  // namespace
