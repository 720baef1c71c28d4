/*
 * Shows the properties of a control point or route, checks them on OK and reports which texts the
 * user changed. The caller sets the members before the dialog opens; OnInitDialog writes them to
 * the controls through DoDataExchange, and OnOK reads them back the same way. The caller should
 * use the members only after IDOK, since a refused input has already been copied into them.
 */
#include "editors/control_point_dlg.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

BOOL CControlPointDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    m_nameEdit.EnableWindow(m_nameEnabled != 0);
    if (m_positionEnabled == 0) {
        m_yEdit.EnableWindow(FALSE);
        m_xEdit.EnableWindow(FALSE);
    }
    SetOkCancelIcons(this);
    SetDlgItemText(IDC_CPOINT_NAME_LABEL, KPWT(15));
    SetDlgItemText(IDC_CPOINT_TARGET_LABEL, KPWT(287) + ":");
    SetDlgItemText(IDC_CPOINT_HEIGHT_LABEL, KPWT(19));
    SetWindowText(KPWT(3));
    UpdateData(FALSE);
    // Taken after UpdateData has filled the boxes, so OnOK compares text with text and rounding in
    // the display does not count as a change.
    GetDlgItemText(IDC_CPOINT_TARGET, m_shownTarget);
    GetDlgItemText(IDC_CPOINT_HEIGHT, m_shownHeight);
    return TRUE;
}

int CControlPointDlg::Accepts(double target, double height, double maxHeight, double x, double y)
{
    // Comparisons with NaN are false, so NaN is refused too. With maxHeight left at 0, only height
    // 0 passes.
    bool ok = target > 0 && WithinTypedLimit(target) && height >= 0 && height <= maxHeight && WithinTypedLimit(x) &&
              WithinTypedLimit(y);
    return ok ? 1 : 0;
}

void CControlPointDlg::OnOK()
{
    // Only EndDialog closes the dialog, so both early returns leave it open for correction.
    if (!UpdateData(TRUE)) return;
    if (!Accepts(m_target, m_height, m_maxHeight, m_x, m_y)) {
        AfxMessageBox(KPWT(74), MB_OK);
        return;
    }
    CString target, height;
    GetDlgItemText(IDC_CPOINT_TARGET, target);
    GetDlgItemText(IDC_CPOINT_HEIGHT, height);
    m_targetTouched = target != m_shownTarget;
    m_heightTouched = height != m_shownHeight;
    EndDialog(IDOK);
}

void CControlPointDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CPOINT_ORIENTATION, m_orientationCombo);
    DDX_Control(dx, IDC_CPOINT_Y, m_yEdit);
    DDX_Control(dx, IDC_CPOINT_X, m_xEdit);
    DDX_Control(dx, IDC_CPOINT_NAME, m_nameEdit);
    DDX_Text(dx, IDC_CPOINT_NAME, m_name);
    DDX_Text(dx, IDC_CPOINT_TARGET, m_target);
    DDX_Text(dx, IDC_CPOINT_HEIGHT, m_height);
    DDX_Text(dx, IDC_CPOINT_X, m_x);
    DDX_Text(dx, IDC_CPOINT_Y, m_y);
}
