#pragma once
// The "Video Loss" page of the camera event tab: the channel's video loss alarm on or off, its arming schedule
// with the holiday day, the device's alarm outputs linked to it (one packed list in the picture block), and the
// client-side linkage kept on the camera node under event type 13.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <memory>
#include <vector>

namespace Cravel
{
class VideoPicAbility;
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

class CVILostEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CVILostEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CVILostEventConfig() override;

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
    void ShowVILostEventCfg();

public slots:
    void OnVideoLossCheckStateChanged();

public:
    void SetTriggerAlarmOut();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();

public slots:
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);

private:
    bool VideoLossSupported() const;
    int SegmentsPerDay() const;
    bool HolidayDay() const { return m_bHolidaySupport && m_bHoliday; }

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    std::unique_ptr<EventPage::DeviceLevelData> m_pDevice;
    std::unique_ptr<DAXO_VILOST_V40> m_pVILost;
    std::unique_ptr<DAXO_VILOST_V40> m_pVILostRead;
    tagDAXO_HOLIDAY_HANDLE m_struHoliday;
    tagDAXO_HOLIDAY_HANDLE m_struHolidayRead;
    std::unique_ptr<Cravel::VideoPicAbility> m_pAbility;
    bool m_bHolidaySupport = true;
    bool m_bHoliday = false;
    bool m_bAlarmDevice = false;
    unsigned int m_uiAlarmDeviceOutputs = 0;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
};
