#include "ConnState.h"

#include <Quarro/SQlite3Error.h>

#include <cctype>

namespace Quarro::details
{
namespace
{
// Enough for every statement a program uses repeatedly; texts beyond it are prepared per call.
constexpr std::size_t kCacheLimit = 64;

bool OnlySpaceOrSemicolons(const char* text)
{
    for (; *text != '\0'; ++text)
    {
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';')
        {
            return false;
        }
    }
    return true;
}

// Holds the connection's own (recursive) mutex: the SQLite calls inside re-enter it instead of taking it.
struct SDbHold
{
    explicit SDbHold(sqlite3* db) : mutex(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex); }
    ~SDbHold() { sqlite3_mutex_leave(mutex); }
    SDbHold(const SDbHold&) = delete;
    SDbHold& operator=(const SDbHold&) = delete;
    sqlite3_mutex* mutex;
};
} // namespace

CConnState::CConnState(sqlite3* db) : m_db(db) {}

CConnState::~CConnState()
{
    Close();
}

void CConnState::Raise(int code, const std::string& message, const std::string& sql, bool bound)
{
    if (bound && !sql.empty())
    {
        throw CSQlite3Error(code, message + " [" + sql + "]");
    }
    throw CSQlite3Error(code, message);
}

void CConnState::RaiseNotOpen()
{
    throw CSQlite3Error(SQLITE_MISUSE, "database is not open");
}

sqlite3_stmt* CConnState::Prepare(const std::string& sql, bool bound)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    std::string message;
    const int rc = Guarded(
        [&] { return sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size() + 1), &stmt, &tail); }, message);
    if (rc != SQLITE_OK)
    {
        Raise(rc, message, sql, bound);
    }
    // One statement per call: a second one would be silently skipped otherwise.
    if (tail != nullptr && !OnlySpaceOrSemicolons(tail))
    {
        sqlite3_stmt* extra = nullptr;
        const int tailRc = sqlite3_prepare_v2(m_db, tail, -1, &extra, nullptr);
        const bool hasMore = tailRc != SQLITE_OK || extra != nullptr;
        sqlite3_finalize(extra);
        if (hasMore)
        {
            sqlite3_finalize(stmt);
            Raise(SQLITE_MISUSE, "more than one statement given where one is expected", sql, bound);
        }
    }
    return stmt;
}

SLease CConnState::Acquire(const std::string& sql, bool useCache, bool bound)
{
    SLease lease;
    if (useCache)
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        auto found = m_cache.find(sql);
        bool busy = false; // Run may claim an entry without this lock
        if (found != m_cache.end() &&
            found->second.inUse.compare_exchange_strong(busy, true, std::memory_order_acquire))
        {
            found->second.lastUse = ++m_useClock;
            lease.stmt = found->second.stmt;
            lease.cached = &found->second;
            return lease;
        }
    }
    lease.stmt = Prepare(sql, bound);
    if (useCache && lease.stmt != nullptr)
    {
        CacheFresh(sql, lease);
    }
    return lease;
}

void CConnState::CacheFresh(const std::string& sql, SLease& lease)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_cache.count(sql) != 0)
    {
        return; // the cached one is busy in another record set: this one stays fresh
    }
    if (m_cache.size() >= kCacheLimit)
    {
        auto oldest = m_cache.end();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        {
            // The entry Run used last is the newest whatever its stamp, and Run reads it without this lock.
            if (!it->second.inUse.load(std::memory_order_acquire) && &it->second != m_lastRun &&
                (oldest == m_cache.end() || it->second.lastUse < oldest->second.lastUse))
            {
                oldest = it;
            }
        }
        if (oldest == m_cache.end())
        {
            return;
        }
        sqlite3_finalize(oldest->second.stmt);
        m_cache.erase(oldest);
    }
    const auto added = m_cache.try_emplace(sql).first;
    SCachedStatement& entry = added->second;
    entry.sql = &added->first;
    entry.stmt = lease.stmt;
    entry.inUse.store(true, std::memory_order_relaxed);
    entry.lastUse = ++m_useClock;
    lease.cached = &entry;
}

void CConnState::Exec(const std::string& sql)
{
    std::string message;
    const int rc = Guarded([&] { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }, message);
    if (rc != SQLITE_OK)
    {
        Raise(rc, message, sql, false);
    }
}

void CConnState::Bind(sqlite3_stmt* stmt, const CSQLite3Params& params, bool copy, const std::string& sql,
                      bool bound) const
{
    const int expected = stmt != nullptr ? sqlite3_bind_parameter_count(stmt) : 0;
    if (expected != static_cast<int>(params.size()))
    {
        Raise(SQLITE_RANGE,
              "bind parameter count mismatch: " + std::to_string(expected) + " expected, " +
                  std::to_string(params.size()) + " given",
              sql, bound);
    }
    sqlite3_destructor_type keep = copy ? SQLITE_TRANSIENT : SQLITE_STATIC;
    for (int i = 0; i < expected; ++i)
    {
        const CSQLite3Value& value = params[static_cast<std::size_t>(i)];
        const int slot = i + 1;
        int rc = SQLITE_OK;
        switch (value.GetType())
        {
        case CSQLite3Value::Type::Null:
            rc = sqlite3_bind_null(stmt, slot);
            break;
        case CSQLite3Value::Type::Integer:
            rc = sqlite3_bind_int64(stmt, slot, value.GetInteger());
            break;
        case CSQLite3Value::Type::Real:
            rc = sqlite3_bind_double(stmt, slot, value.GetReal());
            break;
        case CSQLite3Value::Type::Text:
            rc = sqlite3_bind_text64(stmt, slot, value.GetBytes().data(), value.GetBytes().size(), keep, SQLITE_UTF8);
            break;
        case CSQLite3Value::Type::Blob:
            // A null pointer would bind NULL: an empty blob is a zero-length blob.
            rc = value.GetBytes().empty()
                     ? sqlite3_bind_zeroblob(stmt, slot, 0)
                     : sqlite3_bind_blob64(stmt, slot, value.GetBytes().data(), value.GetBytes().size(), keep);
            break;
        }
        if (rc != SQLITE_OK)
        {
            sqlite3_clear_bindings(stmt);
            Raise(rc, sqlite3_errstr(rc), sql, bound);
        }
    }
}

bool CConnState::Step(sqlite3_stmt* stmt, const std::string& sql, bool bound) const
{
    if (stmt == nullptr)
    {
        return false;
    }
    SDbHold hold(m_db);
    return StepHeld(stmt, sql, bound);
}

bool CConnState::StepHeld(sqlite3_stmt* stmt, const std::string& sql, bool bound) const
{
    if (stmt == nullptr)
    {
        return false;
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
    {
        return rc == SQLITE_ROW;
    }
    // Read under the mutex held, so the error is this call's and not another thread's.
    const int code = sqlite3_extended_errcode(m_db);
    const std::string message = sqlite3_errmsg(m_db);
    sqlite3_reset(stmt);
    Raise(code, message, sql, bound);
}

SLease CConnState::TakeLastRun(const std::string& sql)
{
    SLease lease;
    SCachedStatement* entry = m_lastRun;
    bool busy = false;
    if (entry != nullptr && *entry->sql == sql &&
        entry->inUse.compare_exchange_strong(busy, true, std::memory_order_acquire))
    {
        lease.stmt = entry->stmt;
        lease.cached = entry;
    }
    return lease;
}

void CConnState::RememberLastRun(SCachedStatement* entry)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    SDbHold hold(m_db);
    if (m_lastRun != nullptr && m_lastRun != entry)
    {
        m_lastRun->lastUse = ++m_useClock; // in use until now, without stamps
    }
    m_lastRun = entry;
}

void CConnState::Run(const std::string& sql, const CSQLite3Params& params)
{
    sqlite3_mutex* mutex = sqlite3_db_mutex(m_db);
    sqlite3_mutex_enter(mutex);
    // Without a connection mutex (SQLite built without threads) the last entry has no guard: not used.
    SLease lease = mutex != nullptr ? TakeLastRun(sql) : SLease{};
    if (lease.stmt == nullptr)
    {
        // The cache's lock comes before the connection's mutex.
        sqlite3_mutex_leave(mutex);
        lease = Acquire(sql, true, true);
        if (lease.cached != nullptr && mutex != nullptr)
        {
            RememberLastRun(lease.cached);
        }
        sqlite3_mutex_enter(mutex);
    }
    // Binding, stepping and handing back under this one hold of the connection's mutex.
    struct SHandBack
    {
        CConnState& state;
        const std::string& sql;
        SLease lease;
        sqlite3_mutex* mutex;
        ~SHandBack()
        {
            state.ReleaseLocked(sql, lease);
            sqlite3_mutex_leave(mutex);
        }
    } taken{*this, sql, lease, mutex};
    Bind(taken.lease.stmt, params, false, sql, true);
    while (StepHeld(taken.lease.stmt, sql, true))
    {
    }
}

void CConnState::Release(const std::string& sql, const SLease& lease)
{
    if (lease.stmt == nullptr)
    {
        return;
    }
    std::shared_lock<std::shared_mutex> lifetime(m_lifetime);
    ReleaseLocked(sql, lease);
}

void CConnState::ReleaseLocked(const std::string& /*sql*/, const SLease& lease)
{
    if (lease.stmt == nullptr)
    {
        return;
    }
    if (m_db != nullptr && lease.cached != nullptr)
    {
        sqlite3_reset(lease.stmt);
        if (lease.copiedValues)
        {
            sqlite3_clear_bindings(lease.stmt);
        }
        // The reset is seen by the next holder, which takes the entry after this store.
        lease.cached->inUse.store(false, std::memory_order_release);
        return;
    }
    // Fresh, or its connection closed meanwhile (then this may be what finally frees the connection).
    sqlite3_finalize(lease.stmt);
}

void CConnState::Close()
{
    std::unique_lock<std::shared_mutex> lifetime(m_lifetime);
    if (m_db == nullptr)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        for (auto& entry : m_cache)
        {
            if (!entry.second.inUse.load(std::memory_order_acquire))
            {
                sqlite3_finalize(entry.second.stmt);
            }
        }
        m_cache.clear();
        m_lastRun = nullptr;
    }
    // Statements still held by record sets keep the handle alive until they are finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}
} // namespace Quarro::details
