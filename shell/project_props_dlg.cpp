#include "shell/project_props_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/wnddc.h"
#include "platform/msgbox.h"
#include "platform/resource.h"

namespace {

// Label control and its language text.
const int kLabels[][2] = {{1001, 15}, {1002, 7}, {1003, 9}, {1004, 10}, {1005, 11},
                          {1011, 12}, {1013, 13}, {1015, 14}, {1018, 8}};

}  // namespace

BOOL CProjectPropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    for (const auto& label : kLabels) SetDlgItemText(label[0], KPWT(label[1]));
    static_cast<CButton*>(GetDlgItem(IDOK))->SetIcon(LoadIconResource(179));
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(176));
    SetWindowText(KPWT(3));
    UpdateData(FALSE);
    return TRUE;
}

void CProjectPropsDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_descriptionEdit.GetLineCount() > 3) {
        AfxMessageBox(KPWT(414));
        return;
    }
    EndDialog(IDOK);
}

void CProjectPropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1007, m_descriptionEdit);
    DDX_Control(dx, 1017, m_datePicker);
    DDX_Text(dx, 1006, m_name);
    DDX_Text(dx, 1007, m_description);
    DDX_Text(dx, 1008, m_client);
    DDX_Text(dx, 1009, m_designer);
    DDX_Text(dx, 1010, m_company);
    DDX_Text(dx, 1012, m_address);
    DDX_Text(dx, 1014, m_phoneFax);
    DDX_Text(dx, 1016, m_email);
    DDX_DateTimeCtrl(dx, 1017, m_date);
}
