#pragma once

#include <PluginAPI/Plugin/IGroupManager.h>

namespace tessel
{
// Forwards to the group manager singleton; no state. A camera of a cloud device is copied as a cloud
// camera copy only when its node really is a cloud camera.
class CGroupManagerDeletage : public IGroupManager
{
public:
    bool GetAllGroupStructs(std::vector<GroupStruct>& groups) const override;
    bool GetGroupStructByID(GroupStruct& group, unsigned int groupID) const override;
    IGroup* CreateGroupCopy(unsigned int groupID) const override;
    bool CreataAllGroupCopys(std::vector<IGroup*>& groups) const override;
    bool DestroyGroupCopy(IGroup* group) const override;
    void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, unsigned int deviceID) const override;
    void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const override;
    bool GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, unsigned int groupID) const override;
    bool GetCameraStructByID(CameraStruct& camera, unsigned int cameraID) const override;
    ICamera* CreateCameraCopy(unsigned int cameraID) const override;
    bool CreateAllCameraCopys(std::vector<ICamera*>& cameras, unsigned int groupID) const override;
    bool DestroyCameraCopy(ICamera* camera) const override;
    bool GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& inputs, unsigned int groupID,
                                       bool all) const override;
    bool GetAlarmInputStructByID(AlarmInputStruct& input, unsigned int alarmInputID) const override;
    IAlarmInput* CreateAlarmInputCopy(unsigned int alarmInputID) const override;
    bool CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& inputs, unsigned int groupID, bool all) const override;
    bool DestroyAlarmInputCopy(IAlarmInput* input) const override;
    bool GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, unsigned int groupID) const override;
    bool GetRegionStructByRegionID(RegionStruct& region, unsigned int regionID) const override;
    IRegion* CreateRegionCopy(unsigned int regionID) const override;
    bool CreateAllRegionCopys(std::vector<IRegion*>& regions, unsigned int groupID) const override;
    bool DestroyRegionCopy(IRegion* region) const override;
    bool GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, unsigned int groupID) const override;
    bool GetDoorStructByDoorID(DoorStruct& door, unsigned int doorID) const override;
    IDoor* CreateDoorCopy(unsigned int doorID) const override;
    bool CreateAllDoorCopys(std::vector<IDoor*>& doors, unsigned int groupID) const override;
    bool DestroyDoorCopy(IDoor* door) const override;
    bool GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                              unsigned int groupID) const override;
    bool GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                  unsigned int controllerID) const override;
    IChannelController* CreateChannelControllerCopy(unsigned int controllerID) const override;
    bool CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                         unsigned int groupID) const override;
    bool DestroyChannelControllerCopy(IChannelController* controller) const override;
    bool GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& outputs, unsigned int groupID) const override;
    bool GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& output, unsigned int alarmOutputID) const override;
    IAlarmOutput* CreateAlarmOutputCopy(unsigned int alarmOutputID) const override;
    bool CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& outputs, unsigned int groupID) const override;
    bool DestroyAlarmOutputCopy(IAlarmOutput* output) const override;
    bool RegisterObserver(IGroupManagerObserver* observer) override;
    bool AsyncUnregisterObserver(IGroupManagerObserver* observer) override;
    bool SyncUnregisterObserver(IGroupManagerObserver* observer) override;
};
} // namespace tessel
