// Route editor: a control point on the straight wall nearest to the mouse, 1 cm inside
// the room with its normal into it; dialog 134 confirms it. Wall points never snap.
#pragma once

#include "editors/plan_tool.h"

struct RouteEditing;

class WallPointTool : public PlanTool {
public:
    explicit WallPointTool(RouteEditing& e) : m_e(e) {}
    void Begin() override { m_wall = -1; }
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;

    int Wall() const { return m_wall; }

private:
    RouteEditing& m_e;
    int m_wall = -1;
};
