#pragma once
// What every benchmark executable prints at its end, for run.sh to gather into one table: one line per
// figure, "TABLE|<what>|<figure>|<baseline>|<ratio>|<goal>". A ratio compares two benchmarks of the same run
// (their real time per iteration); a figure is a counter of one benchmark, with no baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tessel::bench
{
struct SRatioRow
{
    std::string what;
    std::string measured; // benchmark name (function/args)
    std::string baseline; // benchmark name, or empty for a counter figure
    std::string counter;  // for a figure: the counter shown
    std::string goal;
};

inline std::vector<SRatioRow>& RatioRows()
{
    static std::vector<SRatioRow> rows;
    return rows;
}

inline bool AddRatio(const char* what, const char* measured, const char* baseline, const char* goal)
{
    RatioRows().push_back({what, measured, baseline, std::string(), goal});
    return true;
}

inline bool AddFigure(const char* what, const char* measured, const char* counter, const char* goal)
{
    RatioRows().push_back({what, measured, std::string(), counter, goal});
    return true;
}

// The console output as usual, keeping what the rows need.
class CTableReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
        {
            if (run.error_occurred)
            {
                m_errors[NameOf(run)] = run.error_message;
                continue;
            }
            // With repetitions, the least disturbed one (the "min" statistic) stands for the benchmark.
            const bool least = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.run_type != Run::RT_Iteration && !least)
            {
                continue;
            }
            Kept& kept = m_runs[NameOf(run)];
            if (kept.fromLeast && !least)
            {
                continue;
            }
            kept.fromLeast = least;
            kept.realTime = run.GetAdjustedRealTime();
            kept.cpuTime = run.GetAdjustedCPUTime();
            for (const auto& counter : run.counters)
            {
                kept.counters[counter.first] = counter.second.value;
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void PrintTable() const
    {
        for (const SRatioRow& row : RatioRows())
        {
            // A benchmark that failed keeps its row, so the table never loses a figure silently.
            const std::string failed = FailureOf(row);
            if (!failed.empty())
            {
                std::printf("TABLE|%s|failed: %s|-|-|%s\n", row.what.c_str(), failed.c_str(), row.goal.c_str());
                continue;
            }
            const auto measured = m_runs.find(row.measured);
            if (measured == m_runs.end())
            {
                continue; // filtered out
            }
            if (row.baseline.empty())
            {
                const auto counter = measured->second.counters.find(row.counter);
                if (counter != measured->second.counters.end())
                {
                    std::printf("TABLE|%s|%.4g %s|-|-|%s\n", row.what.c_str(), counter->second, row.counter.c_str(),
                                row.goal.c_str());
                }
                continue;
            }
            const auto baseline = m_runs.find(row.baseline);
            if (baseline == m_runs.end() || baseline->second.realTime <= 0.0)
            {
                continue;
            }
            std::printf("TABLE|%s|%.4g ms|%.4g ms|%.2f (cpu %.2f)|%s\n", row.what.c_str(), measured->second.realTime,
                        baseline->second.realTime, measured->second.realTime / baseline->second.realTime,
                        baseline->second.cpuTime > 0.0 ? measured->second.cpuTime / baseline->second.cpuTime : 0.0,
                        row.goal.c_str());
        }
        std::fflush(stdout);
    }

private:
    static std::string NameOf(const Run& run)
    {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
        {
            name += "/" + run.run_name.args;
        }
        return name;
    }

    std::string FailureOf(const SRatioRow& row) const
    {
        for (const std::string& name : {row.measured, row.baseline})
        {
            const auto error = m_errors.find(name);
            if (!name.empty() && error != m_errors.end())
            {
                return name + ": " + error->second;
            }
        }
        return std::string();
    }

    struct Kept
    {
        double realTime = 0.0;
        double cpuTime = 0.0;
        bool fromLeast = false;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Kept> m_runs;
    std::map<std::string, std::string> m_errors;
};

inline double Least(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// Measured and baseline take turns (random interleaving of repetitions), so that a load on the shared
// machine falls on both alike. Memory figures of one process run in the order written instead: a case that frees
// a very large block raises the allocator's threshold for mapping blocks of their own, and every case after it then
// keeps more of what it freed.
enum class Order
{
    Interleaved,
    AsWritten
};

inline int RunWithTable(int argc, char** argv, Order order = Order::Interleaved)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (order == Order::Interleaved)
    {
        args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    }
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    CTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
} // namespace tessel::bench

#define TESSEL_BENCH_CONCAT_(a, b) a##b
#define TESSEL_BENCH_CONCAT(a, b) TESSEL_BENCH_CONCAT_(a, b)
// A row of the table: measured against baseline (benchmark names), or a counter of one benchmark.
#define TESSEL_BENCH_RATIO(what, measured, baseline, goal)                                                             \
    static const bool TESSEL_BENCH_CONCAT(kRatioRow, __LINE__) =                                                       \
        ::tessel::bench::AddRatio(what, measured, baseline, goal)
#define TESSEL_BENCH_FIGURE(what, measured, counter, goal)                                                             \
    static const bool TESSEL_BENCH_CONCAT(kFigureRow, __LINE__) =                                                      \
        ::tessel::bench::AddFigure(what, measured, counter, goal)
// Repetitions of a benchmark with a ratio, reported as their "min" statistic among the others.
// BENCHMARK(Name)->TESSEL_BENCH_LEAST_OF(7);
#define TESSEL_BENCH_LEAST_OF(count) Repetitions(count)->ComputeStatistics("min", ::tessel::bench::Least)
#define TESSEL_BENCH_MAIN()                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return ::tessel::bench::RunWithTable(argc, argv);                                                              \
    }
