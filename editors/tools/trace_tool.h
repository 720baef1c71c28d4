// Room editor: clicks trace a closed outline over the drawing's points (or free
// points); a click on the first point closes it, the next click starts a new one. Its
// menu takes a point back, cancels or closes the trace.
#pragma once

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class TraceTool : public PlanTool {
public:
    explicit TraceTool(RoomEditing& e) : m_e(e) {}
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void RightPress(const PlanInput& in, bool inside) override;
    int Explanation() const override { return 25; }

    void Back();
    void Cancel();
    void Close();

private:
    RoomEditing& m_e;
};

// The trace in the pen selected, with its rubber line to the mouse while it is open
// and `rubber` is set.
void DrawTrace(CDC* dc, const CPlanCanvas& canvas, const RoomEditing& e, bool rubber);
