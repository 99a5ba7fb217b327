#include "ui/EventManagement/SceneChangeEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CameraGroupRead.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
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
constexpr int kScenePage = 17;
constexpr int kSceneEventKind = 105;
constexpr auto kScheduleType = CScheduleDbMgr::SceneChangeSchedule;

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

tagDAXO_SCENECHANGE_DETECTION EmptySceneRecord()
{
    tagDAXO_SCENECHANGE_DETECTION record;
    Zero(record);
    EventPage::ClearLinkedLists(record);
    return record;
}
} // namespace

CSceneChangeEventConfig::CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CCameraEventPage(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    m_struScene = EmptySceneRecord();
    Zero(m_struSceneRead);
    WatchCameraModel(FacadeCameraModel());
    connect(m_ui.m_pcheckBox_Scene, &QCheckBox::stateChanged, this, &CSceneChangeEventConfig::OnSceneCheckStateChanged);

    SetUpTriggerCameraCombo(m_ui.m_pCmb_Scene_TriggerCamera);

    m_pScheduleTemplate = new Tessel::CScheduleTemplate(m_pParent);
    connect(m_pScheduleTemplate, &Tessel::CScheduleTemplate::SignalUpdateTempName, this,
            &CSceneChangeEventConfig::OnUpdateTempName);
    connect(m_ui.m_pBtnTemplate_Scene, &QPushButton::clicked, this, &CSceneChangeEventConfig::OnEditTemplate);
    connect(m_ui.m_pcomboBox_SceneSchedule, QOverload<int>::of(&QComboBox::activated), this,
            &CSceneChangeEventConfig::OnScheduleComboBoxIndexChanged);

    m_ui.m_pTableWidgetSceneAOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidgetSceneRecord->SetHeaderLabel(0, tr("Channel Record Linkage"));
    m_ui.m_pTableWidgetSceneOther->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CSceneChangeEventConfig::~CSceneChangeEventConfig()
{
    delete m_pScheduleTemplate;
    m_pScheduleTemplate = nullptr;
}

bool CSceneChangeEventConfig::SceneSupported() const
{
    return m_pAbility->stSceneChange.bSupport;
}

// The schedule is always shown: a capability without a segment count takes the record's eight.
int CSceneChangeEventConfig::SegmentsPerDay() const
{
    const int segments = SceneSupported() ? m_pAbility->stSceneChange.iSegmentsPerDay : 0;
    return segments > 0 ? segments : EventPage::kSegmentsPerDay;
}

bool CSceneChangeEventConfig::Load(unsigned int cameraID)
{
    if (!BeginLoad(cameraID) || !ReadLoadedCamera())
    {
        return false;
    }
    m_struSceneRead = m_struScene;
    if (!FinishLoad(kSceneEventKind, SceneSupported()))
    {
        return false;
    }
    ShowSceneEventCfg();
    return true;
}

bool CSceneChangeEventConfig::IsChanged()
{
    if (!RecordComparable(SceneSupported()) || !CurrentCameraEditable())
    {
        return false;
    }
    GetConfigParameters();
    return !EventPage::SameGroupRecords(m_vecScene, m_vecSceneRead) || CopiesOrLinkageChanged();
}

bool CSceneChangeEventConfig::Save()
{
    return SaveCamera(kSceneEventKind, m_bCopyItems[4] || m_bCopyItems[5]);
}

bool CSceneChangeEventConfig::CheckInputValid() const
{
    return true;
}

void CSceneChangeEventConfig::Update()
{
    // A record that could not be read stays locked: a save would have nothing to write.
    if (m_uiCameraID != kNoCamera && m_nLoginID != -1 && SceneSupported() && !m_bRecordUnreadable)
    {
        SetConfigable(HasPermission());
        ShowSceneEventCfg();
    }
}

void CSceneChangeEventConfig::Clear()
{
    // The next show puts the template names back.
    m_ui.m_pcomboBox_SceneSchedule->clear();
    m_ui.m_pcheckBox_Scene->setChecked(false);
    m_ui.m_pCmb_Scene_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidgetSceneAOut->setRowCount(0);
    m_ui.m_pTableWidgetSceneRecord->setRowCount(0);
    m_ui.m_pTableWidgetSceneOther->ClearCheckState();
    m_ui.m_pHSliderSceneSen->setValue(0);
    m_vecCopyCameraIDs.clear();
}

void CSceneChangeEventConfig::Restore()
{
    m_struScene = m_struSceneRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowSceneEventCfg();
}

void CSceneChangeEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Scene->setEnabled(configable);
    OnSceneCheckStateChanged();
    m_bConfigable = true;
}

void CSceneChangeEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxSceneSound, m_struTrigger.TriggerSoundID);
}

void CSceneChangeEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kScenePage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    SaveAndReport(tr("Scene Change Event Configuration"), m_ui.m_pcheckBox_Scene->isChecked(),
                  m_ui.m_pTableWidgetSceneOther->rowCount() == 5,
                  [this]
                  {
                      m_struSceneRead = m_struScene;
                      m_vecSceneRead = m_vecScene;
                  });
}

void CSceneChangeEventConfig::OnCopyto()
{
    ChooseCopies(kScenePage, CEventParamCopy::Event_SceneChange);
}

void CSceneChangeEventConfig::GetRemoteParameters()
{
    if (TakeReadLogin())
    {
        if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfg, m_nLoginID, *m_pDevice, m_uiReadError))
        {
            m_bShowReadError = true;
        }
    }
    else if (m_nLoginID == -1)
    {
        // A device without a login offers no outputs or channels; those of the device read before are not its own.
        m_pDevice->Clear();
    }
    m_pAbility = EventPage::ReadCameraAbility(m_nLoginID, m_nChannel);
    const auto read = [this](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_SCENECHANGE_DETECTION* record)
    { return m_pStreamCfg->GetSceneChangeAlarm(m_nLoginID, condition, record, 1); };
    const auto groupsOf = [this](const tagDAXO_SCENECHANGE_DETECTION& first)
    { return EventPage::GroupCount(first, m_pDevice->LocalOutputs()); };
    EventPage::ReadCameraGroups(m_nLoginID, m_nChannel, EmptySceneRecord(), read, groupsOf, m_vecScene, m_vecSceneRead,
                                m_struScene, {m_uiReadError, m_bRecordUnreadable, m_bShowReadError});
}

bool CSceneChangeEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    const auto write = [&](tagDAXO_CHANNEL_GROUP* condition, tagDAXO_SCENECHANGE_DETECTION* record)
    { return m_pStreamCfg->SetSceneChangeAlarm(target.nLoginID, condition, record, 1); };
    return EventPage::WriteGroupRecords(target.nNo, m_vecScene, write) && !m_vecScene.empty();
}

void CSceneChangeEventConfig::GetConfigParameters()
{
    EventPage::TakeEnableBox(m_ui.m_pcheckBox_Scene->isChecked(), m_struScene, m_struSceneRead);
    if (m_pAbility->stSceneChange.stSensitivity.bSupport)
    {
        m_struScene.bySensitivity =
            EventPage::TakeSensitivity(m_ui.m_pHSliderSceneSen->value(), m_iShownSensitivity, m_byShownSensitivity);
    }
    EventPage::ReadArmSchedule(m_ui.m_pcomboBox_SceneSchedule, kScheduleType, m_bHoliday, m_struScene.struAlarmSched);
    const bool recordLinkage = SceneSupported() && m_pAbility->stSceneChange.bRecordLinkage;
    m_vecScene = EventPage::BuildGroupRecords(m_struScene, m_struSceneRead, m_vecSceneRead, m_pDevice->LocalOutputs(),
                                              m_ui.m_pTableWidgetSceneAOut,
                                              recordLinkage ? m_ui.m_pTableWidgetSceneRecord : nullptr);
    EventPage::ReadClientActions(m_ui.m_pTableWidgetSceneOther, m_ui.m_pComboxSceneSound,
                                 m_ui.m_pCmb_Scene_TriggerCamera, m_struTrigger);
}

void CSceneChangeEventConfig::CopyLocalParameters()
{
    EventPage::CopyClientLinkage(m_vecCopyTargetIDs, kSceneEventKind, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5],
                                 m_pCameraModel, m_failed);
}

void CSceneChangeEventConfig::CopyRemoteParameters()
{
    CopyToEachTarget(
        [&](const ParameterStruct& target)
        {
            tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
            auto record = std::make_unique<tagDAXO_SCENECHANGE_DETECTION>(EmptySceneRecord());
            if (m_pStreamCfg->GetSceneChangeAlarm(target.nLoginID, &condition, record.get(), 1) != 0)
            {
                return false;
            }
            if (m_bCopyItems[0])
            {
                record->byEnable = m_struScene.byEnable;
                if (record->byEnable != 0)
                {
                    record->dwHandleType |= EventPage::kHandleUpload;
                }
            }
            if (m_bCopyItems[1])
            {
                std::memcpy(record->struAlarmSched, m_struScene.struAlarmSched, sizeof(record->struAlarmSched));
            }
            if (m_bCopyItems[3])
            {
                record->bySensitivity = m_struScene.bySensitivity;
            }
            return m_pStreamCfg->SetSceneChangeAlarm(target.nLoginID, &condition, record.get(), 1) >= 0;
        });
}

void CSceneChangeEventConfig::ShowSceneEventCfg()
{
    m_ui.m_pcheckBox_Scene->setChecked(m_struScene.byEnable != 0 &&
                                       (m_struScene.dwHandleType & EventPage::kHandleUpload) != 0);
    const Cravel::ValueRange& sensitivity = m_pAbility->stSceneChange.stSensitivity;
    m_ui.m_plabelSceneSen->setVisible(sensitivity.bSupport);
    m_ui.m_pHSliderSceneSen->setVisible(sensitivity.bSupport);
    m_ui.m_pHSliderSceneSen->SetToolTipVisible(sensitivity.bSupport);
    if (sensitivity.bSupport)
    {
        m_ui.m_pHSliderSceneSen->setRange(sensitivity.iMin, sensitivity.iMax);
        m_ui.m_pHSliderSceneSen->setValue(m_struScene.bySensitivity);
        m_iShownSensitivity = m_ui.m_pHSliderSceneSen->value();
        m_byShownSensitivity = m_struScene.bySensitivity;
    }
    // Whatever the capability says of the schedule, the device keeps one.
    m_ui.m_plabelSceneSchedule->show();
    m_ui.m_pcomboBox_SceneSchedule->show();
    m_ui.m_pBtnTemplate_Scene->show();
    SetArmSchedule();
    m_ui.m_pCmb_Scene_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Scene_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CSceneChangeEventConfig::OnSceneCheckStateChanged()
{
    FollowEnableBox(m_ui.m_pcheckBox_Scene, m_ui.m_pFrameContainer_Scene, m_ui.m_pComboxSceneSound, true);
}

void CSceneChangeEventConfig::SetTriggerAlarmOut()
{
    EventPage::ShowAlarmOutputs(m_ui.m_pTableWidgetSceneAOut, m_pDevice->Linkage(), m_struScene, m_vecSceneRead);
}

void CSceneChangeEventConfig::SetTriggerChanRecord()
{
    if (SceneSupported() && !m_pAbility->stSceneChange.bRecordLinkage)
    {
        m_ui.m_pTableWidgetSceneRecord->hide();
        return;
    }
    m_ui.m_pTableWidgetSceneRecord->show();
    EventPage::DeviceLinkage device = m_pDevice->Linkage();
    device.pLocalOutputs = nullptr;
    device.pIPOutputs = nullptr;
    EventPage::ShowRecordChannels(m_ui.m_pTableWidgetSceneRecord, device, m_vecSceneRead);
}

void CSceneChangeEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidgetSceneOther, m_ui.m_pComboxSceneSound, m_struTrigger);
}

void CSceneChangeEventConfig::SetArmSchedule()
{
    const int segments = SegmentsPerDay();
    EventPage::ShowArmSchedule(m_ui.m_pcomboBox_SceneSchedule, kScheduleType, m_struScene.struAlarmSched, segments);
}

void CSceneChangeEventConfig::UpdateTemplateName()
{
    EventPage::UpdateTemplateNames(m_ui.m_pcomboBox_SceneSchedule, kScheduleType);
}

void CSceneChangeEventConfig::OnEditTemplate()
{
    int chosen = m_ui.m_pcomboBox_SceneSchedule->currentData().toInt();
    if (chosen == EventPage::kCustomSchedule && sender() == m_ui.m_pBtnTemplate_Scene)
    {
        chosen = 0;
    }
    const int segments = SegmentsPerDay();
    m_pScheduleTemplate->ShowScheduleTemplateDlg(kScheduleType, chosen, m_bHoliday, segments);
}

void CSceneChangeEventConfig::OnScheduleComboBoxIndexChanged(int index)
{
    if (m_ui.m_pcomboBox_SceneSchedule->itemData(index).toInt() == EventPage::kCustomSchedule)
    {
        OnEditTemplate();
    }
}

void CSceneChangeEventConfig::OnUpdateTempName(CScheduleDbMgr::ScheduleType /*type*/)
{
    UpdateTemplateName();
}
