/*
 * Runs the room calculation on a worker thread and shows its progress from the window thread.
 * Starting saves the project, fills the job with room copies and resumes a thread that was created
 * suspended. The worker's calls change shared progress, selection and finished-room data under one
 * mutex, and a timer or a posted message makes the window thread copy that data into the controls
 * and rooms. A thread that has been started must go through WaitForWorker before the job is
 * refilled or the dialog goes away.
 */
#include "lighting/dialogs/calc_rooms_dlg.h"

#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_snapshot.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// Posted by the worker when what it shows must be seen at once (its end).
constexpr UINT kProgressMessage = WM_USER + 0x202;
// While a worker runs, its progress is shown every 50 ms.
constexpr UINT_PTR kProgressTimer = 1;
constexpr UINT kProgressInterval = 50;

}  // namespace

CCalcRoomsDlg::CCalcRoomsDlg() : CDialog(IDD_CALC_ROOMS)
{
    OnCommandId(IDC_CALC_RUN, [this] { OnStartStop(); });
    OnCommandId(IDC_CALC_ALL, [this] { OnSelectAll(); });
    OnCommandId(IDC_CALC_NONE, [this] { OnSelectNone(); });
    OnNotifyCode(IDC_CALC_ROOM_LIST, LBN_SELCHANGE, [this] { MirrorSelection(); });
}

CCalcRoomsDlg::~CCalcRoomsDlg()
{
    // The worker uses the dialog until it ends.
    if (m_runState == runRunning)
        m_runState = runStopRequested;
    WaitForWorker();
}

INT_PTR CCalcRoomsDlg::DoModal()
{
    const INT_PTR result = CDialog::DoModal();
    // Covers a dialog that was ended by some way other than OnCancel while the worker was still
    // running.
    if (m_runState == runRunning)
        m_runState = runStopRequested;
    WaitForWorker();
    return result;
}

BOOL CCalcRoomsDlg::OnInitDialog()
{
    // The base call comes first because the list and the other controls used below must be
    // attached to their windows.
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    if (m_rooms)
        for (const CRoom& room : *m_rooms)
            m_roomList.AddString(room.m_name);
    for (int i = 0; i < m_roomList.GetCount(); ++i)
        m_roomList.SetSel(i, TRUE);
    // SetSel sends no LBN_SELCHANGE, so a selection made by code has to be mirrored explicitly.
    MirrorSelection();
    SetDlgItemText(IDC_CALC_ROOMS_GROUP, KPWT(2) + ":");
    SetDlgItemText(IDC_CALC_TOTAL_LABEL, KPWT(2) + ":");
    SetDlgItemText(IDC_CALC_PARAMETERS_GROUP, KPWT(308) + ":");
    SetDlgItemText(IDC_CALC_PROGRESS_GROUP, KPWT(309) + ":");
    m_statusText.SetWindowText(KPWT(372));
    m_transparentOption.SetWindowText(KPWT(311));
    SetDlgItemText(IDC_CALC_ALL, KPWT(312));
    SetDlgItemText(IDC_CALC_NONE, KPWT(313));
    SetWindowText(KPWT(5));
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    m_runState = runIdle;
    ShowRunButton();
    ParkWorker();
    return TRUE;
}

void CCalcRoomsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CALC_STATUS, m_statusText);
    DDX_Control(dx, IDC_CALC_RUN, m_runButton);
    DDX_Control(dx, IDC_CALC_ROOM_PROGRESS, m_roomProgress);
    DDX_Control(dx, IDC_CALC_TOTAL_PROGRESS, m_totalProgress);
    DDX_Control(dx, IDC_CALC_TRANSPARENT, m_transparentOption);
    DDX_Control(dx, IDC_CALC_ROOM_LIST, m_roomList);
}

void CCalcRoomsDlg::OnStartStop()
{
    // A second press only requests the stop and returns. The worker ends at its own pace and the
    // window stays responsive.
    if (m_runState == runRunning || m_runState == runStopRequested) {
        m_runState = runStopRequested;
        return;
    }
    if (m_roomList.GetSelCount() <= 0) {
        AfxMessageBox(KPWT(373));
        return;
    }
    UpdateData(TRUE);
    // The results are kept beside the saved project: one that cannot be saved is not calculated.
    if (m_saveProject && m_saveProject(m_projectPath) != 0) {
        AfxMessageBox(KPWT(423) + "\n" + m_projectPath, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A worker that has set its end state may still be showing its last texts.
    WaitForWorker();
    m_transparent = m_transparentOption.GetCheck() == BST_CHECKED ? 1 : 0;
    // The job can be replaced here: the previous worker has ended and the parked thread, which
    // holds its address, has not been resumed.
    m_job = CalcRoomsJob();
    if (m_rooms)
        m_job.rooms = CalculationCopies(*m_rooms, m_programFolder);
    m_job.programFolder = m_programFolder;
    m_job.projectName = m_projectName;
    m_job.transparentObjects = m_transparent;
    m_job.threads = m_threads;
    m_job.host = this;
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        // Starts from the text now on screen, so a refresh before the worker's first report does
        // not blank the status.
        m_statusText.GetWindowText(m_progress.status);
        m_progress.roomPosition = 0;
        m_progress.totalPosition = 0;
    }
    m_progressPending = false;
    m_progressPosted = false;
    const int rooms = int(m_job.rooms.size());
    // Set before the thread is resumed. A very short run could otherwise set runStopped first and
    // have it overwritten with runRunning.
    m_runState = runRunning;
    if (!m_parkedThread)
        ParkWorker();
    // Moving the thread leaves m_parkedThread empty, ready for the one parked at the end of this
    // method.
    m_thread = std::move(m_parkedThread);
    m_thread->ResumeThread();

    // The worker's progress is shown later on this thread, so these come first.
    m_totalProgress.SetRange32(0, rooms);
    m_totalProgress.SetStep(1);
    m_totalProgress.SetPos(0);
    ShowRunButton();
    SetTimer(kProgressTimer, kProgressInterval);
    ParkWorker();
}

void CCalcRoomsDlg::ParkWorker()
{
    // It reads the job only once resumed, after the run before it has been waited for.
    m_parkedThread.reset(AfxBeginThread(CalcRoomsThreadProc, &m_job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
}

void CCalcRoomsDlg::OnSelectAll()
{
    for (int i = 0; i < m_roomList.GetCount(); ++i)
        m_roomList.SetSel(i, TRUE);
    MirrorSelection();
}

void CCalcRoomsDlg::OnSelectNone()
{
    for (int i = 0; i < m_roomList.GetCount(); ++i)
        m_roomList.SetSel(i, FALSE);
    MirrorSelection();
}

// The worker asks about each room as it comes to it, so changing the list during a run still
// affects the rooms it has not reached.
void CCalcRoomsDlg::MirrorSelection()
{
    std::lock_guard<std::mutex> lock(m_sharedMutex);
    // GetCount returns -1 on failure, which is treated as an empty list.
    m_selected.resize(size_t(std::max(0, m_roomList.GetCount())));
    for (size_t i = 0; i < m_selected.size(); ++i)
        m_selected[i] = m_roomList.GetSel(int(i)) > 0;
}

void CCalcRoomsDlg::OnOK()
{
    // Enter is also ignored after a stop has been requested, until the worker has set its end
    // state.
    if (m_thread && m_runState != runStopped)
        return;
    WaitForWorker();
    CDialog::OnOK();
}

void CCalcRoomsDlg::OnCancel()
{
    if (m_runState == runRunning || m_runState == runStopRequested)
        m_runState = runStopRequested;
    WaitForWorker();
    CDialog::OnCancel();
}

void CCalcRoomsDlg::WaitForWorker()
{
    if (!m_thread)
        return;
    // Messages are dispatched during the wait, so the window keeps working while the worker
    // finishes or its closing message is open.
    m_thread->WaitPumping();
    m_thread.reset();
    KillTimer(kProgressTimer);
    // What the worker showed last, and the rooms it finished.
    ShowProgress();
}

void CCalcRoomsDlg::ApplyDoneRooms()
{
    std::vector<DoneRoom> done;
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        // The swap keeps the lock short: the rooms are updated without it, and each report is
        // applied once.
        done.swap(m_doneRooms);
    }
    for (const DoneRoom& report : done) {
        if (!m_rooms || report.room < 0 || report.room >= int(m_rooms->size()))
            continue;
        CRoom& room = (*m_rooms)[size_t(report.room)];
        // Stops at the shorter of the two lists, in case the room's placements changed in number
        // since the copy was made.
        for (size_t i = 0; i < room.m_placements.size() && i < report.participation.size(); ++i)
            room.m_placements[i].selected = report.participation[i];
        // A failed write leaves the flag as it was, so a room with earlier results still counts as
        // having them.
        if (report.resultsWritten)
            room.m_results = 1;
    }
}

void CCalcRoomsDlg::ShowRunButton()
{
    m_runButton.SetIcon(LoadIconResource(m_runState == runRunning ? IDI_CALC_STOP : IDI_CALC_RUN));
}

CString CCalcRoomsDlg::LanguageText(int number)
{
    return KPWT(number);
}

bool CCalcRoomsDlg::IsRoomSelected(int room)
{
    std::lock_guard<std::mutex> lock(m_sharedMutex);
    return room >= 0 && room < int(m_selected.size()) && m_selected[size_t(room)];
}

void CCalcRoomsDlg::ChangeProgress(const std::function<void(Progress&)>& change, bool now)
{
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        // The change runs with the mutex held, so it must not call anything that locks
        // m_sharedMutex again.
        change(m_progress);
    }
    // The timer shows it; one message at most waits for the window thread.
    m_progressPending = true;
    // exchange returns the old value, so of two urgent changes made before the window thread
    // responds, the first posts a message and the second relies on it.
    if (now && !m_progressPosted.exchange(true))
        PostMessage(kProgressMessage);
}

void CCalcRoomsDlg::OnTimer(UINT_PTR id)
{
    if (id == kProgressTimer && m_progressPending)
        ShowProgress();
}

void CCalcRoomsDlg::ShowProgress()
{
    // Cleared before the data is read: a change arriving during the update sets it again and is
    // shown at the next tick. Clearing it afterwards could lose that change.
    m_progressPending = false;
    ApplyDoneRooms();
    Progress p;
    {
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        // Works from a copy, so the worker is not held up by the control calls below.
        p = m_progress;
    }
    CString shown;
    m_statusText.GetWindowText(shown);
    // Rewriting the same text at every tick would repaint the label for nothing.
    if (shown != p.status)
        m_statusText.SetWindowText(p.status);
    // The bars are painted with the dialog's next paint, not one by one at once.
    m_roomProgress.SetRedraw(FALSE);
    m_totalProgress.SetRedraw(FALSE);
    // The range is set before the position, because a progress bar limits a position to its
    // current range.
    m_roomProgress.SetRange32(0, p.roomUpper);
    m_roomProgress.SetPos(p.roomPosition);
    m_totalProgress.SetPos(p.totalPosition);
    m_roomProgress.SetRedraw(TRUE);
    m_totalProgress.SetRedraw(TRUE);
    ShowRunButton();
}

void CCalcRoomsDlg::SetStatusText(const CString& text)
{
    ChangeProgress([&](Progress& p) { p.status = text; });
}

void CCalcRoomsDlg::SetRoomProgressRange(int upper)
{
    ChangeProgress([&](Progress& p) {
        p.roomUpper = upper;
        p.roomPosition = 0;
    });
}

void CCalcRoomsDlg::SetRoomProgress(int position)
{
    ChangeProgress([&](Progress& p) { p.roomPosition = position; });
}

void CCalcRoomsDlg::SetTotalProgress(int position)
{
    ChangeProgress([&](Progress& p) { p.totalPosition = position; });
}

void CCalcRoomsDlg::StepTotalProgress()
{
    ChangeProgress([&](Progress& p) { ++p.totalPosition; });
}

void CCalcRoomsDlg::UpdateRunButton()
{
    // Changes no data; it asks for a prompt refresh, which also redraws the button from the run
    // state.
    ChangeProgress([](Progress&) {}, true);
}

void CCalcRoomsDlg::ShowMessage(const CString& text)
{
    // Called from the worker, this holds up the worker's thread until the box is closed, so
    // waiting for the worker includes waiting for the user's answer.
    AfxMessageBox(text);
}

void CCalcRoomsDlg::RoomDone(int room, const std::vector<int>& participation, bool resultsWritten)
{
    {
        // The lock ends with this block because ChangeProgress takes the same mutex, and the
        // report is queued before the refresh is requested.
        std::lock_guard<std::mutex> lock(m_sharedMutex);
        m_doneRooms.push_back({room, participation, resultsWritten});
    }
    ChangeProgress([](Progress&) {});
}

LRESULT CCalcRoomsDlg::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    if (message != kProgressMessage)
        return CDialog::WindowProc(message, w, l);
    // Cleared before showing, so an urgent change made meanwhile can post a new message.
    m_progressPosted = false;
    ShowProgress();
    return 0;
}
