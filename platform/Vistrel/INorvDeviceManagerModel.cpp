#include <Vistrel/INorvDeviceManagerModel.h>

#include <PluginAPI/Device/AbstractACSCardReader.h>
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>
#include <PluginAPI/Device/AbstractRegion.h>

#include <algorithm>

namespace Vistrel
{
namespace
{
constexpr int kNodeTypeRole = 657;
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceCategoryRole = 709;
constexpr int kDeviceGUIDRole = 715;
constexpr int kDeviceTypeNameRole = 1156;
constexpr int kNorvDeviceNode = 90;
constexpr int kDeviceLoggedInRole = 361;
constexpr int kAccessControlCategory = 102;

// Element rows under a device: node type, the role of the element's GUID.
constexpr int kChannelNode = 57;
constexpr int kChannelGUIDRole = 721;
constexpr int kChannelRows = 1; // NorvDeviceNodeParam::iReserved
constexpr int kAlarmInputNode = 33;
constexpr int kAlarmInputGUIDRole = 728;
constexpr int kAlarmOutputNode = 34;
constexpr int kAlarmOutputGUIDRole = 733;
constexpr int kZoneNode = 71;
constexpr int kZoneNoRole = 816;
constexpr int kZoneGUIDRole = 818;
constexpr int kDoorNode = 82;
constexpr int kDoorGUIDRole = 849;
constexpr int kCardReaderNode = 84;
constexpr int kCardReaderGUIDRole = 853;
constexpr int kControllerNode = 86;
constexpr int kControllerGUIDRole = 858;

CDeviceRowModel::DeviceRow ElementRow(int nodeType, int guidRole, const std::string& guid, const std::string& name,
                                      const QString& deviceGUID)
{
    CDeviceRowModel::DeviceRow row;
    row.strKey = QString::number(nodeType) + ":" + QString::fromStdString(guid);
    row.roles[Qt::DisplayRole] = QString::fromStdString(name);
    row.roles[kNodeTypeRole] = nodeType;
    row.roles[guidRole] = QString::fromStdString(guid);
    row.roles[kDeviceGUIDRole] = deviceGUID;
    return row;
}

// Reads the elements of one kind through copies that go straight back to the manager.
template <class Element, class List, class Destroy, class Fill>
void AddElements(std::vector<CDeviceRowModel::DeviceRow>& rows, List list, Destroy destroy, Fill fill)
{
    std::vector<Element*> copies;
    if (!list(copies))
    {
        return;
    }
    for (Element* copy : copies)
    {
        if (copy != nullptr)
        {
            rows.push_back(fill(*copy));
            destroy(copy);
        }
    }
}
} // namespace

class CNorvDeviceManagerListener : public QObject, public tessel::IAbstractNorvDeviceManagerObserver
{
    Q_OBJECT

public:
    void UpdateAbstractNorvDeviceManagerState(const Param& param) override
    {
        emit SignalEvent(CNorvDeviceManagerEvent(param));
    }

signals:
    void SignalEvent(const Vistrel::CNorvDeviceManagerEvent& event);
};

class CNorvDeviceStateListener : public QObject, public tessel::IAbstractNorvDeviceObserver
{
    Q_OBJECT

public:
    void UpdateAbstractNorvDeviceState(const Param& param) override { emit SignalEvent(CNorvDeviceEvent(param)); }

signals:
    void SignalEvent(const Vistrel::CNorvDeviceEvent& event);
};

CINorvDeviceManagerModel::CINorvDeviceManagerModel(NorvDeviceNodeParam param,
                                                   tessel::IAbstractNorvDeviceManager* manager, QObject* parent,
                                                   QWidget* widget)
    : CDeviceRowModel(parent), m_param(std::move(param)), m_pManager(manager), m_pWidget(widget),
      m_pListener(std::make_unique<CNorvDeviceManagerListener>()),
      m_pStateListener(std::make_unique<CNorvDeviceStateListener>())
{
    qRegisterMetaType<Vistrel::CNorvDeviceManagerEvent>("Vistrel::CNorvDeviceManagerEvent");
    qRegisterMetaType<Vistrel::CNorvDeviceEvent>("Vistrel::CNorvDeviceEvent");
    connect(m_pListener.get(), &CNorvDeviceManagerListener::SignalEvent, this,
            &CINorvDeviceManagerModel::OnManagerEvent, Qt::QueuedConnection);
    connect(m_pStateListener.get(), &CNorvDeviceStateListener::SignalEvent, this,
            &CINorvDeviceManagerModel::OnDeviceEvent, Qt::QueuedConnection);
    if (m_pManager == nullptr || !m_param.bDevice)
    {
        return;
    }
    // Registered before the first listing, so that no change between the two is missed.
    m_pManager->RegisterObserver(m_pListener.get());
    m_pManager->RegisterDeviceObserver(m_pStateListener.get());
    Refresh();
}

CINorvDeviceManagerModel::~CINorvDeviceManagerModel()
{
    if (m_pManager == nullptr)
    {
        return;
    }
    m_pManager->UnregisterObserver(m_pListener.get());
    m_pManager->UnregisterDeviceObserver(m_pStateListener.get());
    for (const auto& device : m_mapDevices)
    {
        m_pManager->DestroyDeviceCopy(device.second);
    }
    for (const auto& door : m_mapDoors)
    {
        m_pManager->DestroyDoorCopy(door.second);
    }
    for (const auto& reader : m_mapCardReaders)
    {
        m_pManager->DestroyCardReaderCopy(reader.second);
    }
    for (const auto& input : m_mapAlarmInputs)
    {
        m_pManager->DestroyAlarmInputCopy(input.second);
    }
    for (const auto& zone : m_mapZones)
    {
        m_pManager->DestroyRegionCopy(zone.second);
    }
}

void CINorvDeviceManagerModel::Refresh()
{
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (m_pManager == nullptr || !m_param.bDevice || !m_pManager->GetDeviceStructs(devices))
    {
        return;
    }
    const std::vector<int>& categories = m_param.vecDeviceCategory;
    std::vector<DeviceRow> rows;
    for (const tessel::AbstractNorvDeviceStruct& device : devices)
    {
        const bool listedCategory =
            categories.empty() || std::find(categories.begin(), categories.end(),
                                            static_cast<int>(device.eDeviceCategory)) != categories.end();
        std::vector<DeviceRow> children;
        if (listedCategory || !m_param.bReserved32)
        {
            AddElementRows(device.strDeviceGUID, static_cast<int>(device.eDeviceCategory), children);
        }
        if (!listedCategory && (m_param.bReserved32 || children.empty()))
        {
            continue;
        }
        DeviceRow row;
        row.strKey = QString::fromStdString(device.strDeviceGUID);
        row.roles[Qt::DisplayRole] = QString::fromStdString(device.strDeviceName);
        row.roles[kNodeTypeRole] = kNorvDeviceNode;
        row.roles[kDeviceIDRole] = device.uiDeviceID;
        row.roles[kDeviceCategoryRole] = static_cast<int>(device.eDeviceCategory);
        row.roles[kDeviceGUIDRole] = row.strKey;
        row.roles[kDeviceTypeNameRole] = QString::fromStdString(device.strDeviceTypeName);
        row.roles[kDeviceLoggedInRole] = device.iUserID >= 0;
        row.children = std::move(children);
        rows.push_back(std::move(row));
    }
    SyncRows(invisibleRootItem(), rows);
    // A device whose row left gives its copy back.
    for (auto it = m_mapDevices.begin(); it != m_mapDevices.end();)
    {
        if (!FindDeviceIndexByDeviceGUID(it->first).isValid())
        {
            m_pManager->DestroyDeviceCopy(it->second);
            it = m_mapDevices.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CINorvDeviceManagerModel::AddAccessControlZones(const std::string& deviceGUID, std::vector<DeviceRow>& rows) const
{
    tessel::IAbstractNorvDevice* device = m_pManager->CreateDeviceCopy(deviceGUID);
    if (device == nullptr)
    {
        return;
    }
    const QString deviceKey = QString::fromStdString(deviceGUID);
    tessel::NumberedNames zones;
    device->GetZoneList(zones);
    for (const auto& zone : zones)
    {
        tessel::AbstractRegionStruct record;
        const QString guid = device->GetRegionStructByNo(record, static_cast<unsigned int>(zone.first))
                                 ? QString::fromStdString(record.strRegionGUID)
                                 : QString();
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&guid](const DeviceRow& row)
                                        {
                                            const auto found = row.roles.find(kZoneGUIDRole);
                                            return found != row.roles.end() && found->second.toString() == guid;
                                        });
        if (guid.isEmpty() || listed)
        {
            continue;
        }
        DeviceRow row = ElementRow(kZoneNode, kZoneGUIDRole, record.strRegionGUID, record.strRegionName, deviceKey);
        row.roles[kZoneNoRole] = record.iRegionNo;
        rows.push_back(std::move(row));
    }
    m_pManager->DestroyDeviceCopy(device);
}

void CINorvDeviceManagerModel::AddElementRows(const std::string& deviceGUID, int category,
                                              std::vector<DeviceRow>& rows) const
{
    tessel::IAbstractNorvDeviceManager* manager = m_pManager;
    const QString device = QString::fromStdString(deviceGUID);
    std::vector<tessel::AbstractChannelStruct> channels;
    if (m_param.iReserved == kChannelRows && manager->GetChannelStructsByDeviceGUID(channels, deviceGUID))
    {
        for (const tessel::AbstractChannelStruct& channel : channels)
        {
            rows.push_back(
                ElementRow(kChannelNode, kChannelGUIDRole, channel.strChannelGUID, channel.strChannelName, device));
        }
    }
    if (m_param.bAlarmInput)
    {
        AddElements<tessel::IAbstractAlarmInput>(
            rows,
            [&](std::vector<tessel::IAbstractAlarmInput*>& copies)
            { return manager->CreateAlarmInputCopys(copies, deviceGUID); },
            [manager](tessel::IAbstractAlarmInput* copy) { manager->DestroyAlarmInputCopy(copy); },
            [&](const tessel::IAbstractAlarmInput& input)
            {
                return ElementRow(kAlarmInputNode, kAlarmInputGUIDRole, input.GetAlarmInputGUID(),
                                  input.GetAlarmInputName(), device);
            });
    }
    if (m_param.bDoor)
    {
        AddElements<tessel::IAbstractACSDoor>(
            rows,
            [&](std::vector<tessel::IAbstractACSDoor*>& copies)
            { return manager->CreateDoorCopys(copies, deviceGUID, 0); },
            [manager](tessel::IAbstractACSDoor* copy) { manager->DestroyDoorCopy(copy); },
            [&](const tessel::IAbstractACSDoor& door)
            { return ElementRow(kDoorNode, kDoorGUIDRole, door.GetDoorGUID(), door.GetDoorName(), device); });
    }
    if (m_param.bCardReader)
    {
        AddElements<tessel::IAbstractACSCardReader>(
            rows,
            [&](std::vector<tessel::IAbstractACSCardReader*>& copies)
            { return manager->CreateCardReaderCopys(copies, deviceGUID); },
            [manager](tessel::IAbstractACSCardReader* copy) { manager->DestroyCardReaderCopy(copy); },
            [&](const tessel::IAbstractACSCardReader& reader)
            {
                return ElementRow(kCardReaderNode, kCardReaderGUIDRole, reader.GetCardReaderGUID(),
                                  reader.GetCardReaderName(), device);
            });
    }
    if (m_param.bZone)
    {
        AddElements<tessel::IAbstractRegion>(
            rows,
            [&](std::vector<tessel::IAbstractRegion*>& copies)
            { return manager->CreateRegionCopys(copies, deviceGUID); },
            [manager](tessel::IAbstractRegion* copy) { manager->DestroyRegionCopy(copy); },
            [&](const tessel::IAbstractRegion& zone)
            {
                DeviceRow row =
                    ElementRow(kZoneNode, kZoneGUIDRole, zone.GetRegionGUID(), zone.GetRegionName(), device);
                row.roles[kZoneNoRole] = zone.GetRegionNo();
                return row;
            });
        if (category == kAccessControlCategory)
        {
            AddAccessControlZones(deviceGUID, rows);
        }
    }
    if (m_param.bController)
    {
        AddElements<tessel::IAbstractController>(
            rows,
            [&](std::vector<tessel::IAbstractController*>& copies)
            { return manager->CreateControllerCopys(copies, deviceGUID); },
            [manager](tessel::IAbstractController* copy) { manager->DestroyControllerCopy(copy); },
            [&](const tessel::IAbstractController& controller)
            {
                return ElementRow(kControllerNode, kControllerGUIDRole, controller.GetControllerGUID(),
                                  controller.GetControllerName(), device);
            });
    }
    if (m_param.bAlarmOutput)
    {
        AddElements<tessel::IAbstractAlarmOutput>(
            rows,
            [&](std::vector<tessel::IAbstractAlarmOutput*>& copies)
            { return manager->CreateAlarmOutputCopys(copies, deviceGUID, 0); },
            [manager](tessel::IAbstractAlarmOutput* copy) { manager->DestroyAlarmOutputCopy(copy); },
            [&](const tessel::IAbstractAlarmOutput& output)
            {
                return ElementRow(kAlarmOutputNode, kAlarmOutputGUIDRole, output.GetAlarmOutputGUID(),
                                  output.GetAlarmOutputName(), device);
            });
    }
}

void CINorvDeviceManagerModel::OnManagerEvent(const CNorvDeviceManagerEvent& event)
{
    if (event.GetType() == tessel::IAbstractNorvDeviceManagerObserver::DEVICE_CHANGED)
    {
        // The copy may describe the former device.
        ReleaseDevice(event.GetDeviceGUID());
    }
    Refresh();
    emit SignalNorvDeviceManagerEvent(event);
}

void CINorvDeviceManagerModel::OnDeviceEvent(const CNorvDeviceEvent& event)
{
    CINorvDeviceModel* device = FindDeviceModelByDeviceGUID(event.GetDeviceGUID());
    if (device != nullptr)
    {
        emit device->SignalDeviceEvent(event);
    }
}

void CINorvDeviceManagerModel::ReleaseDevice(const std::string& deviceGUID) const
{
    auto found = m_mapDevices.find(deviceGUID);
    if (found != m_mapDevices.end())
    {
        m_pManager->DestroyDeviceCopy(found->second);
        m_mapDevices.erase(found);
    }
}

QModelIndex CINorvDeviceManagerModel::FindDeviceIndexByDeviceGUID(const std::string& deviceGUID) const
{
    return FindTopRow(kDeviceGUIDRole, QString::fromStdString(deviceGUID));
}

CINorvDeviceModel* CINorvDeviceManagerModel::FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const
{
    return static_cast<CINorvDeviceModel*>(itemFromIndex(FindDeviceIndexByDeviceGUID(deviceGUID)));
}

QStandardItem* CINorvDeviceManagerModel::NewRowItem(const QStandardItem* parent, const DeviceRow& row) const
{
    if (parent == invisibleRootItem())
    {
        return new CINorvDeviceModel(m_pManager, row.strKey.toStdString());
    }
    return CDeviceRowModel::NewRowItem(parent, row);
}

tessel::IAbstractDevice* CINorvDeviceManagerModel::FindDeviceByDeviceGUID(const std::string& deviceGUID) const
{
    if (m_pManager == nullptr || !FindDeviceIndexByDeviceGUID(deviceGUID).isValid())
    {
        return nullptr;
    }
    auto found = m_mapDevices.find(deviceGUID);
    if (found != m_mapDevices.end())
    {
        return found->second;
    }
    tessel::IAbstractNorvDevice* device = m_pManager->CreateDeviceCopy(deviceGUID);
    if (device != nullptr)
    {
        m_mapDevices.emplace(deviceGUID, device);
    }
    return device;
}

tessel::IAbstractNorvDevice* CINorvDeviceManagerModel::CreateDeviceCopy(const std::string& deviceGUID) const
{
    return m_pManager != nullptr ? m_pManager->CreateDeviceCopy(deviceGUID) : nullptr;
}

void CINorvDeviceManagerModel::DestroyDeviceCopy(tessel::IAbstractNorvDevice* device) const
{
    if (m_pManager != nullptr && device != nullptr)
    {
        m_pManager->DestroyDeviceCopy(device);
    }
}

tessel::IAbstractChannel* CINorvDeviceManagerModel::CreateChannelCopy(const std::string& channelGUID) const
{
    return m_pManager != nullptr ? m_pManager->CreateChannelCopy(channelGUID) : nullptr;
}

bool CINorvDeviceManagerModel::DestroyChannelCopy(const tessel::IAbstractChannel* channel) const
{
    return m_pManager != nullptr && channel != nullptr && m_pManager->DestroyChannelCopy(channel);
}

namespace
{
template <class T, class Find>
T* Cached(std::map<std::string, T*>& cache, const std::string& guid, bool usable, Find find)
{
    if (!usable || guid.empty())
    {
        return nullptr;
    }
    auto found = cache.find(guid);
    if (found != cache.end())
    {
        return found->second;
    }
    T* object = find(guid);
    if (object != nullptr)
    {
        cache.emplace(guid, object);
    }
    return object;
}
} // namespace

tessel::IAbstractACSDoor* CINorvDeviceManagerModel::GetDoor(const std::string& doorGUID) const
{
    return Cached(m_mapDoors, doorGUID, m_pManager != nullptr,
                  [this](const std::string& guid) { return m_pManager->FindDoorByGUID(guid); });
}

tessel::IAbstractACSCardReader* CINorvDeviceManagerModel::GetCardReader(const std::string& cardReaderGUID) const
{
    return Cached(m_mapCardReaders, cardReaderGUID, m_pManager != nullptr,
                  [this](const std::string& guid) { return m_pManager->FindCardReaderByGUID(guid); });
}

tessel::IAbstractAlarmInput* CINorvDeviceManagerModel::GetAlarmInputByGUID(const std::string& alarmInputGUID) const
{
    return Cached(m_mapAlarmInputs, alarmInputGUID, m_pManager != nullptr,
                  [this](const std::string& guid) { return m_pManager->FindAlarmInputByGUID(guid); });
}

tessel::IAbstractRegion* CINorvDeviceManagerModel::GetZone(const std::string& zoneGUID) const
{
    return Cached(m_mapZones, zoneGUID, m_pManager != nullptr,
                  [this](const std::string& guid) { return m_pManager->FindRegionByGUID(guid); });
}
} // namespace Vistrel

#include "INorvDeviceManagerModel.moc"
