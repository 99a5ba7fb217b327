#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractChannel;

// The manager of other makers' transport devices. Every list operation answers false on failure, with the reason in the
// calling thread's last error; on success every element in the list is a copy to be given back to this manager. The
// Reserved places stand for operations that the system never calls.
class IAbstractTransportThirdPartyDeviceManager : public IBaseAbstractDeviceManager
{
public:
    // Every device of the manager, in the order the manager keeps them.
    virtual bool GetDeviceStructs(std::vector<AbstractDeviceStruct>& records) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    // A copy of the channel with the channel ID, given back with DestroyChannelCopy; null for an unknown channel.
    virtual IAbstractChannel* FindChannelByID(unsigned int channelId) = 0;
    virtual bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) = 0;
    virtual bool DestroyChannelCopy(const IAbstractChannel* channel) = 0;

    virtual ~IAbstractTransportThirdPartyDeviceManager() = default;
};
} // namespace tessel
