// Layout editor: the next click on a wall aims the selected luminaires horizontally
// away from it, towards the side clicked; the tool then ends.
#pragma once

#include "editors/layout_rules.h"
#include "editors/plan_tool.h"

struct LayoutEditing;

class LuminaireWallAimTool : public PlanTool {
public:
    explicit LuminaireWallAimTool(LayoutEditing& e) : m_e(e) {}
    void Begin() override { m_hit = WallHit(); }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;

private:
    LayoutEditing& m_e;
    WallHit m_hit;
};
