#pragma once
// The read side of the client settings, handed to the rest of the system and to plug-ins.

#include <string>

namespace tessel
{
class ISystemConfigObserver;

class ISystemConfig
{
public:
    // The enumerations are stored and handed out unchanged, whatever their value.
    enum DisplayScale : int
    {
        DISPLAY_SCALE_FULL_SCREEN = 0,
        DISPLAY_SCALE_4_3 = 1,
        DISPLAY_SCALE_16_9 = 2,
        DISPLAY_SCALE_ORIGINAL = 3,
    };

    // 0 "Best", 1 "Better", 2 "Normal".
    enum NetworkPerformance : int
    {
        NETWORK_PERFORMANCE_BEST = 0,
        NETWORK_PERFORMANCE_BETTER = 1,
        NETWORK_PERFORMANCE_NORMAL = 2,
    };

    enum PlayPerformance : int
    {
        PLAY_PERFORMANCE_SHORTEST_DELAY = 0,
        PLAY_PERFORMANCE_BALANCED = 1,
        PLAY_PERFORMANCE_FLUENT = 2,
    };

    enum PlaybackPriority : int
    {
        PLAYBACK_PRIORITY_OFF = 0,
        PLAYBACK_PRIORITY_ON = 1,
    };

    enum COMJoystick : int
    {
        COM_JOYSTICK_NONE = 0,
        COM_JOYSTICK_COM1 = 1,
        COM_JOYSTICK_COM2 = 2,
        COM_JOYSTICK_COM3 = 3,
        COM_JOYSTICK_COM4 = 4,
    };

    enum SnapshotPicType : int
    {
        SNAPSHOT_PIC_JPEG = 0,
        SNAPSHOT_PIC_BMP = 1,
    };

    enum ApplicationMaximizationType : int
    {
        APPLICATION_MAXIMIZED = 0,
        APPLICATION_FULL_SCREEN = 1,
    };

    // Values chosen by the pages that set them; the settings only keep them.
    enum PlaybackDefaultStreamType : int
    {
    };
    enum CardReaderType : int
    {
    };
    enum DownloadFileMode : int
    {
    };
    enum StreamOffset : int
    {
    };
    enum SearchFileCameraMode : int
    {
    };

    virtual ~ISystemConfig() = default;

    virtual unsigned int GetLogRetentionTime() const = 0;
    virtual DisplayScale GetDisplayScale() const = 0;
    virtual unsigned int GetInstantPlaybackTime() const = 0;
    virtual NetworkPerformance GetNetworkPerfor() const = 0;
    virtual PlayPerformance GetPlayPerfor() const = 0;
    virtual bool IsEnableToolBar() const = 0;
    virtual bool IsEnableAutoLogin() const = 0;
    virtual PlaybackPriority GetPlaybackPriority() const = 0;
    virtual bool IsResumePreview() const = 0;
    virtual bool IsAutoChangeStreamType() const = 0;
    virtual bool IsAutoSyncTime() const = 0;
    virtual std::string GetSyncTime() const = 0;
    virtual COMJoystick GetCOMJoystick() const = 0;
    virtual SnapshotPicType GetSnapshotPicType() const = 0;
    virtual bool IsEnableHighlightShow() const = 0;
    virtual bool IsEnableATMOSD() const = 0;
    virtual bool IsEnableRuleShow() const = 0;
    virtual bool IsEnableTemperatureInfor() const = 0;
    virtual bool IsEnableFlipAlarmPic() const = 0;
    virtual bool IsEnableDisconnectMultiStreams() const = 0;
    virtual bool IsEnablePasswordSafeTip() const = 0;
    virtual PlaybackDefaultStreamType GetPlaybackDefaultStreamType() const = 0;
    virtual bool IsEnableWheelControlZoom() const = 0;
    virtual bool IsEnableWebService() const = 0;
    virtual ApplicationMaximizationType GetApplicationMaximizationType() const = 0;
    virtual bool IsOnlyPlayVCAInVCAPlayBack() const = 0;
    virtual bool IsEnablePreviewAfterWindowMinimized() const = 0;
    virtual bool IsEnablePlayBackFrameExtraction() const = 0;
    // 1 hardware decoding, 0 software.
    virtual int GetDecodeType() const = 0;
    virtual DownloadFileMode GetDownloadFileMode() const = 0;
    virtual SearchFileCameraMode GetSearchFileCameraMode() const = 0;
    virtual bool IsEnableAlarmVoice() const = 0;
    virtual StreamOffset GetStreamOffset() const = 0;
    virtual bool IsEmailEmptyPromateError() const = 0;
    virtual int GetObrinCMSPort() const = 0;
    virtual int GetObrinAMSPort() const = 0;
    virtual unsigned short GetRemoteConfigurationNginxPort() const = 0;
    // The port the local web server runs on in this process.
    virtual unsigned short GetRuntimeNginxPort() const = 0;
    virtual bool IsEnableDeviceAutoUpgrade() const = 0;
    virtual unsigned short GetUpgradeServerPort() const = 0;
    virtual bool GetInitiativePromptClientUpdate() const = 0;
    virtual std::string GetVideoSavedPath() const = 0;
    virtual std::string GetCaptureSavedPath() const = 0;
    virtual std::string GetProfileSavedPath() const = 0;
    virtual std::string GetMotionSoundFile() const = 0;
    virtual std::string GetVideoAbnormalSoundFile() const = 0;
    virtual std::string GetAlarmInputSoundFile() const = 0;
    virtual std::string GetDeviceAbnormalSoundFile() const = 0;
    virtual std::string GetIntelAlarmSoundFile() const = 0;
    virtual std::string GetCIDAlarmSoundFile() const = 0;
    virtual std::string GetOtherAlarmSoundFile() const = 0;
    virtual std::string GetVideoIntercomCallRingFile() const = 0;
    virtual unsigned int GetVideoIntercomRingOutTime() const = 0;
    virtual unsigned int GetVideoIntercomMaxCallTimeWithIndoor() const = 0;
    virtual unsigned int GetVideoIntercomMaxCallTimeWithOutdoor() const = 0;
    virtual CardReaderType GetCardReaderType() const = 0;
    virtual bool IsAutoSyncEvent() const = 0;
    virtual std::string GetSyncEventTime() const = 0;
    // Null refused; a second registration of the same observer adds a second entry.
    virtual bool RegisterObserver(ISystemConfigObserver* observer) = 0;
    // Never blocks: during a notification the observer is taken out by that notification.
    virtual bool AsyncUnregisterObserver(ISystemConfigObserver* observer) = 0;
    // Waits until no notification runs; never from inside UpdateSystemConfigState.
    virtual bool SyncUnregisterObserver(ISystemConfigObserver* observer) = 0;
    virtual bool IsEnableHardDecode() const = 0;
    // The registration ports in use in this process; 0 for a port that was taken.
    virtual int GetRuntimeObrinCMSPort() const = 0;
    virtual int GetRuntimeObrinAMSPort() const = 0;
    virtual std::string GetACSAlarmSoundFile() const = 0;
};
} // namespace tessel
