/*
 * Runs a job by letting the pool's threads claim chunks of an index range until none are left. Run
 * publishes the job under the mutex and raises the generation; the woken workers share one atomic
 * start index and count themselves out, and the last one wakes the caller. There is one set of job
 * fields, so two Run calls must not overlap.
 */
#include "lighting/worker_pool.h"

#include <algorithm>
#include <chrono>

WorkerPool::WorkerPool(int threads)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { ThreadLoop(); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void WorkerPool::TakeChunks()
{
    for (;;) {
        // With count 10 and chunk 4 the claims are [0, 4), [4, 8) and [8, 10); a start of 12 ends
        // the worker's loop.
        const size_t begin = m_next.fetch_add(m_chunk);
        if (begin >= m_count)
            return;
        (*m_body)(begin, std::min(m_count, begin + m_chunk));
    }
}

void WorkerPool::ThreadLoop()
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_quit || m_generation != seen; });
            if (m_quit)
                return;
            seen = m_generation;
        }
        TakeChunks();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

void WorkerPool::Run(size_t count, size_t chunk, const std::function<void(size_t, size_t)>& body,
                     const std::function<void()>& idle)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_body = &body;
        m_count = count;
        m_chunk = chunk == 0 ? 1 : chunk;
        m_next = 0;
        // Every thread must count itself out, even one that got no chunk, so body stays valid
        // until no worker can still read it.
        m_busy = int(m_threads.size());
        ++m_generation;
    }
    m_wake.notify_all();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_busy > 0) {
        if (!idle) {
            m_done.wait(lock, [&] { return m_busy == 0; });
            break;
        }
        if (m_done.wait_for(lock, std::chrono::milliseconds(50), [&] { return m_busy == 0; }))
            break;
        lock.unlock();
        idle();
        lock.lock();
    }
    m_body = nullptr;
}
