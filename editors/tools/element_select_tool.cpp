/*
 * Hit-tests doors or panels, as m_panels says, and updates their selected flags in the shared edit
 * state.
 */
#include "editors/tools/element_select_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/room_doors.h"
#include "platform/wndconst.h"

namespace {

template <typename T>
void Select(std::vector<T>& items, int hit, bool toggle)
{
    // Clearing everything first means a plain click on a selected item leaves it selected.
    if (!toggle)
        for (T& item : items) item.selected = 0;
    if (hit < 0) return;
    int& flag = items[size_t(hit)].selected;
    flag = toggle && flag == 1 ? 0 : 1;
}

}  // namespace

void ElementSelectTool::Press(const PlanInput& in)
{
    const bool ctrl = (in.flags & MK_CONTROL) != 0;
    RoomEditState& s = m_e.state;
    if (m_panels) {
        Select(s.panels, HitTestPanel(s.panels, in.world, m_e.PickTolerance() / 2), ctrl);
    } else {
        const int hit = HitTestDoor(s.doors, in.world, m_e.PickTolerance());
        // Ctrl with a miss counts as a plain click and clears the doors; for panels it keeps the
        // selection.
        Select(s.doors, hit, ctrl && hit >= 0);
    }
    m_e.host->RepaintPlot();
}
