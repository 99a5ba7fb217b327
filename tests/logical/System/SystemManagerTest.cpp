/*
 * Checks how the system manager, reached as a singleton, carries its settings objects through
 * loading, release and a damaged database. The objects answer with defaults before InitManager,
 * take stored values from it and fall back to defaults after UninitManager. Rows are written
 * through separate config objects, so a value seen through the manager must have come by way of
 * the tables. One fixture supplies a database with tables, the other an application folder without
 * them.
 */
#include "logical/System/SystemManager.h"

#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemConfig.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace tessel
{
namespace
{
CSystemManager* Manager()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

class SystemManagerTest : public test::CSystemTableTest
{
};

TEST_F(SystemManagerTest, GettersGiveDefaultObjectsBeforeInit)
{
    EXPECT_EQ(Manager()->GetSystemConfig()->GetObrinCMSPort(), 7660);
    EXPECT_EQ(Manager()->GetEmailConfig()->GetSMTPPort(), 25);
    EXPECT_EQ(Manager()->GetAlarmWindowConfig()->GetAlarmWindowConfig().iWidth, 960);
    const ISystemConfig* readSide = Manager()->GetSystemConfig();
    EXPECT_EQ(readSide->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_BEST);
}

TEST_F(SystemManagerTest, InitAfterUninitReloadsWhatWasSavedInBetween)
{
    Manager()->InitManager();
    Manager()->UninitManager();
    {
        CSystemConfig other;
        other.SetNetworkPerfor(ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
        ASSERT_TRUE(other.Save());
        CEmailConfig otherEmail;
        otherEmail.SetSMTPAddress("smtp.example.com");
        ASSERT_TRUE(otherEmail.Save());
    }
    // The table already holds NORMAL here, so BEST shows that the getter does not read the
    // database; the next InitManager brings the saved value in.
    EXPECT_EQ(Manager()->GetSystemConfig()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_BEST);

    Manager()->InitManager();
    EXPECT_EQ(Manager()->GetSystemConfig()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
    EXPECT_EQ(Manager()->GetEmailConfig()->GetSMTPAddress(), "smtp.example.com");
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(SystemManagerTest, AMissingTableLeavesOnlyItsObjectAtDefaultsWithOneFatalLine)
{
    {
        CEmailConfig email;
        email.SetSMTPPort(2525);
        ASSERT_TRUE(email.Save());
    }
    Execute("DROP TABLE System");
    // Drops what the statements above logged, so the count below belongs to the load alone.
    m_log.Clear();

    Manager()->InitManager();
    EXPECT_EQ(Manager()->GetSystemConfig()->GetLogRetentionTime(), 30u);
    EXPECT_EQ(Manager()->GetEmailConfig()->GetSMTPPort(), 2525);
    const auto fatal = Fatal();
    ASSERT_EQ(fatal.size(), 1u);
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    EXPECT_EQ(fatal[0].message.rfind("data base error, error code: ", 0), 0u) << fatal[0].message;
}

TEST_F(SystemManagerTest, TheManagerIsMadeOnceForConcurrentCallers)
{
    CSystemManager* seen[8] = {};
    std::vector<std::thread> threads;
    // Each thread writes its own array element, and the joins below make those writes visible
    // before the comparison.
    for (CSystemManager*& slot : seen)
    {
        threads.emplace_back([&slot] { slot = Manager(); });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (CSystemManager* manager : seen)
    {
        EXPECT_EQ(manager, seen[0]);
    }
}

// No tables at all: every object keeps its defaults and each failed statement is logged once.
class SystemManagerWithoutTablesTest : public test::CAppFolderTest
{
};

TEST_F(SystemManagerWithoutTablesTest, EveryLoadFailsOnceAndDefaultsHold)
{
    // Capturing starts before this test first calls Manager(), since construction logs a line by
    // itself: 1 plus the 9 loads of InitManager gives 10.
    test::CLogCapture log;
    Manager()->InitManager();
    // The alarm window at construction, then the users, the settings row, the sound list, the e-mail row,
    // the three key maps, the templates and the toolbar.
    EXPECT_EQ(log.LinesAt("FATAL").size(), 10u);
    EXPECT_EQ(Manager()->GetSystemConfig()->GetUpgradeServerPort(), 15100);
    EXPECT_EQ(Manager()->GetEmailConfig()->GetSMTPPort(), 25);
    EXPECT_EQ(Manager()->GetAlarmWindowConfig()->GetAlarmWindowConfig().iHeight, 620);
}
} // namespace
} // namespace tessel
