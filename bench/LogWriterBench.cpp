// Operation logs posted at once to the local log writer (its thread and its batching of waiting writes into
// one transaction) until all are in the Local database, against the same rows bound and inserted with
// SQLite's C API in one transaction (one statement prepared once) into a table of the same schema.
//
// The writer's batching covers the first 21 waiting writes only: the next batch can start once the commit
// has run, and writes posted before that each commit alone, one disk sync each. A burst of 100,000 thus
// takes minutes; 1,000 show the same per-write cost in seconds.

#include "bench/BenchRatio.h"
#include "bench/BenchWorld.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include <PluginAPI/Local/OperationLogStruct.h>

#include <Quarro/SQLite3.h>
#include <Tamber/Singleton.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tessel::bench
{
namespace
{
constexpr int kLogs = 1000;

CBaseDBConn* LocalDB()
{
    return Tamber::CSingleton<CLocalDBConn>::Instance();
}

// Returns once every write posted before has run.
bool Flush()
{
    std::atomic<bool> done{false};
    if (!PostWake(*Tamber::CSingleton<CMessageLoopForLog>::Instance(), done))
    {
        return false;
    }
    while (!done)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

OperationLogStruct Row(int i)
{
    return OperationLogStruct(0, static_cast<OperationLogStruct::LogType>(100 + i % 7), std::time(nullptr),
                              "Recorder " + std::to_string(i % 64), Device::ENCODE_DEVICE, "Lobby",
                              "Camera " + std::to_string(i % 256), LocalLog::ELEMENT_CAMERA, i % 256, "admin", 1, -1,
                              -1, "");
}

// The Local database of a fresh application folder, with the writer running.
struct SLocal
{
    SLocal()
    {
        ready = world.IsReady() && DBSchema::CreateMissingTables(*LocalDB(), DBSchema::Database::Local);
        if (ready)
        {
            Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        }
    }
    ~SLocal()
    {
        if (ready)
        {
            Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        }
    }

    CBenchWorld world;
    bool ready = false;
};

SLocal& Local()
{
    static SLocal local;
    return local;
}

void BM_LogWriter(benchmark::State& state)
{
    if (!Local().ready)
    {
        state.SkipWithError("cannot build the Local database");
        return;
    }
    std::vector<OperationLogStruct> rows;
    for (int i = 0; i < kLogs; ++i)
    {
        rows.push_back(Row(i));
    }
    CLocalLog* log = Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
    for (auto _ : state)
    {
        state.PauseTiming();
        LocalDB()->Execute("DELETE FROM OperationLog");
        state.ResumeTiming();
        for (const OperationLogStruct& row : rows)
        {
            log->AddOperationLog(row);
        }
        Flush();
        state.PauseTiming();
        if (LocalRows("OperationLog") != kLogs)
        {
            state.SkipWithError("not every log reached the database");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLogs);
}

// What the writer stored for one row: the values the raw inserts bind.
struct SStoredRow
{
    std::string createSql;
    std::vector<std::string> columns;
    std::vector<bool> numeric;
    std::vector<std::string> texts;
    std::vector<long long> integers;
};

SStoredRow StoredRow()
{
    SStoredRow stored;
    LocalDB()->ForEachRow("SELECT sql FROM sqlite_master WHERE name = 'OperationLog'", {},
                          [&stored](const Quarro::CSQLite3Recordset& row) { stored.createSql = row.GetString(0); });
    CLocalLog* log = Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
    LocalDB()->Execute("DELETE FROM OperationLog");
    log->AddOperationLog(Row(1));
    Flush();
    LocalDB()->ForEachRow("SELECT * FROM OperationLog", {},
                          [&stored](const Quarro::CSQLite3Recordset& row)
                          {
                              // Every column but the ID the database gives.
                              for (int col = 1; col < row.GetColumnCount(); ++col)
                              {
                                  stored.columns.push_back(row.GetColumnName(col));
                                  stored.texts.push_back(row.GetString(col));
                                  stored.integers.push_back(row.GetInt64(col));
                                  // A number reads back as its own digits; a text does not.
                                  stored.numeric.push_back(stored.texts.back() ==
                                                           std::to_string(stored.integers.back()));
                              }
                          });
    return stored;
}

void BM_RawLogInsert(benchmark::State& state)
{
    if (!Local().ready)
    {
        state.SkipWithError("cannot build the Local database");
        return;
    }
    const SStoredRow stored = StoredRow();
    if (stored.columns.empty())
    {
        state.SkipWithError("no stored row to copy");
        return;
    }
    std::string insert = "INSERT INTO OperationLog (";
    std::string marks;
    for (std::size_t i = 0; i < stored.columns.size(); ++i)
    {
        insert += (i > 0 ? ", " : "") + stored.columns[i];
        marks += i > 0 ? ", ?" : "?";
    }
    insert += ") VALUES (" + marks + ")";
    const std::string path = Local().world.Folder() + "raw-log.db";
    for (auto _ : state)
    {
        state.PauseTiming();
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db, stored.createSql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            state.SkipWithError("cannot create the raw database");
            sqlite3_close_v2(db);
            break;
        }
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
        for (int i = 0; i < kLogs; ++i)
        {
            for (std::size_t col = 0; col < stored.columns.size(); ++col)
            {
                const int slot = static_cast<int>(col) + 1;
                if (stored.numeric[col])
                {
                    sqlite3_bind_int64(stmt, slot, stored.integers[col]);
                }
                else
                {
                    sqlite3_bind_text(stmt, slot, stored.texts[col].c_str(), -1, SQLITE_STATIC);
                }
            }
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close_v2(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLogs);
}
} // namespace

// The writer commits most rows one by one, a disk sync each: one run each.
BENCHMARK(BM_LogWriter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RawLogInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
TESSEL_BENCH_RATIO("Log writer: 1,000 operation logs / raw", "BM_LogWriter", "BM_RawLogInsert", "< 2");
} // namespace tessel::bench

int main(int argc, char** argv)
{
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    return tessel::bench::RunWithTable(argc, argv);
}
