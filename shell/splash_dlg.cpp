/*
 * Ends the splash dialog with 0 on a left click or with IDOK when the timer fires.
 */
#include "shell/splash_dlg.h"

BOOL CSplashDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kTimerId, 2000);
    return TRUE;
}

void CSplashDlg::OnLButtonDown(UINT flags, CPoint p)
{
    (void)flags;
    (void)p;
    EndDialog(0);
}

void CSplashDlg::OnTimer(UINT_PTR id)
{
    (void)id;
    EndDialog(IDOK);
}
