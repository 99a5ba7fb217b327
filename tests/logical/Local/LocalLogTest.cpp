#include "logical/Local/LocalLog.h"

#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include "tests/logical/Local/LocalDBTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <Tamber/Error.h>
#include <Tamber/Interrupted.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>
#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// Holds the log writer inside its Exec until released, so that writes pile up behind it.
class CBlockTask : public Tamber::CTask
{
public:
    CBlockTask(std::shared_ptr<Tamber::CInterrupted> running, std::shared_ptr<Tamber::CInterrupted> release)
        : m_running(std::move(running)), m_release(std::move(release))
    {
    }
    void Exec() override
    {
        m_running->Wakeup();
        m_release->Wait(static_cast<int>(test::kWaitLimit.count()));
    }

private:
    std::shared_ptr<Tamber::CInterrupted> m_running;
    std::shared_ptr<Tamber::CInterrupted> m_release;
};

// Notes whether a transaction is open on the Local connection when it runs: a second BEGIN is refused.
class CTransactionProbe : public Tamber::CTask
{
public:
    explicit CTransactionProbe(std::shared_ptr<bool> inTransaction) : m_inTransaction(std::move(inTransaction)) {}
    void Exec() override
    {
        *m_inTransaction = !OperationLogSession::Begin();
        if (!*m_inTransaction)
        {
            OperationLogSession::Commit();
        }
    }

private:
    std::shared_ptr<bool> m_inTransaction;
};

class CNoTask : public Tamber::CTask
{
public:
    void Exec() override {}
};

class LocalLogTest : public test::CLocalDBTest
{
protected:
    void TearDown() override
    {
        Release();
        Manager()->UninitManager();
        CLocalDBTest::TearDown();
    }

    static CLocalDataManager* Manager() { return Tamber::CSingleton<CLocalDataManager>::Instance(); }
    static CLocalLog* Log() { return Manager()->GetLocalLog(); }
    static CMessageLoopForLog* Loop() { return Tamber::CSingleton<CMessageLoopForLog>::Instance(); }

    // Blocks the writer with a task of its own; the writes posted next wait behind it.
    void Block()
    {
        auto running = std::make_shared<Tamber::CInterrupted>();
        ASSERT_TRUE(Loop()->PostTask(new CBlockTask(running, m_release)));
        ASSERT_TRUE(running->Wait(static_cast<int>(test::kWaitLimit.count())));
    }
    void Release() { m_release->Wakeup(); }

    static void AddSystemLogs(int count, int firstUser = 1)
    {
        for (int user = firstUser; user < firstUser + count; ++user)
        {
            Log()->AddSystemLog(SystemLogStruct(0, SystemLogStruct::USER_LOGIN, BaseTime(), "op", user));
        }
    }

    static std::vector<std::string> BatchLines(const test::CLogCapture& capture)
    {
        std::vector<std::string> lines;
        for (const test::LogLine& line : capture.LinesAt("INFO"))
        {
            if (line.message.rfind("Log db start a transaction.", 0) == 0)
            {
                lines.push_back(line.message);
            }
        }
        return lines;
    }

    static int Counters() { return details::nLogDBBeginCount.load() * 10 + details::nLogDBCommitCount.load(); }

    static AlarmLogStruct AlarmRow(unsigned int id, time_t occurTime, unsigned int pulseNo = 0xFFFFFFFF)
    {
        AlarmLogStruct log;
        log.ID = id;
        log.OccurTime = occurTime;
        log.AlarmID = 42;
        log.PulseNo = pulseNo;
        log.UserID = 5;
        return log;
    }

    std::shared_ptr<Tamber::CInterrupted> m_release = std::make_shared<Tamber::CInterrupted>();
};

TEST_F(LocalLogTest, TwentyWaitingWritesStayPlainAndTheTwentyFirstStartsOneBatch)
{
    Manager()->InitManager();
    test::CLogCapture capture;
    Block();

    AddSystemLogs(20);
    EXPECT_EQ(Counters(), 0);
    EXPECT_TRUE(BatchLines(capture).empty());

    AddSystemLogs(1, 21);
    EXPECT_EQ(Counters(), 11);
    EXPECT_THAT(BatchLines(capture),
                ElementsAre("Log db start a transaction. Begin count: 1, Commit count: 1, Task count: 21"));

    // While the batch is pending no second one starts, however long the queue grows.
    AddSystemLogs(30, 22);
    EXPECT_EQ(Counters(), 11);
    EXPECT_EQ(BatchLines(capture).size(), 1u);

    Release();
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_EQ(Counters(), 0);
    const auto rows = Rows("SELECT UserID FROM SystemLog ORDER BY ID");
    ASSERT_EQ(rows.size(), 51u);
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        EXPECT_EQ(rows[index][0], std::to_string(index + 1)); // in posting order
    }
}

TEST_F(LocalLogTest, TheBatchBeginsAheadOfEveryWaitingTaskAndCommitsBehindThem)
{
    Manager()->InitManager();
    Block();
    auto first = std::make_shared<bool>(false);
    auto after = std::make_shared<bool>(true);
    ASSERT_TRUE(Loop()->PostTask(new CTransactionProbe(first)));
    AddSystemLogs(20); // 21 waiting with the probe
    ASSERT_EQ(Counters(), 11);
    ASSERT_TRUE(Loop()->PostTask(new CTransactionProbe(after)));

    Release();
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_TRUE(*first);
    EXPECT_FALSE(*after);
    EXPECT_EQ(Rows("SELECT ID FROM SystemLog").size(), 20u);
}

TEST_F(LocalLogTest, AFailingRowInABatchLosesOnlyItself)
{
    Manager()->InitManager();
    test::CLogCapture capture;
    Block();
    for (unsigned int id = 1; id <= 21; ++id)
    {
        Log()->AddAlarmLog(AlarmRow(id == 11 ? 1 : id, BaseTime())); // the 11th repeats an ID
    }
    ASSERT_EQ(Counters(), 11);
    Release();
    ASSERT_TRUE(FlushLogWriter());

    EXPECT_EQ(Rows("SELECT ID FROM AlarmLog").size(), 20u);
    EXPECT_EQ(Rows("SELECT ID FROM AlarmLog WHERE ID = 12").size(), 1u);
    const auto fatal = capture.LinesAt("FATAL");
    ASSERT_EQ(fatal.size(), 1u); // the failed row is reported by the connection
    EXPECT_NE(fatal[0].message.find("UNIQUE"), std::string::npos);
    EXPECT_EQ(Counters(), 0);
}

TEST_F(LocalLogTest, StopRunsTheQueuedWritesAndTheCountersReturnToZero)
{
    Manager()->InitManager();
    Block();
    AddSystemLogs(25);
    ASSERT_EQ(Counters(), 11);

    std::thread stopper([] { Loop()->Stop(); });
    // Posts are refused once the stop has begun; the writes queued before it still run.
    EXPECT_TRUE(test::WaitFor([] { return !Loop()->PostTask(new CNoTask); }));
    Release();
    stopper.join();

    EXPECT_EQ(Counters(), 0);
    EXPECT_EQ(Rows("SELECT ID FROM SystemLog").size(), 25u);
}

TEST_F(LocalLogTest, AlarmLogIDsContinueFromTheTableAndAreUniqueAcrossThreads)
{
    {
        CLocalLog empty;
        EXPECT_EQ(empty.MakeAlarmLogID(), 1u);
    }
    AlarmLogSession::Insert(AlarmRow(41, BaseTime()));
    CLocalLog log;
    EXPECT_EQ(log.MakeAlarmLogID(), 42u);

    std::vector<std::vector<unsigned int>> made(4);
    std::vector<std::thread> threads;
    for (auto& ids : made)
    {
        threads.emplace_back(
            [&log, &ids]
            {
                for (int call = 0; call < 500; ++call)
                {
                    ids.push_back(log.MakeAlarmLogID());
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<unsigned int> unique;
    for (const auto& ids : made)
    {
        unique.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(unique.size(), 2000u);
    EXPECT_EQ(*unique.begin(), 43u);
    EXPECT_EQ(*unique.rbegin(), 2042u);
}

TEST_F(LocalLogTest, NoAlarmLogIDIsHandedOutUntilTheLargestStoredIDIsRead)
{
    AlarmLogSession::Insert(AlarmRow(5, BaseTime(), 50));                 // the pulse number tells the rows apart
    ASSERT_TRUE(Execute("ALTER TABLE AlarmLog RENAME TO AlarmLogAside")); // the read of the largest ID fails
    Manager()->InitManager();
    test::CLogCapture capture;

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        Tamber::Error::SetLastError(0, 0);
        const unsigned int refused = Log()->MakeAlarmLogID();
        EXPECT_EQ(refused, 0u);
        EXPECT_EQ(Tamber::Error::GetLastError().code, 1);
        Log()->AddAlarmLog(AlarmRow(refused, BaseTime(), 10));
    }
    std::size_t refusals = 0;
    for (const test::LogLine& line : capture.LinesAt("ERROR"))
    {
        refusals += line.message.rfind("Alarm log ID refused", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(refusals, 3u);

    ASSERT_TRUE(Execute("ALTER TABLE AlarmLogAside RENAME TO AlarmLog"));
    const unsigned int first = Log()->MakeAlarmLogID();
    const unsigned int second = Log()->MakeAlarmLogID();
    EXPECT_EQ(first, 6u);
    EXPECT_EQ(second, 7u);
    Log()->AddAlarmLog(AlarmRow(first, BaseTime(), 60));
    Log()->AddAlarmLog(AlarmRow(second, BaseTime(), 70));
    ASSERT_TRUE(FlushLogWriter());

    using Row = std::vector<std::string>;
    EXPECT_THAT(Rows("SELECT ID, PulseNo FROM AlarmLog ORDER BY ID"),
                ElementsAre(Row{"5", "50"}, Row{"6", "60"}, Row{"7", "70"}));
}

TEST_F(LocalLogTest, ExpiredLogsArePurgedAtStartAndThenOnceADay)
{
    using Tamber::TimeUtil::GotoDay;
    const time_t cut = GotoDay(-30); // the default retention of 30 days
    const auto addOld = [cut]
    {
        AlarmLogSession::Insert(AlarmRow(100, cut - 1));
        AlarmLogSession::Insert(AlarmRow(101, cut));
        OperationLogSession::Insert(OperationLogStruct(0, OperationLogStruct::LogType(1), cut - 1, "",
                                                       Device::ENCODE_DEVICE, "", "", LocalLog::ElementType(0), 0, "op",
                                                       5, 0, 0, ""));
        SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, cut - 1, "op", 5));
    };
    const auto counts = []
    {
        return std::vector<std::size_t>{Rows("SELECT ID FROM AlarmLog").size(),
                                        Rows("SELECT ID FROM OperationLog").size(),
                                        Rows("SELECT ID FROM SystemLog").size()};
    };

    addOld();
    Manager()->InitManager();
    EXPECT_THAT(counts(), ElementsAre(1u, 0u, 0u)); // the row at the cut stays
    EXPECT_EQ(details::tmNextClearDay, GotoDay(1));

    Execute("DELETE FROM AlarmLog");
    addOld();
    Log()->AddAlarmLog(AlarmRow(1, time(nullptr))); // not due yet
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_THAT(counts(), ElementsAre(3u, 1u, 1u));

    details::tmNextClearDay = time(nullptr) - 1;
    Log()->AddSystemLog(SystemLogStruct(0, SystemLogStruct::USER_LOGIN, time(nullptr), "op", 5));
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_THAT(counts(), ElementsAre(2u, 0u, 1u));
    EXPECT_EQ(details::tmNextClearDay, GotoDay(1));
}

TEST_F(LocalLogTest, ARetentionBeyondTheDayRangeKeepsEveryLog)
{
    using Tamber::TimeUtil::GotoDay;
    CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    const unsigned int previous = config->GetLogRetentionTime();
    // A stored -1 reads as 0xFFFFFFFF: taken as a count of days back it must not put the cut ahead of today.
    const struct
    {
        unsigned int days;
        std::size_t kept;
    } cases[] = {{2, 1u}, {0x7FFFFFFFu, 2u}, {0x80000000u, 2u}, {0xFFFFFFFFu, 2u}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.days);
        Execute("DELETE FROM SystemLog");
        SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, GotoDay(-3), "op", 5));
        SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, time(nullptr), "op", 5));
        config->SetLogRetentionTime(c.days);
        CLocalLog log;
        log.ClearExpiredLog();
        EXPECT_EQ(Rows("SELECT ID FROM SystemLog").size(), c.kept);
    }
    config->SetLogRetentionTime(previous);
}

TEST_F(LocalLogTest, ThermometricLogsLastSevenDaysWhateverTheRetention)
{
    using Tamber::TimeUtil::GotoDay;
    Manager()->InitManager();
    ThermometricLogSession::Insert(ThermometricLogStruct(1, 1, 1, GotoDay(-8), "30", "10.0.0.8"));
    ThermometricLogSession::Insert(ThermometricLogStruct(2, 1, 1, GotoDay(-6), "30", "10.0.0.8"));

    details::tmTempDataNextClearDay = time(nullptr) - 1;
    Log()->AddThermometricLog(ThermometricLogStruct(3, 1, 1, time(nullptr), "30", "10.0.0.8"));
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_THAT(Rows("SELECT ID FROM ThermometricLog ORDER BY ID"), ElementsAre(ElementsAre("2"), ElementsAre("3")));
    EXPECT_EQ(details::tmTempDataNextClearDay, GotoDay(1));
}

TEST_F(LocalLogTest, SearchesRefuseAMissingBoundAndLeaveTheOutputAlone)
{
    Manager()->InitManager();
    Log()->AddAlarmLog(AlarmRow(1, BaseTime()));
    ASSERT_TRUE(FlushLogWriter());
    const std::vector<unsigned int> users = {5};
    for (const auto& [from, to] : {std::pair<long, long>{-1, BaseTime()}, {BaseTime(), -1}})
    {
        std::vector<AlarmLogStruct> alarms(1);
        std::vector<OperationLogStruct> operations(1);
        std::vector<SystemLogStruct> systems(1);
        EXPECT_FALSE(Log()->FindAlarmLogs(alarms, from, to, users, 2000));
        EXPECT_FALSE(Log()->FindAlarmLogsEx(alarms, from, to, users, 2000, Alarm::AlarmType(0), "", "", ""));
        EXPECT_FALSE(Log()->FindOperationLogs(operations, from, to, users, 2000));
        EXPECT_FALSE(Log()->FindOperationLogsKelva(operations, from, to, 2000));
        EXPECT_FALSE(Log()->FindSystemLogs(systems, from, to, users, 2000));
        EXPECT_EQ(alarms.size() + operations.size() + systems.size(), 3u);
    }
    std::vector<AlarmLogStruct> alarms;
    EXPECT_TRUE(Log()->FindAlarmLogs(alarms, BaseTime(), BaseTime(), users, 2000));
    EXPECT_EQ(alarms.size(), 1u);
}

TEST_F(LocalLogTest, UpdatesUseTheCachedRowIDAndFallBackToTimeAlarmAndPulse)
{
    Manager()->InitManager();
    for (unsigned int id = 1; id <= 4; ++id)
    {
        Log()->AddAlarmLog(AlarmRow(id, BaseTime(), id <= 2 ? 0xFFFFFFFF : 3)); // two rows per key
    }
    ASSERT_TRUE(Tamber::CSingleton<CLogIDCacheManager>::Instance()->SetCache({42, 0xFFFFFFFF}, 2));

    Log()->SetAlarmLogUrl("cached", 42, 0xFFFFFFFF, BaseTime());
    Log()->SetAlarmLogUrl("by key", 42, 3, BaseTime());
    Log()->SetAlarmLogDetail("cached", 42, 0xFFFFFFFF, BaseTime());
    Log()->SetAlarmLogComment("both", 42, 0xFFFFFFFF, BaseTime());
    ASSERT_TRUE(FlushLogWriter());

    EXPECT_THAT(Rows("SELECT ID, PictureUrl, DetailInfo, Comment FROM AlarmLog ORDER BY ID"),
                ElementsAre(ElementsAre("1", "", "", "both"), ElementsAre("2", "cached", "cached", "both"),
                            ElementsAre("3", "by key", "", ""), ElementsAre("4", "by key", "", "")));
}

TEST_F(LocalLogTest, ASearchTheDatabaseRefusesIsDoneWithNothingAppended)
{
    Manager()->InitManager();
    Log()->AddAlarmLog(AlarmRow(1, BaseTime()));
    Log()->AddOperationLog(OperationLogStruct(0, OperationLogStruct::LogType(200), BaseTime(), "",
                                              Device::ENCODE_DEVICE, "", "", LocalLog::ElementType(0), 0, "op", 5, 0, 0,
                                              ""));
    Log()->AddSystemLog(SystemLogStruct(0, SystemLogStruct::LOCK, BaseTime(), "op", 5));
    ASSERT_TRUE(FlushLogWriter());
    for (const char* table : {"AlarmLog", "OperationLog", "SystemLog"})
    {
        ASSERT_TRUE(Execute(std::string("ALTER TABLE ") + table + " RENAME TO " + table + "Aside"));
    }
    test::CLogCapture capture;

    const std::vector<unsigned int> users = {5};
    std::vector<AlarmLogStruct> alarms(1);
    std::vector<OperationLogStruct> operations(1);
    std::vector<SystemLogStruct> systems(1);
    EXPECT_TRUE(Log()->FindAlarmLogs(alarms, BaseTime(), BaseTime(), users, 2000));
    EXPECT_TRUE(Log()->FindAlarmLogsEx(alarms, BaseTime(), BaseTime(), users, 2000, Alarm::AlarmType(0), "", "", ""));
    EXPECT_TRUE(Log()->FindOperationLogs(operations, BaseTime(), BaseTime(), users, 2000));
    EXPECT_TRUE(Log()->FindOperationLogsKelva(operations, BaseTime(), BaseTime(), 2000));
    EXPECT_TRUE(Log()->FindSystemLogs(systems, BaseTime(), BaseTime(), users, 2000));
    EXPECT_EQ(alarms.size() + operations.size() + systems.size(), 3u);
    EXPECT_EQ(capture.LinesAt("FATAL").size(), 5u); // each failed statement is reported by the connection

    for (const char* table : {"AlarmLog", "OperationLog", "SystemLog"})
    {
        ASSERT_TRUE(Execute(std::string("ALTER TABLE ") + table + "Aside RENAME TO " + table));
    }
}

TEST_F(LocalLogTest, OnlyAlarmOperationAndSystemInsertsRunTheDuePurge)
{
    using Tamber::TimeUtil::GotoDay;
    Manager()->InitManager();
    SystemLogSession::Insert(SystemLogStruct(0, SystemLogStruct::LOCK, GotoDay(-40), "op", 5));
    AlarmLogSession::Insert(AlarmRow(7, BaseTime()));

    // Due, but neither a thermometric insert nor the updates of an alarm row purge.
    const time_t due = time(nullptr) - 1;
    details::tmNextClearDay = due;
    Log()->AddThermometricLog(ThermometricLogStruct(1, 1, 1, time(nullptr), "30", "10.0.0.8"));
    Log()->SetAlarmLogUrl("url", 42, 0xFFFFFFFF, BaseTime());
    Log()->SetAlarmLogComment("remark", 42, 0xFFFFFFFF, BaseTime());
    Log()->SetAlarmLogDetail("detail", 42, 0xFFFFFFFF, BaseTime());
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_EQ(Rows("SELECT ID FROM SystemLog").size(), 1u);
    EXPECT_EQ(details::tmNextClearDay, due);
    EXPECT_THAT(Rows("SELECT PictureUrl, Comment, DetailInfo FROM AlarmLog"),
                ElementsAre(ElementsAre("url", "remark", "detail")));
}
} // namespace
} // namespace tessel
