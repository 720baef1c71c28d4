// What the route editor's tools share: the working copies with their undo slot, the
// values offered for the next route and control point, and the pending input.
#pragma once

#include <functional>
#include <vector>

#include "editors/route_edit_state.h"
#include "editors/undo_slot.h"

class CDC;
class CPlanCanvas;
class CRoom;
class PlanEditorHost;
struct PlanPens;

struct RouteEditing {
    RouteEditing() : undo(true) {}

    RouteEditState state;
    UndoSlot<RouteEditState> undo;
    CRoom* room = nullptr;
    PlanEditorHost* host = nullptr;
    // Runs after the selection or the elements changed.
    std::function<void()> changed;

    double workingHeight = 0.0;
    CString routeName;
    double routeTarget = 0.0;
    CString pointName;
    double pointTarget = 0.0;
    // Position offered for the next control point; known after the first mouse event.
    Point3D pendingPoint;
    bool pendingKnown = false;

    // Dialog 134 for a new route: name and target offered, height of the first
    // collected point; on OK the points take the confirmed height. 1 when confirmed.
    int AskNewRoute(std::vector<Point3D>& points);
    // Dialog 134 for a new control point at pendingPoint; on OK the offered values and
    // the pending point take the confirmed ones. 1 when confirmed. A point on a wall
    // keeps its plan position, so that it stays on the wall its normal belongs to.
    int AskNewPoint(bool positionEditable = true);
    // The marker of the pending point in light grey, once it is known.
    void DrawPending(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const;
    // Runs an edit of the working copies as one undoable action; true when it changed them.
    bool Edit(const std::function<void(RouteEditState&)>& edit);
};
