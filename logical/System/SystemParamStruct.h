#pragma once

#include <PluginAPI/System/ISystemConfig.h>

#include <string>

namespace tessel
{
// The client settings, one row of table System. Every field but the alarm picture folder is stored.
struct SystemParamStruct
{
    // The built-in defaults; the folders lie under the executable's folder as it is at construction.
    SystemParamStruct();

    unsigned int uiLogRetentionTime = 30; // days
    ISystemConfig::DisplayScale eDisplayScale = ISystemConfig::DISPLAY_SCALE_FULL_SCREEN;
    unsigned int uiInstantPlaybackTime = 180;
    ISystemConfig::NetworkPerformance eNetworkPerformance = ISystemConfig::NETWORK_PERFORMANCE_BEST;
    ISystemConfig::PlayPerformance ePlayPerformance = ISystemConfig::PLAY_PERFORMANCE_BALANCED;
    bool bEnableToolBar = true;
    bool bEnableAutoLogin = false;
    ISystemConfig::PlaybackPriority ePlaybackPriority = ISystemConfig::PLAYBACK_PRIORITY_ON;
    bool bEnableResumePreview = true;
    bool bEnableAutoChangeStreamType = true;
    bool bEnableAutoSyncTime = false;
    std::string strSyncTime = "00:00:00";
    ISystemConfig::COMJoystick eCOMJoystick = ISystemConfig::COM_JOYSTICK_NONE;
    ISystemConfig::SnapshotPicType eSnapshotPicType = ISystemConfig::SNAPSHOT_PIC_JPEG;
    bool bEnableHighlightShow = false;
    bool bEnableATMOSD = true;
    bool bEnableRuleShow = true;
    bool bEnableAlarmPicFlip = false;
    bool bEnableDisconnectMultiStreams = false;
    bool bEnablePwdSafeTip = true;
    ISystemConfig::PlaybackDefaultStreamType ePlaybackDefaultStreamType{};
    bool bEnableWheelControlZoom = false;
    bool bEnableWebService = false;
    ISystemConfig::ApplicationMaximizationType eApplicationMaximizationType = ISystemConfig::APPLICATION_MAXIMIZED;
    bool bOnlyPlayVCAInVCAPlayBack = false;
    bool bEnablePreviewAfterMinimized = false; // column EnablePopAlarmImages
    bool bEnablePlayBackFrameExtraction = true;
    int iObrinCMSPort = 7660;
    int iObrinAMSPort = 7300;
    unsigned short usRemoteConfigurationNginxPort = 80;
    bool bEnableDeviceAutoUpgrade = true;
    unsigned short usUpgradeServerPort = 15100;
    bool bInitiativePromptClientUpdate = true;
    std::string strVideoSavedPath;
    std::string strPictureSavedPath;
    std::string strProfileSavedPath;
    std::string strMotionSoundFile = "motion.wav";
    std::string strVideoAbnormalSoundFile = "video_abnormal.wav";
    std::string strAlarmInputSoundFile = "alarm_input.wav";
    std::string strDeviceAbnormalSoundFile = "device_abnormal.wav";
    std::string strOtherAlarmSoundFile = "other_alarm.wav";
    std::string strAlarmPicSavedPath; // never stored
    std::string strIntelAlarmSoundFile = "intel_alarm.wav";
    std::string strCIDAlarmSoundFile = "cid_alarm.wav";
    std::string strACSAlarmSoundFile = "acs_input.wav";
    std::string strCallRingSoundFile = "call_ringtone1.wav";
    unsigned int uiRingOutTime = 40;         // seconds, 15 to 60
    unsigned int uiCallTimeWithIndoor = 120; // seconds, 120 to 600
    unsigned int uiCallTimeWithOutdoor = 90; // seconds, 90 to 120
    ISystemConfig::CardReaderType eCardReaderType{};
    ISystemConfig::DownloadFileMode eDownloadFileMode{};
    bool bEnableHardDecode = false;
    bool bEnableAlarmVoice = false;
    ISystemConfig::StreamOffset eStreamOffset{};
    bool bEmailEmptyInfo = false;
    ISystemConfig::SearchFileCameraMode eSearchFileCameraMode{};
    bool bEnableTemperatureInfor = true;
    bool bEnableAutoSyncEvent = false;
    std::string strSyncEventTime = "00:00:00";
};
} // namespace tessel
