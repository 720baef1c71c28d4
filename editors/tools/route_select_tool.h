// Route editor: a click selects the nearest route vertex's route or control point;
// Ctrl toggles it; a click on empty space clears the selection.
#pragma once

#include "editors/plan_tool.h"

struct RouteEditing;

class RouteSelectTool : public PlanTool {
public:
    explicit RouteSelectTool(RouteEditing& e) : m_e(e) {}
    void Press(const PlanInput& in) override;
    int Explanation() const override { return 19; }

private:
    RouteEditing& m_e;
};
