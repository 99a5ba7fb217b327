#include <Vistrel/IQueltAccountMgrModel.h>

#include "logical/Device/AbstractQueltManager.h"

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceCategoryRole = 709;
constexpr int kChannelIDRole = 716;
constexpr int kCloudDeviceNode = 59;
constexpr int kCloudChannelNode = 60;
} // namespace

CIQueltAccountMgrModel::CIQueltAccountMgrModel(tessel::IAbstractQueltManager* manager, QObject* parent)
    : CDeviceRowModel(parent), m_pManager(manager)
{
    Refresh();
}

void CIQueltAccountMgrModel::Refresh()
{
    std::vector<tessel::AbstractQueltStruct> devices;
    if (m_pManager == nullptr || !m_pManager->GetQueltStructs(devices))
    {
        return;
    }
    std::vector<DeviceRow> rows;
    for (const tessel::AbstractQueltStruct& device : devices)
    {
        DeviceRow row;
        row.strKey = QString::number(device.uiDeviceID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kCloudDeviceNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        std::vector<tessel::AbstractQueltChannelStruct> channels;
        if (!m_pManager->GetQueltChannelStructs(channels, device.uiDeviceID))
        {
            // A refused listing may leave partial records behind.
            channels.clear();
        }
        for (const tessel::AbstractQueltChannelStruct& channel : channels)
        {
            DeviceRow child;
            child.strKey = QString::number(channel.iChannelID);
            child.roles[Qt::DisplayRole] = QString::fromStdString(channel.strChannelName);
            child.roles[kNodeTypeRole] = kCloudChannelNode;
            child.roles[kDeviceIDRole] = device.uiDeviceID;
            child.roles[kChannelIDRole] = channel.iChannelID;
            row.children.push_back(std::move(child));
        }
        rows.push_back(std::move(row));
    }
    SyncRows(invisibleRootItem(), rows);
}

QModelIndex CIQueltAccountMgrModel::FindDeviceIndexByDeviceID(unsigned int deviceID) const
{
    return FindTopRow(kDeviceIDRole, deviceID);
}

tessel::IAbstractChannel* CIQueltAccountMgrModel::CreateChannelCopy(unsigned int channelID) const
{
    return m_pManager != nullptr ? m_pManager->CreateChannelCopy(channelID) : nullptr;
}

bool CIQueltAccountMgrModel::DestroyChannelCopy(tessel::IAbstractQueltChannel* channel) const
{
    return m_pManager != nullptr && channel != nullptr && m_pManager->DestroyChannelCopy(channel);
}
} // namespace Vistrel
