// The drag over an object dialog that turns its preview: the left button starts it
// anywhere on the dialog and holds the mouse until it is released; moves inside the
// preview rectangle turn (or with Shift move) the camera. A drag whose capture or
// button has gone by the next move ends there, without turning anything.
#pragma once

#include "platform/types.h"
#include "platform/wnd.h"

class CObjectGLWnd;

class PreviewDrag {
public:
    void Down(CWnd* owner, CPoint p);
    void Up(CWnd* owner);
    void Move(CWnd* owner, UINT flags, CPoint p, const RECT& previewRect, CObjectGLWnd* preview, bool zoomAllowed);
    bool Dragging() const { return m_dragging == 1; }

    int m_dragging = 0;
    CPoint m_lastMouse;
};
