// The room calculation run from its dialog against the same run of the worker
// with a host that shows nothing: over the installed example project and over the
// busy benchmark room. Both times run up to the completion message: the worker's
// from its start, the dialog's from pressing its run button, with its window
// thread waiting in an event loop as the modal dialog does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_rooms_dlg.h"
#include "lighting/dialogs/calc_snapshot.h"
#include "model/project.h"
#include "model/project_file.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "tests/lighting/test_calc_scene.h"

using namespace calc_test;

namespace {

constexpr int kThreads = 8;

// A program folder of the benchmark's own sharing the installation's catalogue and objects.
const CString& ProgramFolder()
{
    static const CString folder = [] {
        const TempDir& dir = ProcessTempDir();
        for (const char* name : {"Tessaro", "obj"})
            std::filesystem::create_directory_symlink(std::string(PV_PROGRAM_DIR "/") + name, dir.File(name));
        return CString(dir.Path().c_str());
    }();
    return folder;
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "calc_dialog_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pv::RegisterProgramResources();
    pv::SetApplicationTitle("Palvendo VX 2.0");
    pv::test::SetScripting(true);
    KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo";
}

const std::vector<CRoom>& Rooms(int set)
{
    static const std::vector<CRoom> example = [] {
        CProject project;
        project.m_baseFolder = ProgramFolder();
        std::vector<CRoom> rooms;
        ProjectFileMessage message;
        LoadProjectFile(PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro", project, rooms, message);
        return CalculationCopies(rooms, ProgramFolder());
    }();
    static const std::vector<CRoom> busy = {BusyRoom(SceneSize())};
    return set == 0 ? example : busy;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// A host that notes when the completion message has been shown.
template <class Host>
class TimedHost : public Host {
public:
    using Host::Host;
    void ShowMessage(const CString& text) override
    {
        Host::ShowMessage(text);
        m_shown = Clock::now();
        m_messageShown = true;
    }
    bool MessageShown() const { return m_messageShown; }
    Clock::time_point Shown() const { return m_shown; }

private:
    Clock::time_point m_shown;
    std::atomic<bool> m_messageShown{false};
};

// Before either run the machine rests as long as the dialog takes to be shown.
void Rest()
{
    pv::test::PumpUntil([] { return false; }, 20);
}

// The worker alone, its host showing nothing.
double WorkerRun(const std::vector<CRoom>& rooms)
{
    Rest();
    const auto start = Clock::now();
    TimedHost<RecordingCalcHost> host;
    CalcRoomsJob job;
    job.rooms = rooms;
    job.programFolder = ProgramFolder();
    job.projectName = "BENCH";
    job.threads = kThreads;
    job.host = &host;
    RunCalcRooms(job);
    return Seconds(start, host.Shown());
}

// The dialog's run, from its run button to its completion message.
double DialogRun(std::vector<CRoom>& rooms)
{
    TimedHost<CCalcRoomsDlg> dlg;
    dlg.m_rooms = &rooms;
    dlg.m_programFolder = ProgramFolder();
    dlg.m_projectName = "BENCH";
    dlg.m_threads = kThreads;
    double seconds = 0;
    pv::test::OnNextDialog(IDD_CALC_ROOMS, [&](CDialog&) {
        pv::test::ClearMessageBoxes();
        pv::test::QueueMessageBoxReply(IDOK);
        // Shown and painted before the user can press anything.
        Rest();
        const auto start = Clock::now();
        pv::test::PressButton(&dlg, IDC_CALC_RUN);
        while (!dlg.MessageShown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds = Seconds(start, dlg.Shown());
    });
    dlg.DoModal();
    return seconds;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each iteration runs the worker alone and the dialog, so both meet the same load
// of the machine; the time is the dialog's, the counters compare the two
// (medians over the iterations, the added share from each pair's ratio).
void BM_DialogAgainstWorker(benchmark::State& state)
{
    EnsureApplication();
    std::vector<CRoom> rooms = Rooms(int(state.range(0)));
    std::vector<double> worker, dialog, ratio;
    for (auto _ : state) {
        // Which runs first alternates, so neither always finds the files written.
        if (worker.size() % 2 == 0) {
            worker.push_back(WorkerRun(rooms));
            dialog.push_back(DialogRun(rooms));
        } else {
            dialog.push_back(DialogRun(rooms));
            worker.push_back(WorkerRun(rooms));
        }
        ratio.push_back(dialog.back() / worker.back());
        state.SetIterationTime(dialog.back());
    }
    state.counters["worker_ms"] = 1000 * Median(worker);
    state.counters["dialog_ms"] = 1000 * Median(dialog);
    state.counters["added_pct"] = 100 * (Median(ratio) - 1);
}

}  // namespace

// 0: the example project's three rooms; 1: the busy room.
BENCHMARK(BM_DialogAgainstWorker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

BENCHMARK_MAIN();
