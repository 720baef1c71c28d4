/*
 * Follows a left-button drag under mouse capture and passes its steps to the preview's camera.
 */
#include "editors/objects/preview_drag.h"

#include "editors/objects/object_gl_wnd.h"

void PreviewDrag::Down(CWnd* owner, CPoint p)
{
    m_lastMouse = p;
    m_dragging = 1;
    owner->SetCapture();
}

void PreviewDrag::Up(CWnd* owner)
{
    m_dragging = 0;
    // Released only while the owner still holds it, so another window's capture is left alone.
    if (CWnd::GetCapture() == owner) ReleaseCapture();
}

void PreviewDrag::Move(CWnd* owner, UINT flags, CPoint p, const RECT& previewRect, CObjectGLWnd* preview,
                       bool zoomAllowed)
{
    if (!Dragging()) return;
    if (CWnd::GetCapture() != owner || !(flags & MK_LBUTTON)) {
        Up(owner);
        return;
    }
    // m_lastMouse stays put outside the rectangle, so re-entering applies the whole distance in
    // one step.
    if (!preview || !CRect(previewRect).PtInRect(p)) return;
    if (DragPreviewCamera(preview->m_camera, flags, p.x - m_lastMouse.x, p.y - m_lastMouse.y, zoomAllowed))
        preview->UpdateEye();
    preview->Invalidate(FALSE);
    m_lastMouse = p;
}
