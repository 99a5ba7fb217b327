#include "tests/fakes/FakeCalvorDeviceManager.h"

namespace tessel::test
{
CFakeCalvorDeviceManager::CFakeCalvorDeviceManager(const std::string& pluginId, int managerType)
    : CFakeDeviceManager(pluginId, managerType)
{
}

CFakeCalvorDeviceManager::~CFakeCalvorDeviceManager() = default;

AbstractDeviceStruct& CFakeCalvorDeviceManager::AddDevice(unsigned int deviceId)
{
    auto device = std::make_unique<AbstractDeviceStruct>();
    device->strPluginID = PluginID();
    device->uiDeviceID = deviceId;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    auto panel = std::make_shared<FakeCalvorPanelData>();
    panel->uiDeviceID = deviceId;
    m_mapPanels[deviceId] = panel;
    m_vecDevices.push_back(std::move(device));
    return *m_vecDevices.back();
}

std::shared_ptr<FakeCalvorPanelData> CFakeCalvorDeviceManager::Panel(unsigned int deviceId)
{
    std::lock_guard<std::mutex> lock(m_worldMutex);
    const auto found = m_mapPanels.find(deviceId);
    return found != m_mapPanels.end() ? found->second : nullptr;
}

IAbstractCalvorDevice* CFakeCalvorDeviceManager::CreateDeviceCopy(unsigned int deviceId)
{
    if (Enter("CreateDeviceCopy"))
    {
        return nullptr;
    }
    std::shared_ptr<FakeCalvorPanelData> panel = Panel(deviceId);
    return panel ? HandOut(new CFakeCalvorDevice(PluginID(), panel)) : nullptr;
}

bool CFakeCalvorDeviceManager::DestroyDeviceCopy(IAbstractCalvorDevice* device)
{
    return Release("DestroyDeviceCopy", device);
}

bool CFakeCalvorDevice::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    std::lock_guard<std::mutex> lock(m_data->eventMutex);
    const auto found = m_data->mapEvents.find(type);
    if (found != m_data->mapEvents.end())
    {
        action = found->second;
    }
    return m_data->bEventAnswer && found != m_data->mapEvents.end();
}

bool CFakeCalvorDevice::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    std::lock_guard<std::mutex> lock(m_data->eventMutex);
    ++m_data->iSetEventCount;
    if (m_data->bEventAnswer)
    {
        m_data->mapEvents[type] = action;
    }
    return m_data->bEventAnswer;
}

std::shared_ptr<FakeRegionData> CFakeCalvorDeviceManager::AddZone(unsigned int deviceId, unsigned int zoneKey)
{
    auto zone = std::make_shared<FakeRegionData>();
    zone->stRecord.strPluginID = PluginID();
    zone->stRecord.uiDeviceID = deviceId;
    zone->stRecord.iRegionNo = static_cast<int>(zoneKey);
    zone->stRecord.bOnline = true;
    std::lock_guard<std::mutex> lock(m_worldMutex);
    m_vecZones.push_back(zone);
    return zone;
}

bool CFakeCalvorDeviceManager::GetDeviceStructs(std::vector<AbstractDeviceStruct>& records)
{
    return ListRecords("GetDeviceStructs", m_worldMutex, m_vecDevices, records);
}

bool CFakeCalvorDeviceManager::GetDeviceStructByID(AbstractDeviceStruct& record, unsigned int deviceId)
{
    if (!Enter("GetDeviceStructByID"))
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& device : m_vecDevices)
        {
            if (device->uiDeviceID == deviceId)
            {
                record = *device;
                return true;
            }
        }
    }
    record.strPluginID = "partial";
    return false;
}

bool CFakeCalvorDeviceManager::GetZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey)
{
    if (!Enter("GetZoneStruct"))
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& zone : m_vecZones)
        {
            if (static_cast<unsigned int>(zone->stRecord.iRegionNo) == zoneKey)
            {
                record = zone->stRecord;
                return true;
            }
        }
    }
    record.strPluginID = "partial";
    return false;
}

IAbstractRegion* CFakeCalvorDeviceManager::FindZoneByGUID(const std::string& zoneGuid)
{
    return FindCopy<CFakeRegion>("FindZoneByGUID", m_worldMutex, m_vecZones,
                                 [&zoneGuid](const AbstractRegionStruct& record)
                                 { return record.strRegionGUID == zoneGuid; });
}

bool CFakeCalvorDeviceManager::CreateZoneCopys(std::vector<IAbstractRegion*>& zones, unsigned int deviceId)
{
    if (Enter("CreateZoneCopys"))
    {
        return false;
    }
    std::vector<std::shared_ptr<FakeRegionData>> listed;
    {
        std::lock_guard<std::mutex> lock(m_worldMutex);
        for (const auto& zone : m_vecZones)
        {
            if (zone->stRecord.uiDeviceID == deviceId)
            {
                listed.push_back(zone);
            }
        }
    }
    zones.clear();
    for (const auto& zone : listed)
    {
        zones.push_back(HandOut(new CFakeRegion(zone)));
    }
    return true;
}

bool CFakeCalvorDeviceManager::DestroyRegionCopy(IAbstractRegion* zone)
{
    return Release("DestroyRegionCopy", zone);
}
} // namespace tessel::test
