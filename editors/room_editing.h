// What the room editor's tools share: the working copies with their undo slot, the
// door template, the trace and the panel polyline, and the editor's host.
#pragma once

#include <functional>
#include <vector>

#include "editors/room_edit_state.h"
#include "editors/room_trace.h"
#include "editors/undo_slot.h"

class CProject;
class PlanEditorHost;
class RoomEditorDialogs;

struct RoomEditing {
    RoomEditing() : undo(false) {}

    RoomEditState state;
    UndoSlot<RoomEditState> undo;
    PlanEditorHost* host = nullptr;
    CProject* project = nullptr;
    RoomEditorDialogs* dialogs = nullptr;
    // Runs after an edit, so that the undo button follows.
    std::function<void()> changed;

    double roomHeight = 0.0;
    double workPlaneHeight = 0.0;
    RoomDoor doorTemplate;  // its selected field is the side flag
    int doorWall = -1;
    RoomTrace trace;
    int traceFree = 0;
    std::vector<Point3D> panelPoints;
    int panelFree = 0;
    Point3D mousePoint;

    // Side of the vertex squares in metres (an 80th of the plot); the pick tolerance.
    double MarkerSize() const;
    double PickTolerance() const;
    // Runs an edit of the working copies as one undoable action; true when it changed them.
    bool Edit(const std::function<void(RoomEditState&)>& edit);
    // A trace or panel point from the mouse: the drawing's point near it in vertex mode
    // (false when there is none), else the grid or plain point.
    bool Resolve(const struct PlanInput& in, bool free, Point3D& q) const;
};
