// Layout editor: a press on a luminaire grabs it (adding it to the selection with
// Ctrl, replacing the selection otherwise); moving drags every selected luminaire.
#pragma once

#include "editors/plan_tool.h"

struct LayoutEditing;

class LuminaireDragTool : public PlanTool {
public:
    explicit LuminaireDragTool(LayoutEditing& e) : m_e(e) {}
    void Begin() override { m_index = -1; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Release(const PlanInput&) override { m_dragging = false; }
    void CaptureLost() override { m_dragging = false; }
    bool CapturesMouse() const override { return true; }

private:
    LayoutEditing& m_e;
    int m_index = -1;
    bool m_dragging = false;
};
