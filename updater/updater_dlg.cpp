/*
 * Lets the user start an update and follow it in a log. OnInitDialog reads the start files once,
 * and a later run takes its folder, address, revision and keys from the members filled there. OnOK
 * takes the main program's lock, runs an UpdateRun with this dialog as its observer, releases the
 * lock and shows the result. The run is a plain call that returns when it is finished, so the
 * observer methods repaint their controls themselves.
 */
#include "updater/updater_dlg.h"

#include <QWidget>

#include "platform/ddx.h"
#include "platform/resource.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "updater/start_files.h"
#include "updater/updater_about_dlg.h"
#include "updater/updater_resources.h"

using namespace pv::update;

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CDialog(IDD, parent)
{
    m_hIcon = LoadIconResource(kUpdaterIcon);
    OnNotifyCode(IDC_UPDATER_LANGUAGE, CBN_SELCHANGE, [this] { OnLanguageChange(); });
}

void CUpdaterDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UPDATER_PROGRESS, m_progress);
    DDX_Control(dx, IDC_UPDATER_LOG, m_log);
    DDX_Control(dx, IDC_UPDATER_LANGUAGE, m_languageCombo);
}

BOOL CUpdaterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Widget()->setWindowIcon(pv::IconOf(m_hIcon));
    for (const char* name : {"Espa\xF1" "ol", "English", "Portug\xEAs"}) m_languageCombo.AddString(name);

    m_folder = pv::ProgramFolder();
    const StartFiles start = ReadStartFiles(m_folder);
    m_language = start.language;
    m_installedRevision = start.installedRevision;
    m_baseUrl = start.baseUrl;
    m_keys = start.keys;
    m_startFilesUsable = start.usable;

    m_languageCombo.SetCurSel(m_language);
    SetLanguageTexts();
    SetDlgItemText(IDC_UPDATER_LANGUAGE_LABEL, m_texts[17]);
    SetDlgItemText(IDCANCEL, m_texts[18]);
    SetDlgItemText(IDC_UPDATER_STEP, "");

    // The lock is only looked at here. OnOK takes it later, because the main program may be
    // started while this dialog is open.
    if (IsMainProgramRunning()) {
        MessageBox(m_texts[0], "PalvendoUpdater", MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!m_startFilesUsable) {
        Log(m_texts[11]);
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        return TRUE;
    }
    Log(m_texts[1]);
    Log(m_texts[2]);
    return TRUE;
}

void CUpdaterDlg::SetLanguageTexts() { m_texts = LanguageTexts(m_language); }

void CUpdaterDlg::OnLanguageChange()
{
    SetLanguageTexts();
    SetDlgItemText(IDC_UPDATER_LANGUAGE_LABEL, m_texts[17]);
    SetDlgItemText(IDCANCEL, m_texts[18]);
}

// Empties the log as a side effect, so it has to be called before the first line is written.
bool CUpdaterDlg::IsMainProgramRunning()
{
    m_log.ResetContent();
    return pv::InstanceLock::IsHeldByAnother(pv::MainProgramLockPath(m_folder));
}

bool CUpdaterDlg::TakeMainProgramLock()
{
    const CString lock = pv::MainProgramLockPath(m_folder);
    // Only another holder refuses the run: if Take fails while nobody else has the lock, the
    // update goes ahead.
    if (m_mainProgramLock.Take(lock) || !pv::InstanceLock::IsHeldByAnother(lock)) return true;
    MessageBox(m_texts[0], "PalvendoUpdater", MB_OK);
    return false;
}

// The base class's OnOK is not called, so the dialog stays open and the log can be read
// afterwards.
void CUpdaterDlg::OnOK()
{
    if (!m_startFilesUsable || !TakeMainProgramLock()) return;
    const int result = RunUpdate();
    m_mainProgramLock.Release();
    ShowResult(result);
}

int CUpdaterDlg::RunUpdate()
{
    m_log.ResetContent();
    UpdateSetup setup;
    setup.folder = m_folder;
    setup.baseUrl = m_baseUrl;
    setup.installedRevision = m_installedRevision;
    setup.keys = m_keys;
    UpdateRun run(setup, m_texts, *this);
    return run.DoUpdate();
}

void CUpdaterDlg::ShowResult(int result)
{
    // After a success the Update button goes away, because m_installedRevision still holds the old
    // number and a second run would install the same revisions again.
    if (result == kUpdateDone) {
        GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        return;
    }
    if (result == kUpdateNothingNew) {
        Log("");
        Log(m_texts[13]);
        return;
    }
    Log(m_texts[result == kUpdateFileError ? 11 : result == kUpdateDownloadError ? 12 : 14]);
    Log("");
    Log(m_texts[15]);
    Log(m_texts[16]);
}

void CUpdaterDlg::OnSysCommand(UINT id)
{
    // Windows uses the low four bits of a system command itself, so they are masked off;
    // kAboutCommand is 16, or 0x10, and survives the mask.
    if ((id & 0xFFF0) == kAboutCommand) {
        CUpdaterAboutDlg about(this);
        about.DoModal();
    }
}

void CUpdaterDlg::Log(const CString& line)
{
    m_log.AddString(line);
    // Painted at once, since the update keeps this thread from returning to its message loop.
    m_log.UpdateWindow();
}

void CUpdaterDlg::SetStepText(const CString& text)
{
    SetDlgItemText(IDC_UPDATER_STEP, text);
    GetDlgItem(IDC_UPDATER_STEP)->UpdateWindow();
}

void CUpdaterDlg::SetProgressRange(int lower, int upper)
{
    m_progress.SetRange32(lower, upper);
    m_progress.SetStep(1);
    m_progress.SetPos(lower);
}

void CUpdaterDlg::StepProgress() { m_progress.StepIt(); }
