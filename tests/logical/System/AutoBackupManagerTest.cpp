#include "logical/System/AutoBackupManager.h"

#include "logical/CustomConfig.h"
#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "logical/System/DatabaseSession/ParamsConfigSession.h"
#include "logical/System/StruParamsConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Params = CAutoBackupManager::AutoBackupParams;

class AutoBackupManagerTest : public test::CSystemTableTest
{
protected:
    static CAutoBackupManager* Manager() { return Tamber::CSingleton<CAutoBackupManager>::Instance(); }

    static Params Held()
    {
        Params params;
        Manager()->GetAutoBackupParams(params);
        return params;
    }

    static Params Reload()
    {
        Manager()->UninitManager();
        Manager()->InitManager();
        return Held();
    }

    static void StoreContent(const std::string& content)
    {
        Execute("DELETE FROM ParamsConfig");
        Execute("INSERT INTO ParamsConfig VALUES (0, ?, '')", {content});
    }

    std::vector<std::vector<std::string>> Rows() const { return StoredRows("SELECT * FROM ParamsConfig"); }
};

TEST_F(AutoBackupManagerTest, FirstStartInsertsTheBuiltInRow)
{
    Manager()->InitManager();
    const Params first = Held();
    EXPECT_TRUE(first.bEnable);
    EXPECT_EQ(first.iWeekdays, 64);
    EXPECT_EQ(first.strTime, "00:00:00");
    EXPECT_EQ(first.strFolder, "C:/" + Tamber::CSingleton<CCustomConfig>::Instance()->GetAppName());
    EXPECT_EQ(first.llLastBackupTime, 0);
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("0", "1|64|00:00:00|C:/Razevi Deruzuvezu|0", "")));

    EXPECT_EQ(Reload().strFolder, "C:/Razevi Deruzuvezu");
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(AutoBackupManagerTest, StoredContentParsesInFivePieces)
{
    const struct
    {
        const char* content;
        bool enable;
        int weekdays;
        const char* time;
        const char* folder;
        std::int64_t lastBackup;
    } cases[] = {
        {"0|127|23:30:00|/backup|1700000000", false, 127, "23:30:00", "/backup", 1700000000},
        {"1|1|08:00:00|/b|4102444800", true, 1, "08:00:00", "/b", 4102444800LL},
        {"01|2|08:00:00|/b|0", false, 2, "08:00:00", "/b", 0},
        {"true|2|08:00:00|/b|0", false, 2, "08:00:00", "/b", 0},
        {"1|3|08:00:00||5", true, 3, "08:00:00", "", 5},
    };
    Manager()->InitManager();
    for (const auto& c : cases)
    {
        StoreContent(c.content);
        const Params params = Reload();
        EXPECT_EQ(params.bEnable, c.enable) << c.content;
        EXPECT_EQ(params.iWeekdays, c.weekdays) << c.content;
        EXPECT_EQ(params.strTime, c.time) << c.content;
        EXPECT_EQ(params.strFolder, c.folder) << c.content;
        EXPECT_EQ(params.llLastBackupTime, c.lastBackup) << c.content;
    }

    // Any other number of pieces leaves the held settings as they were.
    StoreContent("1|64|00:00:00|/a|b|0");
    EXPECT_EQ(Reload().strFolder, "");
    StoreContent("1|64");
    EXPECT_EQ(Reload().iWeekdays, 3);
    EXPECT_EQ(Rows().size(), 1u) << "a row of kind 0 exists, so none is added";
}

TEST_F(AutoBackupManagerTest, AnUnsplittableRowAtStartLeavesBackupDisabled)
{
    StoreContent("1|64|00:00:00|/a|b|0");
    Manager()->InitManager();
    const Params params = Held();
    EXPECT_FALSE(params.bEnable);
    EXPECT_EQ(params.iWeekdays, 0);
    EXPECT_EQ(params.strFolder, "");
}

TEST_F(AutoBackupManagerTest, SettingsAreWrittenWithA64BitLastBackup)
{
    Manager()->InitManager();
    Params params;
    params.bEnable = false;
    params.iWeekdays = 127;
    params.strTime = "23:30:00";
    params.strFolder = "/data/it's";
    params.llLastBackupTime = 4102444800LL; // after 2038
    ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("0", "0|127|23:30:00|/data/it's|4102444800", "")));

    const Params reloaded = Reload();
    EXPECT_EQ(reloaded.strFolder, "/data/it's");
    EXPECT_EQ(reloaded.llLastBackupTime, 4102444800LL);
}

// The row the start loaded (or inserted) may be gone since: a save must still reach the table.
TEST_F(AutoBackupManagerTest, SettingsWithoutTheirRowAreStoredInANewOne)
{
    Manager()->InitManager();
    Execute("DELETE FROM ParamsConfig");
    ASSERT_TRUE(ParamsConfigSession::Insert(StruParamsConfig{0, "1|2|02:00:00|/dev|0", "dev1"}));

    Params params = Held();
    params.bEnable = false;
    params.iWeekdays = 5;
    params.strTime = "03:00:00";
    params.strFolder = "/kept";
    params.llLastBackupTime = 7;
    ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
    EXPECT_THAT(StoredRows("SELECT * FROM ParamsConfig WHERE DeviceGUID = ''"),
                ElementsAre(ElementsAre("0", "0|5|03:00:00|/kept|7", "")));
    params.strFolder = "/again";
    ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
    EXPECT_THAT(StoredRows("SELECT * FROM ParamsConfig WHERE DeviceGUID = ''"),
                ElementsAre(ElementsAre("0", "0|5|03:00:00|/again|7", "")))
        << "a second save updates the new row";
    EXPECT_EQ(Rows().size(), 2u) << "the device's row is left alone";

    const Params reloaded = Reload();
    EXPECT_FALSE(reloaded.bEnable) << "the next start reads the client's row, not the device's before it";
    EXPECT_EQ(reloaded.iWeekdays, 5);
    EXPECT_EQ(reloaded.strTime, "03:00:00");
    EXPECT_EQ(reloaded.strFolder, "/again");
    EXPECT_EQ(reloaded.llLastBackupTime, 7);
}

// A device's row of the same kind is read only where the client has none of its own.
TEST_F(AutoBackupManagerTest, TheClientsRowIsReadBeforeADevicesRowOfTheSameKind)
{
    ASSERT_TRUE(ParamsConfigSession::Insert(StruParamsConfig{0, "0|2|02:00:00|/dev|0", "dev1"}));
    ASSERT_TRUE(ParamsConfigSession::Insert(StruParamsConfig{0, "1|4|04:00:00|/client|9", ""}));
    Manager()->InitManager();
    EXPECT_TRUE(Held().bEnable);
    EXPECT_EQ(Held().strFolder, "/client");

    Execute("DELETE FROM ParamsConfig WHERE DeviceGUID = ''");
    const Params deviceOnly = Reload();
    EXPECT_FALSE(deviceOnly.bEnable);
    EXPECT_EQ(deviceOnly.strFolder, "/dev");
    EXPECT_EQ(Rows().size(), 1u) << "a row of kind 0 exists, so none is added";
}

TEST_F(AutoBackupManagerTest, ASeparatorInATextIsRefused)
{
    Manager()->InitManager();
    for (const char* folder : {"/a|b", "|"})
    {
        Params params = Held();
        params.strFolder = folder;
        EXPECT_FALSE(Manager()->SetAutoBackupParams(params)) << folder;
    }
    Params params = Held();
    params.strTime = "00|00|00";
    EXPECT_FALSE(Manager()->SetAutoBackupParams(params));
    EXPECT_EQ(Held().strTime, "00:00:00");
    EXPECT_THAT(Rows(), ElementsAre(ElementsAre("0", "1|64|00:00:00|C:/Razevi Deruzuvezu|0", "")));
}

TEST_F(AutoBackupManagerTest, ASecondInitWithoutUninitReadsNothing)
{
    StoreContent("1|1|01:00:00|/a|0");
    Manager()->InitManager();
    StoreContent("1|2|02:00:00|/b|0");
    Manager()->InitManager();
    EXPECT_EQ(Held().strFolder, "/a");
    EXPECT_EQ(Reload().strFolder, "/b");
}

TEST_F(AutoBackupManagerTest, ParameterRowsAreFoundByDevice)
{
    ASSERT_TRUE(ParamsConfigSession::Insert(StruParamsConfig{1, "x", "dev'1"}));
    ASSERT_TRUE(ParamsConfigSession::Insert(StruParamsConfig{1, "y", "dev2"}));
    ASSERT_TRUE(ParamsConfigSession::Update(StruParamsConfig{1, "z", "dev'1"}));

    std::vector<StruParamsConfig> rows;
    ASSERT_TRUE(ParamsConfigSession::Query(rows, "dev'1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].strParamsContent, "z");
    EXPECT_TRUE(ParamsConfigSession::Query(rows, ""));
    EXPECT_EQ(rows.size(), 3u) << "appended";
    rows.clear();
    EXPECT_TRUE(ParamsConfigSession::Query(rows, "none"));
    EXPECT_THAT(rows, IsEmpty());
}

class AutoRunSessionTest : public test::CSystemTableTest
{
};

TEST_F(AutoRunSessionTest, TheFlagPersistsAndTheLastRowWins)
{
    bool enable = true;
    AutoRunSession::GetAutoRunCfg(enable);
    EXPECT_TRUE(enable) << "with no row the flag stays";

    ASSERT_TRUE(AutoRunSession::SetAutoRunCfg(true));
    ASSERT_TRUE(AutoRunSession::SetAutoRunCfg(false));
    EXPECT_THAT(StoredRows("SELECT * FROM AutoRun"), ElementsAre(ElementsAre("0")));
    AutoRunSession::GetAutoRunCfg(enable);
    EXPECT_FALSE(enable);

    Execute("DELETE FROM AutoRun");
    Execute("INSERT INTO AutoRun VALUES (1)");
    Execute("INSERT INTO AutoRun VALUES (0)");
    enable = true;
    AutoRunSession::GetAutoRunCfg(enable);
    EXPECT_FALSE(enable);
}

TEST_F(AutoRunSessionTest, AFailedWriteKeepsTheFormerRow)
{
    ASSERT_TRUE(AutoRunSession::SetAutoRunCfg(false));
    Execute("CREATE TRIGGER RefuseAutoRun BEFORE INSERT ON AutoRun WHEN NEW.EnableAutoRun = 1 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(AutoRunSession::SetAutoRunCfg(true));
    EXPECT_THAT(StoredRows("SELECT * FROM AutoRun"), ElementsAre(ElementsAre("0")));
}
} // namespace
} // namespace tessel
