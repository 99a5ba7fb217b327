#pragma once
// The maker's devices of one device manager as rows (node type 90; 0 name, 356 the device's icon, 361 true while
// the device is logged in, 706 device ID, 709 device category, 715 device GUID, 1156 device type name), chosen by
// a NorvDeviceNodeParam, with the element rows its flags ask for below each device (0 name, 715 the device's GUID;
// encoding channels 57 with 721, alarm inputs 33 with 728, doors 82 with 849, card readers 84 with 853, zones 71 with 818 and 816, channel
// controllers 86 with 858, alarm outputs 34 with 733), read when the device's row is refreshed. The manager's reports
// of devices added, removed and changed arrive on its threads and reach the rows by a queued signal, on the next
// GUI-thread turn. The objects the finds hand out are copies the model owns: valid while the model lives, given back by
// it.

#include <Vistrel/DeviceRowModel.h>
#include <Vistrel/INorvDeviceModel.h>
#include <Vistrel/NorvDeviceManagerEvent.h>
#include <Vistrel/NorvDeviceNodeParam.h>

#include <map>
#include <memory>
#include <string>

class QWidget;

namespace tessel
{
class IAbstractACSCardReader;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractChannel;
class IAbstractDevice;
class IAbstractNorvDevice;
class IAbstractNorvDeviceManager;
class IAbstractRegion;
} // namespace tessel

namespace Vistrel
{
class CNorvDeviceManagerListener;
class CNorvDeviceStateListener;

class CINorvDeviceManagerModel : public CDeviceRowModel
{
    Q_OBJECT

public:
    CINorvDeviceManagerModel(NorvDeviceNodeParam param, tessel::IAbstractNorvDeviceManager* manager,
                             QObject* parent = nullptr, QWidget* widget = nullptr);
    ~CINorvDeviceManagerModel() override;

    // The device of a listed row; null for a GUID the model does not list.
    tessel::IAbstractDevice* FindDeviceByDeviceGUID(const std::string& deviceGUID) const;
    // The row of a device; invalid when the model does not list it.
    QModelIndex FindDeviceIndexByDeviceGUID(const std::string& deviceGUID) const;
    // The device's row, owned by the model; null when the model does not list it.
    CINorvDeviceModel* FindDeviceModelByDeviceGUID(const std::string& deviceGUID) const;

    // Copies for the caller, given back with the matching Destroy call (the manager's own operations).
    tessel::IAbstractNorvDevice* CreateDeviceCopy(const std::string& deviceGUID) const;
    void DestroyDeviceCopy(tessel::IAbstractNorvDevice* device) const;
    tessel::IAbstractChannel* CreateChannelCopy(const std::string& channelGUID) const;
    bool DestroyChannelCopy(const tessel::IAbstractChannel* channel) const;

    // Elements by GUID, owned by the model; null when the manager has none.
    tessel::IAbstractACSDoor* GetDoor(const std::string& doorGUID) const;
    tessel::IAbstractACSCardReader* GetCardReader(const std::string& cardReaderGUID) const;
    tessel::IAbstractAlarmInput* GetAlarmInputByGUID(const std::string& alarmInputGUID) const;
    tessel::IAbstractRegion* GetZone(const std::string& zoneGUID) const;

    tessel::IAbstractNorvDeviceManager* GetManager() const { return m_pManager; }
    const NorvDeviceNodeParam& GetNodeParam() const { return m_param; }

signals:
    // A report of the manager, on the GUI thread, once the rows follow it.
    void SignalNorvDeviceManagerEvent(const Vistrel::CNorvDeviceManagerEvent& event);

protected:
    QStandardItem* NewRowItem(const QStandardItem* parent, const DeviceRow& row) const override;

private:
    void Refresh();
    void OnManagerEvent(const CNorvDeviceManagerEvent& event);
    // A device's own report, passed on by its row.
    void OnDeviceEvent(const CNorvDeviceEvent& event);
    void ReleaseDevice(const std::string& deviceGUID) const;
    void AddElementRows(const std::string& deviceGUID, int category, std::vector<DeviceRow>& rows) const;
    // An access controller's zones are its own, not regions of the resource tree: the device lists them.
    void AddAccessControlZones(const std::string& deviceGUID, std::vector<DeviceRow>& rows) const;

    NorvDeviceNodeParam m_param;
    tessel::IAbstractNorvDeviceManager* m_pManager = nullptr;
    QWidget* m_pWidget = nullptr;
    std::unique_ptr<CNorvDeviceManagerListener> m_pListener;
    std::unique_ptr<CNorvDeviceStateListener> m_pStateListener;
    mutable std::map<std::string, tessel::IAbstractNorvDevice*> m_mapDevices;
    mutable std::map<std::string, tessel::IAbstractACSDoor*> m_mapDoors;
    mutable std::map<std::string, tessel::IAbstractACSCardReader*> m_mapCardReaders;
    mutable std::map<std::string, tessel::IAbstractAlarmInput*> m_mapAlarmInputs;
    mutable std::map<std::string, tessel::IAbstractRegion*> m_mapZones;
};
} // namespace Vistrel
