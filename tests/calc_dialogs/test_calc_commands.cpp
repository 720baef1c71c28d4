// The view's calculation commands on the installed example project.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "lighting/dialogs/calc_rooms_dlg.h"
#include "lighting/dialogs/calc_snapshot.h"
#include "lighting/dialogs/inverse_calc_dlg.h"
#include "lighting/worker_pool.h"
#include "roomview/plan_viewport.h"
#include "tests/test_rooms.h"
#include "lighting/result_files.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/calc_dialogs/calc_dialog_fixture.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;

// The example project copied into the test's program folder (a run saves it), with
// the installation's objects and luminaire catalogue beside it.
class ExampleProject : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(StartOnExampleProject());
        // The tests index rooms 0 to 2 directly, so a project with fewer must stop them here.
        ASSERT_EQ(view->m_panel.Rooms().size(), 3u);
        pv::test::ClearMessageBoxes();
    }
    CProjectPanel& Panel() { return view->m_panel; }
    std::string RoomFile(const CRoom& room, const char* name)
    {
        return pv::ResolvePath(Panel().ResultsFolderOf(room) + "\\" + name);
    }
};

TEST_F(ExampleProject, CalculatingEveryRoomWritesTheirResultsAndSetsTheirFlags)
{
    // Room 1 is made current so that room 2 stays unshown and without meshes, and so that the
    // marks of a current room can be checked at the end.
    Panel().SetCurrentRoom(1);
    for (const CRoom& room : Panel().Rooms()) ASSERT_EQ(room.m_results, 0) << room.m_name;
    // The last room was never shown: its objects have no meshes yet.
    ASSERT_FALSE(Panel().Rooms()[2].m_objects.empty());
    ASSERT_TRUE(Panel().Rooms()[2].m_objectMeshes.empty());
    // Starts as true so that the check after the command also fails when the dialog handler never
    // ran.
    bool drawnMeanwhile = true;
    // Reply and handler are set up before the command, because the dialog opens and closes inside
    // the Command call.
    pv::test::QueueMessageBoxReply(IDOK);
    pv::test::OnNextDialog(IDD_CALC_ROOMS, [&](CDialog& d) {
        auto& dlg = static_cast<CCalcRoomsDlg&>(d);
        drawnMeanwhile = Panel().IsReady();
        EXPECT_EQ(dlg.m_roomList.GetSelCount(), 3);
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        EXPECT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000));
    });
    Command(ID_CALCULATE_ROOMS);
    EXPECT_FALSE(drawnMeanwhile);
    EXPECT_TRUE(Panel().IsReady());
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T281");
    for (const CRoom& room : Panel().Rooms()) {
        EXPECT_EQ(room.m_results, 1) << room.m_name;
        // The grid file is a bare array of 8-byte doubles, gridPoints by gridPoints: 6 points a
        // side would give 6 * 6 * 8 = 288 bytes. The size is asserted first because memcpy below
        // copies the whole file into a vector of exactly that size.
        const std::string grid = ReadAll(RoomFile(room, "recinto.dat"));
        ASSERT_EQ(grid.size(), size_t(8 * room.m_gridPoints * room.m_gridPoints)) << room.m_name;
        std::vector<double> values(size_t(room.m_gridPoints * room.m_gridPoints));
        std::memcpy(values.data(), grid.data(), grid.size());
        // A file of the right size could still be all zeros; one value above 0.5 shows that light
        // reached the room.
        EXPECT_GT(*std::max_element(values.begin(), values.end()), 0.5) << room.m_name;
        EXPECT_EQ(ReadAll(RoomFile(room, "puntos.dat")).size(), 12u) << room.m_name;
        EXPECT_TRUE(std::filesystem::exists(RoomFile(room, "pro.dat"))) << room.m_name;
    }
    // The calculated light is that of each room with its objects in it.
    calc_test::RecordingCalcHost host;
    WorkerPool pool(2);
    const CRoom& last = Panel().Rooms()[2];
    std::vector<double> stored(size_t(last.m_gridPoints * last.m_gridPoints));
    const std::string grid = ReadAll(RoomFile(last, "recinto.dat"));
    ASSERT_EQ(grid.size(), stored.size() * 8);
    std::memcpy(stored.data(), grid.data(), grid.size());
    // Recalculates a room directly, without the dialog. The floor grid comes first in the result
    // values, so only as many as the file holds are taken. They are multiplied by the maintenance
    // factor because the stored values already include it.
    auto floorValues = [&](const CRoom& room) {
        const RoomCalcResult r = CalculateRoomFast(room, {folder.Path(), false, &host}, pool);
        std::vector<double> values(r.values.begin(), r.values.begin() + long(stored.size()));
        for (double& v : values) v *= room.m_maintenance;
        return values;
    };
    // The copy must give the stored grid exactly, with no tolerance. The room passed as the panel
    // holds it must give another grid; without that second check the first would also pass if the
    // copying step made no difference to the light.
    EXPECT_EQ(floorValues(CalculationCopies({last}, folder.Path())[0]), stored);
    EXPECT_NE(floorValues(last), stored);
    // The current room's placements lose the marks the calculation gave them.
    for (const LuminairePlacement& p : Panel().Rooms()[1].m_placements) EXPECT_EQ(p.selected, 0);
    // The stored calculation is the room as it stands.
    pv::test::ClearMessageBoxes();
    // The box of the calculation run was cleared just before, so any box found now comes from this
    // check.
    view->CheckCalculationCurrent();
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

// The example's ground floor, whose plan extent has its centre on a wall: the
// family's models need luminaires that light its floor, routes and points.
TEST_F(ExampleProject, InverseSearchOfAFamilyLightsTheGroundFloor)
{
    ASSERT_STREQ(Panel().Rooms()[0].m_name, "Planta baja");
    Panel().SetCurrentRoom(0);
    Panel().Refresh(1);
    // Declared outside the handler because the list control is gone once the dialog has closed,
    // while the rows are checked after the command.
    std::vector<CString> rows;
    pv::test::OnNextDialog(IDD_INVERSE_CALC, [&](CDialog& d) {
        auto& dlg = static_cast<CInverseCalcDlg&>(d);
        CString family;
        dlg.m_searchList.GetText(dlg.m_searchList.GetCurSel(), family);
        // The family is the one the dialog selects by itself; the test picks none. The byte E1 is
        // an accented a in the Windows code page, and the escape ends at the n, which is no
        // hexadecimal digit.
        EXPECT_STREQ(family, "Antip\xe1nico");
        pv::test::PressButton(&dlg, IDOK);
        // A failed ASSERT inside the lambda leaves only the lambda. The rows are then still empty,
        // and the check after the command ends the test.
        ASSERT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 120000));
        rows.resize(size_t(dlg.m_resultsList.GetCount()));
        for (size_t i = 0; i < rows.size(); ++i) dlg.m_resultsList.GetText(int(i), rows[i]);
        pv::test::PressKey(&dlg, VK_ESCAPE);
    });
    Command(ID_INVERSE_CALCULATION);
    // Per model: header, floor, two routes, two control points, an empty row.
    ASSERT_FALSE(rows.empty());
    // Zero rows would also divide evenly by 7, hence the separate check for an empty list. With 14
    // rows the blocks start at 0 and 7.
    ASSERT_EQ(rows.size() % 7, 0u);
    for (size_t b = 0; b < rows.size(); b += 7) {
        int luminaires = 0;
        // The luminaire count follows the first closing bracket and two spaces in the header: "A
        // (B)  12" gives 12.
        const char* count = std::strstr(rows[b], ")  ");
        ASSERT_NE(count, nullptr) << rows[b];
        ASSERT_EQ(std::sscanf(count, ")  %d", &luminaires), 1) << rows[b];
        EXPECT_GT(luminaires, 1) << rows[b];
        // Only the first seven characters are compared, since the rest of the row depends on the
        // calculated values.
        EXPECT_EQ(std::strncmp(rows[b + 1], "T255: (", 7), 0) << rows[b + 1];
        // The exit routes are lit.
        EXPECT_EQ(std::strstr(rows[b + 2], ": -"), nullptr) << rows[b + 2];
        EXPECT_EQ(std::strstr(rows[b + 3], ": -"), nullptr) << rows[b + 3];
    }
}

// Closing the inverse dialog without placing a layout leaves the room, and with it
// its stored calculation, as it was, even after a search with other inputs.
TEST_F(ExampleProject, AnInverseSearchNotPlacedKeepsTheRoomsResults)
{
    Panel().SetCurrentRoom(0);
    Panel().Refresh(1);
    // A normal calculation comes first, so that the room has stored results which the inverse
    // search could spoil.
    pv::test::QueueMessageBoxReply(IDOK);
    pv::test::OnNextDialog(IDD_CALC_ROOMS, [&](CDialog& d) {
        auto& dlg = static_cast<CCalcRoomsDlg&>(d);
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        EXPECT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000));
        pv::test::PressKey(&dlg, VK_ESCAPE);
    });
    Command(ID_CALCULATE_ROOMS);
    // A reference into the panel's rooms, not a copy, so the checks at the end read the room as
    // the inverse command left it.
    const CRoom& room = Panel().Rooms()[0];
    ASSERT_EQ(room.m_results, 1);
    const int gridPoints = room.m_gridPoints;
    // Reset after the calculation, so that a 1 at the end can only come from the inverse command.
    view->m_modified = 0;
    pv::test::ClearMessageBoxes();
    pv::test::OnNextDialog(IDD_INVERSE_CALC, [&](CDialog& d) {
        auto& dlg = static_cast<CInverseCalcDlg&>(d);
        // The dialog gets inputs of its own. The objective of 0.5 differs from the room's 1.0, so
        // the target check below would show it if the search wrote its inputs back to the room.
        pv::test::TypeText(&dlg, IDC_INVERSE_GRID_POINTS, "6");
        dlg.m_objectives.SetTextMatrix(0, 1, "0.5");
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        pv::test::PressButton(&dlg, IDOK);
        ASSERT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 120000));
        // Escape closes the dialog after a finished search without the place button having been
        // pressed.
        pv::test::PressKey(&dlg, VK_ESCAPE);
    });
    Command(ID_INVERSE_CALCULATION);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    EXPECT_EQ(room.m_results, 1);
    EXPECT_EQ(room.m_gridPoints, gridPoints);
    EXPECT_EQ(room.m_targetRoom, 1.0);
    EXPECT_EQ(view->m_modified, 0);
}

// Whether a pixel of the colour lies within r pixels of p.
bool ColourNear(const QImage& image, POINT p, int r, COLORREF colour)
{
    // COLORREF keeps red in the lowest byte and QRgb keeps it in the third, so the colour is
    // rebuilt from its components: pure red is 0x0000FF in one and 0xFF0000 in the other. The
    // masks below drop the alpha byte, which may differ between the two.
    const QRgb want = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // The area searched is a square of 2r + 1 pixels a side, 13 by 13 for r = 6. Positions outside
    // the image are skipped, so a point near the edge can be passed in.
    for (int y = p.y - r; y <= p.y + r; ++y)
        for (int x = p.x - r; x <= p.x + r; ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
    return false;
}

// A project built in memory with one square room and one model, so the search is small and its
// outcome does not depend on the example project.
class InverseCommand : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Start();
        CRoom room = SquareRoom(6);
        room.m_name = "Aula";
        room.m_gridPoints = 6;
        room.m_targetRoom = 1.0;
        room.m_models = {IsotropicModel("ISO", 1000)};
        // The rooms are replaced first, because the tabs and the refresh that follow are made from
        // them.
        view->m_panel.Rooms() = {room};
        view->RebuildRoomTabs();
        // The view takes an empty project name to mean that no project is open.
        view->m_panel.SetProjectName("OBRA.PRO");
        view->m_panel.Refresh(1);
        pv::test::ClearMessageBoxes();
    }
    QImage PlanPage()
    {
        view->m_panel.SetCurrentPage(1);
        // Switching to the page may not repaint it when it is already current, so the panel is
        // invalidated before each picture.
        view->m_panel.Invalidate(TRUE);
        return pv::test::GrabWindow(&view->m_panel);
    }
};

TEST_F(InverseCommand, ThePlacedLayoutIsInTheRoomAndOnItsPlan)
{
    // Taken before the command, while the room has no placements, to compare with the plan
    // afterwards.
    const QImage before = PlanPage();
    const CRoom& room = view->m_panel.Rooms()[0];
    view->m_modified = 0;
    // Queued in the order in which the boxes of the command will ask.
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::QueueMessageBoxReply(IDOK);
    pv::test::OnNextDialog(IDD_INVERSE_CALC, [&](CDialog& d) {
        auto& dlg = static_cast<CInverseCalcDlg&>(d);
        pv::test::PressButton(&dlg, IDC_INVERSE_BY_MODEL);
        pv::test::PressButton(&dlg, IDOK);
        ASSERT_TRUE(pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000));
        // The row must be selected before the place button is pressed, since the layout placed is
        // the one chosen in the list.
        pv::test::SelectItem(&dlg, IDC_INVERSE_RESULTS, 0);
        pv::test::PressButton(&dlg, IDC_INVERSE_PLACE);
    });
    Command(ID_INVERSE_CALCULATION);
    ASSERT_GT(room.m_placements.size(), 1u);
    EXPECT_EQ(room.m_models[0].placedCount, int(room.m_placements.size()));
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_TRUE(view->m_panel.IsReady());
    const QImage after = PlanPage();
    after.save(PV_BINARY_DIR "/inverse_placed_plan.png");
    const RECT box = view->m_panel.Layout().drawingBox;
    // Repeats the plan's mapping from room coordinates to pixels, starting at the lower left
    // corner of the drawing box, so that each placement can be looked up in the picture.
    const PlanViewport mapping(DeviceBox{box.left, box.bottom, box.right - box.left}, 1,
                               WorldBox{room.m_minX, room.m_minY, room.m_maxX, room.m_maxY});
    const COLORREF luminaire = view->m_project.m_pens[6].colour;
    for (const LuminairePlacement& p : room.m_placements) {
        const POINT at = mapping.ToDevice(p.position.x, p.position.y);
        // Six pixels of play allow for a symbol drawn around the position rather than on it. The
        // same spot must lack the colour in the earlier picture; otherwise a wall or label in that
        // colour could pass for a luminaire.
        EXPECT_TRUE(ColourNear(after, at, 6, luminaire)) << p.position.x << ", " << p.position.y;
        EXPECT_FALSE(ColourNear(before, at, 6, luminaire)) << p.position.x << ", " << p.position.y;
    }
}

}  // namespace
