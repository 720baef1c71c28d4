// The About box, the splash, the start choice and the list choice, driven as a user would.

#include <gtest/gtest.h>

#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/file.h"
#include "platform/listctrl.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/about_dlg.h"
#include "shell/list_choice_dlg.h"
#include "shell/splash_dlg.h"
#include "shell/start_choice_dlg.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Runs each start-up dialog modally and plays the user from a hook. OnNextDialog is given the
// template id and the actions before DoModal is called, since DoModal returns only when the dialog
// has ended. The hook copies texts into locals of the test and presses, clicks or selects; the
// results are compared afterwards. Every test gets its own program folder, and SetUp points the
// global KPWidioma into it.
class StartupDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        KPWidioma = folder.Path() + "\\Nucleo\\Nucleo";
    }
    pv::testing::ProgramFolderFixture folder;
};

TEST_F(StartupDialogs, AboutShowsVersionRevisionAndEngine)
{
    struct Case {
        const char* ver;   // null: no "ver.dat"
        const char* release;
        const char* engine;
    } cases[] = {
        {"012\r\n2.0\r\n1.5\r\n", "2.0   R. 012", "1.5"},
        {nullptr, "   R. ", ""},
    };
    for (const Case& c : cases) {
        // Both passes share one folder, so the file of the first would otherwise still be there
        // for the case without "ver.dat".
        CFile::Remove(folder.File("ver.dat"));
        if (c.ver) folder.Write("ver.dat", c.ver);
        CString release, engine;
        pv::test::OnNextDialog(IDD_ABOUT, [&](CDialog& d) {
            // The texts are read while the dialog runs, because its controls are gone once DoModal
            // returns.
            d.GetDlgItemText(IDC_ABOUT_RELEASE, release);
            d.GetDlgItemText(IDC_ABOUT_ENGINE, engine);
            pv::test::PressButton(&d, IDOK);
        });
        CAboutDlg about;
        EXPECT_EQ(about.DoModal(), IDOK);
        EXPECT_STREQ(release, c.release);
        EXPECT_STREQ(engine, c.engine);
    }
}

TEST_F(StartupDialogs, SplashEndsOnItsTimerOrAClick)
{
    {
        CSplashDlg splash;
        bool timerSet = false;
        pv::test::OnNextDialog(IDD_SPLASH, [&](CDialog& d) {
            // FireTimer reports whether the dialog had set a timer with this id, so the test also
            // fails if the splash never started one.
            timerSet = pv::test::FireTimer(&d, CSplashDlg::kTimerId);
        });
        EXPECT_EQ(splash.DoModal(), IDOK);
        EXPECT_TRUE(timerSet);
    }
    {
        CSplashDlg splash;
        pv::test::OnNextDialog(IDD_SPLASH, [&](CDialog& d) { pv::test::Click(&d, CPoint(200, 150)); });
        // A click ends the splash with 0 and the timer with IDOK, so the result tells the two ways
        // apart.
        EXPECT_EQ(splash.DoModal(), 0);
    }
}

TEST_F(StartupDialogs, StartChoiceGivesCancelForNewAndOkForOpen)
{
    struct Case {
        const char* what;
        int select;    // -1: keep item 0 as preselected
        bool escape;
        // IDCANCEL stands for a new project, so Escape and the first row give the same result;
        // only the second row gives IDOK.
        INT_PTR result;
    } cases[] = {
        {"new project preselected", -1, false, IDCANCEL},
        {"open a project", 1, false, IDOK},
        {"new project chosen again", 0, false, IDCANCEL},
        {"Escape", -1, true, IDCANCEL},
    };
    for (const Case& c : cases) {
        CString first, second, button;
        CStartChoiceDlg dlg;
        pv::test::OnNextDialog(IDD_START_CHOICE, [&](CDialog& d) {
            auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_START_LIST));
            first = list->GetItemText(0, 0);
            second = list->GetItemText(1, 0);
            d.GetDlgItemText(IDC_START_CHOOSE, button);
            // With -1 nothing is selected here, which proves that the first row is already chosen
            // when the dialog opens.
            if (c.select >= 0) pv::test::SelectItem(&d, IDC_START_LIST, c.select);
            if (c.escape) pv::test::PressKey(&d, VK_ESCAPE);
            else pv::test::PressButton(&d, IDC_START_CHOOSE);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_STREQ(first, "T293");
        EXPECT_STREQ(second, "T294");
        EXPECT_STREQ(button, "T29");
        EXPECT_EQ(dlg.m_images.GetImageCount(), 2);
    }
}

TEST_F(StartupDialogs, StartChoiceWithoutSelectionStaysOpen)
{
    CStartChoiceDlg dlg;
    bool open = false;
    pv::test::OnNextDialog(IDD_START_CHOICE, [&](CDialog& d) {
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_START_LIST));
        // Clears the selected state of the first row, which the dialog preselects, so that the
        // button is pressed with no row chosen.
        list->SetItemState(0, 0, LVIS_SELECTED);
        pv::test::PressButton(&d, IDC_START_CHOOSE);
        // Has to be read between the two presses: the second one, with a row selected, ends the
        // dialog.
        open = d.IsModalRunning();
        pv::test::SelectItem(&d, IDC_START_LIST, 1);
        pv::test::PressButton(&d, IDC_START_CHOOSE);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(open);
}

TEST_F(StartupDialogs, ListChoice)
{
    struct Case {
        const char* what;
        // Set on the dialog before DoModal, it decides which two items are listed and whether the
        // first is preselected. The language list starts on its first item, so a plain OK gives 0;
        // the wall kinds start with none.
        int mode;
        int select;   // -1: none
        bool escape;
        INT_PTR result;
        // Stays -1 unless OK ends the dialog with an item selected. For a wall kind with nothing
        // chosen, OK does not close it, and the run finishes with IDCANCEL and -1.
        int chosen;
        const char* items[2];
    } cases[] = {
        {"language, first preselected", CListChoiceDlg::kLanguage, -1, false, IDOK, 0, {"Espa\xf1ol", "English"}},
        {"language English", CListChoiceDlg::kLanguage, 1, false, IDOK, 1, {"Espa\xf1ol", "English"}},
        {"language Escape", CListChoiceDlg::kLanguage, -1, true, IDCANCEL, -1, {"Espa\xf1ol", "English"}},
        {"wall kind, nothing chosen: OK keeps it open", CListChoiceDlg::kWallKind, -1, false, IDCANCEL, -1,
         {"T408", "T56"}},
        {"wall kind arc", CListChoiceDlg::kWallKind, 1, false, IDOK, 1, {"T408", "T56"}},
    };
    for (const Case& c : cases) {
        CListChoiceDlg dlg;
        dlg.m_mode = c.mode;
        CString shown[2];
        // Starts as true so that the check after DoModal fails if the hook never ran or left
        // early.
        bool cancelUsable = true;
        pv::test::OnNextDialog(IDD_LIST_CHOICE, [&](CDialog& d) {
            auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_CHOICE_LIST));
            // Inside the lambda a failed ASSERT leaves only the hook, not the test, and the checks
            // after DoModal still run.
            ASSERT_EQ(list->GetCount(), 2);
            for (int i = 0; i < 2; ++i) list->GetText(i, shown[i]);
            CWnd* cancel = d.GetDlgItem(IDCANCEL);
            // Cancel must be both hidden and disabled; either one alone would still count as
            // usable.
            cancelUsable = cancel->IsWindowVisible() || cancel->IsWindowEnabled();
            if (c.select >= 0) pv::test::SelectItem(&d, IDC_CHOICE_LIST, c.select);
            if (c.escape) pv::test::PressKey(&d, VK_ESCAPE);
            else pv::test::PressButton(&d, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(dlg.m_chosen, c.chosen) << c.what;
        EXPECT_FALSE(cancelUsable) << c.what;
        for (int i = 0; i < 2; ++i) EXPECT_STREQ(shown[i], c.items[i]) << c.what;
    }
}

}  // namespace
