#include "tests/logical/Local/LocalDBTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/MessageLoopForLog.h"
#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Interrupted.h>
#include <Tamber/Task.h>
#include <Tamber/TimeUtil.h>

#include <memory>

namespace tessel::test
{
namespace
{
class CWakeTask : public Tamber::CTask
{
public:
    explicit CWakeTask(std::shared_ptr<Tamber::CInterrupted> done) : m_done(std::move(done)) {}
    void Exec() override { m_done->Wakeup(); }

private:
    std::shared_ptr<Tamber::CInterrupted> m_done;
};
} // namespace

void CLocalDBTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
}

std::vector<std::vector<std::string>> CLocalDBTest::Rows(const std::string& sql, const Quarro::CSQLite3Params& params)
{
    std::vector<std::vector<std::string>> rows;
    Tamber::CSingleton<CLocalDBConn>::Instance()->ForEachRow(sql, params,
                                                             [&rows](const Quarro::CSQLite3Recordset& row)
                                                             {
                                                                 std::vector<std::string>& columns =
                                                                     rows.emplace_back();
                                                                 for (int col = 0; col < row.GetColumnCount(); ++col)
                                                                 {
                                                                     columns.push_back(row.GetString(col));
                                                                 }
                                                             });
    return rows;
}

bool CLocalDBTest::Execute(const std::string& sql, const Quarro::CSQLite3Params& params)
{
    return Tamber::CSingleton<CLocalDBConn>::Instance()->Execute(sql, params);
}

bool CLocalDBTest::FlushLogWriter()
{
    auto done = std::make_shared<Tamber::CInterrupted>();
    if (!Tamber::CSingleton<CMessageLoopForLog>::Instance()->PostTask(new CWakeTask(done)))
    {
        return false;
    }
    return done->Wait(static_cast<int>(test::kWaitLimit.count()));
}

time_t CLocalDBTest::BaseTime()
{
    return Tamber::TimeUtil::StrDatetime2TimeT("2024-03-01 10:00:00");
}
} // namespace tessel::test
