// Route editor: each click adds a point to a new route; the right button's menu takes
// the last point back, cancels or finishes the route (dialog 134 names it).
#pragma once

#include <vector>

#include "editors/plan_tool.h"

struct RouteEditing;

class NewRouteTool : public PlanTool {
public:
    explicit NewRouteTool(RouteEditing& e) : m_e(e) {}
    void Begin() override;
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    void RightPress(const PlanInput& in, bool inside) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 21; }

    void Back();
    void Cancel();
    // Adds the route when at least two distinct points were collected and dialog 134
    // was confirmed; the collected points are forgotten in every case.
    void Finish();
    const std::vector<Point3D>& Points() const { return m_points; }

private:
    RouteEditing& m_e;
    std::vector<Point3D> m_points;
    Point3D m_mouse;
    bool m_mouseKnown = false;
};
