#include "ui/EventManagement/AudioEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/AudioShowWidget.h"
#include "ui/EventManagement/CameraGroupRead.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/Slider.h>
#include <Vistrel/LogicModel.h>

#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kAudioPage = 4;
constexpr int kAudioEventKind = 102;
constexpr auto kScheduleType = CScheduleDbMgr::AudioExceptionSchedule;
constexpr int kLocalOutputRecords = 96;
constexpr int kChartWidth = 480;
constexpr int kChartHeight = 150;

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

tagDAXO_AUDIO_EXCEPTION EmptyAudioRecord()
{
    tagDAXO_AUDIO_EXCEPTION record;
    Zero(record);
    EventPage::ClearLinkedLists(record);
    return record;
}

long StartInputVolume(int loginID, int channel, void* page)
{
    tagDAXO_INPUTVOLUME_COND condition;
    Zero(condition);
    condition.dwSize = sizeof(condition);
    condition.byChannel = static_cast<std::uint8_t>(channel & 0xFF);
    return DAXO_StartRemoteConfig(loginID, DAXO_GET_INPUTVOLUME, &condition, sizeof(condition), InputVolumeCallback,
                                  page);
}

// Checked: on, with the upload bit. Unchecked: off only when the device had it on with the upload bit (as the
// box showed it); otherwise as read.
void TakeEnable(bool checked, std::uint8_t readByte, std::uint32_t readHandleType, std::uint8_t& byte,
                std::uint32_t& handleType)
{
    if (checked)
    {
        byte = 1;
        handleType |= EventPage::kHandleUpload;
    }
    else if (readByte != 0 && (readHandleType & EventPage::kHandleUpload) != 0)
    {
        byte = 0;
    }
}
} // namespace

void InputVolumeCallback(unsigned int /*type*/, void* data, unsigned int length, void* userData)
{
    if (userData == nullptr)
    {
        return;
    }
    std::int32_t volume = 0;
    if (data != nullptr)
    {
        std::memcpy(&volume, data, std::min<unsigned int>(length, sizeof(volume)));
    }
    emit static_cast<CAudioEventConfig*>(userData)->SignalRecvAudioVolume(volume);
}

// The local alarm-output records and the IP alarm-output list, read in one call.
struct CAudioEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

CAudioEventConfig::CAudioEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    m_struAudio = EmptyAudioRecord();
    Zero(m_struAudioRead);
    connect(m_ui.m_pcheckBox_Audio, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioCheckStateChanged);
    connect(m_ui.m_pcheckBoxAudioAbn, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioAbnormaChanged);
    connect(m_ui.m_pHSliderAudioThr, &QSlider::valueChanged, this, &CAudioEventConfig::OnAudioThrChanged);
    // Emitted on the library's thread: the automatic connection queues it to the GUI thread.
    connect(this, &CAudioEventConfig::SignalRecvAudioVolume, this, &CAudioEventConfig::OnSetChartValue);
    connect(m_ui.m_pcheckBoxAudioAbnDrop, &QCheckBox::stateChanged, this, &CAudioEventConfig::OnAudioDropChanged);

    WatchCameraModel(FacadeCameraModel());
    SetUpTriggerCameraCombo(m_ui.m_pCmb_Audio_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            [this](CScheduleDbMgr::ScheduleType) { OnUpdateTempName(); });
    connect(m_ui.m_pBtnTemplate_Audio, &QPushButton::clicked, this, &CAudioEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_AudioSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CAudioEventConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidgetAudioAOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidgetAudioRecord->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidgetAudioOther->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CAudioEventConfig::~CAudioEventConfig()
{
    if (m_lVolumeHandle != -1 && !DAXO_StopRemoteConfig(m_lVolumeHandle))
    {
        qDebug() << "Stop Input Volume faild, Error iD:" << DAXO_GetLastError();
    }
    m_lVolumeHandle = -1;
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CAudioEventConfig::AudioSupported() const
{
    return m_pAbility->stAudioException.bSupport;
}

int CAudioEventConfig::SegmentsPerDay() const
{
    return AudioSupported() ? m_pAbility->stAudioException.iSegmentsPerDay : EventPage::kSegmentsPerDay;
}

void CAudioEventConfig::StopInputVolume()
{
    if (m_lVolumeHandle != -1)
    {
        DAXO_StopRemoteConfig(m_lVolumeHandle);
        m_lVolumeHandle = -1;
    }
}

bool CAudioEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    m_struAudioRead = m_struAudio;
    if (!FinishLoad(kAudioEventKind, AudioSupported()))
    {
        return false;
    }
    ShowAudioEventCfg();
    InitView();
    return true;
}

bool CAudioEventConfig::IsChanged()
{
    if (!RecordComparable(AudioSupported()))
    {
        return false;
    }
    GetConfigParameters();
    return !EventPage::SameGroupRecords(m_vecAudio, m_vecAudioRead) || CopiesOrLinkageChanged();
}

bool CAudioEventConfig::Save()
{
    return SaveCamera(kAudioEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CAudioEventConfig::CheckInputValid() const
{
    return true;
}

void CAudioEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_nLoginID != -1 && AudioSupported() && !m_bRecordUnreadable && CurrentCameraEditable())
    {
        SetConfigable(HasPermission());
        ShowAudioEventCfg();
    }
}

void CAudioEventConfig::Clear()
{
    m_ui.m_pcheckBox_Audio->setChecked(false);
    m_ui.m_pcheckBoxAudioAbn->setChecked(false);
    m_ui.m_pCmb_Audio_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidgetAudioAOut->setRowCount(0);
    m_ui.m_pTableWidgetAudioRecord->setRowCount(0);
    m_ui.m_pTableWidgetAudioOther->ClearCheckState();
    m_ui.m_pcomboBox_AudioSchedule->clear();
    m_ui.m_pHSliderAudioSen->setValue(0);
    m_ui.m_pHSliderAudioThr->setValue(0);
    m_vecCopyCameraIDs.clear();
    StopInputVolume();
}

void CAudioEventConfig::Restore()
{
    m_struAudio = m_struAudioRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowAudioEventCfg();
}

void CAudioEventConfig::StopPreview() {}

void CAudioEventConfig::RestorePreview() {}

void CAudioEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Audio->setEnabled(configable);
    m_ui.m_pcheckBoxAudioAbn->setEnabled(configable);
    m_ui.m_pcheckBoxAudioAbnDrop->setEnabled(configable);
    m_ui.m_plabelDropSen->setEnabled(configable);
    m_ui.m_pHSliderAudioSenDrop->setEnabled(configable);
    OnAudioCheckStateChanged();
    OnAudioAbnormaChanged();
    OnAudioDropChanged(0);
    m_bConfigable = true;
}

void CAudioEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxAudioSound, m_struTrigger.TriggerSoundID);
}

void CAudioEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kAudioPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Audio Exception Event Configuration"), m_ui.m_pcheckBox_Audio->isChecked(),
                  m_ui.m_pTableWidgetAudioOther->rowCount() == 5,
                  [this]
                  {
                      m_struAudioRead = m_struAudio;
                      m_vecAudioRead = m_vecAudio;
                  });
}

void CAudioEventConfig::OnCopyto()
{
    ChooseCopies(kAudioPage, CEventParamCopy::Event_AudioException);
}

void CAudioEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLinkage(*m_pDeviceCfg, m_nLoginID, m_struDeviceCfg, m_vecIPParaCfg,
                                          m_pAlarmOut->struLocal, &m_pAlarmOut->struIP, m_uiReadError))
        {
            m_bShowReadError = true;
        }
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        Zero(m_struDeviceCfg);
        m_vecIPParaCfg.clear();
        Zero(*m_pAlarmOut);
    }
    m_pAbility = EventPage::ReadCameraAbility(m_nLoginID, m_nChannel);
    const auto read = [this](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_AUDIO_EXCEPTION* record)
    { return m_pStreamCfg->GetAudioDetection(m_nLoginID, condition, record, 1); };
    const auto groupsOf = [this](const tagDAXO_AUDIO_EXCEPTION& first)
    { return EventPage::GroupCount(first, m_struDeviceCfg.AlarmOutNum()); };
    EventPage::ReadCameraGroups(m_nLoginID, m_nChannel, EmptyAudioRecord(), read, groupsOf, m_vecAudio, m_vecAudioRead,
                                m_struAudio, {m_uiReadError, m_bRecordUnreadable, m_bShowReadError});
}

bool CAudioEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (m_vecAudio.empty())
    {
        return false;
    }
    const auto write = [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_AUDIO_EXCEPTION* record)
    { return m_pStreamCfg->SetAudioDetection(target.nLoginID, condition, record, 1); };
    if (!EventPage::WriteGroupRecords(target.nNo, m_vecAudio, write))
    {
        return false;
    }
    // The load may have found the device without its live level; a good save opens it now.
    if (m_lVolumeHandle == -1)
    {
        m_lVolumeHandle = StartInputVolume(m_nLoginID, m_nChannel, this);
    }
    return true;
}

void CAudioEventConfig::ShowAudioEventCfg()
{
    const bool upload = (m_struAudio.dwHandleType & EventPage::kHandleUpload) != 0;
    m_ui.m_pcheckBox_Audio->setChecked(m_struAudio.byEnableAudioInException != 0 && upload);
    m_ui.m_pcheckBoxAudioAbn->setChecked(m_struAudio.byEnable != 0 && upload);

    const Cravel::EventCap& cap = m_pAbility->stAudioException;
    const auto showSlider = [](QLabel* label, OxelGUIToolkit::CSlider* slider, const Cravel::ValueRange& range,
                               std::uint8_t value, ShownSlider& shown)
    {
        label->setVisible(range.bSupport);
        slider->setVisible(range.bSupport);
        slider->SetToolTipVisible(range.bSupport);
        if (range.bSupport)
        {
            slider->setRange(range.iMin, range.iMax);
            slider->setValue(value);
            shown.iValue = slider->value();
            shown.byValue = value;
        }
    };
    showSlider(m_ui.m_plabelAudioSen, m_ui.m_pHSliderAudioSen, cap.stSensitivity, m_struAudio.bySensitivity,
               m_shownSensitivity);
    showSlider(m_ui.m_plabelAudioThr, m_ui.m_pHSliderAudioThr, cap.stThreshold, m_struAudio.byThreshold,
               m_shownThreshold);
    showSlider(m_ui.m_plabelDropSen, m_ui.m_pHSliderAudioSenDrop, cap.stDropSensitivity, m_struAudio.byDropSensitivity,
               m_shownDropSensitivity);
    // Also a hidden box shows this record's byte: one left checked by another camera would unlock the settings.
    m_ui.m_pcheckBoxAudioAbnDrop->setChecked(m_struAudio.byDropEnable != 0);
    m_ui.m_pcheckBoxAudioAbnDrop->setVisible(cap.bSteepDrop);
    if (cap.bSteepDrop)
    {
        const bool drop = m_ui.m_pcheckBoxAudioAbnDrop->isChecked();
        m_ui.m_plabelDropSen->setEnabled(drop);
        m_ui.m_pHSliderAudioSenDrop->setEnabled(drop);
    }
    m_ui.m_pWidgetAudioShow->Clear();

    m_ui.m_pCmb_Audio_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Audio_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetArmSchedule();
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

bool CAudioEventConfig::InitView()
{
    // A load nested in another's wait dialog has opened one already: a second would outlive the page.
    StopInputVolume();
    m_lVolumeHandle = StartInputVolume(m_nLoginID, m_nChannel, this);
    if (m_lVolumeHandle == -1)
    {
        qDebug() << "Start Input Volume faild, Error ID:" << DAXO_GetLastError();
        return false;
    }
    m_ui.m_pWidgetAudioShow->SetWidgetSize(kChartWidth, kChartHeight);
    return true;
}

void CAudioEventConfig::GetConfigParameters()
{
    // The boxes are taken against the record as read, not as an earlier take left it: a box checked for a save
    // that failed and unchecked again gives back what the device had.
    m_struAudio.byEnableAudioInException = m_struAudioRead.byEnableAudioInException;
    m_struAudio.byEnable = m_struAudioRead.byEnable;
    m_struAudio.dwHandleType = (m_struAudio.dwHandleType & ~EventPage::kHandleUpload) |
                               (m_struAudioRead.dwHandleType & EventPage::kHandleUpload);
    TakeEnable(m_ui.m_pcheckBox_Audio->isChecked(), m_struAudioRead.byEnableAudioInException,
               m_struAudioRead.dwHandleType, m_struAudio.byEnableAudioInException, m_struAudio.dwHandleType);
    // The steep-rise byte follows its box by the same rule only: a device's rise detection that the page shows
    // unchecked for want of the upload bit stays as it was.
    TakeEnable(m_ui.m_pcheckBoxAudioAbn->isChecked(), m_struAudioRead.byEnable, m_struAudioRead.dwHandleType,
               m_struAudio.byEnable, m_struAudio.dwHandleType);
    EventPage::ReadArmSchedule(m_ui.m_pcomboBox_AudioSchedule, kScheduleType, false, m_struAudio.struAlarmSched);
    // A slider where the page put it keeps the device's byte, one outside the capability's range included.
    const auto take = [](const OxelGUIToolkit::CSlider* slider, const ShownSlider& shown)
    { return EventPage::TakeSensitivity(slider->value(), shown.iValue, shown.byValue); };
    const Cravel::EventCap& cap = m_pAbility->stAudioException;
    if (cap.stSensitivity.bSupport)
    {
        m_struAudio.bySensitivity = take(m_ui.m_pHSliderAudioSen, m_shownSensitivity);
    }
    if (cap.stThreshold.bSupport)
    {
        m_struAudio.byThreshold = take(m_ui.m_pHSliderAudioThr, m_shownThreshold);
    }
    if (cap.stDropSensitivity.bSupport)
    {
        m_struAudio.byDropEnable = m_ui.m_pcheckBoxAudioAbnDrop->isChecked() ? 1 : 0;
        m_struAudio.byDropSensitivity = take(m_ui.m_pHSliderAudioSenDrop, m_shownDropSensitivity);
    }
    m_vecAudio =
        EventPage::BuildGroupRecords(m_struAudio, m_struAudioRead, m_vecAudioRead, m_struDeviceCfg.AlarmOutNum(),
                                     m_ui.m_pTableWidgetAudioAOut, m_ui.m_pTableWidgetAudioRecord);
    EventPage::ReadClientActions(m_ui.m_pTableWidgetAudioOther, m_ui.m_pComboxAudioSound,
                                 m_ui.m_pCmb_Audio_TriggerCamera, m_struTrigger);
}

void CAudioEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kAudioEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CAudioEventConfig::CopyRemoteParameters()
{
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
            auto record = std::make_unique<tagDAXO_AUDIO_EXCEPTION>(EmptyAudioRecord());
            if (m_pStreamCfg->GetAudioDetection(target.nLoginID, &condition, record.get(), 1) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnableAudioInException = m_struAudio.byEnableAudioInException;
                record->byEnable = m_struAudio.byEnable;
                if (record->byEnableAudioInException != 0 || record->byEnable != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmSched, m_struAudio.struAlarmSched, sizeof(record->struAlarmSched));
            }
            if (m_bCopyItems[3])
            {
                // Bytes 8 to 67 and 888 to 895.
                auto* to = reinterpret_cast<std::uint8_t*>(record.get());
                const auto* from = reinterpret_cast<const std::uint8_t*>(&m_struAudio);
                std::memcpy(to + 8, from + 8, 60);
                std::memcpy(to + 888, from + 888, 8);
            }
            return m_pStreamCfg->SetAudioDetection(target.nLoginID, &condition, record.get(), 1) >= 0;
        });
}

void CAudioEventConfig::EnableSettings()
{
    const bool any = m_ui.m_pcheckBox_Audio->isChecked() || m_ui.m_pcheckBoxAudioAbn->isChecked() ||
                     m_ui.m_pcheckBoxAudioAbnDrop->isChecked();
    const bool enabled = m_bConfigable && any && HasPermission();
    for (QWidget* child : m_ui.m_pFrameContainer_Audio->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (child != m_ui.m_pcheckBoxAudioAbn && child != m_ui.m_pcheckBoxAudioAbnDrop)
        {
            child->setEnabled(enabled);
        }
    }
    const bool rise = HasPermission() && m_ui.m_pcheckBoxAudioAbn->isChecked() && m_bConfigable;
    for (QWidget* widget : std::vector<QWidget*>{m_ui.m_plabelAudioSen, m_ui.m_pHSliderAudioSen, m_ui.m_plabelAudioThr,
                                                 m_ui.m_pHSliderAudioThr})
    {
        widget->setEnabled(rise);
    }
}

void CAudioEventConfig::OnAudioCheckStateChanged()
{
    EnableSettings();
    const bool drop = m_ui.m_pcheckBoxAudioAbnDrop->isChecked();
    m_ui.m_plabelDropSen->setEnabled(drop);
    m_ui.m_pHSliderAudioSenDrop->setEnabled(drop);
    m_ui.m_pComboxAudioSound->setEnabled(true);
}

void CAudioEventConfig::OnAudioAbnormaChanged()
{
    EnableSettings();
    const bool drop = m_ui.m_pcheckBoxAudioAbnDrop->isChecked();
    m_ui.m_plabelDropSen->setEnabled(drop);
    m_ui.m_pHSliderAudioSenDrop->setEnabled(drop);
}

void CAudioEventConfig::OnAudioDropChanged(int /*state*/)
{
    EnableSettings();
    const bool drop = m_ui.m_pcheckBoxAudioAbnDrop->isChecked() && m_ui.m_pcheckBoxAudioAbnDrop->isEnabled();
    m_ui.m_plabelDropSen->setEnabled(drop);
    m_ui.m_pHSliderAudioSenDrop->setEnabled(drop);
}

void CAudioEventConfig::OnAudioThrChanged(int value)
{
    const int maximum = m_pAbility->stAudioException.stThreshold.iMax;
    if (maximum == 0)
    {
        return;
    }
    m_ui.m_pWidgetAudioShow->SetThreshold(static_cast<float>(value) / static_cast<float>(maximum));
}

void CAudioEventConfig::OnSetChartValue(int value)
{
    m_ui.m_pWidgetAudioShow->InsertData(value);
}

void CAudioEventConfig::SetTriggerAlarmOut()
{
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::ShowAlarmOutputs(m_ui.m_pTableWidgetAudioAOut, device, m_struAudio, m_vecAudioRead);
}

void CAudioEventConfig::SetTriggerChanRecord()
{
    m_ui.m_pTableWidgetAudioRecord->show();
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::ShowRecordChannels(m_ui.m_pTableWidgetAudioRecord, device, m_vecAudioRead);
}

void CAudioEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidgetAudioOther, m_ui.m_pComboxAudioSound, m_struTrigger);
}

void CAudioEventConfig::SetArmSchedule()
{
    EventPage::ShowArmSchedule(m_ui.m_pcomboBox_AudioSchedule, kScheduleType, m_struAudio.struAlarmSched,
                               SegmentsPerDay());
}

void CAudioEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_AudioSchedule, kScheduleType);
}

void CAudioEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_AudioSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_Audio)
    {
        chosen = 0;
    }
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, false, SegmentsPerDay());
}

void CAudioEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_AudioSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CAudioEventConfig::OnUpdateTempName()
{
    UpdateTemplateName();
}
