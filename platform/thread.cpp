/*
 * Runs a function on a worker thread that can be held back at the start and waited for without
 * freezing the user interface. m_start, guarded by the mutex, carries the decision to run or
 * cancel; m_running tells the waiting side that the worker is done. Release accepts only the first
 * decision.
 */
#include "platform/thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

CWinThread::CWinThread(AFX_THREADPROC proc, void* param, bool suspended)
    : m_start(suspended ? Start::Suspended : Start::Resumed)
{
    // Started in the body because m_thread is declared first: from the initializer list the thread
    // could reach the mutex before it exists.
    m_thread = std::thread([this, proc, param]() {
        bool run = true;
        {
            std::unique_lock<std::mutex> lock(m_startMutex);
            m_started.wait(lock, [this] { return m_start != Start::Suspended; });
            run = m_start == Start::Resumed;
        }
        if (run)
            proc(param);
        m_running.store(false);
    });
}

CWinThread::~CWinThread()
{
    // A thread still suspended would never finish, and the wait below has no time limit.
    Release(Start::Cancelled);
    // Sends still waiting for the user-interface thread are served before the join.
    WaitPumping();
}

bool CWinThread::Release(Start start)
{
    {
        std::lock_guard<std::mutex> lock(m_startMutex);
        if (m_start != Start::Suspended)
            return false;
        m_start = start;
    }
    m_started.notify_one();
    return true;
}

DWORD CWinThread::ResumeThread()
{
    return Release(Start::Resumed) ? 1 : 0;
}

BOOL CWinThread::WaitPumping(int timeoutMs)
{
    bool onUi = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    QElapsedTimer t;
    t.start();
    while (m_running.load()) {
        if (timeoutMs >= 0 && t.elapsed() > timeoutMs)
            return FALSE;
        if (onUi)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // Joined once only, so a second wait returns TRUE at once.
    if (m_thread.joinable())
        m_thread.join();
    return TRUE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority, UINT stackSize, DWORD flags,
                           void* security)
{
    (void)priority;
    (void)stackSize;
    (void)security;
    return new CWinThread(proc, param, (flags & CREATE_SUSPENDED) != 0);
}
