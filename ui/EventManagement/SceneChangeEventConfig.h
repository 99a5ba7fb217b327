#pragma once
// The "Scene Change" page of the camera event tab: the camera's scene change detection on or off, its
// sensitivity, the device-side linkage and arming schedule (per channel group of 64), and the client-side
// linkage kept on the camera node under event type 105.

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

namespace EventPage
{
struct DeviceLevelData;
}

class CSceneChangeEventConfig : public CBaseEventConfig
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
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();
    void ShowSceneEventCfg();

public slots:
    void OnSceneCheckStateChanged();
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
    // The camera by its remembered ID; the model may have dropped it.
    tessel::ICamera* CurrentCamera() const;
    bool SceneSupported() const;
    int SegmentsPerDay() const;
    void FindRemovedCamera(const QModelIndex& parent, int first, int last);
    void StartLogin(tessel::ICamera* camera);

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    tagDAXO_SCENECHANGE_DETECTION m_struScene;
    tagDAXO_SCENECHANGE_DETECTION m_struSceneRead;
    std::vector<tagDAXO_SCENECHANGE_DETECTION> m_vecScene;
    std::vector<tagDAXO_SCENECHANGE_DETECTION> m_vecSceneRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
    tessel::TriggerActionStruct m_struTrigger;
    tessel::TriggerActionStruct m_struTriggerRead;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    bool m_bCopyItems[9] = {};
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    CCombinationModelWithClearItem* m_pTriggerCameraModel = nullptr;
    bool m_bHoliday = false;

    // The slider as the record put it: a device byte outside the capability's range is kept until moved.
    int m_iShownSensitivity = -1;

    // Kept by the worker while the wait dialog is up, shown after it has closed.
    bool m_bRecordUnreadable = false;
    unsigned int m_uiReadError = 0;
    bool m_bShowReadError = false;
    // The cameras of m_lstCopyParams, in the same order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
