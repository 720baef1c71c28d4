// OpenGL 1.1 and GLU scenes rendered offscreen through EGL and read back.
#include <gtest/gtest.h>

#include "platform/gl.h"
#include "platform/gloffscreen.h"
#include "tests/platform/test_dc_support.h"
#include "tests/platform/test_gl_scene.h"

namespace {

// Draws small OpenGL scenes without a window and checks single pixels of the QImage that Render
// returns. Each test gets its own renderer, and a failed Init stops the test in SetUp. The scene
// is passed to Render as a callback, and GL calls belong inside it, where a context is current.
// The last test also runs the window-style setup calls on a CDC, both inside and outside such a
// callback.
class GlOffscreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.Init()) << gl.Error().toStdString(); }
    pv::OffscreenGL gl;
};

TEST_F(GlOffscreen, LegacyTriangleReadsBackUpright)
{
    QImage image = gl.Render(64, 64, BlueBackgroundRedTriangle);
    ASSERT_EQ(image.size(), QSize(64, 64));
    for (const TrianglePixel& c : kTrianglePixels)
        EXPECT_EQ(PixelAt(image, c.x, c.y), c.red ? kRed : kBlue) << c.x << "," << c.y;
}

TEST_F(GlOffscreen, GluCameraAndDepthTestHideTheFartherQuad)
{
    auto quad = [](double z, double r, double g, double b) {
        glColor3d(r, g, b);
        glBegin(GL_QUADS);
        glVertex3d(-1, -1, z);
        glVertex3d(1, -1, z);
        glVertex3d(1, 1, z);
        glVertex3d(-1, 1, z);
        glEnd();
    };
    QImage image = gl.Render(48, 48, [&] {
        glMatrixMode(GL_PROJECTION);
        gluPerspective(45, 1.0, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        // The eye is at z = 10, so the quads are 9 and 11 away. At 9 the view reaches 3.73 units
        // from its centre, so the nearer quad covers about 6 pixels each side of pixel 24.
        gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        quad(1, 0, 1, 0);   // nearer, drawn first
        // Drawn last, this quad would cover the green one if the depth test did not reject it.
        quad(-1, 1, 0, 0);  // farther
    });
    EXPECT_EQ(PixelAt(image, 24, 24), kGreen);
    EXPECT_EQ(PixelAt(image, 1, 1), RGB(0, 0, 0));  // outside both at this distance
}

TEST_F(GlOffscreen, EveryRenderStartsFromAFreshContextState)
{
    // Leaves state behind on purpose: the shift alone would push the next triangle out of view,
    // and line mode would leave its centre unfilled.
    gl.Render(32, 32, [] {
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_MODELVIEW);
        glTranslated(5, 5, 0);
        glNormal3f(0, 0, -1);
        glColor3d(0, 1, 0);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    });
    QImage plain = gl.Render(64, 64, BlueBackgroundRedTriangle);
    EXPECT_EQ(PixelAt(plain, 32, 32), kRed);
    EXPECT_EQ(PixelAt(plain, 18, 18), kBlue);

    // Lit without normals: the default normal (0, 0, 1) faces the default light.
    QImage lit = gl.Render(32, 32, [] {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glBegin(GL_TRIANGLES);
        glVertex3d(-1, -1, 0);
        glVertex3d(1, -1, 0);
        glVertex3d(0, 1, 0);
        glEnd();
    });
    EXPECT_GT(qRed(lit.pixel(16, 16)), 150);
}

TEST_F(GlOffscreen, WindowStepsFindTheRenderRunningOnThisThread)
{
    CDC dc;
    PIXELFORMATDESCRIPTOR pfd = WindowPixelFormat();
    EXPECT_EQ(ChoosePixelFormat(&dc, &pfd), 0);
    EXPECT_EQ(wglCreateContext(&dc), nullptr);

    bool steps = false;
    QImage image = gl.Render(64, 64, [&] {
        int format = ChoosePixelFormat(&dc, &pfd);
        ASSERT_EQ(format, 1);
        ASSERT_TRUE(SetPixelFormat(&dc, format, &pfd));
        glMatrixMode(GL_MODELVIEW);
        glTranslated(10, 0, 0);  // undone by wglMakeCurrent
        HGLRC rc = wglCreateContext(&dc);
        ASSERT_NE(rc, nullptr);
        ASSERT_TRUE(wglMakeCurrent(&dc, rc));
        BlueBackgroundRedTriangle();
        // The chain is true only if each step succeeds, and the context is released before it is
        // deleted. A failed ASSERT leaves just the lambda, so steps stays false and the check
        // after Render reports it.
        steps = SwapBuffers(&dc) && wglMakeCurrent(nullptr, nullptr) && wglDeleteContext(rc);
    });
    EXPECT_TRUE(steps);
    EXPECT_EQ(PixelAt(image, 32, 32), kRed);

    PIXELFORMATDESCRIPTOR indexed = pfd;
    indexed.iPixelType = 1;
    gl.Render(8, 8, [&] { EXPECT_EQ(ChoosePixelFormat(&dc, &indexed), 0); });
}

}  // namespace
