#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include "logical/System/SelfAlarmSound.h"
#include "logical/System/SystemConfigObserver.h"
#include "logical/System/SystemParamStruct.h"
#include <PluginAPI/System/ISystemConfig.h>

#include <Tamber/RunnableMethod.h>

#include <string>
#include <vector>

namespace tessel
{
// The client settings and the custom alarm sounds. Setters change the current values only; Save
// brings the table in line and announces five chosen changes to the observers on the notification
// thread. Setters, Save and Default belong to the GUI thread.
class CSystemConfig : public ISystemConfig
{
public:
    CSystemConfig();
    ~CSystemConfig() override;
    CSystemConfig(const CSystemConfig&) = delete;
    CSystemConfig& operator=(const CSystemConfig&) = delete;

    unsigned int GetLogRetentionTime() const override { return m_current.uiLogRetentionTime; }
    DisplayScale GetDisplayScale() const override { return m_current.eDisplayScale; }
    unsigned int GetInstantPlaybackTime() const override { return m_current.uiInstantPlaybackTime; }
    NetworkPerformance GetNetworkPerfor() const override { return m_current.eNetworkPerformance; }
    PlayPerformance GetPlayPerfor() const override { return m_current.ePlayPerformance; }
    bool IsEnableToolBar() const override { return m_current.bEnableToolBar; }
    bool IsEnableAutoLogin() const override { return m_current.bEnableAutoLogin; }
    PlaybackPriority GetPlaybackPriority() const override { return m_current.ePlaybackPriority; }
    bool IsResumePreview() const override { return m_current.bEnableResumePreview; }
    bool IsAutoChangeStreamType() const override { return m_current.bEnableAutoChangeStreamType; }
    bool IsAutoSyncTime() const override { return m_current.bEnableAutoSyncTime; }
    std::string GetSyncTime() const override { return m_current.strSyncTime; }
    COMJoystick GetCOMJoystick() const override { return m_current.eCOMJoystick; }
    SnapshotPicType GetSnapshotPicType() const override { return m_current.eSnapshotPicType; }
    bool IsEnableHighlightShow() const override { return m_current.bEnableHighlightShow; }
    bool IsEnableATMOSD() const override { return m_current.bEnableATMOSD; }
    bool IsEnableRuleShow() const override { return m_current.bEnableRuleShow; }
    bool IsEnableTemperatureInfor() const override { return m_current.bEnableTemperatureInfor; }
    bool IsEnableFlipAlarmPic() const override { return m_current.bEnableAlarmPicFlip; }
    bool IsEnableDisconnectMultiStreams() const override { return m_current.bEnableDisconnectMultiStreams; }
    bool IsEnablePasswordSafeTip() const override { return m_current.bEnablePwdSafeTip; }
    PlaybackDefaultStreamType GetPlaybackDefaultStreamType() const override
    {
        return m_current.ePlaybackDefaultStreamType;
    }
    bool IsEnableWheelControlZoom() const override { return m_current.bEnableWheelControlZoom; }
    bool IsEnableWebService() const override { return m_current.bEnableWebService; }
    ApplicationMaximizationType GetApplicationMaximizationType() const override
    {
        return m_current.eApplicationMaximizationType;
    }
    bool IsOnlyPlayVCAInVCAPlayBack() const override { return m_current.bOnlyPlayVCAInVCAPlayBack; }
    bool IsEnablePreviewAfterWindowMinimized() const override { return m_current.bEnablePreviewAfterMinimized; }
    bool IsEnablePlayBackFrameExtraction() const override { return m_current.bEnablePlayBackFrameExtraction; }
    int GetDecodeType() const override { return m_current.bEnableHardDecode ? 1 : 0; }
    DownloadFileMode GetDownloadFileMode() const override { return m_current.eDownloadFileMode; }
    SearchFileCameraMode GetSearchFileCameraMode() const override { return m_current.eSearchFileCameraMode; }
    bool IsEnableAlarmVoice() const override { return m_current.bEnableAlarmVoice; }
    StreamOffset GetStreamOffset() const override { return m_current.eStreamOffset; }
    bool IsEmailEmptyPromateError() const override { return m_current.bEmailEmptyInfo; }
    int GetObrinCMSPort() const override { return m_current.iObrinCMSPort; }
    int GetObrinAMSPort() const override { return m_current.iObrinAMSPort; }
    unsigned short GetRemoteConfigurationNginxPort() const override { return m_current.usRemoteConfigurationNginxPort; }
    unsigned short GetRuntimeNginxPort() const override;
    bool IsEnableDeviceAutoUpgrade() const override { return m_current.bEnableDeviceAutoUpgrade; }
    unsigned short GetUpgradeServerPort() const override { return m_current.usUpgradeServerPort; }
    bool GetInitiativePromptClientUpdate() const override { return m_current.bInitiativePromptClientUpdate; }
    std::string GetVideoSavedPath() const override { return m_current.strVideoSavedPath; }
    std::string GetCaptureSavedPath() const override { return m_current.strPictureSavedPath; }
    std::string GetProfileSavedPath() const override { return m_current.strProfileSavedPath; }
    std::string GetMotionSoundFile() const override { return m_current.strMotionSoundFile; }
    std::string GetVideoAbnormalSoundFile() const override { return m_current.strVideoAbnormalSoundFile; }
    std::string GetAlarmInputSoundFile() const override { return m_current.strAlarmInputSoundFile; }
    std::string GetDeviceAbnormalSoundFile() const override { return m_current.strDeviceAbnormalSoundFile; }
    std::string GetIntelAlarmSoundFile() const override { return m_current.strIntelAlarmSoundFile; }
    std::string GetCIDAlarmSoundFile() const override { return m_current.strCIDAlarmSoundFile; }
    std::string GetOtherAlarmSoundFile() const override { return m_current.strOtherAlarmSoundFile; }
    std::string GetVideoIntercomCallRingFile() const override { return m_current.strCallRingSoundFile; }
    unsigned int GetVideoIntercomRingOutTime() const override { return m_current.uiRingOutTime; }
    unsigned int GetVideoIntercomMaxCallTimeWithIndoor() const override { return m_current.uiCallTimeWithIndoor; }
    unsigned int GetVideoIntercomMaxCallTimeWithOutdoor() const override { return m_current.uiCallTimeWithOutdoor; }
    CardReaderType GetCardReaderType() const override { return m_current.eCardReaderType; }
    bool IsAutoSyncEvent() const override { return m_current.bEnableAutoSyncEvent; }
    std::string GetSyncEventTime() const override { return m_current.strSyncEventTime; }
    bool RegisterObserver(ISystemConfigObserver* observer) override;
    bool AsyncUnregisterObserver(ISystemConfigObserver* observer) override;
    bool SyncUnregisterObserver(ISystemConfigObserver* observer) override;
    bool IsEnableHardDecode() const override { return m_current.bEnableHardDecode; }
    int GetRuntimeObrinCMSPort() const override;
    int GetRuntimeObrinAMSPort() const override;
    std::string GetACSAlarmSoundFile() const override { return m_current.strACSAlarmSoundFile; }

    std::string GetAlarmPicSavePath() const { return m_current.strAlarmPicSavedPath; }

    // Flags, enumerations and plain numbers: always stored, true.
    bool SetLogRetentionTime(unsigned int days);
    bool SetDisplayScale(DisplayScale scale);
    bool SetInstantPlaybackTime(unsigned int time);
    bool SetNetworkPerfor(NetworkPerformance level);
    bool SetPlayPerfor(PlayPerformance level);
    bool SetEnableToolBar(bool enable);
    bool SetEnableAutoLogin(bool enable);
    bool SetPlaybackPriority(PlaybackPriority priority);
    bool SetResumePreview(bool enable);
    bool SetAutoChangeStreamType(bool enable);
    bool SetAutoSyncTime(bool enable);
    bool SetCOMJoystick(COMJoystick port);
    bool SetSnapshotPicType(SnapshotPicType type);
    bool SetEnableHighlightShow(bool enable);
    bool SetEnableATMOSD(bool enable);
    bool SetEnableRuleShow(bool enable);
    bool SetEnableTemperatureInfor(bool enable);
    bool SetEnableFlipAlarmPic(bool enable);
    bool SetEnableDisconnectMultiStreams(bool enable);
    bool SetEnablePasswordSafeTip(bool enable);
    bool SetPlaybackDefaultStreamType(PlaybackDefaultStreamType type);
    bool SetEnableWheelControlZoom(bool enable);
    bool SetEnableWebService(bool enable);
    bool SetApplicationMaximizationType(ApplicationMaximizationType type);
    bool SetDowmloadFileMode(DownloadFileMode mode);
    bool SetStreamOffset(StreamOffset offset);
    bool SetEnableHardDecode(bool enable);
    bool SetOnlyPlayVCAInVCAPlayBack(bool enable);
    bool SetEnablePreviewAfterMinimized(bool enable);
    bool SetEnableAlarmVoice(bool enable);
    bool SetEmailEmptyPromateError(bool enable);
    bool SetSearchFileCameraMode(SearchFileCameraMode mode);
    bool SetEnablePlayBackFrameExtraction(bool enable);
    bool SetCardReaderType(CardReaderType type);
    bool SetAutoSyncEvent(bool enable);

    // Times of exactly 8 bytes ("hh:mm:ss"); false (unchanged) otherwise.
    bool SetSyncTime(const std::string& time);
    bool SetSyncEventTime(const std::string& time);

    // Texts of at most 260 bytes; false (unchanged) otherwise.
    bool SetVideoSavedPath(const std::string& path);
    bool SetCaptureSavedPath(const std::string& path);
    bool SetProfileSavedPath(const std::string& path);
    bool SetAlarmPicSavePath(const std::string& path);
    bool SetMotionSoundFile(const std::string& file);
    bool SetVideoAbnormalSoundFile(const std::string& file);
    bool SetAlarmInputSoundFile(const std::string& file);
    bool SetDeviceAbnormalSoundFile(const std::string& file);
    bool SetIntelAlarmSoundFile(const std::string& file);
    bool SetCIDAlarmSoundFile(const std::string& file);
    bool SetOtherAlarmSoundFile(const std::string& file);
    bool SetACSAlarmSoundFile(const std::string& file);
    bool SetVideoIntercomCallRingFile(const std::string& file);

    // Seconds: ring-out 15 to 60, indoor call 120 to 600, door-station call 90 to 120; false otherwise.
    bool SetVideoIntercomRingOutTime(unsigned int seconds);
    bool SetVideoIntercomMaxCallTimeWithIndoor(unsigned int seconds);
    bool SetVideoIntercomMaxCallTimeWithOutdoor(unsigned int seconds);

    // Ports are checked by the pages that set them.
    void SetObrinCMSPort(int port);
    void SetObrinAMSPort(int port);
    void SetRemoteConfigurationNginxPort(unsigned short port);
    void SetEnableDeviceAutoUpgrade(bool enable);
    void SetUpgradeServerPort(unsigned short port);
    void SetInitiativePromptClientUpdate(bool enable);

    // The ports in use in this process, shared by every instance and never stored.
    void SetRuntimeNginxPort(unsigned short port) const;
    void SetRuntimeObrinCMSPort(int port);
    void SetRuntimeObrinAMSPort(int port);

    // Custom alarm sounds, on the current list.
    void GetAllAlarmSound(std::vector<SelfAlarmSound>& sounds) const;
    // The new ID is the largest one, taken as at least 10, plus one.
    bool NewAlarmSound(unsigned int& id, const std::string& name, const std::string& file);
    unsigned int GetMaxSoundID() const;
    // These address the first sound with the ID; false when there is none.
    bool SetAlarmSoundPath(unsigned int id, const std::string& file);
    bool SetAlarmSoundName(unsigned int id, const std::string& name);
    bool GetAlarmSound(unsigned int id, SelfAlarmSound& sound) const;
    bool RemoveAlarmSound(unsigned int id);
    // Exact match, case included.
    bool ExistSameName(const std::string& name) const;
    bool IsAlarmSoundChanged() const;
    bool IsMotionSoundFileChanged() const;
    bool IsVideoAbnormalSoundChanged() const;
    bool IsAlarmInputSoundFileChanged() const;
    bool IsDeviceAbnormalSoundFileChanged() const;
    bool IsIntelAlarmSoundFileChanged() const;
    bool IsCIDAlarmSoundFileChanged() const;
    bool IsOtherAlarmSoundFileChanged() const;
    bool IsACSAlarmSoundFileChanged() const;
    // Discards unsaved edits of the per-kind sound files and of the custom list.
    void RestoreSoundParam();

    void InitConfig();
    void UninitConfig();
    // Writes the settings row and the sound list where they changed. False when a write failed; the
    // table then keeps its former rows.
    bool Save();
    // Back to the built-in defaults, stored rows deleted.
    void Default();

    void AddToNotifyQueue(const ISystemConfigObserver::Param& param);
    void NotifyObserversEIT(const ISystemConfigObserver::Param& param);

private:
    // Posts the kinds whose fields differ between the saved and the given settings, in kind order.
    void PostChangedKinds(const SystemParamStruct& next);
    bool SaveAlarmSounds();
    SelfAlarmSound* FindSound(unsigned int id);
    const SelfAlarmSound* FindSound(unsigned int id) const;

    SystemParamStruct m_current;
    SystemParamStruct m_saved; // what the table holds
    std::vector<SelfAlarmSound> m_currentSounds;
    std::vector<SelfAlarmSound> m_savedSounds;
    CObserverableWrap<ISystemConfigObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CSystemConfig> m_factory{this}; // last: invalidated first
};
} // namespace tessel
