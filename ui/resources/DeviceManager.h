#pragma once
// The user interface's one place for the devices that the UI data controller's models keep: the maker's devices,
// the transport devices of other makers and the cloud devices. It lists them, re-emits the models' row changes as
// typed signals, keeps the administrators' device permissions in step with the devices that come and go, and sets
// the time of every maker device on request. The models are taken once, when the manager is made; a model the
// controller drops later leaves its lists empty.

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QPointer>

#include <mutex>
#include <string>
#include <vector>

namespace Vistrel
{
class CINorvDeviceManagerModel;
class CIQueltAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
} // namespace Vistrel

class CDeviceManager : public OxelGUIToolkit::CStandardItemModel, public OxelGUIToolkit::CUiSingleton<CDeviceManager>
{
    Q_OBJECT

public:
    CDeviceManager(const CDeviceManager&) = delete;
    CDeviceManager& operator=(const CDeviceManager&) = delete;

    // May be null.
    Vistrel::CINorvDeviceManagerModel* GetNorvDeviceMgrModel() const;
    Vistrel::CITransportThirdPartyDeviceMgrModel* GetTransportThirdPartyDeviceMgrModel() const;

    // Each list is cleared first and holds no null entry; the objects belong to the models. GUI thread.
    void GetAllNorvDevice(std::vector<tessel::IAbstractDevice*>& devices) const;
    // Accounts in model order, each account's devices in order.
    void GetAllQueltDevice(std::vector<tessel::IAbstractDevice*>& devices) const;
    void GetAllTransportThirdPartyDevice(std::vector<tessel::IAbstractDevice*>& devices) const;
    // The maker's devices, then the transport devices, then the cloud devices.
    void GetAllDevice(std::vector<tessel::IAbstractDevice*>& devices) const;
    void GetAllNorvDeviceGUID(std::vector<std::string>& guids) const;
    void GetAllTransportThirdPartyDeviceID(std::vector<unsigned int>& deviceIDs) const;

    // Sets the time of every maker device, one after the other, and sorts their names into the two lists (both
    // cleared first). Any thread: it blocks at the pace of the devices, reads no model, and each success's notice
    // and operation log are handed to the GUI thread.
    void CheckAllTime(std::vector<std::string>& succeeded, std::vector<std::string>& failed);

signals:
    void SignalInsertTransportThirdParty(const tessel::IAbstractDevice* device);
    void SignalInsertNorvDevice(const tessel::IAbstractDevice* device);
    void SignalRemoveTransportThirdParty(const tessel::IAbstractDevice* device);
    void SignalRemoveNorvDevice(const tessel::IAbstractDevice* device);
    void SignalTransportThirdPartyChanged(const tessel::IAbstractDevice* device);
    void SignalNorvDeviceChanged(const tessel::IAbstractDevice* device);

private slots:
    void OnTransportThirdPartyInsert(const QModelIndex& parent, int first, int last);
    void OnNorvDeviceInsert(const QModelIndex& parent, int first, int last);
    void OnQueltDeviceInsert(const QModelIndex& parent, int first, int last);
    void OnTransportThirdPartyRemove(const QModelIndex& parent, int first, int last);
    void OnNorvDeviceRemove(const QModelIndex& parent, int first, int last);
    void OnQueltDeviceRemove(const QModelIndex& parent, int first, int last);
    void OnTransportThirdPartyChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnNorvDeviceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    friend class OxelGUIToolkit::CUiSingleton<CDeviceManager>;
    // What the time synchronisation needs of a maker device, copied on the GUI thread.
    struct MakerDevice
    {
        std::string strGUID;
        std::string strName;
        std::string strPluginID;
        int iCategory = -1;
    };

    CDeviceManager();
    ~CDeviceManager() override;

    // The maker devices' values in model order, leaving out the rows first to last that are about to go.
    void RefreshMakerDevices(int skipFirst = -1, int skipLast = -1);
    // On the GUI thread, once CheckAllTime has set the device's time.
    void ReportTimeSet(const MakerDevice& device);

    QPointer<Vistrel::CITransportThirdPartyDeviceMgrModel> m_pTransportModel;
    QPointer<Vistrel::CINorvDeviceManagerModel> m_pNorvModel;
    QPointer<Vistrel::CIQueltAccountMgrModel> m_pQueltModel;

    mutable std::mutex m_makerMutex;
    std::vector<MakerDevice> m_makerDevices;
};
