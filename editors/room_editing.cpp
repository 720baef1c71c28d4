/*
 * Runs changes to the shared working copies as undoable actions and finds the point a tool takes
 * from the mouse, with sizes read from the host's navigation and canvas.
 */
#include "editors/room_editing.h"

#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_navigation.h"
#include "editors/plan_tool.h"
#include "model/project.h"

double RoomEditing::MarkerSize() const
{
    return host->Navigation().m_pickLength;
}

double RoomEditing::PickTolerance() const
{
    return host->Canvas().m_pickTolerance;
}

bool RoomEditing::Edit(const std::function<void(RoomEditState&)>& edit)
{
    // Must be built before edit runs, while state still holds the old values.
    UndoSlot<RoomEditState>::Action action(undo, state);
    edit(state);
    bool done = action.Commit();
    if (changed) changed();
    return done;
}

bool RoomEditing::Resolve(const PlanInput& in, bool free, Point3D& q) const
{
    if (free) {
        q = in.taken;
        return true;
    }
    // Half the pick tolerance; q stays as it was when no point is found.
    int i = FindDxfPoint(project->m_dxf, in.world, PickTolerance() / 2);
    if (i < 0) return false;
    q = project->m_dxf.points[size_t(i)];
    return true;
}
