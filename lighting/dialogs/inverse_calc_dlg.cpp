/*
 * Lets the user run a layout search for one room on a worker thread and put one of its results
 * into the room. The room's values fill the controls; a run checks them, writes them back, copies
 * the room into m_job and starts the thread. The worker reports through sent messages, so the
 * result list, m_candidates and m_layouts change on the dialog's thread. m_runState is shared by
 * both threads and carries the stop request. WaitForWorker has to come before m_job is refilled,
 * the room receives a layout or the dialog goes away.
 */
#include "lighting/dialogs/inverse_calc_dlg.h"

#include <algorithm>
#include <cmath>

#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_snapshot.h"
#include "lighting/dialogs/format_check.h"
#include "lighting/dialogs/inverse_result_rows.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// Sent by the search to the dialog when a model is done; lParam: its InverseModelResult.
constexpr UINT kModelDoneMessage = WM_USER + 0x201;

// Digits, "." and a "-" in first place only, as an objective cell may hold.
bool IsObjectiveText(const CString& text)
{
    // A leading minus passes here, so "-5" gets as far as the sign check in ValidateInputs and its
    // own message.
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0)))
            return false;
    }
    return true;
}

// Whether a vertex of the outline (four values each: x, y, arc number, height) starts an arc.
bool OutlineHasArc(const CRoom& room)
{
    // Index 2 is the first vertex's arc number, 6 the second's, 10 the third's.
    for (size_t i = 2; i < room.m_outline.size(); i += 4)
        if (room.m_outline[i] > 0.1)
            return true;
    return false;
}

}  // namespace

CInverseCalcDlg::CInverseCalcDlg() : CDialog(IDD_INVERSE_CALC)
{
    // A radio button reports a quick second click as BN_DOUBLECLICKED, so both codes lead to the
    // same handler.
    for (UINT code : {BN_CLICKED, BN_DOUBLECLICKED}) {
        OnNotifyCode(IDC_INVERSE_BY_FAMILY, code, [this] { OnFamilySearch(); });
        OnNotifyCode(IDC_INVERSE_BY_MODEL, code, [this] { OnModelSearch(); });
    }
    OnCommandId(IDC_INVERSE_PLACE, [this] { OnPlaceSolution(); });
}

CInverseCalcDlg::~CInverseCalcDlg()
{
    // The search uses the dialog until it ends.
    if (m_runState == runRunning)
        m_runState = runStopRequested;
    WaitForWorker();
}

INT_PTR CInverseCalcDlg::DoModal()
{
    const INT_PTR result = CDialog::DoModal();
    // Covers a closing that went through neither OnCancel nor OnPlaceSolution, which do their own
    // waiting.
    if (m_runState == runRunning)
        m_runState = runStopRequested;
    WaitForWorker();
    return result;
}

BOOL CInverseCalcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_INVERSE_BY_FAMILY, KPWT(314));
    SetDlgItemText(IDC_INVERSE_BY_MODEL, KPWT(113));
    SetDlgItemText(IDC_INVERSE_GRID_ONLY, KPWT(315));
    SetDlgItemText(IDC_INVERSE_MIXED, KPWT(316));
    // One row for the room and one for each route and control point: 2 routes and 3 points give 6.
    const int rows = 1 + int(m_room->m_routes.size() + m_room->m_controlPoints.size());
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
        int widths[2] = {85, 14};
        KPWRedimGrid(&m_objectives, widths, 2, rows);
    }
    m_maintenance = m_room->m_maintenance;
    m_mountingHeight = m_room->m_height;
    m_workPlane = m_room->m_workPlane;
    m_gridPoints = m_room->m_gridPoints;
    m_routePoints = m_room->m_routePoints;
    m_searchMode = 0;
    m_distribution = 0;
    UpdateData(FALSE);
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    m_runButton.SetIcon(LoadIconResource(IDI_CALC_RUN));
    static_cast<CButton*>(GetDlgItem(IDC_INVERSE_PLACE))->SetIcon(LoadIconResource(IDI_PLACE_LAYOUT));
    const CString catalogue = m_language == 0 ? "Luminarias.vqd" : m_language == 1 ? "Luminarias1.vqd" : "";
    if (!catalogue.IsEmpty())
        m_catalogue.Open(m_baseFolder + CRoom::GetDataFolderName() + catalogue);
    FillSearchList();
    if (m_room->m_models.empty())
        GetDlgItem(IDC_INVERSE_BY_MODEL)->EnableWindow(FALSE);
    if (OutlineHasArc(*m_room))
        GetDlgItem(IDC_INVERSE_MIXED)->EnableWindow(FALSE);
    m_runState = runIdle;
    FillObjectives();
    SetDlgItemText(IDC_INVERSE_DATA_GROUP, KPWT(317) + ":");
    SetDlgItemText(IDC_INVERSE_OBJECTIVES_GROUP, KPWT(287) + ":");
    SetDlgItemText(IDC_INVERSE_SEARCH_GROUP, KPWT(318));
    SetDlgItemText(IDC_INVERSE_DISTRIBUTION_GROUP, KPWT(319) + ":");
    SetDlgItemText(IDC_INVERSE_RESULTS_GROUP, KPWT(320) + ":");
    SetDlgItemText(IDC_INVERSE_MAINTENANCE_LABEL, KPWT(256) + ": [0,1]");
    SetDlgItemText(IDC_INVERSE_MOUNTING_LABEL, KPWT(321) + ": (m.)");
    SetDlgItemText(IDC_INVERSE_WORK_PLANE_LABEL, KPWT(21) + " (m.)");
    SetDlgItemText(IDC_INVERSE_GRID_POINTS_LABEL, KPWT(272) + ":");
    SetDlgItemText(IDC_INVERSE_ROUTE_POINTS_LABEL, KPWT(273) + ":");
    SetDlgItemText(IDC_INVERSE_TRANSPARENT, KPWT(311));
    SetWindowText(KPWT(303));
    return TRUE;
}

// The row order is a contract with ValidateInputs, which reads the cells back by position: row 0
// is the room, rows 1 to R the routes, the rest the control points. With R = 2, the first control
// point is in row 3.
void CInverseCalcDlg::FillObjectives()
{
    const CRoom& room = *m_room;
    const size_t R = room.m_routes.size(), C = room.m_controlPoints.size();
    m_objectives.SetRows(long(1 + R + C));
    auto row = [&](size_t r, const CString& name, double objective) {
        m_objectives.SetTextMatrix(long(r), 0, name);
        m_objectives.SetTextMatrix(long(r), 1, pv::FormatDouble(objective, 2));
    };
    row(0, room.m_name, room.m_targetRoom);
    for (size_t i = 0; i < R; ++i)
        row(1 + i, room.m_routes[i].name, room.m_routes[i].requiredIlluminance);
    for (size_t i = 0; i < C; ++i)
        row(1 + R + i, room.m_controlPoints[i].name, room.m_controlPoints[i].requiredIlluminance);
    // Every row scrolls: the first one is the top.
    m_objectives.SetTopRow(0);
}

void CInverseCalcDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_runButton);
    DDX_Control(dx, IDC_INVERSE_STATUS, m_statusText);
    DDX_Control(dx, IDC_INVERSE_RESULTS, m_resultsList);
    DDX_Control(dx, IDC_INVERSE_SEARCH_LIST, m_searchList);
    DDX_Control(dx, IDC_INVERSE_OBJECTIVES, m_objectives);
    DDX_Text(dx, IDC_INVERSE_MAINTENANCE, m_maintenance);
    DDX_Text(dx, IDC_INVERSE_MOUNTING, m_mountingHeight);
    DDX_Text(dx, IDC_INVERSE_WORK_PLANE, m_workPlane);
    // DDX_Radio stores the position of the checked button within its group, counted from the named
    // first one, so the button order in the dialog resource has to agree with the mode values: 0
    // family, 1 model.
    DDX_Radio(dx, IDC_INVERSE_BY_FAMILY, m_searchMode);
    DDX_Radio(dx, IDC_INVERSE_GRID_ONLY, m_distribution);
    DDX_Text(dx, IDC_INVERSE_GRID_POINTS, m_gridPoints);
    DDX_Text(dx, IDC_INVERSE_ROUTE_POINTS, m_routePoints);
    DDX_Check(dx, IDC_INVERSE_TRANSPARENT, m_transparent);
}

void CInverseCalcDlg::OnFamilySearch()
{
    m_searchMode = 0;
    FillSearchList();
}

void CInverseCalcDlg::OnModelSearch()
{
    m_searchMode = 1;
    FillSearchList();
}

void CInverseCalcDlg::FillSearchList()
{
    m_searchList.ResetContent();
    if (m_searchMode == 0) {
        m_catalogue.OrderByName("FAMILIA");
        for (m_catalogue.First(); !m_catalogue.AtEnd(); m_catalogue.Next()) {
            const CString family = m_catalogue.GetValueText("FAMILIA");
            // Many records can share a family, so a name already listed is skipped; the list box
            // search ignores case.
            if (m_searchList.FindStringExact(-1, family) == LB_ERR)
                m_searchList.AddString(family);
        }
    } else {
        // ModelsToTry uses the selected row directly as an index into m_models, so the rows have
        // to stay in this order.
        for (const LuminaireModel& model : m_room->m_models)
            m_searchList.AddString(model.MODELO);
    }
    m_searchList.SetCurSel(0);
}

// All checks come before the first write, so a rejected input leaves the room as it was. The
// cells' characters are tested for every row before the values are. The mounting height is checked
// here but not stored in the room; it reaches the search through m_job.
int CInverseCalcDlg::ValidateInputs()
{
    if (!UpdateData(TRUE))
        return 0;
    const long rows = m_objectives.GetRows();
    std::vector<double> objectives;
    for (long r = 0; r < rows; ++r)
        if (!IsObjectiveText(m_objectives.GetTextMatrix(r, 1))) {
            AfxMessageBox(KPWT(238));
            return 0;
        }
    for (long r = 0; r < rows; ++r) {
        const double value = pv::ParseDouble(m_objectives.GetTextMatrix(r, 1));
        // A number too long for a double is no objective either.
        if (!std::isfinite(value)) {
            AfxMessageBox(KPWT(238));
            return 0;
        }
        if (value < 0) {
            AfxMessageBox(KPWT(239));
            return 0;
        }
        objectives.push_back(value);
    }
    // Tested in this order, and the first failure alone is reported. Together the heights must
    // satisfy 0 <= work plane <= mounting <= room height: in a 3 m room with mounting 2.8, a work
    // plane of 2.9 shows text 242.
    const struct {
        bool valid;
        int text;
    } checks[] = {
        {m_maintenance > 0 && m_maintenance <= 1, 240},
        {m_mountingHeight > 0 && m_mountingHeight <= m_room->m_height, 241},
        {m_workPlane >= 0 && m_workPlane <= m_mountingHeight, 242},
        {m_gridPoints > 0, 243},
        {m_routePoints > 0, 244},
        {m_gridPoints <= CRoom::kMaxGridPoints && m_routePoints <= CRoom::kMaxRoutePoints, 456},
    };
    for (const auto& check : checks)
        if (!check.valid) {
            AfxMessageBox(KPWT(check.text));
            return 0;
        }
    CRoom& room = *m_room;
    const size_t R = room.m_routes.size();
    room.m_targetRoom = objectives[0];
    for (size_t i = 0; i < R; ++i)
        room.m_routes[i].requiredIlluminance = objectives[1 + i];
    for (size_t i = 0; i < room.m_controlPoints.size() && 1 + R + i < objectives.size(); ++i)
        room.m_controlPoints[i].requiredIlluminance = objectives[1 + R + i];
    room.m_maintenance = m_maintenance;
    room.m_workPlane = m_workPlane;
    room.m_gridPoints = m_gridPoints;
    room.m_routePoints = m_routePoints;
    return 1;
}

std::vector<LuminaireModel> CInverseCalcDlg::ModelsToTry()
{
    const int chosen = m_searchList.GetCurSel();
    if (chosen < 0)
        return {};
    if (m_searchMode == 1) {
        if (chosen >= int(m_room->m_models.size()))
            return {};
        return {m_room->m_models[size_t(chosen)]};
    }
    CString family;
    m_searchList.GetText(chosen, family);
    return FamilyModels(m_catalogue, family, KPWT(427), KPWT(428));
}

// The base method is not called, so Enter does not close the dialog; PlaceLayout calls it when a
// layout has been placed.
void CInverseCalcDlg::OnOK()
{
    OnCalculate();
}

void CInverseCalcDlg::OnCalculate()
{
    // While a search is running or stopping, the button only asks for the stop; a new search needs
    // another press after the end state is set.
    if (m_runState == runRunning || m_runState == runStopRequested) {
        m_runState = runStopRequested;
        return;
    }
    if (!ValidateInputs())
        return;
    std::vector<LuminaireModel> models = ModelsToTry();
    if (models.empty())
        return;
    // A search that has set its end state may still be refreshing the run button.
    WaitForWorker();
    m_job = InverseSearchJob();
    m_job.room = CalculationCopies({*m_room}, m_baseFolder)[0];
    // Built from the copy and not from *m_room, so the search does not depend on later changes to
    // the room.
    m_job.working = PrepareWorkingRoom(m_job.room);
    m_job.models = std::move(models);
    m_job.baseFolder = m_baseFolder;
    m_job.projectName = m_projectName;
    m_job.mountingHeight = m_mountingHeight;
    m_job.distribution = m_distribution;
    m_job.transparentObjects = m_transparent;
    m_job.threads = m_threads;
    m_job.host = this;

    // Set before the thread starts: the worker must find the running state, and a second press
    // must count as a stop.
    m_runState = runRunning;
    m_resultsList.ResetContent();
    m_candidates.clear();
    m_layouts.clear();
    m_statusText.SetWindowText(KPWT(279) + "...");
    UpdateRunButton();
    // The thread gets a pointer to the member m_job, which therefore must stay unchanged until
    // WaitForWorker has returned.
    m_thread.reset(AfxBeginThread(InverseCalcThreadProc, &m_job));
}

void CInverseCalcDlg::OnCancel()
{
    if (m_runState == runRunning || m_runState == runStopRequested)
        m_runState = runStopRequested;
    WaitForWorker();
    CDialog::OnCancel();
}

// Messages have to be dispatched during the wait: the worker's SendMessage calls return only when
// this thread has handled them, so a plain blocking wait could leave both threads waiting for each
// other.
void CInverseCalcDlg::WaitForWorker()
{
    if (!m_thread)
        return;
    m_thread->WaitPumping();
    m_thread.reset();
}

void CInverseCalcDlg::OnPlaceSolution()
{
    const int selected = m_resultsList.GetCurSel();
    if (selected < 0)
        return;
    std::vector<CString> rows(size_t(selected) + 1);
    for (int i = 0; i <= selected; ++i)
        m_resultsList.GetText(i, rows[size_t(i)]);
    const int block = InverseResultBlock(rows, selected);
    if (block < 0 || block >= int(m_candidates.size()))
        return;
    if (AfxMessageBox(KPWT(245), MB_YESNO) != IDYES)
        return;
    // The layout goes into the room only once the search no longer reads it.
    if (m_runState == runRunning || m_runState == runStopRequested)
        m_runState = runStopRequested;
    // Models that finish during this wait are appended at the end, so the block number found above
    // stays valid.
    WaitForWorker();
    PlaceLayout(size_t(block));
}

// Model numbers count from 1: with 3 models in the room, a new one gets number 4, while a match at
// index 1 gives number 2. For a match the room keeps its own model entry, and its former
// placements are replaced if the user agrees. A refusal leaves the room unchanged and the dialog
// open.
void CInverseCalcDlg::PlaceLayout(size_t block)
{
    CRoom& room = *m_room;
    const LuminaireModel& candidate = m_candidates[block];
    int found = -1;
    for (size_t i = 0; i < room.m_models.size(); ++i)
        if (room.m_models[i].MODELO == candidate.MODELO)
            found = int(i);
    int modelNumber = 0;
    if (found < 0) {
        room.m_models.push_back(candidate);
        modelNumber = int(room.m_models.size());
    } else {
        if (AfxMessageBox(KPWT(409) + "\n" + KPWT(410), MB_YESNO) != IDYES)
            return;
        modelNumber = found + 1;
        std::erase_if(room.m_placements, [&](const LuminairePlacement& p) { return p.modelNumber == modelNumber; });
    }
    // Works on copies, so the stored layout keeps its own numbers while the placed ones refer to
    // the room's model list.
    for (LuminairePlacement placement : m_layouts[block]) {
        placement.modelNumber = modelNumber;
        room.m_placements.push_back(placement);
    }
    AfxMessageBox(FormatNameCount(KPWT(246), candidate.MODELO, int(m_layouts[block].size())));
    for (LuminairePlacement& placement : room.m_placements)
        placement.selected = 0;
    // The base method closes the dialog; this class's own OnOK would start a search.
    CDialog::OnOK();
}

CString CInverseCalcDlg::LanguageText(int number)
{
    return KPWT(number);
}

void CInverseCalcDlg::SetStatusText(const CString& text)
{
    // SendMessage returns after the text has been handled, so the string's buffer outlives its use
    // even when the worker calls this.
    m_statusText.SendMessage(WM_SETTEXT, 0, LPARAM(static_cast<const char*>(text)));
}

void CInverseCalcDlg::UpdateRunButton()
{
    const HICON icon = LoadIconResource(m_runState == runRunning ? IDI_CALC_STOP : IDI_CALC_RUN);
    m_runButton.SendMessage(BM_SETIMAGE, IMAGE_ICON, LPARAM(icon));
}

void CInverseCalcDlg::AddResultRows(const InverseModelResult& result)
{
    // Sent, not posted: the pointer to the caller's result stays valid until WindowProc has read
    // it, and the lists need no lock.
    SendMessage(kModelDoneMessage, 0, LPARAM(&result));
}

LRESULT CInverseCalcDlg::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    if (message != kModelDoneMessage)
        return CDialog::WindowProc(message, w, l);
    // On this thread: the model's rows, and its model and layout for "Colocar".
    const InverseModelResult& result = *reinterpret_cast<const InverseModelResult*>(l);
    // Uses the room copy the search ran on, so names and objectives match the results.
    for (const CString& row : InverseResultRows(result, m_job.room, [](int n) { return KPWT(n); }))
        m_resultsList.AddString(row);
    // Appended in the same step as the rows, so the n-th header in the list belongs to entry n - 1
    // of both vectors.
    m_candidates.push_back(result.model);
    m_layouts.push_back(result.layout);
    return 0;
}
