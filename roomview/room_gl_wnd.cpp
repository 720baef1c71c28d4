/*
 * Shows a room in 3D by resolving it afresh from an array pointer and an index at each paint and
 * mouse move, so no room pointer is kept between events. OnCreate makes the GL surface with
 * PaintScene as its callback, and OnPaint hands the same drawing to PaintGLChild. Mouse presses
 * record a start point that later drag steps build on. The array must outlive its use here.
 */
#include "roomview/room_gl_wnd.h"

#include "platform/wnddc.h"
#include "roomview/gl_child.h"
#include "roomview/room_gl_scene.h"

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
    return SetupGLPixelFormat(dc);
}

int CRoomGLWnd::OnCreate(void* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1) return -1;
    m_surface = CreateGLSurface(this, [this](CDC* dc) { PaintScene(dc); });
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
    // Built before the early return, because creating the paint DC validates the window; otherwise
    // paint messages would keep coming.
    CPaintDC dc(this);
    if (!m_surface && !Room()) return;
    PaintGLChild(this, m_surface, dc, [this](CDC* target) { PaintScene(target); });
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
        // The camera gets a copy of the last position, which is stored back for the next step.
        CPoint last(lastMouse);
        room->OnCameraMouse(int(flags), p.x, p.y, last);
        lastMouse = last;
        Invalidate(FALSE);
    }
    Default();
}
