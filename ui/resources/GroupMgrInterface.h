#pragma once
// The one path by which the user interface changes the resource tree. Each operation goes to the logic layer's
// group manager or one of its groups; a refused change shows the last error with the object's name, a done change
// writes one operation log (alarm outputs have no log). Nothing it looks up first and misses is reported. It keeps
// no state; any instance does.

#include <PluginAPI/Device/DeviceDefine.h>

#include <Tamber/ScopedRefptr.h>

#include <QtCore/QString>

#include <string>

namespace tessel
{
class CAlarmInputNode;
class CAlarmOutputNode;
class CCamera;
class CChannelControllerNode;
class CDoorNode;
class CGroup;
class CRegionNode;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractRegion;
} // namespace tessel

class CGroupMgrInterface
{
public:
    // Operation logs, as the operation log lists them.
    static constexpr int kAddGroupLog = 100;
    static constexpr int kModifyGroupLog = 101;
    static constexpr int kRemoveGroupLog = 102;
    static constexpr int kImportStreamLog = 103;
    static constexpr int kModifyCameraLog = 104;
    static constexpr int kDeleteCameraLog = 105;
    static constexpr unsigned int kAnyGroup = 0xFFFFFFFF;
    // The stored widths of the names, in bytes of the narrow form.
    static constexpr int kGroupNameBytes = 64;
    static constexpr int kNodeNameBytes = 128;

    CGroupMgrInterface() = default;

    // The narrow form of name, cut at the last whole character within maxBytes, so that the stored name and the
    // one in memory agree.
    static std::string NarrowName(const QString& name, int maxBytes);

    bool ImportDeviceToGroup(unsigned int deviceId, std::string deviceGuid, const std::string& pluginId,
                             tessel::Device::DeviceCategory category, bool flag);
    // The ID is written only when a group has the name.
    bool FindGroupByName(const QString& name, unsigned int& groupId) const;
    // With kAnyGroup in every group, otherwise in that group only; empty when not found.
    Tamber::CScopedRefptr<tessel::CCamera> FindCameraByID(unsigned int cameraId, unsigned int groupId) const;
    Tamber::CScopedRefptr<tessel::CGroup> CreateGroup(const QString& name, bool isThirdParty, unsigned long position);
    bool DeleteGroup(unsigned int groupId);
    bool ModifyGoupName(unsigned int groupId, const QString& name);
    bool ChangeGroupOrder(unsigned int groupId, unsigned int position);

    Tamber::CScopedRefptr<tessel::CCamera> CreateCamera(tessel::IAbstractChannel* channel, unsigned int groupId,
                                                        unsigned long position);
    Tamber::CScopedRefptr<tessel::CAlarmInputNode> CreateAlarmInput(tessel::IAbstractAlarmInput* element,
                                                                    unsigned int groupId, unsigned long position);
    Tamber::CScopedRefptr<tessel::CAlarmOutputNode> CreateAlarmOutput(tessel::IAbstractAlarmOutput* element,
                                                                      unsigned int groupId, unsigned long position);
    Tamber::CScopedRefptr<tessel::CRegionNode> CreateRegion(tessel::IAbstractRegion* element, unsigned int groupId,
                                                            unsigned long position);
    Tamber::CScopedRefptr<tessel::CDoorNode> CreateACSDoor(tessel::IAbstractACSDoor* element, unsigned int groupId,
                                                           unsigned long position);
    Tamber::CScopedRefptr<tessel::CChannelControllerNode>
    CreateChannelController(tessel::IAbstractController* element, unsigned int groupId, unsigned long position);

    bool DeleteCamera(unsigned int cameraId);
    bool DeleteCamera(unsigned int groupId, unsigned int cameraId);
    bool DeleteAlarmInput(unsigned int id);
    bool DeleteAlarmInput(unsigned int groupId, unsigned int id);
    bool DeleteAlarmOutput(unsigned int id);
    bool DeleteAlarmOutput(unsigned int groupId, unsigned int id);
    bool DeleteRegion(unsigned int id);
    bool DeleteRegion(unsigned int groupId, unsigned int id);
    bool DeleteACSDoor(unsigned int id);
    bool DeleteACSDoor(unsigned int groupId, unsigned int id);
    bool DeleteChannelController(unsigned int id);
    bool DeleteChannelController(unsigned int groupId, unsigned int id);

    bool ModifyCameraName(unsigned int cameraId, const QString& name);
    bool ModifyAlarmInputName(unsigned int id, const QString& name);
    bool ModifyAlarmOutputName(unsigned int id, const QString& name);
    bool ModifyRegionName(unsigned int id, const QString& name);
    bool ModifyACSDoorName(unsigned int id, const QString& name);
    bool ModifyChannelControllerName(unsigned int id, const QString& name);

    bool CameraMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId, unsigned long position);
    bool AlarmInputMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                          unsigned long position);
    bool AlarmOutputMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                           unsigned long position);
    bool RegionNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                          unsigned long position);
    bool ACSDoorNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                           unsigned long position);
    bool ChannelControllerNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                     unsigned long position);
};
