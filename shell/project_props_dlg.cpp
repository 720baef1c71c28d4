/*
 * Shows the project's texts and date for editing and keeps the dialog open until they are
 * acceptable. The caller fills the members before DoModal and reads them back after IDOK;
 * DoDataExchange moves them in both directions.
 */
#include "shell/project_props_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/wnddc.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// Label control and its language text.
const struct {
    UINT id;
    int text;
} kLabels[] = {
    {IDC_PROPS_NAME_LABEL, 15},     {IDC_PROPS_DESCRIPTION_LABEL, 7}, {IDC_PROPS_CLIENT_LABEL, 9},
    {IDC_PROPS_DESIGNER_LABEL, 10}, {IDC_PROPS_COMPANY_LABEL, 11},    {IDC_PROPS_ADDRESS_LABEL, 12},
    {IDC_PROPS_PHONE_FAX_LABEL, 13}, {IDC_PROPS_EMAIL_LABEL, 14},     {IDC_PROPS_DATE_LABEL, 8},
};

}  // namespace

BOOL CProjectPropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    for (const auto& label : kLabels) SetDlgItemText(label.id, KPWT(label.text));
    static_cast<CButton*>(GetDlgItem(IDOK))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    SetWindowText(KPWT(3));
    // Puts the values set by the caller into the controls; later changes to the members would not
    // show without another UpdateData(FALSE).
    UpdateData(FALSE);
    return TRUE;
}

void CProjectPropsDlg::OnOK()
{
    // A failed exchange keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    // The edit control counts the lines, so three are accepted and a fourth keeps the dialog open.
    // The members already hold the new texts by then.
    if (m_descriptionEdit.GetLineCount() > 3) {
        AfxMessageBox(KPWT(414));
        return;
    }
    EndDialog(IDOK);
}

void CProjectPropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Attaches the edit control that OnOK asks for its line count.
    DDX_Control(dx, IDC_PROPS_DESCRIPTION, m_descriptionEdit);
    DDX_Control(dx, IDC_PROPS_DATE, m_datePicker);
    DDX_Text(dx, IDC_PROPS_NAME, m_name);
    DDX_Text(dx, IDC_PROPS_DESCRIPTION, m_description);
    DDX_Text(dx, IDC_PROPS_CLIENT, m_client);
    DDX_Text(dx, IDC_PROPS_DESIGNER, m_designer);
    DDX_Text(dx, IDC_PROPS_COMPANY, m_company);
    DDX_Text(dx, IDC_PROPS_ADDRESS, m_address);
    DDX_Text(dx, IDC_PROPS_PHONE_FAX, m_phoneFax);
    DDX_Text(dx, IDC_PROPS_EMAIL, m_email);
    DDX_DateTimeCtrl(dx, IDC_PROPS_DATE, m_date);
}
