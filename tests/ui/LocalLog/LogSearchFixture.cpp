#include "tests/ui/LocalLog/LogSearchFixture.h"

#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "tests/support/Wait.h"

#include <Tamber/Singleton.h>

namespace Tessel::test
{
SearchEnd::SearchEnd(SearchEnd&& other) noexcept
    : errors(other.errors), overs(other.overs), outOfMax(other.outOfMax), rows(std::move(other.rows))
{
    other.rows.clear();
}

SearchEnd::~SearchEnd()
{
    qDeleteAll(rows);
}

bool WaitForEnd(const std::function<bool()>& ended)
{
    return tessel::test::WaitFor(ended, std::chrono::seconds(120));
}

void CLogSearchFixture::SetUp()
{
    CLocalDBTest::SetUp();
    Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->InitManager();
}

void CLogSearchFixture::TearDown()
{
    Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->UninitManager();
    CLocalDBTest::TearDown();
}

tessel::AlarmLogStruct CLogSearchFixture::Alarm(unsigned int id, time_t time, unsigned int userID)
{
    tessel::AlarmLogStruct entry;
    entry.ID = id;
    entry.LogType = static_cast<tessel::Alarm::AlarmType>(100103);
    entry.OccurTime = time;
    entry.DeviceName = "Lobby NVR";
    entry.DeviceCategory = tessel::Device::ENCODE_DEVICE;
    entry.ElementID = static_cast<int>(id);
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    entry.Comment = std::to_string(id);
    return entry;
}

tessel::OperationLogStruct CLogSearchFixture::Operation(time_t time, unsigned int userID)
{
    tessel::OperationLogStruct entry;
    entry.Type = static_cast<tessel::OperationLogStruct::LogType>(1300);
    entry.OccurTime = time;
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    return entry;
}

tessel::SystemLogStruct CLogSearchFixture::System(time_t time, unsigned int userID)
{
    tessel::SystemLogStruct entry;
    entry.OccurTime = time;
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    return entry;
}

void CLogSearchFixture::InsertAlarms(unsigned int count, time_t base, unsigned int perSecond, unsigned int firstID)
{
    ASSERT_TRUE(tessel::AlarmLogSession::Begin());
    for (unsigned int i = 0; i < count; ++i)
    {
        tessel::AlarmLogSession::Insert(Alarm(firstID + i, base + static_cast<time_t>(i / perSecond)));
    }
    ASSERT_TRUE(tessel::AlarmLogSession::Commit());
}

void CLogSearchFixture::InsertOperations(unsigned int count, time_t base, unsigned int perSecond)
{
    ASSERT_TRUE(tessel::OperationLogSession::Begin());
    for (unsigned int i = 0; i < count; ++i)
    {
        tessel::OperationLogSession::Insert(Operation(base + static_cast<time_t>(i / perSecond)));
    }
    ASSERT_TRUE(tessel::OperationLogSession::Commit());
}

void CLogSearchFixture::InsertAlarm(const tessel::AlarmLogStruct& entry)
{
    tessel::AlarmLogSession::Insert(entry);
}

void CLogSearchFixture::InsertOperation(const tessel::OperationLogStruct& entry)
{
    tessel::OperationLogSession::Insert(entry);
}

void CLogSearchFixture::InsertSystem(const tessel::SystemLogStruct& entry)
{
    tessel::SystemLogSession::Insert(entry);
}
} // namespace Tessel::test
