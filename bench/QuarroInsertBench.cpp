// 100,000 bound inserts of an int and a short text in one transaction: through the wrapper, and through
// SQLite's C API with one statement prepared once. The ratio prices the wrapper's layer (statement cache,
// value objects, locks) over the bare calls.

#include "bench/BenchRatio.h"

#include <Quarro/SQLite3.h>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
constexpr int kRows = 100000;
// Both benchmarks share these statements, so they fill the same schema with the same rows.
const char* const kCreate = "CREATE TABLE Item (ID INTEGER, Name TEXT)";
const char* const kInsert = "INSERT INTO Item (ID, Name) VALUES (?, ?)";
const char* const kName = "Camera 01";

// The process ID keeps runs side by side off each other's file. A journal left by an aborted run
// is removed too, as SQLite could otherwise try to roll it back into the new database. Missing
// files are no error.
std::string FreshDatabasePath()
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tessel-bench-quarro-" + std::to_string(getpid()) + ".db");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path.string() + "-journal", ignored);
    return path.string();
}

void QuarroInsert(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::string path = FreshDatabasePath();
        // A new connection for each iteration, so no statement prepared in an earlier one carries
        // over; the raw side likewise prepares inside its timed part.
        Quarro::CSQLite3Conn conn;
        conn.Open(path, false, "");
        conn.Execute(kCreate);
        state.ResumeTiming();

        // One transaction around all rows; otherwise each insert would commit by itself and disk
        // syncs would drown the difference being measured.
        conn.Begin();
        for (int i = 0; i < kRows; ++i)
        {
            conn.Execute(kInsert, {i, kName});
        }
        conn.Commit();

        state.PauseTiming();
        // Closed before the file is removed, and both outside the timed part.
        conn.Close();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void RawInsert(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::string path = FreshDatabasePath();
        sqlite3* db = nullptr;
        // FULLMUTEX opens the connection in serialized mode, so the bare calls also pay for
        // SQLite's own locking.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            state.SkipWithError("cannot create the database");
            // A failed open usually still hands back a handle that must be closed; a null one is
            // ignored.
            sqlite3_close_v2(db);
            break;
        }
        state.ResumeTiming();

        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kInsert, -1, &stmt, nullptr);
        for (int i = 0; i < kRows; ++i)
        {
            sqlite3_bind_int64(stmt, 1, i);
            // SQLITE_STATIC makes SQLite use the text without copying it, which is allowed because
            // the literal outlives the statement.
            sqlite3_bind_text(stmt, 2, kName, -1, SQLITE_STATIC);
            sqlite3_step(stmt);
            // A stepped statement must be reset before it can be bound again for the next row.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        state.PauseTiming();
        sqlite3_close_v2(db);
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

constexpr int kRepetitions = 7;
// No arguments here, so the row below names the plain functions.
BENCHMARK(QuarroInsert)->Unit(benchmark::kMillisecond)->TESSEL_BENCH_LEAST_OF(kRepetitions);
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond)->TESSEL_BENCH_LEAST_OF(kRepetitions);
TESSEL_BENCH_RATIO("Quarro insert: wrapper / raw", "QuarroInsert", "RawInsert", "<= 1.2");
} // namespace

int main(int argc, char** argv)
{
    // Has to run before SQLite initialises itself, since later calls are refused; hence a main of
    // its own instead of the shared macro.
    sqlite3_config(SQLITE_CONFIG_SERIALIZED);
    return tessel::bench::RunWithTable(argc, argv);
}
