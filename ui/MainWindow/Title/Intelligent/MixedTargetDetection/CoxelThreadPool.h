#pragma once
// A few worker threads fed by one bounded FIFO of tasks: a producer waits while the queue is full, a worker takes
// the whole queue at once.

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Tessel
{
class CoxelThreadPoolTask;

class CBoundedTaskQueue
{
public:
    explicit CBoundedTaskQueue(std::size_t capacity) : m_capacity(capacity) {}
    ~CBoundedTaskQueue(); // deletes the tasks still queued
    CBoundedTaskQueue(const CBoundedTaskQueue&) = delete;
    CBoundedTaskQueue& operator=(const CBoundedTaskQueue&) = delete;

    // Blocks while full; after Stop the task is deleted without being run.
    void PutTask(CoxelThreadPoolTask* task);
    // Blocks while empty; returns with nothing once stopped.
    void TakeAllTasks(std::list<CoxelThreadPoolTask*>& tasks);
    void Stop();
    // Deletes what is still queued, unrun.
    void DiscardAll();

private:
    bool HasRoom() const { return m_tasks.size() < m_capacity; }
    bool HasTasks() const { return !m_tasks.empty(); }

    std::list<CoxelThreadPoolTask*> m_tasks;
    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    const std::size_t m_capacity;
    bool m_bStop = false;
};

class CoxelThreadPool
{
public:
    explicit CoxelThreadPool(int threads);
    ~CoxelThreadPool();
    CoxelThreadPool(const CoxelThreadPool&) = delete;
    CoxelThreadPool& operator=(const CoxelThreadPool&) = delete;

    // The pool owns the task from here on.
    void QueueTask(CoxelThreadPoolTask* task);
    // Once: no queued task runs afterwards, and the workers are joined.
    void Stop();

    static constexpr std::size_t kCapacity = 100;

private:
    void StartThreads(int threads);
    void RunInThread();

    std::vector<std::shared_ptr<std::thread>> m_threads;
    CBoundedTaskQueue m_queue;
    std::atomic<bool> m_bRunning{false};
    std::once_flag m_stopOnce;
};
} // namespace Tessel
