#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPool.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/CoxelThreadPoolTask.h"

#include <iostream>

namespace Tessel
{
namespace
{
// The full-width comma of the GBK code page.
constexpr const char* kWideComma = "\xA3\xAC";
} // namespace

CBoundedTaskQueue::~CBoundedTaskQueue()
{
    DiscardAll();
}

void CBoundedTaskQueue::PutTask(CoxelThreadPoolTask* task)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        if (m_bStop)
        {
            lock.unlock();
            delete task;
            return;
        }
        if (HasRoom())
        {
            m_tasks.push_back(task);
            m_notEmpty.notify_one();
            return;
        }
        std::cout << "full, waiting" << kWideComma << "thread id: " << std::this_thread::get_id() << std::endl;
        m_notFull.wait(lock);
    }
}

void CBoundedTaskQueue::TakeAllTasks(std::list<CoxelThreadPoolTask*>& tasks)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        if (m_bStop)
        {
            return;
        }
        if (HasTasks())
        {
            tasks.splice(tasks.end(), m_tasks);
            m_notFull.notify_one();
            return;
        }
        std::cout << "empty,waiting" << kWideComma << "thread id: " << std::this_thread::get_id() << std::endl;
        m_notEmpty.wait(lock);
    }
}

void CBoundedTaskQueue::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_notFull.notify_all();
    m_notEmpty.notify_all();
}

void CBoundedTaskQueue::DiscardAll()
{
    std::list<CoxelThreadPoolTask*> left;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        left.swap(m_tasks);
    }
    for (CoxelThreadPoolTask* task : left)
    {
        delete task;
    }
}

CoxelThreadPool::CoxelThreadPool(int threads) : m_queue(kCapacity)
{
    StartThreads(threads);
}

CoxelThreadPool::~CoxelThreadPool()
{
    Stop();
    m_queue.DiscardAll();
}

void CoxelThreadPool::StartThreads(int threads)
{
    m_bRunning = true;
    for (int i = 0; i < threads; ++i)
    {
        m_threads.push_back(std::make_shared<std::thread>(&CoxelThreadPool::RunInThread, this));
    }
}

void CoxelThreadPool::QueueTask(CoxelThreadPoolTask* task)
{
    m_queue.PutTask(task);
}

void CoxelThreadPool::Stop()
{
    std::call_once(m_stopOnce,
                   [this]
                   {
                       m_queue.Stop();
                       m_bRunning = false;
                       for (const auto& thread : m_threads)
                       {
                           thread->join();
                       }
                       m_threads.clear();
                       // Tasks that waited are never run, only freed.
                       m_queue.DiscardAll();
                   });
}

void CoxelThreadPool::RunInThread()
{
    while (m_bRunning)
    {
        std::list<CoxelThreadPoolTask*> batch;
        m_queue.TakeAllTasks(batch);
        while (!batch.empty())
        {
            CoxelThreadPoolTask* task = batch.front();
            batch.pop_front();
            if (!m_bRunning)
            {
                delete task;
                continue; // the rest of the batch is freed unrun
            }
            task->run();
            delete task;
        }
    }
}
} // namespace Tessel
