#include <Vistrel/ICalvorDeviceModel.h>

#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <Journal/Journal.h>

#include <vector>

namespace Vistrel
{
CICalvorDeviceModel::CICalvorDeviceModel(tessel::IAbstractCalvorDeviceManager* manager, unsigned int deviceID)
    : m_pManager(manager), m_uiDeviceID(deviceID)
{
}

tessel::IAbstractRegion* CICalvorDeviceModel::CreateZoneCopy(int zoneNo) const
{
    std::vector<tessel::IAbstractRegion*> zones;
    if (m_pManager == nullptr || !m_pManager->CreateZoneCopys(zones, m_uiDeviceID))
    {
        return nullptr;
    }
    // The manager lists the panel's zones only: keep the one asked for and give the others back.
    tessel::IAbstractRegion* kept = nullptr;
    for (tessel::IAbstractRegion* zone : zones)
    {
        if (zone != nullptr && kept == nullptr && zone->GetRegionNo() == zoneNo)
        {
            kept = zone;
        }
        else if (zone != nullptr)
        {
            m_pManager->DestroyRegionCopy(zone);
        }
    }
    return kept;
}

bool CICalvorDeviceModel::DestroyZoneCopy(tessel::IAbstractRegion* zone) const
{
    Journal::Record("DestroyZoneCopy", m_uiDeviceID);
    return m_pManager != nullptr && zone != nullptr && m_pManager->DestroyRegionCopy(zone);
}
} // namespace Vistrel
