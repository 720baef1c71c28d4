/*
 * Shows a table of text cells as a Qt widget and puts the CMSFlexGrid calls on top of it.
 * GridWidget holds the cells, sizes, colours and current position; the control reaches them
 * through G, and its calls return empty values or do nothing when there is no such widget. Sizes
 * are stored in twips and become whole pixels for layout and painting. Changes of size go through
 * Layout, which also sets up the scroll bar, while changes of text or colour just ask for a
 * repaint. Mouse and arrow keys both move the current cell through SetRow and SetCol, so the
 * parent hears of it either way.
 */
#include "platform/grid.h"

#include "platform/control_helpers.h"
#include "platform/controls.h"
#include "platform/gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// An inch is 1440 twips, or 96 pixels at 96 dpi, which makes 15 twips a pixel. The default column
// of 960 twips is thus 64 pixels wide.
constexpr long kTwipsPerPixel = 15;
constexpr long kDefaultColWidth = 960;
// The least height of a row whose height was never set; such a row grows to fit the font.
constexpr long kDefaultRowHeight = 240;
// Marks a row that follows the font. SetRowHeight raises negative values to 0, so a height set by
// a caller cannot be mistaken for this; 0 is a real height that hides the row.
constexpr long kUnsetRowHeight = -1;

// A back or fore of 0 means that the cell has no colour of its own and paintEvent takes the
// grid's. A plain black of value 0 therefore reads as unset too.
struct Cell {
    QString text;
    unsigned long back = 0;
    unsigned long fore = 0;
    short align = 0;
};

QColor ToQColor(unsigned long ole)
{
    COLORREF c = OleTranslateColor(ole);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// CMSFlexGrid writes the public fields directly, so each setter has to keep the indices in range
// and call Layout or update itself. Resize keeps cells and rowHeight at rows entries, and colWidth
// and each line of cells at cols entries; the loops index them without further checks.
class GridWidget : public QWidget {
public:
    explicit GridWidget(QWidget* parent) : QWidget(parent), m_vbar(new QScrollBar(Qt::Vertical, this))
    {
        setFocusPolicy(Qt::StrongFocus);
        m_vbar->hide();
        // The bar counts movable rows from 0: with 1 fixed row, value 3 puts row 4 at the top.
        // topRow changes before the parent is told, so its handler reads the new position.
        QObject::connect(m_vbar, &QScrollBar::valueChanged, this, [this](int v) {
            topRow = fixedRows + v;
            pv::NotifyParent(this, GRIDN_SCROLL);
            update();
        });
        // Measured first, so that the Layout call inside Resize already adds up heights that fit
        // the font.
        FitRowsToFont();
        Resize(2, 2);
    }

    long rows = 0, cols = 0, fixedRows = 1, fixedCols = 1, row = 1, col = 1, topRow = 1;
    std::vector<std::vector<Cell>> cells;
    std::vector<long> colWidth, rowHeight;
    long fontRowHeight = kDefaultRowHeight;
    // The high bit marks a system colour whose index is in the low byte, so 0x80000005 is system
    // colour 5. The values are stored untranslated and looked up at each paint.
    unsigned long back = 0x80000005, fore = 0x80000008, backFixed = 0x8000000F, foreFixed = 0x80000008;
    COleFont font;
    bool redraw = true;

    void Resize(long r, long c)
    {
        rows = std::max(0L, r);
        cols = std::max(0L, c);
        // Rows that remain keep their cells, and every line is then brought to the new column
        // count. Cells cut off by shrinking are lost: growing again brings empty ones.
        cells.resize(size_t(rows));
        for (auto& line : cells)
            line.resize(size_t(cols));
        // The fill value goes to added entries only; widths and heights already set survive.
        colWidth.resize(size_t(cols), kDefaultColWidth);
        rowHeight.resize(size_t(rows), kUnsetRowHeight);
        row = std::clamp(row, 0L, std::max(0L, rows - 1));
        col = std::clamp(col, 0L, std::max(0L, cols - 1));
        // std::clamp needs a lower bound no greater than the upper one, hence the inner max. With
        // 1 row that is also fixed, both bounds are 1, so topRow may equal rows when there is
        // nothing to scroll.
        topRow = std::clamp(topRow, fixedRows, std::max(fixedRows, rows - 1));
        Layout();
    }

    // Twips of row r.
    long RowHeight(long r) const
    {
        const long h = rowHeight[size_t(r)];
        return h == kUnsetRowHeight ? fontRowHeight : h;
    }
    // A row fits the font's line with a pixel above and below and its grid line.
    void FitRowsToFont()
    {
        fontRowHeight = std::max(kDefaultRowHeight, long(QFontMetrics(QtFont()).height() + 3) * kTwipsPerPixel);
    }

    Cell* At(long r, long c)
    {
        if (r < 0 || r >= rows || c < 0 || c >= cols)
            return nullptr;
        return &cells[size_t(r)][size_t(c)];
    }

    // Twips from the client's left edge to column c, and from the top to row r.
    long ColLeft(long c) const
    {
        long x = 0;
        for (long i = 0; i < c && i < cols; ++i)
            x += colWidth[size_t(i)];
        return x;
    }
    // Adds up the fixed rows and those from topRow on, leaving out the ones scrolled away. With 1
    // fixed row, topRow 4 and 240 twips each, row 5 is at 480, since rows 0 and 4 lie above it. A
    // row that is itself scrolled away gives -1, which painting and hit testing take as hidden.
    long RowTop(long r) const
    {
        long y = 0;
        for (long i = 0; i < r && i < rows; ++i)
            if (i < fixedRows || i >= topRow)
                y += RowHeight(i);
        if (r >= fixedRows && r < topRow)
            y = -1;
        return y;
    }

    void Layout()
    {
        long total = 0;
        // Each row is cut to whole pixels before it is added, as paintEvent does with its height;
        // dividing the sum instead could give a different total.
        for (long i = 0; i < rows; ++i)
            total += RowHeight(i) / kTwipsPerPixel;
        int scrollable = int(rows - fixedRows);
        if (total > height() && scrollable > 0) {
            long visible = 0, px = 0;
            for (long i = 0; i < fixedRows; ++i)
                px += RowHeight(i) / kTwipsPerPixel;
            // Counts from the last row upwards how many movable rows fit below the fixed ones, so
            // that the end of the bar shows a full page. For 10 rows of 20 pixels, 1 of them
            // fixed, in a height of 100, 4 rows fit and the range is 0 to 5; at 5, topRow is 6 and
            // rows 6 to 9 are shown.
            for (long i = rows - 1; i >= fixedRows && px + RowHeight(i) / kTwipsPerPixel <= height(); --i) {
                px += RowHeight(i) / kTwipsPerPixel;
                ++visible;
            }
            int w = m_vbar->sizeHint().width();
            m_vbar->setGeometry(width() - w, 0, w, height());
            m_vbar->setRange(0, int(std::max(0L, scrollable - visible)));
            m_vbar->show();
        } else {
            // An empty range forces the bar's value to 0. If it was scrolled, valueChanged fires
            // and takes topRow back to the first movable row, with a GRIDN_SCROLL to the parent.
            m_vbar->setRange(0, 0);
            m_vbar->hide();
        }
        if (redraw)
            update();
    }

    // Succeeds when the point lies on both a row and a column; whichever was not found is left at
    // -1. Columns of width 0 and rows of height 0 cannot be hit, because their ranges are empty.
    bool HitTest(QPoint p, long& r, long& c) const
    {
        long x = p.x() * kTwipsPerPixel, y = p.y() * kTwipsPerPixel;
        r = c = -1;
        for (long i = 0; i < cols; ++i)
            if (x >= ColLeft(i) && x < ColLeft(i) + colWidth[size_t(i)]) {
                c = i;
                break;
            }
        for (long i = 0; i < rows; ++i) {
            long top = RowTop(i);
            if (top >= 0 && y >= top && y < top + RowHeight(i)) {
                r = i;
                break;
            }
        }
        return r >= 0 && c >= 0;
    }

    QFont QtFont() const
    {
        QFont f(pv::ResolveFontFace(font.name));
        // The size counts ten-thousandths of a point: 82500 is 8.25 points, which makes 11 pixels
        // at 96 dpi. The lower limit of 1 is there because Qt does not accept a pixel size of 0.
        f.setPixelSize(std::max(1, int(std::lround(double(font.size.int64) / 10000.0 * 96.0 / 72.0))));
        f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
        f.setItalic(font.italic);
        f.setUnderline(font.underline);
        f.setStrikeOut(font.strikethrough);
        return f;
    }

protected:
    void resizeEvent(QResizeEvent*) override { Layout(); }

    void paintEvent(QPaintEvent*) override
    {
        // The paint skipped here is made up for by SetRedraw, whose Layout call asks for a new
        // one.
        if (!redraw)
            return;
        QPainter p(this);
        p.fillRect(rect(), ToQColor(back));
        p.setFont(QtFont());
        for (long r = 0; r < rows; ++r) {
            long top = RowTop(r);
            if (top < 0)
                continue;
            for (long c = 0; c < cols; ++c) {
                const Cell& cell = cells[size_t(r)][size_t(c)];
                bool fixed = r < fixedRows || c < fixedCols;
                QRect box(int(ColLeft(c) / kTwipsPerPixel), int(top / kTwipsPerPixel),
                          int(colWidth[size_t(c)] / kTwipsPerPixel), int(RowHeight(r) / kTwipsPerPixel));
                if (box.top() > height())
                    break;
                // The cell's own colour comes first, then the grid's colour for fixed or for
                // movable cells.
                unsigned long bg = cell.back ? cell.back : fixed ? backFixed : back;
                unsigned long fg = cell.fore ? cell.fore : fixed ? foreFixed : fore;
                p.fillRect(box, ToQColor(bg));
                p.setPen(QColor(128, 128, 128));
                // Each cell draws just its right and bottom edge, so neighbours share one line
                // instead of doubling it.
                p.drawLine(box.right(), box.top(), box.right(), box.bottom());
                p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
                p.setPen(ToQColor(fg));
                // Text is left-aligned in both cases: 0 puts it at the top, and any other stored
                // value centres it vertically.
                Qt::Alignment a = cell.align == 0 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
                p.drawText(box.adjusted(2, 1, -2, -1), int(a), cell.text);
                if (r == row && c == col && !fixed && hasFocus()) {
                    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                    p.drawRect(box.adjusted(0, 0, -1, -1));
                }
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus(Qt::MouseFocusReason);
        long r, c;
        if (e->button() == Qt::LeftButton && HitTest(e->position().toPoint(), r, c) && r >= fixedRows && c >= fixedCols) {
            // Goes through the control rather than the fields, so that GRIDN_LEAVECELL is sent. A
            // click that changes both row and column sends it twice, the second time with the new
            // row and the old column current.
            if (auto* g = dynamic_cast<CMSFlexGrid*>(CWnd::FromWidget(this))) {
                g->SetRow(r);
                g->SetCol(c);
            }
        }
    }
    // The press has already moved the current cell, so the parent's handler can read the clicked
    // one. The notice goes out for fixed cells and empty space too, where the current cell has
    // stayed as it was.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pv::NotifyParent(this, GRIDN_CLICK);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pv::NotifyParent(this, GRIDN_DBLCLICK);
    }

private:
    QScrollBar* m_vbar;
};

// Gives null when the control has no widget or one of another type, so callers test the result.
GridWidget* G(const CWnd* w)
{
    return dynamic_cast<GridWidget*>(w->Widget());
}

}  // namespace

COLORREF OleTranslateColor(unsigned long oleColor)
{
    // With the high bit set, the low byte is an index: 0x8000000F asks for system colour 15.
    // Otherwise the low 24 bits are the colour itself.
    if (oleColor & 0x80000000UL)
        return GetSysColor(int(oleColor & 0xFF));
    return COLORREF(oleColor & 0xFFFFFF);
}

BOOL CMSFlexGrid::Create(const char* className, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    (void)className;
    // parent is dereferenced here, so it must not be null.
    InitControl(new GridWidget(parent->Widget()), style, r, parent, id);
    return TRUE;
}

long CMSFlexGrid::GetRows() const { return G(this) ? G(this)->rows : 0; }
long CMSFlexGrid::GetCols() const { return G(this) ? G(this)->cols : 0; }
long CMSFlexGrid::GetFixedRows() const { return G(this) ? G(this)->fixedRows : 0; }
long CMSFlexGrid::GetFixedCols() const { return G(this) ? G(this)->fixedCols : 0; }
long CMSFlexGrid::GetRow() const { return G(this) ? G(this)->row : 0; }
long CMSFlexGrid::GetCol() const { return G(this) ? G(this)->col : 0; }
long CMSFlexGrid::GetTopRow() const { return G(this) ? G(this)->topRow : 0; }

void CMSFlexGrid::SetRows(long n)
{
    // The count never goes below the fixed rows, which would otherwise index past the end of
    // rowHeight in Layout.
    if (GridWidget* g = G(this))
        g->Resize(std::max(n, g->fixedRows), g->cols);
}

void CMSFlexGrid::SetCols(long n)
{
    if (GridWidget* g = G(this))
        g->Resize(g->rows, std::max(n, g->fixedCols));
}

void CMSFlexGrid::SetFixedRows(long n)
{
    if (GridWidget* g = G(this); g && n >= 0 && n <= g->rows) {
        // A grid scrolled to its first movable row stays there, also when it has fewer fixed rows.
        const bool atFirst = g->topRow <= g->fixedRows;
        g->fixedRows = n;
        // Going from 1 fixed row to 0 with topRow at 1 moves topRow to 0; a grid scrolled to row 5
        // stays at 5.
        g->topRow = atFirst ? n : std::max(g->topRow, n);
        g->Layout();
    }
}

void CMSFlexGrid::SetFixedCols(long n)
{
    if (GridWidget* g = G(this); g && n >= 0 && n <= g->cols) {
        g->fixedCols = n;
        g->Layout();
    }
}

void CMSFlexGrid::SetRow(long r)
{
    GridWidget* g = G(this);
    // An index out of range is ignored, and naming the current row again sends no notice.
    if (!g || r < 0 || r >= g->rows || r == g->row)
        return;
    // Sent before the row changes, so that a handler calling GetRow or GetText still gets the cell
    // being left.
    pv::NotifyParent(g, GRIDN_LEAVECELL);
    g->row = r;
    g->update();
}

void CMSFlexGrid::SetCol(long c)
{
    GridWidget* g = G(this);
    if (!g || c < 0 || c >= g->cols || c == g->col)
        return;
    pv::NotifyParent(g, GRIDN_LEAVECELL);
    g->col = c;
    g->update();
}

void CMSFlexGrid::SetTopRow(long r)
{
    if (GridWidget* g = G(this); g && r >= g->fixedRows && r < g->rows) {
        g->topRow = r;
        g->update();
    }
}

CString CMSFlexGrid::GetText() const
{
    return GetTextMatrix(GetRow(), GetCol());
}

void CMSFlexGrid::SetText(const char* s)
{
    SetTextMatrix(GetRow(), GetCol(), s);
}

CString CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    GridWidget* g = G(this);
    Cell* c = g ? g->At(row, col) : nullptr;
    return c ? CString::FromUnicode(c->text) : CString();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, const char* s)
{
    GridWidget* g = G(this);
    if (Cell* c = g ? g->At(row, col) : nullptr) {
        c->text = CString(s).ToUnicode();
        // With redraw off, a caller can fill many cells without asking for a paint each time.
        if (g->redraw)
            g->update();
    }
}

long CMSFlexGrid::GetColWidth(long col) const
{
    GridWidget* g = G(this);
    return g && col >= 0 && col < g->cols ? g->colWidth[size_t(col)] : 0;
}

void CMSFlexGrid::SetColWidth(long col, long twips)
{
    if (GridWidget* g = G(this); g && col >= 0 && col < g->cols) {
        g->colWidth[size_t(col)] = std::max(0L, twips);
        g->Layout();
    }
}

long CMSFlexGrid::GetRowHeight(long row) const
{
    GridWidget* g = G(this);
    // Gives the height in effect: a row that was never set reports the font's height, not the
    // marker -1.
    return g && row >= 0 && row < g->rows ? g->RowHeight(row) : 0;
}

void CMSFlexGrid::SetRowHeight(long row, long twips)
{
    if (GridWidget* g = G(this); g && row >= 0 && row < g->rows) {
        // From here on the row no longer follows the font, whatever height it is given.
        g->rowHeight[size_t(row)] = std::max(0L, twips);
        g->Layout();
    }
}

long CMSFlexGrid::GetCellLeft() const { return G(this) ? G(this)->ColLeft(GetCol()) : 0; }
// This is -1 while the current row is scrolled out of view, so a caller placing something over the
// cell has to check for it.
long CMSFlexGrid::GetCellTop() const { return G(this) ? G(this)->RowTop(GetRow()) : 0; }
long CMSFlexGrid::GetCellWidth() const { return GetColWidth(GetCol()); }
long CMSFlexGrid::GetCellHeight() const { return GetRowHeight(GetRow()); }

unsigned long CMSFlexGrid::GetCellBackColor() const
{
    GridWidget* g = G(this);
    Cell* c = g ? g->At(g->row, g->col) : nullptr;
    return c ? c->back : 0;
}

void CMSFlexGrid::SetCellBackColor(unsigned long color)
{
    GridWidget* g = G(this);
    if (Cell* c = g ? g->At(g->row, g->col) : nullptr) {
        c->back = color;
        g->update();
    }
}

unsigned long CMSFlexGrid::GetCellForeColor() const
{
    GridWidget* g = G(this);
    Cell* c = g ? g->At(g->row, g->col) : nullptr;
    return c ? c->fore : 0;
}

void CMSFlexGrid::SetCellForeColor(unsigned long color)
{
    GridWidget* g = G(this);
    if (Cell* c = g ? g->At(g->row, g->col) : nullptr) {
        c->fore = color;
        g->update();
    }
}

short CMSFlexGrid::GetCellAlignment() const
{
    GridWidget* g = G(this);
    Cell* c = g ? g->At(g->row, g->col) : nullptr;
    return c ? c->align : 0;
}

void CMSFlexGrid::SetCellAlignment(short a)
{
    GridWidget* g = G(this);
    if (Cell* c = g ? g->At(g->row, g->col) : nullptr) {
        c->align = a;
        g->update();
    }
}

unsigned long CMSFlexGrid::GetBackColor() const { return G(this) ? G(this)->back : 0; }
unsigned long CMSFlexGrid::GetForeColor() const { return G(this) ? G(this)->fore : 0; }
unsigned long CMSFlexGrid::GetBackColorFixed() const { return G(this) ? G(this)->backFixed : 0; }
unsigned long CMSFlexGrid::GetForeColorFixed() const { return G(this) ? G(this)->foreFixed : 0; }

void CMSFlexGrid::SetBackColor(unsigned long c)
{
    if (GridWidget* g = G(this)) { g->back = c; g->update(); }
}
void CMSFlexGrid::SetForeColor(unsigned long c)
{
    if (GridWidget* g = G(this)) { g->fore = c; g->update(); }
}
void CMSFlexGrid::SetBackColorFixed(unsigned long c)
{
    if (GridWidget* g = G(this)) { g->backFixed = c; g->update(); }
}
void CMSFlexGrid::SetForeColorFixed(unsigned long c)
{
    if (GridWidget* g = G(this)) { g->foreFixed = c; g->update(); }
}

COleFont CMSFlexGrid::GetOleFont() const
{
    return G(this) ? G(this)->font : COleFont();
}

void CMSFlexGrid::SetRefFont(const COleFont& font)
{
    if (GridWidget* g = G(this)) {
        g->font = font;
        // The new font has to be measured before Layout adds up the rows. Rows with a height of
        // their own keep it.
        g->FitRowsToFont();
        g->Layout();
    }
}

BOOL CMSFlexGrid::GetRedraw() const
{
    return G(this) && G(this)->redraw;
}

void CMSFlexGrid::SetRedraw(BOOL on)
{
    if (GridWidget* g = G(this)) {
        g->redraw = on != FALSE;
        // The flag is set first because Layout asks for a repaint only while it is on; one paint
        // then shows all the changes made in between.
        if (g->redraw)
            g->Layout();
    }
}

void CMSFlexGrid::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    (void)repeat;
    (void)flags;
    GridWidget* g = G(this);
    if (!g)
        return;
    short key = short(ch);
    Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    // Shift is 1 and Ctrl is 2, so both together give 3.
    short shift = short(((mods & Qt::ShiftModifier) ? 1 : 0) | ((mods & Qt::ControlModifier) ? 2 : 0));
    // The handler gets the key by pointer and runs before the grid acts on it. Setting it to 0
    // leaves the current cell in place, and another arrow code moves it that way instead.
    if (onKeyDown)
        onKeyDown(&key, shift);
    switch (key) {
    // The arrows stop at the first movable row and column and at the last ones, so the keyboard
    // does not move into the fixed cells.
    case VK_UP: if (g->row > g->fixedRows) SetRow(g->row - 1); break;
    case VK_DOWN: if (g->row + 1 < g->rows) SetRow(g->row + 1); break;
    case VK_LEFT: if (g->col > g->fixedCols) SetCol(g->col - 1); break;
    case VK_RIGHT: if (g->col + 1 < g->cols) SetCol(g->col + 1); break;
    default: break;
    }
}
