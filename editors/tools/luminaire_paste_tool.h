// Layout editor: the clipboard follows the mouse; each click pastes a copy of it
// with its first luminaire at the click.
#pragma once

#include "editors/plan_tool.h"

struct LayoutEditing;

class LuminairePasteTool : public PlanTool {
public:
    explicit LuminairePasteTool(LayoutEditing& e) : m_e(e) {}
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;

private:
    void MoveClipboardTo(const Point3D& p);
    LayoutEditing& m_e;
};
