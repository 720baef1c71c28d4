// The room calculation dialog: starting without a selection, a complete run, a
// stop in the middle of a room, a second run in the same dialog and Cancel while
// the worker runs.
#include <cstring>
#include <filesystem>

#include "lighting/dialogs/calc_rooms_dlg.h"
#include "lighting/result_files.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "tests/calc_dialogs/calc_dialog_fixture.h"

using namespace calc_test;

namespace {

// The tests fill rooms, open a modal CCalcRoomsDlg on them through Run and let a script press its
// buttons. The dialog works on the fixture's rooms through a pointer, so what a run leaves there,
// in saved and in the result folder can be checked once DoModal has returned. Calculation goes on
// in a worker, so scripts pump messages through StartAndWaitForProgress or Ended before they look
// at an outcome. Replies to message boxes are queued before Run, because the boxes come up while
// the script is still pumping.
class CalcRoomsDialog : public CalcDialogTest {
protected:
    void SetUp() override
    {
        CalcDialogTest::SetUp();
        rooms = {BusyRoom(SceneSize())};
        // The name is part of the path that ResultFile builds, so both must stay the same.
        rooms[0].m_name = "Nave";
    }
    // The dialog over the rooms, run with the script; the result of DoModal.
    INT_PTR Run(int threads, std::function<void(CCalcRoomsDlg&)> script)
    {
        CCalcRoomsDlg dlg;
        dlg.m_rooms = &rooms;
        dlg.m_projectPath = "obra.pro";
        // Records each save and answers with saveResult: 0 lets the run go on, 1 makes the dialog
        // refuse it.
        dlg.m_saveProject = [this](const char* path) {
            saved.push_back(path);
            return saveResult;
        };
        dlg.m_programFolder = folder.Path();
        dlg.m_projectName = "OBRA.PRO";
        // Tests that calculate nothing pass 0. Those that must catch a room half done pass 1, and
        // the complete run passes 8.
        dlg.m_threads = threads;
        // The script has to be registered before DoModal, which blocks until the dialog closes.
        // Capturing it by reference holds because it runs before Run returns.
        pv::test::OnNextDialog(IDD_CALC_ROOMS, [&](CDialog& d) { script(static_cast<CCalcRoomsDlg&>(d)); });
        return dlg.DoModal();
    }
    // False when the time runs out. A dialog that was never started is runIdle, not runStopped, so
    // this cannot succeed before a first run.
    static bool Ended(CCalcRoomsDlg& dlg)
    {
        return pv::test::PumpUntil([&] { return dlg.GetRunState() == runStopped; }, 60000);
    }
    // Starts a run and waits until the room under way has made some progress.
    static void StartAndWaitForProgress(CCalcRoomsDlg& dlg)
    {
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        // A failed ASSERT leaves only this helper; the calling script goes on.
        ASSERT_EQ(dlg.GetRunState(), runRunning);
        ASSERT_TRUE(pv::test::PumpUntil([&] { return dlg.m_roomProgress.GetPos() > 0; }, 60000));
    }
    // Compares handles, so it relies on LoadIconResource giving the same handle for the same icon
    // each time.
    static bool ShowsIcon(CCalcRoomsDlg& dlg, UINT icon) { return dlg.m_runButton.GetIcon() == LoadIconResource(icon); }
    std::string ResultFile(const char* name) const
    {
        return Resolved(RoomResultFolder(folder.Path(), "Calculos", "OBRA.PRO", "Nave") + "\\" + name);
    }

    std::vector<CRoom> rooms;
    std::vector<CString> saved;
    int saveResult = 0;
};

TEST_F(CalcRoomsDialog, OpensWithEveryRoomSelectedAndRefusesToStartWithNone)
{
    rooms.push_back(SquareRoom(4));
    rooms[1].m_name = "Aula";
    Run(0, [&](CCalcRoomsDlg& dlg) {
        // Without an installed language a text appears as T and its number, which lets the tests
        // name texts exactly.
        EXPECT_STREQ(Text(dlg), "T5");
        ASSERT_EQ(dlg.m_roomList.GetCount(), 2);
        EXPECT_EQ(dlg.m_roomList.GetSelCount(), 2);
        EXPECT_TRUE(ShowsIcon(dlg, IDI_CALC_RUN));
        pv::test::PressButton(&dlg, IDC_CALC_NONE);
        EXPECT_EQ(dlg.m_roomList.GetSelCount(), 0);
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        EXPECT_EQ(ShownTexts(), std::vector<CString>{"T373"});
        EXPECT_EQ(dlg.GetRunState(), runIdle);
        EXPECT_FALSE(dlg.WorkerAlive());
        pv::test::PressButton(&dlg, IDC_CALC_ALL);
        EXPECT_EQ(dlg.m_roomList.GetSelCount(), 2);
    });
    // The refusal comes before the project is saved, so the callback was never reached.
    EXPECT_TRUE(saved.empty());
}

TEST_F(CalcRoomsDialog, AProjectThatCannotBeSavedIsToldAndNotCalculated)
{
    saveResult = 1;
    Run(0, [&](CCalcRoomsDlg& dlg) {
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        EXPECT_EQ(ShownTexts(), std::vector<CString>{"T423\nobra.pro"});
        EXPECT_EQ(dlg.GetRunState(), runIdle);
        EXPECT_FALSE(dlg.WorkerAlive());
    });
    // One attempt to save, and no second try after the failure.
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_FALSE(pv::FileExists(ResultFile("puntos.dat").c_str()));
}

TEST_F(CalcRoomsDialog, StopInTheMiddleKeepsThePreviousResultsOfTheRoom)
{
    // Answers the T281 box that ends a complete run.
    pv::test::QueueMessageBoxReply(IDOK);
    const INT_PTR closed = Run(8, [&](CCalcRoomsDlg& dlg) {
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        ASSERT_TRUE(Ended(dlg));
        // Enter closes the dialog once the run is over.
        pv::test::PressKey(&dlg, VK_RETURN);
    });
    EXPECT_EQ(closed, IDOK);
    ASSERT_EQ(rooms[0].m_results, 1);
    EXPECT_EQ(ShownTexts(), std::vector<CString>{"T281"});
    EXPECT_EQ(saved, std::vector<CString>{"obra.pro"});
    const std::string before = ReadAll(ResultFile("recinto.dat"));
    // One double for each of 100 x 100 points, 80000 bytes. This also keeps the later comparison
    // from passing on two empty files.
    ASSERT_EQ(before.size(), size_t(8 * 100 * 100));

    // A changed room calculated again, stopped before it is done: its files and
    // flags stay as the first run left them.
    rooms[0].m_maintenance = 0.5;
    // 5 is a marker: if the stopped run wrote these flags, the last loop would find another value.
    for (LuminairePlacement& p : rooms[0].m_placements) p.selected = 5;
    pv::test::ClearMessageBoxes();
    Run(1, [&](CCalcRoomsDlg& dlg) {
        StartAndWaitForProgress(dlg);
        EXPECT_TRUE(ShowsIcon(dlg, IDI_CALC_STOP));
        SavePicture(dlg, "calc_rooms_running.png");
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        // The worker may need time to notice the stop, so only the end of runRunning is certain
        // here; Ended waits for the rest.
        EXPECT_NE(dlg.GetRunState(), runRunning);
        ASSERT_TRUE(Ended(dlg));
        // The end is shown soon after.
        EXPECT_TRUE(pv::test::PumpUntil([&] { return Text(dlg.m_statusText) == "T372:"; }, 5000));
        EXPECT_TRUE(ShowsIcon(dlg, IDI_CALC_RUN));
        EXPECT_STREQ(Text(dlg.m_statusText), "T372:");
        EXPECT_EQ(dlg.m_roomProgress.GetPos(), 0);
        EXPECT_EQ(dlg.m_totalProgress.GetPos(), 0);
    });
    // A stopped run ends without the T281 box.
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_EQ(rooms[0].m_results, 1);
    EXPECT_EQ(ReadAll(ResultFile("recinto.dat")), before);
    for (const LuminairePlacement& p : rooms[0].m_placements) ASSERT_EQ(p.selected, 5);
}

TEST_F(CalcRoomsDialog, ARoomDeselectedBeforeTheWorkerReachesItIsSkipped)
{
    rooms.push_back(SquareRoom(4));
    rooms[1].m_name = "Aula";
    rooms[1].m_models = {IsotropicModel("ISO", 1000)};
    // With a model and a luminaire of its own the second room could be calculated, so only the
    // deselection explains its missing results.
    rooms[1].m_placements = {Placement(2, 2, 2.5, 1)};
    rooms[1].CountLuminairesPerModel();
    pv::test::QueueMessageBoxReply(IDOK);
    Run(1, [&](CCalcRoomsDlg& dlg) {
        StartAndWaitForProgress(dlg);
        // The selection is cleared while the first room is under way. That room is still finished,
        // and the second is found deselected when its turn comes.
        pv::test::PressButton(&dlg, IDC_CALC_NONE);
        ASSERT_TRUE(Ended(dlg));
        pv::test::PressButton(&dlg, IDCANCEL);
    });
    EXPECT_EQ(rooms[0].m_results, 1);
    EXPECT_EQ(rooms[1].m_results, 0);
    EXPECT_FALSE(std::filesystem::exists(
        Resolved(RoomResultFolder(folder.Path(), "Calculos", "OBRA.PRO", "Aula") + "\\puntos.dat")));
    EXPECT_EQ(ShownTexts(), std::vector<CString>{"T281"});
}

TEST_F(CalcRoomsDialog, RunsAgainInTheSameDialog)
{
    rooms = {SquareRoom(4)};
    rooms[0].m_name = "Nave";
    rooms[0].m_models = {IsotropicModel("ISO", 1000)};
    rooms[0].m_placements = {Placement(2, 2, 2.5, 1)};
    rooms[0].CountLuminairesPerModel();
    // One reply for the closing box of each run.
    pv::test::QueueMessageBoxReply(IDOK);
    pv::test::QueueMessageBoxReply(IDOK);
    std::vector<double> grids[2];
    Run(1, [&](CCalcRoomsDlg& dlg) {
        for (int run = 0; run < 2; ++run) {
            rooms[0].m_maintenance = run == 0 ? 1.0 : 0.5;
            pv::test::PressButton(&dlg, IDC_CALC_RUN);
            // The state is still runStopped from the first run when the second starts, so this
            // wait works only because the press itself sets a new state.
            ASSERT_TRUE(Ended(dlg));
            // The closing box can come after the state has changed. Clearing without this wait
            // could leave the first run's box to be taken for the second's.
            ASSERT_TRUE(pv::test::PumpUntil([] { return !pv::test::ShownMessageBoxes().empty(); }, 60000));
            pv::test::ClearMessageBoxes();
            const std::string bytes = ReadAll(ResultFile("recinto.dat"));
            grids[run].resize(bytes.size() / sizeof(double));
            std::memcpy(grids[run].data(), bytes.data(), grids[run].size() * sizeof(double));
        }
    });
    // The second run calculated the room as it was then.
    ASSERT_FALSE(grids[0].empty());
    // Results scale with the maintenance factor: going from 1.0 to 0.5 must halve each value, so
    // 200 would become 100.
    ASSERT_EQ(grids[1].size(), grids[0].size());
    for (size_t i = 0; i < grids[0].size(); ++i)
        ASSERT_DOUBLE_EQ(grids[1][i], 0.5 * grids[0][i]) << i;
    // A grid of zeros would also pass the halving check, so a point in the middle must be lit.
    EXPECT_GT(grids[0][grids[0].size() / 2], 0.0);
    EXPECT_EQ(rooms[0].m_results, 1);
}

TEST_F(CalcRoomsDialog, CancelWhileRunningClosesOnlyAfterTheWorkerHasEnded)
{
    const INT_PTR result = Run(1, [&](CCalcRoomsDlg& dlg) {
        StartAndWaitForProgress(dlg);
        // Enter does not close the dialog under its worker.
        pv::test::PressKey(&dlg, VK_RETURN);
        EXPECT_TRUE(dlg.WorkerAlive());
        EXPECT_TRUE(dlg.IsWindowVisible());
        pv::test::PressButton(&dlg, IDCANCEL);
        // The press returns only when the worker is gone, so no pumping is needed before this
        // check.
        EXPECT_FALSE(dlg.WorkerAlive());
        EXPECT_EQ(dlg.GetRunState(), runStopped);
    });
    EXPECT_EQ(result, IDCANCEL);
    // A cancelled first run leaves neither flag nor file, and no box announces it.
    EXPECT_EQ(rooms[0].m_results, 0);
    EXPECT_FALSE(std::filesystem::exists(ResultFile("puntos.dat")));
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(CalcRoomsDialog, PicturesInSpanishAndEnglish)
{
    rooms.push_back(SquareRoom(4));
    rooms[1].m_name = "Aula";
    for (int language : {0, 1}) {
        // Chosen before the dialog is built, so that its texts come from this language.
        InstalledLanguage(language);
        Run(0, [&](CCalcRoomsDlg& dlg) {
            EXPECT_STREQ(Text(dlg), KPWT(5));
            SavePicture(dlg, language == 0 ? "calc_rooms_es.png" : "calc_rooms_en.png");
        });
    }
}

}  // namespace
