/*
 * Registers the updater's resources before building its dialog, whose constructor already loads an
 * icon, and then runs it modally.
 */
#include "updater/updater_app.h"

#include "updater/updater_dlg.h"
#include "updater/updater_resources.h"

CUpdaterApp theApp;

BOOL CUpdaterApp::InitInstance()
{
    AfxEnableControlContainer();
    RegisterUpdaterResources();
    CUpdaterDlg dlg;
    m_pMainWnd = &dlg;
    AfxSetMainWnd(&dlg);
    dlg.DoModal();
    AfxSetMainWnd(nullptr);
    m_pMainWnd = nullptr;
    return FALSE;
}
