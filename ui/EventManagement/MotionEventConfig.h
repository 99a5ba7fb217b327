#pragma once
// The "Motion Detection" page of the camera event tab: the camera's motion detection on or off, in the normal
// mode (a grid of cells over the live picture, one sensitivity) or the expert mode (rectangles with their own
// sensitivity and proportion, with day and night sets), the device-side linkage and arming schedule of the
// channel's picture block, the holiday record, and the client-side linkage kept on the camera node under event
// type 11.

#include "ui/EventManagement/CameraEventPage.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTime>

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
struct DAXO_MOTION_AREA_PARAM;

class CMotionEventConfig : public CCameraEventPage
{
    Q_OBJECT

public:
    CMotionEventConfig(Ui::CEventManagement& form, QWidget* frame);
    ~CMotionEventConfig() override;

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

    void ShowMotionEventCfg();
    void SetArmRegion();
    void SetNormalInfo();
    void SetExpertInfo();
    void GetNormalParameters();
    void GetExpertParameters();
    void GetConfigParameters();
    void SetScheduleTime();
    void CopyLocalParameters() override;
    void CopyRemoteParameters() override;

    // The rank slider's tick texts: min, then step, 2 x step, ... up to max.
    static QStringList ChangeToQStrings(int min, int max, int step);
    // A freshly read record: recording entries 0 freed, the output list cut at its first free entry, and the
    // output bit cleared when the list names no output.
    static void AdjustParams(DAXO_MOTION_V40& record);
    static bool CheckTimeValid(QTime start, QTime end);

    CEventPlayWindow* GetPlayWindow() const;

public slots:
    void OnMontionCheckStateChanged();
    void OnEditTemplate();
    void OnScheduleComboBoxIndexChanged(int index);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnBtnWholeAreaClicked();
    void OnBtnDeletAllClicked();
    void OnSliderValueChanged(int value);
    void OnReleaseSlider();
    void OnSensitivityEditFinished(const QString& text);
    void OnMotionModeChanged(int index);
    void OnSwitchModeChanged(int index);
    void OnDayAndNightChanged(int index);
    void OnAreaIndexChanged(int index);
    void OnProportionChanged(int value);
    void OnProLineEditChanged(const QString& text);
    void OnSensitivityChanged(int value);
    void OnSenLineEditChanged(const QString& text);
    void OnDeleteArea();
    void OnDeleteAll();

public:
    void SetTriggerAlarmOut();
    void SetTriggerChanRecord();
    void SetOtherLinkage();
    void SetArmSchedule();
    void UpdateTemplateName();

private:
    struct AlarmOutSettings;
    enum class Scale
    {
        Level,
        DeviceRange,
        SixSteps
    };

    // The live picture and its area drawing stop with the camera.
    void ForgetRemovedCamera() override;
    bool MotionSupported() const;
    bool ExpertSupported() const;
    Scale SensitivityScale() const;
    int AreaCount() const;
    int CurrentMode() const;
    int CurrentSwitchMode() const;
    // The parameter set of the current area that the panel shows; null when none is chosen.
    DAXO_MOTION_AREA_PARAM* CurrentSet();
    bool SwitchTimesInOrder();
    void DrawExpertAreas();

    std::unique_ptr<Tessel::CStreamCfgBusiness> m_pStreamCfg;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
    DAXO_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<tagDAXO_IPPARACFG_V40> m_vecIPParaCfg;
    std::unique_ptr<AlarmOutSettings> m_pAlarmOut;
    DAXO_VIDEOOUT_V30 m_struVideoOut;
    bool m_bAlarmDevice = false;
    int m_nAlarmDeviceOutputs = 0;
    std::unique_ptr<DAXO_MOTION_V40> m_pMotion;
    std::unique_ptr<DAXO_MOTION_V40> m_pMotionRead;
    tagDAXO_HOLIDAY_HANDLE m_struHoliday;
    tagDAXO_HOLIDAY_HANDLE m_struHolidayRead;
    std::unique_ptr<Cravel::VideoPicAbility> m_pAbility;
    Tessel::CScheduleTemplate* m_pScheduleTemplate = nullptr;
    bool m_bHoliday = false;
    int m_nRows = -1;
    int m_nColumns = 22;
    int m_nPicWidth = 352;
    int m_nPicHeight = 288;
    int m_nCurAreaIndex = 0;
    int m_nStep = 1;
    CEventLiveViewControllerPlugin* m_pLiveViewPlugin = nullptr;
    // Owned by the form's preview frame once laid out there; the page deletes it first when it goes.
    QPointer<CEventPlayWindow> m_pPlayWindow;
};
