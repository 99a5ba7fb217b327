#include "ui/resources/ChannelCaptureList.h"

#include "ui/resources/EncodeDeviceCombinationModel.h"

#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/INorvDeviceModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/IQueltChannelModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kCloudDeviceIDRole = 706;
constexpr int kDeviceGUIDRole = 715;
constexpr int kCloudChannelIDRole = 716;
constexpr int kCapturePathRole = 720;
constexpr int kChannelGUIDRole = 721;

constexpr unsigned int kMakerDevice = 90;
constexpr unsigned int kCloudDevice = 59;
constexpr unsigned int kTransportDevice = 55;

constexpr int kRefreshButton = 0;
constexpr int kImportButton = 1;
constexpr int kGroupManagementRight = 301;
constexpr int kPreviewSnapshotLog = 900;
constexpr int kLoadIntervalMs = 500;

const char* const kPlaceholder = "ChannelCapture/example_pic.png";
const char* const kLoadingAnimation = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

unsigned int NodeType(const QModelIndex& row)
{
    return row.data(kNodeTypeRole).toUInt();
}

std::string Utf8(const QVariant& value)
{
    return value.toString().toUtf8().toStdString();
}

std::string GuidOf(const QModelIndex& device)
{
    return Utf8(device.data(kDeviceGUIDRole));
}

QPair<unsigned int, unsigned int> CloudKeyOf(const QModelIndex& device)
{
    return qMakePair(NodeType(device), device.data(kCloudDeviceIDRole).toUInt());
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString Unicode(const std::string& text)
{
    return OxelGUIToolkit::ConvertToUnicode(text.c_str());
}

// The maker device's model and its channel model; false when either is missing.
bool FindDeviceModels(CEncodeDeviceCombinationModel* model, const std::string& guid,
                      Vistrel::CINorvDeviceModel*& deviceModel, QAbstractItemModel*& channelModel)
{
    Vistrel::CINorvDeviceManagerModel* norv = model != nullptr ? model->GetNorvDeviceMgrModel() : nullptr;
    deviceModel = norv != nullptr ? norv->FindDeviceModelByDeviceGUID(guid) : nullptr;
    channelModel = deviceModel != nullptr ? deviceModel->GetEncodeChannelModel() : nullptr;
    return channelModel != nullptr;
}
// The cloud device's model and its channel model; false when either is missing.
bool FindDeviceModels(CEncodeDeviceCombinationModel* model, unsigned int deviceID,
                      Vistrel::CIQueltDeviceModel*& deviceModel, Vistrel::CIQueltChannelModel*& channelModel)
{
    Vistrel::CIQueltAccountMgrModel* quelt = model != nullptr ? model->GetQueltDeviceMgrModel() : nullptr;
    deviceModel = quelt != nullptr ? quelt->GetQueltDeviceModel(deviceID) : nullptr;
    channelModel = deviceModel != nullptr ? deviceModel->GetQueltChannelModel() : nullptr;
    return channelModel != nullptr;
}

std::string ChannelGuidOf(const QModelIndex& channel)
{
    return Utf8(channel.data(kChannelGUIDRole));
}

unsigned int ChannelIDOf(const QModelIndex& channel)
{
    return channel.data(kCloudChannelIDRole).toUInt();
}

// Calls visit(row, channel key, channel) for each channel row under `device` whose key `lookup` finds a channel for.
template <class ReadKey, class Lookup, class Visit>
void ForEachChannel(const QAbstractItemModel& model, const QModelIndex& device, ReadKey readKey, Lookup lookup,
                    Visit visit)
{
    for (int row = 0;; ++row)
    {
        const QModelIndex child = model.index(row, 0, device);
        if (!child.isValid())
        {
            return;
        }
        const auto key = readKey(child);
        if (tessel::IAbstractChannel* channel = lookup(key))
        {
            visit(row, key, *channel);
        }
    }
}

// A channel of a new group: its path is shown whatever it is; one without a file is asked for a capture, or
// says it has no picture.
template <class Key>
void CollectChannel(QAbstractItemModel& channelModel, int row, const Key& key, tessel::IAbstractChannel& channel,
                    QList<QString>& paths, QList<Key>& requested)
{
    const QString path = Unicode(channel.GetCapturePath());
    if (!FileExists(path))
    {
        if (channel.IsOnline() && channel.AsynCapture())
        {
            requested.append(key);
        }
        else
        {
            channelModel.setData(channelModel.index(row, 0), QString(), kCapturePathRole);
        }
    }
    paths.append(path);
}

// A channel of a refreshed device: its old file goes and a new capture is asked for; waited for in any case.
template <class Key>
void RecaptureChannel(QAbstractItemModel& channelModel, int row, const Key& key, tessel::IAbstractChannel& channel,
                      QList<Key>& requested)
{
    const QModelIndex channelRow = channelModel.index(row, 0);
    channelModel.setData(channelRow, QVariant(), kCapturePathRole);
    const QString path = Unicode(channel.GetCapturePath());
    if (FileExists(path))
    {
        QFile::remove(path);
    }
    if (!channel.IsOnline() || !channel.AsynCapture())
    {
        channelModel.setData(channelRow, QString(), kCapturePathRole);
    }
    requested.append(key);
}

} // namespace

CChannelCaptureList::CChannelCaptureList(QWidget* parent) : QFrame(parent)
{
    m_pPictureGroup = new OxelGUIToolkit::CPictureGroup(this);
    m_pPictureGroup->Init(28, 95, 75, 0);
    OxelGUIToolkit::tagTitleBtnInfo refresh;
    refresh.iBtnID = kRefreshButton;
    refresh.strCaption = tr("Refresh");
    refresh.strIcon = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Fresh.png");
    refresh.bVisible = true;
    OxelGUIToolkit::tagTitleBtnInfo import;
    import.iBtnID = kImportButton;
    import.strCaption = tr("Import to Group");
    import.strIcon = QStringLiteral(":/Tessel/Icon/Images/Public/Icon/AddGroup.png");
    import.bVisible = true;
    m_pPictureGroup->AddButtoninTitle({refresh, import});
    connect(m_pPictureGroup, SIGNAL(SignalTitleBtnClicked(int, unsigned)), this,
            SLOT(OnTitleBtnClicked(int, unsigned)));
    connect(m_pPictureGroup, SIGNAL(SignalPicDbClicked(unsigned)), this, SLOT(OnLabelDbClicked(unsigned)));
    connect(this, SIGNAL(SignalMoveToNextChannel()), m_pPictureGroup, SLOT(OnMoveToNext()));
    m_pLoadCaptureTimer = new QTimer(this);
    connect(m_pLoadCaptureTimer, SIGNAL(timeout()), this, SLOT(OnLoadCaptureTimerOut()));
}

CChannelCaptureList::~CChannelCaptureList()
{
    m_cloudGroups.clear();
    m_cloudPending.clear();
    m_makerGroups.clear();
    m_makerPending.clear();
}

void CChannelCaptureList::SetDeviceModel(CEncodeDeviceCombinationModel* model)
{
    if (m_pModel != nullptr)
    {
        disconnect(m_pModel, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
                   SLOT(OnModelDataChanged(QModelIndex, QModelIndex, QVector<int>)));
        disconnect(m_pModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
                   SLOT(OnModelRowsInserted(QModelIndex, int, int)));
        disconnect(m_pModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
                   SLOT(OnModelRowsAboutToBeRemoved(QModelIndex, int, int)));
    }
    m_pModel = model;
    connect(m_pModel, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
            SLOT(OnModelDataChanged(QModelIndex, QModelIndex, QVector<int>)));
    connect(m_pModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
            SLOT(OnModelRowsInserted(QModelIndex, int, int)));
    connect(m_pModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), this,
            SLOT(OnModelRowsAboutToBeRemoved(QModelIndex, int, int)));
    ShowChannelPictureList();
}

void CChannelCaptureList::ShowChannelPictureList()
{
    for (const int group : m_makerGroups)
    {
        m_pPictureGroup->DelPicGroup(static_cast<unsigned int>(group));
    }
    for (const unsigned int group : m_cloudGroups)
    {
        m_pPictureGroup->DelPicGroup(group);
    }
    m_cloudGroups.clear();
    m_cloudPending.clear();
    m_makerGroups.clear();
    m_makerPending.clear();
    if (m_pModel == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex device = m_pModel->index(row, 0);
        if (!device.isValid() || NodeType(device) == kTransportDevice)
        {
            continue;
        }
        const int group = AddPictureGroup(device);
        if (group != -1)
        {
            RecordGroup(device, static_cast<unsigned int>(group));
        }
    }
}

void CChannelCaptureList::RecordGroup(const QModelIndex& device, unsigned int group)
{
    if (NodeType(device) == kMakerDevice)
    {
        m_makerGroups.insert(GuidOf(device), static_cast<int>(group));
    }
    else if (NodeType(device) == kCloudDevice)
    {
        m_cloudGroups.insert(CloudKeyOf(device), group);
    }
}

bool CChannelCaptureList::GroupOf(const QModelIndex& device, unsigned int& group) const
{
    if (NodeType(device) == kMakerDevice)
    {
        const auto found = m_makerGroups.constFind(GuidOf(device));
        if (found == m_makerGroups.constEnd())
        {
            return false;
        }
        group = static_cast<unsigned int>(found.value());
        return true;
    }
    if (NodeType(device) == kCloudDevice)
    {
        const auto found = m_cloudGroups.constFind(CloudKeyOf(device));
        if (found == m_cloudGroups.constEnd())
        {
            return false;
        }
        group = found.value();
        return true;
    }
    return false;
}

void CChannelCaptureList::StartLoadTimer()
{
    if (!m_pLoadCaptureTimer->isActive())
    {
        m_pLoadCaptureTimer->start(kLoadIntervalMs);
    }
}

QString CChannelCaptureList::PicturePath(const QVariant& capturePath) const
{
    const QString path = capturePath.toString();
    return FileExists(path) ? path : OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kPlaceholder));
}

int CChannelCaptureList::AddPictureGroup(const QModelIndex& device)
{
    QList<QString> paths;
    QList<std::string> requested;
    QList<unsigned int> cloudRequested;
    const unsigned int nodeType = NodeType(device);
    if (nodeType == kMakerDevice)
    {
        Vistrel::CINorvDeviceModel* deviceModel = nullptr;
        QAbstractItemModel* channelModel = nullptr;
        if (!FindDeviceModels(m_pModel, GuidOf(device), deviceModel, channelModel))
        {
            return -1;
        }
        ForEachChannel(
            *m_pModel, device, ChannelGuidOf, [&](const std::string& guid) { return deviceModel->GetChannel(guid); },
            [&](int row, const std::string& guid, tessel::IAbstractChannel& channel)
            { CollectChannel(*channelModel, row, guid, channel, paths, requested); });
    }
    else if (nodeType == kCloudDevice)
    {
        Vistrel::CIQueltDeviceModel* deviceModel = nullptr;
        Vistrel::CIQueltChannelModel* channelModel = nullptr;
        if (!FindDeviceModels(m_pModel, device.data(kCloudDeviceIDRole).toUInt(), deviceModel, channelModel))
        {
            return -1;
        }
        ForEachChannel(
            *m_pModel, device, ChannelIDOf, [&](unsigned int id) { return channelModel->GetChannel(id); },
            [&](int row, unsigned int id, tessel::IAbstractChannel& channel)
            { CollectChannel<unsigned int>(*channelModel, row, id, channel, paths, cloudRequested); });
    }
    const unsigned int group = m_pPictureGroup->AddPicGroup(device.data(Qt::DisplayRole).toString(), paths);
    if (group == OxelGUIToolkit::CPictureGroup::kNoGroup)
    {
        return -1;
    }
    if (!m_bImportAllowed)
    {
        m_pPictureGroup->UpdateTitleBtn(kImportButton, false, group);
    }
    if (!cloudRequested.isEmpty())
    {
        m_cloudPending.insert(CloudKeyOf(device), cloudRequested);
        StartLoadTimer();
    }
    else if (!requested.isEmpty())
    {
        m_makerPending.insert(GuidOf(device), requested);
        StartLoadTimer();
    }
    return static_cast<int>(group);
}

bool CChannelCaptureList::GetChannelCapturePaths(const QModelIndex& device, QList<QString>& paths)
{
    const auto append = [&](int, const auto&, tessel::IAbstractChannel& channel)
    { paths.append(Unicode(channel.GetCapturePath())); };
    const unsigned int nodeType = NodeType(device);
    if (nodeType == kCloudDevice)
    {
        Vistrel::CIQueltDeviceModel* deviceModel = nullptr;
        Vistrel::CIQueltChannelModel* channelModel = nullptr;
        FindDeviceModels(m_pModel, device.data(kCloudDeviceIDRole).toUInt(), deviceModel, channelModel);
        if (deviceModel == nullptr)
        {
            return false;
        }
        ForEachChannel(
            *m_pModel, device, ChannelIDOf, [&](unsigned int id) { return deviceModel->GetQueltChannel(id); }, append);
        return true;
    }
    if (nodeType != kMakerDevice)
    {
        return true;
    }
    Vistrel::CINorvDeviceModel* deviceModel = nullptr;
    QAbstractItemModel* channelModel = nullptr;
    if (!FindDeviceModels(m_pModel, GuidOf(device), deviceModel, channelModel))
    {
        return false;
    }
    ForEachChannel(
        *m_pModel, device, ChannelGuidOf, [&](const std::string& guid) { return deviceModel->GetChannel(guid); },
        append);
    return true;
}

void CChannelCaptureList::ModifyPictureGroup(const QModelIndex& device, const QString& title,
                                             const QList<QString>& paths)
{
    unsigned int group = 0;
    if (GroupOf(device, group))
    {
        m_pPictureGroup->ModifyPicGroup(group, title, paths);
    }
}

QModelIndex CChannelCaptureList::FindMakerRow(const std::string& guid) const
{
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex device = m_pModel->index(row, 0);
        if (NodeType(device) == kMakerDevice && GuidOf(device) == guid)
        {
            return device;
        }
    }
    return QModelIndex();
}

QModelIndex CChannelCaptureList::FindCloudRow(const CloudKey& key) const
{
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex device = m_pModel->index(row, 0);
        if (CloudKeyOf(device) == key)
        {
            return device;
        }
    }
    return QModelIndex();
}

bool CChannelCaptureList::LoadPictures(unsigned int group, const QModelIndex& device)
{
    const int channels = m_pModel->rowCount(device);
    QList<QString> paths;
    const OxelGUIToolkit::CPicLabelList* list = m_pPictureGroup->GetPicList(group);
    if (list != nullptr)
    {
        const QList<OxelGUIToolkit::CPicBaseLabel*> labels = list->GetPicLabels();
        for (int i = 0; i < channels; ++i)
        {
            const QModelIndex child = m_pModel->index(i, 0, device);
            if (i >= labels.size())
            {
                if (child.isValid() && child.data(kCapturePathRole).isValid())
                {
                    paths.append(PicturePath(child.data(kCapturePathRole)));
                }
                continue;
            }
            OxelGUIToolkit::CPicBaseLabel* label = labels.at(i);
            const QString shown = label->GetPicturePath();
            // A placeholder is not final: the capture may still come.
            if (FileExists(shown) && !shown.contains(QString::fromLatin1(kPlaceholder)))
            {
                paths.append(shown);
                continue;
            }
            if (!child.isValid())
            {
                continue;
            }
            const QVariant capture = child.data(kCapturePathRole);
            if (!capture.isValid())
            {
                label->SetWaitingCount(++m_nWaitCount);
                continue;
            }
            label->SetWaitingCount(0);
            const QString path = PicturePath(capture);
            label->SetPicture(path, label->GetPictureNo());
            paths.append(path);
        }
    }
    if (paths.size() != channels)
    {
        return false;
    }
    m_pPictureGroup->ModifyPicGroup(group, device.data(Qt::DisplayRole).toString(), paths);
    return true;
}

void CChannelCaptureList::OnLoadCaptureTimerOut()
{
    for (const std::string& guid : m_makerPending.keys())
    {
        const auto group = m_makerGroups.constFind(guid);
        const QModelIndex device = group != m_makerGroups.constEnd() ? FindMakerRow(guid) : QModelIndex();
        if (!device.isValid() || LoadPictures(static_cast<unsigned int>(group.value()), device))
        {
            m_makerPending.remove(guid);
        }
    }
    for (const CloudKey& key : m_cloudPending.keys())
    {
        const auto group = m_cloudGroups.constFind(key);
        const QModelIndex device = group != m_cloudGroups.constEnd() ? FindCloudRow(key) : QModelIndex();
        if (!device.isValid() || LoadPictures(group.value(), device))
        {
            m_cloudPending.remove(key);
        }
    }
    if (m_makerPending.isEmpty() && m_cloudPending.isEmpty())
    {
        m_pLoadCaptureTimer->stop();
        m_nWaitCount = 0;
    }
}

void CChannelCaptureList::RefreshDeviceChannelsCaptures(const QModelIndex& device)
{
    if (!device.isValid())
    {
        return;
    }
    if (NodeType(device) == kCloudDevice)
    {
        RefreshCloudChannelsCaptures(device);
        return;
    }
    if (NodeType(device) != kMakerDevice)
    {
        return;
    }
    const std::string guid = GuidOf(device);
    Vistrel::CINorvDeviceModel* deviceModel = nullptr;
    QAbstractItemModel* channelModel = nullptr;
    FindDeviceModels(m_pModel, guid, deviceModel, channelModel);
    tessel::IAbstractDevice* object = deviceModel != nullptr ? deviceModel->GetDevice() : nullptr;
    if (object == nullptr)
    {
        return;
    }
    RefreshDevice(object);
    // The login wait handles the model's signals: the row and its models may have gone meanwhile.
    const QModelIndex row = FindMakerRow(guid);
    if (!row.isValid() || !FindDeviceModels(m_pModel, guid, deviceModel, channelModel))
    {
        return;
    }
    QList<std::string> requested;
    ForEachChannel(
        *m_pModel, row, ChannelGuidOf,
        [&](const std::string& channelGuid) { return deviceModel->GetChannel(channelGuid); },
        [&](int r, const std::string& channelGuid, tessel::IAbstractChannel& channel)
        { RecaptureChannel(*channelModel, r, channelGuid, channel, requested); });
    if (!requested.isEmpty())
    {
        m_makerPending.insert(guid, requested);
        StartLoadTimer();
    }
}

void CChannelCaptureList::RefreshCloudChannelsCaptures(const QModelIndex& device)
{
    Vistrel::CIQueltDeviceModel* deviceModel = nullptr;
    Vistrel::CIQueltChannelModel* channelModel = nullptr;
    if (!FindDeviceModels(m_pModel, device.data(kCloudDeviceIDRole).toUInt(), deviceModel, channelModel))
    {
        return;
    }
    QList<unsigned int> requested;
    ForEachChannel(
        *m_pModel, device, ChannelIDOf, [&](unsigned int id) { return deviceModel->GetQueltChannel(id); },
        [&](int r, unsigned int id, tessel::IAbstractChannel& channel)
        { RecaptureChannel<unsigned int>(*channelModel, r, id, channel, requested); });
    if (!requested.isEmpty())
    {
        m_cloudPending.insert(CloudKeyOf(device), requested);
        StartLoadTimer();
    }
}

void CChannelCaptureList::RefreshDevice(tessel::IAbstractDevice* device)
{
    auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device);
    tessel::AbstractNorvDeviceStruct record;
    if (norv == nullptr || !norv->ToStruct(record))
    {
        return;
    }
    if (record.iUserID >= 0)
    {
        norv->RefreshDevice();
        return;
    }
    const std::string guid = record.strDeviceGUID;
    auto* waiter = new Vistrel::CDeviceLoginWaitManager(this);
    const int result = waiter->WaitLoginAndRun(guid, &Vistrel::CDeviceLoginWaitManager::EmptyWaiteFunction, this,
                                               QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    waiter->deleteLater();
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (result == -1)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            controller != nullptr ? controller->GetErrorInfo() : QString(), QString(), tr("device login failed!"),
            this);
    }
    auto* fetched = dynamic_cast<tessel::IAbstractNorvDevice*>(
        controller != nullptr ? controller->GetIDeviceByGUID(guid) : nullptr);
    if (fetched != nullptr)
    {
        fetched->RefreshDevice();
    }
}

void CChannelCaptureList::OnModelRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_pModel == nullptr)
    {
        return;
    }
    if (!parent.isValid())
    {
        for (int row = first; row <= last; ++row)
        {
            const QModelIndex device = m_pModel->index(row, 0);
            if (!device.isValid() || NodeType(device) == kTransportDevice)
            {
                continue;
            }
            const int group = AddPictureGroup(device);
            if (group != -1)
            {
                RecordGroup(device, static_cast<unsigned int>(group));
            }
        }
        return;
    }
    QList<QString> paths;
    if (!GetChannelCapturePaths(parent, paths))
    {
        return;
    }
    ModifyPictureGroup(parent, parent.data(Qt::DisplayRole).toString(), paths);
    // New channels are captured at the next refresh; a pending device waits for them too.
    if (NodeType(parent) == kMakerDevice && m_makerPending.contains(GuidOf(parent)))
    {
        QList<std::string>& pending = m_makerPending[GuidOf(parent)];
        for (int row = first; row <= last; ++row)
        {
            pending.append(ChannelGuidOf(m_pModel->index(row, 0, parent)));
        }
    }
    else if (NodeType(parent) == kCloudDevice && m_cloudPending.contains(CloudKeyOf(parent)))
    {
        QList<unsigned int>& pending = m_cloudPending[CloudKeyOf(parent)];
        for (int row = first; row <= last; ++row)
        {
            pending.append(ChannelIDOf(m_pModel->index(row, 0, parent)));
        }
    }
}

void CChannelCaptureList::OnModelRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_pModel == nullptr)
    {
        return;
    }
    if (!parent.isValid())
    {
        for (int row = first; row <= last; ++row)
        {
            const QModelIndex device = m_pModel->index(row, 0);
            unsigned int group = 0;
            if (!GroupOf(device, group))
            {
                continue;
            }
            m_pPictureGroup->DelPicGroup(group);
            if (NodeType(device) == kMakerDevice)
            {
                m_makerGroups.remove(GuidOf(device));
                m_makerPending.remove(GuidOf(device));
            }
            else
            {
                m_cloudGroups.remove(CloudKeyOf(device));
                m_cloudPending.remove(CloudKeyOf(device));
            }
        }
        return;
    }
    // The channels about to go are still among the paths.
    QList<QString> paths;
    if (!GetChannelCapturePaths(parent, paths))
    {
        return;
    }
    ModifyPictureGroup(parent, parent.data(Qt::DisplayRole).toString(), paths);
    if (NodeType(parent) == kCloudDevice && m_cloudPending.contains(CloudKeyOf(parent)))
    {
        QList<unsigned int>& pending = m_cloudPending[CloudKeyOf(parent)];
        for (int row = first; row <= last; ++row)
        {
            pending.removeOne(ChannelIDOf(m_pModel->index(row, 0, parent)));
        }
    }
}

void CChannelCaptureList::OnModelDataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&)
{
    // Names and capture paths reach the groups through the rebuild, the row changes and the load ticks only.
}

QModelIndex CChannelCaptureList::DeviceRowOfGroup(unsigned int group, bool& known) const
{
    known = true;
    for (auto it = m_makerGroups.constBegin(); it != m_makerGroups.constEnd(); ++it)
    {
        if (static_cast<unsigned int>(it.value()) == group)
        {
            return FindMakerRow(it.key());
        }
    }
    for (auto it = m_cloudGroups.constBegin(); it != m_cloudGroups.constEnd(); ++it)
    {
        if (it.value() == group)
        {
            return FindCloudRow(it.key());
        }
    }
    known = false;
    return QModelIndex();
}

void CChannelCaptureList::OnTitleBtnClicked(int buttonID, unsigned int group)
{
    bool known = false;
    const QModelIndex device = DeviceRowOfGroup(group, known);
    if (!device.isValid())
    {
        return;
    }
    if (buttonID == kImportButton)
    {
        emit SignalPictureListImport(device);
    }
    else if (buttonID == kRefreshButton)
    {
        RefreshDeviceChannelsCaptures(device);
    }
}

bool CChannelCaptureList::GetSelectedChannels(QList<QModelIndex>& channels)
{
    QMap<unsigned, QList<int>> selected;
    if (m_pModel == nullptr || !m_pPictureGroup->GetSelectedPics(selected))
    {
        return false;
    }
    for (auto it = selected.constBegin(); it != selected.constEnd(); ++it)
    {
        bool known = false;
        const QModelIndex device = DeviceRowOfGroup(it.key(), known);
        if (!known)
        {
            return false;
        }
        if (!device.isValid())
        {
            continue;
        }
        for (const int picture : it.value())
        {
            channels.append(m_pModel->index(picture - 1, 0, device));
        }
    }
    return true;
}

void CChannelCaptureList::SetChanSelected(QList<QModelIndex>&, bool) {}

void CChannelCaptureList::OnLabelDbClicked(unsigned int)
{
    const QList<OxelGUIToolkit::CPicBaseLabel*> labels = m_pPictureGroup->GetSelectedPicLabels();
    if (labels.isEmpty())
    {
        return;
    }
    QString path = labels.first()->GetPicturePath();
    if (path.isEmpty())
    {
        path = OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kPlaceholder));
    }
    ShowPicsMgr(QDir::toNativeSeparators(path));
}

void CChannelCaptureList::ShowPicsMgr(const QString& path)
{
    if (!QFileInfo(path).isFile())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Snapshot File does not exist."), this, false, false, false);
        return;
    }
    if (m_pSnapShotDlg == nullptr)
    {
        m_pSnapShotDlg = new OxelGUIToolkit::CSnapShotDialog(this);
    }
    m_pSnapShotDlg->SetSnapFile(path);
    m_pSnapShotDlg->show();
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller != nullptr)
    {
        controller->WriteOtherLog(static_cast<CPublicClientController::LogType>(kPreviewSnapshotLog));
    }
}

void CChannelCaptureList::ShowAllDevices()
{
    m_pPictureGroup->ShowCurGroup(OxelGUIToolkit::CPictureGroup::kAllGroups);
}

void CChannelCaptureList::ShowDevice(const QModelIndex& device)
{
    if (!device.isValid())
    {
        return;
    }
    unsigned int group = 0;
    const bool hasGroup = GroupOf(device, group);
    const unsigned int nodeType = NodeType(device);
    if (nodeType == kMakerDevice)
    {
        m_pPictureGroup->ShowCurGroup(hasGroup ? group : OxelGUIToolkit::CPictureGroup::kAllGroups);
    }
    else if (nodeType == kCloudDevice)
    {
        if (hasGroup)
        {
            m_pPictureGroup->ShowCurGroup(group);
        }
    }
    else
    {
        m_pPictureGroup->ShowCurGroup(OxelGUIToolkit::CPictureGroup::kNoGroup);
    }
}

void CChannelCaptureList::SetPicListFolded(bool fold)
{
    if (fold)
    {
        m_pPictureGroup->FoldAllPicList();
    }
    else
    {
        m_pPictureGroup->ExpandAllPicList();
    }
}

void CChannelCaptureList::UpdateStatus()
{
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (controller == nullptr)
    {
        return;
    }
    m_bImportAllowed = controller->CheckOtherOperRight(kGroupManagementRight, this, Vistrel::NO_PRIVILEGE_SILENT);
    m_pPictureGroup->UpdateTitleBtn(kImportButton, m_bImportAllowed, OxelGUIToolkit::CPictureGroup::kAllGroups);
}

void CChannelCaptureList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pPictureGroup->setGeometry(0, 0, width(), height());
}
