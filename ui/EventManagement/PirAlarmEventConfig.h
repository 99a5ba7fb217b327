#pragma once
// The "Pir Alarm" page of the camera event tab: a network camera's passive infrared alarm, kept by the device as
// the PIR entry of its auxiliary alarm record: armed or not, its name (GBK), its schedule, the outputs and
// recording channels it triggers (one flag byte each), and the client-side linkage under event type 12.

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
class AlarmAbility;
}

namespace Tessel
{
class CStreamCfgBusiness;
class CDeviceCfgBusiness;
class CScheduleTemplate;
} // namespace Tessel

class CCombinationModelWithClearItem;

class CPirAlarmEventConfig : public CBaseEventConfig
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
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void ShowPirAlarmEventCfg();
    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();

public slots:
    void OnPirAlarmCheckStateChanged();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);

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

    tessel::ICamera* CurrentCamera() const;
    bool ScheduleSupported() const;
    void StartLogin(tessel::ICamera* camera);

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<DeviceData> m_pDevice;
    tagDAXO_IPC_PIR_ALARMCFG_EX m_struPir;
    tagDAXO_IPC_PIR_ALARMCFG_EX m_struPirRead;
    std::unique_ptr<Cravel::AlarmAbility> m_pAbility;
    tessel::TriggerActionStruct m_struTrigger;
    tessel::TriggerActionStruct m_struTriggerRead;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    bool m_bCopyItems[9] = {};
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CCombinationModelWithClearItem* m_pTriggerCameraModel = nullptr;
    bool m_bHoliday = false;

    // Kept by the worker while the wait dialog is up, shown after it has closed.
    bool m_bRecordUnreadable = false;
    unsigned int m_uiReadError = 0;
    bool m_bShowReadError = false;
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
