// Layout editor: two clicks span a box; the luminaires inside it, edges included,
// become the selection.
#pragma once

#include "editors/plan_tool.h"

struct LayoutEditing;

class LuminaireBoxTool : public PlanTool {
public:
    explicit LuminaireBoxTool(LayoutEditing& e) : m_e(e) {}
    void Begin() override { m_active = false; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    bool Active() const { return m_active; }

private:
    LayoutEditing& m_e;
    bool m_active = false;
    Point3D m_first, m_current;
};
