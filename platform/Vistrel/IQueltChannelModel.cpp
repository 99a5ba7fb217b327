#include <Vistrel/ChannelPictureListener.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/IQueltChannelModel.h>
#include <Vistrel/QueltDeviceEvent.h>

#include <PluginAPI/Device/AbstractQueltChannel.h>
#include <PluginAPI/Device/AbstractQueltManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>

namespace Vistrel
{
namespace
{
constexpr int kDeviceIDRole = 706;
constexpr int kChannelIDRole = 716;
constexpr int kCapturePathRole = 720;
} // namespace

CIQueltDeviceModel::CIQueltDeviceModel(unsigned int deviceID, QObject* parent) : QObject(parent), m_uiDeviceID(deviceID)
{
}

CIQueltDeviceModel::CIQueltDeviceModel(CIQueltAccountMgrModel& owner, tessel::IAbstractQueltManager* manager,
                                       unsigned int deviceID)
    : m_uiDeviceID(deviceID), m_pOwner(&owner), m_pManager(manager)
{
}

CIQueltDeviceModel::~CIQueltDeviceModel() = default;

CIQueltChannelModel* CIQueltDeviceModel::GetQueltChannelModel()
{
    if (!m_pChannelModel && m_pOwner != nullptr)
    {
        m_pChannelModel = std::make_unique<CIQueltChannelModel>(*m_pOwner, m_pManager, m_uiDeviceID);
    }
    return m_pChannelModel.get();
}

tessel::IAbstractChannel* CIQueltDeviceModel::GetQueltChannel(unsigned int channelID)
{
    CIQueltChannelModel* channels = GetQueltChannelModel();
    return channels != nullptr ? channels->GetChannel(channelID) : nullptr;
}

CIQueltChannelModel::CIQueltChannelModel(CIQueltAccountMgrModel& owner, tessel::IAbstractQueltManager* manager,
                                         unsigned int deviceID)
    : m_owner(owner), m_pManager(manager), m_uiDeviceID(deviceID)
{
    connect(this, &CIQueltChannelModel::SignalPictureChanged, this, &CIQueltChannelModel::OnPictureChanged,
            Qt::QueuedConnection);
    connect(&m_owner, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last)
            {
                if (IsDevice(parent))
                {
                    beginInsertRows(QModelIndex(), first, last);
                }
            });
    connect(&m_owner, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent)
            {
                if (IsDevice(parent))
                {
                    endInsertRows();
                }
            });
    connect(&m_owner, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last)
            {
                if (IsDevice(parent))
                {
                    beginRemoveRows(QModelIndex(), first, last);
                }
            });
    connect(&m_owner, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent)
            {
                if (IsDevice(parent))
                {
                    endRemoveRows();
                }
            });
    connect(&m_owner, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
            {
                if (IsDevice(topLeft.parent()))
                {
                    emit dataChanged(index(topLeft.row()), index(bottomRight.row()), roles);
                }
            });
}

CIQueltChannelModel::~CIQueltChannelModel()
{
    // No report comes once a channel is let go.
    for (auto& entry : m_mapChannels)
    {
        entry.second.pChannel->UnregisterObserver(entry.second.pListener.get());
        if (m_pManager != nullptr)
        {
            m_pManager->DestroyChannelCopy(dynamic_cast<tessel::IAbstractQueltChannel*>(entry.second.pChannel));
        }
    }
}

QModelIndex CIQueltChannelModel::DeviceRow() const
{
    return m_owner.FindDeviceIndexByDeviceID(m_uiDeviceID);
}

bool CIQueltChannelModel::IsDevice(const QModelIndex& parent) const
{
    return parent.isValid() && parent.model() == &m_owner && !parent.parent().isValid() &&
           parent.data(kDeviceIDRole).toUInt() == m_uiDeviceID;
}

int CIQueltChannelModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_owner.rowCount(DeviceRow());
}

QVariant CIQueltChannelModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() ? m_owner.index(index.row(), 0, DeviceRow()).data(role) : QVariant();
}

bool CIQueltChannelModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex device = DeviceRow();
    return index.isValid() && device.isValid() && m_owner.setData(m_owner.index(index.row(), 0, device), value, role);
}

int CIQueltChannelModel::ChannelRow(unsigned int channelID) const
{
    const QModelIndex device = DeviceRow();
    for (int row = 0; row < m_owner.rowCount(device); ++row)
    {
        if (m_owner.index(row, 0, device).data(kChannelIDRole).toUInt() == channelID)
        {
            return row;
        }
    }
    return -1;
}

tessel::IAbstractChannel* CIQueltChannelModel::GetChannel(unsigned int channelID)
{
    const auto found = m_mapChannels.find(channelID);
    if (found != m_mapChannels.end())
    {
        return found->second.pChannel;
    }
    if (m_pManager == nullptr || ChannelRow(channelID) < 0)
    {
        return nullptr;
    }
    tessel::IAbstractChannel* channel = m_pManager->CreateChannelCopy(channelID);
    if (channel == nullptr)
    {
        return nullptr;
    }
    Watched& watched = m_mapChannels[channelID];
    watched.pChannel = channel;
    watched.pListener = std::make_unique<CChannelPictureListener<CIQueltChannelModel, unsigned int>>(*this, channelID);
    channel->RegisterObserver(watched.pListener.get());
    return channel;
}

void CIQueltChannelModel::OnPictureChanged(unsigned int channelID)
{
    const auto found = m_mapChannels.find(channelID);
    const int row = ChannelRow(channelID);
    if (found == m_mapChannels.end() || row < 0)
    {
        return;
    }
    setData(index(row), OxelGUIToolkit::ConvertToUnicode(found->second.pChannel->GetCapturePath().c_str()),
            kCapturePathRole);
}
} // namespace Vistrel
