#pragma once
// Debugging options of the UI data controller, reached through
// Tamber::CSingleton<Vistrel::CDebuggingOptionMgrManager>::Instance(). Safe from any thread.

#include <Tamber/Singleton.h>

#include <atomic>

namespace Vistrel
{
class CDebuggingOptionMgrManager : public Tamber::CSingleton<CDebuggingOptionMgrManager>
{
public:
    // Whether the device upgrade server rows are offered to the operator. A debugging option: off unless
    // switched on; handing the controller an upgrade-server manager does not switch it.
    bool IsEnableUpgradeServer() const;
    void SetEnableUpgradeServer(bool enable);

private:
    friend class Tamber::CSingleton<CDebuggingOptionMgrManager>;
    CDebuggingOptionMgrManager() = default;
    ~CDebuggingOptionMgrManager() = default;

    std::atomic<bool> m_bEnableUpgradeServer{false};
};
} // namespace Vistrel
