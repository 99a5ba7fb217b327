#include "ui/EventManagement/TamperEventConfig.h"

#include "playwindow/ui/EventArea/EventPlayWindow.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/VideoPicAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoTamperRecords.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStackedWidget>

#include <cstring>

namespace
{
using namespace DaxoHideAlarm;

constexpr int kTamperPage = 1;
constexpr int kTamperEventKind = 10;
constexpr auto kScheduleType = CScheduleDbMgr::TamperSchedule;
constexpr int kHolidayRead = 1246;
constexpr int kHolidayWrite = 1247;
constexpr int kFrameWidth = 352;
constexpr int kPalLines = 288;
constexpr int kNtscLines = 240;
// The live-view right, and a refusal the controller tells the operator of.
constexpr int kLiveViewRight = 1;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

template <class Record> bool Same(const Record& left, const Record& right)
{
    return std::memcmp(&left, &right, sizeof(Record)) == 0;
}
} // namespace

// The local alarm-output records and the IP alarm-output list, read in one call.
struct CTamperEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[EventPage::kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

CTamperEventConfig::CTamperEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pAbility(std::make_unique<Cravel::VideoPicAbility>(std::string()))
{
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    Zero(m_struCover);
    Zero(m_struCoverRead);
    Zero(m_struHoliday);
    Zero(m_struHolidayRead);
    Zero(m_struVideoOut);

    WatchCameraModel(FacadeCameraModel());

    SetUpTriggerCameraCombo(m_ui.m_pCmb_Tamper_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CTamperEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_Cover, &QPushButton::clicked, this, &CTamperEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_CoverSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CTamperEventConfig::OnScheduleComboBoxIndexChanged);

    m_pLiveViewPlugin = std::make_unique<CEventLiveViewControllerPlugin>();
    m_pPlayWindow = new CEventPlayWindow(m_pLiveViewPlugin.get(), this);
    // A page made again on the same form finds the frame's layout there.
    auto* layout = qobject_cast<QGridLayout*>(m_ui.m_pPreviewWnd_Cover->layout());
    if (layout == nullptr)
    {
        layout = new QGridLayout(m_ui.m_pPreviewWnd_Cover);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPlayWindow);

    connect(m_ui.m_pcheckBox_Cover, &QCheckBox::stateChanged, this, &CTamperEventConfig::OnCoverCheckStateChanged);
    connect(m_ui.m_pBtnWhole_Cover, &QAbstractButton::clicked, this, &CTamperEventConfig::OnBtnWholeAreaClicked);
    connect(m_ui.m_pBtnDeleteSelect_Cover, &QAbstractButton::clicked, this, &CTamperEventConfig::OnBtnDeletClicked);
    connect(m_ui.m_pSlider_Cover_Sensitivity, &QSlider::valueChanged, this, &CTamperEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pLineEdit_Cover_Sensitivity, &OxelGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CTamperEventConfig::OnSensitivityEditFinished);
    m_ui.m_pSlider_Cover_Sensitivity->setRange(1, 3);
    m_ui.m_pLineEdit_Cover_Sensitivity->setValidator(new OxelGUIToolkit::CIntValidator(1, 3, this));

    m_ui.m_pTableWidget_Cover_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_Cover_Other->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CTamperEventConfig::~CTamperEventConfig()
{
    // The window holds the plug-in, which goes with the page.
    if (m_pPlayWindow != nullptr)
    {
        m_pPlayWindow->StopLiveView();
        delete m_pPlayWindow.data();
    }
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

QRect CTamperEventConfig::DeviceToWindow(const DAXO_HIDEALARM_V40& record)
{
    // An empty stored area is no area, not a one-pixel mark in the corner.
    if (Half(record, kWidth) == 0 || Half(record, kHeight) == 0)
    {
        return QRect();
    }
    const int left = Half(record, kLeft);
    const int top = Half(record, kTop);
    return QRect(QPoint(left / 2, top / 2),
                 QPoint((left + Half(record, kWidth)) / 2, (top + Half(record, kHeight)) / 2));
}

void CTamperEventConfig::WindowToDevice(QRect area, DAXO_HIDEALARM_V40& record)
{
    // The width is the difference of the corners, not the inclusive pixel count.
    const bool none = area.isNull();
    SetHalf(record, kLeft, none ? 0 : std::uint16_t(2 * area.left()));
    SetHalf(record, kTop, none ? 0 : std::uint16_t(2 * area.top()));
    SetHalf(record, kWidth, none ? 0 : std::uint16_t(2 * (area.right() - area.left())));
    SetHalf(record, kHeight, none ? 0 : std::uint16_t(2 * (area.bottom() - area.top())));
}

QRect CTamperEventConfig::WholeArea(bool pal)
{
    return QRect(QPoint(0, 0), QPoint(kFrameWidth, pal ? kPalLines : kNtscLines));
}

bool CTamperEventConfig::TamperSupported() const
{
    return m_pAbility->stTamper.bSupport;
}

bool CTamperEventConfig::IsPal() const
{
    return m_struVideoOut.byData[4] == 0;
}

int CTamperEventConfig::SegmentsPerDay() const
{
    return TamperSupported() ? m_pAbility->stTamper.iSegmentsPerDay : EventPage::kSegmentsPerDay;
}

void CTamperEventConfig::ForgetRemovedCamera()
{
    StopLiveView();
    CCameraEventPage::ForgetRemovedCamera();
}

void CTamperEventConfig::StopLiveView()
{
    if (m_pPlayWindow != nullptr && m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->StopLiveView();
    }
}

bool CTamperEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID))
    {
        return false;
    }
    m_bAlarmDevice = EventPage::IsAlarmDevice(*m_pCurCamera);
    if (!ReadLoadedCamera())
    {
        return false;
    }
    m_struCoverRead = m_struCover;
    if (!FinishLoad(kTamperEventKind, TamperSupported()))
    {
        return false;
    }
    ShowTamperEventCfg();
    return true;
}

bool CTamperEventConfig::IsChanged()
{
    if (m_nChannel == -1 || !RecordComparable(TamperSupported()))
    {
        return false;
    }
    GetConfigParameters();
    return !Same(m_struCover, m_struCoverRead) || !Same(m_struHoliday, m_struHolidayRead) || CopiesOrLinkageChanged();
}

bool CTamperEventConfig::Save()
{
    return SaveCamera(kTamperEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CTamperEventConfig::CheckInputValid() const
{
    return true;
}

void CTamperEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID == -1 || !TamperSupported() || m_bRecordUnreadable || !CurrentCameraEditable())
    {
        return;
    }
    SetConfigable(HasPermission());
    ShowTamperEventCfg();
}

void CTamperEventConfig::Clear()
{
    m_ui.m_pcheckBox_Cover->setChecked(false);
    m_ui.m_pCmb_Tamper_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidget_Cover_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_Cover_Other->ClearCheckState();
    m_ui.m_pcomboBox_CoverSchedule->clear();
    // The slider shows its minimum.
    m_ui.m_pSlider_Cover_Sensitivity->setValue(0);
    m_ui.m_pLineEdit_Cover_Sensitivity->clear();
    m_vecCopyCameraIDs.clear();
    if (m_uiCameraID != kNoCamera)
    {
        StopLiveView();
    }
}

void CTamperEventConfig::Restore()
{
    m_struCover = m_struCoverRead;
    m_struHoliday = m_struHolidayRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowTamperEventCfg();
}

void CTamperEventConfig::StopPreview()
{
    if (m_uiCameraID != kNoCamera)
    {
        StopLiveView();
    }
}

void CTamperEventConfig::RestorePreview()
{
    if (m_pCurCamera != nullptr)
    {
        SetArmRegion();
    }
}

void CTamperEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Cover->setEnabled(configable);
    OnCoverCheckStateChanged();
    m_bConfigable = true;
}

void CTamperEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxTamperSound, m_struTrigger.TriggerSoundID);
}

void CTamperEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kTamperPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Tampering Detection Event Configuration"), m_ui.m_pcheckBox_Cover->isChecked(),
                  m_ui.m_pTableWidget_Cover_Other->rowCount() == 5,
                  [this]
                  {
                      m_struCoverRead = m_struCover;
                      m_struHolidayRead = m_struHoliday;
                  });
}

void CTamperEventConfig::OnCopyto()
{
    ChooseCopies(kTamperPage, CEventParamCopy::Event_Tamper);
}

void CTamperEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLinkage(*m_pDeviceCfg, m_nLoginID, m_struDeviceCfg, m_vecIPParaCfg,
                                          m_pAlarmOut->struLocal, &m_pAlarmOut->struIP, m_uiReadError))
        {
            m_bShowReadError = true;
        }
        // A failed read leaves PAL.
        Zero(m_struVideoOut);
        m_pDeviceCfg->GetVideoOutInfo(m_nLoginID, &m_struVideoOut);
        if (m_bAlarmDevice)
        {
            m_uiAlarmDeviceOutputs = EventPage::AlarmDeviceOutputCount(m_nLoginID);
        }
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        Zero(m_struDeviceCfg);
        m_vecIPParaCfg.clear();
        Zero(*m_pAlarmOut);
        Zero(m_struVideoOut);
        m_uiAlarmDeviceOutputs = 0;
    }
    m_pAbility = std::make_unique<Cravel::VideoPicAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::VideoPicAbility::GetVideoPicAbility(*m_pAbility, status, m_nLoginID, m_nChannel, std::string());
    }

    Zero(m_struCover);
    if (m_pStreamCfg->GetCoverParameters(m_nLoginID, m_nChannel, &m_struCover) != 0)
    {
        Zero(m_struCover);
        if (m_nLoginID != -1)
        {
            m_bRecordUnreadable = true;
            m_uiReadError = DAXO_GetLastError();
            m_bShowReadError = true;
        }
    }
    EventPage::ReadHoliday(*m_pStreamCfg, m_nLoginID, m_nChannel, kHolidayRead, m_struHoliday);
    m_struHolidayRead = m_struHoliday;
    // Read here rather than on showing: the show runs on the GUI thread.
    m_bHoliday = m_nLoginID != -1 && m_pStreamCfg->ParaseAllHolidayEnable(m_nLoginID);
}

bool CTamperEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (m_pStreamCfg->SetCoverParameters(target.nLoginID, target.nNo, &m_struCover) < 0)
    {
        return false;
    }
    return EventPage::WriteHoliday(*m_pStreamCfg, target.nLoginID, target.nNo, kHolidayWrite, m_struHoliday);
}

void CTamperEventConfig::GetConfigParameters()
{
    std::uint32_t enable = Word(m_struCover, kEnable);
    std::uint32_t handle = Word(m_struCover, kHandleType);
    if (m_ui.m_pcheckBox_Cover->isChecked())
    {
        enable = std::uint32_t(m_ui.m_pSlider_Cover_Sensitivity->value());
        handle |= EventPage::kHandleUpload;
    }
    else if (enable != 0 && (handle & EventPage::kHandleUpload) != 0)
    {
        enable = 0;
    }
    OxelGUIToolkit::WeekSchedule week;
    if (EventPage::ReadArmWeek(m_ui.m_pcomboBox_CoverSchedule, kScheduleType, m_bHoliday, week))
    {
        EventPage::ScheduleToRecord(week, m_struCover.byData + kSchedule);
        if (m_bHolidaySupport && m_bHoliday)
        {
            EventPage::WeekToHoliday(week, m_struHoliday);
        }
    }
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        WindowToDevice(m_pPlayWindow->GetCoverArea(), m_struCover);
    }
    EventPage::ReadOutputList(m_ui.m_pTableWidget_Cover_Alarmout, m_struCoverRead.byData + kOutputs,
                              Word(m_struCoverRead, kHandleType), m_struCover.byData + kOutputs, handle);
    SetWord(m_struCover, kEnable, enable);
    SetWord(m_struCover, kHandleType, handle);
    EventPage::ReadClientActions(m_ui.m_pTableWidget_Cover_Other, m_ui.m_pComboxTamperSound,
                                 m_ui.m_pCmb_Tamper_TriggerCamera, m_struTrigger);
}

void CTamperEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kTamperEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CTamperEventConfig::CopyRemoteParameters()
{
    const std::uint32_t sourceEnable = Word(m_struCover, kEnable);
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            auto record = std::make_unique<DAXO_HIDEALARM_V40>();
            Zero(*record);
            if (m_pStreamCfg->GetCoverParameters(target.nLoginID, target.nNo, record.get()) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                const std::uint32_t enable = Word(*record, kEnable);
                // A target that is on keeps its own sensitivity.
                if (enable == 0 || sourceEnable == 0)
                {
                    SetWord(*record, kEnable, sourceEnable);
                }
                if (sourceEnable != 0)
                {
                    SetWord(*record, kHandleType, Word(*record, kHandleType) | EventPage::kHandleUpload);
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->byData + kSchedule, m_struCover.byData + kSchedule, kScheduleBytes);
                DAXO_DEVICECFG_V40 device;
                Zero(device);
                if (m_pDeviceCfg->GetDeviceV40Parameters(target.nLoginID, &device) == 0)
                {
                    tagDAXO_HOLIDAY_HANDLE holiday = m_struHoliday;
                    // Not checked: the arming schedule is what the copy is about.
                    EventPage::WriteHoliday(*m_pStreamCfg, target.nLoginID, target.nNo, kHolidayWrite, holiday);
                }
            }
            if (m_bCopyItems[2])
            {
                for (std::size_t at : {kLeft, kTop, kWidth, kHeight})
                {
                    SetHalf(*record, at, Half(m_struCover, at));
                }
            }
            if (m_bCopyItems[3])
            {
                SetWord(*record, kEnable, sourceEnable);
            }
            return m_pStreamCfg->SetCoverParameters(target.nLoginID, target.nNo, record.get()) != -1;
        });
}

void CTamperEventConfig::ShowTamperEventCfg()
{
    const std::uint32_t enable = Word(m_struCover, kEnable);
    m_ui.m_pcheckBox_Cover->setChecked(enable != 0 && (Word(m_struCover, kHandleType) & EventPage::kHandleUpload) != 0);
    if (enable != 0)
    {
        m_ui.m_pSlider_Cover_Sensitivity->setValue(int(std::min<std::uint32_t>(enable, 3)));
        m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(enable));
    }
    m_ui.m_pCmb_Tamper_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Tamper_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetArmSchedule();
    SetArmRegion();
    SetTriggerAlarmOut();
    SetOtherLinkage();
}

void CTamperEventConfig::SetArmRegion()
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr || !camera->IsOnline())
    {
        return;
    }
    StopLiveView();
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckCameraOperRight(kLiveViewRight, m_uiCameraID, camera->GetCameraName(),
                                                           m_pParent, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (!m_pPlayWindow->StartLiveView(m_uiCameraID, Pendra::CBasePreview::STREAM_CAMERA))
    {
        return;
    }
    const bool pal = IsPal();
    m_pPlayWindow->SetVideoFormat(pal);
    m_ui.m_pPreviewWnd_Cover->setFixedHeight(pal ? kPalLines : kNtscLines);
    m_pPlayWindow->SetEventAreaType(CEventAreaController::EventAreaCover);
    m_pPlayWindow->SetCoverArea(DeviceToWindow(m_struCover));
    m_pPlayWindow->StartDrawEventArea();
}

void CTamperEventConfig::OnCoverCheckStateChanged()
{
    const bool checked = m_ui.m_pcheckBox_Cover->isChecked();
    FollowEnableBox(m_ui.m_pcheckBox_Cover, m_ui.m_pFrameContainer_Cover, m_ui.m_pComboxTamperSound, false);
    // An alarm the device had switched off starts at sensitivity 1.
    if (Word(m_struCover, kEnable) == 0 && checked)
    {
        m_ui.m_pSlider_Cover_Sensitivity->setValue(1);
        m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(1));
    }
}

void CTamperEventConfig::OnBtnWholeAreaClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->SetCoverArea(WholeArea(IsPal()));
    }
}

void CTamperEventConfig::OnBtnDeletClicked()
{
    if (m_pPlayWindow->IsLiveViewWorking())
    {
        m_pPlayWindow->DeleteCoverArea();
    }
}

void CTamperEventConfig::OnSliderValueChanged(int value)
{
    const QSignalBlocker blocker(m_ui.m_pLineEdit_Cover_Sensitivity);
    m_ui.m_pLineEdit_Cover_Sensitivity->setText(QString::number(value));
}

void CTamperEventConfig::OnSensitivityEditFinished(const QString& text)
{
    const QSignalBlocker blocker(m_ui.m_pSlider_Cover_Sensitivity);
    m_ui.m_pSlider_Cover_Sensitivity->setValue(int(text.toUInt()));
}

void CTamperEventConfig::SetTriggerAlarmOut()
{
    const bool checkRows = (Word(m_struCover, kHandleType) & EventPage::kHandleAlarmOut) != 0;
    const std::vector<bool> linked =
        EventPage::ListedOutputs(m_struCover.byData + kOutputs, std::int32_t(Word(m_struCover, kOutputCount)));
    if (m_bAlarmDevice)
    {
        EventPage::FillAlarmDeviceOutTable(m_ui.m_pTableWidget_Cover_Alarmout, m_uiAlarmDeviceOutputs, linked,
                                           checkRows);
        return;
    }
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidget_Cover_Alarmout, device, linked, checkRows);
}

void CTamperEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidget_Cover_Other, m_ui.m_pComboxTamperSound, m_struTrigger);
}

void CTamperEventConfig::SetArmSchedule()
{
    OxelGUIToolkit::WeekSchedule week = EventPage::ScheduleFromRecord(m_struCover.byData + kSchedule);
    if (m_bHolidaySupport && m_bHoliday)
    {
        EventPage::HolidayToWeek(m_struHoliday, week);
    }
    EventPage::ShowArmWeek(m_ui.m_pcomboBox_CoverSchedule, kScheduleType, week, SegmentsPerDay());
}

void CTamperEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_CoverSchedule, kScheduleType);
}

void CTamperEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_CoverSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_Cover)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, SegmentsPerDay());
}

void CTamperEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_CoverSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CTamperEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
