/*
 * The selection changes as the button goes down; a press with no luminaire in reach leaves it as
 * it was.
 */
#include "editors/tools/luminaire_select_tool.h"

#include "editors/layout_editing.h"
#include "editors/plan_editor_host.h"
#include "platform/wndconst.h"

void LuminaireSelectTool::Press(const PlanInput& in)
{
    const int i = FindNearestLuminaire(m_e.placements, in.world.x, in.world.y, m_e.captureRadius);
    if (i < 0) return;
    // After the clear the flip below can only select; deselecting takes Ctrl.
    if (!(in.flags & MK_CONTROL)) ClearSelection(m_e.placements);
    int& flag = m_e.placements[size_t(i)].selected;
    flag = flag ? 0 : 1;
    m_e.showCoordinates(in.taken.x, in.taken.y);
    m_e.host->RepaintPlot();
}
