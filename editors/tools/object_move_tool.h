// Objects editor: press on an object and drag; the selection moves with it in plan.
#pragma once

#include <optional>

#include "editors/object_selection_array.h"
#include "editors/plan_tool.h"
#include "editors/undo_slot.h"

struct ObjectEditing;

class ObjectMoveTool : public PlanTool {
public:
    explicit ObjectMoveTool(ObjectEditing& e) : m_e(e) {}
    void Begin() override { m_grabbed = -1; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override;
    int Explanation() const override { return 13; }

    int Grabbed() const { return m_grabbed; }

private:
    // Shared by Release and CaptureLost, so a lost capture commits the drag too.
    void End();

    ObjectEditing& m_e;
    // Index into the objects' m_items; -1 when no drag is on.
    int m_grabbed = -1;
    // Plan position of the grabbed object after the last step, with z kept at 0.
    Point3D m_ref;
    // Mouse pixel of the last step, the base of the next unsnapped one.
    POINT m_last{};
    // Filled by Press before the selection changes, emptied by End.
    std::optional<UndoSlot<CObjectSelectionArray>::Action> m_action;
};
