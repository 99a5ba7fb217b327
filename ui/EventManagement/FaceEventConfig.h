#pragma once
// The "Face Detection" page of the camera event tab: the camera's face detection on or off, its sensitivity and
// dynamic-analysis flag, the device-side linkage and arming schedule (per channel group of 64), and the
// client-side linkage kept on the camera node under event type 104.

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

class CFaceEventConfig : public CCameraEventPage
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
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    void GetConfigParameters();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;
    void ShowFaceEventCfg();

public slots:
    void OnFaceCheckStateChanged();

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

    bool FaceSupported() const;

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
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bHoliday = false;
    // The slider as the record put it: a device byte outside the capability's range is kept until moved.
    int m_iShownSensitivity = -1;
    std::uint8_t m_byShownSensitivity = 0;
};
