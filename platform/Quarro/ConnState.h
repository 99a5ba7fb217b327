#pragma once
// Inside of a connection, shared by the connection and by the statements handed out from it, so that a
// statement outliving Close still finds a consistent place to go back to. Not part of the public API.

#include <Quarro/SQLite3Value.h>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace Quarro::details
{
// A prepared statement taken from the connection: either the cached one for its SQL text (handed back
// on release) or a fresh one (finalized on release).
struct SCachedStatement
{
    sqlite3_stmt* stmt = nullptr;
    // Set under the cache mutex; cleared by the holder alone when it hands the statement back.
    std::atomic<bool> inUse{false};
    unsigned long long lastUse = 0;
    const std::string* sql = nullptr; // the cache's key, stable while the entry lives
};

struct SLease
{
    sqlite3_stmt* stmt = nullptr; // null for a text without any statement
    // The cache entry it came from (null for a fresh one). An entry in use is never evicted and the cache
    // is emptied only by Close, which waits for the holders; so it stays valid while the lease is held.
    SCachedStatement* cached = nullptr;
    // Values bound as copies are freed when the statement goes back; others are all bound again by the
    // next use (the count must match), so stale pointers to them are never read.
    bool copiedValues = false;
};

class CConnState
{
public:
    explicit CConnState(sqlite3* db);
    ~CConnState();
    CConnState(const CConnState&) = delete;
    CConnState& operator=(const CConnState&) = delete;

    // Held shared by everything that uses the database handle, exclusively by Close.
    std::shared_mutex& Lifetime() const { return m_lifetime; }
    // Null once closed. Read with Lifetime() held.
    sqlite3* Db() const { return m_db; }

    // With Lifetime() held shared and the connection open. Raise CSQlite3Error.
    SLease Acquire(const std::string& sql, bool useCache, bool bound);
    void Exec(const std::string& sql);
    // One bound statement that returns no rows, from the cache, run to its end.
    void Run(const std::string& sql, const CSQLite3Params& params);
    // copy: the values must outlive the call; otherwise the bindings are cleared before the lease goes back.
    void Bind(sqlite3_stmt* stmt, const CSQLite3Params& params, bool copy, const std::string& sql, bool bound) const;
    // True on a row, false at the end; a failure resets the statement and raises.
    bool Step(sqlite3_stmt* stmt, const std::string& sql, bool bound) const;
    // Never raises.
    void ReleaseLocked(const std::string& sql, const SLease& lease);

    // These take Lifetime() themselves; never raise.
    void Release(const std::string& sql, const SLease& lease);
    void Close();

    // Runs call under the connection's own mutex so that the error read after it belongs to this call and
    // not to another thread's statement on the same connection. Returns the result code; on failure sets
    // message and turns the code into the extended one.
    template <class F> int Guarded(F&& call, std::string& message) const
    {
        sqlite3_mutex* mutex = sqlite3_db_mutex(m_db);
        sqlite3_mutex_enter(mutex);
        int rc = call();
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        {
            rc = sqlite3_extended_errcode(m_db);
            message = sqlite3_errmsg(m_db);
        }
        sqlite3_mutex_leave(mutex);
        return rc;
    }

    // The statement text is added only for bound statements: in those it holds no values.
    [[noreturn]] static void Raise(int code, const std::string& message, const std::string& sql, bool bound);
    [[noreturn]] static void RaiseNotOpen();

private:
    sqlite3_stmt* Prepare(const std::string& sql, bool bound);
    void CacheFresh(const std::string& sql, SLease& lease);
    // With the connection's mutex held: the entry run last when it is for the same text and free.
    SLease TakeLastRun(const std::string& sql);
    // Takes the cache's lock and then the connection's mutex (that order, as everywhere).
    void RememberLastRun(SCachedStatement* entry);
    // With the connection's mutex held. Same answer and errors as Step.
    bool StepHeld(sqlite3_stmt* stmt, const std::string& sql, bool bound) const;

    mutable std::shared_mutex m_lifetime;
    sqlite3* m_db;

    std::mutex m_cacheMutex; // guards the members below
    std::unordered_map<std::string, SCachedStatement> m_cache;
    unsigned long long m_useClock = 0;
    // The entry Run used last, so that a run of the same text skips hashing it and the cache's lock.
    // Read and written under the connection's mutex too; never evicted while it is here.
    SCachedStatement* m_lastRun = nullptr;
};
} // namespace Quarro::details
