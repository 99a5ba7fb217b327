#pragma once

#include <PluginAPI/Plugin/ISystemManager.h>

namespace tessel::test
{
// A system manager that gives only the test's user store, and the client settings and the tool bar layout when a
// test sets them; every other part of the settings is absent.
class CUsersSystemManager final : public ISystemManager
{
public:
    explicit CUsersSystemManager(IUserConfig* users) : m_pUsers(users) {}
    ISystemConfig* GetSystemConfig() const override { return m_pSystemConfig; }
    IEmailConfig* GetEmailConfig() const override { return nullptr; }
    IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    IUserConfig* GetUserConfig() const override { return m_pUsers; }
    IUserConfigKelva* GetUserConfigKelva() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override { return m_pToolbarConfig; }

    // Not owned; null gives no client settings.
    ISystemConfig* m_pSystemConfig = nullptr;
    // Not owned; null gives no tool bar layout.
    IToolbarConfig* m_pToolbarConfig = nullptr;

private:
    IUserConfig* m_pUsers;
};
} // namespace tessel::test
