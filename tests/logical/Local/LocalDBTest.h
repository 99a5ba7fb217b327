#pragma once
// Fixture of the local-records tests: a fresh application folder whose "Local" database has its tables and
// indexes, with a look at the stored values and a wait for the log writer.

#include "tests/support/AppFolderTest.h"

#include <Quarro/SQLite3Value.h>

#include <ctime>
#include <string>
#include <vector>

namespace tessel::test
{
class CLocalDBTest : public CAppFolderTest
{
protected:
    void SetUp() override;

    // Every row the query gives on the shared connection, each column as text ("-1" for a stored -1).
    static std::vector<std::vector<std::string>> Rows(const std::string& sql,
                                                      const Quarro::CSQLite3Params& params = {});
    static bool Execute(const std::string& sql, const Quarro::CSQLite3Params& params = {});
    // Runs every task posted to the log writer so far; false when that took longer than a few seconds.
    static bool FlushLogWriter();

    // 2024-03-01 10:00:00 local time.
    static time_t BaseTime();
};
} // namespace tessel::test
