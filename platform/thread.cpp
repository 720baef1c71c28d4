#include "platform/thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

CWinThread::CWinThread(AFX_THREADPROC proc, void* param)
{
    m_thread = std::thread([this, proc, param]() {
        proc(param);
        m_running.store(false);
    });
}

CWinThread::~CWinThread()
{
    // Sends still waiting for the user-interface thread are served before the join.
    WaitPumping();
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
    if (m_thread.joinable())
        m_thread.join();
    return TRUE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority, UINT stackSize, DWORD flags,
                           void* security)
{
    (void)priority;
    (void)stackSize;
    (void)flags;
    (void)security;
    return new CWinThread(proc, param);
}
