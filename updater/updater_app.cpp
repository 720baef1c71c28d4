#include "updater/updater_app.h"

#include "updater/updater_dlg.h"

CUpdaterApp theApp;

BOOL CUpdaterApp::InitInstance()
{
    CUpdaterDlg dlg;
    AfxSetMainWnd(&dlg);
    dlg.DoModal();
    AfxSetMainWnd(nullptr);
    return FALSE;
}
