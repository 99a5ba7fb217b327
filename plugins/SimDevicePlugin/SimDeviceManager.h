#pragma once
// The manager of the simulated maker's devices: the devices of the plug-in's database, logged in to the
// simulated device world (DaxoSDK/Sim.h) and armed, with their channels, alarm inputs and alarm outputs as the
// world reports them. Copies handed out are tracked; one that is not this manager's is refused on return.
// Failures leave (1, device library code) in the calling thread's last error.

#include "plugins/SimDevicePlugin/SimDeviceData.h"
#include <PluginAPI/Device/AbstractEntity.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Device/AbstractNorvDeviceObserver.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SimDevice
{
class CSimCaptureQueue;
class CSimDeviceStore;

class CSimDeviceManager final : public tessel::IAbstractNorvDeviceManager
{
public:
    static constexpr int kModuleDevice = 1; // module of the device network library's codes

    explicit CSimDeviceManager(std::shared_ptr<CSimDeviceStore> store);
    ~CSimDeviceManager() override;

    // The access-control part of the site's controllers, by address and port; before Load.
    void SetAccessControllerSite(const ACSHosts& hosts) { m_acsHosts = hosts; }
    void SetAlarmHostSite(const AlarmHostZones& zones) { m_hostZones = zones; }
    // Takes the stored devices, logs each in and arms it. A device that refuses stays listed, offline.
    void Load();
    // Adding a device, in two steps. First, on any thread, the login to the device at the address (and its
    // arming): the device, not listed yet, or null with (1, code) in the last error. Then, on the GUI thread (the
    // encryption runs there), storing it with its password encrypted, listing it and reporting DEVICE_ADDED; a
    // device that cannot be stored is logged out again.
    std::shared_ptr<DeviceData> LoginNewDevice(const std::string& address, unsigned short port,
                                               const std::string& userName, const std::string& password);
    bool AddLoggedIn(const std::shared_ptr<DeviceData>& device, std::string& deviceGuid);
    // Whether a listed device other than `exceptGuid` is reached at that address and port.
    bool IsListed(const std::string& address, unsigned short port, const std::string& exceptGuid = std::string()) const;
    // Modifying a device, in two steps like adding. First, on any thread, a login with the new values (name,
    // address, port, user name; an empty password keeps the stored one): the logged-in stand-in, or null with (1,
    // code) in the last error and the device untouched. Then, on the GUI thread, storing the values: the device
    // takes them and the new login (its old login closes), keeps its GUID, elements and event settings and
    // reports DEVICE_CHANGED; a store that fails logs the stand-in out and leaves the device as it was.
    std::shared_ptr<DeviceData> LoginModified(const std::string& deviceGuid, const StoredDevice& values);
    bool ApplyModified(const std::string& deviceGuid, const std::shared_ptr<DeviceData>& loggedIn);
    // The stored values of a device, password left out; false for an unknown device.
    bool GetStored(const std::string& deviceGuid, StoredDevice& values) const;
    // Logs the device out, forgets it and reports DEVICE_REMOVED.
    bool RemoveDevice(const std::string& deviceGuid);
    void LogoutAll();
    bool IsLoggedIn(const std::string& deviceGuid) const;
    // On the manager's thread: logs the device in when it is not and reports it changed.
    void Refresh(const std::shared_ptr<DeviceData>& device);
    // Stores the device's new login data (password encrypted) and, on the manager's thread, logs it in again
    // with it; a refused login leaves the device offline. False, nothing changed, for an unknown device or a
    // store that fails.
    bool ChangeLogin(const std::string& deviceGuid, const std::string& userName, const std::string& password,
                     unsigned short port);

    // The listed access controllers (devices with doors), for their gateway events.
    std::vector<std::shared_ptr<DeviceData>> AccessControllers() const;

    // For device copies.
    int Login(const std::shared_ptr<DeviceData>& device);
    bool Logout(const std::shared_ptr<DeviceData>& device);
    // Keeps the request and arms or disarms the login; reports 15, 16 (with the error) or 3 to the device
    // observers. Arming a device that is not logged in fails with (1, not logged in).
    bool SetArmed(const std::shared_ptr<DeviceData>& device, bool armed);
    // The device-access layer's time synchronisation of a listed device: its simulated clock takes this machine's
    // time; an unknown, logged-out or offline device answers (1, code).
    std::pair<int, int> SyncTime(const std::string& deviceGuid) const;

    int GetManagerType() const override { return 0; }
    std::string GetPluginID() const override { return kPluginID; }

    bool GetDeviceStructByGUID(tessel::AbstractNorvDeviceStruct& record, const std::string& deviceGuid) override;
    bool GetDeviceStructs(std::vector<tessel::AbstractNorvDeviceStruct>& records) override;
    bool GetDeviceStructForLoginID(tessel::AbstractNorvDeviceStruct& record, int loginId) override;
    tessel::IAbstractNorvDevice* CreateDeviceCopy(const std::string& deviceGuid) override;
    void RegisterObserver(tessel::IAbstractNorvDeviceManagerObserver* observer) override;
    void UnregisterObserver(tessel::IAbstractNorvDeviceManagerObserver* observer) override;
    void RegisterDeviceObserver(tessel::IAbstractNorvDeviceObserver* observer) override;
    void UnregisterDeviceObserver(tessel::IAbstractNorvDeviceObserver* observer) override;
    void DestroyDeviceCopy(tessel::IAbstractNorvDevice* device) override;
    bool GetChannelStruct(tessel::AbstractChannelStruct& record, unsigned int channelNo, int loginId) override;
    bool GetChannelStructsByDeviceGUID(std::vector<tessel::AbstractChannelStruct>& records,
                                       const std::string& deviceGuid) override;
    bool GetChannelStructs(std::vector<tessel::AbstractChannelStruct>& records, int loginId) override;
    tessel::IAbstractChannel* CreateChannelCopy(const std::string& channelGuid) override;
    bool CreateChannelCopysForListing(std::vector<tessel::IAbstractChannel*>& channels,
                                      const std::string& deviceGuid) override;
    bool CreateChannelCopys(std::vector<tessel::IAbstractChannel*>& channels, const std::string& deviceGuid) override;
    bool DestroyChannelCopy(const tessel::IAbstractChannel* channel) override;
    bool GetAlarmInputStruct(tessel::AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId) override;
    bool GetAllAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records, int loginId) override;
    bool GetWirelessAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records, int loginId) override;
    bool GetHelpAlarmInputStructs(std::vector<tessel::AbstractAlarmInputStruct>& records, int loginId) override;
    tessel::IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& alarmInputGuid) override;
    bool CreateAlarmInputCopys(std::vector<tessel::IAbstractAlarmInput*>& inputs,
                               const std::string& deviceGuid) override;
    bool DestroyAlarmInputCopy(const tessel::IAbstractAlarmInput* input) override;
    bool GetDecodeOutputStruct(tessel::AbstractDecodeOutputStruct& record, unsigned int outputNo, int loginId) override;
    bool GetDecodeOutputStructs(std::vector<tessel::AbstractDecodeOutputStruct>& records, int loginId) override;
    bool DestroyDecodeOutputCopy(const tessel::IAbstractDecodeOutput* output) override;
    // The demo site's recorders count as encoding devices; it has no storage servers.
    bool GetDeviceCountList(std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts) override;
    bool GetOverviewLayoutFlag() override { return true; }
    tessel::IAbstractACSDoor* FindDoorByGUID(const std::string& doorGuid) override;
    bool CreateDoorCopys(std::vector<tessel::IAbstractACSDoor*>& doors, const std::string& deviceGuid,
                         int reserved) override;
    bool DestroyDoorCopy(tessel::IAbstractACSDoor* door) override;
    bool GetACSDoorStructByGUID(tessel::AbstractACSDoorStruct& record, const std::string& doorGuid) override;
    tessel::IAbstractACSCardReader* FindCardReaderByGUID(const std::string& cardReaderGuid) override;
    bool CreateCardReaderCopys(std::vector<tessel::IAbstractACSCardReader*>& readers,
                               const std::string& deviceGuid) override;
    bool DestroyCardReaderCopy(tessel::IAbstractACSCardReader* reader) override;
    // An access controller's zones (its access-control alarm inputs), case alarm inputs, doors and card readers.
    bool GetACSAlarmInputNames(tessel::NumberedNames& names, const std::string& deviceGuid) override;
    bool GetACSCaseAlarmInputNames(tessel::NumberedNames& names, const std::string& deviceGuid) override;
    bool GetACSDoorNames(tessel::NumberedNames& names, const std::string& deviceGuid) override;
    bool GetACSCardReaderNames(tessel::NumberedNames& names, const std::string& deviceGuid) override;
    tessel::IAbstractController* FindControllerByGUID(const std::string& controllerGuid) override;
    bool CreateControllerCopys(std::vector<tessel::IAbstractController*>& controllers,
                               const std::string& deviceGuid) override;
    bool DestroyControllerCopy(tessel::IAbstractController* controller) override;
    bool GetRegionStruct(tessel::AbstractRegionStruct& record, unsigned int regionNo, int loginId) override;
    tessel::IAbstractRegion* FindRegionByGUID(const std::string& regionGuid) override;
    bool CreateRegionCopys(std::vector<tessel::IAbstractRegion*>& regions, const std::string& deviceGuid) override;
    bool DestroyRegionCopy(tessel::IAbstractRegion* region) override;
    tessel::IAbstractAlarmOutput* FindAlarmOutputByGUID(const std::string& alarmOutputGuid) override;
    bool CreateAlarmOutputCopys(std::vector<tessel::IAbstractAlarmOutput*>& outputs, const std::string& deviceGuid,
                                int reserved) override;
    bool DestroyAlarmOutputCopy(tessel::IAbstractAlarmOutput* output) override;

private:
    using ElementList = std::vector<std::shared_ptr<ElementData>> DeviceData::*;

    std::shared_ptr<DeviceData> ByGUID(const std::string& deviceGuid) const;
    std::shared_ptr<DeviceData> ByLogin(int loginId) const;
    std::shared_ptr<ElementData> Element(ElementList list, const std::string& guid) const;
    std::shared_ptr<ElementData> ElementByNo(ElementList list, int loginId, unsigned int number) const;
    template <class Copy, class I>
    bool ListCopys(ElementList list, std::vector<I*>& copies, const std::string& deviceGuid);
    template <class Copy> Copy* HandOut(Copy* copy);
    bool Release(const tessel::IAbstractEntity* copy);
    // The elements as the world reports the device (the login's device when logged in).
    void FillElements(const std::shared_ptr<DeviceData>& device) const;
    // The channels a listed storage server records (its IP channel table) get that server as their storage
    // server, unless they have one already.
    void LinkRecordedChannels();
    void ReportOnline(DeviceData& device, bool online) const;
    void Report(int state, const std::string& deviceGuid);
    // Sets up the alarm channel of a logged-in device; reports 15 or 16.
    bool Arm(DeviceData& device, int loginId);
    void ReportArming(const DeviceData& device, int state, int module, int code);
    bool ACSNames(ElementList list, tessel::NumberedNames& names, const std::string& deviceGuid) const;

    // Shared with the devices' event settings, which keep their changes in it.
    std::shared_ptr<CSimDeviceStore> m_pStore;
    ACSHosts m_acsHosts;
    AlarmHostZones m_hostZones;
    mutable std::mutex m_mutex; // guards the lists, not the devices' own state
    std::vector<std::shared_ptr<DeviceData>> m_vecDevices;
    std::set<const tessel::IAbstractEntity*> m_setCopies;
    CObserverList<tessel::IAbstractNorvDeviceManagerObserver> m_observers;
    CObserverList<tessel::IAbstractNorvDeviceObserver> m_deviceObservers;
    // Last of the members it uses to go (the destructor lets it go first).
    std::shared_ptr<CSimCaptureQueue> m_pCaptures;
};
} // namespace SimDevice
