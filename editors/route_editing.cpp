/*
 * Runs the input dialogs, the undoable edits and the pending marker that the route tools share.
 * Confirmed values are kept as the next offer, and a cancelled dialog leaves them as they were.
 */
#include "editors/route_editing.h"

#include "editors/control_point_dlg.h"
#include "editors/editor_dialogs.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "model/room.h"
#include "platform/dc.h"

int RouteEditing::AskNewRoute(std::vector<Point3D>& points)
{
    CControlPointDlg d;
    d.m_name = routeName;
    d.m_target = routeTarget;
    d.m_height = points.empty() ? 0.0 : points[0].z;
    d.m_nameEnabled = 1;
    d.m_positionEnabled = 0;
    d.m_maxHeight = room->m_height;
    if (!host->Dialogs().AskControlPoint(d)) return 0;
    routeName = d.m_name;
    routeTarget = d.m_target;
    // One height applies to the whole route, so differing heights of the collected points are
    // levelled.
    for (Point3D& p : points) p.z = d.m_height;
    workingHeight = d.m_height;
    return 1;
}

int RouteEditing::AskNewPoint(bool positionEditable)
{
    CControlPointDlg d;
    d.m_name = pointName;
    d.m_target = pointTarget;
    d.m_height = pendingPoint.z;
    d.m_x = pendingPoint.x;
    d.m_y = pendingPoint.y;
    d.m_nameEnabled = 1;
    d.m_positionEnabled = positionEditable ? 1 : 0;
    d.m_maxHeight = room->m_height;
    if (!host->Dialogs().AskControlPoint(d)) return 0;
    pointName = d.m_name;
    pointTarget = d.m_target;
    pendingPoint = Point3D(d.m_x, d.m_y, d.m_height);
    workingHeight = d.m_height;
    return 1;
}

bool RouteEditing::Edit(const std::function<void(RouteEditState&)>& edit)
{
    // The action has to be opened before the edit, while state still holds the old values, and
    // committed before the callback runs. The callback is called even if the edit altered nothing.
    UndoSlot<RouteEditState>::Action action(undo, state);
    edit(state);
    bool done = action.Commit();
    if (changed) changed();
    return done;
}

void RouteEditing::DrawPending(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (!pendingKnown) return;
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    const double xy[2] = {pendingPoint.x, pendingPoint.y};
    canvas.DrawPointMarker(dc, xy);
}
