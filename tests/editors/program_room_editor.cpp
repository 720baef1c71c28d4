// The view's new-room and edit-room commands in the running program: a new room is
// named, drawn in the editor and shown on the plan page; only the editor's accept
// changes the project.
#include <gtest/gtest.h>

#include "editors/room_editor_dlg.h"
#include "platform/testhooks.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/project_panel_pages.h"
#include "tests/shell/program_fixture.h"

namespace {

// Drives the new-room and edit-room commands from the menu command to the finished project,
// checking the rooms, the modified flag and the plan page. Corners are given in metres and turned
// into pixels by the open editor's canvas, so a conversion needs a live dialog. Scripts are
// registered in advance for each dialog a command will open, and the command then runs them to the
// end before the checks start.
CPoint At(CRoomEditorDlg& d, double x, double y)
{
    POINT p = d.m_canvas->WorldToScreen(x, y);
    return CPoint(p.x, p.y);
}

// Traces the corners free, makes them the outline and accepts.
void DrawAndAccept(CDialog& dialog, const std::vector<std::pair<double, double>>& corners)
{
    auto& d = static_cast<CRoomEditorDlg&>(dialog);
    pv::test::PressButton(&d, IDC_ROOMED_TRACE);
    // Runs one step past the last corner so that the modulo returns to the first and closes the
    // trace: six corners give seven clicks, the seventh at index 6 % 6 = 0.
    for (size_t i = 0; i <= corners.size(); ++i) {
        const auto& [x, y] = corners[i % corners.size()];
        pv::test::MouseMove(&d, At(d, x, y));
        pv::test::Click(&d, At(d, x, y));
    }
    // Each of the two buttons gets its own Yes, queued just before the press that uses it.
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::PressButton(&d, IDC_ROOMED_TRACE_TO_OUTLINE);
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::PressButton(&d, IDC_ROOMED_ACCEPT);
}

class RoomEditorCommands : public pv::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        view->m_modified = 0;
        pv::test::ClearMessageBoxes();
        // Empties the log after start-up, so that a later look at the unscripted dialogs reports
        // only what the test itself caused.
        pv::test::ClearDialogLog();
    }
    // Clicks the plan page's tab, then counts the pure black pixels of the drawing box in the
    // panel's backing image. The click changes the page shown, so the panel stays on the plan
    // afterwards.
    int BlackInPlan()
    {
        CProjectPanel& panel = view->m_panel;
        int x = panel.Layout().pageRightButtonRect.right + 1;
        const std::vector<int>& kinds = panel.PageKinds();
        // Adds up the widths of the tabs before the plan page to find its left edge; the click
        // then lands 5 pixels inside it.
        for (size_t i = 0; i < kinds.size() && kinds[i] != PagePlan; ++i) x += panel.PageTabs().widths[i];
        pv::test::Click(&panel, CPoint(x + 5, panel.Layout().pageTabFrameRect.top + 5));
        QImage image = pv::test::BackingImage(&panel);
        image.save(PV_BINARY_DIR "/room_editor_plan_page.png");
        const RECT box = panel.Layout().drawingBox;
        int n = 0;
        // Both edges of the box are included, and the mask drops the alpha byte so that opaque
        // black compares equal to 0.
        for (int py = box.top; py <= box.bottom; ++py)
            for (int px = box.left; px <= box.right; ++px) n += (image.pixel(px, py) & 0xFFFFFF) == 0;
        return n;
    }
};

TEST_F(RoomEditorCommands, ANewRoomIsNamedDrawnAndShownOnThePlanPage)
{
    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [](CDialog& d) {
        pv::test::TypeText(&d, IDC_ROOM_PROPS_NAME, "Despacho");
        pv::test::PressButton(&d, IDOK);
    });
    // An L of six walls: 8 x 3 = 24 below and 3 x 6 = 18 above make the 42 square metres expected
    // further down.
    const std::vector<std::pair<double, double>> l = {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 9}, {0, 9}};
    pv::test::OnNextDialog(IDD_ROOM_EDITOR, [&](CDialog& d) { DrawAndAccept(d, l); });
    Command(ID_ROOM_NEW);
    std::vector<CRoom>& rooms = view->m_panel.Rooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(view->m_panel.CurrentRoomIndex(), 1);
    const CRoom& room = rooms[1];
    EXPECT_STREQ(room.m_name, "Despacho");
    EXPECT_EQ(room.m_wallCount, 6);
    // Six corners at four numbers each would be 24; the 28 hold one more group of four.
    EXPECT_EQ(room.m_outline.size(), 28u);
    EXPECT_NEAR(room.m_floorArea, 42, 1e-9);
    EXPECT_EQ(room.m_wallColours.size(), 27u);
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    EXPECT_GT(BlackInPlan(), 300) << "the new room's walls on the plan page";
}

TEST_F(RoomEditorCommands, NewRoomCancelledLeavesTheRooms)
{
    // Only the naming dialog is scripted, since cancelling it must end the command before any
    // drawing.
    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [](CDialog& d) { pv::test::PressButton(&d, IDCANCEL); });
    Command(ID_ROOM_NEW);
    EXPECT_EQ(view->m_panel.Rooms().size(), 1u);
    EXPECT_EQ(view->m_modified, 0);
}

TEST_F(RoomEditorCommands, EditingTheFirstRoomChangesTheProjectOnAcceptOnly)
{
    // The refused round comes first because both rounds work on the same room: it must still
    // measure 100 before the second round redraws it as 6 x 5 = 30.
    for (bool accept : {false, true}) {
        view->m_modified = 0;
        pv::test::OnNextDialog(IDD_ROOM_EDITOR, [&](CDialog& d) {
            if (accept) return DrawAndAccept(d, {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
            // Accept is pressed here too, but its question is answered No, which must leave the
            // project alone.
            pv::test::QueueMessageBoxReply(IDNO);
            pv::test::PressButton(&d, IDC_ROOMED_ACCEPT);
        });
        Command(ID_ROOM_EDIT);
        const CRoom& room = view->m_panel.Rooms()[0];
        EXPECT_EQ(view->m_modified, accept ? 1 : 0);
        EXPECT_NEAR(room.m_floorArea, accept ? 30 : 100, 1e-9) << accept;
    }
}

}  // namespace
