// The GL surface of a child window on a real X server: the window steps and a
// legacy OpenGL triangle, read back from the widget.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWidget>

#include "platform/gl.h"
#include "platform/glwidget.h"
#include "tests/platform/test_dc_support.h"

namespace {

TEST(XvfbGlWidget, WindowStepsDrawALegacyTriangleOnTheWidget)
{
    EnsureQtApp();
    QWidget host;
    host.resize(64, 64);
    pv::GLWidget* surface = pv::CreateGLChild(&host);
    CDC dc;  // the window's DC, as the window layer gives it
    dc.SetWindowWidget(&host);
    int paints = 0;
    bool steps = false;
    surface->SetPaintHandler([&] {
        ++paints;
        PIXELFORMATDESCRIPTOR pfd;
        pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        pfd.iPixelType = PFD_TYPE_RGBA;
        pfd.cColorBits = 24;
        pfd.cDepthBits = 32;
        int format = ChoosePixelFormat(&dc, &pfd);
        HGLRC rc = wglCreateContext(&dc);
        if (format != 1 || !SetPixelFormat(&dc, format, &pfd) || !rc || !wglMakeCurrent(&dc, rc))
            return;
        glClearColor(0, 0, 1, 0);  // alpha 0, as the room window clears
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        gluPerspective(45, 1.0, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        gluLookAt(0, 0, 3, 0, 0, 0, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        glColor3d(1, 0, 0);
        glBegin(GL_TRIANGLES);
        glVertex3d(-0.8, -0.8, 0);
        glVertex3d(0.8, -0.8, 0);
        glVertex3d(0, 0.8, 0);
        glEnd();
        glFlush();
        steps = SwapBuffers(&dc) && wglMakeCurrent(nullptr, nullptr) && wglDeleteContext(rc);
    });
    host.show();
    QElapsedTimer timer;
    timer.start();
    while (!surface->isValid() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(surface->isValid());
    QImage image = surface->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(steps);
    QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    int cx = rgb.width() / 2, cy = rgb.height() / 2;
    EXPECT_EQ(PixelAt(rgb, cx, cy), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(rgb, 2, 2), RGB(0, 0, 255));
    EXPECT_EQ(qAlpha(rgb.pixel(2, 2)), 255);  // shown opaque despite the clear alpha
    // The apex is at the top: the row a quarter down is red only near the middle.
    EXPECT_EQ(PixelAt(rgb, cx, rgb.height() / 4), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(rgb, rgb.width() / 6, rgb.height() / 4), RGB(0, 0, 255));
    // Mouse events go to the host window, not to the surface.
    EXPECT_EQ(host.childAt(10, 10), nullptr);
}

TEST(XvfbGlWidget, WindowWithoutGlSurfaceRefusesThePixelFormat)
{
    EnsureQtApp();
    QWidget plain;
    CDC dc;
    dc.SetWindowWidget(&plain);
    PIXELFORMATDESCRIPTOR pfd;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    EXPECT_EQ(ChoosePixelFormat(&dc, &pfd), 0);
    EXPECT_EQ(wglCreateContext(&dc), nullptr);
}

}  // namespace
