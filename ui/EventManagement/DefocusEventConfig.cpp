#include "ui/EventManagement/DefocusEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventChannelGroups.h"
#include "ui/EventManagement/EventDeviceLevel.h"
#include "ui/EventManagement/EventLinkageTables.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/resources/CheckedEncodeGroupModel.h"
#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"
#include "ui_EventManagement.h"

#include "controller/Plugin/ICamera.h"
#include "controller/Plugin/PluginManager.h"

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/Slider.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cstring>
#include <new>

namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kDefocusPage = 5;
constexpr int kDefocusEventKind = 103;
constexpr int kCameraIDRole = 676;

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

void ClearOutputs(tagDAXO_VCA_DEFOCUSPARAM& record)
{
    record.dwRelAlarmOutChanNum = 0;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), EventPage::kFreeEntry);
}

tagDAXO_VCA_DEFOCUSPARAM EmptyDefocusRecord()
{
    tagDAXO_VCA_DEFOCUSPARAM record;
    std::memset(&record, 0, sizeof(record));
    ClearOutputs(record);
    return record;
}

bool SameRecords(const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& working,
                 const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& read)
{
    if (working.size() != read.size())
    {
        return false;
    }
    for (std::size_t group = 0; group < working.size(); ++group)
    {
        if (std::memcmp(&working[group], &read[group], sizeof(tagDAXO_VCA_DEFOCUSPARAM)) != 0)
        {
            return false;
        }
    }
    return true;
}

// Marks of a record's output lists as row flags: number n marks output n - 1.
std::vector<bool> LinkedOutputs(const std::vector<tagDAXO_VCA_DEFOCUSPARAM>& groups, int count)
{
    std::vector<bool> linked(EventPage::kOutputFlags, false);
    for (int group = 0; group < count && group < int(groups.size()); ++group)
    {
        EventPage::MarkLinked(linked, groups[std::size_t(group)].dwRelAlarmOut);
    }
    return linked;
}
} // namespace

CDefocusEventConfig::CDefocusEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame), m_pStreamCfg(std::make_unique<Tessel::CStreamCfgBusiness>()),
      m_pDeviceCfg(std::make_unique<Tessel::CDeviceCfgBusiness>()),
      m_pDevice(std::make_unique<EventPage::DeviceLevelData>()),
      m_pAbility(std::make_unique<Cravel::EventAbility>(std::string()))
{
    m_struDefocus = EmptyDefocusRecord();
    std::memset(&m_struDefocusRead, 0, sizeof(m_struDefocusRead));

    tessel::CPluginManager* plugins = Tamber::CSingleton<tessel::CPluginManager>::Instance();
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.bResourceFolder = false;
    param.bCamera = true;
    m_pCameraModel =
        new Vistrel::CEncodeLogicModel(plugins != nullptr ? plugins->GetIGroupManager() : nullptr, this, param);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CDefocusEventConfig::OnRowsAboutToBeRemoved);
    connect(m_ui.m_pcheckBox_Defocus, &QCheckBox::stateChanged, this, &CDefocusEventConfig::OnDefocusCheckStateChanged);

    m_pTriggerCameraModel = new CCombinationModelWithClearItem(this);
    m_pTriggerCameraModel->AddModel(m_pCameraModel);
    m_ui.m_pCmb_Defocus_TriggerCamera->SetLocationModel(m_pTriggerCameraModel);
    m_ui.m_pCmb_Defocus_TriggerCamera->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_ui.m_pCmb_Defocus_TriggerCamera, &CGroupComboBox::SignalPressed, this,
            &CDefocusEventConfig::OnComboBoxTriggerCameraPressed);

    m_ui.m_pTableWidgetDefocusAOut->SetHeaderLabel(0, tr("Alarm Output Linkage"));
    m_ui.m_pTableWidgetDefocusOther->SetHeaderLabel(0, tr("Client Action Linkage"));

    SetConfigable(false);
}

CDefocusEventConfig::~CDefocusEventConfig() = default;

tessel::ICamera* CDefocusEventConfig::CurrentCamera() const
{
    if (m_uiCameraID == kNoCamera || m_pCameraModel == nullptr)
    {
        return nullptr;
    }
    return m_pCameraModel->FindCameraByCameraID(m_uiCameraID);
}

bool CDefocusEventConfig::DefocusSupported() const
{
    return m_pAbility->stDefocus.bSupport;
}

int CDefocusEventConfig::GroupsOf(const tagDAXO_VCA_DEFOCUSPARAM& record) const
{
    return EventPage::OutputGroups(record, m_pDevice->LocalOutputs());
}

void CDefocusEventConfig::StartLogin(tessel::ICamera* camera)
{
    m_bWaitLogin = true;
    if (m_pLoginWaitManager == nullptr)
    {
        m_pLoginWaitManager = new Vistrel::CDeviceLoginWaitManager(this);
    }
    m_pLoginWaitManager->NoWaitLogin(camera->GetDeviceGUID());
}

bool CDefocusEventConfig::Load(unsigned int cameraID)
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
    m_struDefocusRead = m_struDefocus;

    m_pCurCamera = CurrentCamera();
    SetConfigable(true);
    // A record that could not be read is never shown as the device's, nor written back.
    if (m_nLoginID != -1 && (!DefocusSupported() || m_bRecordUnreadable))
    {
        SetConfigable(false);
        return false;
    }
    if (m_pCurCamera != nullptr && m_pCurCamera->GetEvent(m_struTrigger, tessel::Event::EventType(kDefocusEventKind)))
    {
        m_struTriggerRead = m_struTrigger;
    }
    ShowDefocusEventCfg();
    return true;
}

bool CDefocusEventConfig::IsChanged()
{
    if (m_uiCameraID == kNoCamera || m_nLoginID == -1 || !DefocusSupported() || m_bRecordUnreadable)
    {
        return false;
    }
    tessel::ICamera* camera = CurrentCamera();
    if (camera == nullptr || !camera->IsOnline() || camera->GetChannelType() == 2)
    {
        return false;
    }
    GetConfigParameters();
    return !SameRecords(m_vecDefocus, m_vecDefocusRead) || !m_vecCopyCameraIDs.empty() ||
           !EventPage::SameTriggerAction(m_struTrigger, m_struTriggerRead);
}

bool CDefocusEventConfig::Save()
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
        if (camera != nullptr && !camera->SetEvent(tessel::Event::EventType(kDefocusEventKind), m_struTrigger))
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

bool CDefocusEventConfig::CheckInputValid() const
{
    return true;
}

void CDefocusEventConfig::Update()
{
    tessel::ICamera* camera = CurrentCamera();
    if (camera != nullptr && m_nLoginID != -1 && DefocusSupported() && camera->IsOnline() &&
        camera->GetChannelType() != 2)
    {
        SetConfigable(HasPermission());
        ShowDefocusEventCfg();
    }
}

void CDefocusEventConfig::Clear()
{
    // The slider keeps its value.
    m_ui.m_pcheckBox_Defocus->setChecked(false);
    m_ui.m_pCmb_Defocus_TriggerCamera->ClearCurrentIndex();
    m_ui.m_pTableWidgetDefocusAOut->setRowCount(0);
    m_ui.m_pTableWidgetDefocusOther->ClearCheckState();
    m_vecCopyCameraIDs.clear();
}

void CDefocusEventConfig::Restore()
{
    m_struDefocus = m_struDefocusRead;
    m_struTrigger = m_struTriggerRead;
    m_vecCopyCameraIDs.clear();
    ShowDefocusEventCfg();
}

void CDefocusEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pcheckBox_Defocus->setEnabled(configable);
    OnDefocusCheckStateChanged();
    m_bConfigable = true;
}

void CDefocusEventConfig::UpdateAlarmSound()
{
    EventPage::SelectSound(m_ui.m_pComboxDefoucsSound, m_struTrigger.TriggerSoundID);
}

void CDefocusEventConfig::OnBtnSave()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kDefocusPage || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    const QString title = tr("Defocus Info Event Configuration");
    const bool enabled = m_ui.m_pcheckBox_Defocus->isChecked();
    const bool fiveRows = m_ui.m_pTableWidgetDefocusOther->rowCount() == 5;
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
        m_struDefocusRead = m_struDefocus;
        m_struTriggerRead = m_struTrigger;
        m_vecDefocusRead = m_vecDefocus;
    }
    std::vector<unsigned int> logged{cameraID};
    logged.insert(logged.end(), m_vecCopyTargetIDs.begin(), m_vecCopyTargetIDs.end());
    EventPage::WriteEventConfigLogs(logged, m_failed, m_pCameraModel);
    m_vecCopyCameraIDs.clear();
    m_lstCopyParams.clear();
    m_vecCopyTargetIDs.clear();
}

void CDefocusEventConfig::OnCopyto()
{
    if (m_ui.m_pStackedWidgetCameraEvent->currentIndex() != kDefocusPage || CurrentCamera() == nullptr ||
        !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventParamCopy dialog(CEventParamCopy::Event_Defocus, m_strName, m_pParent, true);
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

void CDefocusEventConfig::GetRemoteParameters()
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
    }
    m_pAbility = std::make_unique<Cravel::EventAbility>(std::string());
    if (m_nLoginID != -1)
    {
        unsigned int status = 0;
        Cravel::EventAbility::GetEventAbility(*m_pAbility, status, m_nLoginID, unsigned(m_nChannel));
    }

    m_vecDefocus.clear();
    m_vecDefocusRead.clear();
    m_struDefocus = EmptyDefocusRecord();
    if (m_nLoginID == -1)
    {
        return;
    }
    tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(m_nChannel, 0);
    auto record = std::make_unique<tagDAXO_VCA_DEFOCUSPARAM>(EmptyDefocusRecord());
    if (m_pStreamCfg->GetDefocusDetection(m_nLoginID, &condition, record.get(), 1) != 0)
    {
        m_bRecordUnreadable = true;
        m_uiReadError = DAXO_GetLastError();
        m_bShowReadError = true;
        return;
    }
    m_vecDefocus.push_back(*record);
    m_vecDefocusRead.push_back(*record);
    m_struDefocus = *record;
    const int groups = GroupsOf(m_struDefocus);
    for (int group = 1; group < groups; ++group)
    {
        condition = EventPage::GroupCondition(m_nChannel, group);
        *record = EmptyDefocusRecord();
        if (m_pStreamCfg->GetDefocusDetection(m_nLoginID, &condition, record.get(), 1) != 0)
        {
            m_bRecordUnreadable = true;
            m_uiReadError = DAXO_GetLastError();
            m_bShowReadError = true;
        }
        m_vecDefocus.push_back(*record);
        m_vecDefocusRead.push_back(*record);
    }
}

void CDefocusEventConfig::SaveRemoteParameters()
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

bool CDefocusEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    for (std::size_t group = 0; group < m_vecDefocus.size(); ++group)
    {
        tagDAXO_CHANNEL_GROUP condition = EventPage::GroupCondition(target.nNo, int(group));
        auto record = std::make_unique<tagDAXO_VCA_DEFOCUSPARAM>(m_vecDefocus[group]);
        if (m_pStreamCfg->SetDefocusDetection(target.nLoginID, &condition, record.get(), 1) < 0)
        {
            return false;
        }
    }
    return true;
}

void CDefocusEventConfig::GetConfigParameters()
{
    if (m_ui.m_pcheckBox_Defocus->isChecked())
    {
        m_struDefocus.byEnable = 1;
        m_struDefocus.dwHandleType |= EventPage::kHandleUpload;
    }
    else if (m_struDefocus.byEnable != 0 && (m_struDefocus.dwHandleType & EventPage::kHandleUpload) != 0)
    {
        m_struDefocus.byEnable = 0;
    }
    if (m_pAbility->stDefocus.stSensitivity.bSupport && m_ui.m_pSliderDefoucsSen->value() != m_iShownSensitivity)
    {
        m_struDefocus.bySensitivity = static_cast<std::uint8_t>(m_ui.m_pSliderDefoucsSen->value() & 0xFF);
    }

    const int groups = std::min(GroupsOf(m_struDefocus), EventPage::kMaxOutputGroups);
    std::vector<EventPage::GroupList> lists;
    try
    {
        lists = EventPage::CheckedLists(m_ui.m_pTableWidgetDefocusAOut, groups);
    }
    catch (const std::bad_alloc&)
    {
        qDebug() << "Fialed to alloc DWORD[MAX_CHANNUM_V30]";
        return;
    }
    bool anyChecked = false;
    for (const EventPage::GroupList& list : lists)
    {
        anyChecked = anyChecked || list.dwCount != 0;
    }
    // Bit 0x08 follows the outputs: set with one, cleared when the read record linked some and none is left;
    // nothing checked on a record without the bit keeps the device's lists.
    bool keepOutputs = false;
    if (anyChecked)
    {
        m_struDefocus.dwHandleType |= EventPage::kHandleAlarmOut;
    }
    else if ((m_struDefocusRead.dwHandleType & EventPage::kHandleAlarmOut) != 0)
    {
        if (m_struDefocusRead.dwRelAlarmOutChanNum != 0)
        {
            m_struDefocus.dwHandleType &= ~EventPage::kHandleAlarmOut;
        }
    }
    else
    {
        keepOutputs = true;
    }
    std::vector<tagDAXO_VCA_DEFOCUSPARAM> built;
    for (int group = 0; group < groups; ++group)
    {
        tagDAXO_VCA_DEFOCUSPARAM each = m_struDefocus;
        const tagDAXO_VCA_DEFOCUSPARAM* kept =
            group < int(m_vecDefocusRead.size()) ? &m_vecDefocusRead[std::size_t(group)] : nullptr;
        ClearOutputs(each);
        if (keepOutputs)
        {
            if (kept != nullptr)
            {
                each.dwRelAlarmOutChanNum = kept->dwRelAlarmOutChanNum;
                std::copy(std::begin(kept->dwRelAlarmOut), std::end(kept->dwRelAlarmOut), each.dwRelAlarmOut);
            }
        }
        else
        {
            each.dwRelAlarmOutChanNum = lists[std::size_t(group)].dwCount;
            std::copy(lists[std::size_t(group)].entries.begin(), lists[std::size_t(group)].entries.end(),
                      each.dwRelAlarmOut);
        }
        built.push_back(each);
    }
    if (!built.empty())
    {
        m_struDefocus = built.front();
    }
    m_vecDefocus = built;
    EventPage::ReadClientActions(m_ui.m_pTableWidgetDefocusOther, m_ui.m_pComboxDefoucsSound,
                                 m_ui.m_pCmb_Defocus_TriggerCamera, m_struTrigger);
}

void CDefocusEventConfig::CopyLocalParameters()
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
        if (!target->GetEvent(action, tessel::Event::EventType(kDefocusEventKind)))
        {
            m_failed.Add(targetID, name);
            continue;
        }
        EventPage::CopyTriggerAction(action, m_struTrigger, m_bCopyItems[4], m_bCopyItems[5]);
        if (!target->SetEvent(tessel::Event::EventType(kDefocusEventKind), action))
        {
            m_failed.Add(targetID, name);
        }
    }
}

void CDefocusEventConfig::CopyRemoteParameters()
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
        auto record = std::make_unique<tagDAXO_VCA_DEFOCUSPARAM>(EmptyDefocusRecord());
        if (m_pStreamCfg->GetDefocusDetection(target.nLoginID, &condition, record.get(), 1) != 0)
        {
            m_failed.Add(targetID, target.strName);
            continue;
        }
        if (m_bCopyItems[0])
        {
            record->byEnable = m_struDefocus.byEnable;
            if (record->byEnable != 0)
            {
                record->dwHandleType |= EventPage::kHandleUpload;
            }
        }
        if (m_bCopyItems[3])
        {
            record->bySensitivity = m_struDefocus.bySensitivity;
        }
        if (m_pStreamCfg->SetDefocusDetection(target.nLoginID, &condition, record.get(), 1) < 0)
        {
            m_failed.Add(targetID, target.strName);
        }
    }
}

void CDefocusEventConfig::ShowDefocusEventCfg()
{
    m_ui.m_pcheckBox_Defocus->setChecked(m_struDefocus.byEnable != 0 &&
                                         (m_struDefocus.dwHandleType & EventPage::kHandleUpload) != 0);
    const Cravel::ValueRange& sensitivity = m_pAbility->stDefocus.stSensitivity;
    m_ui.m_plabelDefoucsSen->setVisible(sensitivity.bSupport);
    m_ui.m_pSliderDefoucsSen->setVisible(sensitivity.bSupport);
    m_ui.m_pSliderDefoucsSen->SetToolTipVisible(sensitivity.bSupport);
    if (sensitivity.bSupport)
    {
        m_ui.m_pSliderDefoucsSen->setRange(sensitivity.iMin, sensitivity.iMax);
        m_ui.m_pSliderDefoucsSen->setValue(m_struDefocus.bySensitivity);
        m_iShownSensitivity = m_ui.m_pSliderDefoucsSen->value();
    }
    m_ui.m_pCmb_Defocus_TriggerCamera->ClearCurrentIndex();
    EventPage::SelectLinkedCamera(m_ui.m_pCmb_Defocus_TriggerCamera, m_struTrigger.TriggerCameraID);
    SetTriggerAlarmOut();
    SetOtherLinkage();
}

void CDefocusEventConfig::OnDefocusCheckStateChanged()
{
    const bool enabled = m_bConfigable && m_ui.m_pcheckBox_Defocus->isChecked() && HasPermission();
    for (QWidget* child : m_ui.m_pFrameContainer_Defocus->findChildren<QWidget*>())
    {
        if (child != m_ui.m_pComboxDefoucsSound && !m_ui.m_pComboxDefoucsSound->isAncestorOf(child))
        {
            child->setEnabled(enabled);
        }
    }
}

void CDefocusEventConfig::FindRemovedCamera(const QModelIndex& parent, int first, int last)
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

void CDefocusEventConfig::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    FindRemovedCamera(parent, first, last);
}

void CDefocusEventConfig::OnComboBoxTriggerCameraPressed(const QModelIndex& index)
{
    if (index.data(257).toString() == QLatin1String("Clear"))
    {
        m_ui.m_pCmb_Defocus_TriggerCamera->ClearCurrentIndex();
        m_ui.m_pCmb_Defocus_TriggerCamera->HidePupup();
    }
}

void CDefocusEventConfig::SetTriggerAlarmOut()
{
    const int groups = m_struDefocus.dwMaxRelAlarmOutChanNum != 0 ? GroupsOf(m_struDefocus) : 0;
    EventPage::FillAlarmOutTable(m_ui.m_pTableWidgetDefocusAOut, m_pDevice->Linkage(),
                                 LinkedOutputs(m_vecDefocusRead, groups),
                                 (m_struDefocus.dwHandleType & EventPage::kHandleAlarmOut) != 0);
}

void CDefocusEventConfig::SetOtherLinkage()
{
    EventPage::ShowClientActions(m_ui.m_pTableWidgetDefocusOther, m_ui.m_pComboxDefoucsSound, m_struTrigger);
}
