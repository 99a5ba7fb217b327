#pragma once
// The "Pir Alarm" page of the camera event tab: a network camera's passive infrared alarm, kept by the device as
// the PIR entry of its auxiliary alarm record: armed or not, its name (GBK), its schedule, the outputs and
// recording channels it triggers (one flag byte each), and the client-side linkage under event type 12.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <memory>
#include <vector>

namespace Cravel
{
class AlarmAbility;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

class CPirAlarmEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CPirAlarmEventConfig() override;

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

    void ShowPirAlarmEventCfg();
    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;

public slots:
    void OnPirAlarmCheckStateChanged();

public:
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();

public slots:
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);

private:
    struct DeviceData;

    bool ScheduleSupported() const;

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<DeviceData> m_pDevice;
    tagDAXO_IPC_PIR_ALARMCFG_EX m_struPir;
    tagDAXO_IPC_PIR_ALARMCFG_EX m_struPirRead;
    std::unique_ptr<Cravel::AlarmAbility> m_pAbility;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bHoliday = false;
};
