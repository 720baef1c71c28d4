// A worker thread driving dialog controls through SendMessage while the dialog waits.
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/testhooks.h"
#include "platform/thread.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Covers worker threads that talk to controls, suspended threads, and the position and painting of
// progress bars. In the first test this template gives the dialog its list, bar, status text and
// buttons; Run starts a worker that reads and drives them through SendMessage. Cancel then asks
// the worker to stop and pumps messages until it ends. The dialog and the worker coordinate
// through an atomic state, and the test reads the worker's plain results after the dialog has
// closed.
const DlgTemplate kCalc{
    .id = 9101,
    .cx = 200,
    .cy = 100,
    .caption = "Calculation",
    .controls = {
        {.kind = CtlKind::ListBox, .id = 1000, .x = 5, .y = 5, .cx = 80, .cy = 60, .style = WS_TABSTOP | LBS_MULTIPLESEL},
        {.kind = CtlKind::Progress, .id = 1021, .x = 90, .y = 5, .cx = 100, .cy = 10},
        {.kind = CtlKind::LText, .id = 1005, .text = "", .x = 90, .y = 20, .cx = 100, .cy = 8},
        {.kind = CtlKind::PushButton, .id = 1041, .text = "Run", .x = 90, .y = 40, .cx = 40, .cy = 14},
        {.kind = CtlKind::PushButton, .id = 2, .text = "Cancel", .x = 140, .y = 40, .cx = 40, .cy = 14},
    }};

// The state goes from 0 (idle) to 1 (running); Cancel sets 2 to ask for a stop, and the worker
// stores 3 when its work is done.
class CalcDlg : public CDialog {
public:
    CalcDlg() : CDialog(9101) { OnCommandId(1041, [this]() { Start(); }); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListBox*>(GetDlgItem(1000));
        for (const char* s : {"r0", "r1", "r2", "r3"})
            list->AddString(s);
        // Rows 1 and 3 are the selection the worker must find again through LB_GETSEL.
        list->SetSel(1);
        list->SetSel(3);
        return TRUE;
    }
    void OnCancel() override
    {
        if (state.load() == 1) {
            state.store(2);
            // The worker's sends are served by this thread, so a wait that did not pump would
            // leave both threads waiting for each other. The dialog closes only after this wait,
            // while the controls still exist.
            worker->WaitPumping();
        }
        CDialog::OnCancel();
    }
    static UINT Work(void* p)
    {
        auto* d = static_cast<CalcDlg*>(p);
        d->workerThread = QThread::currentThread();
        d->progress->SendMessage(PBM_SETRANGE32, 0, 8);
        d->progress->SendMessage(PBM_SETSTEP, 1);
        for (int i = 0; i < 4; ++i)
            if (d->list->SendMessage(LB_GETSEL, WPARAM(i)) > 0)
                d->selected.push_back(i);
        // Ends on a stop request or after five steps. Five is below the range's end of 8, so the
        // bar cannot wrap and its position equals the number of steps.
        while (d->state.load() == 1 && d->steps < 5) {
            d->progress->SendMessage(PBM_STEPIT);
            ++d->steps;
        }
        // These sends come after the loop, possibly when Cancel is already waiting, so they too
        // depend on the dialog pumping.
        d->status->SendMessage(WM_SETTEXT, 0, LPARAM("done"));
        d->lastPos = int(d->progress->SendMessage(PBM_GETPOS));
        d->state.store(3);
        return 0;
    }
    void Start()
    {
        // The controls are looked up here, on the dialog's thread, before the worker exists; it
        // then only uses the stored pointers.
        progress = GetDlgItem(1021);
        list = GetDlgItem(1000);
        status = GetDlgItem(1005);
        // Must be set before the thread starts, or the worker could see 0 and skip its loop.
        state.store(1);
        worker.reset(AfxBeginThread(Work, this));
    }
    std::atomic<int> state{0};
    std::unique_ptr<CWinThread> worker;
    CWnd* progress = nullptr;
    CWnd* list = nullptr;
    CWnd* status = nullptr;
    int steps = 0;
    int lastPos = -1;
    std::vector<int> selected;
    QThread* workerThread = nullptr;
};

TEST(ThreadTest, WorkerSendsToControlsWhileTheDialogWaits)
{
    EnsureTestApp();
    pv::RegisterDialogTemplate(&kCalc);
    CalcDlg dlg;
    // Registered before DoModal, which does not return until the dialog has closed.
    pv::test::OnNextDialog(9101, [&](CDialog& d) {
        pv::test::PressButton(&d, 1041);
        // Cancel at once: the dialog waits for the worker, serving its sends meanwhile.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.state.load(), 3);
    EXPECT_NE(dlg.workerThread, QThread::currentThread());
    EXPECT_EQ(dlg.selected, (std::vector<int>{1, 3}));
    // How many steps fit in before the stop depends on timing, so the position is compared with
    // the count and not with a fixed number.
    EXPECT_EQ(dlg.lastPos, dlg.steps);
}

TEST(ThreadTest, ASuspendedThreadRunsOnlyOnceResumed)
{
    EnsureTestApp();
    std::atomic<int> runs{0};
    // A lambda without captures converts to a plain thread procedure; the counter therefore
    // travels through the void pointer.
    const AFX_THREADPROC count = [](void* p) -> UINT {
        ++*static_cast<std::atomic<int>*>(p);
        return 0;
    };
    {
        std::unique_ptr<CWinThread> never(AfxBeginThread(count, &runs, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        // Gives a thread that was wrongly started time to show itself in the counter.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(runs.load(), 0);
    }
    // Destroyed without being resumed: it ended without running.
    EXPECT_EQ(runs.load(), 0);
    std::unique_ptr<CWinThread> later(AfxBeginThread(count, &runs, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    // The return value is the suspend count before the call: 1 while suspended, then 0 when it is
    // already running.
    EXPECT_EQ(later->ResumeThread(), 1u);
    EXPECT_EQ(later->ResumeThread(), 0u);
    ASSERT_TRUE(later->WaitPumping(5000));
    EXPECT_EQ(runs.load(), 1);
}

TEST(ThreadTest, ProgressClampsAndWrapsPastTheEnd)
{
    EnsureTestApp();
    QWidget top;
    CWnd host;
    host.AttachWidget(&top, false);
    CProgressCtrl p;
    ASSERT_TRUE(p.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 10), &host, 1));
    p.SetRange32(0, 3);
    p.SetStep(1);
    // The cases build on each other: from 0 the steps give 1, 2 and 3, and the next one wraps to
    // 0, whereas SetPos clamps. The last case packs both limits into one parameter, 0 in the low
    // word and 1000 in the high word, so 700 then fits.
    const struct { const char* what; std::function<int()> act; int pos; } cases[] = {
        {"set above the range", [&]() { return p.SetPos(10); }, 3},
        {"set below the range", [&]() { return p.SetPos(-4); }, 0},
        {"step", [&]() { return p.StepIt(); }, 1},
        {"step", [&]() { return p.StepIt(); }, 2},
        {"step", [&]() { return p.StepIt(); }, 3},
        {"step past the end", [&]() { return p.StepIt(); }, 0},
        {"16-bit range message", [&]() { p.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 1000)); return p.SetPos(700); }, 700},
    };
    auto* bar = static_cast<QProgressBar*>(p.Widget());
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(p.GetPos(), c.pos) << c.what;
        // The Qt bar must show the same position as the control reports.
        EXPECT_EQ(bar->value(), c.pos) << c.what;
    }
}

// Counts the paint events of the widget it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so watching does not stop the
        // painting.
        return false;
    }
};

TEST(ThreadTest, AProgressBarIsPaintedAtOnceUnlessRedrawIsOff)
{
    EnsureTestApp();
    QWidget top;
    top.resize(120, 30);
    CWnd host;
    host.AttachWidget(&top, false);
    CProgressCtrl p;
    ASSERT_TRUE(p.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 10), &host, 1));
    p.SetRange32(0, 10);
    top.show();
    // The bar must be visible and its first paints done before the counter is installed, or they
    // would be counted too.
    ASSERT_TRUE(pv::test::PumpUntil([&] { return p.Widget()->isVisible(); }, 5000));
    QCoreApplication::processEvents();
    PaintCounter counter;
    p.Widget()->installEventFilter(&counter);
    // Work that does not return to the event loop still shows its progress.
    p.SetPos(5);
    EXPECT_EQ(counter.paints, 1);
    // With redraw off the new position paints nothing. Turning it on again only requests a paint,
    // which arrives through the event loop, so the count is still 1 here and reaches 2 after
    // pumping.
    p.SetRedraw(FALSE);
    p.SetPos(8);
    p.SetRedraw(TRUE);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(pv::test::PumpUntil([&] { return counter.paints == 2; }, 5000));
}

}  // namespace
