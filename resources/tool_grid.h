// The icon buttons of an editor's tool bar, laid out on a grid in their numbering order.
#pragma once

#include "platform/dlgtemplate.h"

namespace pv {

struct ToolGrid {
    int x, y;          // the first button's corner, in dialog units
    int columns;       // buttons a row
    int width, height; // one button
    int stepX, stepY;  // from one button to the next
};

// Button `position` of the grid: a push-like icon button of `kind` (radio or check box)
// for a tool, a plain icon button for an action; the first opens the tab group.
DlgControl ToolButton(const ToolGrid& grid, int position, UINT id, CtlKind kind);

}  // namespace pv
