// What a plan editor offers its tools: the canvas and its navigation, the dialogs,
// repaints and the pop-up menus of menu 133.
#pragma once

#include "platform/types.h"

class CPlanCanvas;
class EditorDialogs;
class PlanNavigation;

class PlanEditorHost {
public:
    virtual ~PlanEditorHost() = default;
    virtual CPlanCanvas& Canvas() = 0;
    virtual PlanNavigation& Navigation() = 0;
    virtual EditorDialogs& Dialogs() = 0;
    // The plot rectangle, without erasing.
    virtual void RepaintPlot() = 0;
    // The plot and both rulers.
    virtual void RepaintPlan() = 0;
    virtual void RepaintAll(bool erase) = 0;
    // Opens popup `index` of menu 133 at a client point; its command comes back to the editor.
    virtual void ShowPopup(int index, POINT client) = 0;
};
