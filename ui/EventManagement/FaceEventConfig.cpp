#include "ui/EventManagement/FaceEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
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

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>

namespace
{
constexpr int kFacePage = 6;
constexpr int kFaceEventKind = 104;
constexpr auto kScheduleType = CScheduleDbMgr::FaceDetectionSchedule;

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

tagDAXO_DETECT_FACE EmptyFaceRecord()
{
    tagDAXO_DETECT_FACE record;
    Zero(record);
    EventPage::ClearLinkedLists(record);
    return record;
}
} // namespace

// The local alarm-output records and the IP alarm-output list, read in one call.
struct CFaceEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[EventPage::kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

CFaceEventConfig::CFaceEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    m_struFace = EmptyFaceRecord();
    Zero(m_struFaceRead);

    WatchCameraModel(FacadeCameraModel());
    connect(m_ui.m_pcheckBox_Face, &QCheckBox::stateChanged, this, &CFaceEventConfig::OnFaceCheckStateChanged);
    SetUpTriggerCameraCombo(m_ui.m_pCmb_Face_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CFaceEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_Face, &QPushButton::clicked, this, &CFaceEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_FaceSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CFaceEventConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidgetFaceAOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidgetFaceRecord->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidgetFaceOther->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CFaceEventConfig::~CFaceEventConfig()
{
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CFaceEventConfig::FaceSupported() const
{
    return m_pAbility->stFaceDetection.bSupport;
}

bool CFaceEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    m_struFaceRead = m_struFace;
    if (!FinishLoad(kFaceEventKind, FaceSupported()))
    {
        return false;
    }
    ShowFaceEventCfg();
    return true;
}

bool CFaceEventConfig::IsChanged()
{
    if (!RecordComparable(FaceSupported()) || !CurrentCameraEditable())
    {
        return false;
    }
    GetConfigParameters();
    return !EventPage::SameGroupRecords(m_vecFace, m_vecFaceRead) || CopiesOrLinkageChanged();
}

bool CFaceEventConfig::Save()
{
    return SaveCamera(kFaceEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CFaceEventConfig::CheckInputValid() const
{
    return true;
}

void CFaceEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_uiCameraID != kNoCamera && m_nLoginID != -1 && FaceSupported() && !m_bRecordUnreadable)
    {
        SetConfigable(HasPermission());
        ShowFaceEventCfg();
    }
}

void CFaceEventConfig::Clear()
{
    m_ui.m_pcheckBox_Face->setChecked(false);
    m_ui.m_pCmb_Face_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidgetFaceAOut->setRowCount(0);
    m_ui.m_pTableWidgetFaceRecord->setRowCount(0);
    m_ui.m_pTableWidgetFaceOther->ClearCheckState();
    m_ui.m_pHSliderFaceSen->setValue(0);
    m_ui.m_pcheckBoxFaceDis->setChecked(false);
    m_vecCopyCameraIDs.clear();
}

void CFaceEventConfig::Restore()
{
    m_struFace = m_struFaceRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowFaceEventCfg();
}

void CFaceEventConfig::StopPreview() {}

void CFaceEventConfig::RestorePreview() {}

void CFaceEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Face->setEnabled(configable);
    OnFaceCheckStateChanged();
    m_bConfigable = true;
}

void CFaceEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxFaceSound, m_struTrigger.TriggerSoundID);
}

void CFaceEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kFacePage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Face Detection Event Configuration"), m_ui.m_pcheckBox_Face->isChecked(),
                  m_ui.m_pTableWidgetFaceOther->rowCount() == 5,
                  [this]
                  {
                      m_struFaceRead = m_struFace;
                      m_vecFaceRead = m_vecFace;
                  });
}

void CFaceEventConfig::OnCopyto()
{
    ChooseCopies(kFacePage, CEventParamCopy::Event_Face);
}

void CFaceEventConfig::GetRemoteParameters()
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
    const auto read = [this](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_DETECT_FACE* record)
    { return m_pStreamCfg->GetFaceDetectAlarm(m_nLoginID, condition, record, 1); };
    const auto groupsOf = [this](const tagDAXO_DETECT_FACE& first)
    { return EventPage::GroupCount(first, m_struDeviceCfg.AlarmOutNum()); };
    EventPage::ReadCameraGroups(m_nLoginID, m_nChannel, EmptyFaceRecord(), read, groupsOf, m_vecFace, m_vecFaceRead,
                                m_struFace, {m_uiReadError, m_bRecordUnreadable, m_bShowReadError});
}

bool CFaceEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    const auto write = [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_DETECT_FACE* record)
    { return m_pStreamCfg->SetFaceDetectAlarm(target.nLoginID, condition, record, 1); };
    return EventPage::WriteGroupRecords(target.nNo, m_vecFace, write) && !m_vecFace.empty();
}

void CFaceEventConfig::GetConfigParameters()
{
    EventPage::TakeEnableBox(m_ui.m_pcheckBox_Face->isChecked(), m_struFace, m_struFaceRead);
    m_struFace.byEnableDisplay = m_ui.m_pcheckBoxFaceDis->isChecked() ? 1 : 0;
    if (m_pAbility->stFaceDetection.stSensitivity.bSupport)
    {
        m_struFace.bySensitivity =
            EventPage::TakeSensitivity(m_ui.m_pHSliderFaceSen->value(), m_iShownSensitivity, m_byShownSensitivity);
    }
    if (m_pAbility->stFaceDetection.iSegmentsPerDay != 0)
    {
        EventPage::ReadArmSchedule(m_ui.m_pcomboBox_FaceSchedule, kScheduleType, m_bHoliday, m_struFace.struAlarmSched);
    }
    const bool recordLinkage = FaceSupported() && m_pAbility->stFaceDetection.bRecordLinkage;
    m_vecFace = EventPage::BuildGroupRecords(m_struFace, m_struFaceRead, m_vecFaceRead, m_struDeviceCfg.AlarmOutNum(),
                                             m_ui.m_pTableWidgetFaceAOut,
                                             recordLinkage ? m_ui.m_pTableWidgetFaceRecord : nullptr);
    EventPage::ReadClientActions(m_ui.m_pTableWidgetFaceOther, m_ui.m_pComboxFaceSound, m_ui.m_pCmb_Face_TriggerCamera,
                                 m_struTrigger);
}

void CFaceEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kFaceEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CFaceEventConfig::CopyRemoteParameters()
{
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
            auto record = std::make_unique<tagDAXO_DETECT_FACE>(EmptyFaceRecord());
            if (m_pStreamCfg->GetFaceDetectAlarm(target.nLoginID, &condition, record.get(), 1) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnable = m_struFace.byEnable;
                if (record->byEnable != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmSched, m_struFace.struAlarmSched, sizeof(record->struAlarmSched));
            }
            if (m_bCopyItems[3])
            {
                record->bySensitivity = m_struFace.bySensitivity;
            }
            return m_pStreamCfg->SetFaceDetectAlarm(target.nLoginID, &condition, record.get(), 1) >= 0;
        });
}

void CFaceEventConfig::ShowFaceEventCfg()
{
    m_ui.m_pcheckBox_Face->setChecked(m_struFace.byEnable != 0 &&
                                      (m_struFace.dwHandleType & EventPage::kHandleUpload) != 0);
    m_ui.m_pcheckBoxFaceDis->setChecked(m_struFace.byEnableDisplay != 0);
    const Cravel::ValueRange& sensitivity = m_pAbility->stFaceDetection.stSensitivity;
    m_ui.m_plabelFaceSen->setVisible(sensitivity.bSupport);
    m_ui.m_pHSliderFaceSen->setVisible(sensitivity.bSupport);
    m_ui.m_pHSliderFaceSen->SetToolTipVisible(sensitivity.bSupport);
    if (sensitivity.bSupport)
    {
        m_ui.m_pHSliderFaceSen->setRange(sensitivity.iMin, sensitivity.iMax);
        m_ui.m_pHSliderFaceSen->setValue(m_struFace.bySensitivity);
        m_iShownSensitivity = m_ui.m_pHSliderFaceSen->value();
        m_byShownSensitivity = m_struFace.bySensitivity;
    }
    const bool schedule = m_pAbility->stFaceDetection.iSegmentsPerDay != 0;
    m_ui.m_plabelArmSched->setVisible(schedule);
    m_ui.m_pcomboBox_FaceSchedule->setVisible(schedule);
    m_ui.m_pBtnTemplate_Face->setVisible(schedule);
    if (schedule)
    {
        SetArmSchedule();
    }
    m_ui.m_pCmb_Face_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Face_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CFaceEventConfig::OnFaceCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_Face, m_ui.m_pFrameContainer_Face, m_ui.m_pComboxFaceSound, true);
}

void CFaceEventConfig::SetTriggerAlarmOut()
{
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pLocalOutputs = m_pAlarmOut->struLocal;
    device.pIPOutputs = &m_pAlarmOut->struIP;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::ShowAlarmOutputs(m_ui.m_pTableWidgetFaceAOut, device, m_struFace, m_vecFaceRead);
}

void CFaceEventConfig::SetTriggerChanRecord()
{
    if (FaceSupported() && !m_pAbility->stFaceDetection.bRecordLinkage)
    {
        m_ui.m_pTableWidgetFaceRecord->hide();
        return;
    }
    m_ui.m_pTableWidgetFaceRecord->show();
    EventPage::DeviceLinkage device;
    device.pDevice = &m_struDeviceCfg;
    device.pIPGroups = &m_vecIPParaCfg;
    EventPage::ShowRecordChannels(m_ui.m_pTableWidgetFaceRecord, device, m_vecFaceRead);
}

void CFaceEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidgetFaceOther, m_ui.m_pComboxFaceSound, m_struTrigger);
}

void CFaceEventConfig::SetArmSchedule()
{
    const int segments = FaceSupported() ? m_pAbility->stFaceDetection.iSegmentsPerDay : EventPage::kSegmentsPerDay;
    EventPage::ShowArmSchedule(m_ui.m_pcomboBox_FaceSchedule, kScheduleType, m_struFace.struAlarmSched, segments);
}

void CFaceEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_FaceSchedule, kScheduleType);
}

void CFaceEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_FaceSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_Face)
    {
        chosen = 0;
    }
    const int segments = FaceSupported() ? m_pAbility->stFaceDetection.iSegmentsPerDay : EventPage::kSegmentsPerDay;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, segments);
}

void CFaceEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_FaceSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CFaceEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
