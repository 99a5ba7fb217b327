#pragma once
// Owner of the client configuration objects. The configuration objects and their loading from the "System"
// database come with the system-settings work; until then the manager hands out default settings.

#include <Tamber/Singleton.h>

#include <memory>

namespace tessel
{
class CSystemConfig;
class ISystemConfig;

class CSystemManager
{
public:
    CSystemManager();
    ~CSystemManager();

    void InitManager();
    void UninitManager();
    ISystemConfig* GetSystemConfig() const;

private:
    std::unique_ptr<CSystemConfig> m_pSystemConfig;
};
} // namespace tessel
