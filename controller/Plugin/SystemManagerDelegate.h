#pragma once

#include <PluginAPI/Plugin/ISystemManager.h>

namespace tessel
{
// Forwards to the system manager singleton; no state, so any number of instances behave alike.
class CSystemManagerDelegate : public ISystemManager
{
public:
    ISystemConfig* GetSystemConfig() const override;
    IEmailConfig* GetEmailConfig() const override;
    IJoystickConfig* GetJoystickConfig() const override;
    IKeyboardConfig* GetKeyboardConfig() const override;
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override;
    IUserConfig* GetUserConfig() const override;
    // The recorder edition's accounts are not offered to plug-ins: always null.
    IUserConfigKelva* GetUserConfigKelva() const override;
    IToolbarConfig* GetToolbarConfig() const override;
};
} // namespace tessel
