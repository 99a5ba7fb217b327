#pragma once

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/AlarmInputStruct.h>
#include <PluginAPI/Entity/AlarmOutputStruct.h>
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/ChannelControllerStruct.h>
#include <PluginAPI/Entity/DoorStruct.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Entity/RegionStruct.h>

#include <string>
#include <vector>

namespace tessel
{
class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IChannelController;
class IDoor;
class IGroup;
class IGroupManagerObserver;
class IRegion;

// The resource tree as plug-ins and libraries see it: records, and copies the caller owns and gives back
// to the destroying operation of their kind. Plug-ins built apart rely on this slot order and spelling.
class IGroupManager
{
public:
    virtual ~IGroupManager() = default;
    virtual bool GetAllGroupStructs(std::vector<GroupStruct>& groups) const = 0;
    virtual bool GetGroupStructByID(GroupStruct& group, unsigned int groupID) const = 0;
    virtual IGroup* CreateGroupCopy(unsigned int groupID) const = 0;
    virtual bool CreataAllGroupCopys(std::vector<IGroup*>& groups) const = 0;
    virtual bool DestroyGroupCopy(IGroup* group) const = 0;
    virtual void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, unsigned int deviceID) const = 0;
    virtual void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const = 0;
    virtual bool GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, unsigned int groupID) const = 0;
    virtual bool GetCameraStructByID(CameraStruct& camera, unsigned int cameraID) const = 0;
    virtual ICamera* CreateCameraCopy(unsigned int cameraID) const = 0;
    virtual bool CreateAllCameraCopys(std::vector<ICamera*>& cameras, unsigned int groupID) const = 0;
    virtual bool DestroyCameraCopy(ICamera* camera) const = 0;
    virtual bool GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& inputs, unsigned int groupID,
                                               bool all) const = 0;
    virtual bool GetAlarmInputStructByID(AlarmInputStruct& input, unsigned int alarmInputID) const = 0;
    virtual IAlarmInput* CreateAlarmInputCopy(unsigned int alarmInputID) const = 0;
    virtual bool CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& inputs, unsigned int groupID, bool all) const = 0;
    virtual bool DestroyAlarmInputCopy(IAlarmInput* input) const = 0;
    virtual bool GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, unsigned int groupID) const = 0;
    virtual bool GetRegionStructByRegionID(RegionStruct& region, unsigned int regionID) const = 0;
    virtual IRegion* CreateRegionCopy(unsigned int regionID) const = 0;
    virtual bool CreateAllRegionCopys(std::vector<IRegion*>& regions, unsigned int groupID) const = 0;
    virtual bool DestroyRegionCopy(IRegion* region) const = 0;
    virtual bool GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, unsigned int groupID) const = 0;
    virtual bool GetDoorStructByDoorID(DoorStruct& door, unsigned int doorID) const = 0;
    virtual IDoor* CreateDoorCopy(unsigned int doorID) const = 0;
    virtual bool CreateAllDoorCopys(std::vector<IDoor*>& doors, unsigned int groupID) const = 0;
    virtual bool DestroyDoorCopy(IDoor* door) const = 0;
    virtual bool GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                                      unsigned int groupID) const = 0;
    virtual bool GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                          unsigned int controllerID) const = 0;
    virtual IChannelController* CreateChannelControllerCopy(unsigned int controllerID) const = 0;
    virtual bool CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                                 unsigned int groupID) const = 0;
    virtual bool DestroyChannelControllerCopy(IChannelController* controller) const = 0;
    virtual bool GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& outputs,
                                                unsigned int groupID) const = 0;
    virtual bool GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& output, unsigned int alarmOutputID) const = 0;
    virtual IAlarmOutput* CreateAlarmOutputCopy(unsigned int alarmOutputID) const = 0;
    virtual bool CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& outputs, unsigned int groupID) const = 0;
    virtual bool DestroyAlarmOutputCopy(IAlarmOutput* output) const = 0;
    virtual bool RegisterObserver(IGroupManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IGroupManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IGroupManagerObserver* observer) = 0;
};
} // namespace tessel
