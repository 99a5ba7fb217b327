#include <Vistrel/ControllerRights.h>

#include <PluginAPI/System/IUserConfig.h>

namespace Vistrel
{
namespace
{
// The checks take the controller's numbering; the user configuration keeps the client's, which differs only in
// the device rights.
tessel::Permission::Type StoredType(int right)
{
    switch (right)
    {
    case 101:
        return tessel::Permission::PERMISSION_DEVICE_CONFIG;
    case 102:
        return tessel::Permission::PERMISSION_BROADCAST;
    default:
        return static_cast<tessel::Permission::Type>(right);
    }
}
} // namespace

void CControllerRights::SetUserConfig(tessel::IUserConfig* users)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pUsers = users;
}

bool CControllerRights::CheckClient(int right) const
{
    return Verify(right, -1, std::string(), std::string());
}

bool CControllerRights::CheckCamera(int right, unsigned int cameraID) const
{
    return Verify(right, static_cast<int>(cameraID), std::string(), std::string());
}

bool CControllerRights::CheckDevice(int right, const std::string& pluginID, const std::string& deviceGUID) const
{
    return Verify(right, -1, pluginID, deviceGUID);
}

bool CControllerRights::CheckDevice(int right, const std::string& pluginID, unsigned int deviceID) const
{
    return Verify(right, static_cast<int>(deviceID), pluginID, std::string());
}

bool CControllerRights::Verify(int right, int iParam, const std::string& sParam, const std::string& deviceGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pUsers == nullptr)
    {
        return false;
    }
    unsigned int id = 0;
    std::string name;
    tessel::UserRole::Type role = tessel::UserRole::OPERATOR;
    if (!m_pUsers->GetCurrenUserInfo(id, name, role))
    {
        return false;
    }
    switch (right)
    {
    case kOpenModule:
        return true;
    case kRecorderLogSearch:
    case kRecorderReboot:
    case kRecorderDiskFormat:
        return role == tessel::UserRole::SUPER_USER || role == tessel::UserRole::ADMINISTRATOR;
    case kExport:
        right = kImportExport;
        break;
    default:
        break;
    }
    return m_pUsers->VerifyCurrentUserPermission(StoredType(right), iParam, -1, sParam, deviceGUID);
}
} // namespace Vistrel
