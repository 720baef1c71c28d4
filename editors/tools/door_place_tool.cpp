/*
 * Fits the shared door template to a wall near the mouse and adds a copy of it to the edit state
 * on a click. A negative doorWall means no wall was found, and then nothing is drawn or placed.
 */
#include "editors/tools/door_place_tool.h"

#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "editors/room_doors.h"
#include "platform/dc.h"

void DoorPlaceTool::Move(const PlanInput& in)
{
    RoomDoor& t = m_e.doorTemplate;
    m_e.doorWall = FindDoorWall(m_e.state.outline, in.world, t.hinge);
    // The orientation is taken from the outline as it is now, whatever changed it.
    if (m_e.doorWall >= 0) BuildDoorTemplate(t, m_e.state.outline, m_e.doorWall);
    m_e.host->RepaintPlot();
}

void DoorPlaceTool::Press(const PlanInput& in)
{
    // Refits the template at the click itself, which may come without a move before it.
    Move(in);
    if (m_e.doorWall < 0) return;
    RoomDoor door = m_e.doorTemplate;
    // In the template this flag holds the leaf side that RightPress flips; a placed door must
    // start unselected.
    door.selected = 0;
    m_e.Edit([&](RoomEditState& s) { s.doors.push_back(door); });
}

void DoorPlaceTool::RightPress(const PlanInput& in, bool inside)
{
    (void)inside;
    m_e.doorTemplate.selected = m_e.doorTemplate.selected == 0 ? 1 : 0;
    Move(in);
}

void DoorPlaceTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (m_e.doorWall < 0) return;
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    canvas.DrawDoor(dc, m_e.doorTemplate);
}
