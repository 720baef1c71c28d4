/*
 * Edits the working-plane and room heights and closes only when they are in order. Both are
 * brought to two decimals before they are shown, so the members start out equal to what the fields
 * display.
 */
#include "editors/room/work_plane_dlg.h"

#include "editors/room/dialog_setup.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

namespace {

// Goes through text and back: 0.8512 becomes 0.85.
double TwoDecimals(double value) { return pv::ParseDouble(pv::FormatDouble(value, 2)); }

COLORREF TextColour(bool refused) { return refused ? RGB(255, 0, 0) : RGB(0, 0, 0); }

}  // namespace

BOOL CWorkPlaneHeightDlg::OnInitDialog()
{
    PrepareRoomDialog(this, m_font, 63);
    SetDlgItemText(IDC_WORK_PLANE_LABEL, KPWT(21));
    SetDlgItemText(IDC_WORK_PLANE_ROOM_HEIGHT_LABEL, KPWT(19));
    m_workPlane = TwoDecimals(m_workPlane);
    m_height = TwoDecimals(m_height);
    UpdateData(FALSE);
    return TRUE;
}

void CWorkPlaneHeightDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Equal heights are refused: 2.8 in a room of 2.8 fails, 2.79 passes.
    const bool valid = m_workPlane >= 0 && m_workPlane < m_height;
    // Both colours are set at each OK, so a field corrected since the last refusal turns black
    // again.
    m_workPlaneEdit.SetColors(TextColour(!valid), RGB(255, 255, 255));
    m_heightEdit.SetColors(TextColour(m_height < 0), RGB(255, 255, 255));
    if (valid) {
        EndDialog(IDOK);
        return;
    }
    Invalidate(TRUE);
    AfxMessageBox(KPWT(74), MB_OK);
}

void CWorkPlaneHeightDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_WORK_PLANE_ROOM_HEIGHT, m_heightEdit);
    DDX_Control(dx, IDC_WORK_PLANE_EDIT, m_workPlaneEdit);
    DDX_Text(dx, IDC_WORK_PLANE_EDIT, m_workPlane);
    DDX_Text(dx, IDC_WORK_PLANE_ROOM_HEIGHT, m_height);
}
