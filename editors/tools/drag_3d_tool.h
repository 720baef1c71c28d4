// A drag in the layout editor's 3D view: a press of either button starts it at the
// pixel, a release or a lost capture ends it.
#pragma once

#include "editors/plan_tool.h"

class Drag3DTool : public PlanTool {
public:
    void Press(const PlanInput& in) override { Start(in); }
    void RightPress(const PlanInput& in, bool) override { Start(in); }
    void Release(const PlanInput&) override { m_dragging = false; }
    void CaptureLost() override { m_dragging = false; }
    bool CapturesMouse() const override { return true; }

protected:
    bool m_dragging = false;
    POINT m_last{};

private:
    void Start(const PlanInput& in)
    {
        m_last = in.pixel;
        m_dragging = true;
    }
};
