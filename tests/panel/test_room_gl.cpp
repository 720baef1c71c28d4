// The room's 3D picture rendered offscreen, and the camera under the mouse.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl.h"
#include "platform/gloffscreen.h"
#include "platform/testhooks.h"
#include "roomview/room_gl_scene.h"
#include "roomview/room_gl_wnd.h"
#include "tests/test_rooms.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Renders rooms offscreen and checks what colour appears where chosen world points land.
// SceneRender paints the scene, projects its probes with the matrices the painting left behind,
// and keeps picture and pixels for the checks that follow. The RoomWindow fixture shows a room in
// a real child window instead, moves the mouse over it and compares the pictures grabbed before
// and after. Surfaces have flat, distinct colours, so an exact pixel match tells which one is in
// front.
constexpr int kSize = 200;
const int kWalls[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};
const int kFloor[3] = {140, 160, 130};
const int kCeiling[3] = {230, 230, 230};

// The default 10 m x 10 m room with a colour of its own for each wall.
CRoom ColouredRoom()
{
    CRoom room;
    // The colours form one flat list of red, green and blue: four walls, the floor, the ceiling
    // and the floor's colour again, seven triples in all. Their order matters, as nothing in the
    // list names the surface.
    room.m_wallColours.clear();
    for (const auto& c : kWalls) room.m_wallColours.insert(room.m_wallColours.end(), {c[0], c[1], c[2]});
    room.m_wallColours.insert(room.m_wallColours.end(), {kFloor[0], kFloor[1], kFloor[2]});
    room.m_wallColours.insert(room.m_wallColours.end(), {kCeiling[0], kCeiling[1], kCeiling[2]});
    room.m_wallColours.insert(room.m_wallColours.end(), {kFloor[0], kFloor[1], kFloor[2]});
    room.ComputeFloorArea();
    room.ComputeOrientation();
    room.FitCamera();
    room.m_display.background[0] = 10;
    room.m_display.background[1] = 20;
    room.m_display.background[2] = 30;
    return room;
}

// The point must lie inside the image; unlike SceneRender::Shows, this does no bounds check.
COLORREF PixelOf(const QImage& image, int x, int y)
{
    QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

COLORREF Rgb(const int* c)
{
    return RGB(c[0], c[1], c[2]);
}

// A probe: a point in room metres and the colour expected at its pixel. Depth is not compared, so
// the colour may belong to whatever surface lies in front of or behind the point.
struct Seen {
    const char* what;
    Point3D world;
    COLORREF colour;
};

// Renders the room and finds where world points land in the picture with the
// camera the scene set up.
class SceneRender {
public:
    // The work is done here, so a finished object only answers questions. If Init fails the image
    // stays null and no pixels are stored, which is why callers assert Ok() before they use Shows
    // or Pixel.
    explicit SceneRender(const CRoom& room, std::vector<Seen> probes) : m_probes(std::move(probes))
    {
        if (!m_gl.Init()) return;
        m_image = m_gl.Render(kSize, kSize, [&] {
            CDC dc;
            m_painted = PaintRoomScene(&dc, room, room.m_placements, kSize, kSize);
            GLdouble model[16], projection[16];
            GLint viewport[4];
            // Read after the painting, which sets up the camera, and inside the callback, where
            // the GL state can still be queried.
            glGetDoublev(GL_MODELVIEW_MATRIX, model);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
            glGetIntegerv(GL_VIEWPORT, viewport);
            for (const Seen& s : m_probes) {
                GLdouble x, y, z;
                gluProject(s.world.x, s.world.y, s.world.z, model, projection, viewport, &x, &y, &z);
                // gluProject counts y from the bottom of the viewport and the image counts rows
                // from the top. With a height of 200, y = 0.5 becomes row 199.
                m_pixels.emplace_back(int(x), kSize - 1 - int(y));
            }
        });
    }
    bool Ok() const { return !m_image.isNull() && m_painted; }
    // The probe's colour shows at its pixel or a neighbour (lines land within a pixel).
    bool Shows(size_t probe) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                QPoint p = m_pixels[probe] + QPoint(dx, dy);
                // A neighbour off the picture is skipped; a probe that falls wholly outside
                // therefore reports false and does not read beyond the image.
                if (!m_image.rect().contains(p)) continue;
                QRgb c = m_image.pixel(p);
                if (RGB(qRed(c), qGreen(c), qBlue(c)) == m_probes[probe].colour) return true;
            }
        return false;
    }
    QPoint Pixel(size_t probe) const { return m_pixels[probe]; }
    const QImage& Image() const { return m_image; }

private:
    pv::OffscreenGL m_gl;
    std::vector<Seen> m_probes;
    std::vector<QPoint> m_pixels;
    QImage m_image;
    // Stays FALSE unless the painting ran and reported success, so Ok() also covers a render that
    // gave an image but no scene.
    BOOL m_painted = FALSE;
};

TEST(RoomScene, FloorAndWallsInTheirColoursFromTheRoomsCamera)
{
    CRoom room = ColouredRoom();
    // The fitted camera looks from beyond the corner (10, 10) at (0, 0): the two
    // near walls turn their backs to it and the far walls show their inner faces.
    const COLORREF background = RGB(10, 20, 30);
    // The same room is drawn in both modes with probes of its own. In wire frame the background at
    // (6, 6, 0) shows that no floor was filled, and (0, 0, 1.5) lies on the upright edge where the
    // two far walls meet.
    struct Case {
        const char* what;
        int surfaceMode;
        std::vector<Seen> seen;
    } cases[] = {
        {"filled surfaces", 1,
         {{"floor, through the ceiling's back", {6, 6, 0}, Rgb(kFloor)},
          {"far wall x = 0", {0, 6, 1.2}, Rgb(kWalls[0])},
          {"far wall y = 0", {6, 0, 1.2}, Rgb(kWalls[3])}}},
        {"wire frame", 0,
         {{"no floor", {6, 6, 0}, background},
          {"wall outline in green", {0, 0, 1.5}, RGB(0, 128, 0)}}},
    };
    for (const Case& c : cases) {
        room.m_display.surfaceMode = c.surfaceMode;
        SceneRender render(room, c.seen);
        ASSERT_TRUE(render.Ok()) << c.what;
        render.Image().save(QString("room3d_mode%1.png").arg(c.surfaceMode));
        // A pixel at the picture's corner, which the fitted room must leave free, proves that the
        // clear colour comes from the room's display settings.
        EXPECT_EQ(PixelOf(render.Image(), 1, 1), background) << c.what;
        for (size_t i = 0; i < c.seen.size(); ++i)
            EXPECT_TRUE(render.Shows(i))
                << c.what << ": " << c.seen[i].what << " at " << render.Pixel(i).x() << "," << render.Pixel(i).y();
    }
}

TEST(RoomScene, LuminairesInTheirColoursAndOnlyValidModels)
{
    CRoom room = ColouredRoom();
    LuminaireModel model;
    // Model sizes are in millimetres and positions in metres: 1000 across gives the radius of 0.5
    // m.
    model.DIMX = 1000;
    model.DIMY = 0;  // round: an octagon of radius 0.5 m
    room.m_models = {model};
    LuminairePlacement lit;
    lit.position = Point3D(5, 5, 0.5);
    // Model numbers count from 1, so 1 names the sole entry of m_models and 2 is already past its
    // end.
    lit.modelNumber = 1;
    lit.selected = 1;
    LuminairePlacement plain = lit;
    plain.position = Point3D(2, 8, 0.5);
    plain.selected = 0;
    LuminairePlacement unknown = lit;
    // Seen from above, the line of sight through this point ends on the floor a little further on,
    // so floor colour there means no body was drawn.
    unknown.position = Point3D(8, 2, 0.5);
    unknown.modelNumber = 2;  // names no model of the room
    room.m_placements = {lit, plain, unknown};
    room.m_display.selectedColour[0] = 250;
    room.m_display.selectedColour[1] = room.m_display.selectedColour[2] = 0;
    room.m_display.luminaireColour[0] = room.m_display.luminaireColour[1] = 0;
    room.m_display.luminaireColour[2] = 250;
    SceneRender render(room, {{"selected", {5, 5, 0.5}, RGB(250, 0, 0)},
                              {"unselected", {2, 8, 0.5}, RGB(0, 0, 250)},
                              {"no such model", {8, 2, 0.5}, Rgb(kFloor)}});
    ASSERT_TRUE(render.Ok());
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(render.Shows(i)) << "probe " << i;
}

// The window on the offscreen platform paints the same scene; mouse drags move the
// room's camera.
class RoomWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        rooms.push_back(ColouredRoom());
        parent.Create(nullptr, nullptr, WS_VISIBLE, RECT{0, 0, 220, 220}, nullptr, 0);
        // A 200 x 200 view set 10 pixels inside the parent on each side; the same rectangle is
        // used to create the window.
        window.viewRect = RECT{10, 10, 210, 210};
        ASSERT_TRUE(window.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, window.viewRect, &parent, 131));
        // The window is handed the array and an index, not a room, so it can find the room again
        // after the vector has reallocated.
        window.SetRoom(&rooms, 0);
    }
    double Distance() const
    {
        const CRoom& r = rooms[0];
        return std::hypot(r.m_eye.x - r.m_target.x, r.m_eye.y - r.m_target.y, r.m_eye.z - r.m_target.z);
    }
    // Declared before the windows and so destroyed after them: the array outlives the window that
    // points at it.
    std::vector<CRoom> rooms;
    CWnd parent;
    CRoomGLWnd window;
};

TEST_F(RoomWindow, DragsOrbitZoomOrLeaveTheCamera)
{
    // `distanceKept` tells orbit from zoom: both move the eye, but an orbit stays on a sphere
    // about the target while a zoom changes the distance to it.
    struct Case {
        const char* what;
        pv::test::Button button;
        UINT keys;
        bool eyeMoves, distanceKept;
    } cases[] = {
        {"left drag orbits about the target", pv::test::Button::Left, 0, true, true},
        {"Ctrl and left drag zooms", pv::test::Button::Left, MK_CONTROL, true, false},
        {"right drag alone changes nothing", pv::test::Button::Right, 0, false, true},
    };
    for (const Case& c : cases) {
        // The window and room live through the whole loop, so the camera is fitted afresh;
        // otherwise a case would start from where the last drag left it.
        rooms[0].FitCamera();
        window.Invalidate(FALSE);
        Point3D eye = rooms[0].m_eye, target = rooms[0].m_target;
        double distance = Distance();
        QImage before = pv::test::GrabWindow(&window);
        // Moves 30 pixels right and 20 up, so both directions of the drag take part.
        pv::test::Drag(&window, CPoint(100, 100), CPoint(130, 80), 4, c.button, c.keys);
        const CRoom& r = rooms[0];
        // Compared exactly: a drag that must do nothing may not shift the eye even by rounding.
        // The distance below gets a tolerance, since an orbit recomputes the eye.
        EXPECT_EQ(!(r.m_eye == eye), c.eyeMoves) << c.what;
        EXPECT_TRUE(r.m_target == target) << c.what;
        EXPECT_EQ(std::fabs(Distance() - distance) < 1e-9, c.distanceKept) << c.what;
        QImage after = pv::test::GrabWindow(&window);
        // Holds both ways: a moved eye must change the picture, and an unmoved one must give the
        // same pixels again.
        EXPECT_EQ(before != after, c.eyeMoves) << c.what << ": the picture follows the camera";
    }
}

TEST_F(RoomWindow, FollowsTheRoomArrayWhenItMoves)
{
    // Makes the window paint once from the old storage, so that a room pointer kept from that
    // paint would be stale after the array grows.
    QImage first = pv::test::GrabWindow(&window);
    // The array grows (and moves); the window still shows room 0 as it now is.
    for (int i = 0; i < 50; ++i) rooms.push_back(CRoom());
    // Changed after the array has grown, so the new red can only come from the room where it now
    // lives.
    rooms[0].m_display.background[0] = 250;
    window.Invalidate(FALSE);
    QImage moved = pv::test::GrabWindow(&window);
    EXPECT_EQ(qRed(moved.pixel(12, 12)), 250);
    // An index past the end shows nothing new and does not read outside the array.
    window.SetRoom(&rooms, 99);
    window.Invalidate(FALSE);
    // The array holds 51 rooms, so index 99 gives a null room. The grab that follows runs the
    // paint with no room to show; its picture is not examined.
    EXPECT_EQ(window.Room(), nullptr);
    pv::test::GrabWindow(&window);
}

}  // namespace

namespace {

TEST_F(RoomWindow, DrawsTheListItIsHandedOrTheRoomsOwn)
{
    CRoom& room = rooms[0];
    LuminaireModel big;
    big.DIMX = 3000;  // a round body 3 m across, seen from the fitted camera
    room.m_models = {big};
    LuminairePlacement own;
    own.position = Point3D(5, 5, 0.2);
    own.modelNumber = 1;
    own.selected = 1;
    room.m_placements = {own};
    room.m_display.selectedColour[0] = 250;
    room.m_display.selectedColour[1] = room.m_display.selectedColour[2] = 0;
    // Repaints the window and counts pixels of exactly (250, 0, 0), which is 0xFA0000 once the
    // mask has removed the alpha byte. The invalidation comes first so that the picture reflects
    // the latest change to the list or the room.
    auto redPixels = [&] {
        window.Invalidate(FALSE);
        QImage image = pv::test::GrabWindow(&window);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFA0000;
        return n;
    };
    EXPECT_GT(redPixels(), 50) << "the room's own placements";
    std::vector<LuminairePlacement> list;
    // A list that is empty and no list at all are different things: the empty one hides the
    // luminaires, while null below brings back the room's own.
    window.SetLuminaires(&list);
    EXPECT_EQ(redPixels(), 0) << "an empty list draws none, not the room's";
    LuminairePlacement elsewhere = own;
    elsewhere.position = Point3D(2, 8, 0.2);
    list.push_back(elsewhere);
    list.reserve(100);  // the list may move: the window reads it at each paint
    EXPECT_GT(redPixels(), 50) << "the handed list";
    // The list is local to this test and dies before the fixture's window does, so this also
    // clears the window's pointer to it.
    window.SetLuminaires(nullptr);
    EXPECT_GT(redPixels(), 50);
}

}  // namespace

namespace {

TEST(RoomScene, AimingLinesByModeAndMeshesInTheirOwnColours)
{
    // Which luminaires get an aiming line depends on the display mode, the selection and the
    // aiming code; -99 means there is no aiming point, and it wins even in mode 2.
    struct Case {
        const char* what;
        int mode, selected, code;
        bool line;
    } cases[] = {
        {"mode 0: none", 0, 1, 0, false},
        {"mode 1: the selected one", 1, 1, 0, true},
        {"mode 1: not an unselected one", 1, 0, 0, false},
        {"mode 2: every one", 2, 0, 0, true},
        {"nothing aimed at", 2, 1, -99, false},
    };
    for (const Case& c : cases) {
        CRoom room = ColouredRoom();
        LuminaireModel tiny;
        // Only 10 mm across, so the body itself cannot cover the probe halfway down the line, at
        // 2.8 / 2 = 1.4 m.
        tiny.DIMX = 10;
        room.m_models = {tiny};
        LuminairePlacement p;
        p.position = Point3D(5, 5, 2.8);
        p.aimingPoint = Point3D(5, 5, 0);
        p.aimingCode = c.code;
        p.modelNumber = 1;
        p.selected = c.selected;
        room.m_placements = {p};
        room.m_display.aimingLines = c.mode;
        // Selected and unselected share one red, so the probe asks whether a line is there and not
        // which colour it took.
        room.m_display.selectedColour[0] = room.m_display.luminaireColour[0] = 250;
        room.m_display.selectedColour[1] = room.m_display.luminaireColour[1] = 0;
        room.m_display.selectedColour[2] = room.m_display.luminaireColour[2] = 0;
        SceneRender render(room, {{"aiming line", {5, 5, 1.4}, RGB(250, 0, 0)}});
        ASSERT_TRUE(render.Ok());
        EXPECT_EQ(render.Shows(0), c.line) << c.what;
    }

    CRoom room = ColouredRoom();
    // Builds a flat triangle 0.5 m above the floor, from (x, 3) and (x + 2, 3) to the tip (x + 1,
    // 6). The probes at (x + 1, 4) lie well inside it.
    auto mesh = [](double x, Point3D colour, int material) {
        ObjectMesh m;
        MeshTriangle t;
        t.vertex[0] = Point3D(x, 3, 0.5);
        t.vertex[1] = Point3D(x + 2, 3, 0.5);
        t.vertex[2] = Point3D(x + 1, 6, 0.5);
        t.material = material;
        m.triangles = {t};
        // Both windings, so that the triangle faces the camera.
        std::swap(t.vertex[1], t.vertex[2]);
        m.triangles.push_back(t);
        m.materialColours = {colour};
        return m;
    };
    // Material numbers index the mesh's own colour list: 0 is red in the first mesh and green in
    // the second. The third asks for 3 from a list of one, and its triangles must be left out.
    room.m_objectMeshes = {mesh(1, {1, 0, 0}, 0), mesh(5, {0, 1, 0}, 0), mesh(7.5, {0, 0, 1}, 3)};
    SceneRender render(room, {{"first mesh, material 0 of its list", {2, 4, 0.5}, RGB(255, 0, 0)},
                              {"second mesh, material 0 of its own list", {6, 4, 0.5}, RGB(0, 255, 0)},
                              {"a material its list lacks is skipped", {8.5, 4, 0.5}, Rgb(kFloor)}});
    ASSERT_TRUE(render.Ok());
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(render.Shows(i)) << i;
    room.m_display.showObjects = 0;
    // The same point as the first mesh's probe, now expected in floor colour, so the switch must
    // hide meshes that would otherwise be drawn.
    SceneRender hidden(room, {{"objects hidden", {2, 4, 0.5}, Rgb(kFloor)}});
    ASSERT_TRUE(hidden.Ok());
    EXPECT_TRUE(hidden.Shows(0));
}

}  // namespace

namespace {

TEST(RoomScene, AnObjectWhoseFigureCannotBeReadIsShownAsItsBox)
{
    CRoom room = ColouredRoom();
    RoomObject box;
    // Taken as the middle of the box, this position with the size 2 x 2 x 1 spans 4 to 6 in x and
    // y and 0 to 1 in height, which puts the top at z = 1.0. The second probe, at (7, 7), is clear
    // of it.
    box.position = Point3D(5, 5, 0.5);
    box.size = Point3D(2, 2, 1);
    box.colour = RGB(0, 0, 255);
    room.m_objects = {box};
    // It has no triangles but does name object 0, so the scene must fall back on that object's
    // position, size and colour.
    ObjectMesh unread;  // what the loader leaves for a figure it cannot read
    unread.objectIndex = 0;
    ObjectMesh stray;
    stray.objectIndex = 7;  // names no object: nothing is drawn for it
    room.m_objectMeshes = {unread, stray};
    SceneRender render(room, {{"the box's top", {5, 5, 1.0}, RGB(0, 0, 255)},
                              {"beside the box", {7, 7, 0}, Rgb(kFloor)}});
    ASSERT_TRUE(render.Ok());
    EXPECT_TRUE(render.Shows(0));
    EXPECT_TRUE(render.Shows(1));
}

TEST(RoomScene, DoorInItsWallShowsItsWholeOutlineAndLeavesLaterSurfacesFilled)
{
    CRoom room = ColouredRoom();
    room.m_display.surfaceMode = 1;
    RoomDoor door;
    // Hinge and swing point both have x = 0, so the door lies in the plane of the far wall.
    // Outline and wall then share the same depth, and lines without precedence over the wall would
    // show in patches.
    door.hinge = Point3D(0, 2, 0);
    door.swingA = Point3D(0, 6, 0);
    door.height = 2.1;
    room.m_doors = {door};
    // A mesh drawn after the doors, facing the camera with both windings.
    ObjectMesh mesh;
    MeshTriangle t;
    t.vertex[0] = Point3D(5, 3, 0.5);
    t.vertex[1] = Point3D(7, 3, 0.5);
    t.vertex[2] = Point3D(6, 6, 0.5);
    t.material = 0;
    mesh.triangles = {t};
    std::swap(t.vertex[1], t.vertex[2]);
    mesh.triangles.push_back(t);
    mesh.materialColours = {{0, 1, 0}};
    room.m_objectMeshes = {mesh};
    const COLORREF brown = RGB(128, 64, 0);
    std::vector<Seen> probes;
    // Takes 21 points along each upright and along the head, as a single one could hit a visible
    // patch of a broken line. At k = 10 they are at z = 1.1 and y = 4.
    for (int k = 0; k <= 20; ++k) {
        double z = 0.1 + 2.0 * k / 20, y = 2 + 4.0 * k / 20;
        probes.push_back({"hinge side", {0, 2, z}, brown});
        probes.push_back({"swing side", {0, 6, z}, brown});
        probes.push_back({"head", {0, y, 2.1}, brown});
    }
    // This mesh is painted after the door's lines. If line drawing were still switched on, its
    // inside would show what lies behind it and not green.
    probes.push_back({"inside the mesh", {6, 4, 0.5}, RGB(0, 255, 0)});
    SceneRender render(room, probes);
    ASSERT_TRUE(render.Ok());
    render.Image().save("room3d_door.png");
    for (size_t i = 0; i < probes.size(); ++i)
        EXPECT_TRUE(render.Shows(i)) << probes[i].what << " at " << render.Pixel(i).x() << "," << render.Pixel(i).y();
}

}  // namespace
