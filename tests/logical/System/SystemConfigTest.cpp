#include "logical/System/SystemConfig.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <mutex>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CRecordingObserver : public ISystemConfigObserver
{
public:
    void UpdateSystemConfigState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.push_back(param.iType);
    }

    std::vector<int> Kinds() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_kinds;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_kinds;
};

std::string Text(bool value)
{
    return value ? "1" : "0";
}

template <class T> std::string Text(T value)
{
    return std::to_string(static_cast<long long>(value));
}

// One column of table System: a change away from the default, the text it is stored as, and the value
// read back, as text.
struct ColumnCase
{
    const char* column;
    std::function<void(CSystemConfig&)> set;
    std::string stored;
    std::function<std::string(const CSystemConfig&)> get;
};

template <class E> E As(int value)
{
    return static_cast<E>(value);
}

using C = CSystemConfig;
using I = ISystemConfig;

// In table order: the row is read by position.
const std::vector<ColumnCase>& ColumnCases()
{
    static const std::vector<ColumnCase> cases = {
        {"LogRetentionTime", [](C& c) { c.SetLogRetentionTime(7); }, "7",
         [](const C& c) { return Text(c.GetLogRetentionTime()); }},
        {"DisplayScale", [](C& c) { c.SetDisplayScale(I::DISPLAY_SCALE_ORIGINAL); }, "3",
         [](const C& c) { return Text(c.GetDisplayScale()); }},
        {"InstantPlaybackTime", [](C& c) { c.SetInstantPlaybackTime(300); }, "300",
         [](const C& c) { return Text(c.GetInstantPlaybackTime()); }},
        {"NetworkPerformance", [](C& c) { c.SetNetworkPerfor(I::NETWORK_PERFORMANCE_NORMAL); }, "2",
         [](const C& c) { return Text(c.GetNetworkPerfor()); }},
        {"PlayPerformance", [](C& c) { c.SetPlayPerfor(I::PLAY_PERFORMANCE_FLUENT); }, "2",
         [](const C& c) { return Text(c.GetPlayPerfor()); }},
        {"EnableToolBar", [](C& c) { c.SetEnableToolBar(false); }, "0",
         [](const C& c) { return Text(c.IsEnableToolBar()); }},
        {"EnableAutoLogin", [](C& c) { c.SetEnableAutoLogin(true); }, "1",
         [](const C& c) { return Text(c.IsEnableAutoLogin()); }},
        {"PlaybackPriority", [](C& c) { c.SetPlaybackPriority(I::PLAYBACK_PRIORITY_OFF); }, "0",
         [](const C& c) { return Text(c.GetPlaybackPriority()); }},
        {"EnableResumePreview", [](C& c) { c.SetResumePreview(false); }, "0",
         [](const C& c) { return Text(c.IsResumePreview()); }},
        {"EnableAutoChangeStreamType", [](C& c) { c.SetAutoChangeStreamType(false); }, "0",
         [](const C& c) { return Text(c.IsAutoChangeStreamType()); }},
        {"EnableAutoSyncTime", [](C& c) { c.SetAutoSyncTime(true); }, "1",
         [](const C& c) { return Text(c.IsAutoSyncTime()); }},
        {"SyncTime", [](C& c) { c.SetSyncTime("12:34:56"); }, "12:34:56", [](const C& c) { return c.GetSyncTime(); }},
        {"COMJoystick", [](C& c) { c.SetCOMJoystick(I::COM_JOYSTICK_COM4); }, "4",
         [](const C& c) { return Text(c.GetCOMJoystick()); }},
        {"SnapshotPicType", [](C& c) { c.SetSnapshotPicType(I::SNAPSHOT_PIC_BMP); }, "1",
         [](const C& c) { return Text(c.GetSnapshotPicType()); }},
        {"EnableHighlightShow", [](C& c) { c.SetEnableHighlightShow(true); }, "1",
         [](const C& c) { return Text(c.IsEnableHighlightShow()); }},
        {"EnableATMOSD", [](C& c) { c.SetEnableATMOSD(false); }, "0",
         [](const C& c) { return Text(c.IsEnableATMOSD()); }},
        {"EnableRuleShow", [](C& c) { c.SetEnableRuleShow(false); }, "0",
         [](const C& c) { return Text(c.IsEnableRuleShow()); }},
        {"EnableAlarmPicFlip", [](C& c) { c.SetEnableFlipAlarmPic(true); }, "1",
         [](const C& c) { return Text(c.IsEnableFlipAlarmPic()); }},
        {"EnableDisconnectMultiStreams", [](C& c) { c.SetEnableDisconnectMultiStreams(true); }, "1",
         [](const C& c) { return Text(c.IsEnableDisconnectMultiStreams()); }},
        {"VideoSavedPath", [](C& c) { c.SetVideoSavedPath("/v/it's"); }, "/v/it's",
         [](const C& c) { return c.GetVideoSavedPath(); }},
        {"PictureSavedPath", [](C& c) { c.SetCaptureSavedPath("/p/"); }, "/p/",
         [](const C& c) { return c.GetCaptureSavedPath(); }},
        {"ProfileSavedPath", [](C& c) { c.SetProfileSavedPath("/c/"); }, "/c/",
         [](const C& c) { return c.GetProfileSavedPath(); }},
        {"MotionSoundFile", [](C& c) { c.SetMotionSoundFile("m.wav"); }, "m.wav",
         [](const C& c) { return c.GetMotionSoundFile(); }},
        {"VideoAbnormalSoundFile", [](C& c) { c.SetVideoAbnormalSoundFile("va.wav"); }, "va.wav",
         [](const C& c) { return c.GetVideoAbnormalSoundFile(); }},
        {"AlarmInputSoundFile", [](C& c) { c.SetAlarmInputSoundFile("ai.wav"); }, "ai.wav",
         [](const C& c) { return c.GetAlarmInputSoundFile(); }},
        {"DeviceAbnormalSoundFile", [](C& c) { c.SetDeviceAbnormalSoundFile("da.wav"); }, "da.wav",
         [](const C& c) { return c.GetDeviceAbnormalSoundFile(); }},
        {"IntelAlarmSoundFile", [](C& c) { c.SetIntelAlarmSoundFile("ia.wav"); }, "ia.wav",
         [](const C& c) { return c.GetIntelAlarmSoundFile(); }},
        {"OtherAlarmSoundFile", [](C& c) { c.SetOtherAlarmSoundFile("oa.wav"); }, "oa.wav",
         [](const C& c) { return c.GetOtherAlarmSoundFile(); }},
        {"EnablePwdSafeTip", [](C& c) { c.SetEnablePasswordSafeTip(false); }, "0",
         [](const C& c) { return Text(c.IsEnablePasswordSafeTip()); }},
        {"PlaybackDefaultStreamType", [](C& c) { c.SetPlaybackDefaultStreamType(As<I::PlaybackDefaultStreamType>(2)); },
         "2", [](const C& c) { return Text(c.GetPlaybackDefaultStreamType()); }},
        {"EnableWheelControlZoom", [](C& c) { c.SetEnableWheelControlZoom(true); }, "1",
         [](const C& c) { return Text(c.IsEnableWheelControlZoom()); }},
        {"EnableWebService", [](C& c) { c.SetEnableWebService(true); }, "1",
         [](const C& c) { return Text(c.IsEnableWebService()); }},
        {"ApplicationMaximizationType", [](C& c) { c.SetApplicationMaximizationType(I::APPLICATION_FULL_SCREEN); }, "1",
         [](const C& c) { return Text(c.GetApplicationMaximizationType()); }},
        {"CallRingSoundFile", [](C& c) { c.SetVideoIntercomCallRingFile("ring.wav"); }, "ring.wav",
         [](const C& c) { return c.GetVideoIntercomCallRingFile(); }},
        {"RingOutTime", [](C& c) { c.SetVideoIntercomRingOutTime(15); }, "15",
         [](const C& c) { return Text(c.GetVideoIntercomRingOutTime()); }},
        {"CallTimeWithIndoor", [](C& c) { c.SetVideoIntercomMaxCallTimeWithIndoor(600); }, "600",
         [](const C& c) { return Text(c.GetVideoIntercomMaxCallTimeWithIndoor()); }},
        {"CallTimeWithOutdoor", [](C& c) { c.SetVideoIntercomMaxCallTimeWithOutdoor(120); }, "120",
         [](const C& c) { return Text(c.GetVideoIntercomMaxCallTimeWithOutdoor()); }},
        {"OnlyPlayVCAInVCAPlayBack", [](C& c) { c.SetOnlyPlayVCAInVCAPlayBack(true); }, "1",
         [](const C& c) { return Text(c.IsOnlyPlayVCAInVCAPlayBack()); }},
        {"EnableHardDecode", [](C& c) { c.SetEnableHardDecode(true); }, "1",
         [](const C& c) { return Text(c.IsEnableHardDecode()) + Text(c.GetDecodeType()); }},
        {"DownloadFileMode", [](C& c) { c.SetDowmloadFileMode(As<I::DownloadFileMode>(3)); }, "3",
         [](const C& c) { return Text(c.GetDownloadFileMode()); }},
        {"EnableAlarmVoice", [](C& c) { c.SetEnableAlarmVoice(true); }, "1",
         [](const C& c) { return Text(c.IsEnableAlarmVoice()); }},
        {"StreamOffset", [](C& c) { c.SetStreamOffset(As<I::StreamOffset>(-5)); }, "-5",
         [](const C& c) { return Text(c.GetStreamOffset()); }},
        {"EmailEmptyInfo", [](C& c) { c.SetEmailEmptyPromateError(true); }, "1",
         [](const C& c) { return Text(c.IsEmailEmptyPromateError()); }},
        {"SearchFileCameraMode", [](C& c) { c.SetSearchFileCameraMode(As<I::SearchFileCameraMode>(2)); }, "2",
         [](const C& c) { return Text(c.GetSearchFileCameraMode()); }},
        {"EnablePopAlarmImages", [](C& c) { c.SetEnablePreviewAfterMinimized(true); }, "1",
         [](const C& c) { return Text(c.IsEnablePreviewAfterWindowMinimized()); }},
        {"EnablePlayBackFrameExtraction", [](C& c) { c.SetEnablePlayBackFrameExtraction(false); }, "0",
         [](const C& c) { return Text(c.IsEnablePlayBackFrameExtraction()); }},
        {"CardReader", [](C& c) { c.SetCardReaderType(As<I::CardReaderType>(1)); }, "1",
         [](const C& c) { return Text(c.GetCardReaderType()); }},
        {"CIDAlarmSoundFile", [](C& c) { c.SetCIDAlarmSoundFile("cid.wav"); }, "cid.wav",
         [](const C& c) { return c.GetCIDAlarmSoundFile(); }},
        {"EnableTemperatureInfor", [](C& c) { c.SetEnableTemperatureInfor(false); }, "0",
         [](const C& c) { return Text(c.IsEnableTemperatureInfor()); }},
        {"EnableAutoSyncEvent", [](C& c) { c.SetAutoSyncEvent(true); }, "1",
         [](const C& c) { return Text(c.IsAutoSyncEvent()); }},
        {"SyncEventTime", [](C& c) { c.SetSyncEventTime("23:59:59"); }, "23:59:59",
         [](const C& c) { return c.GetSyncEventTime(); }},
        {"ObrinCMSPort", [](C& c) { c.SetObrinCMSPort(70000); }, "70000",
         [](const C& c) { return Text(c.GetObrinCMSPort()); }},
        {"ObrinAMSPort", [](C& c) { c.SetObrinAMSPort(-1); }, "-1",
         [](const C& c) { return Text(c.GetObrinAMSPort()); }},
        {"RemoteConfigurationNginxPort", [](C& c) { c.SetRemoteConfigurationNginxPort(65535); }, "65535",
         [](const C& c) { return Text(c.GetRemoteConfigurationNginxPort()); }},
        {"EnableDeviceAutoUpgrade", [](C& c) { c.SetEnableDeviceAutoUpgrade(false); }, "0",
         [](const C& c) { return Text(c.IsEnableDeviceAutoUpgrade()); }},
        {"UpgradeServerPort", [](C& c) { c.SetUpgradeServerPort(15200); }, "15200",
         [](const C& c) { return Text(c.GetUpgradeServerPort()); }},
        {"InitiativePromptClientUpdate", [](C& c) { c.SetInitiativePromptClientUpdate(false); }, "0",
         [](const C& c) { return Text(c.GetInitiativePromptClientUpdate()); }},
        {"ACSAlarmSoundFile", [](C& c) { c.SetACSAlarmSoundFile("acs.wav"); }, "acs.wav",
         [](const C& c) { return c.GetACSAlarmSoundFile(); }},
    };
    return cases;
}

class SystemConfigTest : public test::CSystemTableTest
{
protected:
    std::vector<std::vector<std::string>> SystemRows() const { return StoredRows("SELECT * FROM System"); }
};

TEST_F(SystemConfigTest, BuiltInDefaults)
{
    CSystemConfig config;
    config.InitConfig();

    EXPECT_EQ(config.GetLogRetentionTime(), 30u);
    EXPECT_EQ(config.GetDisplayScale(), ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
    EXPECT_EQ(config.GetInstantPlaybackTime(), 180u);
    EXPECT_EQ(config.GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_BEST);
    EXPECT_EQ(config.GetPlayPerfor(), ISystemConfig::PLAY_PERFORMANCE_BALANCED);
    EXPECT_TRUE(config.IsEnableToolBar());
    EXPECT_EQ(config.GetPlaybackPriority(), ISystemConfig::PLAYBACK_PRIORITY_ON);
    EXPECT_EQ(config.GetSyncTime(), "00:00:00");
    EXPECT_EQ(config.GetSyncEventTime(), "00:00:00");
    EXPECT_EQ(config.GetObrinCMSPort(), 7660);
    EXPECT_EQ(config.GetObrinAMSPort(), 7300);
    EXPECT_EQ(config.GetRemoteConfigurationNginxPort(), 80);
    EXPECT_EQ(config.GetUpgradeServerPort(), 15100);
    EXPECT_TRUE(config.IsEnableDeviceAutoUpgrade());
    EXPECT_EQ(config.GetVideoSavedPath(), AppFolder() + "File/video/");
    EXPECT_EQ(config.GetCaptureSavedPath(), AppFolder() + "File/capture/");
    EXPECT_EQ(config.GetProfileSavedPath(), AppFolder() + "File/config/");
    EXPECT_EQ(config.GetAlarmPicSavePath(), AppFolder() + "File/capture/AlarmPic/");
    EXPECT_EQ(config.GetMotionSoundFile(), "motion.wav");
    EXPECT_EQ(config.GetVideoAbnormalSoundFile(), "video_abnormal.wav");
    EXPECT_EQ(config.GetAlarmInputSoundFile(), "alarm_input.wav");
    EXPECT_EQ(config.GetDeviceAbnormalSoundFile(), "device_abnormal.wav");
    EXPECT_EQ(config.GetOtherAlarmSoundFile(), "other_alarm.wav");
    EXPECT_EQ(config.GetIntelAlarmSoundFile(), "intel_alarm.wav");
    EXPECT_EQ(config.GetCIDAlarmSoundFile(), "cid_alarm.wav");
    EXPECT_EQ(config.GetACSAlarmSoundFile(), "acs_input.wav");
    EXPECT_EQ(config.GetVideoIntercomCallRingFile(), "call_ringtone1.wav");
    EXPECT_EQ(config.GetVideoIntercomRingOutTime(), 40u);
    EXPECT_EQ(config.GetVideoIntercomMaxCallTimeWithIndoor(), 120u);
    EXPECT_EQ(config.GetVideoIntercomMaxCallTimeWithOutdoor(), 90u);
    EXPECT_EQ(config.GetDecodeType(), 0);
    EXPECT_EQ(config.GetRuntimeNginxPort(), 0);
    EXPECT_EQ(config.GetRuntimeObrinCMSPort(), 0);
    EXPECT_EQ(config.GetRuntimeObrinAMSPort(), 0);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(SystemConfigTest, EveryStoredFieldRoundTripsThroughItsColumn)
{
    const auto& cases = ColumnCases();
    ASSERT_EQ(cases.size(), 58u);
    std::vector<std::string> columns;
    for (const ColumnCase& c : cases)
    {
        columns.push_back(c.column);
    }
    ASSERT_EQ(StoredColumns("System"), columns) << "the schema keeps the table order";

    {
        CSystemConfig config;
        config.InitConfig();
        for (const ColumnCase& c : cases)
        {
            c.set(config);
        }
        ASSERT_TRUE(config.Save());
    }

    const auto rows = SystemRows();
    ASSERT_EQ(rows.size(), 1u);
    CSystemConfig reloaded;
    reloaded.InitConfig();
    for (std::size_t col = 0; col < cases.size(); ++col)
    {
        const ColumnCase& c = cases[col];
        EXPECT_EQ(rows[0].at(col), c.stored) << c.column;
        // The hardware decode case reads back both the flag and the decode type.
        const std::string expected = std::string(c.column) == "EnableHardDecode" ? "11" : c.stored;
        EXPECT_EQ(c.get(reloaded), expected) << c.column;
    }
    EXPECT_EQ(reloaded.GetAlarmPicSavePath(), AppFolder() + "File/capture/AlarmPic/");
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(SystemConfigTest, SettersRefuseValuesOutOfRange)
{
    using Setter = std::function<bool(CSystemConfig&, const std::string&)>;
    using Getter = std::function<std::string(const CSystemConfig&)>;
    const struct
    {
        const char* name;
        Setter set;
        Getter get;
    } texts[] = {
        {"video", &CSystemConfig::SetVideoSavedPath, &CSystemConfig::GetVideoSavedPath},
        {"capture", &CSystemConfig::SetCaptureSavedPath, &CSystemConfig::GetCaptureSavedPath},
        {"profile", &CSystemConfig::SetProfileSavedPath, &CSystemConfig::GetProfileSavedPath},
        {"alarm picture", &CSystemConfig::SetAlarmPicSavePath, &CSystemConfig::GetAlarmPicSavePath},
        {"motion", &CSystemConfig::SetMotionSoundFile, &CSystemConfig::GetMotionSoundFile},
        {"video abnormal", &CSystemConfig::SetVideoAbnormalSoundFile, &CSystemConfig::GetVideoAbnormalSoundFile},
        {"alarm input", &CSystemConfig::SetAlarmInputSoundFile, &CSystemConfig::GetAlarmInputSoundFile},
        {"device abnormal", &CSystemConfig::SetDeviceAbnormalSoundFile, &CSystemConfig::GetDeviceAbnormalSoundFile},
        {"intel", &CSystemConfig::SetIntelAlarmSoundFile, &CSystemConfig::GetIntelAlarmSoundFile},
        {"cid", &CSystemConfig::SetCIDAlarmSoundFile, &CSystemConfig::GetCIDAlarmSoundFile},
        {"other", &CSystemConfig::SetOtherAlarmSoundFile, &CSystemConfig::GetOtherAlarmSoundFile},
        {"acs", &CSystemConfig::SetACSAlarmSoundFile, &CSystemConfig::GetACSAlarmSoundFile},
        {"ring", &CSystemConfig::SetVideoIntercomCallRingFile, &CSystemConfig::GetVideoIntercomCallRingFile},
    };
    CSystemConfig config;
    for (const auto& c : texts)
    {
        EXPECT_TRUE(c.set(config, std::string(260, 'a'))) << c.name;
        EXPECT_FALSE(c.set(config, std::string(261, 'b'))) << c.name;
        EXPECT_EQ(c.get(config), std::string(260, 'a')) << c.name;
    }

    const struct
    {
        const char* name;
        Setter set;
        Getter get;
    } times[] = {
        {"sync", &CSystemConfig::SetSyncTime, &CSystemConfig::GetSyncTime},
        {"sync event", &CSystemConfig::SetSyncEventTime, &CSystemConfig::GetSyncEventTime},
    };
    for (const auto& c : times)
    {
        EXPECT_FALSE(c.set(config, "1:00:00")) << c.name;
        EXPECT_FALSE(c.set(config, "01:00:000")) << c.name;
        EXPECT_EQ(c.get(config), "00:00:00") << c.name;
        EXPECT_TRUE(c.set(config, "01:00:00")) << c.name;
        EXPECT_TRUE(c.set(config, "abcdefgh")) << c.name << ": only the length is checked";
        EXPECT_EQ(c.get(config), "abcdefgh") << c.name;
    }

    const struct
    {
        const char* name;
        std::function<bool(CSystemConfig&, unsigned int)> set;
        std::function<unsigned int(const CSystemConfig&)> get;
        unsigned int low, high;
    } ranges[] = {
        {"ring out", &CSystemConfig::SetVideoIntercomRingOutTime, &CSystemConfig::GetVideoIntercomRingOutTime, 15, 60},
        {"indoor", &CSystemConfig::SetVideoIntercomMaxCallTimeWithIndoor,
         &CSystemConfig::GetVideoIntercomMaxCallTimeWithIndoor, 120, 600},
        {"outdoor", &CSystemConfig::SetVideoIntercomMaxCallTimeWithOutdoor,
         &CSystemConfig::GetVideoIntercomMaxCallTimeWithOutdoor, 90, 120},
    };
    for (const auto& c : ranges)
    {
        EXPECT_TRUE(c.set(config, c.low)) << c.name;
        EXPECT_FALSE(c.set(config, c.high + 1)) << c.name;
        EXPECT_EQ(c.get(config), c.low) << c.name;
        EXPECT_TRUE(c.set(config, c.high)) << c.name;
        EXPECT_FALSE(c.set(config, c.low - 1)) << c.name;
        EXPECT_EQ(c.get(config), c.high) << c.name;
    }
}

TEST_F(SystemConfigTest, SaveWithoutStoredChangeWritesAndPostsNothing)
{
    StartNotifyLoop();
    CRecordingObserver observer;
    CSystemConfig config;
    config.InitConfig();
    ASSERT_TRUE(config.RegisterObserver(&observer));

    EXPECT_TRUE(config.Save());
    EXPECT_THAT(SystemRows(), IsEmpty());

    // The alarm picture folder is neither stored nor compared.
    ASSERT_TRUE(config.SetAlarmPicSavePath("/elsewhere/"));
    EXPECT_TRUE(config.Save());
    EXPECT_THAT(SystemRows(), IsEmpty());

    config.SetLogRetentionTime(7);
    ASSERT_TRUE(config.Save());
    Execute("UPDATE System SET LogRetentionTime = 99");
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(SystemRows().at(0).at(0), "99") << "an unchanged record is not written again";

    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_THAT(observer.Kinds(), IsEmpty());
    EXPECT_TRUE(config.SyncUnregisterObserver(&observer));
}

TEST_F(SystemConfigTest, SavePostsTheChangedKindsInOrderBeforeWriting)
{
    StartNotifyLoop();
    const struct
    {
        const char* name;
        std::function<void(CSystemConfig&)> change;
        std::vector<int> kinds;
    } cases[] = {
        {"scale and toolbar",
         [](CSystemConfig& c)
         {
             c.SetEnableToolBar(false);
             c.SetDisplayScale(ISystemConfig::DISPLAY_SCALE_16_9);
         },
         {0, 2}},
        {"flip and joystick",
         [](CSystemConfig& c)
         {
             c.SetEnableFlipAlarmPic(true);
             c.SetCOMJoystick(ISystemConfig::COM_JOYSTICK_COM1);
         },
         {1, 3}},
        {"upgrade flag and port",
         [](CSystemConfig& c)
         {
             c.SetUpgradeServerPort(15101);
             c.SetEnableDeviceAutoUpgrade(false);
         },
         {4}},
        {"upgrade port alone", [](CSystemConfig& c) { c.SetUpgradeServerPort(15102); }, {4}},
        {"another field", [](CSystemConfig& c) { c.SetLogRetentionTime(180); }, {}},
    };
    CSystemConfig config;
    config.InitConfig();
    for (const auto& c : cases)
    {
        CRecordingObserver observer;
        ASSERT_TRUE(config.RegisterObserver(&observer));
        tessel::test::CScopeGuard unregisterObserver([&] { config.SyncUnregisterObserver(&observer); });
        c.change(config);
        ASSERT_TRUE(config.Save()) << c.name;
        ASSERT_TRUE(DrainNotifyLoop());
        EXPECT_EQ(observer.Kinds(), c.kinds) << c.name;
        EXPECT_EQ(SystemRows().size(), 1u) << c.name;
        ASSERT_TRUE(config.SyncUnregisterObserver(&observer));
    }
}

TEST_F(SystemConfigTest, ANotificationQueuedForADestroyedObjectDoesNothing)
{
    CRecordingObserver observer;
    {
        CSystemConfig config;
        config.InitConfig();
        ASSERT_TRUE(config.RegisterObserver(&observer));
        config.SetDisplayScale(ISystemConfig::DISPLAY_SCALE_4_3);
        ASSERT_TRUE(config.Save());
    }
    StartNotifyLoop();
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_THAT(observer.Kinds(), IsEmpty());
}

TEST_F(SystemConfigTest, ObserversAreRefusedWhenNullAndLeaveByUnregistering)
{
    StartNotifyLoop();
    CSystemConfig config;
    CRecordingObserver stays;
    CRecordingObserver leaves;
    EXPECT_FALSE(config.RegisterObserver(nullptr));
    EXPECT_FALSE(config.AsyncUnregisterObserver(nullptr));
    ASSERT_TRUE(config.RegisterObserver(&stays));
    tessel::test::CScopeGuard unregisterStays([&] { config.SyncUnregisterObserver(&stays); });
    ASSERT_TRUE(config.RegisterObserver(&leaves));
    tessel::test::CScopeGuard unregisterLeaves([&] { config.SyncUnregisterObserver(&leaves); });
    EXPECT_TRUE(config.AsyncUnregisterObserver(&leaves));

    config.SetEnableToolBar(false);
    ASSERT_TRUE(config.Save());
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_THAT(stays.Kinds(), ElementsAre(2));
    EXPECT_THAT(leaves.Kinds(), IsEmpty());
    EXPECT_TRUE(config.SyncUnregisterObserver(&stays));
}

TEST_F(SystemConfigTest, DefaultPostsWhatDiffersDeletesTheRowsAndReloadsAsDefaults)
{
    StartNotifyLoop();
    CRecordingObserver observer;
    {
        CSystemConfig config;
        config.InitConfig();
        config.SetCOMJoystick(ISystemConfig::COM_JOYSTICK_COM2);
        config.SetLogRetentionTime(7);
        config.SetVideoSavedPath("/v/");
        unsigned int id = 0;
        config.NewAlarmSound(id, "bell", "bell.wav");
        ASSERT_TRUE(config.Save());
        ASSERT_EQ(SystemRows().size(), 1u);
        ASSERT_EQ(StoredRows("SELECT * FROM AlarmSound").size(), 1u);

        ASSERT_TRUE(DrainNotifyLoop());
        ASSERT_TRUE(config.RegisterObserver(&observer));
        config.SetDisplayScale(ISystemConfig::DISPLAY_SCALE_4_3); // unsaved: Default compares with the saved row
        config.Default();
        ASSERT_TRUE(DrainNotifyLoop());
        EXPECT_THAT(observer.Kinds(), ElementsAre(1));
        EXPECT_EQ(config.GetDisplayScale(), ISystemConfig::DISPLAY_SCALE_FULL_SCREEN);
        std::vector<SelfAlarmSound> sounds;
        config.GetAllAlarmSound(sounds);
        EXPECT_THAT(sounds, IsEmpty());
        ASSERT_TRUE(config.SyncUnregisterObserver(&observer));
    }
    EXPECT_THAT(SystemRows(), IsEmpty());
    EXPECT_THAT(StoredRows("SELECT * FROM AlarmSound"), IsEmpty());

    CSystemConfig reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetCOMJoystick(), ISystemConfig::COM_JOYSTICK_NONE);
    EXPECT_EQ(reloaded.GetLogRetentionTime(), 30u);
    EXPECT_EQ(reloaded.GetVideoSavedPath(), AppFolder() + "File/video/");
}

TEST_F(SystemConfigTest, AFailedRowWriteKeepsTheFormerRowAndReportsFalse)
{
    CSystemConfig config;
    config.InitConfig();
    config.SetLogRetentionTime(7);
    ASSERT_TRUE(config.Save());
    Execute("CREATE TRIGGER RefuseRow BEFORE INSERT ON System WHEN NEW.LogRetentionTime = 15 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    config.SetLogRetentionTime(15);
    EXPECT_FALSE(config.Save());
    const auto rows = SystemRows();
    ASSERT_EQ(rows.size(), 1u) << "the delete of the bracket is rolled back";
    EXPECT_EQ(rows[0].at(0), "7");
    EXPECT_EQ(Fatal().size(), 1u);

    // The saved record moved on all the same: only a further change writes again.
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(Fatal().size(), 1u);
}

TEST_F(SystemConfigTest, RuntimePortsAreSharedByEveryInstanceAndNeverStored)
{
    CSystemConfig first;
    first.SetRuntimeNginxPort(8080);
    first.SetRuntimeObrinCMSPort(7661);
    first.SetRuntimeObrinAMSPort(0);
    ASSERT_TRUE(first.Save());

    const CSystemConfig second;
    EXPECT_EQ(second.GetRuntimeNginxPort(), 8080);
    EXPECT_EQ(second.GetRuntimeObrinCMSPort(), 7661);
    EXPECT_EQ(second.GetRuntimeObrinAMSPort(), 0);
    EXPECT_THAT(SystemRows(), IsEmpty());
}
} // namespace
} // namespace tessel
