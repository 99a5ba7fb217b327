#pragma once
// The "Audio Detection" page of the camera event tab: the channel's audio input exception, the steep rise of the
// sound intensity (sensitivity, threshold) and its steep drop, the device-side linkage and arming schedule (per
// channel group of 64), the client-side linkage kept on the camera node under event type 102, and the live input
// level, which the device library sends on its own thread while the page's session is open.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Cravel
{
class EventAbility;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

// The device library's callback of the live input volume: user data is the page; one level per call.
void InputVolumeCallback(unsigned int type, void* data, unsigned int length, void* userData);

class CAudioEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CAudioEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CAudioEventConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void StopPreview() override;
    void RestorePreview() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowAudioEventCfg();
    bool InitView();
    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;

signals:
    void SignalRecvAudioVolume(int volume);

public slots:
    void OnAudioCheckStateChanged();
    void OnAudioAbnormaChanged();
    void OnAudioDropChanged(int state);
    void OnAudioThrChanged(int value);
    void OnSetChartValue(int value);

public:
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();

public slots:
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName();

private:
    struct AlarmOutSettings;

    bool AudioSupported() const;
    int SegmentsPerDay() const;
    // Frame children but the two detection boxes, by the page's enable rule.
    void EnableSettings();
    void StopInputVolume();

    long m_lVolumeHandle = -1;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<tagDAXO_IPPARACFG_V40> m_vecIPParaCfg;
    std::unique_ptr<AlarmOutSettings> m_pAlarmOut;
    tagDAXO_AUDIO_EXCEPTION m_struAudio;
    tagDAXO_AUDIO_EXCEPTION m_struAudioRead;
    std::vector<tagDAXO_AUDIO_EXCEPTION> m_vecAudio;
    std::vector<tagDAXO_AUDIO_EXCEPTION> m_vecAudioRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    // Where ShowAudioEventCfg put each slider and the byte it showed there (steep-rise sensitivity, threshold,
    // steep-drop sensitivity).
    struct ShownSlider
    {
        int iValue = -1;
        std::uint8_t byValue = 0;
    };
    ShownSlider m_shownSensitivity;
    ShownSlider m_shownThreshold;
    ShownSlider m_shownDropSensitivity;
};
