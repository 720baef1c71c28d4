// The GL surface of a child window on a real X server: the window steps and a
// legacy OpenGL triangle, read back from the widget.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWidget>

#include "platform/gl.h"
#include "platform/glwidget.h"
#include "tests/platform/test_dc_support.h"
#include "tests/platform/test_gl_scene.h"

namespace {

TEST(XvfbGlWidget, WindowStepsDrawALegacyTriangleOnTheWidget)
{
    EnsureTestApp();
    QWidget host;
    host.resize(64, 64);
    pv::GLWidget* surface = pv::CreateGLChild(&host);
    CDC dc;  // the window's DC, as the window layer gives it
    dc.SetWindowWidget(&host);
    int paints = 0;
    bool steps = false;
    surface->SetPaintHandler([&] {
        ++paints;
        PIXELFORMATDESCRIPTOR pfd = WindowPixelFormat();
        int format = ChoosePixelFormat(&dc, &pfd);
        HGLRC rc = wglCreateContext(&dc);
        if (format != 1 || !SetPixelFormat(&dc, format, &pfd) || !rc || !wglMakeCurrent(&dc, rc))
            return;
        BlueBackgroundRedTriangle();
        // Left behind for the next paint, which must start afresh all the same.
        glMatrixMode(GL_MODELVIEW);
        glTranslated(0.7, 0, 0);
        glEnable(GL_LIGHTING);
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
    ASSERT_EQ(rgb.size(), QSize(64, 64));
    for (const TrianglePixel& c : kTrianglePixels)
        EXPECT_EQ(PixelAt(rgb, c.x, c.y), c.red ? RGB(255, 0, 0) : RGB(0, 0, 255)) << c.x << "," << c.y;
    EXPECT_EQ(qAlpha(rgb.pixel(2, 2)), 255);  // shown opaque despite the clear alpha
    // A second paint on the same context draws the same picture.
    QImage again = surface->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(paints, 1);
    EXPECT_EQ(again, rgb);
    // Mouse events go to the host window, not to the surface.
    EXPECT_EQ(host.childAt(10, 10), nullptr);
}

TEST(XvfbGlWidget, WindowWithoutGlSurfaceRefusesThePixelFormat)
{
    EnsureTestApp();
    QWidget plain;
    CDC dc;
    dc.SetWindowWidget(&plain);
    PIXELFORMATDESCRIPTOR pfd = WindowPixelFormat();
    EXPECT_EQ(ChoosePixelFormat(&dc, &pfd), 0);
    EXPECT_EQ(wglCreateContext(&dc), nullptr);
}

}  // namespace
