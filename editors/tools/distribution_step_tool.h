// Layout editor: the clicks and mouse moves of the distribution tools' point and wall
// steps (a single luminaire, lines, grids, circles); the parameter and preview steps
// take no clicks. It draws each tool's line, frame, circle, wall mark and preview.
#pragma once

#include "editors/layout_rules.h"
#include "editors/plan_tool.h"

class CLuminaireLayoutDlg;

class DistributionStepTool : public PlanTool {
public:
    explicit DistributionStepTool(CLuminaireLayoutDlg& d) : m_d(d) {}
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;

private:
    // The end of a line parallel to the wall: the foot of q on the parallel through A.
    Point3D OnParallel(const Point3D& q) const;
    void PickWall(const PlanInput& in);
    CLuminaireLayoutDlg& m_d;
};

// The side vectors of a grid along wall `wall` of the room from a to the corner b.
void GridAlongWall(const CRoom& room, int wall, const Point3D& a, const Point3D& b, Point3D& u, Point3D& v);
