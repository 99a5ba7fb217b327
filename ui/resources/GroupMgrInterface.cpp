#include "ui/resources/GroupMgrInterface.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include <PluginAPI/Local/OperationLogStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

#include <vector>

namespace
{
using LogType = tessel::OperationLogStruct::LogType;

tessel::CGroupManager* Manager()
{
    return Tamber::CSingleton<tessel::CGroupManager>::Instance();
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// The refusal's error text, the object's name and the caption; never written to the operation log.
void ShowFailure(const std::string& name, const char* caption)
{
    CPublicClientController* facade = Facade();
    const QString error = facade != nullptr ? facade->GetErrorInfo() : QString();
    const QString objectName = OxelGUIToolkit::ConvertToUnicode(name.c_str());
    const QString text =
        caption != nullptr && *caption != '\0' ? QCoreApplication::translate("QObject", caption) : QString();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(error, objectName, text,
                                                                                          nullptr);
}

void WriteGroupLog(LogType type, unsigned int groupId, const std::string& name, bool isThirdParty)
{
    if (CPublicClientController* facade = Facade())
    {
        tessel::GroupStruct group;
        group.uiGroupID = groupId;
        group.strGroupName = name;
        group.bIsThirdParty = isThirdParty;
        facade->WriteGroupManageLog(type, group);
    }
}

// Per kind: the shown name and the log writer (alarm outputs have none).
std::string NameOf(const tessel::CCamera& node)
{
    return node.GetCameraName();
}
std::string NameOf(const tessel::CAlarmInputNode& node)
{
    return node.GetAlarmInputName();
}
std::string NameOf(const tessel::CAlarmOutputNode& node)
{
    return node.GetAlarmOutputName();
}
std::string NameOf(const tessel::CRegionNode& node)
{
    return node.GetRegionName();
}
std::string NameOf(const tessel::CDoorNode& node)
{
    return node.GetDoorName();
}
std::string NameOf(const tessel::CChannelControllerNode& node)
{
    return node.GetChannelControllerName();
}

void WriteLog(CPublicClientController& facade, LogType type, const tessel::CameraStruct& record)
{
    facade.WriteEncodeCameraManageLog(type, record);
}
void WriteLog(CPublicClientController& facade, LogType type, const tessel::AlarmInputStruct& record)
{
    facade.WriteAlarmInputManageLog(type, record);
}
void WriteLog(CPublicClientController&, LogType, const tessel::AlarmOutputStruct&) {}
void WriteLog(CPublicClientController& facade, LogType type, const tessel::RegionStruct& record)
{
    facade.WriteRegionManageLog(type, record);
}
void WriteLog(CPublicClientController& facade, LogType type, const tessel::DoorStruct& record)
{
    facade.WriteDoorManageLog(type, record);
}
void WriteLog(CPublicClientController& facade, LogType type, const tessel::ChannelControllerStruct& record)
{
    facade.WriteChannelControllerManageLog(type, record);
}

template <class Record> void WriteNodeLog(LogType type, const Record& record)
{
    if (CPublicClientController* facade = Facade())
    {
        WriteLog(*facade, type, record);
    }
}

// The record is built before the delete, while the node still exists.
template <class Ref, class Remove> bool DeleteFound(const Ref& node, Remove remove, const char* caption)
{
    if (!node)
    {
        return false;
    }
    const auto record = node->ToStruct();
    if (!remove())
    {
        ShowFailure(NameOf(*node), caption);
        return false;
    }
    WriteNodeLog(LogType::EXPORT_STREAM, record);
    return true;
}

template <class Ref> bool RenameFound(const Ref& node, const QString& name, const char* caption)
{
    if (!node)
    {
        return false;
    }
    if (!node->SetNickName(CGroupMgrInterface::NarrowName(name, CGroupMgrInterface::kNodeNameBytes)))
    {
        ShowFailure(NameOf(*node), caption);
        return false;
    }
    WriteNodeLog(LogType::MODIFY_STREAM, node->ToStruct());
    return true;
}

// The first group, in display order, that holds the node.
template <class Find> auto FindInAnyGroup(Find find) -> decltype(find(tessel::CGroupManager::GroupRef()))
{
    std::vector<tessel::CGroupManager::GroupRef> groups;
    Manager()->GetAllGroups(groups);
    for (const tessel::CGroupManager::GroupRef& group : groups)
    {
        if (group)
        {
            auto node = find(group);
            if (node)
            {
                return node;
            }
        }
    }
    return {};
}

template <class Ref> Ref Created(Ref node)
{
    if (node)
    {
        WriteNodeLog(LogType::IMPORT_STREAM, node->ToStruct());
    }
    return node;
}

const char* const kDeleteAlarmOutputCaption = QT_TRANSLATE_NOOP("QObject", "delete alarm output failed!");
const char* const kModifyAlarmOutputCaption = QT_TRANSLATE_NOOP("QObject", "modify alarm output failed!");
} // namespace

std::string CGroupMgrInterface::NarrowName(const QString& name, int maxBytes)
{
    std::string narrow = OxelGUIToolkit::ConvertFromUnicode(name);
    if (static_cast<int>(narrow.size()) <= maxBytes)
    {
        return narrow;
    }
    // Whole characters only (surrogate pairs kept together), whatever the codec's widths.
    std::string fitting;
    int end = 0;
    while (end < name.size())
    {
        const int next = end + (name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1);
        std::string longer = OxelGUIToolkit::ConvertFromUnicode(name.left(next));
        if (static_cast<int>(longer.size()) > maxBytes)
        {
            break;
        }
        fitting.swap(longer);
        end = next;
    }
    return fitting;
}

bool CGroupMgrInterface::ImportDeviceToGroup(unsigned int deviceId, std::string deviceGuid, const std::string& pluginId,
                                             tessel::Device::DeviceCategory category, bool flag)
{
    return Manager()->ImportDevice2Group(deviceId, deviceGuid, pluginId, category, flag);
}

bool CGroupMgrInterface::FindGroupByName(const QString& name, unsigned int& groupId) const
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByName(NarrowName(name, kGroupNameBytes));
    if (!group)
    {
        return false;
    }
    groupId = group->GetID();
    return true;
}

Tamber::CScopedRefptr<tessel::CCamera> CGroupMgrInterface::FindCameraByID(unsigned int cameraId,
                                                                          unsigned int groupId) const
{
    if (groupId == kAnyGroup)
    {
        return Manager()->FindCameraByID(cameraId);
    }
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    if (!group)
    {
        return {};
    }
    return group->FindCameraByID(cameraId);
}

Tamber::CScopedRefptr<tessel::CGroup> CGroupMgrInterface::CreateGroup(const QString& name, bool isThirdParty,
                                                                      unsigned long position)
{
    const std::string narrow = NarrowName(name, kGroupNameBytes);
    tessel::CGroupManager::GroupRef group = Manager()->CreateGroup(narrow, isThirdParty, position);
    if (!group)
    {
        ShowFailure(std::string(), QT_TRANSLATE_NOOP("QObject", "create group failed!"));
        return group;
    }
    WriteGroupLog(LogType::ADD_GROUP, group->GetID(), narrow, isThirdParty);
    return group;
}

bool CGroupMgrInterface::DeleteGroup(unsigned int groupId)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    if (!group)
    {
        return false;
    }
    const std::string name = group->GetName();
    const bool isThirdParty = group->IsThirdParty();
    if (!Manager()->DeleteGroup(groupId))
    {
        ShowFailure(name, QT_TRANSLATE_NOOP("QObject", "delete group failed!"));
        return false;
    }
    WriteGroupLog(LogType::REMOVE_GROUP, groupId, name, isThirdParty);
    return true;
}

bool CGroupMgrInterface::ModifyGoupName(unsigned int groupId, const QString& name)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    if (!group)
    {
        return false;
    }
    // The log names the group as it was called before.
    const std::string oldName = group->GetName();
    if (!group->SetName(NarrowName(name, kGroupNameBytes)))
    {
        ShowFailure(oldName, QT_TRANSLATE_NOOP("QObject", "modify group failed!"));
        return false;
    }
    WriteGroupLog(LogType::MODIFY_GROUP, groupId, oldName, group->IsThirdParty());
    return true;
}

bool CGroupMgrInterface::ChangeGroupOrder(unsigned int groupId, unsigned int position)
{
    if (!Manager()->ChangeGroupOrder(groupId, position))
    {
        ShowFailure(std::string(), nullptr);
        return false;
    }
    return true;
}

Tamber::CScopedRefptr<tessel::CCamera> CGroupMgrInterface::CreateCamera(tessel::IAbstractChannel* channel,
                                                                        unsigned int groupId, unsigned long position)
{
    return Created(Manager()->CreateCamera(channel, groupId, position));
}

Tamber::CScopedRefptr<tessel::CAlarmInputNode>
CGroupMgrInterface::CreateAlarmInput(tessel::IAbstractAlarmInput* element, unsigned int groupId, unsigned long position)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group ? Created(group->CreateAlarmInput(element, position)) : tessel::CGroupManager::AlarmInputRef();
}

Tamber::CScopedRefptr<tessel::CAlarmOutputNode>
CGroupMgrInterface::CreateAlarmOutput(tessel::IAbstractAlarmOutput* element, unsigned int groupId,
                                      unsigned long position)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group ? Created(group->CreateAlarmOutput(element, position)) : tessel::CGroupManager::AlarmOutputRef();
}

Tamber::CScopedRefptr<tessel::CRegionNode>
CGroupMgrInterface::CreateRegion(tessel::IAbstractRegion* element, unsigned int groupId, unsigned long position)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group ? Created(group->CreateRegion(element, position)) : tessel::CGroupManager::RegionRef();
}

Tamber::CScopedRefptr<tessel::CDoorNode> CGroupMgrInterface::CreateACSDoor(tessel::IAbstractACSDoor* element,
                                                                           unsigned int groupId, unsigned long position)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group ? Created(group->CreateDoor(element, position)) : tessel::CGroupManager::DoorRef();
}

Tamber::CScopedRefptr<tessel::CChannelControllerNode>
CGroupMgrInterface::CreateChannelController(tessel::IAbstractController* element, unsigned int groupId,
                                            unsigned long position)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group ? Created(group->CreateChannelController(element, position))
                 : tessel::CGroupManager::ChannelControllerRef();
}

bool CGroupMgrInterface::DeleteCamera(unsigned int cameraId)
{
    return DeleteFound(
        Manager()->FindCameraByID(cameraId), [cameraId] { return Manager()->DeleteCamera(cameraId); },
        QT_TRANSLATE_NOOP("QObject", "delete camera failed!"));
}

bool CGroupMgrInterface::DeleteCamera(unsigned int groupId, unsigned int cameraId)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindCameraByID(cameraId),
                        [groupId, cameraId] { return Manager()->DeleteCamera(groupId, cameraId); },
                        QT_TRANSLATE_NOOP("QObject", "delete camera failed!"));
}

bool CGroupMgrInterface::DeleteAlarmInput(unsigned int id)
{
    return DeleteFound(
        Manager()->FindAlarmInputNodeByID(id), [id] { return Manager()->DeleteAlarmInput(id); },
        QT_TRANSLATE_NOOP("QObject", "delete alarm input failed!"));
}

bool CGroupMgrInterface::DeleteAlarmInput(unsigned int groupId, unsigned int id)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindAlarmInputByID(id), [&group, id] { return group->DeleteAlarmInput(id); },
                        QT_TRANSLATE_NOOP("QObject", "delete alarm input failed!"));
}

bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int id)
{
    return DeleteFound(
        Manager()->FindAlarmOutputNodeByAlarmOutputID(id), [id] { return Manager()->DeleteAlarmOutput(id); },
        kDeleteAlarmOutputCaption);
}

bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int groupId, unsigned int id)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindAlarmOutputByAlarmOutputID(id),
                        [&group, id] { return group->DeleteAlarmOutput(id); }, kDeleteAlarmOutputCaption);
}

bool CGroupMgrInterface::DeleteRegion(unsigned int id)
{
    return DeleteFound(
        Manager()->FindRegionNodeByRegionID(id), [id] { return Manager()->DeleteRegion(id); },
        QT_TRANSLATE_NOOP("QObject", "delete region failed!"));
}

bool CGroupMgrInterface::DeleteRegion(unsigned int groupId, unsigned int id)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindRegionByRegionID(id), [id] { return Manager()->DeleteRegion(id); },
                        QT_TRANSLATE_NOOP("QObject", "delete region failed!"));
}

bool CGroupMgrInterface::DeleteACSDoor(unsigned int id)
{
    return DeleteFound(
        Manager()->FindDoorNodeByDoorID(id), [id] { return Manager()->DeleteDoor(id); },
        QT_TRANSLATE_NOOP("QObject", "delete door failed!"));
}

bool CGroupMgrInterface::DeleteACSDoor(unsigned int groupId, unsigned int id)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindDoorByDoorID(id), [id] { return Manager()->DeleteDoor(id); },
                        QT_TRANSLATE_NOOP("QObject", "delete door failed!"));
}

bool CGroupMgrInterface::DeleteChannelController(unsigned int id)
{
    return DeleteFound(
        Manager()->FindChannelControllerNodeByChannelControllerID(id),
        [id] { return Manager()->DeleteChannelController(id); },
        QT_TRANSLATE_NOOP("QObject", "delete channel controller failed!"));
}

bool CGroupMgrInterface::DeleteChannelController(unsigned int groupId, unsigned int id)
{
    const tessel::CGroupManager::GroupRef group = Manager()->FindGroupByID(groupId);
    return group && DeleteFound(
                        group->FindChannelControllerByChannelControllerID(id),
                        [id] { return Manager()->DeleteChannelController(id); },
                        QT_TRANSLATE_NOOP("QObject", "delete channel controller failed!"));
}

bool CGroupMgrInterface::ModifyCameraName(unsigned int cameraId, const QString& name)
{
    return RenameFound(Manager()->FindCameraByID(cameraId), name,
                       QT_TRANSLATE_NOOP("QObject", "modify camera failed!"));
}

bool CGroupMgrInterface::ModifyAlarmInputName(unsigned int id, const QString& name)
{
    return RenameFound(
        FindInAnyGroup([id](const tessel::CGroupManager::GroupRef& group) { return group->FindAlarmInputByID(id); }),
        name, QT_TRANSLATE_NOOP("QObject", "modify alarm input failed!"));
}

bool CGroupMgrInterface::ModifyAlarmOutputName(unsigned int id, const QString& name)
{
    return RenameFound(FindInAnyGroup([id](const tessel::CGroupManager::GroupRef& group)
                                      { return group->FindAlarmOutputByAlarmOutputID(id); }),
                       name, kModifyAlarmOutputCaption);
}

bool CGroupMgrInterface::ModifyRegionName(unsigned int id, const QString& name)
{
    return RenameFound(
        FindInAnyGroup([id](const tessel::CGroupManager::GroupRef& group) { return group->FindRegionByRegionID(id); }),
        name, QT_TRANSLATE_NOOP("QObject", "modify region failed!"));
}

bool CGroupMgrInterface::ModifyACSDoorName(unsigned int id, const QString& name)
{
    return RenameFound(
        FindInAnyGroup([id](const tessel::CGroupManager::GroupRef& group) { return group->FindDoorByDoorID(id); }),
        name, QT_TRANSLATE_NOOP("QObject", "modify door failed!"));
}

bool CGroupMgrInterface::ModifyChannelControllerName(unsigned int id, const QString& name)
{
    return RenameFound(FindInAnyGroup([id](const tessel::CGroupManager::GroupRef& group)
                                      { return group->FindChannelControllerByChannelControllerID(id); }),
                       name, QT_TRANSLATE_NOOP("QObject", "modify channel controller failed!"));
}

bool CGroupMgrInterface::CameraMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                      unsigned long position)
{
    return Manager()->CameraMoveTo(id, sourceGroupId, targetGroupId, position);
}

bool CGroupMgrInterface::AlarmInputMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                          unsigned long position)
{
    return Manager()->AlarmInputMoveTo(id, sourceGroupId, targetGroupId, position);
}

bool CGroupMgrInterface::AlarmOutputMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                           unsigned long position)
{
    return Manager()->AlarmOutputMoveTo(id, sourceGroupId, targetGroupId, position);
}

bool CGroupMgrInterface::RegionNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                          unsigned long position)
{
    return Manager()->RegionNodeMoveTo(id, sourceGroupId, targetGroupId, position);
}

bool CGroupMgrInterface::ACSDoorNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                           unsigned long position)
{
    return Manager()->DoorMoveTo(id, sourceGroupId, targetGroupId, position);
}

bool CGroupMgrInterface::ChannelControllerNodeMoveTo(unsigned int id, unsigned int sourceGroupId,
                                                     unsigned int targetGroupId, unsigned long position)
{
    return Manager()->ChannelControllerMoveTo(id, sourceGroupId, targetGroupId, position);
}
