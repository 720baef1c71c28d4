/*
 * Press picks and changes the selection inside one Edit, clearing included.
 */
#include "editors/tools/route_select_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/route_editing.h"
#include "platform/wndconst.h"

void RouteSelectTool::Press(const PlanInput& in)
{
    m_e.Edit([&](RouteEditState& s) {
        PickResult pick = Pick(s, in.world.x, in.world.y);
        // A miss clears the selection even with Ctrl held.
        if (pick.index < 0) {
            s.ClearSelection();
            return;
        }
        // The index counts within the list that kind names: routes for 0, control points
        // otherwise.
        int& flag = pick.kind == 0 ? s.routes[size_t(pick.index)].selected : s.points[size_t(pick.index)].selected;
        if (in.flags & MK_CONTROL) {
            flag = flag ? 0 : 1;
            return;
        }
        // Has to come first, or it would wipe the flag set below.
        s.ClearSelection();
        flag = 1;
    });
    m_e.host->RepaintPlot();
}
