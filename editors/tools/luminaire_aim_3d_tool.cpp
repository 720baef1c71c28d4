#include "editors/tools/luminaire_aim_3d_tool.h"

#include "editors/layout_editing.h"
#include "model/room.h"
#include "platform/wndconst.h"

void LuminaireAim3DTool::Move(const PlanInput& in)
{
    const int i = m_current();
    // The current luminaire can be gone (an undo copy resets it): nothing to aim then.
    if (!m_dragging || i < 0 || i >= int(m_e.placements.size())) return;
    LuminairePlacement& p = m_e.placements[size_t(i)];
    Point3D& aim = p.aimingPoint;
    if (in.flags == (MK_LBUTTON | MK_SHIFT)) aim.y -= 0.1 * (in.pixel.x - m_last.x);
    else if (in.flags == (MK_LBUTTON | MK_CONTROL)) aim.x -= 0.1 * (in.pixel.x - m_last.x);
    else aim.z -= 0.1 * (in.pixel.y - m_last.y);
    m_last = in.pixel;
    AimLuminaireAt(p, aim.x, aim.y, aim.z);
    m_e.room->TraceRay(p);
    m_aimed();
}
