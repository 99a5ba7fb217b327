#include "ui/EventManagement/VILostEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventPlainOutputs.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/VideoPicAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Vistrel/LogicModel.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>
#include <iterator>

namespace
{
constexpr int kVILostPage = 3;
constexpr int kVILostEventKind = 13;
constexpr auto kScheduleType = CScheduleDbMgr::VideoLossSchedule;
constexpr int kHolidayRead = 1244;
constexpr int kHolidayWrite = 1245;
constexpr int kListEntries = int(std::size(DAXO_VILOST_V40().dwRelAlarmOut));

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

bool Enabled(const DAXO_VILOST_V40& record)
{
    return record.dwEnableVILostAlarm != 0 && (record.dwHandleType & EventPage::kHandleUpload) != 0;
}

// The device's entry count, taken as signed, bounds the scan of the list: 0 or less marks nothing.
int Scan(const DAXO_VILOST_V40& record)
{
    return std::min(std::max(static_cast<int>(record.dwMaxRelAlarmOutChanNum), 0), kListEntries);
}

bool Same(const tagDAXO_HOLIDAY_HANDLE& left, const tagDAXO_HOLIDAY_HANDLE& right)
{
    return std::memcmp(&left, &right, sizeof(left)) == 0;
}
} // namespace

CVILostEventConfig::CVILostEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()), m_pVILost(std::make_unique<DAXO_VILOST_V40>()),
      m_pVILostRead(std::make_unique<DAXO_VILOST_V40>()),
      m_pAbility(std::make_unique<Cravel::VideoPicAbility>(std::string()))
{
    Zero(*m_pVILost);
    Zero(*m_pVILostRead);
    Zero(m_struHoliday);
    Zero(m_struHolidayRead);

    WatchCameraModel(FacadeCameraModel());
    connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CVILostEventConfig::OnVideoLossCheckStateChanged);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_VILost_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CVILostEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_VILost, &QPushButton::clicked, this, &CVILostEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_VILostSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CVILostEventConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidget_VILost_Alarmout->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidget_VILost_Other->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CVILostEventConfig::~CVILostEventConfig()
{
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CVILostEventConfig::VideoLossSupported() const
{
    return m_pAbility->stVideoLoss.bSupport;
}

int CVILostEventConfig::SegmentsPerDay() const
{
    // A capability without a segment count takes the record's eight.
    const int segments = VideoLossSupported() ? m_pAbility->stVideoLoss.iSegmentsPerDay : 0;
    return segments > 0 ? segments : EventPage::kSegmentsPerDay;
}

bool CVILostEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID))
    {
        return false;
    }
    m_bAlarmDevice = m_pCurCamera != nullptr && EventPage::IsAlarmDevice(*m_pCurCamera);
    if (!ReadLoadedCamera())
    {
        return false;
    }
    *m_pVILostRead = *m_pVILost;
    if (!FinishLoad(kVILostEventKind, VideoLossSupported()))
    {
        return false;
    }
    ShowVILostEventCfg();
    return true;
}

bool CVILostEventConfig::IsChanged()
{
    if (m_nChannel == -1 || !RecordComparable(VideoLossSupported()))
    {
        return false;
    }
    GetConfigParameters();
    return std::memcmp(m_pVILost.get(), m_pVILostRead.get(), sizeof(DAXO_VILOST_V40)) != 0 ||
           !Same(m_struHoliday, m_struHolidayRead) || CopiesOrLinkageChanged();
}

bool CVILostEventConfig::Save()
{
    return SaveCamera(kVILostEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CVILostEventConfig::CheckInputValid() const
{
    return true;
}

void CVILostEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID != -1 && VideoLossSupported() && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowVILostEventCfg();
    }
}

void CVILostEventConfig::Clear()
{
    m_ui.m_pcheckBox_VideoLoss->setChecked(false);
    m_ui.m_pCmb_VILost_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidget_VILost_Alarmout->setRowCount(0);
    m_ui.m_pTableWidget_VILost_Other->ClearCheckState();
    m_vecCopyCameraIDs.clear();
    // The next show puts the template names back.
    m_ui.m_pcomboBox_VILostSchedule->clear();
}

void CVILostEventConfig::Restore()
{
    *m_pVILost = *m_pVILostRead;
    m_struHoliday = m_struHolidayRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowVILostEventCfg();
}

void CVILostEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_VideoLoss->setEnabled(configable);
    OnVideoLossCheckStateChanged();
    m_bConfigable = true;
}

void CVILostEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxVLostSound, m_struTrigger.TriggerSoundID);
}

void CVILostEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kVILostPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Video Loss Event Configuration"), m_ui.m_pcheckBox_VideoLoss->isChecked(),
                  m_ui.m_pTableWidget_VILost_Other->rowCount() == 5,
                  [this]
                  {
                      *m_pVILostRead = *m_pVILost;
                      m_struHolidayRead = m_struHoliday;
                  });
}

void CVILostEventConfig::OnCopyto()
{
    ChooseCopies(kVILostPage, CEventParamCopy::Event_VideoLoss);
}

void CVILostEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfg, m_nLoginID, *m_pDevice, m_uiReadError))
        {
            m_bShowReadError = true;
        }
        m_uiAlarmDeviceOutputs = m_bAlarmDevice ? EventPage::AlarmDeviceOutputCount(m_nLoginID) : 0;
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        m_pDevice->Clear();
        m_uiAlarmDeviceOutputs = 0;
    }
    m_pAbility = std::make_unique<Cravel::VideoPicAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::VideoPicAbility::GetVideoPicAbility(*m_pAbility, status, m_nLoginID, m_nChannel, std::string());
    }

    Zero(*m_pVILost);
    if (m_pStreamCfg->GetVideoLossParameters(m_nLoginID, m_nChannel, m_pVILost.get()) != 0 && m_nLoginID != -1)
    {
        Zero(*m_pVILost);
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
    }
    Zero(m_struHoliday);
    if (m_pStreamCfg->GetCameraHolidayParameters(m_nLoginID, m_nChannel, kHolidayRead, &m_struHoliday) != 0)
    {
        Zero(m_struHoliday);
    }
    m_struHolidayRead = m_struHoliday;
    // Asked here, off the GUI thread, for every show of this load.
    m_bHoliday = m_nLoginID != -1 && m_pStreamCfg->ParaseAllHolidayEnable(m_nLoginID);
}

bool CVILostEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (m_pStreamCfg->SetVideoLossParameters(target.nLoginID, target.nNo, m_pVILost.get()) < 0)
    {
        return false;
    }
    const int holiday =
        m_pStreamCfg->SetCameraHolidayParameters(target.nLoginID, target.nNo, kHolidayWrite, &m_struHoliday);
    return holiday == 0 || holiday == EventPage::kHolidayNotNeeded;
}

void CVILostEventConfig::GetConfigParameters()
{
    DAXO_VILOST_V40& record = *m_pVILost;
    // Taken against the record as read: a box checked for a save that failed and unchecked again gives back what
    // the device had.
    record.dwEnableVILostAlarm = m_pVILostRead->dwEnableVILostAlarm;
    record.dwHandleType =
        (record.dwHandleType & ~EventPage::kHandleUpload) | (m_pVILostRead->dwHandleType & EventPage::kHandleUpload);
    if (m_ui.m_pcheckBox_VideoLoss->isChecked())
    {
        record.dwEnableVILostAlarm = 1;
        record.dwHandleType |= EventPage::kHandleUpload;
    }
    else if (Enabled(record))
    {
        record.dwEnableVILostAlarm = 0;
    }
    EventPage::ReadArmScheduleWithHoliday(m_ui.m_pcomboBox_VILostSchedule, kScheduleType, m_bHoliday,
                                          record.struAlarmTime, HolidayDay() ? &m_struHoliday : nullptr);
    EventPage::TakePlainOutputs(m_ui.m_pTableWidget_VILost_Alarmout, record.dwHandleType, record.dwRelAlarmOut,
                                m_pVILostRead->dwHandleType, m_pVILostRead->dwRelAlarmOut, Scan(*m_pVILostRead),
                                kListEntries);
    EventPage::ReadClientActions(m_ui.m_pTableWidget_VILost_Other, m_ui.m_pComboxVLostSound,
                                 m_ui.m_pCmb_VILost_TriggerCamera, m_struTrigger);
}

void CVILostEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kVILostEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CVILostEventConfig::CopyRemoteParameters()
{
    auto record = std::make_unique<DAXO_VILOST_V40>();
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            Zero(*record);
            if (m_pStreamCfg->GetVideoLossParameters(target.nLoginID, target.nNo, record.get()) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->dwEnableVILostAlarm = m_pVILost->dwEnableVILostAlarm;
                if (record->dwEnableVILostAlarm != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmTime, m_pVILost->struAlarmTime, sizeof(record->struAlarmTime));
                DAXO_DEVICECFG_V40 device;
                Zero(device);
                if (m_pDeviceCfg->GetDeviceV40Parameters(target.nLoginID, &device) == 0)
                {
                    tagDAXO_HOLIDAY_HANDLE holiday = m_struHoliday;
                    m_pStreamCfg->SetCameraHolidayParameters(target.nLoginID, target.nNo, kHolidayWrite, &holiday);
                }
            }
            if (m_bCopyItems[4])
            {
                record->dwHandleType = m_pVILost->dwHandleType;
            }
            return m_pStreamCfg->SetVideoLossParameters(target.nLoginID, target.nNo, record.get()) >= 0;
        });
}

void CVILostEventConfig::ShowVILostEventCfg()
{
    m_ui.m_pcheckBox_VideoLoss->setChecked(Enabled(*m_pVILost));
    m_ui.m_pCmb_VILost_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_VILost_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetArmSchedule();
    SetTriggerAlarmOut();
    SetOtherLinkage();
}

void CVILostEventConfig::OnVideoLossCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_VideoLoss, m_ui.m_pFrameContainer_VILost, m_ui.m_pComboxVLostSound, false);
}

void CVILostEventConfig::SetTriggerAlarmOut()
{
    const std::vector<bool> linked =
        EventPage::MarkPlainList(m_pVILost->dwRelAlarmOut, Scan(*m_pVILost), std::size_t(kListEntries));
    EventPage::FillPlainAlarmOutTable(m_ui.m_pTableWidget_VILost_Alarmout, m_pDevice->Linkage(), m_bAlarmDevice,
                                      m_uiAlarmDeviceOutputs, linked,
                                      (m_pVILost->dwHandleType & EventPage::kHandleAlarmOut) != 0);
}

void CVILostEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidget_VILost_Other, m_ui.m_pComboxVLostSound, m_struTrigger);
}

void CVILostEventConfig::SetArmSchedule()
{
    EventPage::ShowArmScheduleWithHoliday(m_ui.m_pcomboBox_VILostSchedule, kScheduleType, m_pVILost->struAlarmTime,
                                          HolidayDay() ? &m_struHoliday : nullptr, SegmentsPerDay());
}

void CVILostEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_VILostSchedule, kScheduleType);
}

void CVILostEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_VILostSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_VILost)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, SegmentsPerDay());
}

void CVILostEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_VILostSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CVILostEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
