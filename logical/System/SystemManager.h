#pragma once
// Owner of the client configuration objects, all kept in the "System" database. One per process,
// through Tamber::CSingleton<CSystemManager>::Instance(); it lives until the process exits.

#include <Tamber/Singleton.h>

#include <memory>

namespace tessel
{
class CAlarmWindowConfig;
class CEmailConfig;
class CJoystickConfig;
class CKeyboardConfig;
class CSystemConfig;
class CTemplateConfig;
class CToolbarConfig;
class CUSBKeyboardConfig;
class CUserConfig;

class CSystemManager
{
public:
    CSystemManager(const CSystemManager&) = delete;
    CSystemManager& operator=(const CSystemManager&) = delete;

    // May run more than once; every run reloads the objects from the database. No result is checked:
    // an object whose table cannot be read keeps its built-in defaults.
    void InitManager();
    void UninitManager();

    // Owned by the manager; valid, and in their default state, before InitManager.
    CSystemConfig* GetSystemConfig() const;
    CEmailConfig* GetEmailConfig() const;
    CJoystickConfig* GetJoystickConfig() const;
    CKeyboardConfig* GetKeyboardConfig() const;
    CUSBKeyboardConfig* GetUSBKeyboardConfig() const;
    CTemplateConfig* GetTemplateConfig() const;
    CUserConfig* GetUserConfig() const;
    CToolbarConfig* GetToolbarConfig() const;
    CAlarmWindowConfig* GetAlarmWindowConfig() const;

private:
    friend class Tamber::CSingleton<CSystemManager>;
    CSystemManager();
    ~CSystemManager();

    // Member order is construction order.
    std::unique_ptr<CSystemConfig> m_pSystemConfig;
    std::unique_ptr<CEmailConfig> m_pEmailConfig;
    std::unique_ptr<CToolbarConfig> m_pToolbarConfig;
    std::unique_ptr<CJoystickConfig> m_pJoystickConfig;
    std::unique_ptr<CKeyboardConfig> m_pKeyboardConfig;
    std::unique_ptr<CUSBKeyboardConfig> m_pUSBKeyboardConfig;
    std::unique_ptr<CTemplateConfig> m_pTemplateConfig;
    std::unique_ptr<CAlarmWindowConfig> m_pAlarmWindowConfig;
    std::unique_ptr<CUserConfig> m_pUserConfig;
};
} // namespace tessel
