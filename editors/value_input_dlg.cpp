/*
 * Fills the dialog from the public members the caller set beforehand, and on OK closes it only
 * with a number that parses and passes the limits; otherwise it stays open with the field
 * recoloured.
 */
#include "editors/value_input_dlg.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

BOOL CValueInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    SetDlgItemText(IDC_VALUE_LABEL, m_label);
    SetDlgItemText(IDC_VALUE_UNIT, m_unit);
    SetWindowText(m_caption);
    SetOkCancelIcons(this);
    UpdateData(FALSE);
    return TRUE;
}

void CValueInputDlg::OnOK()
{
    if (!UpdateData(TRUE)) {
        ShowRefused();
        return;
    }
    // With m_checkRange other than 1 the bounds are ignored and only WithinTypedLimit can still
    // refuse a parsed value.
    bool inRange = m_checkRange != 1 || IsEditValueInRange(&m_valueEdit, m_high, m_low) == 1;
    if (inRange && WithinTypedLimit(m_value)) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(KPWT(76), MB_OK);
    ShowRefused();
}

void CValueInputDlg::ShowRefused()
{
    m_valueEdit.SetColors(RGB(255, 0, 0), RGB(255, 255, 255));
    Invalidate(TRUE);
}

void CValueInputDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VALUE_EDIT, m_valueEdit);
    DDX_Text(dx, IDC_VALUE_EDIT, m_value);
}
