/*
 * Turns a manager's device and channel listing into a two-level tree and keeps one CListedDevice
 * per device beside it. Both constructors end in Refresh, which reads the devices, asks
 * ChannelRows for the channels of each one, brings the rows in line through SyncRows and then
 * drops the objects of devices that left. Channel copies handed to callers are not recorded here,
 * so giving them back is up to the caller.
 */
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>

#include <Vistrel/ListedDevice.h>

#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <set>

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceCategoryRole = 709;
constexpr int kChannelIDRole = 716;
constexpr int kTransportDeviceNode = 55;
constexpr int kTransportChannelNode = 56;

// The channel rows of one device, from copies the manager takes back at once; a refused listing gives none.
std::vector<CDeviceRowModel::DeviceRow> ChannelRows(tessel::IAbstractTransportThirdPartyDeviceManager& manager,
                                                    unsigned int deviceID)
{
    std::vector<tessel::IAbstractChannel*> copies;
    const bool listed = manager.CreateChannelCopys(copies, deviceID);
    std::vector<CDeviceRowModel::DeviceRow> rows;
    // Runs even when the call reported failure, so that copies it put into the list before failing
    // still go back to the manager.
    for (tessel::IAbstractChannel* channel : copies)
    {
        if (channel == nullptr)
        {
            continue;
        }
        if (listed)
        {
            CDeviceRowModel::DeviceRow row;
            row.strKey = QString::number(channel->GetChannelID());
            row.roles[Qt::DisplayRole] = QString::fromStdString(channel->GetChannelName());
            row.roles[kNodeTypeRole] = kTransportChannelNode;
            row.roles[kDeviceIDRole] = deviceID;
            row.roles[kChannelIDRole] = static_cast<unsigned int>(channel->GetChannelID());
            rows.push_back(std::move(row));
        }
        // Comes after the name and ID were read; the row holds values alone and needs the copy no
        // longer.
        manager.DestroyChannelCopy(channel);
    }
    return rows;
}

// The parameter of the shorter constructor; with bDevice false Refresh would return before reading
// anything.
TransportThirdPartyDeviceNodeParam Listed()
{
    TransportThirdPartyDeviceNodeParam param;
    param.bDevice = true;
    return param;
}
} // namespace

CITransportThirdPartyDeviceMgrModel::CITransportThirdPartyDeviceMgrModel(
    tessel::IAbstractTransportThirdPartyDeviceManager* manager, QObject* parent)
    : CITransportThirdPartyDeviceMgrModel(Listed(), manager, parent)
{
}

CITransportThirdPartyDeviceMgrModel::CITransportThirdPartyDeviceMgrModel(
    TransportThirdPartyDeviceNodeParam param, tessel::IAbstractTransportThirdPartyDeviceManager* manager,
    QObject* parent)
    : CDeviceRowModel(parent), m_param(param), m_pManager(manager)
{
    // Relies on m_param and m_pManager, which the initialiser list has set by now.
    Refresh();
}

// Defined here because the unique_ptr members need the complete CListedDevice, which the header
// only declares.
CITransportThirdPartyDeviceMgrModel::~CITransportThirdPartyDeviceMgrModel() = default;

void CITransportThirdPartyDeviceMgrModel::Refresh()
{
    std::vector<tessel::AbstractDeviceStruct> devices;
    if (m_pManager == nullptr || !m_param.bDevice || !m_pManager->GetDeviceStructs(devices))
    {
        // Rows and objects stay as they were: a listing that fails is not taken for an empty one.
        return;
    }
    std::vector<DeviceRow> rows;
    std::set<unsigned int> listed;
    for (const tessel::AbstractDeviceStruct& device : devices)
    {
        DeviceRow row;
        row.strKey = QString::number(device.uiDeviceID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kTransportDeviceNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        row.children = ChannelRows(*m_pManager, device.uiDeviceID);
        rows.push_back(std::move(row));
        listed.insert(device.uiDeviceID);
        // A new ID gets an empty slot here. A known device is assigned in place, so a pointer from
        // FindDeviceByDeviceID survives a Refresh that still lists the device and then shows the
        // new record.
        std::unique_ptr<CListedDevice>& object = m_mapDevices[device.uiDeviceID];
        if (object)
        {
            object->Assign(device);
        }
        else
        {
            object = std::make_unique<CListedDevice>(device);
        }
    }
    // Objects of rows that go stay findable while their rows are being removed.
    SyncRows(invisibleRootItem(), rows);
    // Drops the objects whose ID was not in this listing; pointers to them end here.
    for (auto it = m_mapDevices.begin(); it != m_mapDevices.end();)
    {
        it = listed.count(it->first) != 0 ? std::next(it) : m_mapDevices.erase(it);
    }
}

QModelIndex CITransportThirdPartyDeviceMgrModel::FindDeviceIndexByDeviceID(unsigned int deviceID) const
{
    return FindTopRow(kDeviceIDRole, deviceID);
}

tessel::IAbstractDevice* CITransportThirdPartyDeviceMgrModel::FindDeviceByDeviceID(unsigned int deviceID) const
{
    auto found = m_mapDevices.find(deviceID);
    return found != m_mapDevices.end() ? found->second.get() : nullptr;
}

tessel::IAbstractChannel* CITransportThirdPartyDeviceMgrModel::CreateChannelCopy(unsigned int channelID) const
{
    // The result belongs to the manager's copies and has to go back through DestroyChannelCopy
    // while the manager still exists.
    return m_pManager != nullptr ? m_pManager->FindChannelByID(channelID) : nullptr;
}

bool CITransportThirdPartyDeviceMgrModel::DestroyChannelCopy(const tessel::IAbstractChannel* channel) const
{
    return m_pManager != nullptr && channel != nullptr && m_pManager->DestroyChannelCopy(channel);
}
} // namespace Vistrel
