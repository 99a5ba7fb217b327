#pragma once
// One shared connection to one of the client's local databases. Failures of the wrapper are logged here
// and reported as false; nothing it raises leaves this class.

#include <functional>
#include <memory>
#include <string>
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

    // Opens the file of that name in the executable's folder. A connection that did not open stays usable
    // as an object: every statement on it fails and is logged.
    explicit CBaseDBConn(const std::string& name);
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

    // A transaction of the whole connection, whichever thread runs statements meanwhile.
    bool Begin();
    bool Commit();

private:
    std::unique_ptr<Quarro::CSQLite3Conn> m_conn;
};
} // namespace tessel
