/*
 * Follows the controller's transport, maker and cloud device models, adjusts the administrators'
 * device permissions as rows come and go, and passes transport and maker changes on as signals.
 * The GetAll methods read the models directly. For the time check it keeps a separate snapshot of
 * the maker devices behind a mutex, so that CheckAllTime works on copied strings and touches no
 * model or device pointer. Slots that change the maker list rebuild that snapshot.
 */
#include "ui/resources/DeviceManager.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "playwindow/controller/LiveView/DeviceInteroperate.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaObject>

namespace
{
constexpr int kDeviceIDRole = 706;
constexpr int kDeviceGUIDRole = 715;
// Maker devices are granted by GUID: their device ID is the one with all bits set.
constexpr unsigned int kNoDeviceID = 0xFFFFFFFF;
constexpr CPublicClientController::LogType kAutomaticSyncTimeLog = static_cast<CPublicClientController::LogType>(500);

// May be null, so each caller tests it before use.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

tessel::CUserConfig* Users()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

// The device's common fields; false for a device that gives none.
bool Describe(const tessel::IAbstractDevice* device, tessel::AbstractNorvDeviceStruct& record)
{
    // Null is answered before ToStruct is called, so callers can pass a lookup result straight in.
    return device != nullptr && device->ToStruct(record);
}

std::string GUIDOf(const QModelIndex& row)
{
    return row.data(kDeviceGUIDRole).toString().toStdString();
}

tessel::IAbstractDevice* NorvDeviceOf(const QModelIndex& row)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetIDeviceByGUID(GUIDOf(row)) : nullptr;
}

// Looks the row's device ID up within the given category; null without a controller.
tessel::IAbstractDevice* ListedDeviceOf(const QModelIndex& row, tessel::Device::DeviceCategory category)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetIDeviceByID(row.data(kDeviceIDRole).toUInt(), category) : nullptr;
}

// Both first and last are included, and column 0 of each row is visited. The visitor receives
// valid indexes only.
template <class Visit>
void ForEachRow(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last, Visit&& visit)
{
    // Every row of one report: a model may report several devices at once.
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.isValid())
        {
            visit(index);
        }
    }
}

// Adds (granted) or removes the administrators' permission rows of a device.
void SetDeviceRows(bool granted, const tessel::IAbstractDevice* device, unsigned int deviceID, const std::string& guid)
{
    tessel::AbstractNorvDeviceStruct record;
    tessel::CUserConfig* users = Users();
    // Without a user configuration or a readable device the permissions stay as they are. The
    // device's category and plugin ID come from the device itself, not from the caller.
    if (users == nullptr || !Describe(device, record))
    {
        return;
    }
    if (granted)
    {
        // The configuration takes a signed ID, so the all-bits-set value of maker devices arrives
        // as -1 and the GUID tells them apart.
        users->AddDeviceID(static_cast<int>(deviceID), record.eDeviceCategory, device->GetPluginID(), guid);
    }
    else
    {
        users->RemoveDeviceID(static_cast<int>(deviceID), record.eDeviceCategory, device->GetPluginID(), guid);
    }
}

// The transport devices of the rows first to last that the controller finds, with their device IDs.
template <class Use>
void ForEachTransportDevice(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last, Use&& use)
{
    ForEachRow(model, parent, first, last,
               [&use](const QModelIndex& row)
               {
                   tessel::IAbstractDevice* device = ListedDeviceOf(row, tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE);
                   tessel::AbstractNorvDeviceStruct record;
                   // Rows whose device is not found are passed over, and the ID handed on comes
                   // from the device's record, not from the row.
                   if (Describe(device, record))
                   {
                       use(device, record.uiDeviceID);
                   }
               });
}
} // namespace

CDeviceManager::CDeviceManager() : OxelGUIToolkit::CStandardItemModel(nullptr)
{
    CPublicClientController* facade = Facade();
    // Without a controller there is nothing to follow: no slot is connected and no snapshot is
    // built.
    if (facade == nullptr)
    {
        return;
    }
    m_pTransportModel = facade->GetThirdPartyMgrModel();
    m_pNorvModel = facade->GetNorvDeviceMgrModel();
    m_pQueltModel = facade->GetQueltAccountMgrModel();
    if (m_pTransportModel)
    {
        connect(m_pTransportModel, &QAbstractItemModel::rowsInserted, this,
                &CDeviceManager::OnTransportThirdPartyInsert);
        // The signal sent before removal is used because the slots still have to read the ID or
        // GUID from the rows.
        connect(m_pTransportModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CDeviceManager::OnTransportThirdPartyRemove);
        connect(m_pTransportModel, &QAbstractItemModel::dataChanged, this,
                &CDeviceManager::OnTransportThirdPartyChanged);
    }
    if (m_pNorvModel)
    {
        connect(m_pNorvModel, &QAbstractItemModel::rowsInserted, this, &CDeviceManager::OnNorvDeviceInsert);
        connect(m_pNorvModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CDeviceManager::OnNorvDeviceRemove);
        connect(m_pNorvModel, &QAbstractItemModel::dataChanged, this, &CDeviceManager::OnNorvDeviceChanged);
    }
    if (m_pQueltModel)
    {
        connect(m_pQueltModel, &QAbstractItemModel::rowsInserted, this, &CDeviceManager::OnQueltDeviceInsert);
        // No change signal is connected for the cloud model; insertions and removals are all that
        // is followed.
        connect(m_pQueltModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CDeviceManager::OnQueltDeviceRemove);
    }
    // Devices already in the model raise no insertion here, so the snapshot needs this first fill.
    // They bring no permission change and no signal from this constructor.
    RefreshMakerDevices();
}

CDeviceManager::~CDeviceManager() = default;

Vistrel::CINorvDeviceManagerModel* CDeviceManager::GetNorvDeviceMgrModel() const
{
    return m_pNorvModel.data();
}

Vistrel::CITransportThirdPartyDeviceMgrModel* CDeviceManager::GetTransportThirdPartyDeviceMgrModel() const
{
    return m_pTransportModel.data();
}

// Resolves each row through its GUID and drops rows whose device is not found, so the list can be
// shorter than the model. The entries are the model's own pointers, not copies; do not keep them
// beyond the device's life.
void CDeviceManager::GetAllNorvDevice(std::vector<tessel::IAbstractDevice*>& devices) const
{
    devices.clear();
    if (!m_pNorvModel)
    {
        return;
    }
    for (const QStandardItem* item : m_pNorvModel->FindDeviceModels())
    {
        if (tessel::IAbstractDevice* device = m_pNorvModel->FindDeviceByDeviceGUID(GUIDOf(item->index())))
        {
            devices.push_back(device);
        }
    }
}

void CDeviceManager::GetAllQueltDevice(std::vector<tessel::IAbstractDevice*>& devices) const
{
    devices.clear();
    if (!m_pQueltModel)
    {
        return;
    }
    // Cloud devices hang under accounts, so each account model resolves its own rows.
    for (const Vistrel::CIQueltAccountModel* account : m_pQueltModel->GetAllIQueltAccountModels())
    {
        for (const QStandardItem* item : account->FindDeviceModels())
        {
            if (tessel::IAbstractDevice* device = account->GetDevice(item))
            {
                devices.push_back(device);
            }
        }
    }
}

void CDeviceManager::GetAllTransportThirdPartyDevice(std::vector<tessel::IAbstractDevice*>& devices) const
{
    devices.clear();
    if (!m_pTransportModel)
    {
        return;
    }
    for (const QStandardItem* item : m_pTransportModel->FindDeviceModels())
    {
        // The device comes from the model itself, not from the controller as in the slots.
        if (tessel::IAbstractDevice* device =
                m_pTransportModel->FindDeviceByDeviceID(item->data(kDeviceIDRole).toUInt()))
        {
            devices.push_back(device);
        }
    }
}

void CDeviceManager::GetAllDevice(std::vector<tessel::IAbstractDevice*>& devices) const
{
    // Each getter clears the vector it is given, so filling one vector three times would keep just
    // the last family. The result is in the order maker, transport, cloud: 2, 1 and 3 devices give
    // six entries.
    std::vector<tessel::IAbstractDevice*> norv;
    std::vector<tessel::IAbstractDevice*> transport;
    std::vector<tessel::IAbstractDevice*> quelt;
    GetAllNorvDevice(norv);
    GetAllTransportThirdPartyDevice(transport);
    GetAllQueltDevice(quelt);
    devices.clear();
    devices.reserve(norv.size() + transport.size() + quelt.size());
    devices.insert(devices.end(), norv.begin(), norv.end());
    devices.insert(devices.end(), transport.begin(), transport.end());
    devices.insert(devices.end(), quelt.begin(), quelt.end());
}

void CDeviceManager::GetAllNorvDeviceGUID(std::vector<std::string>& guids) const
{
    guids.clear();
    std::vector<tessel::IAbstractDevice*> devices;
    GetAllNorvDevice(devices);
    for (const tessel::IAbstractDevice* device : devices)
    {
        tessel::AbstractNorvDeviceStruct record;
        // A device that does not implement IAbstractNorvDevice is left out, so there can be fewer
        // GUIDs than GetAllNorvDevice gives devices.
        if (dynamic_cast<const tessel::IAbstractNorvDevice*>(device) != nullptr && Describe(device, record))
        {
            guids.push_back(record.strDeviceGUID);
        }
    }
}

void CDeviceManager::GetAllTransportThirdPartyDeviceID(std::vector<unsigned int>& deviceIDs) const
{
    deviceIDs.clear();
    std::vector<tessel::IAbstractDevice*> devices;
    GetAllTransportThirdPartyDevice(devices);
    for (const tessel::IAbstractDevice* device : devices)
    {
        tessel::AbstractNorvDeviceStruct record;
        // Devices that give no record are skipped, so positions here need not match those in the
        // device list.
        if (Describe(device, record))
        {
            deviceIDs.push_back(record.uiDeviceID);
        }
    }
}

// Checks the devices one after another and sorts their names into the two lists. Each device of
// the snapshot lands in exactly one of them: three devices with one failure give two names and one
// name. Names may repeat, as nothing here makes them unique.
void CDeviceManager::CheckAllTime(std::vector<std::string>& succeeded, std::vector<std::string>& failed)
{
    succeeded.clear();
    failed.clear();
    std::vector<MakerDevice> devices;
    {
        // The lock covers the copy alone. Holding it during the device calls would block
        // RefreshMakerDevices, and with it the model slots, until the last device had answered. A
        // change made meanwhile shows in the next run.
        std::lock_guard<std::mutex> lock(m_makerMutex);
        devices = m_makerDevices;
    }
    for (const MakerDevice& device : devices)
    {
        if (!OxelPlayWindow::DeviceInteroperate::CheckDeviceTime(device.strGUID))
        {
            // The last error stays as the device access layer set it; the caller tells the operator.
            failed.push_back(device.strName);
            // A failed device is not reported to the screen or the log from here, and the loop
            // goes on with the next one.
            continue;
        }
        succeeded.push_back(device.strName);
        // The message and the log entry run later, in the thread this object lives in, once its
        // event loop gets to them. The device is captured by value because the local list may be
        // gone by then.
        QMetaObject::invokeMethod(
            this, [this, device] { ReportTimeSet(device); }, Qt::QueuedConnection);
    }
}

// Runs from the event queue, once for each device whose time was set. The message is shown first;
// the log entry is written only when there is a controller.
void CDeviceManager::ReportTimeSet(const MakerDevice& device)
{
    Vistrel::CInformationMgr* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    information->ShowEventInformation(OxelGUIToolkit::ConvertToUnicode(device.strName.c_str(), nullptr) + " " +
                                      tr("set time success."));
    if (CPublicClientController* facade = Facade())
    {
        // The log call takes a camera record, so one is filled with just the device's plugin, name
        // and category.
        tessel::CameraStruct camera;
        camera.strPluginID = device.strPluginID;
        camera.strDeviceName = device.strName;
        camera.eDeviceCategory = static_cast<tessel::Device::DeviceCategory>(device.iCategory);
        facade->WriteLiveViewLog(kAutomaticSyncTimeLog, camera);
    }
}

// Builds the whole list anew from the model and then exchanges it. The skip range names rows that
// are about to leave but are still in the model: with five rows and a range of 2 to 3, rows 0, 1
// and 4 remain.
void CDeviceManager::RefreshMakerDevices(int skipFirst, int skipLast)
{
    std::vector<MakerDevice> devices;
    if (m_pNorvModel)
    {
        for (const QStandardItem* item : m_pNorvModel->FindDeviceModels())
        {
            if (item->row() >= skipFirst && item->row() <= skipLast)
            {
                continue;
            }
            tessel::IAbstractDevice* device = m_pNorvModel->FindDeviceByDeviceGUID(GUIDOf(item->index()));
            tessel::AbstractNorvDeviceStruct record;
            // The cast gives null for a null device as well, so an unresolved row is dropped here
            // without a test of its own.
            if (dynamic_cast<tessel::IAbstractNorvDevice*>(device) != nullptr && Describe(device, record))
            {
                devices.push_back({record.strDeviceGUID, record.strDeviceName, device->GetPluginID(),
                                   static_cast<int>(record.eDeviceCategory)});
            }
        }
    }
    // The lock is taken for the exchange only, after the slow reading of the model. It is also
    // released before the old list is destroyed, since locals go in reverse order.
    std::lock_guard<std::mutex> lock(m_makerMutex);
    m_makerDevices.swap(devices);
}

void CDeviceManager::OnTransportThirdPartyInsert(const QModelIndex& parent, int first, int last)
{
    ForEachTransportDevice(m_pTransportModel, parent, first, last,
                           [this](tessel::IAbstractDevice* device, unsigned int deviceID)
                           {
                               // The permission is added before the signal, so a directly
                               // connected receiver already finds it in place.
                               SetDeviceRows(true, device, deviceID, "");
                               emit SignalInsertTransportThirdParty(device);
                           });
}

void CDeviceManager::OnNorvDeviceInsert(const QModelIndex& parent, int first, int last)
{
    ForEachRow(m_pNorvModel, parent, first, last,
               [this](const QModelIndex& row)
               {
                   if (tessel::IAbstractDevice* device = NorvDeviceOf(row))
                   {
                       // Maker devices are entered by GUID, with the placeholder as their ID. Rows
                       // the controller finds no device for change no permission and send no
                       // signal.
                       SetDeviceRows(true, device, kNoDeviceID, GUIDOf(row));
                       emit SignalInsertNorvDevice(device);
                   }
               });
    // One rebuild after the loop serves the whole insertion, however many rows it brought.
    RefreshMakerDevices();
}

void CDeviceManager::OnQueltDeviceInsert(const QModelIndex& parent, int first, int last)
{
    ForEachRow(m_pQueltModel, parent, first, last,
               [](const QModelIndex& row)
               {
                   const unsigned int deviceID = row.data(kDeviceIDRole).toUInt();
                   // A row carrying the all-bits-set ID has no usable device ID and is passed
                   // over. Unlike the other two insertion slots, this one emits no signal.
                   if (deviceID != kNoDeviceID)
                   {
                       SetDeviceRows(true, ListedDeviceOf(row, tessel::Device::QUELT_DEVICE), deviceID, "");
                   }
               });
}

void CDeviceManager::OnTransportThirdPartyRemove(const QModelIndex& parent, int first, int last)
{
    ForEachTransportDevice(m_pTransportModel, parent, first, last,
                           [this](tessel::IAbstractDevice* device, unsigned int deviceID)
                           {
                               // Follows the same order as the insertion: first the permission,
                               // then the signal, both while the row is still in the model.
                               SetDeviceRows(false, device, deviceID, "");
                               emit SignalRemoveTransportThirdParty(device);
                           });
}

void CDeviceManager::OnNorvDeviceRemove(const QModelIndex& parent, int first, int last)
{
    ForEachRow(m_pNorvModel, parent, first, last,
               [this](const QModelIndex& row)
               {
                   // The manager has let the device go before its row leaves, so the controller no longer finds
                   // it; the model's own object lives until the row is gone.
                   tessel::IAbstractDevice* device = NorvDeviceOf(row);
                   if (device == nullptr)
                   {
                       device = m_pNorvModel->FindDeviceByDeviceGUID(GUIDOf(row));
                   }
                   if (device != nullptr)
                   {
                       // Uses the same placeholder ID and GUID as the insertion, so the removal
                       // names the entry that was added.
                       SetDeviceRows(false, device, kNoDeviceID, GUIDOf(row));
                       emit SignalRemoveNorvDevice(device);
                   }
               });
    // The skip range is compared with row numbers alone, so it fits only rows under the root.
    // Removing child rows 0 to 1 of some device would otherwise drop the first two devices from
    // the snapshot.
    if (!parent.isValid())
    {
        RefreshMakerDevices(first, last);
    }
}

void CDeviceManager::OnQueltDeviceRemove(const QModelIndex&, int, int)
{
    // Removing a cloud device changes no permission.
}

void CDeviceManager::OnTransportThirdPartyChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    // A row whose device the controller does not find sends no signal.
    if (tessel::IAbstractDevice* device = ListedDeviceOf(topLeft, tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE))
    {
        emit SignalTransportThirdPartyChanged(device);
    }
}

void CDeviceManager::OnNorvDeviceChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    if (tessel::IAbstractDevice* device = NorvDeviceOf(topLeft))
    {
        emit SignalNorvDeviceChanged(device);
    }
    // The snapshot holds copies of names and GUIDs, so it has to follow each change: a renamed
    // device appears under its new name in the next CheckAllTime. This runs even when the changed
    // row led to no device.
    RefreshMakerDevices();
}
