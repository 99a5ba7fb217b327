#pragma once

namespace tessel
{
class IEmailConfig;
class IJoystickConfig;
class IKeyboardConfig;
class ISystemConfig;
class IToolbarConfig;
class IUSBKeyboardConfig;
class IUserConfig;
class IUserConfigKelva;

// The client's configuration objects as plug-ins see them. Plug-ins built apart rely on this slot order.
class ISystemManager
{
public:
    virtual ~ISystemManager() = default;
    virtual ISystemConfig* GetSystemConfig() const = 0;
    virtual IEmailConfig* GetEmailConfig() const = 0;
    virtual IJoystickConfig* GetJoystickConfig() const = 0;
    virtual IKeyboardConfig* GetKeyboardConfig() const = 0;
    virtual IUSBKeyboardConfig* GetUSBKeyboardConfig() const = 0;
    virtual IUserConfig* GetUserConfig() const = 0;
    virtual IUserConfigKelva* GetUserConfigKelva() const = 0;
    virtual IToolbarConfig* GetToolbarConfig() const = 0;
};
} // namespace tessel
