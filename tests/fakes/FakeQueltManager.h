#pragma once

#include "tests/fakes/FakeDeviceManager.h"
#include "tests/fakes/FakeObserverList.h"
#include "tests/fakes/FakeQueltChannel.h"
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractQueltObserver.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// The arming of a cloud device, shared by its copies: what they answer; SetArmed counts every call and, unless it
// is to fail, sets the request and the state to it.
struct FakeQueltArming
{
    bool bArmRequested = false;
    bool bArmed = false;
    int iArmErrorModule = 0; // 0: no error
    int iArmErrorCode = 0;
    bool bArmFails = false;
    std::vector<bool> vecSetArmedCalls;
};

// A fake cloud manager (see FakeDeviceManager.h): accounts, cloud devices and their cloud channels. Its
// channel copies are CFakeQueltChannel; both channel listings list the same channels.
class CFakeQueltManager final : public IAbstractQueltManager, public CFakeDeviceManager
{
public:
    explicit CFakeQueltManager(const std::string& pluginId, int managerType = DeviceManager::MANAGER_QUELT);
    ~CFakeQueltManager() override;

    void AddAccount(unsigned int accountId, const std::string& accountName);
    // A cloud device: category 100, the cloud device ID as device ID.
    AbstractQueltStruct& AddDevice(unsigned int deviceId, const std::string& serial);
    // Takes the device out of the listing; its channels stay.
    void RemoveDevice(unsigned int deviceId);
    // A channel of a cloud device added before; its head carries the device's serial and name.
    std::shared_ptr<FakeChannelData> AddChannel(unsigned int deviceId, unsigned int channelId, int channelNo);
    // What GetMaxDeviceCount answers (0 until set).
    void SetMaxDeviceCount(int count);
    // The device's arming; from the first call on, CreateDeviceCopy hands out copies of that device (before it,
    // null without a call logged, as a manager that hands out records only).
    std::shared_ptr<FakeQueltArming> Arming(unsigned int deviceId);
    // Reports a device's own state (arming: 4, 5 with the error, 1) to the device observers, on the calling thread.
    void ReportDeviceState(unsigned int deviceId, int state, int errorModule = 0, int errorCode = 0);
    std::size_t DeviceObserverCount() const { return m_deviceObservers.Count(); }

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }

    bool GetQueltAccountStructByID(AbstractQueltAccountStruct& record, unsigned int accountId) override;
    bool GetQueltStructs(std::vector<AbstractQueltStruct>& records) override;
    bool GetQueltStructBySN(AbstractQueltStruct& record, const std::string& serial) override;
    bool GetQueltChannelStructByID(AbstractQueltChannelStruct& record, unsigned int channelId) override;
    bool GetQueltChannelStructs(std::vector<AbstractQueltChannelStruct>& records, unsigned int queltDeviceId) override;
    IAbstractChannel* CreateChannelCopy(unsigned int channelId) override;
    bool CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) override;
    bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, unsigned int deviceId) override;
    bool DestroyChannelCopy(IAbstractQueltChannel* channel) override;
    bool GetDeviceList(std::vector<AbstractQueltStruct>& records) override;
    int GetMaxDeviceCount() override;
    IAbstractQuelt* CreateDeviceCopy(unsigned int deviceId) override;
    void DestroyDeviceCopy(IAbstractQuelt* device) override;
    void RegisterDeviceObserver(IAbstractQueltObserver* observer) override { m_deviceObservers.Register(observer); }
    void UnregisterDeviceObserver(IAbstractQueltObserver* observer) override { m_deviceObservers.Unregister(observer); }

private:
    bool ListChannelCopys(const std::string& operation, std::vector<IAbstractChannel*>& channels,
                          unsigned int deviceId);

    mutable std::mutex m_worldMutex;
    std::vector<AbstractQueltAccountStruct> m_vecAccounts;
    std::vector<std::unique_ptr<AbstractQueltStruct>> m_vecDevices;
    std::vector<std::shared_ptr<FakeChannelData>> m_vecChannels;
    int m_iMaxDeviceCount = 0;
    std::map<unsigned int, std::shared_ptr<FakeQueltArming>> m_mapArming;
    CFakeObserverList<IAbstractQueltObserver> m_deviceObservers;
};
} // namespace tessel::test
