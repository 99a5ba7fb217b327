#include "ui/EventManagement/FaceEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include "controller/Plugin/ICamera.h"

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>

namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kFacePage = 6;
constexpr int kFaceEventKind = 104;
constexpr auto kScheduleType = CScheduleDbMgr::FaceDetectionSchedule;
constexpr int kLocalOutputRecords = 96;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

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

bool SameRecords(const std::vector<tagDAXO_DETECT_FACE>& working, const std::vector<tagDAXO_DETECT_FACE>& read)
{
    for (std::size_t group = 0; group < working.size(); ++group)
    {
        if (group >= read.size() || std::memcmp(&working[group], &read[group], sizeof(tagDAXO_DETECT_FACE)) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace

// The local alarm-output records and the IP alarm-output list, read in one call.
struct CFaceEventConfig::AlarmOutSettings
{
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

CFaceEventConfig::CFaceEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()), m_pAlarmOut(std::make_unique<AlarmOutSettings>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    Zero(m_struDeviceCfg);
    Zero(*m_pAlarmOut);
    m_struFace = EmptyFaceRecord();
    Zero(m_struFaceRead);
    m_struTrigger = tessel::TriggerActionStruct();
    m_struTriggerRead = tessel::TriggerActionStruct();

    CPublicClientController* facade = Facade();
    m_pCameraModel = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (m_pCameraModel != nullptr)
    {
        connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CFaceEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_ui.m_pcheckBox_Face, &QCheckBox::stateChanged, this, &CFaceEventConfig::OnFaceCheckStateChanged);

    m_pTriggerCameraModel = new CCombinationModelWithClearItem(this);
    if (m_pCameraModel != nullptr)
    {
        m_pTriggerCameraModel->AddModel(m_pCameraModel);
    }
    m_ui.m_pCmb_Face_TriggerCamera->SetLocationModel(m_pTriggerCameraModel);
    m_ui.m_pCmb_Face_TriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_ui.m_pCmb_Face_TriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CFaceEventConfig::OnComboBoxTriggerCameraPressed);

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

tessel::ICamera* CFaceEventConfig::CurrentCamera() const
{
    if (m_uiCameraID == kNoCamera || m_pCameraModel == nullptr)
    {
        return nullptr;
    }
    return m_pCameraModel->FindCameraByCameraID(m_uiCameraID);
}

bool CFaceEventConfig::FaceSupported() const
{
    return m_pAbility->stFaceDetection.bSupport;
}

void CFaceEventConfig::StartLogin(tessel::ICamera* camera)
{
    m_bWaitLogin = true;
    if (m_pLoginWaitManager == nullptr)
    {
        m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
    }
    m_pLoginWaitManager->NoWaitLogin(camera->GetDeviceGUID());
}

bool CFaceEventConfig::Load(unsigned int cameraID)
{
    Clear();
    SetConfigable(false);
    m_uiCameraID = cameraID;
    m_pCurCamera = CurrentCamera();
    if (m_pCurCamera == nullptr)
    {
        return false;
    }
    m_strName = QString::fromStdString(m_pCurCamera->GetCameraName());
    m_nChannel = m_pCurCamera->GetChannelNo();
    if (m_nChannel == -1)
    {
        return false;
    }
    m_nDeviceLoginID = m_pCurCamera->GetUserID();
    if (m_nDeviceLoginID == -1)
    {
        StartLogin(m_pCurCamera);
    }
    m_bRecordUnreadable = false;
    m_bShowReadError = false;
    EventPage::RunWithWaitDialog(m_pParent, [this] { GetRemoteParameters(); });
    if (m_bShowReadError)
    {
        CPublicClientController* facade = Facade();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            facade != nullptr ? facade->GetErrorInfoByCode(1, int(m_uiReadError)) : QString(), QString(), QString(),
            this);
    }
    m_struTrigger = tessel::TriggerActionStruct();
    m_struTriggerRead = tessel::TriggerActionStruct();
    m_struFaceRead = m_struFace;

    m_pCurCamera = CurrentCamera();
    SetConfigable(true);
    // A record that could not be read is never shown as the device's, nor written back.
    if (m_nLoginID != -1 && (!FaceSupported() || m_bRecordUnreadable))
    {
        SetConfigable(false);
        return false;
    }
    if (m_pCurCamera != nullptr && m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(kFaceEventKind)))
    {
        m_struTriggerRead = m_struTrigger;
    }
    ShowFaceEventCfg();
    return true;
}

bool CFaceEventConfig::IsChanged()
{
    // A record that could not be read has nothing to compare with and is never written.
    if (m_uiCameraID == kNoCamera || m_nLoginID == -1 || !FaceSupported() || m_bRecordUnreadable)
    {
        return false;
    }
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr || !camera->IsOnline() || camera->GetChannelType() == 2)
    {
        return false;
    }
    GetConfigParameters();
    return !SameRecords(m_vecFace, m_vecFaceRead) || !m_vecCopyCameraIDs.empty() ||
           !EventPage::SameTriggerAction(m_struTrigger, m_struTriggerRead);
}

bool CFaceEventConfig::Save()
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr)
    {
        return false;
    }
    m_nLoginID = camera->GetUserID();
    if (m_nLoginID == -1)
    {
        StartLogin(camera);
    }
    m_struParameter = ParameterStruct();
    m_struParameter.nLoginID = m_nLoginID;
    m_struParameter.nNo = m_nChannel;
    m_struParameter.strName = m_strName;
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
    for (unsigned int targetID : m_vecCopyCameraIDs)
    {
        tessel::ICamera* target = m_pCameraModel->FindCameraByCameraID(targetID);
        if (target == nullptr)
        {
            continue;
        }
        ParameterStruct parameter;
        parameter.nLoginID = target->GetUserID();
        parameter.nNo = target->GetChannelNo();
        parameter.strName = QString::fromStdString(target->GetCameraName());
        m_lstCopyParams.append(parameter);
        m_vecCopyTargetIDs.push_back(targetID);
    }
    const unsigned int cameraID = m_uiCameraID;
    EventPage::RunWithWaitDialog(m_pParent, [this] { SaveRemoteParameters(); });
    if (!m_failed.Contains(cameraID))
    {
        camera = m_pCameraModel->FindCameraByCameraID(cameraID);
        if (camera != nullptr && !camera->SetEvent(tessel::Event::EventType(kFaceEventKind), m_struTrigger))
        {
            m_failed.AddFirst(cameraID, m_strName);
        }
    }
    if (m_bCopyItems[4] || m_bCopyItems[5])
    {
        CopyLocalParameters();
    }
    m_lstErrorItems = m_failed.Names();
    return true;
}

bool CFaceEventConfig::CheckInputValid() const
{
    return true;
}

void CFaceEventConfig::Update()
{
    if (m_uiCameraID != kNoCamera && m_nLoginID != -1 && FaceSupported())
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
    const bool enabled = m_ui.m_pcheckBox_Face->isChecked();
    const bool fiveRows = m_ui.m_pTableWidgetFaceOther->rowCount() == 5;
    if (CurrentCamera() == nullptr || !IsChanged())
    {
        if (!enabled || IsLinkageCamera(m_struTrigger, fiveRows))
        {
            EventPage::ReportSave(tr("Face Detection Event Configuration"), EventPage::CFailedCameras(), m_pParent);
        }
        return;
    }
    if (enabled && !IsLinkageCamera(m_struTrigger, fiveRows))
    {
        return;
    }
    m_failed.Clear();
    m_lstErrorItems.clear();
    const unsigned int cameraID = m_uiCameraID;
    Save();
    EventPage::ReportSave(tr("Face Detection Event Configuration"), m_failed, m_pParent);
    if (!m_failed.Contains(cameraID))
    {
        m_struFaceRead = m_struFace;
        m_struTriggerRead = m_struTrigger;
        m_vecFaceRead = m_vecFace;
    }
    std::vector<unsigned int> logged{cameraID};
    logged.insert(logged.end(), m_vecCopyTargetIDs.begin(), m_vecCopyTargetIDs.end());
    EventPage::WriteEventConfigLogs(logged, m_failed, m_pCameraModel);
    m_vecCopyCameraIDs.clear();
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
}

void CFaceEventConfig::OnCopyto()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kFacePage || CurrentCamera() == nullptr ||
        !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventParamCopy::CopyItemStruct items;
    std::vector<unsigned int> targets;
    if (EventPage::ChooseCopyTargets(CEventParamCopy::Event_Face, m_strName, m_uiCameraID, m_pParent, items, targets))
    {
        const bool chosen[9] = {items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera,
                                items.bRegionType,  items.bLinkTrigger,  items.bLinkSiren};
        std::copy(std::begin(chosen), std::end(chosen), std::begin(m_bCopyItems));
        m_vecCopyCameraIDs = targets;
    }
}

void CFaceEventConfig::GetRemoteParameters()
{
    int login = m_nDeviceLoginID;
    bool loginFailed = false;
    if (m_bWaitLogin)
    {
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
        loginFailed = login == -1;
    }
    const int previous = m_nLoginID;
    m_nLoginID = login;
    if (login != previous && !loginFailed)
    {
        Zero(m_struDeviceCfg);
        m_pDeviceCfg->GetDeviceV40Parameters(login, &m_struDeviceCfg);
        m_vecIPParaCfg.clear();
        if (m_struDeviceCfg.byData[131] != 0 || m_struDeviceCfg.byData[170] != 0)
        {
            auto first = std::make_unique<tagDAXO_IPPARACFG_V40>();
            Zero(*first);
            if (m_pDeviceCfg->GetGroupIPParametersV40(login, 0, first.get()) != 0)
            {
                m_uiReadError = DAXO_GetLastError();
                m_bShowReadError = true;
            }
            else
            {
                m_vecIPParaCfg.push_back(*first);
                const int groups = EventPage::IPGroupCount(first->GroupNum());
                for (int group = 1; group < groups; ++group)
                {
                    Zero(*first);
                    if (m_pDeviceCfg->GetGroupIPParametersV40(login, group, first.get()) == 0)
                    {
                        m_vecIPParaCfg.push_back(*first);
                    }
                }
            }
        }
        Zero(*m_pAlarmOut);
        m_pDeviceCfg->GetAlarmOutputV40Settings(login, m_pAlarmOut->struLocal, &m_pAlarmOut->struIP, nullptr);
    }
    m_pAbility = std::make_unique<Cravel::EventAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::EventAbility::GetEventAbility(*m_pAbility, status, m_nLoginID, unsigned(m_nChannel));
    }

    m_vecFace.clear();
    m_vecFaceRead.clear();
    m_struFace = EmptyFaceRecord();
    if (m_nLoginID == -1)
    {
        return;
    }
    tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(m_nChannel, 0);
    auto record = std::make_unique<tagDAXO_DETECT_FACE>(EmptyFaceRecord());
    if (m_pStreamCfg->GetFaceDetectAlarm(m_nLoginID, &condition, record.get(), 1) != 0)
    {
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
        return;
    }
    m_vecFace.push_back(*record);
    m_vecFaceRead.push_back(*record);
    m_struFace = *record;
    const int groups = EventPage::GroupCount(m_struFace, m_struDeviceCfg.AlarmOutNum());
    for (int group = 1; group < groups; ++group)
    {
        condition = EventPage::GroupCondition(m_nChannel, group);
        *record = EmptyFaceRecord();
        if (m_pStreamCfg->GetFaceDetectAlarm(m_nLoginID, &condition, record.get(), 1) != 0)
        {
            m_bRecordUnreadable = true;
            m_uiReadError = DAXO_GetLastError();
            m_bShowReadError = true;
        }
        m_vecFace.push_back(*record);
        m_vecFaceRead.push_back(*record);
    }
}

void CFaceEventConfig::SaveRemoteParameters()
{
    int login = m_nLoginID;
    if (m_bWaitLogin)
    {
        login = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
    }
    if (login == -1 || m_bRecordUnreadable)
    {
        m_failed.Add(m_uiCameraID, m_strName);
    }
    else
    {
        m_struParameter.nLoginID = login;
        if (!SaveDVRRemoteParameters(m_struParameter))
        {
            m_failed.Add(m_uiCameraID, m_strName);
        }
    }
    if (!m_lstCopyParams.isEmpty() && (m_bCopyItems[0] || m_bCopyItems[1] || m_bCopyItems[2] || m_bCopyItems[3]))
    {
        CopyRemoteParameters();
    }
}

bool CFaceEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    for (std::size_t group = 0; group < m_vecFace.size(); ++group)
    {
        tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, int(group));
        auto record = std::make_unique<tagDAXO_DETECT_FACE>(m_vecFace[group]);
        if (m_pStreamCfg->SetFaceDetectAlarm(target.nLoginID, &condition, record.get(), 1) < 0)
        {
            return false;
        }
    }
    return !m_vecFace.empty();
}

void CFaceEventConfig::GetConfigParameters()
{
    if (m_ui.m_pcheckBox_Face->isChecked())
    {
        m_struFace.byEnable = 1;
        m_struFace.dwHandleType |= EventPage::kHandleUpload;
    }
    else if (m_struFaceRead.byEnable != 0 && (m_struFaceRead.dwHandleType & EventPage::kHandleUpload) != 0)
    {
        m_struFace.byEnable = 0;
    }
    m_struFace.byEnableDisplay = m_ui.m_pcheckBoxFaceDis->isChecked() ? 1 : 0;
    if (m_pAbility->stFaceDetection.stSensitivity.bSupport)
    {
        m_struFace.bySensitivity = static_cast<std::uint8_t>(m_ui.m_pHSliderFaceSen->value());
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
    for (unsigned int targetID : m_vecCopyTargetIDs)
    {
        tessel::ICamera* target =
            m_failed.Contains(targetID) ? nullptr : m_pCameraModel->FindCameraByCameraID(targetID);
        if (target == nullptr)
        {
            continue;
        }
        const QString name = QString::fromStdString(target->GetCameraName());
        tessel::TriggerActionStruct action;
        if (!target->GetEvent(action, tessel::Event::EventType(kFaceEventKind)))
        {
            m_failed.Add(targetID, name);
            continue;
        }
        EventPage::CopyTriggerAction(action, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5]);
        if (!target->SetEvent(tessel::Event::EventType(kFaceEventKind), action))
        {
            m_failed.Add(targetID, name);
        }
    }
}

void CFaceEventConfig::CopyRemoteParameters()
{
    for (int index = 0; index < m_lstCopyParams.size(); ++index)
    {
        const ParameterStruct& target = m_lstCopyParams.at(index);
        const unsigned int targetID = m_vecCopyTargetIDs[std::size_t(index)];
        if (target.nLoginID == -1)
        {
            m_failed.Add(targetID, target.strName);
            continue;
        }
        tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, 0);
        auto record = std::make_unique<tagDAXO_DETECT_FACE>(EmptyFaceRecord());
        if (m_pStreamCfg->GetFaceDetectAlarm(target.nLoginID, &condition, record.get(), 1) != 0)
        {
            m_failed.Add(targetID, target.strName);
            continue;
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
        if (m_pStreamCfg->SetFaceDetectAlarm(target.nLoginID, &condition, record.get(), 1) < 0)
        {
            m_failed.Add(targetID, target.strName);
        }
    }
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
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_Face->isChecked() && HasPermission();
    for (QWidget* child : m_ui.m_pFrameContainer_Face->findChildren<QWidget*>())
    {
        if (child != m_ui.m_pComboxFaceSound && !m_ui.m_pComboxFaceSound->isAncestorOf(child))
        {
            child->setEnabled(enabled);
        }
    }
}

void CFaceEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pCameraModel != nullptr && m_uiCameraID != kNoCamera &&
        EventPage::RowsHoldCamera(m_pCameraModel, parent, first, last, m_uiCameraID))
    {
        m_uiCameraID = kNoCamera;
        m_pCurCamera = nullptr;
    }
}

void CFaceEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    if (index.data(257).toString() == QLatin1String("Clear"))
    {
        m_ui.m_pCmb_Face_TriggerCamera->ClearCurrentIndex();
        m_ui.m_pCmb_Face_TriggerCamera->HidePupup();
    }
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
