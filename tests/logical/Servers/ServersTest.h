#pragma once
// Fixture of the server and credential tests: an application folder whose "Entity" database has its
// tables, a capture of the log and a look at the stored rows through a connection of its own.

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <map>
#include <string>

namespace tessel::test
{
class CServersTest : public CAppFolderTest
{
protected:
    void SetUp() override;

    // The row of that table with that ID, column name to stored text; empty when there is none.
    std::map<std::string, std::string> StoredRow(const std::string& table, long long id) const;
    int RowCount(const std::string& table) const;
    // Runs a statement on the connection under test, around the system's code.
    static void Execute(const std::string& sql);

    CLogCapture m_log;
};

// The same with the notification loop running, as the application start-up runs it.
class CNotifyingServersTest : public CServersTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Returns once every notification posted so far has run.
    static void DrainNotifications();
};
} // namespace tessel::test
