// The grid control: rows and columns of text cells, fixed rows and columns, current-cell
// properties, sizes in twips (15 per pixel at 96 dpi), click, double-click, key and cell events.
#pragma once

#include "platform/wnd.h"

#include <functional>

typedef int64_t LONGLONG;

// A currency value: units of 1/10000.
struct CY {
    LONGLONG int64 = 0;
};

// The grid's font as its properties give it; Size is in points as a currency value.
struct COleFont {
    CString name = "MS Sans Serif";
    CY size{82500};
    short weight = 400;
    short charset = 0;
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strikethrough = FALSE;
    CString GetName() const { return name; }
    void SetName(const char* n) { name = n; }
    CY GetSize() const { return size; }
    void SetSize(CY s) { size = s; }
    short GetWeight() const { return weight; }
    void SetWeight(short w) { weight = w; }
    short GetCharset() const { return charset; }
    void SetCharset(short c) { charset = c; }
    BOOL GetItalic() const { return italic; }
    void SetItalic(BOOL b) { italic = b; }
    BOOL GetUnderline() const { return underline; }
    void SetUnderline(BOOL b) { underline = b; }
    BOOL GetStrikethrough() const { return strikethrough; }
    void SetStrikethrough(BOOL b) { strikethrough = b; }
};

// Event codes the grid sends its parent as notifications (OnNotifyCode).
constexpr UINT GRIDN_CLICK = UINT(-600);
constexpr UINT GRIDN_DBLCLICK = UINT(-601);
constexpr UINT GRIDN_LEAVECELL = 72;
constexpr UINT GRIDN_SCROLL = 73;

// A colour with the high bit set is system colour (low byte); others are RGB values.
COLORREF OleTranslateColor(unsigned long oleColor);

class CMSFlexGrid : public CWnd {
public:
    BOOL Create(const char* className, DWORD style, const RECT& r, CWnd* parent, UINT id);

    long GetRows() const;
    // Fewer rows drop the last rows with their texts.
    void SetRows(long n);
    long GetCols() const;
    void SetCols(long n);
    long GetFixedRows() const;
    void SetFixedRows(long n);
    long GetFixedCols() const;
    void SetFixedCols(long n);
    // The current cell; moving it fires LeaveCell first.
    long GetRow() const;
    void SetRow(long r);
    long GetCol() const;
    void SetCol(long c);
    long GetTopRow() const;
    void SetTopRow(long r);

    CString GetText() const;
    void SetText(const char* s);
    CString GetTextMatrix(long row, long col) const;
    void SetTextMatrix(long row, long col, const char* s);

    long GetColWidth(long col) const;
    void SetColWidth(long col, long twips);
    long GetRowHeight(long row) const;
    void SetRowHeight(long row, long twips);
    // The current cell's place in the client area, in twips.
    long GetCellLeft() const;
    long GetCellTop() const;
    long GetCellWidth() const;
    long GetCellHeight() const;

    // Colours of the current cell; 0 means the cell has none and shows the grid's.
    unsigned long GetCellBackColor() const;
    void SetCellBackColor(unsigned long c);
    unsigned long GetCellForeColor() const;
    void SetCellForeColor(unsigned long c);
    short GetCellAlignment() const;
    void SetCellAlignment(short a);
    unsigned long GetBackColor() const;
    void SetBackColor(unsigned long c);
    unsigned long GetForeColor() const;
    void SetForeColor(unsigned long c);
    unsigned long GetBackColorFixed() const;
    void SetBackColorFixed(unsigned long c);
    unsigned long GetForeColorFixed() const;
    void SetForeColorFixed(unsigned long c);

    COleFont GetOleFont() const;
    void SetRefFont(const COleFont& font);
    BOOL GetRedraw() const;
    void SetRedraw(BOOL on);

    // KeyDown: the key code (set it to 0 to swallow the key) and the shift state (1 Shift, 2 Ctrl).
    std::function<void(short* keyCode, short shift)> onKeyDown;

    UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS; }
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
};
