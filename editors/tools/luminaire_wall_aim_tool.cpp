/*
 * Move keeps track of the wall nearest the mouse for Draw to mark; Press aims by that wall and
 * ends the tool. Both work from in.world, not in.taken.
 */
#include "editors/tools/luminaire_wall_aim_tool.h"

#include "editors/layout_editing.h"
#include "editors/layout_marks.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "platform/dc.h"

void LuminaireWallAimTool::Press(const PlanInput& in)
{
    // Looked up again so that the hit belongs to the clicked point, not to the last Move.
    m_hit = FindNearestWall(*m_e.room, in.world.x, in.world.y);
    m_e.showCoordinates(in.world.x, in.world.y);
    AimAwayFromWall(m_e.placements, *m_e.room, m_hit, in.world.x, in.world.y);
    m_e.endTool();
    m_e.host->RepaintPlot();
}

void LuminaireWallAimTool::Move(const PlanInput& in)
{
    m_hit = FindNearestWall(*m_e.room, in.world.x, in.world.y);
    m_e.showCoordinates(in.world.x, in.world.y);
    m_e.host->RepaintPlot();
}

void LuminaireWallAimTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    // A negative wall means there is no hit and so no foot to mark.
    if (m_hit.wall < 0) return;
    DrawWallMark(dc, canvas, pens, m_hit.foot);
}
