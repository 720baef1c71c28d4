// The grid control: twips geometry, current-cell properties, events.
#include "platform/grid.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Hosts a grid control in a plain window and checks its geometry, current cell, colours and
// notifications. The fixture attaches the host to a widget, creates the grid inside it and records
// notifications together with the column that was current when they arrived. Most tests set the
// grid's size, choose a current cell with SetRow and SetCol, then read properties that refer to
// that cell or send clicks and keys. Sizes are in twips, while clicks and grabbed images use
// pixels, at 15 twips each.
class GridHost : public CWnd {
public:
    std::vector<std::pair<UINT, long>> events;   // code and the grid's column then
    CMSFlexGrid grid;
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        top = std::make_unique<QWidget>();
        top->resize(500, 300);
        host.AttachWidget(top.get(), false);
        // The parent must have its widget before the grid is created in it. A failure here is
        // fatal and keeps the test body from running without a grid.
        ASSERT_TRUE(host.grid.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &host, 1022));
        // The id must match the one given to Create. The code is captured by value because the
        // loop variable changes with each round.
        for (UINT code : {GRIDN_CLICK, GRIDN_DBLCLICK, GRIDN_LEAVECELL})
            host.OnNotifyCode(1022, code, [this, code]() { host.events.push_back({code, host.grid.GetCol()}); });
        top->show();
        pv::test::ProcessEvents();
    }
    // Declared before the host, so it is destroyed after it: the widget outlives the host and the
    // grid attached to it.
    std::unique_ptr<QWidget> top;
    GridHost host;
};

// A cell's left and top are the sums of the sizes before it: column 3 starts at 600 + 1500 + 900 =
// 3000 and row 2 at 300 + 450 = 750. Row 2 was given no height, so it has the default 240.
TEST_F(GridTest, CellGeometryIsInTwips)
{
    CMSFlexGrid& g = host.grid;
    g.SetCols(4);
    g.SetRows(5);
    const long widths[] = {600, 1500, 900, 3000};
    for (long c = 0; c < 4; ++c)
        g.SetColWidth(c, widths[c]);
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 450);
    const struct { long row, col, left, top, width, height; } cases[] = {
        {1, 1, 600, 300, 1500, 450},
        {1, 3, 3000, 300, 3000, 450},
        {2, 2, 2100, 750, 900, 240},
    };
    for (const auto& c : cases) {
        g.SetRow(c.row);
        g.SetCol(c.col);
        EXPECT_EQ(g.GetCellLeft(), c.left) << c.row << "," << c.col;
        EXPECT_EQ(g.GetCellTop(), c.top) << c.row << "," << c.col;
        EXPECT_EQ(g.GetCellWidth(), c.width) << c.row << "," << c.col;
        EXPECT_EQ(g.GetCellHeight(), c.height) << c.row << "," << c.col;
    }
    // 15 twips per pixel: a click at x = 2100 / 15 + 5 falls in column 2.
    g.SetRow(1);
    g.SetCol(1);
    // Pixel (145, 53): column 2 covers 140 to 200 and row 2 covers 50 to 66.
    pv::test::Click(&g, CPoint(2100 / 15 + 5, 750 / 15 + 3));
    EXPECT_EQ(g.GetCol(), 2);
    EXPECT_EQ(g.GetRow(), 2);
}

TEST_F(GridTest, RowsNeverSetGrowToFitTheFont)
{
    CMSFlexGrid& g = host.grid;
    g.SetCols(2);
    g.SetRows(4);
    // The one row with a height of its own; a larger font must not change it, whereas the other
    // rows must grow.
    g.SetRowHeight(1, 300);
    COleFont font;
    font.SetSize(CY{200000});  // 20 points: 27 pixels at 96 dots per inch
    g.SetRefFont(font);
    QFont drawn("Liberation Sans");
    drawn.setPixelSize(27);
    const long line = QFontMetrics(drawn).height();
    // Asks for at least the font's line height plus two pixels, turned into twips.
    for (long r : {0L, 2L, 3L})
        EXPECT_GE(g.GetRowHeight(r), (line + 2) * 15) << r;
    EXPECT_EQ(g.GetRowHeight(1), 300);
    // A click finds its row among the taller rows.
    g.SetRow(1);
    g.SetCol(1);
    // Where row 3 starts: the sum of the three rows above it, two of them grown and one fixed at
    // 300.
    const long top = g.GetRowHeight(0) + 300 + g.GetRowHeight(2);
    pv::test::Click(&g, CPoint(int(g.GetColWidth(0) / 15 + 5), int(top / 15 + 3)));
    EXPECT_EQ(g.GetRow(), 3);
}

TEST_F(GridTest, FixedRowsDecideTheFirstRowShown)
{
    CMSFlexGrid& g = host.grid;
    g.SetRows(30);
    // Applied in turn to the same grid, so the list also covers lowering the count: while the grid
    // is not scrolled, its top row follows the fixed rows both up and down.
    const struct { long fixed, top; } cases[] = {{0, 0}, {3, 3}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        g.SetFixedRows(c.fixed);
        EXPECT_EQ(g.GetTopRow(), c.top) << c.fixed << " fixed rows";
    }
    g.SetTopRow(10);
    g.SetFixedRows(2);
    EXPECT_EQ(g.GetTopRow(), 10) << "a scrolled grid keeps its place";
}

TEST_F(GridTest, ClickMovesTheCellAfterLeaveCellAndDoubleClickFollows)
{
    CMSFlexGrid& g = host.grid;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(1);
    g.SetCol(1);
    // Drops whatever choosing the starting cell raised, so the comparison holds the events of the
    // double click alone.
    host.events.clear();
    // Default cells are 64 by 16 pixels, so (132, 20) lies in column 2 of row 1. LEAVECELL still
    // reports column 1, as it comes before the move, and it is not repeated for the second click,
    // which stays in the same cell.
    pv::test::DoubleClick(&g, CPoint(960 / 15 * 2 + 4, 240 / 15 + 4));
    const std::vector<std::pair<UINT, long>> expected{
        {GRIDN_LEAVECELL, 1}, {GRIDN_CLICK, 2}, {GRIDN_DBLCLICK, 2}, {GRIDN_CLICK, 2}};
    EXPECT_EQ(host.events, expected);
}

TEST_F(GridTest, FewerRowsDropTheirTextsAndCellColoursFollowTheCurrentCell)
{
    CMSFlexGrid& g = host.grid;
    g.SetCols(2);
    g.SetRows(4);
    g.SetTextMatrix(3, 1, "last");
    g.SetTextMatrix(1, 1, "kept");
    // Shrinking discards the text of row 3 for good: growing back to four rows gives an empty cell
    // there.
    g.SetRows(2);
    g.SetRows(4);
    EXPECT_STREQ(g.GetTextMatrix(3, 1), "");
    EXPECT_STREQ(g.GetTextMatrix(1, 1), "kept");

    g.SetRow(1);
    g.SetCol(1);
    EXPECT_EQ(g.GetCellBackColor(), 0u) << "no colour of its own";
    // The colour belongs to the cell that is current at the time of the call, so moving to row 2
    // reads 0 and moving back finds the blue again.
    g.SetCellBackColor(RGB(0, 0, 255));
    g.SetRow(2);
    EXPECT_EQ(g.GetCellBackColor(), 0u);
    g.SetRow(1);
    EXPECT_EQ(g.GetCellBackColor(), RGB(0, 0, 255));
    QImage img = pv::test::GrabWindow(&g);
    // Samples column 1 in row 1 and then in row 2. Blue is the high byte of a COLORREF but the low
    // byte of an image pixel, hence 0x0000FF.
    EXPECT_EQ(img.pixel(960 / 15 + 30, 240 / 15 + 3) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(img.pixel(960 / 15 + 30, 2 * 240 / 15 + 3) & 0xFFFFFF, 0xFFFFFFu);
    // Zero removes the cell's own colour, which means black, also zero, cannot be told from
    // "none".
    g.SetCellBackColor(0);
    EXPECT_EQ(g.GetCellBackColor(), 0u);
}

TEST_F(GridTest, KeyDownReachesItsHandlerAndArrowsMoveTheCell)
{
    CMSFlexGrid& g = host.grid;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(1);
    g.SetCol(1);
    std::vector<short> keys;
    // The handler gets a pointer to the key and runs before the grid acts on it; setting the key
    // to 0 cancels the move.
    g.onKeyDown = [&](short* key, short) {
        keys.push_back(*key);
        if (*key == VK_DOWN)
            *key = 0;
    };
    g.PostMessage(WM_KEYDOWN, VK_RETURN);
    // A posted message waits in the queue, so it is delivered here; otherwise the keys sent
    // directly below would arrive before it.
    pv::test::ProcessEvents();
    g.SendMessage(WM_KEYDOWN, VK_RIGHT);
    g.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(keys, (std::vector<short>{VK_RETURN, VK_RIGHT, VK_DOWN}));
    EXPECT_EQ(g.GetCol(), 2);
    EXPECT_EQ(g.GetRow(), 1) << "the handler swallowed the down arrow";
    EXPECT_EQ(g.OnGetDlgCode(), 0x85u);
}

}  // namespace
