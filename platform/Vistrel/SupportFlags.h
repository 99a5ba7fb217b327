#pragma once
// Which kinds of device the client offers: each follows the device manager (or delegate) handed to the UI data
// controller at InitAlarmListener, and falls back at UninitAlarmListener.

#include <PluginAPI/Device/DeviceDefine.h>

#include <list>
#include <mutex>

namespace Vistrel
{
class CSupportFlags
{
public:
    struct Managers
    {
        bool bNorv = false;          // the maker's devices: encoders, decoders, storage, access control, alarm hosts
        bool bStreamMedia = false;   // the stream-server delegate
        bool bTransport = false;     // other makers' transport devices
        bool bQuelt = false;         // cloud devices
        bool bCalvor = false;        // alarm panels
        bool bUpgradeServer = false; // the upgrade server

        bool operator==(const Managers& other) const;
    };

    // True when anything changed.
    bool Set(const Managers& managers);
    Managers Get() const;
    // In the order of the device-type tree.
    std::list<tessel::Device::DeviceCategory> DeviceTypes() const;

private:
    mutable std::mutex m_mutex;
    Managers m_managers;
};
} // namespace Vistrel
