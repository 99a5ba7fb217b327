#pragma once
// Owner of the client configuration objects, all kept in the "System" database. One per process,
// through Tamber::CSingleton<CSystemManager>::Instance(); it lives until the process exits.

#include <Tamber/Singleton.h>

#include <memory>

namespace tessel
{
class CAlarmWindowConfig;
class CEmailConfig;
class CSystemConfig;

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
    CAlarmWindowConfig* GetAlarmWindowConfig() const;

private:
    friend class Tamber::CSingleton<CSystemManager>;
    CSystemManager();
    ~CSystemManager();

    // Member order is construction order. The toolbar, the three key maps and the schedule templates
    // sit between e-mail and the alarm window, the local users after it; they come with the users and
    // permissions work.
    std::unique_ptr<CSystemConfig> m_pSystemConfig;
    std::unique_ptr<CEmailConfig> m_pEmailConfig;
    std::unique_ptr<CAlarmWindowConfig> m_pAlarmWindowConfig;
};
} // namespace tessel
