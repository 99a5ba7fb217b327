#pragma once

#include "tests/fakes/FakeChannel.h"
#include "tests/fakes/FakeDeviceManager.h"
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// A fake manager of other makers' transport devices (see FakeDeviceManager.h): plain channels keyed by
// device ID and channel ID.
class CFakeTransportThirdPartyDeviceManager final : public IAbstractTransportThirdPartyDeviceManager,
                                                    public CFakeDeviceManager
{
public:
    explicit CFakeTransportThirdPartyDeviceManager(const std::string& pluginId,
                                                   int managerType = DeviceManager::MANAGER_TRANSPORT_THIRD_PARTY);
    ~CFakeTransportThirdPartyDeviceManager() override;

    AbstractDeviceStruct& AddDevice(unsigned int deviceId);
    // Takes the device out of the listing; its channels stay.
    void RemoveDevice(unsigned int deviceId);
    // A channel of device category 7.
    std::shared_ptr<FakeChannelData> AddChannel(unsigned int deviceId, int channelId, int channelNo);

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }

    bool GetDeviceStructs(std::vector<AbstractDeviceStruct>& records) override;
    IAbstractChannel* FindChannelByID(unsigned int channelId) override;
    bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) override;
    bool DestroyChannelCopy(const IAbstractChannel* channel) override;

private:
    mutable std::mutex m_worldMutex;
    std::vector<std::unique_ptr<AbstractDeviceStruct>> m_vecDevices;
    std::vector<std::shared_ptr<FakeChannelData>> m_vecChannels;
};
} // namespace tessel::test
