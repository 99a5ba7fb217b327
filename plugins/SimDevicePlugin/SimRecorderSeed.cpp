/*
 * Turns one XML element of the demo site into an entry of a recorder's stored configuration
 * records. Both functions work in the same steps: take the record kept under its command and
 * channel, or a zeroed one, change one entry, and store the whole record back as raw bytes.
 * Elements therefore add up over repeated calls, with the device carrying the state between them.
 * A camera is placed by its slot, a disk behind the disks already counted.
 */
#include "plugins/SimDevicePlugin/SimRecorderSeed.h"

#include <DaxoSDK/Sim.h>
#include <Tamber/Log.h>

#include <QtCore/QXmlStreamAttributes>

#include <algorithm>
#include <cstring>
#include <string>

namespace SimDevice
{
namespace
{
const char* const kLogCategory = "SimDevicePlugin";
constexpr unsigned int kIPTableRead = 1062;
constexpr unsigned int kDiskRead = 1054;

int Number(const QXmlStreamAttributes& attributes, const char* name, int fallback = 0)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

std::string Text(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString().toStdString();
}

// A text of N bytes or more fills the field without a closing zero; a shorter one is followed by
// zeros.
template <std::size_t N> void Copy(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Stored bytes of another size than Record are ignored, so that case and a first call both start
// from a zeroed record.
template <class Record> Record Kept(const DaxoSim::Device& device, unsigned int command, int channel)
{
    Record record{};
    const auto kept = device.channelConfigs.find({command, channel});
    if (kept != device.channelConfigs.end() && kept->second.size() == sizeof(Record))
    {
        std::memcpy(&record, kept->second.data(), sizeof(record));
    }
    return record;
}

template <class Record> void Keep(DaxoSim::Device& device, unsigned int command, int channel, const Record& record)
{
    const auto* raw = reinterpret_cast<const unsigned char*>(&record);
    device.channelConfigs[{command, channel}].assign(raw, raw + sizeof(record));
}
} // namespace

void AddIPCamera(const QXmlStreamAttributes& attributes, DaxoSim::Device& device)
{
    // A missing or unreadable slot becomes -1 and is refused together with the out-of-range ones.
    const int slot = Number(attributes, "Slot", -1);
    if (device.kind != DaxoSim::DeviceKind::NetworkRecorder || slot < 0 || slot >= DaxoSim::kMaxNumber)
    {
        TLOG_ERROR(kLogCategory, "Demo site: IP camera of %s left out", device.name.c_str());
        return;
    }
    auto table = Kept<tagDAXO_IPPARACFG_V40>(device, kIPTableRead, 0);
    table.dwSize = sizeof(table);
    table.dwGroupNum = 1;
    // The recorder's channels are its IP channels from its lowest channel number on.
    int first = 0;
    // Looks at the channels read so far, so the camera elements belong behind the channel
    // elements. Channels 33, 34 and 35 give the start 33; no channel gives 1.
    for (const DaxoSim::Channel& channel : device.channels)
    {
        first = first == 0 ? channel.number : std::min(first, channel.number);
    }
    table.dwStartDChan = static_cast<unsigned int>(std::max(first, 1));
    tagDAXO_IPDEVINFO_V31& camera = table.struIPDevInfo[slot];
    camera.byEnable = 1;
    Copy(camera.sUserName, Text(attributes, "User"));
    Copy(camera.sPassword, Text(attributes, "Password"));
    Copy(camera.sIpV4, Text(attributes, "Address"));
    camera.wDVRPort = static_cast<unsigned short>(Number(attributes, "Port", 8000));
    tagDAXO_STREAM_MODE& mode = table.struStreamMode[slot];
    mode.byGetStreamType = 0;
    mode.uGetStream.struChanInfo.byEnable = 1;
    mode.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(slot + 1);
    mode.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(Number(attributes, "Channel", 1));
    // The count reaches up to the highest slot used, gaps included: slots 0 and 4 give 5, in
    // either order.
    table.dwDChanNum = std::max(table.dwDChanNum, static_cast<unsigned int>(slot + 1));
    Keep(device, kIPTableRead, 0, table);
}

void AddDisk(const QXmlStreamAttributes& attributes, DaxoSim::Device& device)
{
    auto disks = Kept<DAXO_HDCFG>(device, kDiskRead, -1);
    // Tested before the count serves as an index; a full record stays as it was.
    if (disks.dwHDCount >= 33)
    {
        TLOG_ERROR(kLogCategory, "Demo site: disk of %s cut", device.name.c_str());
        return;
    }
    disks.dwSize = sizeof(disks);
    tagDAXO_SINGLE_HD& disk = disks.struHDInfo[disks.dwHDCount++];
    disk.dwHDNo = static_cast<unsigned int>(Number(attributes, "No", 0));
    disk.dwCapacity = static_cast<unsigned int>(Number(attributes, "Capacity", 0));
    disk.dwFreeSpace = static_cast<unsigned int>(Number(attributes, "Free", 0));
    disk.dwHdStatus = static_cast<unsigned int>(Number(attributes, "Status", 0));
    disk.byHDType = static_cast<unsigned char>(Number(attributes, "Type", 0));
    const std::string letter = Text(attributes, "Letter");
    disk.byDiskDriver = static_cast<unsigned char>(letter.empty() ? 0 : letter.front());
    Keep(device, kDiskRead, -1, disks);
}
} // namespace SimDevice
