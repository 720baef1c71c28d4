/*
 * Drives the working plane, door and panel dialogs through scripted input and checks which values
 * they accept and what they hand back. Each test fills the dialog's members, queues a script for
 * its next run and calls DoModal. Text and colours are read inside the script while the controls
 * exist, and members and message texts after it. The working plane and panel dialogs refuse values
 * out of range with a message; the door dialog takes any size typed.
 */
#include <gtest/gtest.h>

#include "editors/room/door_props_dlg.h"
#include "editors/room/panel_props_dlg.h"
#include "editors/room/work_plane_dlg.h"
#include "resources/control_ids.h"
#include "tests/room_dialogs/dialog_test_app.h"

namespace {

class HeightDialogs : public ::testing::Test {
protected:
    void SetUp() override { EnsureDialogTestApp(); }
};

// Accepts a working plane from 0 up to, but not including, the room height: 2.99 under 3 passes
// and 3 under 3 does not.
TEST_F(HeightDialogs, WorkingPlaneMustStandBelowTheRoomHeight)
{
    // In the last row both fields turn red: the height of -1 is wrong in itself, and a plane at 0
    // is not below it.
    const struct {
        const char* workPlane;
        const char* height;
        bool accepted;
        bool workPlaneRed;
        bool heightRed;
    } cases[] = {
        {"0", "3", true, false, false},
        {"2.99", "3", true, false, false},
        {"3", "3", false, true, false},
        {"-0.01", "3", false, true, false},
        {"0", "-1", false, true, true},
    };
    for (const auto& c : cases) {
        pv::test::ClearMessageBoxes();
        CWorkPlaneHeightDlg dialog;
        // Valid starting values that differ from those typed, so an accepted result must come from
        // the typed text.
        dialog.m_workPlane = 0.5;
        dialog.m_height = 2.5;
        pv::test::OnNextDialog(IDD_WORK_PLANE, [&](CDialog& d) {
            pv::test::TypeText(&d, IDC_WORK_PLANE_EDIT, c.workPlane);
            pv::test::TypeText(&d, IDC_WORK_PLANE_ROOM_HEIGHT, c.height);
            pv::test::PressButton(&d, IDOK);
            // Checked after OK is pressed and before the script ends, because the edit controls
            // are only there while the dialog runs.
            EXPECT_EQ(dialog.m_workPlaneEdit.TextColor() == RGB(255, 0, 0), c.workPlaneRed) << c.workPlane;
            EXPECT_EQ(dialog.m_heightEdit.TextColor() == RGB(255, 0, 0), c.heightRed) << c.height;
        });
        // A refused OK does not end the dialog with IDOK; the run then comes back as IDCANCEL.
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.workPlane << " " << c.height;
        EXPECT_EQ(ShownTexts().size(), c.accepted ? 0u : 1u);
        if (!c.accepted) EXPECT_STREQ(ShownTexts()[0], KPWT(74));
        // Compared with the typed text parsed by the program's own function, so both sides hold
        // the same double.
        if (c.accepted) EXPECT_EQ(dialog.m_workPlane, pv::ParseDouble(c.workPlane));
    }
}

// Opens the dialog and presses OK without typing, so the members come back from the displayed
// text: 0.854 returns as 0.85 and 2.999 as 3.0.
TEST_F(HeightDialogs, HeightsAreShownWithTwoDecimalsAndComeBackSo)
{
    for (int language : {0, 1}) {
        UseLanguage(language);
        CWorkPlaneHeightDlg dialog;
        dialog.m_workPlane = 0.854;
        dialog.m_height = 2.999;
        CString height, label;
        pv::test::OnNextDialog(IDD_WORK_PLANE, [&](CDialog& d) {
            d.GetDlgItemText(IDC_WORK_PLANE_ROOM_HEIGHT, height);
            d.GetDlgItemText(IDC_WORK_PLANE_LABEL, label);
            SaveShot(d, language == 0 ? "work_plane_es" : "work_plane_en");
            pv::test::PressButton(&d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // 2.999 rounds to 3.00 and is shown without its trailing zeros.
        EXPECT_STREQ(height, "3");
        EXPECT_STREQ(label, KPWT(21));
        EXPECT_EQ(dialog.m_height, 3.0);
        EXPECT_EQ(dialog.m_workPlane, 0.85);
    }
}

// Door sizes have no range check in this dialog: a height of -2 is accepted and returned as it is.
TEST_F(HeightDialogs, DoorSizesAreTakenAsTyped)
{
    for (int language : {0, 1}) {
        UseLanguage(language);
        CDoorPropsDlg dialog;
        dialog.m_width = 0.9;
        dialog.m_height = 2.1;
        CString width, label;
        pv::test::OnNextDialog(IDD_DOOR_PROPERTIES, [&](CDialog& d) {
            // Read before the new sizes are typed, so this is the 0.9 the dialog was opened with.
            d.GetDlgItemText(IDC_DOOR_WIDTH, width);
            d.GetDlgItemText(IDC_DOOR_WIDTH_LABEL, label);
            SaveShot(d, language == 0 ? "door_properties_es" : "door_properties_en");
            pv::test::TypeText(&d, IDC_DOOR_WIDTH, "1.2");
            pv::test::TypeText(&d, IDC_DOOR_HEIGHT, "-2");
            pv::test::PressButton(&d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_STREQ(width, "0.9");
        EXPECT_STREQ(label, KPWT(364) + ":");
        EXPECT_EQ(dialog.m_width, 1.2);
        EXPECT_EQ(dialog.m_height, -2.0);
    }
}

// The limit itself is allowed and zero is not: with a maximum of 3, both 0.01 and 3 pass, while
// 3.01 and 0 are refused.
TEST_F(HeightDialogs, PanelHeightMustBeAboveZeroAndAtMostTheRoomsHeight)
{
    const struct {
        const char* height;
        bool accepted;
    } cases[] = {{"3", true}, {"0.01", true}, {"3.01", false}, {"0", false}, {"-1", false}};
    for (const auto& c : cases) {
        pv::test::ClearMessageBoxes();
        // Built anew for each case, so a refused height cannot carry over into the next one.
        CWallPropsDlg dialog;
        dialog.m_maxHeight = 3;
        dialog.m_panelHeight = 1;
        pv::test::OnNextDialog(IDD_PANEL_PROPERTIES, [&](CDialog& d) {
            pv::test::TypeText(&d, IDC_PANEL_HEIGHT, c.height);
            pv::test::PressButton(&d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.height;
        // Comparing the whole list also catches a second message, or one shown for an accepted
        // height.
        EXPECT_EQ(ShownTexts(), c.accepted ? std::vector<CString>{} : std::vector<CString>{KPWT(241)}) << c.height;
    }
}

// Follows a colour from the member to the text, through the colour dialog and back to the member.
// The text lists red, green and blue in decimal.
TEST_F(HeightDialogs, PanelColourIsPickedAndShownAsItsNumbers)
{
    for (int language : {0, 1}) {
        UseLanguage(language);
        CWallPropsDlg dialog;
        // With -1 here the dialog disables the panel's end fields, which the script checks on X1.
        dialog.m_singlePanel = -1;
        dialog.m_color = RGB(192, 192, 192);
        dialog.m_maxHeight = 3;
        dialog.m_panelHeight = 2;
        CString before, after;
        // Starts as true so that a script that never ran fails the check below.
        bool endsEnabled = true;
        // Must be queued before DoModal, because the colour button opens its dialog while the
        // script is running.
        pv::test::QueueColorDialogReply(RGB(200, 40, 10));
        pv::test::OnNextDialog(IDD_PANEL_PROPERTIES, [&](CDialog& d) {
            d.GetDlgItemText(IDC_PANEL_RGB, before);
            endsEnabled = d.GetDlgItem(IDC_PANEL_X1)->IsWindowEnabled();
            pv::test::PressButton(&d, IDC_PANEL_PICK_COLOUR);
            d.GetDlgItemText(IDC_PANEL_RGB, after);
            SaveShot(d, language == 0 ? "panel_properties_es" : "panel_properties_en");
            pv::test::PressButton(&d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_STREQ(before, "RGB: 192,192,192");
        EXPECT_STREQ(after, "RGB: 200,40,10");
        EXPECT_FALSE(endsEnabled);
        EXPECT_EQ(dialog.m_color, RGB(200, 40, 10));
    }
}

}  // namespace
