#include "plugins/SimDevicePlugin/SimDiscoverySeed.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Pelor/Sim.h>

#include <cstdio>
#include <cstring>

namespace SimDevice
{
namespace
{
const char* Description(DaxoSim::DeviceKind kind)
{
    switch (kind)
    {
    case DaxoSim::DeviceKind::Recorder:
        return "DVR";
    case DaxoSim::DeviceKind::NetworkRecorder:
        return "NVR";
    case DaxoSim::DeviceKind::PTZCamera:
        return "PTZ Camera";
    case DaxoSim::DeviceKind::FisheyeCamera:
        return "Fisheye Camera";
    case DaxoSim::DeviceKind::StorageServer:
        return "CVR";
    case DaxoSim::DeviceKind::AlarmHost:
        return "Alarm Host";
    default:
        return "IP Camera";
    }
}

// A MAC of the documentation range, made from the device's place in the site.
std::string Mac(std::size_t index)
{
    char text[20] = {};
    std::snprintf(text, sizeof(text), "02:00:5e:10:%02x:%02x", static_cast<unsigned>((index >> 8) & 0xFF),
                  static_cast<unsigned>(index & 0xFF));
    return text;
}
} // namespace

void SeedDiscovery(const std::vector<SeedDevice>& site)
{
    std::vector<PelorSim::Device> network;
    for (std::size_t i = 0; i < site.size(); ++i)
    {
        const DaxoSim::Device& device = site[i].device;
        PelorSim::Device found;
        found.serialNumber = device.serialNumber.empty() ? "SIMDEV" + std::to_string(i) : device.serialNumber;
        found.mac = Mac(i + 1);
        found.ipv4 = device.address;
        found.mask = "255.255.255.0";
        found.gateway = "192.0.2.1";
        found.deviceType = device.deviceType;
        found.port = device.port;
        found.channels = static_cast<std::uint32_t>(device.channels.size());
        found.softwareVersion = "V5.6.3";
        found.dspVersion = "V7.3";
        found.bootTime = "2026-12-19 08:00:00";
        found.description = Description(device.kind);
        found.password = device.password;
        // One device of the site also has an IPv6 address.
        if (device.name == "Spare Camera")
        {
            found.ipv6 = "2001:db8::23";
            found.ipv6Gateway = "2001:db8::1";
            found.ipv6PrefixLength = 64;
            found.ipVersions = 3;
        }
        network.push_back(found);
    }
    PelorSim::SetDevices(network);
    // The site's IP server and dynamic DNS service know the spare camera, so the add dialog's server ways reach it.
    for (const SeedDevice& seed : site)
    {
        if (seed.device.name == "Spare Camera")
        {
            DaxoSim::AddResolveEntry({"192.0.2.9", 7071, "spare", seed.device.serialNumber, seed.device.address,
                                      seed.device.port});
            DaxoSim::AddResolveEntry({"192.0.2.8", 80, "spare-camera", "", seed.device.address, seed.device.port});
        }
    }
    PelorSim::SetMovedHook(
        [](const PelorSim::Device& before, const PelorSim::Device& after)
        {
            std::optional<DaxoSim::Device> device =
                DaxoSim::FindDevice(before.ipv4, static_cast<unsigned short>(before.port));
            if (!device || (before.ipv4 == after.ipv4 && before.port == after.port))
            {
                return;
            }
            DaxoSim::RemoveDevice(before.ipv4, static_cast<unsigned short>(before.port));
            device->address = after.ipv4;
            device->port = static_cast<unsigned short>(after.port);
            DaxoSim::AddDevice(*device);
        });
}

void GiveOwnChannelRecord(DaxoSim::Device& device)
{
    if (device.kind == DaxoSim::DeviceKind::NetworkRecorder || device.kind == DaxoSim::DeviceKind::StorageServer ||
        device.kind == DaxoSim::DeviceKind::Recorder || device.channels.empty() || !device.ipParaConfig.empty())
    {
        return;
    }
    tagDAXO_IPPARACFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    std::size_t count = 0;
    for (const DaxoSim::Channel& channel : device.channels)
    {
        if (channel.number >= 1 && channel.number <= static_cast<int>(sizeof(record.byAnalogChanEnable)))
        {
            record.byAnalogChanEnable[channel.number - 1] = 1;
            count = std::max(count, static_cast<std::size_t>(channel.number));
        }
    }
    record.dwStartDChan = static_cast<unsigned int>(count + 1);
    device.ipParaConfig.assign(reinterpret_cast<const unsigned char*>(&record),
                               reinterpret_cast<const unsigned char*>(&record) + sizeof(record));
}
} // namespace SimDevice
