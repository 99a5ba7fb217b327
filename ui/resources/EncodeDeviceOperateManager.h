#pragma once
// Tells the manager plug-ins of the maker's own devices that an encoding device's login data changed, so that
// they take up the new user name, password and port. Nothing in the client calls it: the device management
// plug-ins do, on the GUI thread (the plug-in objects live there and get the change synchronously).

#include <OxelGUIToolkit/UiSingleton.h>

#include <string>

namespace Tessel
{
class CEncodeDeviceOperateManager : public OxelGUIToolkit::CUiSingleton<CEncodeDeviceOperateManager>
{
public:
    virtual ~CEncodeDeviceOperateManager();

    // Only the low 16 bits of the port are sent. The password goes to the plug-ins only: it is never logged.
    void ModifyDevice(const std::string& deviceGuid, const std::string& userName, const std::string& password,
                      unsigned int port);

private:
    friend class OxelGUIToolkit::CUiSingleton<CEncodeDeviceOperateManager>;
    CEncodeDeviceOperateManager() = default;
};
} // namespace Tessel
