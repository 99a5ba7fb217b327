// Throughput of a message loop fed by four posting threads: every task posted is run and destroyed on
// the loop's thread; reported as tasks per second (items_per_second). The baseline is the bare hand-off:
// a mutex, a condition variable and a deque of the same tasks to one consumer thread.

#include "bench/BenchRatio.h"

#include <Tamber/MessageLoop.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int kPosters = 4;

class CCountTask : public Tamber::CTask
{
public:
    explicit CCountTask(std::atomic<long>& done) : m_done(done) {}
    // Relaxed order is enough: the counter is atomic and no other data is published through it.
    void Exec() override { m_done.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<long>& m_done;
};

// One consumer thread running and deleting what four posters hand it.
class CBareHandOff
{
public:
    // The consumer holds the mutex except while it waits or runs a task, so posters can add to the
    // queue during Exec.
    CBareHandOff()
        : m_consumer(
              [this]
              {
                  std::unique_lock<std::mutex> lock(m_mutex);
                  for (;;)
                  {
                      // The condition is tested before sleeping and after each wake-up, so a
                      // notification sent before the wait began is not lost.
                      m_ready.wait(lock, [this] { return m_bStop || !m_tasks.empty(); });
                      // An empty queue here can only mean stop. Tasks still queued when m_bStop is
                      // set are therefore run before the thread ends.
                      if (m_tasks.empty())
                      {
                          return;
                      }
                      Tamber::CTask* task = m_tasks.front();
                      m_tasks.pop_front();
                      lock.unlock();
                      task->Exec();
                      delete task;
                      lock.lock();
                  }
              })
    {
    }
    ~CBareHandOff()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Changed under the mutex, so it cannot slip in between the consumer's test of the
            // condition and its sleep.
            m_bStop = true;
        }
        m_ready.notify_one();
        m_consumer.join();
    }
    void PostTask(Tamber::CTask* task)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(task);
        }
        // Notifies after the mutex is released, so the woken consumer need not block on it again.
        m_ready.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    // Owns the tasks from PostTask until the consumer takes them out and deletes them.
    std::deque<Tamber::CTask*> m_tasks;
    bool m_bStop = false;
    std::thread m_consumer; // last: starts once the rest is built
};

// Times the start of the posters, their posts and the wait until the last task has run. Loop needs
// only a PostTask that takes a CTask pointer.
template <class Loop> void FourPosters(benchmark::State& state, Loop& loop)
{
    const long perPoster = state.range(0);
    std::atomic<long> done{0};
    long expected = 0;
    for (auto _ : state)
    {
        // The counter is not reset between iterations, so the target grows with it: with 10,000
        // per poster, 40,000 after the first and 80,000 after the second.
        expected += perPoster * kPosters;
        std::vector<std::thread> posters;
        for (int p = 0; p < kPosters; ++p)
        {
            posters.emplace_back(
                [&]
                {
                    for (long i = 0; i < perPoster; ++i)
                    {
                        loop.PostTask(new CCountTask(done));
                    }
                });
        }
        for (std::thread& poster : posters)
        {
            poster.join();
        }
        // Besides ending the measurement, this wait keeps `done` alive until no task will touch it
        // any more.
        while (done.load(std::memory_order_relaxed) < expected)
        {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(expected));
}

void BM_MessageLoopFourPosters(benchmark::State& state)
{
    // Starting and stopping the loop's thread falls outside the timed iterations, as does building
    // and joining the bare one below.
    Tamber::CMessageLoopWorkThread loop;
    loop.Start();
    FourPosters(state, loop);
    loop.Stop();
}

void BM_BareHandOffFourPosters(benchmark::State& state)
{
    CBareHandOff loop;
    FourPosters(state, loop);
}
} // namespace

constexpr int kRepetitions = 7;
// Real time is needed because the work happens on other threads, which the CPU time of the
// benchmark's own thread does not show.
BENCHMARK(BM_MessageLoopFourPosters)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->TESSEL_BENCH_LEAST_OF(kRepetitions);
BENCHMARK(BM_BareHandOffFourPosters)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->TESSEL_BENCH_LEAST_OF(kRepetitions);
// The names must carry the argument as "/10000", the way the reporter builds its keys. A name that
// matches no run drops its row without a message.
TESSEL_BENCH_RATIO("Message loop: loop / bare hand-off", "BM_MessageLoopFourPosters/10000",
                   "BM_BareHandOffFourPosters/10000", "<= 1.5");
TESSEL_BENCH_FIGURE("Message loop: tasks per second", "BM_MessageLoopFourPosters/10000", "items_per_second",
                    ">= 1e6/s");

TESSEL_BENCH_MAIN()
