#include "ui/resources/GroupMgrInterface.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>

namespace
{
tessel::CGroupManager* Manager()
{
    return Tamber::CSingleton<tessel::CGroupManager>::Instance();
}

void ShowFailure(const std::string& name, const char* message)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const QString error = facade != nullptr ? facade->GetErrorInfo() : QString();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        error, OxelGUIToolkit::ConvertToUnicode(name.c_str()),
        QCoreApplication::translate("CGroupMgrInterface", message));
}

void WriteCameraLog(int type, const tessel::CCamera& camera)
{
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->WriteEncodeCameraManageLog(static_cast<CPublicClientController::LogType>(type), camera.ToStruct());
    }
}

// The shown name of a node of another kind.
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

// Deletion of a node of another kind: the name is read before, for the notice on failure.
template <class Ref, class Find, class Remove>
bool DeleteNode(unsigned int id, Find find, Remove remove, const char* message)
{
    const Ref node = find(id);
    if (!node)
    {
        return false;
    }
    const std::string name = NameOf(*node);
    if (!remove(id))
    {
        ShowFailure(name, message);
        return false;
    }
    return true;
}

template <class Ref, class Find> bool RenameNode(unsigned int id, const QString& name, Find find, const char* message)
{
    const Ref node = find(id);
    if (!node)
    {
        return false;
    }
    if (!node->SetNickName(OxelGUIToolkit::ConvertFromUnicode(name)))
    {
        ShowFailure(NameOf(*node), message);
        return false;
    }
    return true;
}
} // namespace

Tamber::CScopedRefptr<tessel::CCamera> CGroupMgrInterface::FindCameraByID(unsigned int cameraId,
                                                                          unsigned int groupId) const
{
    if (groupId == kAnyGroup)
    {
        return Manager()->FindCameraByID(cameraId);
    }
    tessel::CGroupManager::GroupRef group;
    tessel::CGroupManager::CameraRef camera;
    if (!Manager()->FindGroupAndCamera(group, camera, groupId, cameraId))
    {
        return Tamber::CScopedRefptr<tessel::CCamera>();
    }
    return camera;
}

bool CGroupMgrInterface::DeleteCamera(unsigned int cameraId)
{
    const Tamber::CScopedRefptr<tessel::CCamera> camera = Manager()->FindCameraByID(cameraId);
    if (!camera)
    {
        return false;
    }
    if (!Manager()->DeleteCamera(cameraId))
    {
        ShowFailure(camera->GetCameraName(), QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete camera failed!"));
        return false;
    }
    WriteCameraLog(kDeleteCameraLog, *camera);
    return true;
}

bool CGroupMgrInterface::DeleteAlarmInput(unsigned int id)
{
    return DeleteNode<tessel::CGroupManager::AlarmInputRef>(
        id, [](unsigned int node) { return Manager()->FindAlarmInputNodeByID(node); },
        [](unsigned int node) { return Manager()->DeleteAlarmInput(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete alarm input failed!"));
}

bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int id)
{
    // The alarm outputs share the alarm inputs' message.
    return DeleteNode<tessel::CGroupManager::AlarmOutputRef>(
        id, [](unsigned int node) { return Manager()->FindAlarmOutputNodeByAlarmOutputID(node); },
        [](unsigned int node) { return Manager()->DeleteAlarmOutput(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete alarm input failed!"));
}

bool CGroupMgrInterface::DeleteRegion(unsigned int id)
{
    return DeleteNode<tessel::CGroupManager::RegionRef>(
        id, [](unsigned int node) { return Manager()->FindRegionNodeByRegionID(node); },
        [](unsigned int node) { return Manager()->DeleteRegion(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete region failed!"));
}

bool CGroupMgrInterface::DeleteACSDoor(unsigned int id)
{
    return DeleteNode<tessel::CGroupManager::DoorRef>(
        id, [](unsigned int node) { return Manager()->FindDoorNodeByDoorID(node); },
        [](unsigned int node) { return Manager()->DeleteDoor(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete door failed!"));
}

bool CGroupMgrInterface::DeleteChannelController(unsigned int id)
{
    return DeleteNode<tessel::CGroupManager::ChannelControllerRef>(
        id, [](unsigned int node) { return Manager()->FindChannelControllerNodeByChannelControllerID(node); },
        [](unsigned int node) { return Manager()->DeleteChannelController(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "delete channel controller failed!"));
}

bool CGroupMgrInterface::ModifyCameraName(unsigned int cameraId, const QString& name)
{
    const Tamber::CScopedRefptr<tessel::CCamera> camera = Manager()->FindCameraByID(cameraId);
    if (!camera)
    {
        return false;
    }
    if (!camera->SetNickName(OxelGUIToolkit::ConvertFromUnicode(name)))
    {
        ShowFailure(camera->GetCameraName(), QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify camera failed!"));
        return false;
    }
    WriteCameraLog(kModifyCameraLog, *camera);
    return true;
}

bool CGroupMgrInterface::ModifyAlarmInputName(unsigned int id, const QString& name)
{
    return RenameNode<tessel::CGroupManager::AlarmInputRef>(
        id, name, [](unsigned int node) { return Manager()->FindAlarmInputNodeByID(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify alarm input failed!"));
}

bool CGroupMgrInterface::ModifyAlarmOutputName(unsigned int id, const QString& name)
{
    return RenameNode<tessel::CGroupManager::AlarmOutputRef>(
        id, name, [](unsigned int node) { return Manager()->FindAlarmOutputNodeByAlarmOutputID(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify alarm input failed!"));
}

bool CGroupMgrInterface::ModifyRegionName(unsigned int id, const QString& name)
{
    return RenameNode<tessel::CGroupManager::RegionRef>(
        id, name, [](unsigned int node) { return Manager()->FindRegionNodeByRegionID(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify region failed!"));
}

bool CGroupMgrInterface::ModifyACSDoorName(unsigned int id, const QString& name)
{
    return RenameNode<tessel::CGroupManager::DoorRef>(
        id, name, [](unsigned int node) { return Manager()->FindDoorNodeByDoorID(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify door failed!"));
}

bool CGroupMgrInterface::ModifyChannelControllerName(unsigned int id, const QString& name)
{
    return RenameNode<tessel::CGroupManager::ChannelControllerRef>(
        id, name, [](unsigned int node) { return Manager()->FindChannelControllerNodeByChannelControllerID(node); },
        QT_TRANSLATE_NOOP("CGroupMgrInterface", "modify channel controller failed!"));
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

// Not yet wired: every operation below refuses.
std::string CGroupMgrInterface::NarrowName(const QString&, int)
{
    return std::string();
}
bool CGroupMgrInterface::ImportDeviceToGroup(unsigned int, std::string, const std::string&,
                                             tessel::Device::DeviceCategory, bool)
{
    return false;
}
bool CGroupMgrInterface::FindGroupByName(const QString&, unsigned int&) const
{
    return false;
}
Tamber::CScopedRefptr<tessel::CGroup> CGroupMgrInterface::CreateGroup(const QString&, bool, unsigned long)
{
    return {};
}
bool CGroupMgrInterface::DeleteGroup(unsigned int)
{
    return false;
}
bool CGroupMgrInterface::ModifyGoupName(unsigned int, const QString&)
{
    return false;
}
bool CGroupMgrInterface::ChangeGroupOrder(unsigned int, unsigned int)
{
    return false;
}
Tamber::CScopedRefptr<tessel::CCamera> CGroupMgrInterface::CreateCamera(tessel::IAbstractChannel*, unsigned int,
                                                                        unsigned long)
{
    return {};
}
Tamber::CScopedRefptr<tessel::CAlarmInputNode> CGroupMgrInterface::CreateAlarmInput(tessel::IAbstractAlarmInput*,
                                                                                    unsigned int, unsigned long)
{
    return {};
}
Tamber::CScopedRefptr<tessel::CAlarmOutputNode> CGroupMgrInterface::CreateAlarmOutput(tessel::IAbstractAlarmOutput*,
                                                                                      unsigned int, unsigned long)
{
    return {};
}
Tamber::CScopedRefptr<tessel::CRegionNode> CGroupMgrInterface::CreateRegion(tessel::IAbstractRegion*, unsigned int,
                                                                            unsigned long)
{
    return {};
}
Tamber::CScopedRefptr<tessel::CDoorNode> CGroupMgrInterface::CreateACSDoor(tessel::IAbstractACSDoor*, unsigned int,
                                                                           unsigned long)
{
    return {};
}
Tamber::CScopedRefptr<tessel::CChannelControllerNode>
CGroupMgrInterface::CreateChannelController(tessel::IAbstractController*, unsigned int, unsigned long)
{
    return {};
}
bool CGroupMgrInterface::DeleteCamera(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::DeleteAlarmInput(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::DeleteRegion(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::DeleteACSDoor(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::DeleteChannelController(unsigned int, unsigned int)
{
    return false;
}
bool CGroupMgrInterface::AlarmOutputMoveTo(unsigned int, unsigned int, unsigned int, unsigned long)
{
    return false;
}
