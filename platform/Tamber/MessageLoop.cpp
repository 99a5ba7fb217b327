/*
 * Runs posted tasks one after another on a single thread, taking them from a queue and from a map
 * of delay tasks sorted by due time. Posting threads and the loop share both containers and the
 * two state flags under one mutex, and a condition variable wakes the loop. Start reopens the loop
 * and launches a thread on RunLoop; Stop sets the quit flag, lets the queue drain and joins. Exec
 * and the destructors of tasks run with that mutex released, so they may post.
 */
#include <Tamber/MessageLoop.h>

#include <Journal/Journal.h>

#include <utility>

namespace Tamber
{
CMessageLoopBase::CMessageLoopBase(int delayMs) : m_delayMs(delayMs < 0 ? 0 : delayMs) {}

CMessageLoopBase::~CMessageLoopBase()
{
    DiscardAll();
}

bool CMessageLoopBase::PostTask(CTask* task)
{
    return Post(task, false);
}

bool CMessageLoopBase::PostPriorityTask(CTask* task)
{
    return Post(task, true);
}

bool CMessageLoopBase::Post(CTask* task, bool atHead)
{
    // Ownership is taken before any check, so the task is freed on each path that does not queue
    // it.
    std::unique_ptr<CTask> owned(task);
    if (!owned)
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_accepting)
        {
            if (atHead)
            {
                m_tasks.push_front(std::move(owned));
            }
            else
            {
                m_tasks.push_back(std::move(owned));
            }
        }
    }
    if (owned)
    {
        return false; // refused: deleted here, outside the lock, since a task's destructor may post
    }
    m_wake.notify_one();
    return true;
}

bool CMessageLoopBase::PostDelayTask(CDelayTask* task)
{
    std::unique_ptr<CDelayTask> owned(task);
    if (!owned)
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_accepting)
        {
            const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_delayMs);
            m_delayTasks.emplace(due, std::move(owned));
        }
    }
    if (owned)
    {
        return false;
    }
    m_wake.notify_one();
    return true;
}

std::size_t CMessageLoopBase::GetWorkTaskCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

bool CMessageLoopBase::IsCurrentThread() const
{
    return m_loopThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void CMessageLoopBase::RunLoop()
{
    m_loopThread.store(std::this_thread::get_id(), std::memory_order_release);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // Due delay tasks are looked at before the queue on each pass, so a long queue does not
        // hold them back.
        const auto now = std::chrono::steady_clock::now();
        // While quitting only the queue drains; delay tasks wait for nothing any more.
        if (!m_quit && !m_delayTasks.empty() && m_delayTasks.begin()->first <= now)
        {
            std::unique_ptr<CDelayTask> task = std::move(m_delayTasks.begin()->second);
            m_delayTasks.erase(m_delayTasks.begin());
            lock.unlock();
            task->Exec();
            const bool again = task->NeedRepeat();
            if (!again)
            {
                task.reset();
            }
            lock.lock();
            if (again)
            {
                // Counted from the end of the run: with a delay of 100 ms, a task that starts at 0
                // and runs for 30 ms is next due at 130. If Quit came during the run, the task
                // goes back only to be destroyed with the left-overs.
                const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_delayMs);
                m_delayTasks.emplace(due, std::move(task));
            }
            continue;
        }
        if (!m_tasks.empty())
        {
            std::unique_ptr<CTask> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task->Exec();
            // Destroyed before the mutex is taken again, because the destructor may post and the
            // mutex is not recursive.
            task.reset();
            lock.lock();
            continue;
        }
        if (m_quit)
        {
            break;
        }
        if (m_delayTasks.empty())
        {
            // Either wait may end early; the loop then goes round and checks the flags and both
            // containers afresh.
            m_wake.wait(lock);
        }
        else
        {
            const auto due = m_delayTasks.begin()->first;
            m_wake.wait_until(lock, due);
        }
    }
    // Delay tasks left over are destroyed on the loop's thread, as they would have been after a run.
    auto leftOver = std::move(m_delayTasks);
    m_delayTasks.clear();
    lock.unlock();
    // Cleared while m_loopThread still names this thread, so IsCurrentThread stays true inside
    // these destructors.
    leftOver.clear();
    m_loopThread.store(std::thread::id(), std::memory_order_release);
}

void CMessageLoopBase::Quit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accepting = false;
        m_quit = true;
    }
    m_wake.notify_all();
}

void CMessageLoopBase::Reopen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accepting = true;
    m_quit = false;
}

void CMessageLoopBase::DiscardAll()
{
    std::deque<std::unique_ptr<CTask>> tasks;
    std::multimap<std::chrono::steady_clock::time_point, std::unique_ptr<CDelayTask>> delayTasks;
    {
        // Only the swap needs the mutex; the tasks die with the two locals, after it is released.
        std::lock_guard<std::mutex> lock(m_mutex);
        tasks.swap(m_tasks);
        delayTasks.swap(m_delayTasks);
    }
}

CMessageLoopWorkThread::CMessageLoopWorkThread(int delayMs) : CMessageLoopBase(delayMs) {}

CMessageLoopWorkThread::~CMessageLoopWorkThread()
{
    // At process exit the journal may be gone already.
    m_pJournalName = nullptr;
    Stop();
    if (m_thread.joinable())
    {
        // Destroyed from inside one of its own tasks: the thread cannot wait for itself.
        m_thread.detach();
    }
}

bool CMessageLoopWorkThread::Start()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_thread.joinable())
    {
        return false;
    }
    // Must come before the thread starts, or the quit flag of an earlier Stop would end RunLoop
    // once the queue is empty.
    Reopen();
    m_thread = std::thread([this] { RunLoop(); });
    if (m_pJournalName != nullptr)
    {
        Journal::Record(std::string(m_pJournalName) + ".Start");
    }
    return true;
}

bool CMessageLoopWorkThread::Stop()
{
    // Checked before m_controlMutex is locked: another thread may hold it in Stop while joining
    // this one, and each would wait for the other.
    if (IsCurrentThread())
    {
        Quit();
        return false;
    }
    std::lock_guard<std::mutex> control(m_controlMutex);
    Quit();
    if (m_thread.joinable())
    {
        m_thread.join();
        if (m_pJournalName != nullptr)
        {
            Journal::Record(std::string(m_pJournalName) + ".Stop");
        }
    }
    else
    {
        // Never started: nothing will run what waits.
        DiscardAll();
    }
    return true;
}

// A loop ended from its own thread still counts as running until a Stop from another thread joins
// it, and Start returns false until then.
bool CMessageLoopWorkThread::IsRunning() const
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    return m_thread.joinable();
}
} // namespace Tamber
