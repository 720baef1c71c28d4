// Worker threads. A worker's SendMessage to a window runs on the user-interface thread
// and waits for it; the user-interface thread keeps dispatching while it waits for a worker.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <memory>
#include <thread>

typedef UINT (*AFX_THREADPROC)(void* param);

constexpr int THREAD_PRIORITY_NORMAL = 0;

class CWinThread {
public:
    CWinThread(AFX_THREADPROC proc, void* param);
    ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Waits for the end while the user-interface thread goes on dispatching; FALSE on time-out.
    BOOL WaitPumping(int timeoutMs = -1);

private:
    std::thread m_thread;
    std::atomic<bool> m_running{true};
};

// Starts proc(param) on a new thread. The caller owns the returned object; destroying it
// waits for the thread.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0, void* security = nullptr);
