/*
 * Fills a list according to m_mode, which must be set before the dialog opens, and leaves the
 * chosen index in m_chosen.
 */
#include "shell/list_choice_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"

BOOL CListChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    if (m_mode == kWallKind) {
        m_list.AddString(KPWT(408));
        m_list.AddString(KPWT(56));
    } else if (m_mode == kLanguage) {
        m_list.AddString("Espa\xf1ol");
        m_list.AddString("English");
        // Only the language list starts with a selection; in the other mode OK does nothing until
        // an entry is picked.
        m_list.SetCurSel(0);
    }
    return TRUE;
}

void CListChoiceDlg::OnOK()
{
    m_chosen = m_list.GetCurSel();
    if (m_chosen != LB_ERR) EndDialog(IDOK);
}

void CListChoiceDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHOICE_LIST, m_list);
}
