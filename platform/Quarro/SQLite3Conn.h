#pragma once

#include <Quarro/SQLite3Recordset.h>
#include <Quarro/SQLite3Value.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quarro
{
namespace details
{
class CConnState;
}

// One connection to one database file, shared by every thread of the process (SQLite runs serialized).
// Statements with parameters are prepared once per SQL text and kept for reuse; a statement still read by
// a live record set is never handed out twice.
class CSQLite3Conn
{
public:
    CSQLite3Conn();
    ~CSQLite3Conn(); // closes
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Opens (creating when missing) the file at the UTF-8 path and checks that it is a database; raises
    // CSQlite3Error otherwise. readOnly opens it read-only (the file must then exist). A key is only noted:
    // plain SQLite does not encrypt. An open connection is closed first.
    void Open(const std::string& utf8Path, bool readOnly, const std::string& key);
    bool IsOpen() const;
    // Record sets still alive keep their statements until they go; the file closes after the last.
    void Close();

    // Runs every statement of the text. True on success; raises on failure.
    bool Execute(const std::string& sql);
    // Runs one query; rows then stand on the first row or at their end (also when it raises).
    bool Execute(const std::string& sql, CSQLite3Recordset& rows);
    // One statement with '?' placeholders; the count of params must match them.
    bool Execute(const std::string& sql, const CSQLite3Params& params);
    bool Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rows);

    // Transactions belong to the connection, not to a thread. These answer false instead of raising
    // (also on a connection that did not open), since callers ignore the answer.
    bool Begin() const;
    bool Commit() const;
    bool Rollback() const;

    long long LastInsertRowId() const;
    int Changes() const;

    // Process-wide key for encrypted databases. Only noted (never its value): plain SQLite does not encrypt.
    static void SetStaticKey(const std::string& key);
    static bool HasStaticKey();

private:
    std::shared_ptr<details::CConnState> State() const;
    // The open state, or null, for a call that does not keep it: read without a lock, since no state of
    // this connection is destroyed before the connection (closed ones are retired, not freed).
    details::CConnState* Current() const { return m_current.load(std::memory_order_acquire); }
    bool RunTransactionStatement(const char* sql) const;

    mutable std::mutex m_mutex; // guards m_state and m_retired (the pointers, not the connection)
    std::shared_ptr<details::CConnState> m_state;
    std::atomic<details::CConnState*> m_current{nullptr};
    std::vector<std::shared_ptr<details::CConnState>> m_retired;
};
} // namespace Quarro
