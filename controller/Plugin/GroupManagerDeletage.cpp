#include "controller/Plugin/GroupManagerDeletage.h"

#include "controller/Plugin/AlarmInputDelegate.h"
#include "controller/Plugin/AlarmOutputNodeDelegate.h"
#include "controller/Plugin/CameraDelegate.h"
#include "controller/Plugin/ChannelControllerNodeDelegate.h"
#include "controller/Plugin/DoorNodeDelegate.h"
#include "controller/Plugin/GroupDelegate.h"
#include "controller/Plugin/QueltCameraDelegate.h"
#include "controller/Plugin/RegionDelegate.h"

#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/QueltCamera.h"
#include "logical/Entity/RegionNode.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace
{
CGroupManager* Manager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

// A refused list leaves the caller's vector as it was.
template <class Record, class Ref, class List> bool Structs(std::vector<Record>& records, List list)
{
    std::vector<Ref> nodes;
    if (!list(nodes))
    {
        return false;
    }
    records.clear();
    records.reserve(nodes.size());
    for (const Ref& node : nodes)
    {
        records.push_back(node->ToStruct());
    }
    return true;
}

template <class Record, class Ref> bool Struct(Record& record, const Ref& node)
{
    if (!node)
    {
        return false;
    }
    record = node->ToStruct();
    return true;
}

// The pointers already in the vector stay the caller's. A null copy (see CameraCopy) is skipped.
template <class Copy, class Ref, class List, class Make> bool Copies(std::vector<Copy*>& copies, List list, Make make)
{
    std::vector<Ref> nodes;
    if (!list(nodes))
    {
        return false;
    }
    copies.clear();
    copies.reserve(nodes.size());
    for (const Ref& node : nodes)
    {
        if (Copy* copy = make(node))
        {
            copies.push_back(copy);
        }
    }
    return true;
}

template <class Delegate, class Ref> Delegate* CopyOf(const Ref& node)
{
    return node ? new Delegate(node) : nullptr;
}

// A cloud-device camera whose node is not a cloud camera gets no copy rather than a wrong cast.
ICamera* CameraCopy(const CGroupManager::CameraRef& camera)
{
    if (!camera)
    {
        return nullptr;
    }
    if (camera->GetDeviceCategoty() != Device::QUELT_DEVICE)
    {
        return new CCameraDelegate(camera);
    }
    CQueltCamera* cloud = dynamic_cast<CQueltCamera*>(camera.get());
    return cloud != nullptr ? new CQueltCameraDelegate(Tamber::CScopedRefptr<CQueltCamera>(cloud)) : nullptr;
}

template <class T> bool Destroy(T* copy)
{
    delete copy;
    return true;
}
} // namespace

bool CGroupManagerDeletage::GetAllGroupStructs(std::vector<GroupStruct>& groups) const
{
    return Structs<GroupStruct, CGroupManager::GroupRef>(groups, [](std::vector<CGroupManager::GroupRef>& nodes)
                                                         { return Manager()->GetAllGroups(nodes); });
}

bool CGroupManagerDeletage::GetGroupStructByID(GroupStruct& group, unsigned int groupID) const
{
    return Struct(group, Manager()->FindGroupByID(groupID));
}

IGroup* CGroupManagerDeletage::CreateGroupCopy(unsigned int groupID) const
{
    return CopyOf<CGroupDelegate>(Manager()->FindGroupByID(groupID));
}

bool CGroupManagerDeletage::CreataAllGroupCopys(std::vector<IGroup*>& groups) const
{
    return Copies<IGroup, CGroupManager::GroupRef>(
        groups, [](std::vector<CGroupManager::GroupRef>& nodes) { return Manager()->GetAllGroups(nodes); },
        CopyOf<CGroupDelegate, CGroupManager::GroupRef>);
}

bool CGroupManagerDeletage::DestroyGroupCopy(IGroup* group) const
{
    return Destroy(group);
}

void CGroupManagerDeletage::DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category,
                                                              unsigned int deviceID) const
{
    Manager()->DeleteAllLogicalResourcesByDevice(category, deviceID);
}

void CGroupManagerDeletage::DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const
{
    Manager()->DeleteAllLogicalResourcesByDevice(deviceGUID);
}

bool CGroupManagerDeletage::GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, unsigned int groupID) const
{
    return Structs<CameraStruct, CGroupManager::CameraRef>(cameras,
                                                           [groupID](std::vector<CGroupManager::CameraRef>& nodes)
                                                           { return Manager()->FindCamerasByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetCameraStructByID(CameraStruct& camera, unsigned int cameraID) const
{
    return Struct(camera, Manager()->FindCameraByID(cameraID));
}

ICamera* CGroupManagerDeletage::CreateCameraCopy(unsigned int cameraID) const
{
    return CameraCopy(Manager()->FindCameraByID(cameraID));
}

bool CGroupManagerDeletage::CreateAllCameraCopys(std::vector<ICamera*>& cameras, unsigned int groupID) const
{
    return Copies<ICamera, CGroupManager::CameraRef>(
        cameras,
        [groupID](std::vector<CGroupManager::CameraRef>& nodes)
        { return Manager()->FindCamerasByGroupID(nodes, groupID); },
        CameraCopy);
}

bool CGroupManagerDeletage::DestroyCameraCopy(ICamera* camera) const
{
    return Destroy(camera);
}

bool CGroupManagerDeletage::GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& inputs, unsigned int groupID,
                                                          bool all) const
{
    return Structs<AlarmInputStruct, CGroupManager::AlarmInputRef>(
        inputs, [groupID, all](std::vector<CGroupManager::AlarmInputRef>& nodes)
        { return Manager()->FindAlarmInputNodesByGroupID(nodes, groupID, all); });
}

bool CGroupManagerDeletage::GetAlarmInputStructByID(AlarmInputStruct& input, unsigned int alarmInputID) const
{
    return Struct(input, Manager()->FindAlarmInputNodeByID(alarmInputID));
}

IAlarmInput* CGroupManagerDeletage::CreateAlarmInputCopy(unsigned int alarmInputID) const
{
    return CopyOf<CAlarmInputDelegate>(Manager()->FindAlarmInputNodeByID(alarmInputID));
}

bool CGroupManagerDeletage::CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& inputs, unsigned int groupID,
                                                     bool all) const
{
    return Copies<IAlarmInput, CGroupManager::AlarmInputRef>(
        inputs,
        [groupID, all](std::vector<CGroupManager::AlarmInputRef>& nodes)
        { return Manager()->FindAlarmInputNodesByGroupID(nodes, groupID, all); },
        CopyOf<CAlarmInputDelegate, CGroupManager::AlarmInputRef>);
}

bool CGroupManagerDeletage::DestroyAlarmInputCopy(IAlarmInput* input) const
{
    return Destroy(input);
}

bool CGroupManagerDeletage::GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, unsigned int groupID) const
{
    return Structs<RegionStruct, CGroupManager::RegionRef>(
        regions, [groupID](std::vector<CGroupManager::RegionRef>& nodes)
        { return Manager()->FindRegionNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetRegionStructByRegionID(RegionStruct& region, unsigned int regionID) const
{
    return Struct(region, Manager()->FindRegionNodeByRegionID(regionID));
}

IRegion* CGroupManagerDeletage::CreateRegionCopy(unsigned int regionID) const
{
    return CopyOf<CRegionDelegate>(Manager()->FindRegionNodeByRegionID(regionID));
}

bool CGroupManagerDeletage::CreateAllRegionCopys(std::vector<IRegion*>& regions, unsigned int groupID) const
{
    return Copies<IRegion, CGroupManager::RegionRef>(
        regions,
        [groupID](std::vector<CGroupManager::RegionRef>& nodes)
        { return Manager()->FindRegionNodesByGroupID(nodes, groupID); },
        CopyOf<CRegionDelegate, CGroupManager::RegionRef>);
}

bool CGroupManagerDeletage::DestroyRegionCopy(IRegion* region) const
{
    return Destroy(region);
}

bool CGroupManagerDeletage::GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, unsigned int groupID) const
{
    return Structs<DoorStruct, CGroupManager::DoorRef>(doors, [groupID](std::vector<CGroupManager::DoorRef>& nodes)
                                                       { return Manager()->FindDoorNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetDoorStructByDoorID(DoorStruct& door, unsigned int doorID) const
{
    return Struct(door, Manager()->FindDoorNodeByDoorID(doorID));
}

IDoor* CGroupManagerDeletage::CreateDoorCopy(unsigned int doorID) const
{
    return CopyOf<CDoorNodeDelegate>(Manager()->FindDoorNodeByDoorID(doorID));
}

bool CGroupManagerDeletage::CreateAllDoorCopys(std::vector<IDoor*>& doors, unsigned int groupID) const
{
    return Copies<IDoor, CGroupManager::DoorRef>(
        doors,
        [groupID](std::vector<CGroupManager::DoorRef>& nodes)
        { return Manager()->FindDoorNodesByGroupID(nodes, groupID); },
        CopyOf<CDoorNodeDelegate, CGroupManager::DoorRef>);
}

bool CGroupManagerDeletage::DestroyDoorCopy(IDoor* door) const
{
    return Destroy(door);
}

bool CGroupManagerDeletage::GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                                                 unsigned int groupID) const
{
    return Structs<ChannelControllerStruct, CGroupManager::ChannelControllerRef>(
        controllers, [groupID](std::vector<CGroupManager::ChannelControllerRef>& nodes)
        { return Manager()->FindChannelControllerNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                                     unsigned int controllerID) const
{
    return Struct(controller, Manager()->FindChannelControllerNodeByChannelControllerID(controllerID));
}

IChannelController* CGroupManagerDeletage::CreateChannelControllerCopy(unsigned int controllerID) const
{
    return CopyOf<CChannelControllerNodeDelegate>(
        Manager()->FindChannelControllerNodeByChannelControllerID(controllerID));
}

bool CGroupManagerDeletage::CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                                            unsigned int groupID) const
{
    return Copies<IChannelController, CGroupManager::ChannelControllerRef>(
        controllers,
        [groupID](std::vector<CGroupManager::ChannelControllerRef>& nodes)
        { return Manager()->FindChannelControllerNodesByGroupID(nodes, groupID); },
        CopyOf<CChannelControllerNodeDelegate, CGroupManager::ChannelControllerRef>);
}

bool CGroupManagerDeletage::DestroyChannelControllerCopy(IChannelController* controller) const
{
    return Destroy(controller);
}

bool CGroupManagerDeletage::GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& outputs,
                                                           unsigned int groupID) const
{
    return Structs<AlarmOutputStruct, CGroupManager::AlarmOutputRef>(
        outputs, [groupID](std::vector<CGroupManager::AlarmOutputRef>& nodes)
        { return Manager()->FindAlarmOutputNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& output,
                                                                unsigned int alarmOutputID) const
{
    return Struct(output, Manager()->FindAlarmOutputNodeByAlarmOutputID(alarmOutputID));
}

IAlarmOutput* CGroupManagerDeletage::CreateAlarmOutputCopy(unsigned int alarmOutputID) const
{
    return CopyOf<CAlarmOutputNodeDelegate>(Manager()->FindAlarmOutputNodeByAlarmOutputID(alarmOutputID));
}

bool CGroupManagerDeletage::CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& outputs, unsigned int groupID) const
{
    return Copies<IAlarmOutput, CGroupManager::AlarmOutputRef>(
        outputs,
        [groupID](std::vector<CGroupManager::AlarmOutputRef>& nodes)
        { return Manager()->FindAlarmOutputNodesByGroupID(nodes, groupID); },
        CopyOf<CAlarmOutputNodeDelegate, CGroupManager::AlarmOutputRef>);
}

bool CGroupManagerDeletage::DestroyAlarmOutputCopy(IAlarmOutput* output) const
{
    return Destroy(output);
}

bool CGroupManagerDeletage::RegisterObserver(IGroupManagerObserver* observer)
{
    return Manager()->RegisterObserver(observer);
}

bool CGroupManagerDeletage::AsyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return Manager()->AsyncUnregisterObserver(observer);
}

bool CGroupManagerDeletage::SyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return Manager()->SyncUnregisterObserver(observer);
}
} // namespace tessel
