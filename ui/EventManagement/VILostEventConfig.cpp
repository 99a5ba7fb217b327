#include "ui/EventManagement/VILostEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventAlarmDevice.h"
#include "ui/EventManagement/EventPlainOutputs.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSchedule.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include "controller/Plugin/ICamera.h"

#include <Cravel/VideoPicAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>
#include <iterator>

namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kVILostPage = 3;
constexpr int kVILostEventKind = 13;
constexpr auto kScheduleType = CScheduleDbMgr::VideoLossSchedule;
constexpr int kHolidayRead = 1244;
constexpr int kHolidayWrite = 1245;
constexpr int kCameraIDRole = 676;
constexpr int kListEntries = int(std::size(DAXO_VILOST_V40().dwRelAlarmOut));

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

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
    : CBaseEventConfig(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()), m_pVILost(std::make_unique<DAXO_VILOST_V40>()),
      m_pVILostRead(std::make_unique<DAXO_VILOST_V40>()),
      m_pAbility(std::make_unique<Cravel::VideoPicAbility>(std::string()))
{
    Zero(*m_pVILost);
    Zero(*m_pVILostRead);
    Zero(m_struHoliday);
    Zero(m_struHolidayRead);

    CPublicClientController* facade = Facade();
    m_pCameraModel = facade != nullptr ? facade->GetEncodeGroupMgrModel() : nullptr;
    if (m_pCameraModel != nullptr)
    {
        connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CVILostEventConfig::OnRowsAboutToBeRemoved);
    }
    connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CVILostEventConfig::OnVideoLossCheckStateChanged);

    m_pTriggerCameraModel = new CCombinationModelWithClearItem(this);
    if (m_pCameraModel != nullptr)
    {
        m_pTriggerCameraModel->AddModel(m_pCameraModel);
    }
    m_ui.m_pCmb_VILost_TriggerCamera->SetLocationModel(m_pTriggerCameraModel);
    m_ui.m_pCmb_VILost_TriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_ui.m_pCmb_VILost_TriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CVILostEventConfig::OnComboBoxTriggerCameraPressed);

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

tessel::ICamera* CVILostEventConfig::CurrentCamera() const
{
    if (m_uiCameraID == kNoCamera || m_pCameraModel == nullptr)
    {
        return nullptr;
    }
    return m_pCameraModel->FindCameraByCameraID(m_uiCameraID);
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

void CVILostEventConfig::StartLogin(tessel::ICamera* camera)
{
    m_bWaitLogin = true;
    if (m_pLoginWaitManager == nullptr)
    {
        m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
    }
    m_pLoginWaitManager->NoWaitLogin(camera->GetDeviceGUID());
}

bool CVILostEventConfig::Load(unsigned int cameraID)
{
    Clear();
    SetConfigable(false);
    m_uiCameraID = cameraID;
    m_pCurCamera = CurrentCamera();
    if (m_pCurCamera == nullptr)
    {
        return false;
    }
    m_bAlarmDevice = m_pCurCamera != nullptr && EventPage::IsAlarmDevice(*m_pCurCamera);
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
    *m_pVILostRead = *m_pVILost;

    m_pCurCamera = CurrentCamera();
    SetConfigable(true);
    // A record that could not be read is never shown as the device's, nor written back.
    if (m_nLoginID != -1 && (!VideoLossSupported() || m_bRecordUnreadable))
    {
        SetConfigable(false);
        return false;
    }
    if (m_pCurCamera != nullptr && m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(kVILostEventKind)))
    {
        m_struTriggerRead = m_struTrigger;
    }
    ShowVILostEventCfg();
    return true;
}

bool CVILostEventConfig::IsChanged()
{
    if (m_uiCameraID == kNoCamera || m_nChannel == -1 || m_nLoginID == -1 || !VideoLossSupported() ||
        m_bRecordUnreadable)
    {
        return false;
    }
    GetConfigParameters();
    return std::memcmp(m_pVILost.get(), m_pVILostRead.get(), sizeof(DAXO_VILOST_V40)) != 0 ||
           !m_vecCopyCameraIDs.empty() || !Same(m_struHoliday, m_struHolidayRead) ||
           !EventPage::SameTriggerAction(m_struTrigger, m_struTriggerRead);
}

bool CVILostEventConfig::Save()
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
        if (camera != nullptr && !camera->SetEvent(tessel::Event::EventType(kVILostEventKind), m_struTrigger))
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

bool CVILostEventConfig::CheckInputValid() const
{
    return true;
}

void CVILostEventConfig::Update()
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera != nullptr && m_nLoginID != -1 && VideoLossSupported() && camera->IsOnline() &&
        camera->GetChannelType() != 2)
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
    const QString title = tr("Video Loss Event Configuration");
    const bool enabled = m_ui.m_pcheckBox_VideoLoss->isChecked();
    const bool fiveRows = m_ui.m_pTableWidget_VILost_Other->rowCount() == 5;
    if (CurrentCamera() == nullptr || !IsChanged())
    {
        if (!enabled || IsLinkageCamera(m_struTrigger, fiveRows))
        {
            EventPage::ReportSave(title, EventPage::CFailedCameras(), m_pParent);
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
    EventPage::ReportSave(title, m_failed, m_pParent);
    if (!m_failed.Contains(cameraID))
    {
        *m_pVILostRead = *m_pVILost;
        m_struHolidayRead = m_struHoliday;
        m_struTriggerRead = m_struTrigger;
    }
    std::vector<unsigned int> logged{cameraID};
    logged.insert(logged.end(), m_vecCopyTargetIDs.begin(), m_vecCopyTargetIDs.end());
    EventPage::WriteEventConfigLogs(logged, m_failed, m_pCameraModel);
    m_vecCopyCameraIDs.clear();
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
}

void CVILostEventConfig::OnCopyto()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kVILostPage || CurrentCamera() == nullptr ||
        !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventParamCopy dialog(CEventParamCopy::Event_VideoLoss, m_strName, m_pParent, true);
    auto* cameras = new CCheckedEncodeGroupModel(&dialog);
    auto* proxy = new OxelGUIToolkit::CSecondarySortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(670);
    proxy->setFilterRegExp(QRegExp(QStringLiteral("0")));
    proxy->SetSecondaryFilterRole(719);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    proxy->setSourceModel(cameras);
    dialog.SetCopyTreeModel(proxy, kCameraIDRole, QRegExp(QStringLiteral("^%1$").arg(m_uiCameraID)));
    if (dialog.exec() == 1)
    {
        const CEventParamCopy::CopyItemStruct items = dialog.GetCopyItems();
        const bool chosen[9] = {items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera,
                                items.bRegionType,  items.bLinkTrigger,  items.bLinkSiren};
        std::copy(std::begin(chosen), std::end(chosen), std::begin(m_bCopyItems));
        m_vecCopyCameraIDs = cameras->GetCheckedCameras();
    }
    proxy->setSourceModel(nullptr);
    delete proxy;
}

void CVILostEventConfig::GetRemoteParameters()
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
        if (!EventPage::ReadDeviceLevelData(*m_pDeviceCfg, login, *m_pDevice, m_uiReadError))
        {
            m_bShowReadError = true;
        }
        m_uiAlarmDeviceOutputs = m_bAlarmDevice ? EventPage::AlarmDeviceOutputCount(login) : 0;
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

void CVILostEventConfig::SaveRemoteParameters()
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
        if (!target->GetEvent(action, tessel::Event::EventType(kVILostEventKind)))
        {
            m_failed.Add(targetID, name);
            continue;
        }
        EventPage::CopyTriggerAction(action, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5]);
        if (!target->SetEvent(tessel::Event::EventType(kVILostEventKind), action))
        {
            m_failed.Add(targetID, name);
        }
    }
}

void CVILostEventConfig::CopyRemoteParameters()
{
    auto record = std::make_unique<DAXO_VILOST_V40>();
    for (int index = 0; index < m_lstCopyParams.size(); ++index)
    {
        const ParameterStruct& target = m_lstCopyParams.at(index);
        const unsigned int targetID = m_vecCopyTargetIDs[std::size_t(index)];
        if (target.nLoginID == -1)
        {
            m_failed.Add(targetID, target.strName);
            continue;
        }
        Zero(*record);
        if (m_pStreamCfg->GetVideoLossParameters(target.nLoginID, target.nNo, record.get()) != 0)
        {
            m_failed.Add(targetID, target.strName);
            continue;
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
        if (m_pStreamCfg->SetVideoLossParameters(target.nLoginID, target.nNo, record.get()) < 0)
        {
            m_failed.Add(targetID, target.strName);
        }
    }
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
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_VideoLoss->isChecked() && HasPermission();
    for (QWidget* child : m_ui.m_pFrameContainer_VILost->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (child != m_ui.m_pComboxVLostSound)
        {
            child->setEnabled(enabled);
        }
    }
}

void CVILostEventConfig::FindRemovedCamera(const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last && m_uiCameraID != kNoCamera; ++row)
    {
        const QModelIndex index = m_pCameraModel->index(row, 0, parent);
        const QVariant id = index.data(kCameraIDRole);
        if (id.isValid() && id.toUInt() == m_uiCameraID)
        {
            m_uiCameraID = kNoCamera;
            m_pCurCamera = nullptr;
            return;
        }
        const int children = m_pCameraModel->rowCount(index);
        if (children > 0)
        {
            FindRemovedCamera(index, 0, children - 1);
        }
    }
}

void CVILostEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pCameraModel != nullptr)
    {
        FindRemovedCamera(parent, first, last);
    }
}

void CVILostEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    if (index.data(257).toString() == QLatin1String("Clear"))
    {
        m_ui.m_pCmb_VILost_TriggerCamera->ClearCurrentIndex();
        m_ui.m_pCmb_VILost_TriggerCamera->HidePupup();
    }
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
