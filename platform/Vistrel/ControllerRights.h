#pragma once
// The rights checks of the UI data controller: every answer is the logged-in user's, asked of the user
// configuration handed over at start-up. Nobody logged in, or no user configuration, is refused. Rights are in
// the controller's numbering (UserPermissionType.h).

#include <mutex>
#include <string>

namespace tessel
{
class IUserConfig;
}

namespace Vistrel
{
class CControllerRights
{
public:
    // Rights of the pages that the user configuration does not keep, settled here.
    static constexpr int kOpenModule = 202;         // every logged-in user
    static constexpr int kRecorderLogSearch = 203;  // super user and administrators
    static constexpr int kRecorderReboot = 410;     // super user and administrators
    static constexpr int kRecorderDiskFormat = 411; // super user and administrators
    static constexpr int kExport = 405;             // the user's grant of kImportExport
    static constexpr int kImportExport = 404;

    // Null takes it back; returns once no check is using the former one.
    void SetUserConfig(tessel::IUserConfig* users);

    bool CheckClient(int right) const;
    bool CheckCamera(int right, unsigned int cameraID) const;
    bool CheckDevice(int right, const std::string& pluginID, const std::string& deviceGUID) const;
    bool CheckDevice(int right, const std::string& pluginID, unsigned int deviceID) const;

private:
    bool Verify(int right, int iParam, const std::string& sParam, const std::string& deviceGUID) const;

    mutable std::mutex m_mutex;
    tessel::IUserConfig* m_pUsers = nullptr;
};
} // namespace Vistrel
