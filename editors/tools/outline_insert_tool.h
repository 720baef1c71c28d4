// Room editor: the mouse shows where a vertex would split the nearest straight wall; a
// click inserts it there and selects it.
#pragma once

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class OutlineInsertTool : public PlanTool {
public:
    explicit OutlineInsertTool(RoomEditing& e) : m_e(e) {}
    void Begin() override { m_wall = -1; }
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    // The mouse left the plot.
    void Leave();
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 18; }
    int Wall() const { return m_wall; }

private:
    RoomEditing& m_e;
    int m_wall = -1;
    Point3D m_foot;
};
