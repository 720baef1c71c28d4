// Room editor: a door template follows the mouse on the nearest straight wall; a click
// places it, the right button turns its leaf to the other side.
#pragma once

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class DoorPlaceTool : public PlanTool {
public:
    explicit DoorPlaceTool(RoomEditing& e) : m_e(e) {}
    void Begin() override { m_e.doorWall = -1; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void RightPress(const PlanInput& in, bool inside) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 24; }

private:
    RoomEditing& m_e;
};
