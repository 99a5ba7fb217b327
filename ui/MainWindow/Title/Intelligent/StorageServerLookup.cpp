/*
 * Matches a camera against the digital channels of its storage server to find where the server
 * keeps its recordings. LookUpStorageServer gathers the camera's address, port, channel and
 * serials, then reads the server's channel table group by group and compares every entry until one
 * fits. LocateCameraSearch builds on it to choose between the camera's own login and the server's.
 * StorageKeepsStatistics asks the server, once login and channel are known, about that one
 * channel.
 */
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Entity/LoginParam.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <cstring>
#include <memory>
#include <string>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "Intelligent";

// Offsets of the IP channel configuration of one group.
constexpr std::size_t kGroupCountAt = 4;
constexpr std::size_t kStartChannelAt = 16;
// An IP device table and a stream table share one group record. A stream entry of kind 0 points
// into the device table, while the other kinds carry their identity themselves.
constexpr std::size_t kIPDevicesAt = 84;
constexpr std::size_t kIPDeviceSize = 296;
constexpr std::size_t kStreamsAt = 19028;
constexpr std::size_t kStreamSize = 496;
constexpr int kChannelsPerGroup = 64;
constexpr int kStorageServerType = 202;
constexpr int kErrorNotReachable = 215;
constexpr unsigned int kStorageSwitchRead = 1290;
constexpr std::size_t kAddInfoAt = 68;

// The camera's side of the comparison, collected once so that the entry loop compares plain
// values.
struct Identity
{
    int channel = 0;
    std::string address;
    unsigned short port = 0;
    std::string loginSerial; // the login record's serial, for logins through a resolution server
    std::string deviceSerial;
    std::string serialByKind2;
};


// Copied bytewise because the offsets are into a plain byte buffer, where a direct cast would
// break aliasing and alignment rules.
std::uint32_t Word(const unsigned char* at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

// Low byte first: the bytes 0x40, 0x1F give 0x1F40, which is 8000.
unsigned short Half(const unsigned char* at)
{
    return static_cast<unsigned short>(at[0] | (at[1] << 8));
}

// A fixed-width text up to its first zero byte.
std::string Text(const unsigned char* at, std::size_t width)
{
    std::size_t length = 0;
    while (length < width && at[length] != 0)
    {
        ++length;
    }
    return std::string(reinterpret_cast<const char*>(at), length);
}

// An empty text on the camera's side names no device: it would match every unfilled entry of the server.
bool SameText(const unsigned char* at, std::size_t width, const std::string& text)
{
    return !text.empty() && Text(at, width) == text;
}

bool AddressMatches(const std::string& address, const unsigned char* ipv4, const unsigned char* ipv6,
                    const unsigned char* domain)
{
    return address == Text(ipv4, 16) || address == Text(ipv6, 128) || address == Text(domain, 64);
}

// The first byte of the stream entry picks how the camera is recognised: by address and port (0
// and 1) or by serial (2 and 5). The channel has to agree in every kind; an unlisted kind matches
// nothing.
bool EntryMatches(const unsigned char* record, int group, int entry, const Identity& camera)
{
    const unsigned char* stream = record + kStreamsAt + entry * kStreamSize;
    switch (stream[0])
    {
    case 0:
    {
        const int id = stream[5];
        // Device IDs count from 1 across the groups, the table from 0 within its group: ID 70 in
        // group 1 gives 70 - 1 - 64 = 5. An ID of 0 or one that falls in another group is refused
        // before it can index the table.
        const int index = id - 1 - kChannelsPerGroup * group;
        if (id == 0 || index < 0 || index >= kChannelsPerGroup)
        {
            return false;
        }
        const unsigned char* device = record + kIPDevicesAt + index * kIPDeviceSize;
        return device[0] == 1 && Half(device + 260) == camera.port && stream[6] == camera.channel &&
               AddressMatches(camera.address, device + 116, device + 132, device + 52);
    }
    case 1:
        return Half(stream + 372) == camera.port && stream[374] == camera.channel &&
               AddressMatches(camera.address, stream + 228, stream + 244, stream + 384);
    case 2:
        return SameText(stream + 194, 48, camera.serialByKind2) && stream[290] == camera.channel;
    case 5:
        // Once the login serial fits, the channel alone decides; the device serial is tried only
        // when it does not.
        if (SameText(stream + 76, 32, camera.loginSerial))
        {
            return stream[208] == camera.channel;
        }
        return SameText(stream + 112, 48, camera.deviceSerial) && stream[208] == camera.channel;
    default:
        return false;
    }
}

// Returns false so that a failing read can end the lookup in one statement, with the login already
// back at -1.
bool ReadFailed(int& storageLoginID)
{
    storageLoginID = -1;
    Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
    return false;
}
} // namespace

bool LookUpStorageServer(int& storageLoginID, unsigned int& storageChannel, bool& storageFlag,
                         const tessel::ICamera* camera, SerialEntry serialEntry)
{
    if (camera == nullptr)
    {
        return false;
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
            server, camera->GetStorageServerGUID()))
    {
        return false;
    }
    // Set before the reads because they log in with it; each later way out without a match puts it
    // back to -1.
    storageLoginID = server.iUserID;
    const tessel::LoginParam login = camera->GetLoginParam();
    Identity identity;
    identity.channel = camera->GetChannelNo();
    identity.address = login.strAddress;
    identity.port = login.usPort;
    identity.loginSerial = login.strDeviceIdentify;
    identity.deviceSerial = camera->GetSN();
    identity.serialByKind2 = serialEntry == SerialEntry::DeviceSerial ? identity.deviceSerial : identity.loginSerial;

    DAXO_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(storageLoginID, 1100, 0, &device, sizeof(device), &returned))
    {
        return ReadFailed(storageLoginID);
    }
    if (device.DevType() == kStorageServerType)
    {
        storageFlag = device.StorageWord() != 0;
    }

    auto record = std::make_unique<unsigned char[]>(sizeof(tagDAXO_IPPARACFG_V40));
    // Starts at 1 so that group 0 is read in any case; its record then gives the real bound. A
    // reported count of 0 ends the loop after group 0.
    unsigned int groups = 1;
    for (unsigned int group = 0; group < groups; ++group)
    {
        // Zeroed before every read: a short answer must not leave an earlier group's entries behind.
        std::memset(record.get(), 0, sizeof(tagDAXO_IPPARACFG_V40));
        if (!DAXO_GetDVRConfig(storageLoginID, DAXO_GET_IPPARACFG_V40, static_cast<int>(group), record.get(),
                               sizeof(tagDAXO_IPPARACFG_V40), &returned))
        {
            return ReadFailed(storageLoginID);
        }
        if (group == 0)
        {
            groups = Word(record.get() + kGroupCountAt);
            if (groups > kMaxStorageGroups)
            {
                TLOG_INFO(kLogCategory, "The storage server reports %u channel groups; reading the first %u.", groups,
                          kMaxStorageGroups);
                groups = kMaxStorageGroups;
            }
        }
        for (int entry = 0; entry < kChannelsPerGroup; ++entry)
        {
            if (EntryMatches(record.get(), static_cast<int>(group), entry, identity))
            {
                // The position in the whole table plus the server's first channel number: entry 5
                // of group 1 with a start channel of 33 gives 5 + 64 + 33 = 102.
                storageChannel =
                    static_cast<unsigned int>(entry) + kChannelsPerGroup * group + Word(record.get() + kStartChannelAt);
                return true;
            }
        }
    }
    storageLoginID = -1;
    return false;
}

bool LocateCameraSearch(const tessel::ICamera* camera, int& loginID, int& channel, int& storageLoginID,
                        unsigned int& storageChannel, bool& storageFlag, const char* logCategory,
                        SerialEntry serialEntry)
{
    // The result of the lookup is ignored here. When no server is known it returns before writing
    // an output, so the caller's starting values stay.
    if (camera->IsOnline() || camera->GetChannelType() == 1)
    {
        loginID = camera->GetUserID();
        channel = camera->GetChannelNo();
        // A camera that is reached itself searches without a storage server as well.
        LookUpStorageServer(storageLoginID, storageChannel, storageFlag, camera, serialEntry);
        return true;
    }
    if (!LookUpStorageServer(storageLoginID, storageChannel, storageFlag, camera, serialEntry))
    {
        // Replaces the library error that a failed read may have stored, so the caller sees one
        // reason for an unreachable camera.
        Tamber::Error::SetLastError(0, kErrorNotReachable);
        TLOG_INFO(logCategory, "The Camera is not online.");
        return false;
    }
    return true;
}

bool StorageKeepsStatistics(int loginID, unsigned int channel)
{
    // 0xFFFFFFFF is -1 in an unsigned channel, the mark for no channel.
    if (loginID == -1 || channel == 0xFFFFFFFFu)
    {
        return false;
    }
    tagDAXO_STORAGE_SERVER_SWITCH_CFG config;
    std::memset(&config, 0, sizeof(config));
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, kStorageSwitchRead, static_cast<int>(channel), &config, sizeof(config), &returned))
    {
        // Read so that it is taken; the search goes on to the device.
        DAXO_GetLastError();
        return false;
    }
    return reinterpret_cast<const unsigned char*>(&config)[kAddInfoAt] != 0;
}
} // namespace Tessel
