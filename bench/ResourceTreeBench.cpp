// The resource tree at the capacity limits: 256 groups (the group limit), each with 4 cameras, 4 alarm
// inputs and 4 alarm outputs (the whole-tree limit of 1,024 of each kind shared among them), loaded by the
// group manager as at start, against reading every row of the same Entity database with SQLite's C API.

#include "bench/BenchRatio.h"
#include "bench/BenchWorld.h"

#include "logical/CustomConfig.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <Tamber/Singleton.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace tessel::bench
{
namespace
{
CGroupManager* Manager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

struct STree
{
    STree()
    {
        const CCustomConfig* limits = Tamber::CSingleton<CCustomConfig>::Instance();
        groups = static_cast<int>(limits->GetMaxGroupCount());
        perGroup = static_cast<int>(limits->GetMaxCameraCount() / limits->GetMaxGroupCount());
        ready = world.IsReady();
        for (int login = 1; ready && login <= groups; ++login)
        {
            ready = world.AddImportedDevice(login, perGroup, perGroup, perGroup);
        }
    }

    CBenchWorld world;
    int groups = 0;
    int perGroup = 0;
    bool ready = false;
};

STree& Tree()
{
    static STree tree;
    return tree;
}

void BM_LoadTree(benchmark::State& state)
{
    if (!Tree().ready)
    {
        state.SkipWithError("cannot build the tree at its limits");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        Manager()->UninitManager();
        state.ResumeTiming();
        Manager()->InitManager();
    }
    std::vector<Tamber::CScopedRefptr<CGroup>> groups;
    Manager()->GetAllGroups(groups);
    state.counters["groups"] = static_cast<double>(groups.size());
    state.counters["per_group"] = Tree().perGroup;
}

// Every row of every table, each column read as SQLite gives it.
void BM_RawReadTree(benchmark::State& state)
{
    if (!Tree().ready)
    {
        state.SkipWithError("cannot build the tree at its limits");
        return;
    }
    const std::string path = Tree().world.EntityPath();
    long long cells = 0;
    for (auto _ : state)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        {
            state.SkipWithError("cannot open the Entity database");
            sqlite3_close_v2(db);
            break;
        }
        std::vector<std::string> tables;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW)
        {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        }
        sqlite3_finalize(list);
        for (const std::string& table : tables)
        {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &rows, nullptr);
            const int columns = sqlite3_column_count(rows);
            while (sqlite3_step(rows) == SQLITE_ROW)
            {
                for (int col = 0; col < columns; ++col)
                {
                    if (sqlite3_column_type(rows, col) == SQLITE_INTEGER)
                    {
                        benchmark::DoNotOptimize(sqlite3_column_int64(rows, col));
                    }
                    else
                    {
                        benchmark::DoNotOptimize(
                            std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, col)) ?: "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(rows, col))));
                    }
                    ++cells;
                }
            }
            sqlite3_finalize(rows);
        }
        sqlite3_close_v2(db);
    }
    state.counters["cells"] = static_cast<double>(cells / std::max<long long>(1, state.iterations()));
}
} // namespace

constexpr int kRepetitions = 5;
BENCHMARK(BM_LoadTree)->Unit(benchmark::kMillisecond)->TESSEL_BENCH_LEAST_OF(kRepetitions);
BENCHMARK(BM_RawReadTree)->Unit(benchmark::kMillisecond)->TESSEL_BENCH_LEAST_OF(kRepetitions);
TESSEL_BENCH_RATIO("Resource tree: group manager load / raw read", "BM_LoadTree", "BM_RawReadTree", "< 10");
} // namespace tessel::bench

int main(int argc, char** argv)
{
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    return tessel::bench::RunWithTable(argc, argv);
}
