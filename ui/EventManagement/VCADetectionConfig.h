#pragma once
// The "VCA Exception" page of the camera event tab: the channel's VCA exception event on or off, its arming
// schedule, the device's alarm outputs and recording channels linked to it (one record per channel, no channel
// groups), and the client-side linkage kept on the camera node under event type 15.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QModelIndex>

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

namespace EventPage
{
struct DeviceLevelData;
}

class CVCADetectionConfig : public CCameraEventPage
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
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnVCADCheckStateChanged();

public:
    void ShowVCADetectionCfg();
    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;
    void SetArmSchedule();
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void UpdateTemplateName();

private:
    bool VCASupported() const;
    int SegmentsPerDay() const;

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    std::unique_ptr<tagDAXO_VCA_DETECTION_CFG_V40> m_pVCA;
    std::unique_ptr<tagDAXO_VCA_DETECTION_CFG_V40> m_pVCARead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
};
