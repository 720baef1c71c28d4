// The view's distribute command in the running program: the editor opens on the
// current room's placements; OK puts the working list into the room in order with no
// luminaire selected, Cancel leaves the room's list as it was.
#include <gtest/gtest.h>

#include "editors/layout_editor_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/editors/placements.h"
#include "tests/shell/program_fixture.h"
#include "tests/test_rooms.h"

namespace {

// Runs the distribute command on a room seeded with one model and two placements, then compares
// the room, its display mode and the modified flag after OK and after Cancel. Each test registers
// its dialog script before it sends the command, since the modal editor takes the script up as it
// opens. Both scripts make the same changes to the editor's working list, so the two outcomes
// differ only through the way the dialog is closed.
class LayoutCommand : public pv::testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        std::vector<CRoom>& rooms = view->m_panel.Rooms();
        LuminaireModel m;
        m.MODELO = "EXIT-100";
        m.DIMX = 1000;
        m.DIMY = 200;
        rooms[0].m_models = {m};
        rooms[0].m_placements = {PlacedAt(1, 1), PlacedAt(2, 2)};
        // One seeded luminaire is selected on purpose: the editor must still open with none
        // selected, and after Cancel this 1 must still be there.
        rooms[0].m_placements[1].selected = 1;
        // Starts at 0 so that the 1 both tests expect can only come from the command.
        rooms[0].m_display.surfaceMode = 0;
        view->m_modified = 0;
    }
    CRoom& Room() { return view->m_panel.Rooms()[0]; }
    // Adds a line of three from (1, 5) to (5, 5) and selects everything.
    static void AddLineAndSelect(CLuminaireLayoutDlg& d)
    {
        EXPECT_EQ(d.CountSelected(), 0) << "the editor starts with nothing selected";
        d.SendMessage(WM_COMMAND, MAKEWPARAM(ID_LAYOUT_ADD_LINE, 0));
        // Each row fills one step of the command and ends with Apply; the last row is empty, so
        // that step is applied without typing. The first row spells out the vector type because
        // the bare braces after it cannot be deduced on their own.
        for (auto values : {std::vector<const char*>{"1", "5"}, {"5", "5"}, {"3", "2", "2"}, {}}) {
            const UINT ids[3] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3};
            for (size_t i = 0; i < values.size(); ++i) pv::test::TypeText(&d, int(ids[i]), values[i]);
            pv::test::PressButton(&d, IDC_LAYOUT_APPLY);
        }
        // Covers the two seeded luminaires as well as the three new ones, so OK has five flags to
        // clear.
        for (LuminairePlacement& p : d.m_placements) p.selected = 1;
    }
};

TEST_F(LayoutCommand, OkCommitsTheWorkingListInOrder)
{
    pv::test::OnNextDialog(IDD_LUMINAIRE_LAYOUT, [](CDialog& dialog) {
        auto& d = static_cast<CLuminaireLayoutDlg&>(dialog);
        AddLineAndSelect(d);
        pv::test::PressButton(&d, IDC_LAYOUT_ACCEPT);
    });
    Command(ID_LUMINAIRES_DISTRIBUTE);
    // The seeded pair keeps its place at the front and the line follows from start to end; its
    // middle luminaire stands at x = (1 + 5) / 2 = 3.
    const std::vector<std::pair<double, double>> expected = {{1, 1}, {2, 2}, {1, 5}, {3, 5}, {5, 5}};
    ASSERT_EQ(Room().m_placements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Room().m_placements[i].position.x, expected[i].first) << i;
        EXPECT_EQ(Room().m_placements[i].position.y, expected[i].second) << i;
        EXPECT_EQ(Room().m_placements[i].selected, 0) << i;
    }
    // Two seeded plus three added luminaires, all of model 1, the first entry of the model list.
    EXPECT_EQ(Room().m_models[0].placedCount, 5);
    EXPECT_EQ(Room().m_display.surfaceMode, 1);
    EXPECT_EQ(view->m_modified, 1);
}

TEST_F(LayoutCommand, CancelLeavesTheRoomsList)
{
    pv::test::OnNextDialog(IDD_LUMINAIRE_LAYOUT, [](CDialog& dialog) {
        auto& d = static_cast<CLuminaireLayoutDlg&>(dialog);
        AddLineAndSelect(d);
        // The reply has to be queued before Escape is pressed, because the key is handled while
        // the dialog is still running.
        pv::test::QueueMessageBoxReply(IDYES);
        pv::test::PressKey(&d, VK_ESCAPE);
    });
    Command(ID_LUMINAIRES_DISTRIBUTE);
    ASSERT_EQ(Room().m_placements.size(), 2u);
    EXPECT_EQ(Room().m_placements[1].selected, 1) << "the room's own list is untouched";
    EXPECT_EQ(Room().m_display.surfaceMode, 1) << "the view sets the perspective in every case";
    EXPECT_EQ(view->m_modified, 0);
}

}  // namespace
