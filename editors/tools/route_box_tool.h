// Route editor: two clicks give the corners of a box; the routes with a vertex in it
// and the control points in it become the selection.
#pragma once

#include "editors/plan_tool.h"

struct RouteEditing;

class RouteBoxTool : public PlanTool {
public:
    explicit RouteBoxTool(RouteEditing& e) : m_e(e) {}
    void Begin() override { m_active = false; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 20; }

    bool Active() const { return m_active; }

private:
    RouteEditing& m_e;
    bool m_active = false;
    POINT m_first{};
    POINT m_second{};
};
