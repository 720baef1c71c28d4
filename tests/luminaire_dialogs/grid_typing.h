// Typing into a cell of an editable grid as a user does: a double-click on the cell,
// the text typed into the cell editor, Enter.
#pragma once

#include "lighting/dialogs/editable_grid.h"
#include "platform/testhooks.h"

namespace luminaire_test {

// The centre of a cell in the grid's client pixels (15 twips a pixel).
inline CPoint CellCentre(CEditableGrid& grid, long row, long col)
{
    const long savedRow = grid.GetRow(), savedCol = grid.GetCol();
    grid.SetRow(row);
    grid.SetCol(col);
    const CPoint centre((grid.GetCellLeft() + grid.GetCellWidth() / 2) / 15,
                        (grid.GetCellTop() + grid.GetCellHeight() / 2) / 15);
    grid.SetRow(savedRow);
    grid.SetCol(savedCol);
    return centre;
}

inline void OpenCell(CEditableGrid& grid, long row, long col)
{
    pv::test::DoubleClick(&grid, CellCentre(grid, row, col));
    pv::test::ProcessEvents();
}

inline void TypeIntoCell(CEditableGrid& grid, long row, long col, const char* text)
{
    OpenCell(grid, row, col);
    pv::test::TypeText(&grid, grid.GetDlgCtrlID(), text);
    pv::test::PressKey(&grid.Editor(), VK_RETURN);
    pv::test::ProcessEvents();
}

}  // namespace luminaire_test
