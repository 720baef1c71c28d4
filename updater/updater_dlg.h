// The updater's main dialog: a log, a step text, a progress bar, Update and Exit.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/instance_lock.h"
#include "updater/update_run.h"

class CUpdaterDlg : public CDialog, private pv::update::UpdateObserver {
public:
    enum { IDD = 102 };
    explicit CUpdaterDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Update: one run, its result in the log.
    void OnOK() override;
    void OnSysCommand(UINT id);
    void DoDataExchange(CDataExchange* dx) override;

    CString m_folder;
    CString m_baseUrl;
    int m_installedRevision = 0;
    CComboBox m_languageCombo;
    CListBox m_log;
    HICON m_hIcon = nullptr;
    pv::update::UpdaterTexts m_texts;
    int m_language = -1;

private:
    void SetLanguageTexts();
    bool IsMainProgramRunning();
    // Taken for the whole of a run; false (with the message shown) while the main program holds it.
    bool TakeMainProgramLock();
    int RunUpdate();
    void ShowResult(int result);
    void OnLanguageChange();

    void Log(const CString& line) override;
    void SetStepText(const CString& text) override;
    void SetProgressRange(int lower, int upper) override;
    void StepProgress() override;

    CProgressCtrl m_progress;
    std::vector<pv::update::PublicKey> m_keys;
    bool m_startFilesUsable = false;
    // Held while a run goes on, so that the main program cannot start mid-update.
    pv::InstanceLock m_mainProgramLock;
};
