#include "editors/point_input_dlg.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

BOOL CPointInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    SetOkCancelIcons(this);
    SetWindowText(m_caption);
    UpdateData(FALSE);
    return TRUE;
}

void CPointInputDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Any plan point is accepted, but not one that no drawing or file can hold.
    if (!WithinTypedLimit(m_x) || !WithinTypedLimit(m_y)) {
        AfxMessageBox(KPWT(76), MB_OK);
        return;
    }
    EndDialog(IDOK);
}

void CPointInputDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POINT_X, m_x);
    DDX_Text(dx, IDC_POINT_Y, m_y);
}
