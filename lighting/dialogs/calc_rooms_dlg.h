// The room calculation: the project's rooms to calculate, the transparent-objects
// option, one button that starts and stops the worker, two progress bars and a
// status text. The worker calculates copies of the rooms taken at the start; the
// results flags and participation marks come back into the rooms on this thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "lighting/calculation.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/thread.h"

class CCalcRoomsDlg : public CDialog, public CalcRoomsHost {
public:
    CCalcRoomsDlg();
    ~CCalcRoomsDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter: closes only while no worker runs.
    void OnOK() override;
    // Asks a running worker to stop and waits for its end, dispatching, then closes.
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;

    void OnStartStop();
    void OnSelectAll();
    void OnSelectNone();
    void UpdateRunButton() override;
    int GetRunState() const { return m_runState.load(); }
    // Whether a worker thread exists that has not been waited for.
    bool WorkerAlive() const { return m_thread != nullptr; }

    // What the worker asks of the dialog: each call sends messages to the controls.
    std::atomic<int>& RunState() override { return m_runState; }
    CString LanguageText(int number) override;
    bool IsRoomSelected(int room) override;
    void SetStatusText(const CString& text) override;
    void SetRoomProgressRange(int upper) override;
    void SetRoomProgress(int position) override;
    void SetTotalProgress(int position) override;
    void StepTotalProgress() override;
    void ShowMessage(const CString& text) override;
    void RoomDone(int room, const std::vector<int>& participation, bool resultsWritten) override;

    CStatic m_statusText;
    CButton m_runButton;
    CProgressCtrl m_roomProgress;
    CProgressCtrl m_totalProgress;
    CButton m_transparentOption;
    CListBox m_roomList;

    // Set by the creator: the project file (saved before each run), the project's rooms,
    // how to save them, the program folder and the project's results-folder name.
    CString m_projectPath;
    std::vector<CRoom>* m_rooms = nullptr;
    std::function<int(const char* path)> m_saveProject;
    CString m_programFolder;
    CString m_projectName;
    // Threads of the calculation; 0 one per hardware thread.
    int m_threads = 0;

    int m_transparent = 0;
    CFont m_font;

private:
    void WaitForWorker();

    std::atomic<int> m_runState{runIdle};
    std::atomic<int> m_shownRoomPosition{-1};
    CalcRoomsJob m_job;
    std::unique_ptr<CWinThread> m_thread;
};
