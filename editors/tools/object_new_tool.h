// Objects editor: the template follows the mouse on the lower plane; each click adds a copy.
#pragma once

#include "editors/plan_tool.h"

struct ObjectEditing;

class ObjectNewTool : public PlanTool {
public:
    explicit ObjectNewTool(ObjectEditing& e) : m_e(e) {}
    void Begin() override { m_shown = false; }
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    void MoveOutside() override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 15; }

    bool Shown() const { return m_shown; }

private:
    ObjectEditing& m_e;
    bool m_shown = false;
};
