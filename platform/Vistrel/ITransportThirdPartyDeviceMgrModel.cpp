#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>

#include "logical/Device/AbstractTransportThirdPartyDeviceManager.h"

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceCategoryRole = 709;
constexpr int kTransportDeviceNode = 55;
} // namespace

CITransportThirdPartyDeviceMgrModel::CITransportThirdPartyDeviceMgrModel(
    tessel::IAbstractTransportThirdPartyDeviceManager* manager, QObject* parent)
    : CDeviceRowModel(parent), m_pManager(manager)
{
    Refresh();
}

void CITransportThirdPartyDeviceMgrModel::Refresh()
{
    std::vector<tessel::AbstractDeviceStruct> devices;
    if (m_pManager == nullptr || !m_pManager->GetDeviceStructs(devices))
    {
        return;
    }
    std::vector<DeviceRow> rows;
    for (const tessel::AbstractDeviceStruct& device : devices)
    {
        DeviceRow row;
        row.strKey = QString::number(device.uiDeviceID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kTransportDeviceNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        rows.push_back(std::move(row));
    }
    SyncRows(invisibleRootItem(), rows);
}

QModelIndex CITransportThirdPartyDeviceMgrModel::FindDeviceIndexByDeviceID(unsigned int deviceID) const
{
    return FindTopRow(kDeviceIDRole, deviceID);
}

tessel::IAbstractChannel* CITransportThirdPartyDeviceMgrModel::CreateChannelCopy(unsigned int channelID) const
{
    return m_pManager != nullptr ? m_pManager->FindChannelByID(channelID) : nullptr;
}

bool CITransportThirdPartyDeviceMgrModel::DestroyChannelCopy(const tessel::IAbstractChannel* channel) const
{
    return m_pManager != nullptr && channel != nullptr && m_pManager->DestroyChannelCopy(channel);
}
} // namespace Vistrel
