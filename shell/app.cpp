#include "shell/app.h"

#include "shell/about_dlg.h"
#include "shell/doc.h"
#include "shell/main_frame.h"
#include "shell/view.h"

CPalvendoVXApp::CPalvendoVXApp()
{
    OnCommandId(57664, [this] { OnAppAbout(); });
}

BOOL CPalvendoVXApp::InitInstance()
{
    AfxEnableControlContainer();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(
        128, [] { return new CPalvendoVXDoc; }, [] { return new CMainFrame; }, [] { return new CPalvendoVXView; }));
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
