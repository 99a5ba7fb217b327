#pragma once
// The "VCA Exception" page of the camera event tab: the channel's VCA exception event on or off, its arming
// schedule, the device's alarm outputs and recording channels linked to it (one record per channel, no channel
// groups), and the client-side linkage kept on the camera node under event type 15.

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

namespace EventPage
{
struct DeviceLevelData;
}

class CCombinationModelWithClearItem;

class CVCADetectionConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    CVCADetectionConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CVCADetectionConfig() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int cameraID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void UpdateAlarmSound() override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnVCADCheckStateChanged();
    void OnComboBoxTriggerCameraPressed(const QModelIndex& index);

public:
    void ShowVCADetectionCfg();
    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();
    void SetArmSchedule();
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void UpdateTemplateName();

private:
    tessel::ICamera* CurrentCamera() const;
    bool VCASupported() const;
    int SegmentsPerDay() const;
    void StartLogin(tessel::ICamera* camera);

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    std::unique_ptr<tagDAXO_VCA_DETECTION_CFG_V40> m_pVCA;
    std::unique_ptr<tagDAXO_VCA_DETECTION_CFG_V40> m_pVCARead;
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
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
