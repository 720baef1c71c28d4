/*
 * Draws into renderbuffers through EGL and returns the pixels as a QImage. Render gets the context
 * from Init, makes it current, builds a framebuffer for this one call, runs the callback, reads
 * the pixels back and releases it all again. The context and the function pointers are kept for
 * the next call. While the callback runs, a thread-local pointer names this object, which is how
 * the wgl functions reach it and its size.
 */
#include "platform/gloffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/gl.h"

namespace pv {

namespace {

// Kept per thread, as a current GL context is, so wgl steps on another thread do not see this
// render.
thread_local OffscreenGL* t_active = nullptr;

}  // namespace

// The framebuffer functions are newer than OpenGL 1.1, so their addresses are looked up at run
// time. A context other than EGL_NO_CONTEXT between calls means that Init went through to its end.
struct OffscreenGL::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
};

OffscreenGL::OffscreenGL() = default;

OffscreenGL::~OffscreenGL()
{
    if (!m_egl)
        return;
    if (m_egl->context != EGL_NO_CONTEXT) {
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_egl->display, m_egl->context);
    }
    delete m_egl;
}

bool OffscreenGL::Init()
{
    // After a failed try m_egl can exist without a context, so both are tested; a later call then
    // runs the steps again.
    if (m_egl && m_egl->context != EGL_NO_CONTEXT)
        return true;
    if (!m_egl)
        m_egl = new Egl;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        m_error = QStringLiteral("eglGetPlatformDisplayEXT is missing");
        return false;
    }
    m_egl->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (m_egl->display == EGL_NO_DISPLAY || !eglInitialize(m_egl->display, &major, &minor)) {
        m_error = QStringLiteral("no surfaceless EGL display");
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        m_error = QStringLiteral("EGL cannot bind OpenGL");
        return false;
    }
    // The surface type 0 asks for no kind of surface. Left out, EGL would default to
    // EGL_WINDOW_BIT and pass over configurations that cannot draw to windows.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success even when nothing matches, so the count is checked as well.
    if (!eglChooseConfig(m_egl->display, configAttributes, &config, 1, &count) || count < 1) {
        m_error = QStringLiteral("no EGL configuration for OpenGL");
        return false;
    }
    // ResetGLState uses the matrix stack, lights and materials, which a core profile does not
    // have.
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    m_egl->context = eglCreateContext(m_egl->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_egl->context == EGL_NO_CONTEXT) {
        m_error = QStringLiteral("no compatibility-profile context");
        return false;
    }
    auto load = [](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(eglGetProcAddress(name));
        return fn != nullptr;
    };
    bool loaded = load(m_egl->genFramebuffers, "glGenFramebuffers")
                  && load(m_egl->deleteFramebuffers, "glDeleteFramebuffers")
                  && load(m_egl->bindFramebuffer, "glBindFramebuffer")
                  && load(m_egl->framebufferRenderbuffer, "glFramebufferRenderbuffer")
                  && load(m_egl->checkFramebufferStatus, "glCheckFramebufferStatus")
                  && load(m_egl->genRenderbuffers, "glGenRenderbuffers")
                  && load(m_egl->deleteRenderbuffers, "glDeleteRenderbuffers")
                  && load(m_egl->bindRenderbuffer, "glBindRenderbuffer")
                  && load(m_egl->renderbufferStorage, "glRenderbufferStorage");
    if (!loaded) {
        m_error = QStringLiteral("framebuffer objects are missing");
        // The test at the top of Init takes an existing context as proof of success, so one
        // without its functions must not stay behind.
        eglDestroyContext(m_egl->display, m_egl->context);
        m_egl->context = EGL_NO_CONTEXT;
        return false;
    }
    return true;
}

OffscreenGL* OffscreenGL::Active()
{
    return t_active;
}

QImage OffscreenGL::Render(int width, int height, const std::function<void()>& draw)
{
    if (width <= 0 || height <= 0 || !Init())
        return QImage();
    if (!eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context)) {
        m_error = QStringLiteral("the context cannot be made current");
        return QImage();
    }
    Egl& e = *m_egl;
    GLuint framebuffer = 0, buffers[2] = {0, 0};
    e.genFramebuffers(1, &framebuffer);
    e.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    e.genRenderbuffers(2, buffers);
    e.bindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    e.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    e.bindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    e.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    QImage image;
    if (e.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Set before draw runs, because wglMakeCurrent reads Width() and Height() inside it. A
        // failed render leaves the earlier size in place.
        m_width = width;
        m_height = height;
        ResetGLState(width, height);
        OffscreenGL* outer = t_active;
        // Set just around draw, so that wglCreateContext finds this target inside the callback.
        t_active = this;
        draw();
        t_active = outer;
        glFinish();
        QImage rgba(width, height, QImage::Format_RGBA8888);
        // Set after draw, which may have changed it. At four bytes per pixel a row of 5 pixels
        // takes 20 bytes, already a multiple of 4, so the rows match the QImage's without padding.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.bits());
        // Rows come bottom first; the scene's alpha is not part of the picture.
        image = rgba.mirrored(false, true).convertToFormat(QImage::Format_RGB32);
    } else {
        m_error = QStringLiteral("incomplete framebuffer");
    }
    e.bindFramebuffer(GL_FRAMEBUFFER, 0);
    e.deleteRenderbuffers(2, buffers);
    e.deleteFramebuffers(1, &framebuffer);
    eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    return image;
}

}  // namespace pv
