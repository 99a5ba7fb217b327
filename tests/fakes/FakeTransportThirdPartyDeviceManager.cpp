/*
 * Keeps device records and channel data in two lists that a test fills and callers then read
 * through the manager interface. One mutex, m_worldMutex, guards both lists. A channel names its
 * device only by ID and nothing checks that ID against the device list, so either can exist
 * without the other. Copies made by CreateChannelCopys pass through HandOut and come back through
 * DestroyChannelCopy.
 */
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"

#include <algorithm>

namespace tessel::test
{
CFakeTransportThirdPartyDeviceManager::CFakeTransportThirdPartyDeviceManager(const std::string& pluginId,
                                                                             int managerType)
    : CFakeDeviceManager(pluginId, managerType)
{
}

CFakeTransportThirdPartyDeviceManager::~CFakeTransportThirdPartyDeviceManager() = default;

AbstractDeviceStruct& CFakeTransportThirdPartyDeviceManager::AddDevice(unsigned int deviceId)
{
    // Held by unique_ptr so that the returned reference survives growth of the vector; it ends
    // when RemoveDevice erases the record.
    auto device = std::make_unique<AbstractDeviceStruct>();
    device->strPluginID = PluginID();
    device->uiDeviceID = deviceId;
    device->eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDevices.push_back(std::move(device));
    return *m_vecDevices.back();
}

bool CFakeTransportThirdPartyDeviceManager::GetDeviceStructs(std::vector<AbstractDeviceStruct>& records)
{
    return ListRecords("GetDeviceStructs", m_worldMutex, m_vecDevices, records);
}

std::shared_ptr<FakeChannelData> CFakeTransportThirdPartyDeviceManager::AddChannel(unsigned int deviceId, int channelId,
                                                                                   int channelNo)
{
    auto channel = std::make_shared<FakeChannelData>();
    channel->stRecord.strPluginID = PluginID();
    channel->stRecord.uiDeviceID = deviceId;
    channel->stRecord.eDeviceCategory = Device::TRANSPORT_THIRD_PARTY_DEVICE;
    channel->stRecord.iChannelID = channelId;
    channel->stRecord.iChannelNo = channelNo;
    channel->stRecord.bEnable = true;
    channel->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecChannels.push_back(channel);
    return channel;
}

IAbstractChannel* CFakeTransportThirdPartyDeviceManager::FindChannelByID(unsigned int channelId)
{
    // Only the channel ID is compared, not the device. The cast makes a stored -1 match
    // 4294967295.
    return FindCopy<CFakeChannel>("FindChannelByID", m_worldMutex, m_vecChannels,
                                  [channelId](const AbstractChannelStruct& record)
                                  { return static_cast<unsigned int>(record.iChannelID) == channelId; });
}

bool CFakeTransportThirdPartyDeviceManager::CreateChannelCopys(std::vector<IAbstractChannel*>& channels,
                                                               unsigned int deviceId)
{
    // When Enter returns true, the call fails and the caller's vector keeps its old content.
    if (Enter("CreateChannelCopys"))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeChannelData>> listed;
    {
        // Only the matching pointers are gathered under the lock; HandOut then runs without
        // m_worldMutex held.
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& channel : m_vecChannels)
        {
            if (channel->stRecord.uiDeviceID == deviceId)
            {
                listed.push_back(channel);
            }
        }
    }
    // Earlier content is dropped, so a device without channels gives an empty vector and still
    // true.
    channels.clear();
    for (const auto& channel : listed)
    {
        channels.push_back(HandOut(new CFakeChannel(channel)));
    }
    return true;
}

bool CFakeTransportThirdPartyDeviceManager::DestroyChannelCopy(const IAbstractChannel* channel)
{
    return Release("DestroyChannelCopy", channel);
}

void CFakeTransportThirdPartyDeviceManager::RemoveDevice(unsigned int deviceId)
{
    // AddDevice accepts duplicate IDs, so this erases every record with the ID; an unknown ID
    // changes nothing.
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(),
                                      [deviceId](const auto& device) { return device->uiDeviceID == deviceId; }),
                       m_vecDevices.end());
}
} // namespace tessel::test
