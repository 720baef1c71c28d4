// Room editor: a click selects the door (or the panel) under the mouse alone, Ctrl+click
// toggles it; a door click that misses clears the door selection.
#pragma once

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class ElementSelectTool : public PlanTool {
public:
    ElementSelectTool(RoomEditing& e, bool panels) : m_e(e), m_panels(panels) {}
    void Press(const PlanInput& in) override;
    int Explanation() const override { return m_panels ? 27 : 23; }

private:
    RoomEditing& m_e;
    bool m_panels;
};
