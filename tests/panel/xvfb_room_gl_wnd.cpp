// The room window's real GL surface on an X server.
#include <gtest/gtest.h>

#include "platform/glwidget.h"
#include "platform/testhooks.h"
#include "roomview/room_gl_wnd.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Draws a room on the window's real OpenGL surface and reads pixels back, first for the background
// and the fitted view, then for the change after a mouse drag. A grab needs a valid surface, so
// the test waits for it and runs pending events before each picture.
COLORREF PixelOf(const QImage& image, int x, int y)
{
    QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

TEST(XvfbRoomGLWnd, ShowsTheRoomOnItsSurfaceAndFollowsADrag)
{
    EnsureShellTestApp();
    std::vector<CRoom> rooms(1);
    CRoom& room = rooms[0];
    room.ComputeFloorArea();
    room.ComputeOrientation();
    room.FitCamera();
    room.m_display.background[0] = 10;
    room.m_display.background[1] = 20;
    room.m_display.background[2] = 30;
    CWnd parent;
    parent.Create(nullptr, nullptr, WS_VISIBLE, RECT{0, 0, 220, 220}, nullptr, 0);
    CRoomGLWnd window;
    window.viewRect = RECT{10, 10, 210, 210};
    ASSERT_TRUE(window.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, window.viewRect, &parent, 131));
    // The vector is passed by address; being declared earlier, it outlives the window.
    window.SetRoom(&rooms, 0);
    auto* surface = window.Widget()->findChild<pv::GLWidget*>();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(pv::test::PumpUntil([&] { return surface->isValid(); }, 10000));
    window.Invalidate(FALSE);
    pv::test::ProcessEvents();
    QImage picture = surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(200, 200));
    picture.save("room3d_xvfb.png");
    EXPECT_EQ(PixelOf(picture, 1, 1), RGB(10, 20, 30));
    // The fitted camera looks at the floor's middle from above a corner.
    EXPECT_EQ(PixelOf(picture, 100, 125), RGB(140, 160, 130));

    // A copy, because the drag moves the room's own eye.
    Point3D eye = room.m_eye;
    pv::test::Drag(&window, CPoint(100, 100), CPoint(140, 100));
    EXPECT_FALSE(room.m_eye == eye);
    pv::test::ProcessEvents();
    QImage turned = surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    // The moved eye alone would not show that the surface was redrawn.
    EXPECT_NE(turned, picture);
}

}  // namespace
