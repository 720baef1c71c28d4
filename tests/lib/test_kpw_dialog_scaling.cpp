// Dialogs and grids scaled to the screen by the library, on the window layer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <clocale>
#include <functional>

#include "lib/kpw_scaling.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/grid.h"
#include "platform/testhooks.h"
#include "platform/wnddc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// An edit and a combo box with tab stops and a static text without one. In pixels:
// edit (15, 16, 105, 36), combo from (15, 49), 90 wide, static (15, 81, 75, 94).
const DlgTemplate kThree = {9101, 200, 100, "Three", "MS Sans Serif", 8, true, true, 0,
    {
        {CtlKind::Edit, 1001, "", 10, 10, 60, 12, WS_TABSTOP},
        {CtlKind::ComboBox, 1002, "", 10, 30, 60, 50, WS_TABSTOP | CBS_DROPDOWNLIST},
        {CtlKind::LText, 1003, "Label", 10, 50, 40, 8, 0},
    }};

// The first child has no tab stop: the tab order then cycles through the other two
// and never comes back to it.
const DlgTemplate kCycle = {9102, 200, 100, "Cycle", "MS Sans Serif", 8, true, true, 0,
    {
        {CtlKind::LText, 1003, "Label", 10, 50, 40, 8, 0},
        {CtlKind::Edit, 1001, "", 10, 10, 60, 12, WS_TABSTOP},
        {CtlKind::Edit, 1004, "", 10, 30, 60, 12, WS_TABSTOP},
    }};

// The first child is an unnamed static (id -1): the walk stops at once.
const DlgTemplate kUnnamedFirst = {9103, 200, 100, "Unnamed", "MS Sans Serif", 8, true, true, 0,
    {
        {CtlKind::LText, IDC_STATIC, "Label", 10, 50, 40, 8, WS_TABSTOP},
        {CtlKind::Edit, 1001, "", 10, 10, 60, 12, WS_TABSTOP},
    }};

// Without controls the walk has no first child to start from.
const DlgTemplate kEmpty = {9104, 200, 100, "Empty", "MS Sans Serif", 8, true, true, 0, {}};

// A dialog that regenerates itself in OnInitDialog, as the program's dialogs do.
class ScaledDialog : public CDialog {
public:
    // In mode 1 the window is scaled along with its controls; mode 0 leaves the window at its
    // designed size.
    explicit ScaledDialog(UINT id, int scaleMode = 1) : CDialog(id), mode(scaleMode) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CClientDC dc(this);
        result = KPWRegeneraDialogo(&dc, this, &font, mode);
        if (again) {
            // The second pass meets controls, window and font that the first has already enlarged,
            // which is what the compounding test needs.
            CClientDC dc2(this);
            secondResult = KPWRegeneraDialogo(&dc2, this, &font, 1);
        }
        return TRUE;
    }
    // Scaled controls point at this very object, so it has to live as long as the dialog's
    // windows; as a member it does.
    CFont font;
    int mode;
    // -1 is no result the tests expect, so it shows that OnInitDialog never ran.
    int result = -1;
    bool again = false;
    int secondResult = -1;
};

// Goes through screen coordinates and back, so the result does not depend on where the dialog
// stands. The id must exist in the dialog, as the pointer is used unchecked.
RECT ClientRectOf(CDialog& d, int id)
{
    RECT r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    return r;
}

// One string for the whole rectangle lets a failed comparison show all four edges together.
std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
           + std::to_string(r.bottom);
}

class KpwDialogScaling : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        // Registered by address, which stays valid because the templates are namespace-scope
        // constants.
        for (const DlgTemplate* t : {&kThree, &kCycle, &kUnnamedFirst, &kEmpty})
            pv::RegisterDialogTemplate(t);
        pv::test::SetScripting(true);
    }
    // Screen metrics, dialog log and scripting are shared by the process, so each test puts them
    // back for the next one.
    void TearDown() override
    {
        pv::ClearScreenMetricsForTests();
        pv::test::ClearDialogLog();
        pv::test::SetScripting(false);
    }
    // Runs the dialog on a screen of the given size at 96 dpi; inspect sees it after scaling.
    void Run(ScaledDialog& d, int width, int height, const std::function<void(CDialog&)>& inspect)
    {
        // The metrics and the callback must be in place before DoModal, because scaling happens in
        // OnInitDialog, inside that call. The callback ends the dialog itself; DoModal returns
        // only then, so the captured references stay valid.
        pv::SetScreenMetricsForTests({width, height, 96, 96});
        pv::test::OnNextDialog(d.TemplateId(), [&](CDialog& shown) {
            inspect(shown);
            shown.EndDialog(IDOK);
        });
        EXPECT_EQ(d.DoModal(), IDOK);
    }
};

TEST_F(KpwDialogScaling, DesignScreenLeavesTheDialogAndItsFontAlone)
{
    ScaledDialog d(9101);
    Run(d, 800, 600, [](CDialog& shown) {
        EXPECT_EQ(Text(ClientRectOf(shown, 1001)), "15,16,105,36");
        EXPECT_EQ(shown.GetDlgItem(1001)->GetFont(), shown.GetFont());
    });
    // 800 x 600 gives a factor of 1, reported as 0, and the font object is never created.
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.font.GetSafeHandle(), nullptr);
}

TEST_F(KpwDialogScaling, LargerScreenMovesTabStopControlsAndEnlargesTheFont)
{
    // 1024 / 800 and 768 / 600 are both 1.28. The edit at (15, 16, 105, 36) becomes 19.2, 20.48,
    // 134.4 and 46.08 before truncation.
    ScaledDialog d(9101);
    Run(d, 1024, 768, [&](CDialog& shown) {
        // 1.28 times each coordinate, truncated.
        EXPECT_EQ(Text(ClientRectOf(shown, 1001)), "19,20,134,46");
        // The top is 49 x 1.28 = 62.72, cut to 62. The bottom is not compared; the height is
        // checked through the item height instead.
        RECT combo = ClientRectOf(shown, 1002);
        EXPECT_EQ(combo.left, 19);
        EXPECT_EQ(combo.top, 62);
        EXPECT_EQ(combo.right, 134);
        auto* box = dynamic_cast<CComboBox*>(shown.GetDlgItem(1002));
        // A failed ASSERT leaves only this lambda, so Run still ends the dialog and DoModal does
        // not hang.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetItemHeight(-1), 19);  // 15 x 1.28
        // The static text has no tab stop: designed place and font.
        EXPECT_EQ(Text(ClientRectOf(shown, 1003)), "15,81,75,94");
        EXPECT_EQ(shown.GetDlgItem(1003)->GetFont(), shown.GetFont());
        EXPECT_EQ(shown.GetDlgItem(1001)->GetFont(), &d.font);
        EXPECT_EQ(shown.GetDlgItem(1002)->GetFont(), &d.font);
        // The client area: 300 x 163 pixels scaled to 384 x 208.
        RECT client;
        shown.GetClientRect(&client);
        // 163 x 1.28 is 208.64, truncated like the control positions.
        EXPECT_EQ(client.right, 384);
        EXPECT_EQ(client.bottom, 208);
    });
    EXPECT_EQ(d.result, 1);
    LOGFONT lf;
    ASSERT_TRUE(d.font.GetLogFont(&lf));
    EXPECT_EQ(lf.lfHeight, -14);  // -11 x 1.28
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
}

TEST_F(KpwDialogScaling, FormModeScalesTheControlsButNotTheWindow)
{
    ScaledDialog d(9101, 0);
    Run(d, 1024, 768, [](CDialog& shown) {
        EXPECT_EQ(Text(ClientRectOf(shown, 1001)), "19,20,134,46");
        RECT client;
        shown.GetClientRect(&client);
        EXPECT_EQ(client.right, 300);
        EXPECT_EQ(client.bottom, 163);
    });
    EXPECT_EQ(d.result, 1);
    // A global left by the last scaling; in mode 1 it holds the scaled width, as the childless
    // dialog shows with 384.
    EXPECT_EQ(KPWRClipPrincipal.right, 300);  // measured, not scaled
}

TEST_F(KpwDialogScaling, RegeneratingAgainReplacesTheFontWithoutCompounding)
{
    ScaledDialog d(9101);
    d.again = true;
    Run(d, 1024, 768, [](CDialog&) {});
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.secondResult, 1);
    LOGFONT lf;
    ASSERT_TRUE(d.font.GetLogFont(&lf));
    // Scaling the already scaled font would give -14 x 1.28 = -17.92 instead.
    EXPECT_EQ(lf.lfHeight, -14);
}

TEST_F(KpwDialogScaling, TheWalkStopsOnACycleAndAtAnUnnamedFirstChild)
{
    ScaledDialog cycle(9102);
    Run(cycle, 1024, 768, [](CDialog& shown) {
        // The walk starts at the first child, tab stop or not, so this static is scaled; in kThree
        // the static comes last and is never reached.
        EXPECT_EQ(Text(ClientRectOf(shown, 1003)), "19,103,96,120");  // the first child is scaled too
        EXPECT_EQ(Text(ClientRectOf(shown, 1001)), "19,20,134,46");
        RECT second = ClientRectOf(shown, 1004);
        // Reaching the second edit shows that the cycle is detected only after both tab stops have
        // been handled.
        EXPECT_EQ(second.top, 62);
    });
    EXPECT_EQ(cycle.result, 1);

    ScaledDialog unnamed(9103);
    Run(unnamed, 1024, 768, [](CDialog& shown) {
        EXPECT_EQ(Text(ClientRectOf(shown, 1001)), "15,16,105,36");
    });
    // The result is still 1 and the font is created although no control was moved, so neither
    // proves that a walk took place.
    EXPECT_EQ(unnamed.result, 1);
    EXPECT_NE(unnamed.font.GetSafeHandle(), nullptr);
}

TEST_F(KpwDialogScaling, ADialogWithoutChildrenIsMeasuredOnly)
{
    ScaledDialog d(9104);
    Run(d, 1024, 768, [](CDialog& shown) {
        RECT client;
        shown.GetClientRect(&client);
        // The window keeps its designed width even in mode 1; only the recorded rectangle below is
        // scaled.
        EXPECT_EQ(client.right, 300);
    });
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(KPWRClipPrincipal.right, 384);
    EXPECT_EQ(d.font.GetSafeHandle(), nullptr);
}

TEST_F(KpwDialogScaling, GridColumnsArePercentagesOfTheClientWidthInTwips)
{
    pv::SetScreenMetricsForTests({1024, 768, 96, 96});
    QWidget top;
    // Locals are destroyed in reverse order, so the grid goes before its host and the host before
    // the widget under it.
    top.resize(500, 300);
    CWnd host;
    host.AttachWidget(&top, false);
    CMSFlexGrid grid;
    ASSERT_TRUE(grid.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &host, 1022));
    RECT client;
    grid.GetClientRect(&client);
    // The column widths below are worked out from exactly 400 pixels, so a border taking space has
    // to stop the test here.
    ASSERT_EQ(client.right - client.left, 400);
    CClientDC dc(&grid);
    // No dialog is scaled in this test, so the device is measured explicitly before the grid
    // function uses the factor.
    kpw::MeasureDevice(&dc);
    int widths[] = {50, 25, 25};
    EXPECT_EQ(KPWRedimGrid(&grid, widths, 3, 10), 0);
    EXPECT_EQ(grid.GetCols(), 3);
    EXPECT_EQ(grid.GetRows(), 10);
    // Half of 400 pixels is 200, and at 96 dpi a pixel is 1440 / 96 = 15 twips, giving 3000.
    EXPECT_EQ(grid.GetColWidth(0), 3000);
    EXPECT_EQ(grid.GetColWidth(1), 1500);
    // The size is a currency value counted in ten-thousandths: 82500 x 1.28 = 105600.
    EXPECT_EQ(grid.GetOleFont().GetSize().int64, 105600);  // 8.25 points x 1.28

    EXPECT_EQ(KPWRedimGrid(&grid, nullptr, 3, 10), 0);  // font only
    // Null widths are accepted and leave the columns as the first call set them.
    EXPECT_EQ(grid.GetCols(), 3);
}

}  // namespace
