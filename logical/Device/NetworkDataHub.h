#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <Tamber/ScopedRefptr.h>

namespace tessel
{
class CCreateCameraInterrupted;
class CCreateGroupInterrupted;
class CCreateSMSInterrupted;
class CCreateUserInterrupted;
class CDeleteCameraInterrupted;
class CDeleteCameraListInterrupted;
class CDeleteGroupInterrupted;
class CDeleteSMSInterrupted;
class CDeleteUserInterrupted;
class CModifyCameraIndexInterrupted;
class CModifyCameraInterrupted;
class CModifyGroupIndexInterrupted;
class CModifyGroupInterrupted;
class CModifySMSInterrupted;
class CModifyUserInterrupted;

// Carries requests of plug-ins and device-layer callbacks onto the GUI thread. Every request returns at
// once and runs later on the GUI thread; the waitable records bring a result back.
class INetworkDataHub
{
public:
    virtual ~INetworkDataHub() = default;

    // Deletes the node from its group, or else wherever it is.
    virtual void DeleteCamera(unsigned int groupId, unsigned int cameraId) = 0;
    virtual void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) = 0;
    virtual void DeleteRegion(unsigned int groupId, unsigned int regionId) = 0;
    virtual void DeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>& request) = 0;
    virtual void DeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>& request) = 0;
    virtual void CreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>& request) = 0;
    virtual void ModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>& request) = 0;
    virtual void ModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>& request) = 0;
    virtual void DeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>& request) = 0;
    virtual void CreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>& request) = 0;
    virtual void ModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>& request) = 0;
    virtual void ModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>& request) = 0;
    virtual void CreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>& request) = 0;
    virtual void ModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>& request) = 0;
    virtual void DeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>& request) = 0;
    virtual void CreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>& request) = 0;
    virtual void DeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>& request) = 0;
    virtual void ModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>& request) = 0;
    virtual void LogoutDevice(const AbstractNorvDeviceStruct& device) = 0;
    virtual void RefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device) = 0;
};
} // namespace tessel
