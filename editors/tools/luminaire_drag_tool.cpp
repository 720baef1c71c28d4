/*
 * Press picks the luminaire to grab and settles the selection, Move shifts the selected ones, and
 * Release or a lost capture ends the drag. Undo is saved once per grab, before the selection
 * changes.
 */
#include "editors/tools/luminaire_drag_tool.h"

#include "editors/layout_editing.h"
#include "editors/plan_editor_host.h"
#include "platform/wndconst.h"

void LuminaireDragTool::Press(const PlanInput& in)
{
    m_index = FindNearestLuminaire(m_e.placements, in.world.x, in.world.y, m_e.captureRadius);
    if (m_index >= 0) {
        m_e.SaveUndo();
        LuminairePlacement& p = m_e.placements[size_t(m_index)];
        if (!p.selected && !(in.flags & MK_CONTROL)) ClearSelection(m_e.placements);
        p.selected = 1;
        m_dragging = true;
    }
    m_e.showCoordinates(in.taken.x, in.taken.y);
    m_e.host->RepaintPlot();
}

void LuminaireDragTool::Move(const PlanInput& in)
{
    m_e.showCoordinates(in.taken.x, in.taken.y);
    if (!m_dragging || m_index < 0 || m_index >= int(m_e.placements.size())) return;
    // The step is measured from where the grabbed luminaire stands now, so it follows in.taken and
    // the others keep their distances: from (2, 3) to (2.5, 3) all move by 0.5 in x.
    const Point3D grabbed = m_e.placements[size_t(m_index)].position;
    const double dx = in.taken.x - grabbed.x, dy = in.taken.y - grabbed.y;
    for (LuminairePlacement& p : m_e.placements) {
        if (!p.selected) continue;
        p.position.x += dx;
        p.position.y += dy;
    }
    m_e.host->RepaintPlot();
}
