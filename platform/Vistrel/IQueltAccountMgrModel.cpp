#include <Vistrel/IQueltAccountMgrModel.h>

#include <Vistrel/ListedDevice.h>

#include <PluginAPI/Device/AbstractQuelt.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractQueltObserver.h>

#include <QtCore/QMetaObject>

#include <set>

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

QueltAccountParam WithChannels()
{
    QueltAccountParam param;
    param.bDevice = true;
    param.bChannel = true;
    return param;
}
} // namespace

// Carries the manager's reports from its threads to the model's thread; a report still queued when the model goes
// is dropped with it.
class CQueltDeviceStateListener final : public tessel::IAbstractQueltObserver
{
public:
    explicit CQueltDeviceStateListener(CIQueltAccountMgrModel& owner) : m_owner(owner) {}

    void UpdateAbstractQueltState(const Param& param) override
    {
        const CQueltDeviceEvent event(param.iState, param.uiDeviceID, param.iErrorModule, param.iErrorCode);
        CIQueltAccountMgrModel* owner = &m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, event] { owner->OnDeviceEvent(event); }, Qt::QueuedConnection);
    }

private:
    CIQueltAccountMgrModel& m_owner;
};

QList<QStandardItem*> CIQueltAccountModel::FindDeviceModels() const
{
    QList<QStandardItem*> items;
    for (QStandardItem* item : m_owner.FindDeviceModels())
    {
        auto found = m_owner.m_mapDevices.find(item->data(kDeviceIDRole).toUInt());
        if (found != m_owner.m_mapDevices.end() && found->second.iAccountID == m_iAccountID)
        {
            items << item;
        }
    }
    return items;
}

tessel::IAbstractDevice* CIQueltAccountModel::GetDevice(const QStandardItem* item) const
{
    if (item == nullptr || item->model() != &m_owner || item->parent() != nullptr)
    {
        return nullptr;
    }
    return m_owner.FindDeviceByDeviceID(item->data(kDeviceIDRole).toUInt());
}

CIQueltAccountMgrModel::CIQueltAccountMgrModel(tessel::IAbstractQueltManager* manager, QObject* parent)
    : CIQueltAccountMgrModel(WithChannels(), manager, parent)
{
}

CIQueltAccountMgrModel::CIQueltAccountMgrModel(QueltAccountParam param, tessel::IAbstractQueltManager* manager,
                                               QObject* parent)
    : CDeviceRowModel(parent), m_param(param), m_pManager(manager),
      m_pStateListener(std::make_unique<CQueltDeviceStateListener>(*this))
{
    qRegisterMetaType<Vistrel::CQueltDeviceEvent>("Vistrel::CQueltDeviceEvent");
    if (m_pManager != nullptr && m_param.bDevice)
    {
        m_pManager->RegisterDeviceObserver(m_pStateListener.get());
    }
    Refresh();
}

CIQueltAccountMgrModel::~CIQueltAccountMgrModel()
{
    if (m_pManager == nullptr)
    {
        return;
    }
    m_pManager->UnregisterDeviceObserver(m_pStateListener.get());
    for (auto& device : m_mapDevices)
    {
        Release(device.second);
    }
}

void CIQueltAccountMgrModel::Release(Listed& entry) const
{
    if (entry.pCopy != nullptr && m_pManager != nullptr)
    {
        m_pManager->DestroyDeviceCopy(entry.pCopy);
    }
    entry.pCopy = nullptr;
}

void CIQueltAccountMgrModel::OnDeviceEvent(const CQueltDeviceEvent& event)
{
    auto found = m_mapDeviceModels.find(event.GetDeviceID());
    if (found != m_mapDeviceModels.end())
    {
        emit found->second->SignalQueltDeviceEvent(event);
    }
}

void CIQueltAccountMgrModel::Refresh()
{
    std::vector<tessel::AbstractQueltStruct> devices;
    if (m_pManager == nullptr || !m_param.bDevice || !m_pManager->GetQueltStructs(devices))
    {
        return;
    }
    std::vector<DeviceRow> rows;
    std::set<unsigned int> listed;
    std::vector<std::unique_ptr<CIQueltAccountModel>> accounts;
    std::set<int> accountIDs;
    for (const tessel::AbstractQueltStruct& device : devices)
    {
        DeviceRow row;
        row.strKey = QString::number(device.uiDeviceID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kCloudDeviceNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        std::vector<tessel::AbstractQueltChannelStruct> channels;
        if (m_param.bChannel && !m_pManager->GetQueltChannelStructs(channels, device.uiDeviceID))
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
        listed.insert(device.uiDeviceID);
        Listed& entry = m_mapDevices[device.uiDeviceID];
        if (entry.pCopy == nullptr && !entry.pDevice)
        {
            entry.pCopy = m_pManager->CreateDeviceCopy(device.uiDeviceID);
        }
        // The manager's own object answers for itself.
        if (entry.pCopy == nullptr)
        {
            if (entry.pDevice)
            {
                entry.pDevice->Assign(device);
            }
            else
            {
                entry.pDevice = std::make_unique<CListedDevice>(device);
            }
        }
        entry.iAccountID = device.iQueltAccountID;
        if (accountIDs.insert(device.iQueltAccountID).second)
        {
            accounts.push_back(
                std::make_unique<CIQueltAccountModel>(*this, device.iQueltAccountID, device.strAccountName));
        }
    }
    m_accounts.swap(accounts);
    // Objects of rows that go stay findable while their rows are being removed.
    SyncRows(invisibleRootItem(), rows);
    for (auto it = m_mapDevices.begin(); it != m_mapDevices.end();)
    {
        if (listed.count(it->first) != 0)
        {
            ++it;
            continue;
        }
        Release(it->second);
        it = m_mapDevices.erase(it);
    }
    for (auto it = m_mapDeviceModels.begin(); it != m_mapDeviceModels.end();)
    {
        it = listed.count(it->first) != 0 ? std::next(it) : m_mapDeviceModels.erase(it);
    }
}

CIQueltDeviceModel* CIQueltAccountMgrModel::GetQueltDeviceModel(unsigned int deviceID)
{
    if (m_mapDevices.count(deviceID) == 0)
    {
        return nullptr;
    }
    std::unique_ptr<CIQueltDeviceModel>& model = m_mapDeviceModels[deviceID];
    if (!model)
    {
        model = std::make_unique<CIQueltDeviceModel>(*this, m_pManager, deviceID);
    }
    return model.get();
}

QModelIndex CIQueltAccountMgrModel::FindDeviceIndexByDeviceID(unsigned int deviceID) const
{
    return FindTopRow(kDeviceIDRole, deviceID);
}

tessel::IAbstractDevice* CIQueltAccountMgrModel::FindDeviceByDeviceID(unsigned int deviceID) const
{
    auto found = m_mapDevices.find(deviceID);
    if (found == m_mapDevices.end())
    {
        return nullptr;
    }
    if (found->second.pCopy != nullptr)
    {
        return found->second.pCopy;
    }
    return found->second.pDevice.get();
}

std::vector<CIQueltAccountModel*> CIQueltAccountMgrModel::GetAllIQueltAccountModels() const
{
    std::vector<CIQueltAccountModel*> accounts;
    for (const auto& account : m_accounts)
    {
        accounts.push_back(account.get());
    }
    return accounts;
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
