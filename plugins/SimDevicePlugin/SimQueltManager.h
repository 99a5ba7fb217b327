#pragma once
// The manager of the demo site's cloud devices: the accounts, devices and channels of the site's cloud part,
// which the simulated cloud service (QueltOpenSDKComm/Sim.h) serves. Copies handed out are tracked; one that
// is not this manager's is refused on return. Failures leave (1, 3) in the calling thread's last error.

#include "plugins/SimDevicePlugin/SimQueltData.h"
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractQueltObserver.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace SimDevice
{
struct SeedCloud;

class CSimQueltManager final : public tessel::IAbstractQueltManager
{
public:
    static constexpr int kModuleDevice = 1;
    static constexpr int kErrorNoSuchElement = 3;
    // A channel's ID: its device's ID times this, plus its number.
    static constexpr unsigned int kChannelsPerDevice = 1000;

    // The channels keep their event settings in the store.
    CSimQueltManager(const SeedCloud& cloud, const std::shared_ptr<CSimDeviceStore>& store);
    ~CSimQueltManager() override;

    int GetManagerType() const override { return tessel::DeviceManager::MANAGER_QUELT; }
    std::string GetPluginID() const override { return kQueltPluginID; }

    bool GetQueltAccountStructByID(tessel::AbstractQueltAccountStruct& record, unsigned int accountId) override;
    bool GetQueltStructs(std::vector<tessel::AbstractQueltStruct>& records) override;
    bool GetQueltStructBySN(tessel::AbstractQueltStruct& record, const std::string& serial) override;
    bool GetDeviceList(std::vector<tessel::AbstractQueltStruct>& records) override;
    int GetMaxDeviceCount() override;
    bool GetQueltChannelStructByID(tessel::AbstractQueltChannelStruct& record, unsigned int channelId) override;
    bool GetQueltChannelStructs(std::vector<tessel::AbstractQueltChannelStruct>& records,
                                unsigned int queltDeviceId) override;
    tessel::IAbstractChannel* CreateChannelCopy(unsigned int channelId) override;
    bool CreateChannelCopysForListing(std::vector<tessel::IAbstractChannel*>& channels, unsigned int deviceId) override;
    bool CreateChannelCopys(std::vector<tessel::IAbstractChannel*>& channels, unsigned int deviceId) override;
    bool DestroyChannelCopy(tessel::IAbstractQueltChannel* channel) override;
    tessel::IAbstractQuelt* CreateDeviceCopy(unsigned int deviceId) override;
    void DestroyDeviceCopy(tessel::IAbstractQuelt* device) override;
    void RegisterDeviceObserver(tessel::IAbstractQueltObserver* observer) override;
    void UnregisterDeviceObserver(tessel::IAbstractQueltObserver* observer) override;

    // Puts the device on guard or takes it off and tells the device observers (4 armed, 1 off guard).
    bool SetArmed(QueltDeviceData& device, bool armed);

private:
    std::shared_ptr<QueltDeviceData> ByID(unsigned int deviceId) const;

    const int m_iMaxDevices;
    std::vector<tessel::AbstractQueltAccountStruct> m_vecAccounts;
    // Fixed after construction: read without the lock.
    std::vector<std::shared_ptr<QueltDeviceData>> m_vecDevices;
    mutable std::mutex m_mutex; // guards the copies
    std::set<const tessel::IAbstractChannel*> m_setCopies;
    std::set<tessel::IAbstractQuelt*> m_setDeviceCopies;
    CObserverList<tessel::IAbstractQueltObserver> m_deviceObservers;
    std::shared_ptr<CSimCaptureQueue> m_pCaptures;
};
} // namespace SimDevice
