// Layout editor, 3D view: a drag moves the aiming point of the current luminaire
// (Shift: along y, Ctrl: along x, otherwise up and down) and turns it towards it.
#pragma once

#include <functional>

#include "editors/tools/drag_3d_tool.h"

struct LayoutEditing;

class LuminaireAim3DTool : public Drag3DTool {
public:
    // current: the 3D view's current luminaire, -1 none; aimed: after each step.
    LuminaireAim3DTool(LayoutEditing& e, std::function<int()> current, std::function<void()> aimed)
        : m_e(e), m_current(std::move(current)), m_aimed(std::move(aimed))
    {
    }
    void Move(const PlanInput& in) override;

private:
    LayoutEditing& m_e;
    std::function<int()> m_current;
    std::function<void()> m_aimed;
};
