// Throughput of a message loop fed by four posting threads: every task posted is run and destroyed on
// the loop's thread; reported as tasks per second (items_per_second).

#include <Tamber/MessageLoop.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
constexpr int kPosters = 4;

class CCountTask : public Tamber::CTask
{
public:
    explicit CCountTask(std::atomic<long>& done) : m_done(done) {}
    void Exec() override { m_done.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<long>& m_done;
};

void BM_MessageLoopFourPosters(benchmark::State& state)
{
    const long perPoster = state.range(0);
    Tamber::CMessageLoopWorkThread loop;
    loop.Start();
    std::atomic<long> done{0};
    long expected = 0;
    for (auto _ : state)
    {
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
        while (done.load(std::memory_order_relaxed) < expected)
        {
            std::this_thread::yield();
        }
    }
    loop.Stop();
    state.SetItemsProcessed(static_cast<int64_t>(expected));
}
} // namespace

BENCHMARK(BM_MessageLoopFourPosters)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
