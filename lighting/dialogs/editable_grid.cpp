/*
 * Adds in-place editing to a grid by laying one edit box over the current cell. A double click or
 * Enter opens the box with the cell's text, and Enter, leaving the cell or scrolling writes the
 * text back and hides it. The box is created once when the grid is attached to its window, then
 * moved, coloured and given a matching font at each opening. Its visibility is the sole record of
 * whether an edit is in progress.
 */
#include "lighting/dialogs/editable_grid.h"

#include "platform/dc.h"
#include "platform/wnddc.h"

#include <cstring>

namespace {

constexpr int kTwipsPerInch = 1440;

// A cell colour of 0 is no colour of its own: the grid's is used.
COLORREF CellColour(unsigned long cell, unsigned long grid)
{
    return OleTranslateColor(cell != 0 ? cell : grid);
}

}  // namespace

CEditableGrid::~CEditableGrid()
{
    if (m_editor.m_hWnd) m_editor.DestroyWindow();
}

void CEditableGrid::PreSubclassWindow()
{
    m_editor.Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 100, 100), this, UINT(GetDlgCtrlID()));
    m_editor.ModifyStyleEx(0, WS_EX_NOPARENTNOTIFY);
    {
        CClientDC dc(this);
        // Cell positions come in twips, so both resolutions are kept for converting them to
        // pixels.
        m_pixelsPerInchX = dc.GetDeviceCaps(LOGPIXELSX);
        m_pixelsPerInchY = dc.GetDeviceCaps(LOGPIXELSY);
    }
    MakeEditorFont();
    // The grid's events come to its parent; the grid answers them itself.
    if (CWnd* parent = GetParent()) {
        const UINT id = UINT(GetDlgCtrlID());
        parent->OnNotifyCode(id, GRIDN_DBLCLICK, [this] { OnDblClickGrid(); });
        parent->OnNotifyCode(id, GRIDN_LEAVECELL, [this] { OnLeaveCellGrid(); });
        parent->OnNotifyCode(id, GRIDN_SCROLL, [this] { OnLeaveCellGrid(); });
    }
    onKeyDown = [this](short* keyCode, short shift) { OnKeyDownGrid(keyCode, shift); };
}

void CEditableGrid::MakeEditorFont()
{
    const COleFont gridFont = GetOleFont();
    LOGFONT lf;
    // The font size is in ten-thousandths of a point, and 72 points make an inch, hence 720000. At
    // 96 pixels per inch 8.25 points is 82500, giving -11; the minus sign asks for character
    // height rather than cell height.
    lf.lfHeight = -MulDiv(int(gridFont.GetSize().int64 & 0xFFFFFFFF), m_pixelsPerInchY, 720000);
    lf.lfWeight = gridFont.GetWeight();
    lf.lfItalic = BYTE(gridFont.GetItalic());
    lf.lfUnderline = BYTE(gridFont.GetUnderline());
    lf.lfStrikeOut = BYTE(gridFont.GetStrikethrough());
    lf.lfCharSet = BYTE(gridFont.GetCharset());
    std::strncpy(lf.lfFaceName, gridFont.GetName(), LF_FACESIZE - 1);
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&lf);
    m_editor.SetFont(font.get(), TRUE);
    // The previous font is released here, after the editor has been switched to the new one.
    m_editorFont = std::move(font);
}

bool CEditableGrid::EditorVisible() const
{
    // IsWindowVisible is also false while a parent window is hidden.
    return m_editor.m_hWnd && m_editor.IsWindowVisible();
}

CRect CEditableGrid::CellRect() const
{
    CRect window;
    GetWindowRect(&window);
    // The window rectangle is used in client coordinates, so a border around the client area gives
    // a negative origin.
    ScreenToClient(&window);
    const long left = GetCellLeft(), top = GetCellTop(), width = GetCellWidth(), height = GetCellHeight();
    // At 96 pixels per inch a twip offset of 1440 becomes 96 pixels. The extra 15 twips move the
    // top edge down by one pixel: top 300 and height 300 give 21 to 40.
    return CRect(window.left + int(left * m_pixelsPerInchX / kTwipsPerInch),
                 window.top + int((top + 15) * m_pixelsPerInchY / kTwipsPerInch),
                 window.left + int((left + width) * m_pixelsPerInchX / kTwipsPerInch),
                 window.top + int((top + height) * m_pixelsPerInchY / kTwipsPerInch));
}

void CEditableGrid::ShowEditor()
{
    // The dialogs scale the grid's font after it was taken over: the editor follows it.
    MakeEditorFont();
    const CRect cell = CellRect();
    m_editor.MoveWindow(&cell, TRUE);
    m_editor.SetColors(CellColour(GetCellForeColor(), GetForeColor()),
                       CellColour(GetCellBackColor(), GetBackColor()));
    m_editor.ShowWindow(SW_SHOW);
    m_editor.SetWindowText("");
    m_editor.SetFocus();
    // Inserting into the emptied box leaves the caret behind the text, so typing continues at its
    // end.
    m_editor.ReplaceSel(GetText());
    m_editor.SetSel(-1, -1);
}

void CEditableGrid::CommitEditor()
{
    CString text;
    m_editor.GetWindowText(text);
    const long row = GetRow(), col = GetCol();
    // Text over a fixed row or column is discarded, which keeps headings from being edited.
    if (row >= GetFixedRows() && col >= GetFixedCols()) SetTextMatrix(row, col, text);
    // The focus goes back to the grid first: an editor that loses it elsewhere asks for
    // a commit, which would open it again over the cell.
    if (CWnd::GetFocus() == &m_editor) SetFocus();
    m_editor.ShowWindow(SW_HIDE);
}

void CEditableGrid::OnDblClickGrid()
{
    // A double click during an edit must not reload the cell's text over what has been typed.
    if (!EditorVisible()) ShowEditor();
}

void CEditableGrid::OnKeyDownGrid(short* keyCode, short shift)
{
    (void)shift;
    // Enter toggles the editor; other keys are left alone.
    if (*keyCode != VK_RETURN) return;
    if (EditorVisible()) CommitEditor();
    else ShowEditor();
}

void CEditableGrid::OnLeaveCellGrid()
{
    // The text goes to whichever cell GetRow and GetCol name at this moment, so the event has to
    // arrive before the current cell changes.
    if (EditorVisible()) CommitEditor();
}
