// The room calculation: the project's rooms to calculate, the transparent-objects
// option, one button that starts and stops the worker, two progress bars and a
// status text. The worker calculates copies of the rooms taken at the start; the
// results flags and participation marks come back into the rooms on the window
// thread, and the worker never waits for the window thread to show its progress.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "lighting/calculation.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/thread.h"

class CCalcRoomsDlg : public CDialog, public CalcRoomsHost {
public:
    CCalcRoomsDlg();
    ~CCalcRoomsDlg() override;

    // However the dialog was closed, its worker has ended when this returns.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter: closes only while no worker runs.
    void OnOK() override;
    // Asks a running worker to stop and waits for its end, dispatching, then closes.
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
    void OnTimer(UINT_PTR id) override;

    void OnStartStop();
    void OnSelectAll();
    void OnSelectNone();
    // Icon 143 while running, 145 otherwise: at once on the window thread.
    void ShowRunButton();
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
    void UpdateRunButton() override;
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
    // A thread made ahead of the run, so pressing run does not wait for one to be made.
    void ParkWorker();
    // What the worker has to show: it changes these and the window thread shows the
    // latest of them when it next gets to it, so the worker never waits for a paint.
    struct Progress {
        CString status;
        int roomUpper = 100;
        int roomPosition = 0;
        int totalPosition = 0;
    };
    // now: shown as soon as the window thread gets to it, not at the next tick.
    void ChangeProgress(const std::function<void(Progress&)>& change, bool now = false);
    void ShowProgress();
    // The list's selection as the worker reads it, kept on every change of the list.
    void MirrorSelection();
    // On this thread: the marks and results flags of the rooms the worker has done.
    void ApplyDoneRooms();
    struct DoneRoom {
        int room;
        std::vector<int> participation;
        bool resultsWritten;
    };

    std::atomic<int> m_runState{runIdle};
    // Guards what the worker and the window thread share: progress, selection, rooms done.
    std::mutex m_sharedMutex;
    Progress m_progress;
    std::vector<bool> m_selected;
    std::vector<DoneRoom> m_doneRooms;
    std::atomic<bool> m_progressPending{false};  // changed since last shown
    std::atomic<bool> m_progressPosted{false};   // a message to show it is on its way
    CalcRoomsJob m_job;
    std::unique_ptr<CWinThread> m_thread;
    std::unique_ptr<CWinThread> m_parkedThread;
};
