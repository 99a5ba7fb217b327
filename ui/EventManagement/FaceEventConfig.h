#pragma once
// The "Face Detection" page of the camera event tab: the camera's face detection on or off, its sensitivity and
// dynamic-analysis flag, the device-side linkage and arming schedule (per channel group of 64), and the
// client-side linkage kept on the camera node under event type 104.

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

class CFaceEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    CFaceEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CFaceEventConfig() override;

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

    void GetConfigParameters();
    void CopyLocalParameters();
    void CopyRemoteParameters();
    void ShowFaceEventCfg();

public slots:
    void OnFaceCheckStateChanged();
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
    struct AlarmOutSettings;

    // The camera by its remembered ID; the model may have dropped it.
    tessel::ICamera* CurrentCamera() const;
    bool FaceSupported() const;
    void StartLogin(tessel::ICamera* camera);

    Vistrel::CLogicModel* m_pCameraModel = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nChannel = -1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<tagDAXO_IPPARACFG_V40> m_vecIPParaCfg;
    std::unique_ptr<AlarmOutSettings> m_pAlarmOut;
    tagDAXO_DETECT_FACE m_struFace;
    tagDAXO_DETECT_FACE m_struFaceRead;
    std::vector<tagDAXO_DETECT_FACE> m_vecFace;
    std::vector<tagDAXO_DETECT_FACE> m_vecFaceRead;
    std::unique_ptr<Cravel::EventAbility> m_pAbility;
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
    // The cameras of m_lstCopyParams, in the same order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    EventPage::CFailedCameras m_failed;
};
