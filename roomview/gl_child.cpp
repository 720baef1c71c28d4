/*
 * Gets a window's GL drawing onto the screen by one of two paths. CreateGLSurface hangs the draw
 * callback on a child widget where the window system has GL and returns null elsewhere;
 * PaintGLChild later picks its path by that pointer. Without a surface, the callback renders into
 * a picture through the one shared offscreen renderer, and the picture is copied into the paint
 * DC.
 */
#include "roomview/gl_child.h"

#include <QGuiApplication>

#include "platform/gl.h"
#include "platform/gloffscreen.h"
#include "platform/glwidget.h"
#include "platform/msgbox.h"
#include "platform/wnd.h"
#include "platform/wnddc.h"

bool HasWindowSystemGL()
{
    return QGuiApplication::platformName() != "offscreen" && pv::WindowSystemGLAvailable();
}

pv::OffscreenGL* HeadlessRenderer()
{
    // The initialiser runs once, so a failed Init leaves null for the rest of the process and is
    // not tried again at each paint.
    static pv::OffscreenGL* renderer = [] {
        auto* gl = new pv::OffscreenGL;
        if (!gl->Init()) {
            delete gl;
            return static_cast<pv::OffscreenGL*>(nullptr);
        }
        return gl;
    }();
    return renderer;
}

BOOL SetupGLPixelFormat(CDC* dc)
{
    PIXELFORMATDESCRIPTOR pfd;
    pfd.nSize = 40;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    int format = ChoosePixelFormat(dc, &pfd);
    if (format == 0) {
        ::MessageBox(nullptr, "ChoosePixelFormat Failed", nullptr, MB_OK);
        return FALSE;
    }
    if (!SetPixelFormat(dc, format, &pfd)) {
        ::MessageBox(nullptr, "SetPixelFormat Failed", nullptr, MB_OK);
        return FALSE;
    }
    return TRUE;
}

pv::GLWidget* CreateGLSurface(CWnd* wnd, std::function<void(CDC*)> draw)
{
    if (!HasWindowSystemGL()) return nullptr;
    pv::GLWidget* surface = pv::CreateGLChild(wnd->Widget());
    // The handler owns its copy of draw but holds wnd as a plain pointer, so the window must
    // outlive every paint of the surface.
    surface->SetPaintHandler([wnd, draw = std::move(draw)] {
        CClientDC dc(wnd);
        draw(&dc);
    });
    CClientDC dc(wnd);
    SetupGLPixelFormat(&dc);
    return surface;
}

void PaintGLChild(CWnd* wnd, pv::GLWidget* surface, CDC& paintDC, const std::function<void(CDC*)>& draw)
{
    if (surface) {
        // This only asks for a frame; the drawing happens in the paint handler, and paintDC stays
        // untouched.
        surface->update();
        return;
    }
    pv::OffscreenGL* gl = HeadlessRenderer();
    CRect client;
    wnd->GetClientRect(&client);
    if (!gl || client.Width() <= 0 || client.Height() <= 0) return;
    QImage picture = gl->Render(client.Width(), client.Height(), [&] { draw(&paintDC); });
    if (!picture.isNull()) paintDC.DrawImage(0, 0, client.Width(), client.Height(), picture);
}

BOOL PaintWithGLContext(CDC* dc, const std::function<void()>& draw)
{
    HGLRC context = wglCreateContext(dc);
    if (!context) return FALSE;
    if (!wglMakeCurrent(dc, context)) {
        wglDeleteContext(context);
        return FALSE;
    }
    draw();
    SwapBuffers(dc);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    return TRUE;
}
