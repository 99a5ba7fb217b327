#pragma once

#include "logical/Device/AbstractCalvorDeviceManager.h"
#include "tests/fakes/FakeDeviceManager.h"
#include "tests/fakes/FakeRegion.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// A fake alarm-panel manager (see FakeDeviceManager.h): panels keyed by device ID and their zones, keyed by
// zone key (the zone's region number).
class CFakeCalvorDeviceManager final : public IAbstractCalvorDeviceManager, public CFakeDeviceManager
{
public:
    explicit CFakeCalvorDeviceManager(const std::string& pluginId, int managerType = DeviceManager::MANAGER_CALVOR);
    ~CFakeCalvorDeviceManager() override;

    AbstractDeviceStruct& AddDevice(unsigned int deviceId);
    std::shared_ptr<FakeRegionData> AddZone(unsigned int deviceId, unsigned int zoneKey);

    int GetManagerType() const override { return ManagerType(); }
    std::string GetPluginID() const override { return PluginID(); }

    bool GetDeviceStructs(std::vector<AbstractDeviceStruct>& records) override;
    bool GetDeviceStructByID(AbstractDeviceStruct& record, unsigned int deviceId) override;
    bool GetZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey) override;
    IAbstractRegion* FindZoneByGUID(const std::string& zoneGuid) override;
    bool CreateZoneCopys(std::vector<IAbstractRegion*>& zones, unsigned int deviceId) override;
    bool DestroyRegionCopy(IAbstractRegion* zone) override;

private:
    mutable std::mutex m_worldMutex;
    std::vector<std::unique_ptr<AbstractDeviceStruct>> m_vecDevices;
    std::vector<std::shared_ptr<FakeRegionData>> m_vecZones;
};
} // namespace tessel::test
