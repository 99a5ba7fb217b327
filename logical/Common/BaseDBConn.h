#pragma once
// One shared connection to one of the client's local databases. Failures of the wrapper are logged here
// and reported as false; nothing it raises leaves this class.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quarro
{
class CSQLite3Conn;
class CSQLite3Recordset;
class CSQLite3Value;
using CSQLite3Params = std::vector<CSQLite3Value>;
} // namespace Quarro

namespace tessel
{
class CBaseDBConn
{
public:
    using RowReader = std::function<void(const Quarro::CSQLite3Recordset&)>;

    // Whose statements a transaction covers. Shared: every statement run on the connection until the
    // commit, whichever thread runs it. Held: a bracket holds the connection for the thread that began it,
    // from Begin to Commit or Rollback; other threads' statements and brackets wait until it ends, so a
    // rollback undoes only the writes of its own writer.
    enum class BracketMode
    {
        Shared,
        Held
    };

    // Opens the file of that name in the executable's folder. A connection that did not open stays usable
    // as an object: every statement on it fails and is logged.
    explicit CBaseDBConn(const std::string& name, BracketMode mode = BracketMode::Shared);
    ~CBaseDBConn();
    CBaseDBConn(const CBaseDBConn&) = delete;
    CBaseDBConn& operator=(const CBaseDBConn&) = delete;

    bool Execute(const std::string& sql);
    bool Execute(const std::string& sql, Quarro::CSQLite3Recordset& rows);
    // Statements with '?' placeholders, one value per placeholder.
    bool Execute(const std::string& sql, const Quarro::CSQLite3Params& params);
    bool Execute(const std::string& sql, const Quarro::CSQLite3Params& params, Quarro::CSQLite3Recordset& rows);

    // Runs the query and hands each row to readRow. Reading a row can fail as well (a column the table
    // lacks, a failing step): every failure is logged as a failed statement and gives false.
    bool ForEachRow(const std::string& sql, const Quarro::CSQLite3Params& params, const RowReader& readRow);

    // A transaction of the connection, covering the statements the bracket mode says. In the held mode a
    // thread that has a bracket open cannot begin a second one, a thread without one has nothing to commit
    // or roll back (false, no statement), and a commit that fails rolls back, so a bracket always ends.
    bool Begin();
    bool Commit();
    bool Rollback();

private:
    // Locked for every statement, and from Begin to the end of the bracket; empty in the shared mode.
    std::unique_lock<std::recursive_mutex> Gate();
    bool OwnsBracket() const;
    void EndBracket();

    std::unique_ptr<Quarro::CSQLite3Conn> m_conn;
    const bool m_holdBrackets;
    std::recursive_mutex m_gate;
    std::atomic<std::thread::id> m_bracketOwner{};
};
} // namespace tessel
