// A fixed set of threads that run one job at a time over an index range; the
// caller waits (and may report progress) while they work.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    // threads <= 0: one per hardware thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls body(begin, end) over consecutive chunks of [0, count) on the pool's
    // threads and returns when all chunks are done. idle(), when given, is called
    // on the caller's thread about every 50 ms meanwhile.
    void Run(size_t count, size_t chunk, const std::function<void(size_t, size_t)>& body,
             const std::function<void()>& idle = {});

private:
    void ThreadLoop();
    void TakeChunks();

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(size_t, size_t)>* m_body = nullptr;
    size_t m_count = 0;
    size_t m_chunk = 1;
    std::atomic<size_t> m_next{0};
    int m_busy = 0;
    unsigned m_generation = 0;
    bool m_quit = false;
};
