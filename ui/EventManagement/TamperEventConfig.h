#pragma once
// The "Tampering Alarm" page of the camera event tab: the channel's video-cover alarm on or off with its
// sensitivity (1 to 3), the one cover rectangle drawn over the live picture, the device-side linkage and arming
// schedule with its holiday segments, and the client-side linkage kept on the camera node under event type 10.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QPointer>
#include <QtCore/QRect>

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

class CEventLiveViewControllerPlugin;
class CEventPlayWindow;

class CTamperEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CTamperEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CTamperEventConfig() override;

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
    void ShowTamperEventCfg();
    void SetArmRegion();

public slots:
    void OnCoverCheckStateChanged();
    void OnBtnWholeAreaClicked();
    void OnBtnDeletClicked();
    void OnSliderValueChanged(int value);
    void OnSensitivityEditFinished(const QString& text);

public:
    void SetTriggerAlarmOut();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();

public slots:
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);

public:
    // The play window's frame: 352 wide, 288 (PAL) or 240 (NTSC) high; the device's picture is twice that.
    static QRect DeviceToWindow(const DAXO_HIDEALARM_V40& record);
    static void WindowToDevice(QRect area, DAXO_HIDEALARM_V40& record);
    static QRect WholeArea(bool pal);

private:
    struct AlarmOutSettings;

    bool TamperSupported() const;
    bool IsPal() const;
    int SegmentsPerDay() const;
    // The live picture stops with the camera.
    void ForgetRemovedCamera() override;
    void StopLiveView();

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<tagDAXO_IPPARACFG_V40> m_vecIPParaCfg;
    std::unique_ptr<AlarmOutSettings> m_pAlarmOut;
    DAXO_HIDEALARM_V40 m_struCover;
    DAXO_HIDEALARM_V40 m_struCoverRead;
    tagDAXO_HOLIDAY_HANDLE m_struHoliday;
    tagDAXO_HOLIDAY_HANDLE m_struHolidayRead;
    DAXO_VIDEOOUT_V30 m_struVideoOut;
    std::unique_ptr<Cravel::VideoPicAbility> m_pAbility;
    bool m_bHolidaySupport = true;
    bool m_bHoliday = false;
    bool m_bAlarmDevice = false;
    unsigned int m_uiAlarmDeviceOutputs = 0;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    std::unique_ptr<CEventLiveViewControllerPlugin> m_pLiveViewPlugin;
    // A child of the preview frame; gone with the form when the form goes first.
    QPointer<CEventPlayWindow> m_pPlayWindow;
};
