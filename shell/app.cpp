/*
 * Starts the program as a single-document application and answers the About command. InitInstance
 * registers the template before ProcessShellCommand, which needs it to create document, frame and
 * view.
 */
#include "shell/app.h"

#include "resources/command_ids.h"
#include "resources/resource_ids.h"
#include "shell/about_dlg.h"
#include "shell/doc.h"
#include "shell/main_frame.h"
#include "shell/view.h"
#include "zkr/dialogs/dxf_dialogs.h"

CPalvendoVXApp::CPalvendoVXApp()
{
    OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

BOOL CPalvendoVXApp::InitInstance()
{
    InstallDxfDialogs();
    AfxEnableControlContainer();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, [] { return new CPalvendoVXDoc; }, [] { return new CMainFrame; },
        [] { return new CPalvendoVXView; }));
    // m_pMainWnd is used only after the shell command has succeeded, since that is what creates
    // the main window; a failure ends the start.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    SetDialogBkColor(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    return TRUE;
}

void CPalvendoVXApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
