/*
 * Lets the user choose the rooms and sections of the report. OnInitDialog fills the list in room
 * order and ticks the rooms already flagged, DoDataExchange carries the switches between m_options
 * and the controls, and OnOK writes the list selection back to the rooms. List position i stands
 * for room i throughout, so the list box must not sort its entries.
 */
#include "reports/print/print_contents_dlg.h"

#include "lib/KPWDLL.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// Each check box, the switch it edits and its language text.
const struct {
    UINT id;
    // Index into m_options. optValuesArea has no row here, because it is a radio choice bound
    // separately in DoDataExchange.
    ReportOption option;
    int text;
} kChecks[] = {
    {IDC_CONTENTS_ROOM_DATA, optRoomData, 323},
    {IDC_CONTENTS_MODEL_SHEETS, optModelSheets, 324},
    {IDC_CONTENTS_COVER, optCover, 322},
    {IDC_CONTENTS_POSITIONS, optPositions, 325},
    {IDC_CONTENTS_VALUES, optValues, 268},
    {IDC_CONTENTS_ISOLUX, optIsolux, 269},
    {IDC_CONTENTS_GREY_LEVELS, optGreyLevels, 270},
    {IDC_CONTENTS_ROUTES, optRoutes, 291},
    {IDC_CONTENTS_CONTROL_POINTS, optControlPoints, 271},
    {IDC_CONTENTS_ROOM_BUDGET, optRoomBudget, 326},
    {IDC_CONTENTS_GLOBAL_BUDGET, optGlobalBudget, 378},
    {IDC_CONTENTS_NUMBER_PAGES, optNumberPages, 421},
    {IDC_CONTENTS_LINKED_DXF, optLinkedDxf, 419},
};

}  // namespace

CPrintContentsDlg::CPrintContentsDlg(CWnd* parent) : CDialog(IDD_PRINT_CONTENTS, parent) {}

BOOL CPrintContentsDlg::OnInitDialog()
{
    // Has to come first: as in MFC, the base call runs DoDataExchange, which attaches m_roomList
    // before AddString uses it.
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    if (m_rooms) {
        for (const CRoom& room : *m_rooms) m_roomList.AddString(room.m_name);
        for (int i = 0; i < int(m_rooms->size()); ++i)
            if ((*m_rooms)[size_t(i)].m_print == 1) m_roomList.SetSel(i, TRUE);
    }
    for (const auto& c : kChecks) SetDlgItemText(c.id, KPWT(c.text));
    SetDlgItemText(IDC_CONTENTS_WHOLE_ROOM, KPWT(255));
    SetDlgItemText(IDC_CONTENTS_ZOOM, KPWT(60));
    SetDlgItemText(IDC_CONTENTS_ROOMS_GROUP, KPWT(2) + ":");
    SetDlgItemText(IDC_CONTENTS_SECTIONS_GROUP, KPWT(317) + ":");
    static_cast<CButton*>(GetDlgItem(IDOK))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    SetWindowText(KPWT(278));
    UpdateData(FALSE);
    return TRUE;
}

void CPrintContentsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONTENTS_ROOMS, m_roomList);
    for (const auto& c : kChecks) DDX_Check(dx, int(c.id), m_options[c.option]);
    DDX_Radio(dx, IDC_CONTENTS_WHOLE_ROOM, m_options[optValuesArea]);
}

void CPrintContentsDlg::OnOK()
{
    // When the transfer fails the dialog stays open and no print flag is touched.
    if (!UpdateData(TRUE)) return;
    if (m_rooms)
        for (int i = 0; i < int(m_rooms->size()); ++i)
            (*m_rooms)[size_t(i)].m_print = m_roomList.GetSel(i) > 0 ? 1 : 0;
    CDialog::OnOK();
}
