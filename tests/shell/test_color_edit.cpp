// The colour edits: colours, the cell editor's Enter and focus messages, the range test.

#include <gtest/gtest.h>

#include "platform/dc.h"
#include "roomview/color_edit.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Reading takes the longest decimal prefix after leading blanks and ignores the rest; text without
// such a prefix gives 0. So "1e" gives 1 because an exponent needs digits, "2,5" stops at the
// comma and gives 2, and "0x10" gives the 0 before the x.
TEST(LeadingDecimal, ReadsOnlyADecimalNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"5", 5},       {" 3abc", 3},   {"-2.5", -2.5}, {"+.5", 0.5}, {"1e2", 100}, {"1e", 1},
        {"2,5", 2},     {"", 0},        {"abc", 0},     {"inf", 0},   {"nan", 0},  {"0x10", 0},
        {"-", 0},       {".", 0},       {"7.", 7},      {"1.5E-1x", 0.15},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingDecimal(c.text), c.value) << c.text;
}

// The return value and the number are separate: text with no number at all, such as "abc" or "",
// still counts as read with value 0, while infinity, not-a-number, hexadecimal and overflowing
// text return false.
TEST(ReadTypedNumber, RefusesWordsHexadecimalAndOverflow)
{
    struct Case {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"12abc", true, 12}, {" -2.5", true, -2.5}, {"", true, 0},      {"abc", true, 0},     {"1e3", true, 1000},
        {"inf", false, 0},   {"-INF", false, 0},    {" nan", false, 0}, {"0x10", false, 0},   {"+0X1p3", false, 0},
        {"1e999", false, 0}, {"-1e400", false, 0},  {"0.5", true, 0.5}, {"infinity", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -7, so a call that returns true without storing a number is caught.
        double value = -7;
        EXPECT_EQ(ReadTypedNumber(c.text, value), c.read) << c.text;
        // For refused text only the return value is checked; what is then left in value is not
        // fixed here.
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

// A parent window that counts the Enter key-downs it receives.
class KeyParent : public CWnd {
public:
    // Counting comes before the base class call, which still gets every key, so the parent behaves
    // as an ordinary window.
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override
    {
        if (ch == VK_RETURN) ++enters;
        CWnd::OnKeyDown(ch, repeat, flags);
    }
    int enters = 0;
};

class ColorEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(cell.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 120, 30), &parent, 1001));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 120, 60), &parent, 1002));
        parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override { parent.DestroyWindow(); }

public:
    // Public because the table of the cell editor test reaches these through a ColorEditTest
    // reference, which C++ refuses for protected members inside the derived test class.
    KeyParent parent;
    CColorEdit cell;
    CPlainColorEdit other;
};

// Both limits belong to the range and the result is 1 or 0. "abc" counts as 0, so it is outside
// 1..10 but inside 0..10, and "2,5" counts as 2. With the limits reversed, 3 is in no range.
TEST_F(ColorEditTest, RangeTestReadsTheEditsText)
{
    struct Case {
        const char* text;
        // The upper limit comes first, in the order of the function's arguments.
        double high, low;
        int inRange;
    } cases[] = {
        {"5", 10, 0, 1},   {"10", 10, 0, 1}, {"0", 10, 0, 1},   {"10.01", 10, 0, 0}, {"-1", 10, 0, 0},
        {"abc", 10, 1, 0}, {"abc", 10, 0, 1}, {"inf", 1e300, 1, 0}, {"2,5", 2, 2, 1},    {"3", 0, 10, 0},
    };
    for (const Case& c : cases) {
        other.SetWindowText(c.text);
        EXPECT_EQ(IsEditValueInRange(&other, c.high, c.low), c.inRange) << c.text << " in " << c.low << ".." << c.high;
    }
}

TEST_F(ColorEditTest, ColoursComeFromTheLastSetColors)
{
    CDC dc;
    dc.SetTextColor(RGB(1, 2, 3));
    // Until colours are set there is no brush to return, and the text colour of the device context
    // must stay as it was.
    EXPECT_EQ(other.CtlColor(&dc, CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));

    other.SetColors(RGB(0, 0, 128), RGB(255, 255, 225));
    // A second call with other colours shows that text colour and brush are both replaced.
    other.SetColors(RGB(255, 0, 0), RGB(255, 255, 255));
    ASSERT_NE(other.BackgroundBrush(), nullptr);
    EXPECT_EQ(other.BackgroundBrush()->Color(), RGB(255, 255, 255));
    EXPECT_NE(other.CtlColor(&dc, CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
}

// The cell reports the end of editing as an Enter key-down to its parent. Enter itself and focus
// going to a sibling give one each; focus going to the parent, or an arrow key, gives none.
TEST_F(ColorEditTest, CellEditorTellsItsParentWhenTheUserIsDone)
{
    struct Case {
        const char* what;
        std::function<void(ColorEditTest&)> act;
        int enters;
    } cases[] = {
        {"Enter", [](ColorEditTest& t) { pv::test::PressKey(&t.cell, VK_RETURN); }, 1},
        {"focus to a sibling", [](ColorEditTest& t) { pv::test::SetFocusTo(&t.parent, 1002); }, 1},
        {"focus to the parent", [](ColorEditTest& t) { t.parent.SetFocus(); }, 0},
        {"Left arrow", [](ColorEditTest& t) { pv::test::PressKey(&t.cell, VK_LEFT); }, 0},
    };
    for (const Case& c : cases) {
        pv::test::SetFocusTo(&parent, 1001);
        // Messages left from the previous row or from this focus change are handled before the
        // counter is cleared, so they are not counted for the row.
        pv::test::ProcessEvents();
        parent.enters = 0;
        c.act(*this);
        // Handling the waiting events first lets a posted key-down reach the parent before the
        // count is read.
        pv::test::ProcessEvents();
        EXPECT_EQ(parent.enters, c.enters) << c.what;
    }
}

TEST_F(ColorEditTest, ArrowsMoveTheCaretInTheCellEditor)
{
    cell.SetWindowText("abcd");
    pv::test::SetFocusTo(&parent, 1001);
    cell.SetSel(2, 2);
    pv::test::PressKey(&cell, VK_LEFT);
    int start = -1, end = -1;
    cell.GetSel(start, end);
    EXPECT_EQ(start, 1);
    pv::test::PressKey(&cell, VK_END);
    cell.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(cell.OnGetDlgCode(), 133u);
}

}  // namespace
