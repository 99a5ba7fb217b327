#pragma once
// The group operations of the user interface: each goes through the logic layer's group manager, shows the last
// error with the element's name when it fails and writes the operation log of a camera when it succeeds. It keeps
// no state; its user owns it.

#include <Tamber/ScopedRefptr.h>

#include <QtCore/QString>

namespace tessel
{
class CCamera;
}

class CGroupMgrInterface
{
public:
    // Operation logs of the cameras.
    static constexpr int kModifyCameraLog = 104;
    static constexpr int kDeleteCameraLog = 105;
    static constexpr unsigned int kAnyGroup = 0xFFFFFFFF;

    CGroupMgrInterface() = default;

    // With kAnyGroup in every group, otherwise in that group only; empty when not found.
    Tamber::CScopedRefptr<tessel::CCamera> FindCameraByID(unsigned int cameraId, unsigned int groupId) const;

    bool DeleteCamera(unsigned int cameraId);
    bool DeleteAlarmInput(unsigned int id);
    bool DeleteAlarmOutput(unsigned int id);
    bool DeleteRegion(unsigned int id);
    bool DeleteACSDoor(unsigned int id);
    bool DeleteChannelController(unsigned int id);

    void ModifyCameraName(unsigned int cameraId, const QString& name);
    void ModifyAlarmInputName(unsigned int id, const QString& name);
    void ModifyAlarmOutputName(unsigned int id, const QString& name);
    void ModifyRegionName(unsigned int id, const QString& name);
    void ModifyACSDoorName(unsigned int id, const QString& name);
    void ModifyChannelControllerName(unsigned int id, const QString& name);

    bool CameraMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId, unsigned long position);
    bool AlarmInputMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                          unsigned long position);
    bool RegionNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                          unsigned long position);
    bool ACSDoorNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                           unsigned long position);
    bool ChannelControllerNodeMoveTo(unsigned int id, unsigned int sourceGroupId, unsigned int targetGroupId,
                                     unsigned long position);
};
