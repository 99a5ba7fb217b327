#pragma once
// The "Audio Detection" page of the camera event tab: the channel's audio input exception, the steep rise of the
// sound intensity (sensitivity, threshold) and its steep drop, the device-side linkage and arming schedule (per
// channel group of 64), the client-side linkage kept on the camera node under event type 102, and the live input
// level, which the device library sends on its own thread while the page's session is open.

#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include "logical/Entity/TriggerActionStruct.h"

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QModelIndex>

#include <memory>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Vistrel
{
class CLogicModel;
}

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

class CCombinationModelWithClearItem;

// The device library's callback of the live input volume: user data is the page; one level per call.
void InputVolumeCallback(unsigned int type, void* data, unsigned int length, void* userData);

class CAudioEventConfig : public CBaseEventConfig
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
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowAudioEventCfg();
    bool InitView();
    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();

signals:
    void SignalRecvAudioVolume(int volume);

public slots:
    void OnAudioCheckStateChanged();
    void OnAudioAbnormaChanged();
    void OnAudioDropChanged(int state);
    void OnAudioThrChanged(int value);
    void OnSetChartValue(int value);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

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
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);

private:
    struct AlarmOutSettings;

    // The camera by its remembered ID; the model may have dropped it.
    tessel::ICamera* CurrentCamera() const;
    bool AudioSupported() const;
    int SegmentsPerDay() const;
    void StartLogin(tessel::ICamera* camera);
    // Frame children but the two detection boxes, by the page's enable rule.
    void EnableSettings();
    void StopInputVolume();

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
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
    tessel::TriggerActionStruct m_struTrigger;
    tessel::TriggerActionStruct m_struTriggerRead;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    bool m_bCopyItems[9] = {};
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CCombinationModelWithClearItem* m_pTriggerCameraModel = nullptr;

    // Kept by the worker while the wait dialog is up, shown after it has closed.
    bool m_bRecordUnreadable = false;
    unsigned int m_uiReadError = 0;
    bool m_bShowReadError = false;
    // The cameras of m_lstCopyParams, in the same order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
