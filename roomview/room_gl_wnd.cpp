#include "roomview/room_gl_wnd.h"

#include <QGuiApplication>

#include "platform/gl.h"
#include "platform/gloffscreen.h"
#include "platform/glwidget.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "roomview/room_gl_scene.h"

namespace {

// Without a window system (the offscreen platform) or without its GL no GL surface can be
// shown: the window renders the same scene offscreen and shows the picture.
bool HasWindowSystemGL()
{
    return QGuiApplication::platformName() != "offscreen" && pv::WindowSystemGLAvailable();
}

pv::OffscreenGL* HeadlessRenderer()
{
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

}  // namespace

void CRoomGLWnd::SetRoom(std::vector<CRoom>* rooms, int index)
{
    m_rooms = rooms;
    m_index = index;
}

CRoom* CRoomGLWnd::Room() const
{
    if (!m_rooms || m_index < 0 || m_index >= int(m_rooms->size())) return nullptr;
    return &(*m_rooms)[size_t(m_index)];
}

BOOL CRoomGLWnd::SetupPixelFormat(CDC* dc)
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

int CRoomGLWnd::OnCreate(void* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1) return -1;
    if (!HasWindowSystemGL()) return 0;
    m_surface = pv::CreateGLChild(Widget());
    m_surface->SetPaintHandler([this] {
        CClientDC dc(this);
        PaintScene(&dc);
    });
    CClientDC dc(this);
    SetupPixelFormat(&dc);
    return 0;
}

void CRoomGLWnd::PaintScene(CDC* dc)
{
    const CRoom* room = Room();
    if (!room) return;
    const std::vector<LuminairePlacement>& luminaires = m_luminaires ? *m_luminaires : room->m_placements;
    PaintRoomScene(dc, *room, luminaires, viewRect.right - viewRect.left, viewRect.bottom - viewRect.top);
}

void CRoomGLWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_surface) {
        m_surface->update();
        return;
    }
    pv::OffscreenGL* gl = HeadlessRenderer();
    CRect client;
    GetClientRect(&client);
    if (!gl || client.Width() <= 0 || client.Height() <= 0 || !Room()) return;
    QImage picture = gl->Render(client.Width(), client.Height(), [&] { PaintScene(&dc); });
    if (!picture.isNull()) dc.DrawImage(0, 0, client.Width(), client.Height(), picture);
}

void CRoomGLWnd::OnMouseButtonDown(CPoint p)
{
    lastMouse = p;
    Invalidate(FALSE);
}

void CRoomGLWnd::OnLButtonDown(UINT, CPoint p)
{
    OnMouseButtonDown(p);
    Default();
}

void CRoomGLWnd::OnRButtonDown(UINT, CPoint p)
{
    OnMouseButtonDown(p);
    Default();
}

void CRoomGLWnd::OnMouseMove(UINT flags, CPoint p)
{
    CRoom* room = Room();
    if ((flags & MK_LBUTTON) && room) {
        CPoint last(lastMouse);
        room->OnCameraMouse(int(flags), p.x, p.y, last);
        lastMouse = last;
        Invalidate(FALSE);
    }
    Default();
}
