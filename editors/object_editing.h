// What the objects editor's tools share: the working list with its undo slot, the
// clipboard, the template of new objects, the two planes and the host.
#pragma once

#include <functional>
#include <vector>

#include "editors/object_selection_array.h"
#include "editors/undo_slot.h"

class CDC;
class CPlanCanvas;
class PlanEditorHost;

struct ObjectEditing {
    ObjectEditing() : undo(true) { templ.catalogueIndex = kNoType; }

    static constexpr int kNoType = -2;

    CObjectSelectionArray objects;
    UndoSlot<CObjectSelectionArray> undo;
    std::vector<RoomObject> clipboard;
    RoomObject templ;  // what the new-object tool places
    double lowerPlane = 0.0;
    double upperPlane = 0.0;
    PlanEditorHost* host = nullptr;
    // Shows a plan point in the coordinate box.
    std::function<void(const Point3D&)> showPoint;

    // Runs an edit of the list as one undoable action; true when it changed the list.
    bool Edit(const std::function<void(CObjectSelectionArray&)>& edit);
    // Selected objects onto the lower plane or hanging from the upper one.
    bool PutOnLowerPlane();
    bool HangFromUpperPlane();
    // The selected objects, in list order, into the clipboard; false when none is.
    bool CopySelected();
};

// The clipboard object a paste follows the mouse by: the smallest x, then the largest y,
// then the earliest; -1 for an empty clipboard.
int PasteAnchor(const std::vector<RoomObject>& objects);
// Moves object `index` to target and every other selected object by the same offset;
// z stays.
void MoveSelection(std::vector<RoomObject>& objects, int index, const Point3D& target, bool othersSelectedOnly);
// Draws the object's footprint, or its box of size x by size y when it has none.
void DrawObjectOutline(CDC* dc, const CPlanCanvas& canvas, const RoomObject& object);
