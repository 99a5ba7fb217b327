#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/DatabaseSession/AlarmSoundSession.h"
#include "logical/System/SystemConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AlarmSoundTest : public test::CSystemTableTest
{
protected:
    static void StoreSound(unsigned int id, const std::string& name, const std::string& file)
    {
        Execute("INSERT INTO AlarmSound VALUES (?, ?, ?)", {id, name, file});
    }

    static std::vector<unsigned int> IDs(const CSystemConfig& config)
    {
        std::vector<SelfAlarmSound> sounds;
        config.GetAllAlarmSound(sounds);
        std::vector<unsigned int> ids;
        for (const SelfAlarmSound& sound : sounds)
        {
            ids.push_back(sound.uiID);
        }
        return ids;
    }

    static unsigned int New(CSystemConfig& config, const std::string& name = "n")
    {
        unsigned int id = 0;
        EXPECT_TRUE(config.NewAlarmSound(id, name, name + ".wav"));
        return id;
    }
};

TEST_F(AlarmSoundTest, NewSoundsNumberFromElevenOnTheLargestID)
{
    CSystemConfig config;
    config.InitConfig();
    EXPECT_EQ(config.GetMaxSoundID(), 10u);
    EXPECT_EQ(New(config), 11u);
    EXPECT_EQ(New(config), 12u);
    ASSERT_TRUE(config.RemoveAlarmSound(11));
    EXPECT_EQ(New(config), 13u);
    for (unsigned int id : IDs(config))
    {
        ASSERT_TRUE(config.RemoveAlarmSound(id));
    }
    EXPECT_EQ(New(config), 11u);
    EXPECT_FALSE(config.RemoveAlarmSound(99));
}

TEST_F(AlarmSoundTest, IDsContinueFromTheStoredList)
{
    StoreSound(11, "a", "a.wav");
    StoreSound(15, "b", "b.wav");
    StoreSound(12, "c", "c.wav");
    CSystemConfig config;
    config.InitConfig();
    EXPECT_THAT(IDs(config), ElementsAre(11u, 15u, 12u));
    EXPECT_EQ(New(config), 16u);

    Execute("DELETE FROM AlarmSound");
    StoreSound(4, "by hand", "h.wav");
    config.InitConfig();
    EXPECT_EQ(config.GetMaxSoundID(), 10u);
}

TEST_F(AlarmSoundTest, OperationsAddressTheFirstSoundOfAnID)
{
    StoreSound(11, "first", "1.wav");
    StoreSound(11, "second", "2.wav");
    StoreSound(12, "Bell", "b.wav");
    CSystemConfig config;
    config.InitConfig();

    EXPECT_TRUE(config.SetAlarmSoundName(11, "renamed"));
    EXPECT_TRUE(config.SetAlarmSoundPath(11, "r.wav"));
    SelfAlarmSound sound;
    ASSERT_TRUE(config.GetAlarmSound(11, sound));
    EXPECT_EQ(sound.strName, "renamed");
    EXPECT_EQ(sound.strFile, "r.wav");
    EXPECT_TRUE(config.RemoveAlarmSound(11));
    ASSERT_TRUE(config.GetAlarmSound(11, sound));
    EXPECT_EQ(sound.strName, "second");
    EXPECT_THAT(IDs(config), ElementsAre(11u, 12u));

    EXPECT_TRUE(config.ExistSameName("Bell"));
    EXPECT_FALSE(config.ExistSameName("bell"));
    EXPECT_FALSE(config.ExistSameName("Bel"));
    EXPECT_FALSE(config.SetAlarmSoundName(13, "x"));
    EXPECT_FALSE(config.SetAlarmSoundPath(13, "x"));
    EXPECT_FALSE(config.GetAlarmSound(13, sound));
}

TEST_F(AlarmSoundTest, ListChangesAreSeen)
{
    const struct
    {
        const char* name;
        std::function<void(CSystemConfig&)> edit;
        bool changed;
    } cases[] = {
        {"nothing", [](CSystemConfig&) {}, false},
        {"a sound added", [](CSystemConfig& c) { New(c); }, true},
        {"a sound removed", [](CSystemConfig& c) { c.RemoveAlarmSound(12); }, true},
        {"a file changed", [](CSystemConfig& c) { c.SetAlarmSoundPath(12, "other.wav"); }, true},
        {"a name changed", [](CSystemConfig& c) { c.SetAlarmSoundName(11, "other"); }, true},
        {"a sound replaced by another",
         [](CSystemConfig& c)
         {
             // Same length, same name and file, but the sound now has the new ID 13.
             c.RemoveAlarmSound(11);
             New(c, "a");
         },
         true},
        {"edits undone",
         [](CSystemConfig& c)
         {
             New(c);
             c.SetAlarmSoundName(11, "other");
             c.RestoreSoundParam();
         },
         false},
    };
    StoreSound(11, "a", "a.wav");
    StoreSound(12, "b", "b.wav");
    for (const auto& c : cases)
    {
        CSystemConfig config;
        config.InitConfig();
        c.edit(config);
        EXPECT_EQ(config.IsAlarmSoundChanged(), c.changed) << c.name;
    }
}

TEST_F(AlarmSoundTest, SaveRewritesAChangedListAndAReplacedSoundSurvivesARestart)
{
    StoreSound(11, "a", "a.wav");
    StoreSound(12, "b", "b.wav");
    {
        CSystemConfig config;
        config.InitConfig();
        ASSERT_TRUE(config.RemoveAlarmSound(11));
        EXPECT_EQ(New(config, "c"), 13u);
        ASSERT_TRUE(config.Save());
        EXPECT_FALSE(config.IsAlarmSoundChanged());
    }
    EXPECT_THAT(StoredRows("SELECT * FROM AlarmSound"),
                ElementsAre(ElementsAre("12", "b", "b.wav"), ElementsAre("13", "c", "c.wav")));
    EXPECT_THAT(StoredRows("SELECT * FROM System"), IsEmpty()) << "the settings row did not change";

    CSystemConfig reloaded;
    reloaded.InitConfig();
    SelfAlarmSound sound;
    ASSERT_TRUE(reloaded.GetAlarmSound(13, sound));
    EXPECT_EQ(sound.strName, "c");
    EXPECT_FALSE(reloaded.GetAlarmSound(11, sound));
}

TEST_F(AlarmSoundTest, AFailedListWriteKeepsTheFormerRows)
{
    StoreSound(11, "a", "a.wav");
    Execute("CREATE TRIGGER RefuseSound BEFORE INSERT ON AlarmSound WHEN NEW.SoundName = 'bad' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CSystemConfig config;
    config.InitConfig();
    New(config, "good");
    New(config, "bad");

    EXPECT_FALSE(config.Save());
    EXPECT_THAT(StoredRows("SELECT * FROM AlarmSound"), ElementsAre(ElementsAre("11", "a", "a.wav")));
}

TEST_F(AlarmSoundTest, PerKindSoundFilesAreComparedWithTheSavedOnes)
{
    const struct
    {
        const char* name;
        std::function<bool(CSystemConfig&, const std::string&)> set;
        std::function<bool(const CSystemConfig&)> changed;
        std::function<std::string(const CSystemConfig&)> get;
    } cases[] = {
        {"motion", &CSystemConfig::SetMotionSoundFile, &CSystemConfig::IsMotionSoundFileChanged,
         &CSystemConfig::GetMotionSoundFile},
        {"video", &CSystemConfig::SetVideoAbnormalSoundFile, &CSystemConfig::IsVideoAbnormalSoundChanged,
         &CSystemConfig::GetVideoAbnormalSoundFile},
        {"input", &CSystemConfig::SetAlarmInputSoundFile, &CSystemConfig::IsAlarmInputSoundFileChanged,
         &CSystemConfig::GetAlarmInputSoundFile},
        {"device", &CSystemConfig::SetDeviceAbnormalSoundFile, &CSystemConfig::IsDeviceAbnormalSoundFileChanged,
         &CSystemConfig::GetDeviceAbnormalSoundFile},
        {"intel", &CSystemConfig::SetIntelAlarmSoundFile, &CSystemConfig::IsIntelAlarmSoundFileChanged,
         &CSystemConfig::GetIntelAlarmSoundFile},
        {"cid", &CSystemConfig::SetCIDAlarmSoundFile, &CSystemConfig::IsCIDAlarmSoundFileChanged,
         &CSystemConfig::GetCIDAlarmSoundFile},
        {"other", &CSystemConfig::SetOtherAlarmSoundFile, &CSystemConfig::IsOtherAlarmSoundFileChanged,
         &CSystemConfig::GetOtherAlarmSoundFile},
        {"acs", &CSystemConfig::SetACSAlarmSoundFile, &CSystemConfig::IsACSAlarmSoundFileChanged,
         &CSystemConfig::GetACSAlarmSoundFile},
    };
    CSystemConfig config;
    config.InitConfig();
    for (const auto& c : cases)
    {
        EXPECT_FALSE(c.changed(config)) << c.name;
        ASSERT_TRUE(c.set(config, "new.wav"));
        EXPECT_TRUE(c.changed(config)) << c.name;
    }
    config.RestoreSoundParam();
    for (const auto& c : cases)
    {
        EXPECT_FALSE(c.changed(config)) << c.name;
        EXPECT_NE(c.get(config), "new.wav") << c.name;
    }
}

TEST_F(AlarmSoundTest, SessionMaxIDIsAtLeastTen)
{
    EXPECT_EQ(AlarmSoundSession::QueryMaxID(), 10u);
    StoreSound(5, "a", "a.wav");
    EXPECT_EQ(AlarmSoundSession::QueryMaxID(), 15u);
    StoreSound(12, "b", "b.wav");
    EXPECT_EQ(AlarmSoundSession::QueryMaxID(), 12u);
}

TEST_F(AlarmSoundTest, SessionUpdateInsertsAMissingSound)
{
    SelfAlarmSound sound{11, "it's", "a.wav"};
    ASSERT_TRUE(AlarmSoundSession::UpdateAlarmSound(sound));
    EXPECT_TRUE(AlarmSoundSession::IsExist(11));
    sound.strFile = "b.wav";
    ASSERT_TRUE(AlarmSoundSession::UpdateAlarmSound(sound));
    EXPECT_THAT(StoredRows("SELECT * FROM AlarmSound"), ElementsAre(ElementsAre("11", "it's", "b.wav")));
    ASSERT_TRUE(AlarmSoundSession::Remove(11));
    EXPECT_FALSE(AlarmSoundSession::IsExist(11));
}

class AlarmWindowTest : public test::CSystemTableTest
{
};

TEST_F(AlarmWindowTest, WithoutARowTheDefaultsHold)
{
    const CAlarmWindowConfig config;
    const AlarmWindowStruct& window = config.GetAlarmWindowConfig();
    EXPECT_EQ(window.iPaneCount, 1);
    EXPECT_TRUE(window.bShowCurrent);
    EXPECT_EQ(window.iLeft, -1);
    EXPECT_EQ(window.iTop, -1);
    EXPECT_EQ(window.iWidth, 960);
    EXPECT_EQ(window.iHeight, 620);
    EXPECT_EQ(window.iScreen, 0);
    EXPECT_FALSE(window.bMaximized);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(AlarmWindowTest, TheGeometryPersistsAsOneRow)
{
    {
        CAlarmWindowConfig config;
        AlarmWindowStruct window;
        window.iLeft = 10;
        ASSERT_TRUE(config.SetAlarmWindowConfig(window));
        window = AlarmWindowStruct{4, false, 100, 200, 1280, 720, 2, true};
        ASSERT_TRUE(config.SetAlarmWindowConfig(window));
    }
    EXPECT_THAT(StoredRows("SELECT * FROM AlarmWindow"),
                ElementsAre(ElementsAre("4", "0", "100", "200", "1280", "720", "2", "1")));

    const CAlarmWindowConfig reloaded;
    const AlarmWindowStruct& window = reloaded.GetAlarmWindowConfig();
    EXPECT_EQ(window.iPaneCount, 4);
    EXPECT_FALSE(window.bShowCurrent);
    EXPECT_EQ(window.iLeft, 100);
    EXPECT_EQ(window.iTop, 200);
    EXPECT_EQ(window.iWidth, 1280);
    EXPECT_EQ(window.iHeight, 720);
    EXPECT_EQ(window.iScreen, 2);
    EXPECT_TRUE(window.bMaximized);
}

TEST_F(AlarmWindowTest, AFailedWriteKeepsTheFormerRow)
{
    CAlarmWindowConfig config;
    ASSERT_TRUE(config.SetAlarmWindowConfig(AlarmWindowStruct()));
    Execute("CREATE TRIGGER RefuseWindow BEFORE INSERT ON AlarmWindow WHEN NEW.WindowWidth < 0 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    AlarmWindowStruct window;
    window.iWidth = -5;
    EXPECT_FALSE(config.SetAlarmWindowConfig(window));
    EXPECT_THAT(StoredRows("SELECT WindowWidth FROM AlarmWindow"), ElementsAre(ElementsAre("960")));
}
} // namespace
} // namespace tessel
