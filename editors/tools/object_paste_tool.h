// Objects editor: the clipboard follows the mouse by its anchor object; each click
// pastes a copy of it where it stands.
#pragma once

#include "editors/plan_tool.h"

struct ObjectEditing;

class ObjectPasteTool : public PlanTool {
public:
    explicit ObjectPasteTool(ObjectEditing& e) : m_e(e) {}
    void Begin() override { m_anchor = -1; }
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    void MoveOutside() override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 14; }

    int Anchor() const { return m_anchor; }

private:
    ObjectEditing& m_e;
    int m_anchor = -1;
};
