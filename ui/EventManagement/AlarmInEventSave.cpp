// Saving, copying and rebooting of the alarm input page.

#include "ui/EventManagement/AlarmInEventConfig.h"
#include "ui/EventManagement/AlarmInEventRecords.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/DeviceConfig/StreamCfgBusiness.h"
#include "ui/EventManagement/CheckTableWidgetEx.h"
#include "ui/EventManagement/EventPageSteps.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventRecordWrite.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/resources/CheckedAlarmInModel.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Plugin/IAlarmInput.h>

#include <Cravel/BasicCapability.h>
#include <DaxoSDK/DaxoAlarmInRecords.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace
{
constexpr int kAlarmInIDRole = 696;
constexpr int kAlarmInTypeRole = 698;
constexpr int kOtherMakerRole = 670;
constexpr auto kAlarmInEvent = tessel::Event::EventType(0);
// Copy choices, in the dialog's order.
constexpr int kCopyEnable = 0;
constexpr int kCopySchedule = 1;
constexpr int kCopyStatus = 2;
constexpr int kCopySensitivity = 3;
constexpr int kCopyClientActions = 4;
constexpr int kCopyCamera = 5;

bool IsDeviceInput(int type)
{
    return type == 0 || type == 1;
}

template <class Record> void Zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

using EventPage::Information;
using EventPage::ListedText;

bool NeedsReboot(const Cravel::BasicCapability& capability)
{
    return capability.iRebootIndicator == 1 || capability.iRebootIndicator == 2;
}

std::unique_ptr<tagDAXO_IPC_AUX_ALARMCFG> ReadAux(Tessel::CStreamCfgBusiness& config, const ParameterStruct& target)
{
    auto alarms = std::make_unique<tagDAXO_IPC_AUX_ALARMCFG>();
    Zero(*alarms);
    if (target.nLoginID == -1 || config.GetAuxAlarmInfo(target.nLoginID, target.nSubNo, alarms.get()) == -1)
    {
        return nullptr;
    }
    return alarms;
}
} // namespace

bool CAlarmInEventConfig::HasErrorItem(unsigned int id) const
{
    return EventPage::HasFailed(m_vecErrorIDs, id);
}

void CAlarmInEventConfig::AddErrorItem(unsigned int id, const QString& name, bool first)
{
    EventPage::AddFailure(m_vecErrorIDs, m_lstErrorItems, id, name, first);
}

bool CAlarmInEventConfig::AnyRemoteCopyItem() const
{
    return m_struCopyItems[kCopyEnable] || m_struCopyItems[kCopySchedule] || m_struCopyItems[kCopyStatus] ||
           m_struCopyItems[kCopySensitivity];
}

void CAlarmInEventConfig::OnBtnSave()
{
    // The right is asked when the save runs: it may have been taken away since the page was opened.
    if (!EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    const int rows = m_ui.m_pTableWidget_AlarmIn_Other->rowCount();
    const bool enabled = m_ui.m_pcheckBox_AlarmIn->isChecked();
    if (m_nAlarmInID == -1 || !IsChanged())
    {
        if (enabled && !IsLinkageCamera(m_struTriggerAction, rows == 5))
        {
            return;
        }
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    if (enabled && !IsLinkageCamera(m_struTriggerAction, rows == 5))
    {
        return;
    }
    m_lstErrorItems.clear();
    m_vecErrorIDs.clear();
    m_lstRebootParams.clear();
    m_vecRebootIDs.clear();
    const unsigned int loadedID = unsigned(m_nAlarmInID);
    Save();

    if (m_lstErrorItems.isEmpty())
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
    }
    else
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(
            ListedText(tr("Alarm Input Event Configuration"), tr("Save failed! Error item:"), m_lstErrorItems),
            m_pParent);
    }

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (!HasErrorItem(loadedID))
    {
        const std::uint8_t status = m_pRecords->struAlarmInCfg.byData[DaxoAlarmIn::kStatus];
        const std::uint8_t savedStatus = m_pRecords->struAlarmInCfgSaved.byData[DaxoAlarmIn::kStatus];
        if (IsDeviceInput(m_nAlarmInType) && NeedsReboot(*m_basicCapability) && status != savedStatus)
        {
            m_lstRebootParams.prepend(m_struParameter);
            m_vecRebootIDs.insert(m_vecRebootIDs.begin(), loadedID);
        }
        m_pRecords->Keep();
        m_struTriggerActionSaved = m_struTriggerAction;
        if (tessel::IAlarmInput* input = FindAlarmInput(loadedID))
        {
            if (facade != nullptr)
            {
                facade->WriteAlarmInputEventConfigLog(input->ToStruct());
            }
        }
    }
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        if (HasErrorItem(target.uiAlarmInID))
        {
            // A target whose copy failed is not rebooted.
            for (std::size_t at = m_vecRebootIDs.size(); at-- > 0;)
            {
                if (m_vecRebootIDs[at] == target.uiAlarmInID)
                {
                    m_vecRebootIDs.erase(m_vecRebootIDs.begin() + std::ptrdiff_t(at));
                    m_lstRebootParams.removeAt(int(at));
                }
            }
        }
        else if (tessel::IAlarmInput* input = FindAlarmInput(target.uiAlarmInID))
        {
            if (facade != nullptr)
            {
                facade->WriteAlarmInputEventConfigLog(input->ToStruct());
            }
        }
    }

    if (!m_lstRebootParams.isEmpty() &&
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Modify the parameter of Alarm Status will take effect after rebooting device, do you want to reboot?"),
            m_pParent, QPixmap()) == 1)
    {
        // One reboot per device login.
        std::set<int> logins;
        QList<ParameterStruct> once;
        std::vector<unsigned int> onceIDs;
        for (int at = 0; at < m_lstRebootParams.size(); ++at)
        {
            if (logins.insert(m_lstRebootParams[at].nLoginID).second)
            {
                once.append(m_lstRebootParams[at]);
                onceIDs.push_back(m_vecRebootIDs[std::size_t(at)]);
            }
        }
        m_lstRebootParams = once;
        m_vecRebootIDs = onceIDs;
        m_lstErrorItems.clear();
        m_vecErrorIDs.clear();
        EventPage::RunWithWaitDialog(m_pParent, [this] { RebootDevices(); });
        if (m_lstErrorItems.isEmpty())
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pParent, false, false, false);
        }
        else
        {
            Information()->ShowInfoAtRightBottomANDAddEvent(
                ListedText(tr("Reboot failed!"), tr("Failed list:"), m_lstErrorItems), m_pParent);
        }
    }
    m_vecCopyAlarmInIDs.clear();
}

bool CAlarmInEventConfig::Save()
{
    m_pAlarmInput = FindAlarmInput(unsigned(m_nAlarmInID));
    if (m_nAlarmInID == -1 || m_pAlarmInput == nullptr)
    {
        return false;
    }
    const unsigned int loadedID = unsigned(m_nAlarmInID);
    m_nLoginID = m_pAlarmInput->GetUserID();
    if (m_nLoginID == -1)
    {
        EventPage::StartDeferredLogin(this, m_pLoginWaitManager, m_bWaitLogin, m_pAlarmInput->GetDeviceGUID());
    }
    m_struParameter = ParameterStruct();
    m_struParameter.nLoginID = m_nLoginID;
    m_struParameter.nNo = m_nAlarmInNo;
    m_struParameter.nSubNo = m_nRelatedChanNo;
    m_struParameter.strName = m_strName;

    // A target that is gone is dropped with its ID; one of another type gets no login and fails its copy.
    m_lstCopyParams.clear();
    m_vecCopyTargets.clear();
    for (unsigned int id : m_vecCopyAlarmInIDs)
    {
        tessel::IAlarmInput* input = FindAlarmInput(id);
        if (input == nullptr)
        {
            continue;
        }
        CopyTarget target;
        target.uiAlarmInID = id;
        target.param.strName = OxelGUIToolkit::ConvertToUnicode(input->GetAlarmInputName().c_str());
        const int type = input->GetAlarmInputType();
        const bool fits = IsDeviceInput(m_nAlarmInType) ? IsDeviceInput(type) : type == m_nAlarmInType;
        if (fits)
        {
            target.param.nLoginID = input->GetUserID();
            target.param.nNo = input->GetAlarmInputNo();
            target.param.nSubNo = input->GetRelatedChannelNo();
        }
        m_lstCopyParams.append(target.param);
        m_vecCopyTargets.push_back(target);
    }

    EventPage::RunWithWaitDialog(m_pParent, [this] { SaveRemoteParameters(); });

    if (!HasErrorItem(loadedID))
    {
        tessel::IAlarmInput* input = FindAlarmInput(loadedID);
        if (input != nullptr && !input->SetEvent(kAlarmInEvent, m_struTriggerAction))
        {
            AddErrorItem(loadedID, m_strName, true);
        }
    }
    if (m_struCopyItems[kCopyClientActions] || m_struCopyItems[kCopyCamera])
    {
        CopyLocalParameters();
    }
    return true;
}

void CAlarmInEventConfig::SaveCurrentRemoteParameters()
{
    // A record that could not be read is never written back over the device's.
    const auto write = [this](const ParameterStruct& parameter) { return SaveDVRRemoteParameters(parameter); };
    if (!EventPage::WriteOwnRecord(m_pLoginWaitManager, m_bWaitLogin, m_nLoginID, !m_bRecordUnread, m_struParameter,
                                   write))
    {
        AddErrorItem(unsigned(m_nAlarmInID), m_strName);
    }
}

void CAlarmInEventConfig::SaveRemoteParameters()
{
    SaveCurrentRemoteParameters();
    if (!m_vecCopyTargets.empty() && AnyRemoteCopyItem())
    {
        CopyRemoteParameters();
    }
}

bool CAlarmInEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    Records& records = *m_pRecords;
    int result = -1;
    if (IsDeviceInput(m_nAlarmInType))
    {
        auto record = std::make_unique<tagDAXO_ALARMINCFG_V40>(records.struAlarmInCfg);
        result = m_pDeviceCfgBusiness->SetAlarmInputParameters(target.nLoginID, target.nNo, record.get());
    }
    else if (m_nAlarmInType == 2)
    {
        result = m_pStreamCfgBusiness->SetSingleWirelessAlarm(target.nLoginID, target.nSubNo, target.nNo,
                                                              &records.struWirelessAlarm);
    }
    else if (m_nAlarmInType == 3)
    {
        result = m_pStreamCfgBusiness->SetCallHelpAlarm(target.nLoginID, target.nSubNo, &records.struCallHelpAlarm);
    }
    if (result < 0)
    {
        return false;
    }
    if (m_bHolidayRead &&
        m_pDeviceCfgBusiness->SetAlarmInputHolidayParameters(target.nLoginID, target.nNo, &records.struHoliday) < 0)
    {
        return false;
    }
    return true;
}

void CAlarmInEventConfig::CopyRemoteParameters()
{
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        m_uiCopyingID = target.uiAlarmInID;
        bool copied = false;
        if (IsDeviceInput(m_nAlarmInType))
        {
            copied = CopySemaphoreAlarmRemoteParams(target.param);
        }
        else if (m_nAlarmInType == 2)
        {
            copied = CopyWirelessAlarmRemoteParams(target.param);
        }
        else if (m_nAlarmInType == 3)
        {
            copied = CopyHelpAlarmRemoteParams(target.param);
        }
        else
        {
            continue;
        }
        if (!copied)
        {
            AddErrorItem(target.uiAlarmInID, target.param.strName);
        }
    }
}

bool CAlarmInEventConfig::CopySemaphoreAlarmRemoteParams(const ParameterStruct& target)
{
    if (target.nLoginID == -1)
    {
        return false;
    }
    auto record = std::make_unique<tagDAXO_ALARMINCFG_V40>();
    auto ipList = std::make_unique<tagDAXO_IPALARMINCFG_V40>();
    Zero(*record);
    Zero(*ipList);
    // A target whose record cannot be read is never written.
    if (m_pDeviceCfgBusiness->GetAlarmInputParameters(target.nLoginID, target.nNo, record.get(), ipList.get()) == -1 ||
        DaxoRecord::Word(record->byData, DaxoAlarmIn::kSize) == 0)
    {
        return false;
    }
    const std::uint8_t* working = m_pRecords->struAlarmInCfg.byData;
    std::uint8_t* bytes = record->byData;
    if (m_struCopyItems[kCopyEnable])
    {
        bytes[DaxoAlarmIn::kEnable] = working[DaxoAlarmIn::kEnable];
        if (bytes[DaxoAlarmIn::kEnable] != 0)
        {
            DaxoRecord::SetWord(bytes, DaxoAlarmIn::kHandleType,
                                DaxoRecord::Word(bytes, DaxoAlarmIn::kHandleType) | EventPage::kHandleUpload);
        }
    }
    if (m_struCopyItems[kCopySchedule])
    {
        std::memcpy(bytes + DaxoAlarmIn::kSchedule, working + DaxoAlarmIn::kSchedule, DaxoAlarmIn::kScheduleBytes);
        DAXO_DEVICECFG_V40 device;
        if (m_pDeviceCfgBusiness->GetDeviceV40Parameters(target.nLoginID, &device) == 0)
        {
            auto holiday = std::make_unique<tagDAXO_HOLIDAY_HANDLE>(m_pRecords->struHoliday);
            m_pDeviceCfgBusiness->SetAlarmInputHolidayParameters(target.nLoginID, target.nNo, holiday.get());
        }
    }
    if (m_struCopyItems[kCopyStatus])
    {
        if (bytes[DaxoAlarmIn::kStatus] != working[DaxoAlarmIn::kStatus])
        {
            bytes[DaxoAlarmIn::kStatus] = working[DaxoAlarmIn::kStatus];
        }
        Cravel::BasicCapability capability{std::string()};
        unsigned int status = 0;
        Cravel::BasicCapability::GetBasicCapability(capability, status, target.nLoginID);
        if (NeedsReboot(capability))
        {
            m_lstRebootParams.append(target);
            m_vecRebootIDs.push_back(m_uiCopyingID);
        }
    }
    return m_pDeviceCfgBusiness->SetAlarmInputParameters(target.nLoginID, target.nNo, record.get()) != -1;
}

bool CAlarmInEventConfig::CopyWirelessAlarmRemoteParams(const ParameterStruct& target)
{
    const std::unique_ptr<tagDAXO_IPC_AUX_ALARMCFG> alarms = ReadAux(*m_pStreamCfgBusiness, target);
    if (alarms == nullptr)
    {
        return false;
    }
    tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG record;
    Zero(record);
    const bool found = AlarmInRecords::FindWireless(*alarms, target.nNo, record);
    // A camera without a record of that number has nothing to take the copy.
    if (!found)
    {
        return false;
    }
    if (m_struCopyItems[kCopyEnable])
    {
        const std::uint8_t enable = m_pRecords->struWirelessAlarm.byData[DaxoWirelessAlarm::kEnable];
        record.byData[DaxoWirelessAlarm::kEnable] = enable;
        if (enable != 0)
        {
            DaxoRecord::SetWord(record.byData, DaxoWirelessAlarm::kHandleType,
                                DaxoRecord::Word(record.byData, DaxoWirelessAlarm::kHandleType) |
                                    EventPage::kHandleUpload);
        }
    }
    return m_pStreamCfgBusiness->SetSingleWirelessAlarm(target.nLoginID, target.nSubNo, target.nNo, &record) != -1;
}

bool CAlarmInEventConfig::CopyHelpAlarmRemoteParams(const ParameterStruct& target)
{
    const std::unique_ptr<tagDAXO_IPC_AUX_ALARMCFG> alarms = ReadAux(*m_pStreamCfgBusiness, target);
    if (alarms == nullptr)
    {
        return false;
    }
    tagDAXO_IPC_CALLHELP_ALARMCFG record;
    Zero(record);
    const bool found = AlarmInRecords::FindCallHelp(*alarms, record);
    if (!found)
    {
        return false;
    }
    if (m_struCopyItems[kCopyEnable])
    {
        const std::uint8_t* working = m_pRecords->struCallHelpAlarm.byData;
        record.byData[DaxoCallHelpAlarm::kEnable] = working[DaxoCallHelpAlarm::kEnable];
        std::uint32_t handle = DaxoRecord::Word(record.byData, DaxoCallHelpAlarm::kHandleType);
        const bool upload = working[DaxoCallHelpAlarm::kEnable] != 0 &&
                            (DaxoRecord::Word(working, DaxoCallHelpAlarm::kHandleType) & EventPage::kHandleUpload) != 0;
        handle = upload ? handle | EventPage::kHandleUpload : handle & ~EventPage::kHandleUpload;
        DaxoRecord::SetWord(record.byData, DaxoCallHelpAlarm::kHandleType, handle);
    }
    return m_pStreamCfgBusiness->SetCallHelpAlarm(target.nLoginID, target.nSubNo, &record) != -1;
}

void CAlarmInEventConfig::CopyLocalParameters()
{
    const bool transDevice = IsTransDevice();
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        if (HasErrorItem(target.uiAlarmInID))
        {
            continue;
        }
        tessel::IAlarmInput* input = FindAlarmInput(target.uiAlarmInID);
        if (input == nullptr)
        {
            continue;
        }
        tessel::TriggerActionStruct action;
        if (!input->GetEvent(action, kAlarmInEvent))
        {
            AddErrorItem(target.uiAlarmInID, target.param.strName);
            continue;
        }
        if (m_struCopyItems[kCopyCamera])
        {
            action.TriggerCameraID = m_struTriggerAction.TriggerCameraID;
        }
        if (m_struCopyItems[kCopyClientActions])
        {
            // The target keeps its own sound.
            action.TriggerAlarmSound = m_struTriggerAction.TriggerAlarmSound;
            action.TriggerSendEmail = m_struTriggerAction.TriggerSendEmail;
            action.TriggerEMap = m_struTriggerAction.TriggerEMap;
            if (!transDevice)
            {
                action.TriggerVideo = m_struTriggerAction.TriggerVideo;
                action.TriggerTVWall = m_struTriggerAction.TriggerTVWall;
            }
            action.TriggerEnable = false;
        }
        if (!input->SetEvent(kAlarmInEvent, action))
        {
            AddErrorItem(target.uiAlarmInID, target.param.strName);
        }
    }
}

void CAlarmInEventConfig::OnCopyto()
{
    if (m_nAlarmInID == -1 || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    CEventParamCopy::Event_Type type = CEventParamCopy::Event_Type(0);
    QString dropped = QStringLiteral("0|1");
    if (IsDeviceInput(m_nAlarmInType))
    {
        type = CEventParamCopy::Event_SemaphoreAlarm;
        dropped = QStringLiteral("2|3");
    }
    else if (m_nAlarmInType == 2)
    {
        type = CEventParamCopy::Event_WirelessAlarm;
        dropped = QStringLiteral("0|1|3");
    }
    else if (m_nAlarmInType == 3)
    {
        type = CEventParamCopy::Event_HelpAlarm;
        dropped = QStringLiteral("0|1|2");
    }
    auto model = std::make_unique<CCheckedAlarmInModel>();
    const auto makers = EventPage::FilterProxy(this, model.get(), 0, kOtherMakerRole, QStringLiteral("0"));
    const auto types = EventPage::FilterProxy(this, makers.get(), 1, kAlarmInTypeRole, dropped);
    const auto others =
        EventPage::FilterProxy(this, types.get(), 1, kAlarmInIDRole, QStringLiteral("^%1$").arg(m_nAlarmInID));
    {
        CEventParamCopy dialog(type, m_strName, m_pParent, true);
        dialog.SetModel(others.get());
        if (dialog.exec() == 1)
        {
            EventPage::TakeCopyChoices(dialog.GetCopyItems(), m_struCopyItems);
            m_vecCopyAlarmInIDs = model->GetCheckedAlarmIns();
        }
    }
    others->setSourceModel(nullptr);
    types->setSourceModel(nullptr);
    makers->setSourceModel(nullptr);
}

void CAlarmInEventConfig::RebootDevices()
{
    for (int at = 0; at < m_lstRebootParams.size(); ++at)
    {
        if (Tessel::CDeviceCfgBusiness::RebootDevice(m_lstRebootParams[at].nLoginID) == -1)
        {
            m_lstErrorItems.append(m_lstRebootParams[at].strName);
        }
    }
}
