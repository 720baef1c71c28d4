/*
 * Turns a window's DC into something to draw on with OpenGL. ChoosePixelFormat and
 * wglCreateContext look for a target in the same order: the GL widget found through the DC first,
 * then the offscreen render active on the calling thread. The HGLRC is a small record pointing at
 * that target; no real GL context is created here. wglMakeCurrent follows the record to the target
 * and passes its pixel size to pv::ResetGLState, which undoes whatever the last drawing left
 * behind.
 */
#include "platform/gl.h"

#include <QWidget>

#include "platform/gloffscreen.h"
#include "platform/glwidget.h"

// wglCreateContext sets one pointer and leaves the other null; wglMakeCurrent tests widget first
// and otherwise dereferences offscreen. The record owns neither, so the target must outlive it.
struct GLRenderContext {
    pv::GLWidget* widget = nullptr;
    pv::OffscreenGL* offscreen = nullptr;
};

namespace {

// The GL surface of the DC's window: the window's widget itself or its GL child.
pv::GLWidget* SurfaceOf(HDC dc)
{
    if (!dc || !dc->GetWindowWidget())
        return nullptr;
    QWidget* w = dc->GetWindowWidget();
    if (auto* gl = qobject_cast<pv::GLWidget*>(w))
        return gl;
    // The search stops at direct children, so a GL surface inside a nested child window is not
    // taken for this window's own.
    return w->findChild<pv::GLWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request)
{
    if (!request || !(request->dwFlags & PFD_SUPPORT_OPENGL) || request->iPixelType != PFD_TYPE_RGBA)
        return 0;
    // The ternary binds looser than ||, so either target gives 1, the one format number in use.
    return SurfaceOf(dc) || pv::OffscreenGL::Active() ? 1 : 0;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request)
{
    // Nothing is stored; the request is judged again, so format 1 fails once the target is gone.
    return format == 1 && ChoosePixelFormat(dc, request) == 1 ? TRUE : FALSE;
}

HGLRC wglCreateContext(HDC dc)
{
    if (pv::GLWidget* widget = SurfaceOf(dc))
        return new GLRenderContext{widget, nullptr};
    if (pv::OffscreenGL* offscreen = pv::OffscreenGL::Active())
        return new GLRenderContext{nullptr, offscreen};
    return nullptr;
}

BOOL wglMakeCurrent(HDC, HGLRC context)
{
    // Releasing is left to the surface: the widget keeps its context for its paint.
    if (!context)
        return TRUE;
    if (context->widget) {
        context->widget->makeCurrent();
        qreal ratio = context->widget->devicePixelRatioF();
        // Widget sizes are logical while the viewport wants device pixels: 400 x 300 at a ratio of
        // 1.5 gives 600 x 450.
        pv::ResetGLState(int(context->widget->width() * ratio), int(context->widget->height() * ratio));
        return TRUE;
    }
    // OffscreenGL::Render has already made its context current before the drawing code runs, so
    // just the state is reset.
    pv::ResetGLState(context->offscreen->Width(), context->offscreen->Height());
    return TRUE;
}

BOOL wglDeleteContext(HGLRC context)
{
    if (!context)
        return FALSE;
    delete context;
    return TRUE;
}

BOOL SwapBuffers(HDC)
{
    // The surface shows the frame when its paint ends.
    glFlush();
    return TRUE;
}

namespace pv {

void ResetGLState(int width, int height)
{
    static const GLenum disabled[] = {
        GL_DEPTH_TEST, GL_LIGHTING, GL_COLOR_MATERIAL, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL,
        GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_NORMALIZE,
        GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_FOG, GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH,
        GL_LINE_STIPPLE, GL_POLYGON_STIPPLE, GL_STENCIL_TEST, GL_CLIP_PLANE0, GL_CLIP_PLANE1,
    };
    for (GLenum cap : disabled)
        glDisable(cap);
    glEnable(GL_DITHER);
    // GL_MODELVIEW comes last because the loop leaves its final mode selected, and a fresh context
    // starts in that mode.
    for (GLenum mode : {GLenum(GL_TEXTURE), GLenum(GL_PROJECTION), GLenum(GL_MODELVIEW)}) {
        glMatrixMode(mode);
        glLoadIdentity();
    }
    glViewport(0, 0, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendFunc(GL_ONE, GL_ZERO);
    glColor4f(1, 1, 1, 1);
    glNormal3f(0, 0, 1);
    glLineWidth(1);
    glPointSize(1);
    glPolygonOffset(0, 0);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    const GLfloat materialAmbient[] = {0.2f, 0.2f, 0.2f, 1}, materialDiffuse[] = {0.8f, 0.8f, 0.8f, 1};
    const GLfloat black[] = {0, 0, 0, 1}, white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, materialAmbient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, materialDiffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);

    const GLfloat position[] = {0, 0, 1, 0}, direction[] = {0, 0, -1};
    for (int i = 0; i < 8; ++i) {
        GLenum light = GLenum(GL_LIGHT0 + i);
        glDisable(light);
        glLightfv(light, GL_AMBIENT, black);
        glLightfv(light, GL_DIFFUSE, i == 0 ? white : black);
        glLightfv(light, GL_SPECULAR, i == 0 ? white : black);
        // GL transforms a light's position by the modelview matrix at the time of the call, so the
        // identity must be loaded before this loop. The fourth component 0 makes the light
        // directional.
        glLightfv(light, GL_POSITION, position);
        glLightfv(light, GL_SPOT_DIRECTION, direction);
        glLightf(light, GL_SPOT_EXPONENT, 0);
        glLightf(light, GL_SPOT_CUTOFF, 180);
        glLightf(light, GL_CONSTANT_ATTENUATION, 1);
        glLightf(light, GL_LINEAR_ATTENUATION, 0);
        glLightf(light, GL_QUADRATIC_ATTENUATION, 0);
    }
    const GLfloat modelAmbient[] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
}

}  // namespace pv
