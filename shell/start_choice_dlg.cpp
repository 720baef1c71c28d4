/*
 * Offers two list entries and turns the selected one into the dialog's result. DoDataExchange
 * attaches the list before OnInitDialog fills it.
 */
#include "shell/start_choice_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

CStartChoiceDlg::CStartChoiceDlg() : CDialog(IDD_START_CHOICE)
{
    OnCommandId(IDC_START_CHOOSE, [this] { OnChoose(); });
}

BOOL CStartChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Create(IDB_START_CHOICES, 32, 2, RGB(192, 192, 192));
    m_list.SetImageList(&m_images, LVSIL_NORMAL);
    m_list.InsertItem(0, KPWT(293), 0);
    m_list.InsertItem(1, KPWT(294), 1);
    // Preselects the first entry, so the button works without a click in the list.
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    SetDlgItemText(IDC_START_CHOOSE, KPWT(29));
    return TRUE;
}

void CStartChoiceDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_START_LIST, m_list);
}

void CStartChoiceDlg::OnChoose()
{
    // Without a selection this gives -1, neither branch applies and the dialog stays open.
    int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item == 0) EndDialog(IDCANCEL);
    else if (item == 1) EndDialog(IDOK);
}
