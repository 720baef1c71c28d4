// The zoom tool of every plan editor: a click zooms in or out about the clicked point,
// a right click opens the zoom menu.
#pragma once

#include "editors/plan_tool.h"

class PlanEditorHost;

class ZoomTool : public PlanTool {
public:
    explicit ZoomTool(PlanEditorHost& host) : m_host(host) {}
    void Press(const PlanInput& in) override;
    void RightPress(const PlanInput& in, bool inside) override;
    int Explanation() const override { return 6; }

private:
    PlanEditorHost& m_host;
};
