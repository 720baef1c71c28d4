// A grid whose cells the user can type into: an edit placed over the current cell,
// opened by a double-click or Enter and written back into the cell by Enter, leaving
// the cell, scrolling or the focus moving away. Fixed rows and columns never change.
#pragma once

#include <memory>

#include "roomview/color_edit.h"
#include "platform/gdi.h"
#include "platform/grid.h"

class CEditableGrid : public CMSFlexGrid {
public:
    CEditableGrid() = default;
    ~CEditableGrid() override;

    // Places the editor over the current cell with the cell's text and colours.
    void ShowEditor();
    // Writes the editor's text into the current cell unless it is fixed; hides the editor.
    void CommitEditor();
    bool EditorVisible() const;
    CColorEdit& Editor() { return m_editor; }

    void PreSubclassWindow() override;

private:
    void OnDblClickGrid();
    void OnKeyDownGrid(short* keyCode, short shift);
    void OnLeaveCellGrid();
    void MakeEditorFont();
    CRect CellRect() const;

    CColorEdit m_editor;
    std::unique_ptr<CFont> m_editorFont;
    int m_pixelsPerInchX = 96;
    int m_pixelsPerInchY = 96;
};
