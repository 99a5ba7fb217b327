/*
 * Runs statements on a SQLite file through a state object that holds the handle, which Open
 * publishes and Close withdraws. Calls that run a statement without rows borrow the state by raw
 * pointer, while queries share its ownership through the statement kept in the record set. The
 * borrowing calls lock the state's lifetime as shared and then check the handle again, so Close,
 * which locks it exclusively, either waits for them or is noticed by them.
 */
#include <Quarro/SQLite3Conn.h>

#include "ConnState.h"
#include "Statement.h"

#include <Journal/Journal.h>
#include <Journal/Reset.h>
#include <Quarro/SQlite3Error.h>

#include <atomic>
#include <cstring>
#include <shared_mutex>
#include <strings.h>

namespace Quarro
{
namespace
{
constexpr int kBusyTimeoutMs = 5000;

std::atomic<bool> g_hasStaticKey{false};
// Tests that run one after another in one process each start without a key.
const bool g_staticKeyReset = (Journal::AtResetState([] { g_hasStaticKey = false; }), true);

// The path is always a file name: a "file:" text would otherwise be read as a URI with options, and
// ":memory:" as no file at all.
std::string AsFileName(const std::string& path)
{
    // Only the exact text ":memory:" matches, but the prefix test ignores case: "FILE:a.db"
    // becomes "./FILE:a.db", the same file in the working directory, while "/data/a.db" passes
    // unchanged.
    if (path == ":memory:" || (path.size() >= 5 && strncasecmp(path.c_str(), "file:", 5) == 0))
    {
        return "./" + path;
    }
    return path;
}

[[noreturn]] void RaiseOpen(sqlite3* db, int rc, const std::string& path)
{
    // Code and message are read before the close because they live in the handle; db is null when
    // SQLite could not allocate one, and then rc is all there is.
    const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw CSQlite3Error(code, message + ": " + path);
}
} // namespace

CSQLite3Conn::CSQLite3Conn() = default;

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::Open(const std::string& utf8Path, bool readOnly, const std::string& key)
{
    Close();
    if (!key.empty())
    {
        Journal::Record("CSQLite3Conn::Open key");
    }
    // Full mutex mode gives the handle the mutex that the state enters to keep a call and its
    // error text together.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_FULLMUTEX;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(AsFileName(utf8Path).c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK)
    {
        RaiseOpen(db, rc, utf8Path);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite reads the file lazily; reading the schema here turns "not a database" into an open failure.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
    {
        RaiseOpen(db, rc, utf8Path);
    }
    auto state = std::make_shared<details::CConnState>(db);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Published only after the open and the schema read succeeded, so a failure leaves this object
    // closed. The raw pointer is taken before the move empties state.
    m_current.store(state.get(), std::memory_order_release);
    m_state = std::move(state);
}

bool CSQLite3Conn::IsOpen() const
{
    return State() != nullptr;
}

void CSQLite3Conn::Close()
{
    std::shared_ptr<details::CConnState> state;
    {
        // The lock covers only the swap: holding it while the state waits for running calls would
        // block State() in other threads meanwhile.
        std::lock_guard<std::mutex> lock(m_mutex);
        state.swap(m_state);
        m_current.store(nullptr, std::memory_order_release);
    }
    if (state)
    {
        // Waits for the calls in progress; a call that read the pointer before finds it closed.
        state->Close();
        std::lock_guard<std::mutex> lock(m_mutex);
        // Kept until this object is destroyed, because a thread may have loaded the raw pointer
        // just before it was cleared and still has to lock this state's lifetime.
        m_retired.push_back(std::move(state));
    }
}

std::shared_ptr<details::CConnState> CSQLite3Conn::State() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

bool CSQLite3Conn::Execute(const std::string& sql)
{
    details::CConnState* state = Current();
    if (state == nullptr)
    {
        details::CConnState::RaiseNotOpen();
    }
    std::shared_lock<std::shared_mutex> lifetime(state->Lifetime());
    if (state->Db() == nullptr)
    {
        details::CConnState::RaiseNotOpen();
    }
    state->Exec(sql);
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& rows)
{
    // Dropped first and set again only after a successful step, so a failure leaves rows without a
    // statement instead of on the previous result.
    rows.m_statement.reset();
    std::shared_ptr<details::CConnState> state = State();
    if (!state)
    {
        details::CConnState::RaiseNotOpen();
    }
    // Texts without parameters carry their values inline: caching them would only fill the cache.
    auto statement = std::make_shared<details::CStatement>(std::move(state), sql, false, false);
    statement->Step();
    rows.m_statement = std::move(statement);
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params)
{
    details::CConnState* state = Current();
    if (state == nullptr)
    {
        details::CConnState::RaiseNotOpen();
    }
    std::shared_lock<std::shared_mutex> lifetime(state->Lifetime());
    if (state->Db() == nullptr)
    {
        details::CConnState::RaiseNotOpen();
    }
    // Run binds the values without copying them, which works because it finishes stepping before
    // it returns and params lives through the call.
    state->Run(sql, params);
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rows)
{
    rows.m_statement.reset();
    std::shared_ptr<details::CConnState> state = State();
    if (!state)
    {
        details::CConnState::RaiseNotOpen();
    }
    auto statement = std::make_shared<details::CStatement>(std::move(state), sql, true, true);
    statement->Bind(params, true); // the record set outlives the caller's values
    statement->Step();
    rows.m_statement = std::move(statement);
    return true;
}

bool CSQLite3Conn::RunTransactionStatement(const char* sql) const
{
    details::CConnState* state = Current();
    if (state == nullptr)
    {
        return false;
    }
    // A COMMIT with no open transaction, for example, raises inside Exec and comes back as false
    // here.
    try
    {
        std::shared_lock<std::shared_mutex> lifetime(state->Lifetime());
        if (state->Db() == nullptr)
        {
            return false;
        }
        state->Exec(sql);
        return true;
    }
    catch (const CSQlite3Error&)
    {
        return false;
    }
}

bool CSQLite3Conn::Begin() const
{
    return RunTransactionStatement("BEGIN");
}

bool CSQLite3Conn::Commit() const
{
    return RunTransactionStatement("COMMIT");
}

bool CSQLite3Conn::Rollback() const
{
    return RunTransactionStatement("ROLLBACK");
}

long long CSQLite3Conn::LastInsertRowId() const
{
    std::shared_ptr<details::CConnState> state = State();
    if (!state)
    {
        return 0;
    }
    std::shared_lock<std::shared_mutex> lifetime(state->Lifetime());
    // The value belongs to the connection, so another thread's insert between the caller's own
    // insert and this call changes the answer.
    return state->Db() != nullptr ? sqlite3_last_insert_rowid(state->Db()) : 0;
}

int CSQLite3Conn::Changes() const
{
    std::shared_ptr<details::CConnState> state = State();
    if (!state)
    {
        return 0;
    }
    std::shared_lock<std::shared_mutex> lifetime(state->Lifetime());
    return state->Db() != nullptr ? sqlite3_changes(state->Db()) : 0;
}

void CSQLite3Conn::SetStaticKey(const std::string& key)
{
    Journal::Record("CSQLite3Conn::SetStaticKey");
    g_hasStaticKey = !key.empty();
}

bool CSQLite3Conn::HasStaticKey()
{
    return g_hasStaticKey;
}
} // namespace Quarro
