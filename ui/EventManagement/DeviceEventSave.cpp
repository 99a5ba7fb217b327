// Saving and copying of the exception page.

#include "ui/EventManagement/DeviceEventConfig.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/EventManagement/DeviceEventBlocks.h"
#include "ui/EventManagement/EventPageSteps.h"
#include "ui/EventManagement/EventPageWorker.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/EventSaveFlow.h"
#include "ui/resources/CheckedDeviceModel.h"
#include "ui/resources/DeviceCombinationModel.h"
#include "ui_EventManagement.h"

#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceKindRole = 709;
constexpr int kDeviceGUIDRole = 715;
constexpr int kDeviceNode = 90;
constexpr int kDeviceOfflineEvent = 36;
// Copy choices, in the dialog's order.
constexpr int kCopyEnable = 0;
constexpr int kCopyClientActions = 4;
constexpr int kCopyCamera = 5;

using EventPage::Information;

tessel::IAbstractNorvDevice* Norv(tessel::IAbstractDevice* device)
{
    return dynamic_cast<tessel::IAbstractNorvDevice*>(device);
}

bool SetDeviceEvent(tessel::IAbstractDevice* device, int type, const tessel::TriggerActionStruct& action)
{
    tessel::IAbstractNorvDevice* norv = Norv(device);
    return norv != nullptr && norv->SetEvent(tessel::Event::EventType(type), action);
}
} // namespace

bool CDeviceEventConfig::HasErrorItem(const std::string& guid) const
{
    return EventPage::HasFailed(m_vecErrorGUIDs, guid);
}

void CDeviceEventConfig::AddErrorItem(const std::string& guid, const QString& name, bool first)
{
    EventPage::AddFailure(m_vecErrorGUIDs, m_lstErrorItems, guid, name, first);
}

void CDeviceEventConfig::OnBtnSave()
{
    // The right is asked when the save runs: it may have been taken away since the page was opened.
    if (!EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    if (m_pDevice == nullptr || !IsChanged())
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
        return;
    }
    if (!CheckInputValid())
    {
        return;
    }
    m_lstErrorItems.clear();
    m_vecErrorGUIDs.clear();
    const std::string loadedGUID = m_strDeviceGUID;
    Save();

    const bool failed = !m_lstErrorItems.isEmpty();
    if (!failed)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false, false, false);
    }
    else
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(
            EventPage::ListedText(tr("Device Event Configuration"), tr("Save failed! Error item:"), m_lstErrorItems),
            m_pParent);
    }

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    auto log = [facade, this](const std::string& guid)
    {
        DeviceFacts facts;
        if (facade != nullptr && DeviceRecord(FindDevice(guid), facts))
        {
            facade->WriteServerExceptionEventConfigLog(facts.strName, facts.eCategory);
        }
    };
    if (!HasErrorItem(loadedGUID))
    {
        if (m_bMatrix)
        {
            m_pBlocks->struMatrixAlarmSaved = m_pBlocks->struMatrixAlarm;
        }
        else
        {
            m_pBlocks->struExceptionSaved = m_pBlocks->struException;
        }
        m_mapClientActionSaved = m_mapClientAction;
        log(loadedGUID);
    }
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        if (!HasErrorItem(target.strGUID))
        {
            log(target.strGUID);
        }
    }
    m_vecCopyDeviceGUIDs.clear();
    m_vecCopyTargets.clear();
    if (failed)
    {
        // The form shows the values as the devices hold them.
        Restore();
    }
}

bool CDeviceEventConfig::Save()
{
    DeviceFacts facts;
    if (m_pDevice == nullptr || !DeviceRecord(LoadedDevice(), facts))
    {
        return false;
    }
    m_nLoginID = facts.iUserID;
    if (m_nLoginID == -1)
    {
        EventPage::StartDeferredLogin(this, m_pLoginWaitManager, m_bWaitLogin, facts.strGUID);
    }
    m_struParameter = ParameterStruct();
    m_struParameter.nLoginID = m_nLoginID;
    m_struParameter.strName = m_strName;

    // A target that is gone is dropped with its GUID.
    m_lstCopyParams.clear();
    m_vecCopyTargets.clear();
    for (const std::string& guid : m_vecCopyDeviceGUIDs)
    {
        DeviceFacts target;
        if (!DeviceRecord(FindDevice(guid), target))
        {
            continue;
        }
        CopyTarget copy;
        copy.strGUID = guid;
        copy.param.nLoginID = target.iUserID;
        copy.param.strName = OxelGUIToolkit::ConvertToUnicode(target.strName.c_str());
        m_lstCopyParams.append(copy.param);
        m_vecCopyTargets.push_back(copy);
    }

    // The type being edited: while a type change asks to save, the combo already shows the next one.
    const int type = m_nExceptionType;
    if (type == CLIENT_DEVICE_OFFLINE && !m_bMatrix)
    {
        // Kept on the client only: nothing goes to the device.
        if (!SetDeviceEvent(LoadedDevice(), kDeviceOfflineEvent, ClientAction(type)))
        {
            AddErrorItem(m_strDeviceGUID, m_strName, true);
        }
    }
    else
    {
        EventPage::RunWithWaitDialog(m_pParent, [this] { SaveRemoteParameters(); });
        // A device gone meanwhile fails its writes.
        tessel::IAbstractDevice* device = LoadedDevice();
        if (!HasErrorItem(m_strDeviceGUID))
        {
            for (int row = 0; row < m_ui.m_pComboBoxType->count(); ++row)
            {
                // A type without an event type of its own (-2) is stored like any other.
                const int rowType = m_ui.m_pComboBoxType->itemData(row).toInt();
                if (!SetDeviceEvent(device, ExceptionTypeConvert(rowType), ClientAction(rowType)))
                {
                    AddErrorItem(m_strDeviceGUID, m_strName, true);
                }
            }
        }
    }
    if (m_struCopyItems[kCopyClientActions] || m_struCopyItems[kCopyCamera])
    {
        CopyLocalParameters();
    }
    return true;
}

void CDeviceEventConfig::SaveRemoteParameters()
{
    if (m_bWaitLogin)
    {
        m_nLoginID = m_pLoginWaitManager->EmptyWaiteFunction();
        m_bWaitLogin = false;
    }
    if (m_nLoginID == -1)
    {
        AddErrorItem(m_strDeviceGUID, m_strName);
        return;
    }
    m_struParameter.nLoginID = m_nLoginID;
    // A block that could not be read is never written back over the device's.
    if (m_bBlockUnread || !SaveDVRRemoteParameters(m_struParameter))
    {
        AddErrorItem(m_strDeviceGUID, m_strName);
    }
    if (!m_vecCopyTargets.empty() &&
        std::any_of(std::begin(m_struCopyItems), std::begin(m_struCopyItems) + 4, [](bool flag) { return flag; }))
    {
        CopyRemoteParameters();
    }
}

bool CDeviceEventConfig::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    if (m_bMatrix)
    {
        return m_pDeviceCfgBusiness->SetMatrixAlarm(target.nLoginID, &m_pBlocks->struMatrixAlarm) != -1;
    }
    return m_pDeviceCfgBusiness->SetExceptionParameters(target.nLoginID, &m_pBlocks->struException, 0) != -1;
}

void CDeviceEventConfig::CopyRemoteParameters()
{
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        const int login = target.param.nLoginID;
        // A target without a login is an error item; no login is tried for it.
        bool copied = false;
        if (login != -1 && m_bMatrix)
        {
            auto block = std::make_unique<tagDAXO_VIDEOPLATFORMALARMCFG>();
            std::memset(block.get(), 0, sizeof(*block));
            if (m_pDeviceCfgBusiness->GetMatrixAlarm(login, block.get()) != -1)
            {
                if (m_struCopyItems[kCopyEnable])
                {
                    *block = m_pBlocks->struMatrixAlarm;
                }
                copied = m_pDeviceCfgBusiness->SetMatrixAlarm(login, block.get()) != -1;
            }
        }
        else if (login != -1)
        {
            auto block = std::make_unique<tagDAXO_EXCEPTION_V40>();
            std::memset(block.get(), 0, sizeof(*block));
            if (m_pDeviceCfgBusiness->GetExceptionParameters(login, block.get(), 0) != -1)
            {
                if (m_struCopyItems[kCopyEnable])
                {
                    for (int record = 0; record < DaxoException::kRecords; ++record)
                    {
                        std::uint8_t* bytes = block->byData + DaxoException::Record(record);
                        const std::uint8_t* own = m_pBlocks->struException.byData + DaxoException::Record(record);
                        const bool enable =
                            (DaxoRecord::Word(own, DaxoException::kHandleType) & EventPage::kHandleUpload) != 0;
                        const std::uint32_t handle = DaxoRecord::Word(bytes, DaxoException::kHandleType);
                        DaxoRecord::SetWord(bytes, DaxoException::kHandleType,
                                            enable ? handle | EventPage::kHandleUpload
                                                   : handle & ~EventPage::kHandleUpload);
                    }
                }
                copied = m_pDeviceCfgBusiness->SetExceptionParameters(login, block.get(), 0) != -1;
            }
        }
        if (!copied)
        {
            AddErrorItem(target.strGUID, target.param.strName);
        }
    }
}

void CDeviceEventConfig::CopyLocalParameters()
{
    for (const CopyTarget& target : m_vecCopyTargets)
    {
        tessel::IAbstractNorvDevice* device = Norv(FindDevice(target.strGUID));
        if (HasErrorItem(target.strGUID) || device == nullptr)
        {
            continue;
        }
        for (int row = 0; row < m_ui.m_pComboBoxType->count(); ++row)
        {
            const int type = m_ui.m_pComboBoxType->itemData(row).toInt();
            const auto event = tessel::Event::EventType(ExceptionTypeConvert(type));
            tessel::TriggerActionStruct action;
            if (!device->GetEvent(action, event))
            {
                // The plug-in holds nothing yet for a type never set: the defaults stand for it.
                action = tessel::TriggerActionStruct();
            }
            if (m_struCopyItems[kCopyClientActions])
            {
                const tessel::TriggerActionStruct& own = ClientAction(type);
                action.TriggerAlarmSound = own.TriggerAlarmSound;
                action.TriggerSoundID = own.TriggerSoundID;
                action.TriggerSendEmail = own.TriggerSendEmail;
                action.TriggerEMap = own.TriggerEMap;
                action.TriggerVideo = own.TriggerVideo;
                action.TriggerTVWall = own.TriggerTVWall;
                action.TriggerEnable = own.TriggerEnable;
            }
            if (!device->SetEvent(event, action))
            {
                AddErrorItem(target.strGUID, target.param.strName);
            }
        }
    }
}

void CDeviceEventConfig::OnCopyto()
{
    if (m_pDevice == nullptr || !EventPage::MayConfigureEvents(m_pParent))
    {
        return;
    }
    auto model = std::make_unique<CCheckedDeviceModel>();
    // Every offered device starts unticked, with its check box shown.
    model->SetAllCheckState(Qt::Unchecked);
    EventPage::SetCopyTreeHeader(model.get());
    // Each filter matches its value whole.
    auto makeProxy = [this](QAbstractItemModel* source, int mode, int role, const QString& value)
    {
        return EventPage::FilterProxy(this, source, mode, role,
                                      QStringLiteral("^") + QRegExp::escape(value) + QStringLiteral("$"));
    };
    const auto nodes = makeProxy(model.get(), 0, kNodeTypeRole, QString::number(kDeviceNode));
    const auto kinds = makeProxy(nodes.get(), 0, kDeviceKindRole, QString::number(m_nDeviceKind));
    const auto others = makeProxy(kinds.get(), 1, kDeviceGUIDRole, QString::fromStdString(m_strDeviceGUID));
    {
        CEventParamCopy dialog(CEventParamCopy::Event_DeviceException, m_strName, m_pParent, true);
        dialog.SetModel(others.get());
        if (dialog.exec() == 1)
        {
            EventPage::TakeCopyChoices(dialog.GetCopyItems(), m_struCopyItems);
            m_vecCopyDeviceGUIDs = model->GetCheckedNorvDeviceGUIDs();
        }
    }
    others->setSourceModel(nullptr);
    kinds->setSourceModel(nullptr);
    nodes->setSourceModel(nullptr);
}
