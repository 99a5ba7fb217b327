#include "plugins/SimDevicePlugin/SimACSEvents.h"

#include "plugins/SimDevicePlugin/SimDeviceManager.h"

#include <DaxoSDK/Sim.h>
#include <Gantrel/Sim.h>
#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/Sim.h>
#include <Zebo/Sim.h>
#include <Zebo/ZeboEvent.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";

void Element(std::string& text, const char* name, int value)
{
    if (value > 0)
    {
        text += std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">";
    }
}

template <std::size_t N> void Copy(char (&field)[N], const std::string& text)
{
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}
} // namespace

CSimACSEvents::CSimACSEvents(const CSimDeviceManager& manager) : m_manager(manager)
{
    // The access controllers are hosts of the gateway under the GUIDs the plug-in gave them. The gateway's world
    // lives as long as the process: a host known already keeps the rules written to it since.
    const std::vector<std::string> known = ZeboSim::HostGuids();
    for (const auto& device : m_manager.AccessControllers())
    {
        const std::string& guid = device->stored.strGUID;
        if (std::find(known.begin(), known.end(), guid) == known.end())
        {
            ZeboSim::AddHost(guid, device->stored.strName, ZeboSim::HostKind::AccessController, true);
            ZeboSim::SetChanCtrlLinks(guid, device->acs->vecChanCtrlLinks);
        }
        for (const ACSPort& door : device->acs->vecDoors)
        {
            if (door.iMultiAuthTimeout > 0)
            {
                ZeboSim::SetMultiAuthTimeout(guid, door.iNo, door.iMultiAuthTimeout);
            }
        }
    }
    // The holders of the cards the hosts' rules name; the store keeps what was written to it since.
    VistrelSim::AddDemoCards();
    m_thread = std::thread(&CSimACSEvents::Run, this);
}

CSimACSEvents::~CSimACSEvents()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool CSimACSEvents::Raise(const DeviceData& device, const ACSPeriodicEvent& event)
{
    if (device.iLoginID.load() < 0)
    {
        return false;
    }
    Zebo::struZeboEventInfo info{};
    info.iEventCode = event.iCode;
    Copy(info.szDeviceGUID, device.stored.strGUID);
    Copy(info.szOccurTime, Tamber::TimeUtil::TimeT2StrDatetime(std::time(nullptr)));
    std::string text = "<EventInfo>";
    Element(text, "ExtEventCode", event.iCode);
    Element(text, "ExtEventDoorID", event.iDoor);
    Element(text, "ExtEventReaderID", event.iReader);
    Element(text, "ExtEventEventAlarmInID", event.iAlarmInput);
    Element(text, "ExtEventAlarmInID", event.iZone);
    text += "</EventInfo>";
    return GantrelSim::RaiseACSEvent(&info, text.c_str());
}

void CSimACSEvents::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (long long second = 1;; ++second)
    {
        if (m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_bStop; }))
        {
            return;
        }
        if (!DaxoSim::PeriodicAlarmsRunning())
        {
            continue;
        }
        lock.unlock();
        for (const auto& device : m_manager.AccessControllers())
        {
            for (const ACSPeriodicEvent& event : device->acs->vecEvents)
            {
                if (second % event.iEverySeconds == 0 && !Raise(*device, event))
                {
                    TLOG_DEBUG(kLogCategory, "Access-control event 0x%x of %s not raised", event.iCode,
                               device->stored.strGUID.c_str());
                }
            }
        }
        lock.lock();
    }
}
} // namespace SimDevice
