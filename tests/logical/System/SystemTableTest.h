#pragma once
// Fixture of the settings tests: a fresh application folder whose "System" database has its tables, a
// look at the stored rows through a connection of its own, and the notification loop on demand.

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Quarro/SQLite3Value.h>

#include <string>
#include <vector>

namespace tessel::test
{
class CSystemTableTest : public CAppFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Every row the query gives, each as its stored values as text in column order.
    std::vector<std::vector<std::string>> StoredRows(const std::string& sql,
                                                     const Quarro::CSQLite3Params& params = {}) const;
    // The column names the query gives, in order.
    std::vector<std::string> StoredColumns(const std::string& table) const;
    // Runs a statement on the connection under test, around the sessions.
    static void Execute(const std::string& sql, const Quarro::CSQLite3Params& params = {});

    static void StartNotifyLoop();
    // Returns once every notification posted so far has run.
    static bool DrainNotifyLoop();

    std::vector<LogLine> Fatal() const { return m_log.LinesAt("FATAL"); }
    // True when no logged line holds the text.
    bool NeverLogged(const std::string& text) const;

    CLogCapture m_log;
};
} // namespace tessel::test
