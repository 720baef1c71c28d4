// The view's calculation commands on the installed example project.
#include <QFile>

#include <filesystem>

#include "lighting/dialogs/calc_rooms_dlg.h"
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
        for (const char* name : {"obj", "Tessaro"})
            ASSERT_TRUE(QFile::link(QString(PV_PROGRAM_DIR "/") + name, QString::fromUtf8((const char*)folder.File(name))));
        const CString copy = folder.File("Ejemplo.pro");
        ASSERT_TRUE(QFile::copy(PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro", QString::fromUtf8((const char*)copy)));
        pv::testing::StartAnswers answers;
        answers.openProject = true;
        answers.openPath = copy;
        Start(answers);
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
    Panel().SetCurrentRoom(1);
    for (const CRoom& room : Panel().Rooms()) ASSERT_EQ(room.m_results, 0) << room.m_name;
    bool drawnMeanwhile = true;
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
        const std::string grid = ReadAll(RoomFile(room, "recinto.dat"));
        ASSERT_EQ(grid.size(), size_t(8 * room.m_gridPoints * room.m_gridPoints)) << room.m_name;
        std::vector<double> values(size_t(room.m_gridPoints * room.m_gridPoints));
        std::memcpy(values.data(), grid.data(), grid.size());
        EXPECT_GT(*std::max_element(values.begin(), values.end()), 0.5) << room.m_name;
        EXPECT_EQ(ReadAll(RoomFile(room, "puntos.dat")).size(), 12u) << room.m_name;
        EXPECT_TRUE(std::filesystem::exists(RoomFile(room, "pro.dat"))) << room.m_name;
    }
    // The current room's placements lose the marks the calculation gave them.
    for (const LuminairePlacement& p : Panel().Rooms()[1].m_placements) EXPECT_EQ(p.selected, 0);
    // The stored calculation is the room as it stands.
    pv::test::ClearMessageBoxes();
    view->CheckCalculationCurrent();
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

}  // namespace
