// Room editor: clicks collect a polyline (on the drawing's points or free); its menu
// takes a point back, clears it, or makes one panel per segment.
#pragma once

#include "editors/plan_tool.h"
#include "editors/room_editing.h"

class PanelLineTool : public PlanTool {
public:
    explicit PanelLineTool(RoomEditing& e) : m_e(e) {}
    void Press(const PlanInput& in) override;
    void Move(const PlanInput& in) override;
    void RightPress(const PlanInput& in, bool inside) override;
    void Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const override;
    int Explanation() const override { return 26; }

    void Back();
    void Cancel() { m_e.panelPoints.clear(); }
    // Panels from the polyline once their height and colour are confirmed.
    void Finish();

private:
    RoomEditing& m_e;
    bool m_mouseKnown = false;
};
