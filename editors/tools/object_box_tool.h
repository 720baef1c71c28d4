// Objects editor: press, drag and release span a box; the objects inside it become the selection.
#pragma once

#include "editors/plan_tool.h"

struct ObjectEditing;

class ObjectBoxTool : public PlanTool {
public:
    explicit ObjectBoxTool(ObjectEditing& e) : m_e(e) {}
    void Begin() override { m_active = false; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 12; }

    bool Active() const { return m_active; }

private:
    ObjectEditing& m_e;
    bool m_active = false;
    POINT m_start{};
    POINT m_end{};
};
