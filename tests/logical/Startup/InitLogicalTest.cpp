#include "logical/InitLogical.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/MessageLoopForServerLogin.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Medrion/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Tamber/Singleton.h>
#include <Zebo/Sim.h>

#include <gmock/gmock.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

const size_t kKeep = static_cast<size_t>(-1);

bool Start(size_t maxGroups = kKeep, size_t maxCameras = kKeep)
{
    return InitLogical(2, 7660, 7661, maxGroups, maxCameras, kKeep, kKeep, kKeep, kKeep, "");
}

// What the device library holds before start-up: a key block of 0x5A and one marked byte elsewhere.
tagDAXO_SDKLOCAL_CFG LibraryRecord()
{
    tagDAXO_SDKLOCAL_CFG record;
    std::memset(&record, 0, sizeof(record));
    std::memset(record.byKeyBlock, 0x5A, sizeof(record.byKeyBlock));
    record.byRes2[10] = 0x77;
    return record;
}

bool CreateTables(DBSchema::Database database)
{
    switch (database)
    {
    case DBSchema::Database::Entity:
        return DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), database);
    case DBSchema::Database::System:
        return DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), database);
    case DBSchema::Database::Local:
        return DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), database);
    }
    return false;
}

// One saved stream media server in a fresh "Entity" database.
bool StoreOneServer()
{
    if (!CreateTables(DBSchema::Database::Entity))
    {
        return false;
    }
    StreamMediaServerInfo server;
    server.uiID = 1;
    std::snprintf(server.szName, sizeof(server.szName), "%s", "Relay");
    std::snprintf(server.szAddress, sizeof(server.szAddress), "%s", "10.0.0.5");
    server.usPort = 554;
    StreamMediaServerSession::Insert(server);
    return true;
}
} // namespace

class InitLogicalTest : public test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        DaxoUtilsSim::Reset();
        GantrelSim::Reset();
        QueltSim::Reset();
        MedrionSim::Reset();
        ZeboSim::Reset();
    }
    void TearDown() override
    {
        UninitLogical();
        CAppFolderTest::TearDown();
    }
};

TEST_F(InitLogicalTest, StartsAndStopsTheLibrariesInTheirOrder)
{
    test::CLogCapture capture;
    ASSERT_TRUE(Start());
    EXPECT_THAT(Journal::Names(),
                ElementsAre("DAXO_Init", "GantrelInit", "NET_UTILS_Init", "NET_UTILS_SetDllLoadPath", "NetQueltLoadLib",
                            "DAXO_GetSDKLocalConfig", "DAXO_SetSDKLocalConfig", "DAXO_SetLogToFile",
                            "NET_UTILS_SetLogToFile", "DAXO_SetConnectTime", "DAXO_SetNetworkEnvironment",
                            "DAXO_SetSDKLocalCfg", "RegisterAlarmCallBack", "RegisterACSEventCallBack",
                            "SetCalvorAlarmCallBack", "SetAlarmMsgCallBack", "Zebo_SetExceptionCallBack",
                            "InitMedrion"));
    const auto entries = Journal::Entries();
    EXPECT_EQ(entries[1].args, "2, 7660, 7661");
    EXPECT_EQ(entries[3].args, "9, /usr/lib");
    EXPECT_EQ(entries[4].args, AppFolder());
    EXPECT_EQ(entries[7].args, "3, " + AppFolder() + "log/daxosdk/, 1");
    EXPECT_EQ(entries[8].args, "3, " + AppFolder() + "log/daxoutils/, 1");
    EXPECT_EQ(entries[9].args, "3000, 0");
    EXPECT_TRUE(Tamber::CSingleton<CLogIDCacheManager>::Instance()->IsStarted());
    EXPECT_TRUE(Tamber::CSingleton<CMessageLoopForServerLogin>::Instance()->IsRunning());

    std::vector<std::string> info;
    for (const auto& line : capture.LinesAt("INFO"))
    {
        info.push_back(line.message);
    }
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0].rfind("sqlite3 lib version = ", 0), 0u);
    EXPECT_EQ(info[1].rfind("sqlite3 lib version number = ", 0), 0u);
    EXPECT_EQ(info[2], "The following information is very important: SQLITE_THREADSAFE = 1, if the value is not equal "
                       "to 1, the client will have disastrous consequences!");
    EXPECT_EQ(info[3], "finish InitLogical");

    Journal::Clear();
    ASSERT_TRUE(UninitLogical());
    EXPECT_THAT(Journal::Names(),
                ElementsAre("UninitMedrion", "Zebo_SetExceptionCallBack", "UnRegisterAlarmCallBack",
                            "UnRegisterACSEventCallBack", "SetCalvorAlarmCallBack", "SetAlarmMsgCallBack",
                            "NetQueltUnloadLib", "GantrelUnInit", "DAXO_Cleanup", "NET_UTILS_Fini"));
    EXPECT_EQ(Journal::Entries()[1].args, "0, 0");
    EXPECT_FALSE(Tamber::CSingleton<CLogIDCacheManager>::Instance()->IsStarted());
    EXPECT_FALSE(Tamber::CSingleton<CMessageLoopForServerLogin>::Instance()->IsRunning());
    EXPECT_FALSE(DaxoSim::IsInitialised());

    // The layer can be brought up again after a shut-down.
    EXPECT_TRUE(Start());
}

TEST_F(InitLogicalTest, SavedStreamMediaServersLoadWithTheLogicLayer)
{
    ASSERT_TRUE(StoreOneServer());

    CSMSManager* manager = Tamber::CSingleton<CSMSManager>::Instance();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(manager->IsInitedManager());
    EXPECT_EQ(manager->GetStreamMediaServerCount(), 1u);
    ASSERT_TRUE(UninitLogical());
    EXPECT_FALSE(manager->IsInitedManager());
}

TEST_F(InitLogicalTest, ASecondRunStartsWhatTheFirstDidAndLoadsTheSavedServersOnce)
{
    ASSERT_TRUE(StoreOneServer());

    ASSERT_TRUE(Start());
    const std::vector<std::string> firstRun = Journal::Names();
    ASSERT_TRUE(UninitLogical());
    Journal::Clear();

    ASSERT_TRUE(Start());
    EXPECT_EQ(Journal::Names(), firstRun);
    EXPECT_TRUE(Tamber::CSingleton<CLogIDCacheManager>::Instance()->IsStarted());
    EXPECT_TRUE(Tamber::CSingleton<CMessageLoopForServerLogin>::Instance()->IsRunning());
    EXPECT_EQ(Tamber::CSingleton<CSMSManager>::Instance()->GetStreamMediaServerCount(), 1u);
}

TEST_F(InitLogicalTest, ARefusedDeviceLibraryStartsNothing)
{
    test::CLogCapture capture;
    DaxoSim::Fail(DaxoSim::Call::Init, 41);
    EXPECT_FALSE(Start());
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_Init"));
    // The start-up's notice sends the operator to the log for the reason.
    const auto errors = capture.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message,
              "The device network library did not start (error 41); the client's services stay down.");
    Journal::Clear();
    EXPECT_FALSE(UninitLogical());
    EXPECT_TRUE(Journal::Names().empty());
}

TEST_F(InitLogicalTest, ASecondStartIsRefusedAndKeepsTheFirstLimits)
{
    ASSERT_TRUE(Start(10, 64));
    Journal::Clear();
    EXPECT_FALSE(Start(20, 128));
    EXPECT_TRUE(Journal::Names().empty());
    const CCustomConfig* config = Tamber::CSingleton<CCustomConfig>::Instance();
    EXPECT_EQ(config->GetMaxGroupCount(), 10u);
    EXPECT_EQ(config->GetMaxCameraCount(), 64u);
}

// The time-out follows the stored client settings, so they are read after the settings have loaded.
TEST_F(InitLogicalTest, TheStoredNetworkPerformanceGivesTheConnectTimeOut)
{
    ASSERT_TRUE(CreateTables(DBSchema::Database::System));
    const struct
    {
        ISystemConfig::NetworkPerformance level;
        ISystemConfig::NetworkPerformance unsaved;
        const char* connectTime;
    } cases[] = {
        {ISystemConfig::NETWORK_PERFORMANCE_NORMAL, ISystemConfig::NETWORK_PERFORMANCE_BEST, "30000, 0"},
        {ISystemConfig::NETWORK_PERFORMANCE_BETTER, ISystemConfig::NETWORK_PERFORMANCE_NORMAL, "15000, 0"},
        {ISystemConfig::NETWORK_PERFORMANCE_BEST, ISystemConfig::NETWORK_PERFORMANCE_BETTER, "3000, 0"},
    };
    CSystemManager* systemManager = Tamber::CSingleton<CSystemManager>::Instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.connectTime);
        systemManager->InitManager();
        ASSERT_TRUE(systemManager->GetSystemConfig()->SetNetworkPerfor(c.level));
        ASSERT_TRUE(systemManager->GetSystemConfig()->Save());
        // Changed in memory only: the start must go by what is stored.
        ASSERT_TRUE(systemManager->GetSystemConfig()->SetNetworkPerfor(c.unsaved));
        systemManager->UninitManager();
        Journal::Clear();

        ASSERT_TRUE(Start());
        std::vector<std::string> connectTimes;
        for (const auto& entry : Journal::Entries())
        {
            if (entry.name == "DAXO_SetConnectTime")
            {
                connectTimes.push_back(entry.args);
            }
        }
        EXPECT_THAT(connectTimes, ElementsAre(c.connectTime));
        ASSERT_TRUE(UninitLogical());
    }
}

// Shut-down takes down what the plug-in host started on the logic layer too: the group tree is saved and
// emptied, and the local records close.
TEST_F(InitLogicalTest, ShutDownEmptiesTheGroupTreeAndClosesTheLocalRecords)
{
    ASSERT_TRUE(CreateTables(DBSchema::Database::Entity));
    ASSERT_TRUE(CreateTables(DBSchema::Database::Local));
    ASSERT_TRUE(Start());
    CLocalDataManager* localData = Tamber::CSingleton<CLocalDataManager>::Instance();
    EXPECT_NE(localData->GetLocalLog(), nullptr);

    CGroupManager* groups = Tamber::CSingleton<CGroupManager>::Instance();
    groups->InitManager();
    ASSERT_TRUE(groups->CreateGroup("Hall", false, static_cast<std::uint64_t>(-1)));
    ASSERT_TRUE(groups->CreateGroup("Yard", false, static_cast<std::uint64_t>(-1)));
    ASSERT_EQ(groups->GetCurrentGroupCount(), 2u);

    ASSERT_TRUE(UninitLogical());
    EXPECT_EQ(groups->GetCurrentGroupCount(), 0u);
    EXPECT_EQ(localData->GetLocalLog(), nullptr);
    EXPECT_EQ(localData->GetLocalFile(), nullptr);

    // Saved with their order: the next start finds both, in the order they had.
    std::vector<GroupInfo> rows;
    GroupSession::Query(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].szName, "Hall");
    EXPECT_EQ(rows[0].iSequence, 0);
    EXPECT_STREQ(rows[1].szName, "Yard");
    EXPECT_EQ(rows[1].iSequence, 1);
}

// The record the library receives is its own, completed with the key that the loader chose.
TEST_F(InitLogicalTest, TheLibraryReceivesItsLocalConfigurationWithTheLoadersKeyNumber)
{
    DaxoSim::SetLocalConfig(LibraryRecord());
    WriteFile("config2.xml", "<Config><EP_Solution>2</EP_Solution></Config>");
    ASSERT_TRUE(EncpyLoader::Instance()->LoadKeyXml(OxelGUIToolkit::GetTargetPathFile("config2.xml")));

    ASSERT_TRUE(Start());
    const auto handed = DaxoSim::LastSetLocalConfig();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->byKeyEnable, 1);
    EXPECT_EQ(handed->byKeyNumber, 2);
    EXPECT_EQ(handed->byRes2[10], 0x77);
    EXPECT_EQ(handed->byKeyBlock[0], 0x5A);
    EXPECT_EQ(handed->byKeyBlock[127], 0x5A);
}

TEST_F(InitLogicalTest, LocalConfigurationCarriesTheKeyNumberAndBlock)
{
    struct Case
    {
        int keyNumber;
        const char* keyText;
        unsigned char byte0, byte3;
        bool blockReplaced;
        bool refused; // the derivation refuses the text: one error line, the library's block kept
    };
    const Case cases[] = {
        {0, "", 0, 0, false, false},
        {1, "", 1, 1, false, false},
        {256, "", 1, 0, false, false},
        {0x1234, "", 1, 0x34, false, false},
        {5, "a-key-text-of-24-bytes!!", 1, 5, true, false},
        {5, "too-short-key", 1, 5, false, true},
        {6, "a-key-text-much-longer-than-the-work-area", 1, 6, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.keyText) + " / " + std::to_string(c.keyNumber));
        test::CLogCapture capture;
        DaxoSim::SetLocalConfig(LibraryRecord());

        tagDAXO_SDKLOCAL_CFG config;
        std::memset(&config, 0, sizeof(config));
        InitEncpyKey(config, QByteArray(c.keyText), c.keyNumber);
        EXPECT_EQ(config.byKeyEnable, c.byte0);
        EXPECT_EQ(config.byKeyNumber, c.byte3);
        EXPECT_EQ(config.byRes2[10], 0x77) << "the rest stays as the library returned it";
        const bool untouched = config.byKeyBlock[0] == 0x5A && config.byKeyBlock[127] == 0x5A;
        EXPECT_EQ(!untouched, c.blockReplaced);
        EXPECT_EQ(capture.LinesAt("ERROR").size(), c.refused ? 1u : 0u);
    }
}
} // namespace tessel
