#include "tests/fakes/FakeNetworkDataHub.h"

#include <algorithm>

namespace tessel::test
{
namespace
{
CFakeNetworkDataHub::Call Named(const char* name, unsigned int groupId = 0xFFFFFFFF, unsigned int nodeId = 0xFFFFFFFF)
{
    CFakeNetworkDataHub::Call call;
    call.strName = name;
    call.uiGroupID = groupId;
    call.uiNodeID = nodeId;
    return call;
}
} // namespace

std::vector<CFakeNetworkDataHub::Call> CFakeNetworkDataHub::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecCalls;
}

std::size_t CFakeNetworkDataHub::CountOf(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_vecCalls.begin(), m_vecCalls.end(),
                                                  [&name](const Call& call) { return call.strName == name; }));
}

void CFakeNetworkDataHub::Add(Call call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.push_back(std::move(call));
}

void CFakeNetworkDataHub::DeleteCamera(unsigned int groupId, unsigned int cameraId)
{
    Add(Named("DeleteCamera", groupId, cameraId));
}

void CFakeNetworkDataHub::DeleteAlarmInput(unsigned int groupId, unsigned int alarmInputId)
{
    Add(Named("DeleteAlarmInput", groupId, alarmInputId));
}

void CFakeNetworkDataHub::DeleteRegion(unsigned int groupId, unsigned int regionId)
{
    Add(Named("DeleteRegion", groupId, regionId));
}

void CFakeNetworkDataHub::DeleteCamera(const Tamber::CScopedRefptr<CDeleteCameraInterrupted>&)
{
    Add(Named("DeleteCameraRequest"));
}

void CFakeNetworkDataHub::DeleteCameraList(const Tamber::CScopedRefptr<CDeleteCameraListInterrupted>&)
{
    Add(Named("DeleteCameraList"));
}

void CFakeNetworkDataHub::CreateCamera(const Tamber::CScopedRefptr<CCreateCameraInterrupted>&)
{
    Add(Named("CreateCamera"));
}

void CFakeNetworkDataHub::ModifyCamera(const Tamber::CScopedRefptr<CModifyCameraInterrupted>&)
{
    Add(Named("ModifyCamera"));
}

void CFakeNetworkDataHub::ModifyCameraIndex(const Tamber::CScopedRefptr<CModifyCameraIndexInterrupted>&)
{
    Add(Named("ModifyCameraIndex"));
}

void CFakeNetworkDataHub::DeleteGroup(const Tamber::CScopedRefptr<CDeleteGroupInterrupted>&)
{
    Add(Named("DeleteGroup"));
}

void CFakeNetworkDataHub::CreateGroup(const Tamber::CScopedRefptr<CCreateGroupInterrupted>&)
{
    Add(Named("CreateGroup"));
}

void CFakeNetworkDataHub::ModifyGroup(const Tamber::CScopedRefptr<CModifyGroupInterrupted>&)
{
    Add(Named("ModifyGroup"));
}

void CFakeNetworkDataHub::ModifyGroupIndex(const Tamber::CScopedRefptr<CModifyGroupIndexInterrupted>&)
{
    Add(Named("ModifyGroupIndex"));
}

void CFakeNetworkDataHub::CreateSMS(const Tamber::CScopedRefptr<CCreateSMSInterrupted>&)
{
    Add(Named("CreateSMS"));
}

void CFakeNetworkDataHub::ModifySMS(const Tamber::CScopedRefptr<CModifySMSInterrupted>&)
{
    Add(Named("ModifySMS"));
}

void CFakeNetworkDataHub::DeleteSMS(const Tamber::CScopedRefptr<CDeleteSMSInterrupted>&)
{
    Add(Named("DeleteSMS"));
}

void CFakeNetworkDataHub::CreateUser(const Tamber::CScopedRefptr<CCreateUserInterrupted>&)
{
    Add(Named("CreateUser"));
}

void CFakeNetworkDataHub::DeleteUser(const Tamber::CScopedRefptr<CDeleteUserInterrupted>&)
{
    Add(Named("DeleteUser"));
}

void CFakeNetworkDataHub::ModifyUser(const Tamber::CScopedRefptr<CModifyUserInterrupted>&)
{
    Add(Named("ModifyUser"));
}

void CFakeNetworkDataHub::LogoutDevice(const AbstractNorvDeviceStruct& device)
{
    Call call = Named("LogoutDevice");
    call.stDevice = device;
    Add(std::move(call));
}

void CFakeNetworkDataHub::RefreshDeviceOnlineState(const AbstractNorvDeviceStruct& device)
{
    Call call = Named("RefreshDeviceOnlineState");
    call.stDevice = device;
    Add(std::move(call));
}
} // namespace tessel::test
