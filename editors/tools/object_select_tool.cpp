/*
 * The selection changes when the button is released, by an optional clear and then a toggle.
 */
#include "editors/tools/object_select_tool.h"

#include "editors/object_editing.h"
#include "editors/plan_editor_host.h"
#include "platform/wndconst.h"

void ObjectSelectTool::Release(const PlanInput& in)
{
    CObjectSelectionArray& a = m_e.objects;
    // An exact comparison: Ctrl together with Shift counts as a plain click.
    if (in.flags != MK_CONTROL) a.ClearSelection();
    NearestObject n = a.FindNearest(in.world.x, in.world.y);
    a.ToggleSelection(n.index, n.notFound);
    m_e.host->RepaintPlot();
}
