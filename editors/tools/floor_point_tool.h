// Route editor: a control point on the floor where the user clicks; dialog 134 confirms it.
#pragma once

#include "editors/plan_tool.h"

struct RouteEditing;

class FloorPointTool : public PlanTool {
public:
    explicit FloorPointTool(RouteEditing& e) : m_e(e) {}
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 22; }

private:
    RouteEditing& m_e;
};
