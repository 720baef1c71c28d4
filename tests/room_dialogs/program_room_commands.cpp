// The view's room property commands in the running program: each opens its dialog
// for the current room and, on OK only, changes the room and marks the project.
#include <gtest/gtest.h>

#include "editors/room/room_colours_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/room_dialogs/dialog_test_app.h"
#include "tests/shell/program_fixture.h"
#include "tests/test_rooms.h"

namespace {

// Gives the program two rooms, Aula at index 0 and Pasillo at index 1, and makes the second one
// current. A command that changed the first room by mistake would therefore show. The changed mark
// and the message boxes are reset last, because each test reads them as the result of its own
// command.
class RoomCommands : public pv::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        std::vector<CRoom>& rooms = view->m_panel.Rooms();
        rooms[0].m_name = "Aula";
        rooms.push_back(SquareRoom(6, 2.8));
        rooms[1].m_name = "Pasillo";
        view->m_panel.SetCurrentRoom(1);
        view->m_modified = 0;
        pv::test::ClearMessageBoxes();
    }
    // Looks the room up on each call, so no reference is held across a command that might move the
    // rooms in memory.
    CRoom& Current() { return view->m_panel.Rooms()[1]; }
};

TEST_F(RoomCommands, PropertiesRenameTheCurrentRoomButNotToAnothersName)
{
    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [](CDialog& d) {
        // Differs from the first room's "Aula" in case only and is still refused, so names are
        // compared without regard to case.
        pv::test::TypeText(&d, IDC_ROOM_PROPS_NAME, "aula");
        pv::test::PressButton(&d, IDOK);
    });
    Command(ID_ROOM_PROPERTIES);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T250");
    EXPECT_STREQ(Current().m_name, "Pasillo");
    // A refused name must leave the project unmarked; the 1 expected after the second attempt then
    // belongs to that attempt alone.
    EXPECT_EQ(view->m_modified, 0);

    pv::test::OnNextDialog(IDD_ROOM_PROPERTIES, [](CDialog& d) {
        pv::test::TypeText(&d, IDC_ROOM_PROPS_NAME, "Pasillo norte");
        pv::test::PressButton(&d, IDOK);
    });
    Command(ID_ROOM_PROPERTIES);
    EXPECT_STREQ(Current().m_name, "Pasillo norte");
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_EQ(view->m_panel.CurrentRoomIndex(), 1);
    // The tab strip keeps its own list of names, so the rename has to reach it as well as the
    // room.
    ASSERT_EQ(view->m_panel.RoomTabs().names.size(), 2u);
    EXPECT_STREQ(view->m_panel.RoomTabs().names[1], "Pasillo norte");
}

TEST_F(RoomCommands, WorkingPlaneHeightGoesIntoTheCurrentRoomOnOkOnly)
{
    pv::test::OnNextDialog(IDD_WORK_PLANE, [](CDialog& d) {
        pv::test::TypeText(&d, IDC_WORK_PLANE_EDIT, "0.85");
        // The same height is typed as in the OK case below, so the button is what decides whether
        // it is kept.
        pv::test::PressButton(&d, IDCANCEL);
    });
    Command(ID_ROOM_WORK_PLANE);
    EXPECT_EQ(Current().m_workPlane, 0.0);
    EXPECT_EQ(view->m_modified, 0);

    pv::test::OnNextDialog(IDD_WORK_PLANE, [](CDialog& d) {
        pv::test::TypeText(&d, IDC_WORK_PLANE_EDIT, "0.85");
        pv::test::TypeText(&d, IDC_WORK_PLANE_ROOM_HEIGHT, "3.2");
        pv::test::PressButton(&d, IDOK);
    });
    Command(ID_ROOM_WORK_PLANE);
    EXPECT_EQ(Current().m_workPlane, 0.85);
    EXPECT_EQ(Current().m_height, 3.2);
    // The other room keeps its 3.0, which shows that the new height of 3.2 went into the current
    // room alone.
    EXPECT_EQ(view->m_panel.Rooms()[0].m_height, 3.0);
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

TEST_F(RoomCommands, ColoursOfTheCurrentRoomChangeOnOk)
{
    pv::test::OnNextDialog(IDD_ROOM_COLOURS, [](CDialog& d) {
        auto& dialog = static_cast<CRoomColoursDlg&>(d);
        // This script runs only inside the command below, after the floor colour has been set. The
        // click chooses the cell whose colour the all-walls button then copies to the walls.
        pv::test::Click(&dialog.m_grid, CellPoint(dialog.m_grid, 5, 2));
        pv::test::PressButton(&d, IDC_COLOURS_ALL_WALLS);
        pv::test::PressButton(&d, IDOK);
    });
    // Colours lie flat, three values to a surface: four walls fill indices 0 to 11 and the floor
    // begins at 12. The 200 set here must turn up at 0 and 9, the first values of the first and
    // fourth walls.
    Current().m_wallColours[3 * 4] = 200;  // the floor
    // A copy, not a reference, so that a change to the first room could be seen.
    const std::vector<int> others = view->m_panel.Rooms()[0].m_wallColours;
    Command(ID_ROOM_COLOURS);
    EXPECT_EQ(Current().m_wallColours[0], 200);
    EXPECT_EQ(Current().m_wallColours[9], 200);
    EXPECT_EQ(view->m_panel.Rooms()[0].m_wallColours, others);
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

}  // namespace
