#pragma once

#include "logical/Device/NetworkDataHub.h"

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// Records every request, from any thread, and does nothing else. Register it with
// tessel::CInterfaceSet::Instance()->SetINetworkDataHub(&hub) and unregister it before it goes.
class CFakeNetworkDataHub final : public INetworkDataHub
{
public:
    struct Call
    {
        std::string strName;                 // the operation, e.g. "DeleteCamera"
        unsigned int uiGroupID = 0xFFFFFFFF; // the two IDs of DeleteCamera, DeleteAlarmInput, DeleteRegion
        unsigned int uiNodeID = 0xFFFFFFFF;
        AbstractNorvDeviceStruct stDevice; // the record of LogoutDevice and RefreshDeviceOnlineState
    };

    std::vector<Call> Calls() const;
    std::size_t CountOf(const std::string& name) const;

    void DeleteCamera(unsigned int groupId, unsigned int cameraId) override;
    void DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId) override;
    void DeleteRegion(unsigned int groupId, unsigned int regionId) override;
    void DeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>& request) override;
    void DeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>& request) override;
    void CreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>& request) override;
    void ModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>& request) override;
    void ModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>& request) override;
    void DeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>& request) override;
    void CreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>& request) override;
    void ModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>& request) override;
    void ModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>& request) override;
    void CreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>& request) override;
    void ModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>& request) override;
    void DeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>& request) override;
    void CreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>& request) override;
    void DeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>& request) override;
    void ModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>& request) override;
    void LogoutDevice(const AbstractNorvDeviceStruct& device) override;
    void RefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device) override;

private:
    void Add(Call call);

    mutable std::mutex m_mutex;
    std::vector<Call> m_vecCalls;
};
} // namespace tessel::test
