/*
 * Fills the About box when it opens: the version file in the program folder is read into two
 * member strings, which UpdateData(FALSE) then sends to the controls through DoDataExchange.
 */
#include "shell/about_dlg.h"

#include "platform/ddx.h"
#include "resources/control_ids.h"
#include "shell/program_folder.h"
#include "shell/version_file.h"

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    VersionLines lines = ReadVersionFile(RunningProgramFolder() + "\\ver.dat");
    m_releaseText = ReleaseText(lines);
    m_engineText = lines.engine;
    UpdateData(FALSE);
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ABOUT_ENGINE, m_engineText);
    DDX_Text(dx, IDC_ABOUT_RELEASE, m_releaseText);
}
