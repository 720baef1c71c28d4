// Room editor: a press picks the vertex under the mouse; dragging moves it (straightening
// both its walls), or, as the arc tool, bends the wall ending at it through the mouse.
#pragma once

#include <optional>

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class OutlineVertexTool : public PlanTool {
public:
    OutlineVertexTool(RoomEditing& e, bool bend) : m_e(e), m_bend(bend) {}
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void Release(const PlanInput& in) override;
    bool CapturesMouse() const override { return true; }
    void CaptureLost() override { End(); }
    int Explanation() const override { return m_bend ? 17 : 16; }

private:
    void End();
    RoomEditing& m_e;
    bool m_bend;
    // The drag is one undoable action, kept only when it moved something.
    std::optional<UndoSlot<RoomEditState>::Action> m_drag;
};
