#pragma once
// Message loops: a queue of tasks run one at a time, in queue order, on the loop's own thread.
//
// Posting hands the task to the loop, which deletes it on its thread after Exec (a task the loop
// refuses is deleted at once, on the posting thread, without running). Tasks posted before Start wait
// for it. Stop runs every task already queued, then ends the thread; delay tasks still waiting for
// their time are destroyed on the loop's thread without another run.

#include <Tamber/Noncopyable.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Tamber
{
class CMessageLoopBase : private CNoncopyable
{
public:
    static constexpr int kDefaultDelayMs = 100;

    virtual ~CMessageLoopBase();

    // Appends the task. False (task deleted) once the loop is stopping or stopped.
    bool PostTask(CTask* task);
    // Puts the task at the head of the queue, before every task waiting.
    bool PostPriorityTask(CTask* task);
    // Runs the task after the loop's delay, and again after each further delay while its run leaves
    // the delay flag set; then destroys it.
    bool PostDelayTask(CDelayTask* task);

    // Tasks waiting in the queue (not the one running, not delay tasks waiting for their time).
    std::size_t GetWorkTaskCount() const;
    int GetDelayMs() const { return m_delayMs; }
    // True on the thread that runs this loop's tasks.
    bool IsCurrentThread() const;

protected:
    explicit CMessageLoopBase(int delayMs = kDefaultDelayMs);

    // The loop itself, run by the loop's thread: returns once a quit was asked and the queue is empty.
    void RunLoop();
    // Refuses further posts and makes RunLoop return after the queue has drained.
    void Quit();
    // Accepts posts again (after a Quit) for a new run.
    void Reopen();
    // Deletes every waiting task without running it.
    void DiscardAll();

private:
    bool Post(CTask* task, bool atHead);

    const int m_delayMs;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<CTask>> m_tasks;
    std::multimap<std::chrono::steady_clock::time_point, std::unique_ptr<CDelayTask>> m_delayTasks;
    bool m_accepting = true;
    bool m_quit = false;
    std::atomic<std::thread::id> m_loopThread{};
};

// A message loop on a thread of its own, started by Start and ended by Stop (or the destructor).
class CMessageLoopWorkThread : public CMessageLoopBase
{
public:
    explicit CMessageLoopWorkThread(int delayMs = kDefaultDelayMs);
    ~CMessageLoopWorkThread() override;

    // Starts the thread; false when it is already running.
    bool Start();
    // Runs what is queued, then returns once the thread has ended. Called on the loop's own thread it
    // only asks the loop to end and returns false.
    bool Stop();
    bool IsRunning() const;

private:
    mutable std::mutex m_controlMutex; // serialises Start and Stop
    std::thread m_thread;

protected:
    // The process-wide loops name themselves: their start and their stop of a running thread go to the call
    // journal as "<name>.Start" and "<name>.Stop".
    const char* m_pJournalName = nullptr;
};

// The process-wide loops; the application starts and stops them.
class CMessageLoopForNotify : public CMessageLoopWorkThread
{
    friend class CSingleton<CMessageLoopForNotify>;
    CMessageLoopForNotify() { m_pJournalName = "CMessageLoopForNotify"; }
};

class CMessageLoopForNetSDK : public CMessageLoopWorkThread
{
    friend class CSingleton<CMessageLoopForNetSDK>;
    CMessageLoopForNetSDK() { m_pJournalName = "CMessageLoopForNetSDK"; }
};

class CMessageLoopForCleanup : public CMessageLoopWorkThread
{
    friend class CSingleton<CMessageLoopForCleanup>;
    CMessageLoopForCleanup() { m_pJournalName = "CMessageLoopForCleanup"; }
};
} // namespace Tamber
