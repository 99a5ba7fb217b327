#include "logical/InitLogical.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/MessageLoopForServerLogin.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Local/LogIDCacheManager.h"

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

// One saved stream media server in a fresh "Entity" database.
bool StoreOneServer()
{
    if (!DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity))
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
    DaxoSim::Fail(DaxoSim::Call::Init);
    EXPECT_FALSE(Start());
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_Init"));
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
        tagDAXO_SDKLOCAL_CFG preset;
        std::memset(&preset, 0, sizeof(preset));
        std::memset(preset.byKeyBlock, 0x5A, sizeof(preset.byKeyBlock));
        preset.byRes2[10] = 0x77;
        DaxoSim::SetLocalConfig(preset);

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
