#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/DeviceDefine.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/Singleton.h>
#include <zux/zux.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractAlarmInput;
class IAbstractCalvorDeviceManager;
class IAbstractChannel;
class IAbstractDecodeOutput;
class IAbstractEventManager;
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IAbstractRegion;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IBaseAbstractDeviceManager;
class INetworkDataHub;

// The registry of the device managers that the manager plug-ins hand over, and of the network data hub.
// It borrows them all: the plug-in host owns the managers, the application the hub. The managers are set
// before the group tree loads and cleared after every node has left its element, so the getters that take
// no lock rely on that order. A manager must not call back into a locking operation from inside a call
// that the registry makes.
class CInterfaceSet final : public Tamber::CSingleton<CInterfaceSet>, private Tamber::CNonThreadSafe
{
public:
    void SetIAbstractNorvDeviceManager(IAbstractNorvDeviceManager* manager);
    void SetIAbstractQueltManager(IAbstractQueltManager* manager);
    void SetIAbstractTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager);
    void SetIAbstractEventManagers(const std::vector<IAbstractEventManager*>& managers);
    void SetIAbstractCalvorDeviceManager(IAbstractCalvorDeviceManager* manager);
    // The plug-in host calls it through the virtual table.
    virtual void SetIAbstractUpgradeServerManager(IAbstractUpgradeServerManager* manager);
    void SetINetworkDataHub(INetworkDataHub* hub);

    IAbstractNorvDeviceManager* GetIAbstractNorvDeviceManager() const;
    IAbstractNorvDeviceManager* GetIAbstractNorvDeviceManagerNotSafe() const;
    IAbstractQueltManager* GetIAbstractQueltManager() const;
    IAbstractTransportThirdPartyDeviceManager* GetIAbstractTransportThirdPartyDeviceManager() const;
    IAbstractCalvorDeviceManager* GetIAbstCalvorDeviceManager() const;
    IAbstractUpgradeServerManager* GetIAbstractUpgradeServerManager() const;
    INetworkDataHub* GetINetworkDataHub() const;

    // The manager whose plug-in ID equals pluginId, tried maker-device, transport, cloud, alarm panel,
    // upgrade server; null when none does.
    IBaseAbstractDeviceManager* GetIAbstractDeviceManager(const std::string& pluginId) const;

    // Element copies. A copy from any CreateChannelCopyByID goes back through DestroyChannelCopy.
    bool DestroyChannelCopy(const IAbstractChannel* channel);
    bool DestroyAlarmInputCopy(const IAbstractAlarmInput* input);
    bool DestroyDecodeOutputCopy(const IAbstractDecodeOutput* output);
    bool DestroyRegionCopy(IAbstractRegion* region);
    IAbstractChannel* CreateChannelCopyByID(unsigned int channelId, const std::string& pluginId);
    IAbstractChannel* CreateChannelCopyByID(const std::string& channelGuid, const std::string& pluginId);
    IAbstractChannel* CreateChannelCopyByID(const std::string& channelGuid, unsigned int channelId,
                                            const std::string& pluginId);

    bool LogoutAbstractDevice(const std::string& deviceGuid, Device::DeviceCategory category,
                              const std::string& pluginId);
    void RefreshDeviceOnlineState(const std::string& deviceGuid);
    void AfterDeleteCamera(unsigned int cameraId);

    // Record look-ups: false when the manager is missing or refuses, and then the caller's record is left
    // as it was (except where a manager that is handed the record directly wrote into it).
    bool GetAbstractDeviceStruct(AbstractNorvDeviceStruct& record, int loginId) const;
    bool GetAbstractDeviceStructByDeviceGUID(AbstractNorvDeviceStruct& record, const std::string& deviceGuid) const;
    bool GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& record, unsigned int deviceId) const;
    bool GetAbstractChannelStrcut(AbstractChannelStruct& record, unsigned int channelNo, int loginId) const;
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records, int loginId) const;
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records, unsigned int queltDeviceId,
                                   const std::string& pluginId) const;
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& records, const std::string& deviceGuid,
                                   const std::string& pluginId) const;
    bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId) const;
    bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) const;
    bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) const;
    bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& record, int loginId) const;
    bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& record, unsigned int outputNo, int loginId) const;
    bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& records, int loginId) const;
    bool GetAbstracRegionStruct(AbstractRegionStruct& record, unsigned int regionNo, int loginId) const;
    bool GetAbstractCalvorZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey) const;
    bool GetCardReaderStructByDeviceGUIDAndCardReaderNo(AbstractACSCardReaderStruct& record,
                                                        const std::string& deviceGuid, unsigned int readerNo) const;
    bool GetDoorStructByDeviceGUIDAndDoorNo(AbstractACSDoorStruct& record, const std::string& deviceGuid,
                                            unsigned int doorNo) const;
    bool GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(AbstractAlarmInputStruct& record, const std::string& deviceGuid,
                                                        unsigned int inputNo) const;
    bool GetRegionStructByDeviceGUIDAndRegionInputNo(AbstractRegionStruct& record, const std::string& deviceGuid,
                                                     unsigned int regionNo) const;
    bool GetAbstractQueltStructBySN(AbstractQueltStruct& record, const std::string& serial) const;
    bool GetAbstractQueltChannelStructByID(AbstractQueltChannelStruct& record, unsigned int channelId) const;
    bool GetAbstractQueltChannelStruct(AbstractQueltChannelStruct& record, unsigned int queltDeviceId,
                                       const std::string& serial, unsigned int channelNo) const;

private:
    friend class Tamber::CSingleton<CInterfaceSet>;

    CInterfaceSet();
    ~CInterfaceSet();

    IAbstractNorvDeviceManager* m_pNorvDeviceManager = nullptr;
    IAbstractQueltManager* m_pQueltManager = nullptr;
    IAbstractTransportThirdPartyDeviceManager* m_pTransportThirdPartyDeviceManager = nullptr;
    IAbstractCalvorDeviceManager* m_pCalvorDeviceManager = nullptr;
    IAbstractUpgradeServerManager* m_pUpgradeServerManager = nullptr;
    std::vector<IAbstractEventManager*> m_vecEventManagers;
    INetworkDataHub* m_pNetworkDataHub = nullptr;
    mutable ZUX_Mutex m_mutex = nullptr;
};
} // namespace tessel
