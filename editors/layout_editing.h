// What the luminaire layout editor's tools share: the working list with its one-level
// undo and the clipboard, the room, and what a tool asks of the editor.
#pragma once

#include <functional>

#include "editors/layout_rules.h"
#include "editors/undo_slot.h"

class CRoom;
class PlanEditorHost;

struct LayoutEditing {
    LayoutEditing() : undo(false) {}

    Placements placements;
    UndoSlot<Placements> undo;
    Placements clipboard;
    CRoom* room = nullptr;
    PlanEditorHost* host = nullptr;
    // The capture radius of the luminaires, metres.
    double captureRadius = 0.25;
    // Shows a plan point in the panel's X and Y.
    std::function<void(double x, double y)> showCoordinates;
    // A one-shot tool ends: back to the tool it replaced.
    std::function<void()> endTool;
    // Runs after SaveUndo (the menu's undo item follows it).
    std::function<void()> undoSaved;

    void SaveUndo()
    {
        undo.Save(placements);
        if (undoSaved) undoSaved();
    }
};
