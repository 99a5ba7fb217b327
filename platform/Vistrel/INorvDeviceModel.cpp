#include <Vistrel/ChannelPictureListener.h>
#include <Vistrel/EncodeChannelModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/INorvDeviceModel.h>

#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QIcon>

namespace Vistrel
{
namespace
{
constexpr int kCapturePathRole = 720;
constexpr int kChannelGUIDRole = 721;
} // namespace

CINorvDeviceModel::CINorvDeviceModel(tessel::IAbstractNorvDeviceManager* manager, std::string deviceGUID)
    : m_pManager(manager), m_strDeviceGUID(std::move(deviceGUID))
{
}

CINorvDeviceModel::~CINorvDeviceModel()
{
    // No report comes once a channel is let go, so the channel model may follow.
    for (auto& entry : m_mapChannels)
    {
        entry.second.pChannel->UnregisterObserver(entry.second.pListener.get());
        m_pManager->DestroyChannelCopy(entry.second.pChannel);
    }
    m_mapChannels.clear();
    m_pChannelModel.reset();
}

QVariant CINorvDeviceModel::data(int role) const
{
    constexpr int kDeviceIconRole = 356;
    if (role == kDeviceIconRole)
    {
        return QIcon(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/Device.png"));
    }
    return QStandardItem::data(role);
}

tessel::IAbstractDevice* CINorvDeviceModel::GetDevice() const
{
    const auto* owner = qobject_cast<const CINorvDeviceManagerModel*>(model());
    return owner != nullptr ? owner->FindDeviceByDeviceGUID(m_strDeviceGUID) : nullptr;
}

QAbstractItemModel* CINorvDeviceModel::GetEncodeChannelModel()
{
    if (!m_pChannelModel)
    {
        m_pChannelModel = std::make_unique<CEncodeChannelModel>(*this);
    }
    return m_pChannelModel.get();
}

int CINorvDeviceModel::ChannelRow(const std::string& channelGUID) const
{
    const QString guid = QString::fromStdString(channelGUID);
    for (int row = 0; row < rowCount(); ++row)
    {
        if (child(row)->data(kChannelGUIDRole).toString() == guid)
        {
            return row;
        }
    }
    return -1;
}

tessel::IAbstractChannel* CINorvDeviceModel::GetChannel(const std::string& channelGUID)
{
    const auto found = m_mapChannels.find(channelGUID);
    if (found != m_mapChannels.end())
    {
        return found->second.pChannel;
    }
    if (m_pManager == nullptr || channelGUID.empty() || ChannelRow(channelGUID) < 0)
    {
        return nullptr;
    }
    tessel::IAbstractChannel* channel = m_pManager->CreateChannelCopy(channelGUID);
    if (channel == nullptr)
    {
        return nullptr;
    }
    GetEncodeChannelModel();
    Watched& watched = m_mapChannels[channelGUID];
    watched.pChannel = channel;
    watched.pListener = std::make_unique<CChannelPictureListener<CEncodeChannelModel, QString>>(
        *m_pChannelModel, QString::fromStdString(channelGUID));
    channel->RegisterObserver(watched.pListener.get());
    return channel;
}

void CINorvDeviceModel::OnPictureChanged(const std::string& channelGUID)
{
    const auto found = m_mapChannels.find(channelGUID);
    const int row = ChannelRow(channelGUID);
    if (found == m_mapChannels.end() || row < 0)
    {
        return;
    }
    child(row)->setData(OxelGUIToolkit::ConvertToUnicode(found->second.pChannel->GetCapturePath().c_str()),
                        kCapturePathRole);
}

CEncodeChannelModel::CEncodeChannelModel(CINorvDeviceModel& device) : m_device(device)
{
    connect(
        this, &CEncodeChannelModel::SignalPictureChanged, this,
        [this](const QString& channelGUID) { m_device.OnPictureChanged(channelGUID.toStdString()); },
        Qt::QueuedConnection);
    QStandardItemModel* source = m_device.model();
    if (source == nullptr)
    {
        return;
    }
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last)
            {
                if (IsDevice(parent))
                {
                    beginInsertRows(QModelIndex(), first, last);
                }
            });
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent)
            {
                if (IsDevice(parent))
                {
                    endInsertRows();
                }
            });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last)
            {
                if (IsDevice(parent))
                {
                    beginRemoveRows(QModelIndex(), first, last);
                }
            });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent)
            {
                if (IsDevice(parent))
                {
                    endRemoveRows();
                }
            });
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
            {
                if (IsDevice(topLeft.parent()))
                {
                    emit dataChanged(index(topLeft.row()), index(bottomRight.row()), roles);
                }
            });
}

bool CEncodeChannelModel::IsDevice(const QModelIndex& parent) const
{
    return parent.isValid() && m_device.model() != nullptr && m_device.model()->itemFromIndex(parent) == &m_device;
}

int CEncodeChannelModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_device.rowCount();
}

QVariant CEncodeChannelModel::data(const QModelIndex& index, int role) const
{
    const QStandardItem* channel = index.isValid() ? m_device.child(index.row()) : nullptr;
    return channel != nullptr ? channel->data(role) : QVariant();
}

bool CEncodeChannelModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QStandardItem* channel = index.isValid() ? m_device.child(index.row()) : nullptr;
    if (channel == nullptr)
    {
        return false;
    }
    channel->setData(value, role);
    return true;
}
} // namespace Vistrel
