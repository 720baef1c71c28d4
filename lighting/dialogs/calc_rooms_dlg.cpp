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

// Sent by the worker to the dialog when a room is done; lParam: a RoomReport.
constexpr UINT kRoomDoneMessage = WM_USER + 0x200;

struct RoomReport {
    int room;
    const std::vector<int>* participation;
    bool resultsWritten;
};

}  // namespace

CCalcRoomsDlg::CCalcRoomsDlg() : CDialog(IDD_CALC_ROOMS)
{
    OnCommandId(IDC_CALC_RUN, [this] { OnStartStop(); });
    OnCommandId(IDC_CALC_ALL, [this] { OnSelectAll(); });
    OnCommandId(IDC_CALC_NONE, [this] { OnSelectNone(); });
}

CCalcRoomsDlg::~CCalcRoomsDlg()
{
    // The worker uses the dialog until it ends.
    if (m_runState == runRunning)
        m_runState = runStopRequested;
    WaitForWorker();
}

BOOL CCalcRoomsDlg::OnInitDialog()
{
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
    UpdateRunButton();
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
    if (m_runState == runRunning || m_runState == runStopRequested) {
        m_runState = runStopRequested;
        return;
    }
    if (m_roomList.GetSelCount() <= 0) {
        AfxMessageBox(KPWT(373));
        return;
    }
    UpdateData(TRUE);
    if (m_saveProject)
        m_saveProject(m_projectPath);
    // A worker that has set its end state may still be showing its last texts.
    WaitForWorker();
    const int rooms = m_rooms ? int(m_rooms->size()) : 0;
    m_totalProgress.SetRange32(0, rooms);
    m_totalProgress.SetStep(1);
    m_totalProgress.SetPos(0);
    m_runState = runRunning;
    m_transparent = m_transparentOption.GetCheck() == BST_CHECKED ? 1 : 0;
    UpdateRunButton();

    m_job = CalcRoomsJob();
    if (m_rooms)
        m_job.rooms = CalculationCopies(*m_rooms, m_programFolder);
    m_job.programFolder = m_programFolder;
    m_job.projectName = m_projectName;
    m_job.transparentObjects = m_transparent;
    m_job.threads = m_threads;
    m_job.host = this;
    m_shownRoomPosition = -1;
    m_thread.reset(AfxBeginThread(CalcRoomsThreadProc, &m_job));
}

void CCalcRoomsDlg::OnSelectAll()
{
    for (int i = 0; i < m_roomList.GetCount(); ++i)
        m_roomList.SetSel(i, TRUE);
}

void CCalcRoomsDlg::OnSelectNone()
{
    for (int i = 0; i < m_roomList.GetCount(); ++i)
        m_roomList.SetSel(i, FALSE);
}

void CCalcRoomsDlg::OnOK()
{
    if (m_thread)
        return;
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
    m_thread->WaitPumping();
    m_thread.reset();
}

void CCalcRoomsDlg::UpdateRunButton()
{
    const HICON icon = LoadIconResource(m_runState == runRunning ? IDI_CALC_STOP : IDI_CALC_RUN);
    m_runButton.SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(icon));
}

CString CCalcRoomsDlg::LanguageText(int number)
{
    return KPWT(number);
}

bool CCalcRoomsDlg::IsRoomSelected(int room)
{
    return m_roomList.SendMessage(LB_GETSEL, WPARAM(room)) > 0;
}

void CCalcRoomsDlg::SetStatusText(const CString& text)
{
    m_statusText.SendMessage(WM_SETTEXT, 0, LPARAM(static_cast<const char*>(text)));
}

void CCalcRoomsDlg::SetRoomProgressRange(int upper)
{
    m_roomProgress.SendMessage(PBM_SETRANGE32, 0, LPARAM(upper));
    m_roomProgress.SendMessage(PBM_SETSTEP, 1);
    m_shownRoomPosition = -1;
}

void CCalcRoomsDlg::SetRoomProgress(int position)
{
    // The bar is only told of a position it does not show yet.
    if (m_shownRoomPosition.exchange(position) == position)
        return;
    m_roomProgress.SendMessage(PBM_SETPOS, WPARAM(position));
}

void CCalcRoomsDlg::SetTotalProgress(int position)
{
    m_totalProgress.SendMessage(PBM_SETPOS, WPARAM(position));
}

void CCalcRoomsDlg::StepTotalProgress()
{
    m_totalProgress.SendMessage(PBM_STEPIT);
}

void CCalcRoomsDlg::ShowMessage(const CString& text)
{
    AfxMessageBox(text);
}

void CCalcRoomsDlg::RoomDone(int room, const std::vector<int>& participation, bool resultsWritten)
{
    RoomReport report{room, &participation, resultsWritten};
    SendMessage(kRoomDoneMessage, 0, LPARAM(&report));
}

LRESULT CCalcRoomsDlg::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    if (message != kRoomDoneMessage)
        return CDialog::WindowProc(message, w, l);
    // On this thread: the room's marks and its results flag.
    const RoomReport& report = *reinterpret_cast<const RoomReport*>(l);
    if (!m_rooms || report.room < 0 || report.room >= int(m_rooms->size()))
        return 0;
    CRoom& room = (*m_rooms)[size_t(report.room)];
    const std::vector<int>& marks = *report.participation;
    for (size_t i = 0; i < room.m_placements.size() && i < marks.size(); ++i)
        room.m_placements[i].selected = marks[i];
    if (report.resultsWritten)
        room.m_results = 1;
    return 0;
}
