// A luminaire model's properties: the flux and price typed into the grid are checked
// before the dialog closes; the labels and the other values never change.
#include <gtest/gtest.h>

#include "dialog_test_app.h"
#include "grid_typing.h"
#include "lighting/dialogs/luminaire_select_dlg.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

using namespace luminaire_test;

namespace {

// Rows are counted from 0; these are the last two of the grid's 16.
constexpr long kFluxRow = 14, kPriceRow = 15;

CLuminaireSelectDlg& Props(CDialog& d)
{
    // The cast is unchecked, so it may be used just in callbacks registered for
    // IDD_LUMINAIRE_PROPERTIES, where the dialog is known to be this class.
    return static_cast<CLuminaireSelectDlg&>(d);
}

void FillValues(CLuminaireSelectDlg& dlg)
{
    // The values have to be set before DoModal. The power of 4 and the DIMX of 340 are found again
    // in the grid by the test of the fixed values.
    dlg.m_description = "Bulkhead";
    dlg.m_emergencyLamp = "LED 2 W";
    dlg.m_power = "4";
    dlg.m_dimX = "340";
    dlg.m_flux = "200";
    dlg.m_price = "64.90";
}

TEST(LuminaireProperties, TypedFluxAndPriceAreCheckedBeforeClosing)
{
    EnsureApp();
    // The flux must be above 0 and the price at least 0 or empty. A leading number is enough, so
    // 12abc passes, while hexadecimal, infinite, nan and overflowing texts are refused. A flux of
    // 0.5 is refused just as 0 is.
    const struct {
        const char* flux;
        const char* price;
        bool accepted;
    } cases[] = {
        {"150", "10.5", true}, {"0", "1", false},     {"abc", "1", false},  {"0.5", "1", false},
        {"12abc", "1", true},  {"150", "-1", false},  {"150", "", true},    {"inf", "1", false},
        {"150", "inf", false}, {"150", "nan", false}, {"0x10", "1", false}, {"150", "0x10", false},
        {"150", "1e999", false}, {"99999999999", "1", false}, {"-5", "1", false}, {" 7", "0", true},
    };
    for (const auto& c : cases) {
        // The number of boxes is checked for each case, so those of the case before must be gone.
        pv::test::ClearMessageBoxes();
        CLuminaireSelectDlg dlg;
        FillValues(dlg);
        bool openAfterRefusal = false;
        // DoModal blocks until the dialog closes, so the typing is registered beforehand and runs
        // inside it. The callback refers to local variables, which outlive the call.
        pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [&](CDialog& d) {
            TypeIntoCell(Props(d).m_grid, kFluxRow, 1, c.flux);
            TypeIntoCell(Props(d).m_grid, kPriceRow, 1, c.price);
            pv::test::PressButton(&d, IDC_LUMPROPS_ACCEPT);
            // This must be recorded while the callback runs; once DoModal has returned the dialog
            // is closed in either case.
            openAfterRefusal = d.IsModalRunning() && d.IsWindowVisible();
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.flux << " / " << c.price;
        EXPECT_EQ(openAfterRefusal, !c.accepted) << c.flux << " / " << c.price;
        EXPECT_EQ(pv::test::ShownMessageBoxes().size(), c.accepted ? 0u : 1u) << c.flux << " / " << c.price;
        if (!c.accepted) continue;
        // Accepted texts come back exactly as typed, without being rewritten: 12abc and the
        // leading blank of " 7" survive.
        EXPECT_STREQ(dlg.m_flux, c.flux);
        EXPECT_STREQ(dlg.m_price, c.price);
    }
}

TEST(LuminaireProperties, RefusalShowsTheOutOfRangeTextAndEnterChecksToo)
{
    EnsureApp();
    CLuminaireSelectDlg dlg;
    FillValues(dlg);
    CString flux;
    pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [&](CDialog& d) {
        TypeIntoCell(Props(d).m_grid, kFluxRow, 1, "0");
        // The focus leaves the grid first, so Enter reaches the dialog from another control.
        pv::test::SetFocusTo(&d, IDC_LUMPROPS_DESCRIPTION);
        pv::test::PressKey(&d, VK_RETURN);
        EXPECT_TRUE(d.IsModalRunning() && d.IsWindowVisible()) << "Enter does not pass a refused flux";
        // Read before Cancel, while the grid still exists with the refused text.
        flux = Props(d).m_grid.GetTextMatrix(kFluxRow, 1);
        pv::test::PressButton(&d, IDC_LUMPROPS_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(74));
    EXPECT_STREQ(flux, "0") << "the user's input stays in the grid";
}

TEST(LuminaireProperties, LabelsAndFixedValuesNeverChange)
{
    EnsureApp();
    CLuminaireSelectDlg dlg;
    FillValues(dlg);
    std::vector<CString> before, after;
    CString description;
    pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [&](CDialog& d) {
        CEditableGrid& g = Props(d).m_grid;
        // Cells are stored row by row, two per row, so cell (r, c) is found at 2 * r + c.
        for (long r = 0; r < g.GetRows(); ++r)
            for (long c = 0; c < 2; ++c) before.push_back(g.GetTextMatrix(r, c));
        // A fixed cell made current and edited: the edit is dropped.
        for (long r : {0L, 4L, 10L, 13L}) {
            g.SetRow(r);
            g.SetCol(1);
            g.ShowEditor();
            pv::test::TypeText(&g, g.GetDlgCtrlID(), "changed");
            g.CommitEditor();
        }
        // The label column is tried in a row whose value column can be edited, to show that the
        // protection goes by cell and not by row.
        TypeIntoCell(g, kFluxRow, 0, "label");
        for (long r = 0; r < g.GetRows(); ++r)
            for (long c = 0; c < 2; ++c) after.push_back(g.GetTextMatrix(r, c));
        pv::test::TypeText(&d, IDC_LUMPROPS_DESCRIPTION, "New text");
        pv::test::PressButton(&d, IDC_LUMPROPS_ACCEPT);
        SaveShot(pv::test::GrabWindow(&d), "properties_es");
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(after, before);
    // 16 rows of two cells. The fixed indices below are valid once this holds, hence the ASSERT.
    ASSERT_EQ(before.size(), 32u);
    EXPECT_STREQ(before[2 * 10 + 1], "340") << "DIMX in row 10";
    EXPECT_STREQ(before[2 * 4 + 1], "4");
    EXPECT_STREQ(before[2 * 14], KPWT(34) + " (lm)");
    EXPECT_STREQ(dlg.m_description, "New text");
}

TEST(LuminaireProperties, ScreenshotsInBothLanguages)
{
    EnsureApp();
    for (int language : {0, 1}) {
        // The language is chosen before the dialog is constructed, so that its texts appear in it:
        // 0 is Spanish, 1 is English.
        UseLanguage(language);
        CLuminaireSelectDlg dlg;
        FillValues(dlg);
        QImage shot;
        CString caption;
        pv::test::OnNextDialog(IDD_LUMINAIRE_PROPERTIES, [&](CDialog& d) {
            // The cell is left open, so the picture shows the grid with its editor.
            OpenCell(Props(d).m_grid, kFluxRow, 1);
            shot = pv::test::GrabWindow(&d);
            d.GetWindowText(caption);
        });
        dlg.DoModal();
        SaveShot(shot, language == 0 ? "properties_es" : "properties_en");
        EXPECT_STREQ(caption, language == 0 ? "Propiedades" : "Properties");
    }
}

}  // namespace
