#pragma once

#include "tests/fakes/FakeDeviceManager.h"
#include "tests/fakes/FakeRegion.h"
#include <PluginAPI/Device/AbstractCalvorDevice.h>
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// What every copy of a fake panel shares: its ID and the client actions kept per event type.
struct FakeCalvorPanelData
{
    unsigned int uiDeviceID = 0;
    bool bEventAnswer = true;
    std::mutex eventMutex;
    std::map<int, TriggerActionStruct> mapEvents;
    int iSetEventCount = 0;
};

// A copy of a fake panel: its events are kept, nothing else is simulated.
class CFakeCalvorDevice final : public IAbstractCalvorDevice
{
public:
    CFakeCalvorDevice(std::string pluginId, std::shared_ptr<FakeCalvorPanelData> data)
        : m_strPluginID(std::move(pluginId)), m_data(std::move(data))
    {
    }
    std::string GetPluginID() const override { return m_strPluginID; }
    void Login() override {}
    bool IsLogin() const override { return true; }
    bool SearchEventLog() override { return false; }
    void RegisterObserver(IAbstractCalvorDeviceObserver*) override {}
    void UnregisterObserver(IAbstractCalvorDeviceObserver*) override {}
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override;
    unsigned int GetDeviceID() const { return m_data->uiDeviceID; }

private:
    std::string m_strPluginID;
    std::shared_ptr<FakeCalvorPanelData> m_data;
};

// A fake alarm-panel manager (see FakeDeviceManager.h): panels keyed by device ID and their zones, keyed by
// zone key (the zone's region number).
class CFakeCalvorDeviceManager final : public IAbstractCalvorDeviceManager, public CFakeDeviceManager
{
public:
    explicit CFakeCalvorDeviceManager(const std::string& pluginId, int managerType = DeviceManager::MANAGER_CALVOR);
    ~CFakeCalvorDeviceManager() override;

    AbstractDeviceStruct& AddDevice(unsigned int deviceId);
    // The shared state of a panel AddDevice made; null for another ID.
    std::shared_ptr<FakeCalvorPanelData> Panel(unsigned int deviceId);
    std::shared_ptr<FakeRegionData> AddZone(unsigned int deviceId, unsigned int zoneKey);

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }

    bool GetDeviceStructs(std::vector<AbstractDeviceStruct>& records) override;
    bool GetDeviceStructByID(AbstractDeviceStruct& record, unsigned int deviceId) override;
    bool GetZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey) override;
    IAbstractRegion* FindZoneByGUID(const std::string& zoneGuid) override;
    bool CreateZoneCopys(std::vector<IAbstractRegion*>& zones, unsigned int deviceId) override;
    bool DestroyRegionCopy(IAbstractRegion* zone) override;
    IAbstractCalvorDevice* CreateDeviceCopy(unsigned int deviceId) override;
    bool DestroyDeviceCopy(IAbstractCalvorDevice* device) override;

private:
    mutable std::mutex m_worldMutex;
    std::vector<std::unique_ptr<AbstractDeviceStruct>> m_vecDevices;
    std::vector<std::shared_ptr<FakeRegionData>> m_vecZones;
    std::map<unsigned int, std::shared_ptr<FakeCalvorPanelData>> m_mapPanels;
};
} // namespace tessel::test
