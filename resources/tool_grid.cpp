/*
 * Turns a button's number into a dialog control, with its place taken from the grid and its style
 * from its kind.
 */
#include "resources/tool_grid.h"

namespace pv {

DlgControl ToolButton(const ToolGrid& grid, int position, UINT id, CtlKind kind)
{
    const DWORD style = BS_ICON | WS_TABSTOP | (kind == CtlKind::PushButton ? 0 : BS_PUSHLIKE) |
                        (position == 0 ? WS_GROUP : 0);
    // With 4 columns, position 6 falls in column 2 of row 1. The column count must not be zero.
    return DlgControl{kind,
                      int(id),
                      "",
                      grid.x + (position % grid.columns) * grid.stepX,
                      grid.y + (position / grid.columns) * grid.stepY,
                      grid.width,
                      grid.height,
                      style};
}

}  // namespace pv
