// Worker threads. A worker's SendMessage to a window runs on the user-interface thread
// and waits for it; the user-interface thread keeps dispatching while it waits for a worker.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

typedef UINT (*AFX_THREADPROC)(void* param);

constexpr int THREAD_PRIORITY_NORMAL = 0;
// The thread is made at once but runs its function only once resumed.
constexpr DWORD CREATE_SUSPENDED = 0x4;

class CWinThread {
public:
    CWinThread(AFX_THREADPROC proc, void* param, bool suspended = false);
    // A thread never resumed ends without running its function.
    ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Waits for the end while the user-interface thread goes on dispatching; FALSE on time-out.
    BOOL WaitPumping(int timeoutMs = -1);
    // Lets a suspended thread run; the suspend count before (1 or 0).
    DWORD ResumeThread();

private:
    enum class Start { Suspended, Resumed, Cancelled };
    // Ends the suspension with start; false when the thread was not suspended.
    bool Release(Start start);

    std::thread m_thread;
    std::atomic<bool> m_running{true};
    std::mutex m_startMutex;
    std::condition_variable m_started;
    Start m_start = Start::Resumed;
};

// Starts proc(param) on a new thread; with CREATE_SUSPENDED in flags it waits for
// ResumeThread. The caller owns the returned object; destroying it waits for the thread.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0, void* security = nullptr);
