// The import operations of the resource import page: one loop for every kind, which makes a node per row from
// an editing copy, counts rows already present, stops at the resource model's limits and reports the outcome.
#include "ui/resources/ImportResource.h"

#include "ui_ImportResource.h"

#include "ui/resources/DeviceCombinationModel.h"
#include "ui/resources/EncodeDeviceCombinationModel.h"
#include "ui/resources/GroupMgrInterface.h"
#include "ui/resources/ImportGroupResModel.h"

#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/ICalvorDeviceModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/INorvDeviceModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>

#include <functional>
#include <vector>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceGUIDRole = 715;
constexpr int kChannelIDRole = 716;
constexpr int kChannelGUIDRole = 721;
constexpr int kAlarmInputGUIDRole = 728;
constexpr int kAlarmOutputGUIDRole = 733;
constexpr int kZoneNoRole = 816;
constexpr int kZoneGUIDRole = 818;
constexpr int kDoorGUIDRole = 849;
constexpr int kControllerGUIDRole = 858;

constexpr unsigned int kTransportChannel = 56;
constexpr unsigned int kCloudChannel = 60;
constexpr unsigned int kCalvorDevice = 91;
constexpr unsigned long kAtEnd = static_cast<unsigned long>(-1);

std::string Utf8(const QModelIndex& index, int role)
{
    return index.data(role).toString().toUtf8().toStdString();
}

// What one row came to.
enum class Outcome
{
    Skipped, // no device model or no copy
    Created,
    Refused, // the copy went back; the reason is the last error
};

// Makes the node from the copy, or hands the copy back; the node, when made, goes to `created`.
template <class Node, class Element, class Create, class Destroy>
Outcome MakeNode(Element* copy, Create create, Destroy destroy, std::vector<Tamber::CScopedRefptr<Node>>& created)
{
    if (copy == nullptr)
    {
        return Outcome::Skipped;
    }
    Tamber::Error::SetLastError(0, 0);
    Tamber::CScopedRefptr<Node> node = create(copy);
    if (!node)
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        destroy(copy);
        // Handing the copy back must not hide why the node was refused.
        Tamber::Error::SetLastError(error);
        return Outcome::Refused;
    }
    created.push_back(node);
    return Outcome::Created;
}
} // namespace

struct CImportResource::ImportKind
{
    int totalLimitCode;
    int groupLimitCode;
    int presentCode;
    QString totalLimitText;
    QString groupLimitText;
    QString allOfDeviceText;
    QString allSelectedText;
    bool bEmitsOneSucceed = false;
    // Makes the node of one resource row (its device row is its parent) at the position.
    std::function<Outcome(const QModelIndex& row, const QModelIndex& device, unsigned int groupID,
                          unsigned long position)>
        create;
};

struct CImportResource::ImportState
{
    QStringList failed;
    int created = 0;
    int present = 0;
    QString limitText;
    bool limit = false;
};

void CImportResource::ImportToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position)
{
    if (rows.isEmpty())
    {
        return;
    }
    switch (m_eResourceType)
    {
    case ALARM_INPUT:
        ImportAlarmInputToGroup(rows, groupID, position);
        break;
    case ALARM_OUTPUT:
        ImportAlarmOutputToGroup(rows, groupID, position);
        break;
    case ARMING_REGION:
        ImportRegionInputToGroup(rows, groupID, position);
        break;
    case DOOR:
        ImportDoorToGroup(rows, groupID, position);
        break;
    case CHANNEL_CONTROLLER:
        ImportChannelControllerToGroup(rows, groupID, position);
        break;
    case ENCODE_CHANNEL:
    case TRANSPORT_CHANNEL:
    default:
        ImportEncodeChannelsToGroup(rows, groupID, position);
        break;
    }
    if (!m_bImportingDevice)
    {
        return;
    }
    Tessel::CImportGroupResModel* model = GroupModelOf(m_eResourceType);
    const QModelIndexList hits = model->match(model->index(0, 0), 666, QVariant(groupID), 1, Qt::MatchExactly);
    if (!hits.isEmpty())
    {
        m_pUi->m_pImportGroupWidget->SetCurrentGroupViewIndex(hits.first());
    }
}

CImportResource::ImportState CImportResource::ImportRows(const ImportKind& kind, const QList<QModelIndex>& rows,
                                                         unsigned int groupID, unsigned long position)
{
    ImportState state;
    for (int i = 0; i < rows.size(); ++i)
    {
        const QModelIndex& row = rows.at(i);
        const QModelIndex device = row.parent();
        const QString entry =
            device.data(Qt::DisplayRole).toString() + QLatin1Char(' ') + row.data(Qt::DisplayRole).toString();
        const unsigned long at = position == kAtEnd ? kAtEnd : position + static_cast<unsigned long>(state.created);
        const Outcome outcome = kind.create(row, device, groupID, at);
        if (outcome == Outcome::Created)
        {
            ++state.created;
            continue;
        }
        if (outcome == Outcome::Skipped)
        {
            // A row that makes nothing is reported, so that an import without nodes never reads as a success.
            state.failed.append(entry);
            continue;
        }
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        if (error.module != 0)
        {
            state.failed.append(entry);
            continue;
        }
        if (error.code == kind.presentCode)
        {
            ++state.present;
            continue;
        }
        if (error.code == kind.totalLimitCode || error.code == kind.groupLimitCode)
        {
            state.limitText = error.code == kind.totalLimitCode ? kind.totalLimitText : kind.groupLimitText;
            state.limit = true;
            for (int rest = i; rest < rows.size(); ++rest)
            {
                state.failed.append(rows.at(rest).parent().data(Qt::DisplayRole).toString() + QLatin1Char(' ') +
                                    rows.at(rest).data(Qt::DisplayRole).toString());
            }
            break;
        }
        state.failed.append(entry);
    }
    return state;
}

void CImportResource::ShowOutcome(const ImportKind& kind, const ImportState& state, int rowCount)
{
    Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    if (!state.failed.isEmpty())
    {
        QString text = tr("Import failed!") + QLatin1Char(' ') + state.limitText + QLatin1Char(' ') +
                       tr("Failed list:") + QLatin1Char('\n');
        for (const QString& entry : state.failed)
        {
            text += entry + QLatin1Char('\n');
        }
        notices->ShowInfoAtRightBottomANDAddEvent(text, NoticeAnchor());
        return;
    }
    QString text = tr("Import succeed!");
    if (state.present == rowCount)
    {
        text = m_bImportingDevice ? kind.allOfDeviceText : kind.allSelectedText;
    }
    notices->ShowInformationAtScreenRightBottom(text, NoticeAnchor(), false, false, false);
    if (kind.bEmitsOneSucceed && m_pUi->m_pStackWidget->currentIndex() == 0 && rowCount == 1)
    {
        emit SignalImportOneSucceed();
    }
}

void CImportResource::ImportEncodeChannelsToGroup(const QList<QModelIndex>& rows, unsigned int groupID,
                                                  unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CCamera>> created;
    Vistrel::CINorvDeviceManagerModel* norv = nullptr;
    Vistrel::CIQueltAccountMgrModel* cloud = nullptr;
    Vistrel::CITransportThirdPartyDeviceMgrModel* transport = nullptr;
    bool modelsFetched = false;
    ImportKind kind{201,
                    212,
                    204,
                    tr("Already has maximum cameras."),
                    tr("This group has maximum cameras."),
                    tr("All channel(s) of this device are already existed in the group."),
                    tr("The selected channel(s) are already existed in the group."),
                    true,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        if (!modelsFetched)
        {
            norv = m_pEncodeDeviceModel->GetNorvDeviceMgrModel();
            cloud = m_pEncodeDeviceModel->GetQueltDeviceMgrModel();
            transport = m_pThirdPartyDeviceModel->GetTransportThirdPartyDeviceMgrModel();
            modelsFetched = true;
        }
        auto create = [&](tessel::IAbstractChannel* copy)
        { return m_pGroupMgrInterface->CreateCamera(copy, group, at); };
        const unsigned int nodeType = row.data(kNodeTypeRole).toUInt();
        const unsigned int channelID = row.data(kChannelIDRole).toUInt();
        if (nodeType == kCloudChannel)
        {
            // The cloud model keeps one object per listed device: a listed device stands for its device model.
            if (cloud == nullptr || cloud->GetQueltDevice(device.data(kDeviceIDRole).toUInt()) == nullptr)
            {
                return Outcome::Skipped;
            }
            return MakeNode(
                cloud->CreateChannelCopy(channelID), create,
                [cloud](tessel::IAbstractChannel* copy)
                { cloud->DestroyChannelCopy(dynamic_cast<tessel::IAbstractQueltChannel*>(copy)); },
                created);
        }
        if (nodeType == kTransportChannel)
        {
            if (transport == nullptr || transport->FindDeviceByDeviceID(device.data(kDeviceIDRole).toUInt()) == nullptr)
            {
                return Outcome::Skipped;
            }
            return MakeNode(
                transport->CreateChannelCopy(channelID), create,
                [transport](tessel::IAbstractChannel* copy) { transport->DestroyChannelCopy(copy); }, created);
        }
        Vistrel::CINorvDeviceModel* model =
            norv != nullptr ? norv->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole)) : nullptr;
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateChannelCopy(Utf8(row, kChannelGUIDRole)), create,
            [model](tessel::IAbstractChannel* copy) { model->DestroyChannelCopy(copy); }, created);
    };
    const ImportState state = ImportRows(kind, rows, groupID, position);
    for (const auto& camera : created)
    {
        tessel::TriggerActionStruct action;
        action.TriggerAlarmSound = true;
        action.TriggerSendEmail = true;
        action.TriggerEMap = true;
        action.TriggerVideo = true;
        action.TriggerTVWall = true;
        action.TriggerCameraID = camera->GetID();
        action.TriggerEnable = false;
        action.TriggerSoundID = 2;
        for (int type : {10, 13, 102, 105, 103})
        {
            camera->SetEvent(static_cast<tessel::Event::EventType>(type), action);
        }
        action.TriggerSoundID = 1;
        for (int type : {11, 12, 100, 101, 104, 15, 106, 107, 108, 109, 110, 111, 112, 113})
        {
            camera->SetEvent(static_cast<tessel::Event::EventType>(type), action);
        }
    }
    ShowOutcome(kind, state, rows.size());
}

void CImportResource::ImportAlarmInputToGroup(const QList<QModelIndex>& rows, unsigned int groupID,
                                              unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CAlarmInputNode>> created;
    ImportKind kind{202,
                    213,
                    205,
                    tr("Already has maximum alarm inputs."),
                    tr("This group has maximum alarm inputs."),
                    tr("All alarm input(s) of this device are already existed in the group."),
                    tr("The selected alarm input(s) are already existed in the group."),
                    false,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        Vistrel::CINorvDeviceModel* model =
            m_pAlarmInDeviceModel->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole));
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateAlarmInputCopy(Utf8(row, kAlarmInputGUIDRole)),
            [&](tessel::IAbstractAlarmInput* copy) { return m_pGroupMgrInterface->CreateAlarmInput(copy, group, at); },
            [model](tessel::IAbstractAlarmInput* copy) { model->DestroyAlarmInputCopy(copy); }, created);
    };
    const ImportState state = ImportRows(kind, rows, groupID, position);
    tessel::TriggerActionStruct action;
    action.TriggerAlarmSound = true;
    action.TriggerSoundID = 3;
    action.TriggerSendEmail = true;
    action.TriggerEMap = true;
    action.TriggerVideo = true;
    action.TriggerTVWall = true;
    action.TriggerCameraID = 0xFFFFFFFF;
    action.TriggerEnable = false;
    for (const auto& input : created)
    {
        input->SetEvent(static_cast<tessel::Event::EventType>(0), action);
    }
    ShowOutcome(kind, state, rows.size());
}

void CImportResource::ImportAlarmOutputToGroup(const QList<QModelIndex>& rows, unsigned int groupID,
                                               unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CAlarmOutputNode>> created;
    ImportKind kind{224,
                    225,
                    226,
                    tr("Already has maximum alarm outputs."),
                    tr("This group has maximum alarm outputs."),
                    tr("All alarm output(s) of this device are already existed in the group."),
                    tr("The selected alarm output(s) are already existed in the group."),
                    false,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        Vistrel::CINorvDeviceModel* model =
            m_pAlarmOutDeviceModel->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole));
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateAlarmOutputCopy(Utf8(row, kAlarmOutputGUIDRole)),
            [&](tessel::IAbstractAlarmOutput* copy)
            { return m_pGroupMgrInterface->CreateAlarmOutput(copy, group, at); },
            [model](tessel::IAbstractAlarmOutput* copy) { model->DestroyAlarmOutputCopy(copy); }, created);
    };
    const ImportState state = ImportRows(kind, rows, groupID, position);
    ShowOutcome(kind, state, rows.size());
}

void CImportResource::ImportRegionInputToGroup(const QList<QModelIndex>& rows, unsigned int groupID,
                                               unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CRegionNode>> created;
    ImportKind kind{216,
                    217,
                    218,
                    tr("Already has maximum regions."),
                    tr("This group has maximum alarm regions."),
                    tr("All region(s) of this device are already existed in the group."),
                    tr("The selected region(s) are already existed in the group."),
                    false,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        auto create = [&](tessel::IAbstractRegion* copy)
        { return m_pGroupMgrInterface->CreateRegion(copy, group, at); };
        if (device.data(kNodeTypeRole).toUInt() == kCalvorDevice)
        {
            Vistrel::CICalvorDeviceModel* panel = m_pRegionDeviceModel->FindDeviceModelByDeviceID(
                static_cast<unsigned int>(device.data(kDeviceIDRole).toInt()));
            if (panel == nullptr)
            {
                return Outcome::Skipped;
            }
            return MakeNode(
                panel->CreateZoneCopy(row.data(kZoneNoRole).toInt()), create,
                [panel](tessel::IAbstractRegion* copy) { panel->DestroyZoneCopy(copy); }, created);
        }
        Vistrel::CINorvDeviceModel* model =
            m_pRegionDeviceModel->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole));
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateZoneCopy(Utf8(row, kZoneGUIDRole)), create,
            [model](tessel::IAbstractRegion* copy) { model->DestroyZoneCopy(copy); }, created);
    };
    tessel::RegionNodeSession::Begin();
    const ImportState state = ImportRows(kind, rows, groupID, position);
    tessel::RegionNodeSession::Commit();
    tessel::TriggerMultiCameraActionStruct action;
    action.TriggerAlarmSound = true;
    action.TriggerSendEmail = true;
    action.TriggerEMap = true;
    action.TriggerVideo = true;
    action.TriggerTVWall = true;
    action.TriggerSoundID = 6;
    for (const auto& region : created)
    {
        region->SetEvent(static_cast<tessel::Event::EventType>(400), action);
    }
    ShowOutcome(kind, state, rows.size());
}

void CImportResource::ImportDoorToGroup(const QList<QModelIndex>& rows, unsigned int groupID, unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CDoorNode>> created;
    ImportKind kind{220,
                    221,
                    222,
                    tr("Already has maximum doors."),
                    tr("This group has maximum doors."),
                    tr("All door(s) of this device are already existed in the group."),
                    tr("The selected door(s) are already existed in the group."),
                    false,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        Vistrel::CINorvDeviceModel* model =
            m_pDoorDeviceModel->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole));
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateDoorCopy(Utf8(row, kDoorGUIDRole)),
            [&](tessel::IAbstractACSDoor* copy) { return m_pGroupMgrInterface->CreateACSDoor(copy, group, at); },
            [model](tessel::IAbstractACSDoor* copy) { model->DestroyDoorCopy(copy); }, created);
    };
    tessel::ACSDoorNodeSession::Begin();
    const ImportState state = ImportRows(kind, rows, groupID, position);
    tessel::ACSDoorNodeSession::Commit();
    ShowOutcome(kind, state, rows.size());
}

void CImportResource::ImportChannelControllerToGroup(const QList<QModelIndex>& rows, unsigned int groupID,
                                                     unsigned long position)
{
    std::vector<Tamber::CScopedRefptr<tessel::CChannelControllerNode>> created;
    ImportKind kind{224,
                    225,
                    226,
                    tr("Already has maximum controllers."),
                    tr("This group has maximum controllers."),
                    tr("All controller(s) of this device are already existed in the group."),
                    tr("The selected controller(s) are already existed in the group."),
                    false,
                    {}};
    kind.create = [&](const QModelIndex& row, const QModelIndex& device, unsigned int group, unsigned long at)
    {
        Vistrel::CINorvDeviceModel* model =
            m_pControllerDeviceModel->FindDeviceModelByDeviceGUID(Utf8(device, kDeviceGUIDRole));
        if (model == nullptr)
        {
            return Outcome::Skipped;
        }
        return MakeNode(
            model->CreateControllerCopy(Utf8(row, kControllerGUIDRole)),
            [&](tessel::IAbstractController* copy)
            { return m_pGroupMgrInterface->CreateChannelController(copy, group, at); },
            [model](tessel::IAbstractController* copy) { model->DestroyControllerCopy(copy); }, created);
    };
    tessel::ChannelControllerNodeSession::Begin();
    const ImportState state = ImportRows(kind, rows, groupID, position);
    tessel::ChannelControllerNodeSession::Commit();
    ShowOutcome(kind, state, rows.size());
}
