#pragma once
// The gateway side of the demo site's access controllers: it makes each listed controller a host of the simulated
// gateway under its GUID (the demo's rules and door texts, its doors' multiple-authentication time-outs, and the
// holders of the rules' cards) and, on a thread of its own, raises the controllers' periodic access-control events
// while the periodic alarms of the device world run.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace SimDevice
{
class CSimDeviceManager;
struct ACSPeriodicEvent;
struct DeviceData;

class CSimACSEvents
{
public:
    // Makes the manager's access controllers hosts of the gateway.
    explicit CSimACSEvents(const CSimDeviceManager& manager);
    ~CSimACSEvents();
    CSimACSEvents(const CSimACSEvents&) = delete;
    CSimACSEvents& operator=(const CSimACSEvents&) = delete;

    // One event of a logged-in controller, on the calling thread; false when it is not logged in or nobody
    // listens to the access-control events.
    static bool Raise(const DeviceData& device, const ACSPeriodicEvent& event);

private:
    void Run();

    const CSimDeviceManager& m_manager;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_thread;
};
} // namespace SimDevice
