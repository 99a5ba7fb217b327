#pragma once
// The "Scene Change" page of the camera event tab: the camera's scene change detection on or off, its
// sensitivity, the device-side linkage and arming schedule (per channel group of 64), and the client-side
// linkage kept on the camera node under event type 105.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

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

class CSceneChangeEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CSceneChangeEventConfig() override;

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

    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;
    void ShowSceneEventCfg();

public slots:
    void OnSceneCheckStateChanged();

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
    bool SceneSupported() const;
    int SegmentsPerDay() const;

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    tagDAXO_SCENECHANGE_DETECTION m_struScene;
    tagDAXO_SCENECHANGE_DETECTION m_struSceneRead;
    std::vector<tagDAXO_SCENECHANGE_DETECTION> m_vecScene;
    std::vector<tagDAXO_SCENECHANGE_DETECTION> m_vecSceneRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bHoliday = false;

    // The slider as the record put it: a device byte outside the capability's range is kept until moved.
    int m_iShownSensitivity = -1;
    std::uint8_t m_byShownSensitivity = 0;
};
