/*
 * Passes each drag step to the room's camera with the previous pixel; a move without a held button
 * ends the drag.
 */
#include "editors/tools/camera_3d_tool.h"

#include "model/room.h"
#include "platform/wndconst.h"

void Camera3DTool::Move(const PlanInput& in)
{
    if (!m_dragging || !(in.flags & (MK_LBUTTON | MK_RBUTTON))) {
        m_dragging = false;
        return;
    }
    CPoint last(m_last.x, m_last.y);
    m_room->OnCameraMouse(int(in.flags), in.pixel.x, in.pixel.y, last);
    m_last = POINT{last.x, last.y};
    m_moved();
}
