#pragma once
// Fixture of the table-session tests: a fresh application folder whose "Entity" database has its tables,
// and a look at the stored values through a connection of its own.

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Quarro/SQLite3Value.h>

#include <map>
#include <string>
#include <vector>

namespace tessel::test
{
class CEntityTableTest : public CAppFolderTest
{
protected:
    void SetUp() override;

    // Every row the query gives, column name to stored value as text ("-1" for a stored -1, "" for NULL).
    std::vector<std::map<std::string, std::string>> StoredRows(const std::string& sql,
                                                               const Quarro::CSQLite3Params& params = {}) const;
    // The one row of that table with that stored ID (empty when there is none).
    std::map<std::string, std::string> StoredRow(const std::string& table, long long id) const;
    // Runs a statement on the connection under test, around the sessions.
    static void Execute(const std::string& sql);

    std::vector<LogLine> Fatal() const { return m_log.LinesAt("FATAL"); }

    CLogCapture m_log;
};
} // namespace tessel::test
