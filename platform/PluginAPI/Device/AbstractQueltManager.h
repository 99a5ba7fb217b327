#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractChannel;
class IAbstractQuelt;
class IAbstractQueltChannel;
class IAbstractQueltObserver;

// The manager of the cloud devices. Every list operation answers false on failure, with the reason in the calling
// thread's last error; on success every element in the list is a copy to be given back to this manager.
// The Reserved places stand for operations that the system never calls.
class IAbstractQueltManager : public IBaseAbstractDeviceManager
{
public:
    virtual bool GetQueltAccountStructByID(AbstractQueltAccountStruct& record, unsigned int accountId) = 0;
    // The device objects and their reports for the UI data controller; places 4 to 7 were reserved before. A
    // manager that hands out no device objects answers null, and the controller keeps records of its own. A copy
    // goes back with DestroyDeviceCopy. Reports arrive on the manager's threads; once UnregisterDeviceObserver has
    // returned no report arrives.
    virtual IAbstractQuelt* CreateDeviceCopy(unsigned int /*deviceId*/) { return nullptr; }
    virtual void DestroyDeviceCopy(IAbstractQuelt* /*device*/) {}
    virtual void RegisterDeviceObserver(IAbstractQueltObserver* /*observer*/) {}
    virtual void UnregisterDeviceObserver(IAbstractQueltObserver* /*observer*/) {}
    virtual bool GetQueltStructs(std::vector<AbstractQueltStruct>& records) = 0;
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual bool GetQueltStructBySN(AbstractQueltStruct& record, const std::string& serial) = 0;
    // The cloud devices of every account.
    virtual bool GetDeviceList(std::vector<AbstractQueltStruct>& records) = 0;
    // How many cloud devices the installation allows.
    virtual int GetMaxDeviceCount() = 0;
    virtual void Reserved14() {}
    virtual bool GetQueltChannelStructByID(AbstractQueltChannelStruct& record, unsigned int channelId) = 0;
    virtual void Reserved16() {}
    virtual bool GetQueltChannelStructs(std::vector<AbstractQueltChannelStruct>& records,
                                        unsigned int queltDeviceId) = 0;
    virtual void Reserved18() {}
    // An IAbstractQueltChannel; null for an unknown channel.
    virtual IAbstractChannel* CreateChannelCopy(unsigned int channelId) = 0;
    // The channel copies of a cloud device; the imports use this listing when their listing flag is set (the
    // account import always), the next otherwise.
    virtual bool CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) = 0;
    virtual bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) = 0;
    virtual bool DestroyChannelCopy(IAbstractQueltChannel* channel) = 0;

    virtual ~IAbstractQueltManager() = default;
};
} // namespace tessel
