#include <Vistrel/ICalvorDeviceMgrModel.h>

#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractRegion.h>

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceCategoryRole = 709;
constexpr int kPanelNode = 91;
constexpr int kZoneNode = 71;
constexpr int kZoneNoRole = 816;
constexpr int kZoneGUIDRole = 818;
} // namespace

CICalvorDeviceMgrModel::CICalvorDeviceMgrModel(CalvorDeviceParam param, tessel::IAbstractCalvorDeviceManager* manager,
                                               QObject* parent)
    : CDeviceRowModel(parent), m_param(param), m_pManager(manager)
{
    Refresh();
}

CICalvorDeviceMgrModel::~CICalvorDeviceMgrModel()
{
    for (const auto& panel : m_mapPanels)
    {
        m_pManager->DestroyDeviceCopy(panel.second);
    }
    for (const auto& zone : m_mapZones)
    {
        m_pManager->DestroyRegionCopy(zone.second);
    }
}

void CICalvorDeviceMgrModel::Refresh()
{
    std::vector<tessel::AbstractDeviceStruct> devices;
    if (m_pManager == nullptr || !m_param.bDevice || !m_pManager->GetDeviceStructs(devices))
    {
        return;
    }
    std::vector<DeviceRow> rows;
    for (const tessel::AbstractDeviceStruct& device : devices)
    {
        DeviceRow row;
        row.strKey = QString::number(device.uiDeviceID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kPanelNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        std::vector<tessel::IAbstractRegion*> zones;
        if (m_param.bZone && m_pManager->CreateZoneCopys(zones, device.uiDeviceID))
        {
            for (tessel::IAbstractRegion* zone : zones)
            {
                if (zone == nullptr)
                {
                    continue;
                }
                DeviceRow child;
                child.strKey = QString::fromStdString(zone->GetRegionGUID());
                child.roles[Qt::DisplayRole] = QString::fromStdString(zone->GetRegionName());
                child.roles[kNodeTypeRole] = kZoneNode;
                child.roles[kDeviceIDRole] = device.uiDeviceID;
                child.roles[kZoneNoRole] = zone->GetRegionNo();
                child.roles[kZoneGUIDRole] = child.strKey;
                row.children.push_back(std::move(child));
                m_pManager->DestroyRegionCopy(zone);
            }
        }
        rows.push_back(std::move(row));
    }
    SyncRows(invisibleRootItem(), rows);
}

QModelIndex CICalvorDeviceMgrModel::FindDeviceIndexByDeviceID(unsigned int deviceID) const
{
    return FindTopRow(kDeviceIDRole, deviceID);
}

CICalvorDeviceModel* CICalvorDeviceMgrModel::FindDeviceModelByDeviceID(unsigned int deviceID) const
{
    return dynamic_cast<CICalvorDeviceModel*>(itemFromIndex(FindDeviceIndexByDeviceID(deviceID)));
}

QStandardItem* CICalvorDeviceMgrModel::NewRowItem(const QStandardItem* parent, const DeviceRow& row) const
{
    if (parent == invisibleRootItem())
    {
        return new CICalvorDeviceModel(m_pManager, row.roles.at(kDeviceIDRole).toUInt());
    }
    return CDeviceRowModel::NewRowItem(parent, row);
}

tessel::IAbstractCalvorDevice* CICalvorDeviceMgrModel::FindDeviceByDeviceID(unsigned int deviceID) const
{
    if (m_pManager == nullptr || !FindDeviceIndexByDeviceID(deviceID).isValid())
    {
        return nullptr;
    }
    auto found = m_mapPanels.find(deviceID);
    if (found != m_mapPanels.end())
    {
        return found->second;
    }
    tessel::IAbstractCalvorDevice* panel = m_pManager->CreateDeviceCopy(deviceID);
    if (panel != nullptr)
    {
        m_mapPanels.emplace(deviceID, panel);
    }
    return panel;
}

tessel::IAbstractRegion* CICalvorDeviceMgrModel::GetZone(unsigned int zoneKey) const
{
    if (m_pManager == nullptr)
    {
        return nullptr;
    }
    auto found = m_mapZones.find(zoneKey);
    if (found != m_mapZones.end())
    {
        return found->second;
    }
    tessel::AbstractRegionStruct record;
    if (!m_pManager->GetZoneStruct(record, zoneKey))
    {
        return nullptr;
    }
    tessel::IAbstractRegion* zone = m_pManager->FindZoneByGUID(record.strRegionGUID);
    if (zone != nullptr)
    {
        m_mapZones.emplace(zoneKey, zone);
    }
    return zone;
}
} // namespace Vistrel
