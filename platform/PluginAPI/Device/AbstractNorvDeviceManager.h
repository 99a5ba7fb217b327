#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

#include <string>
#include <tuple>
#include <vector>

namespace tessel
{
class IAbstractACSCardReader;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractDecodeOutput;
class IAbstractNorvDevice;
class IAbstractNorvDeviceManagerObserver;
class IAbstractNorvDeviceObserver;
class IAbstractRegion;

// The manager of the maker's own devices. The login ID is the device network library's login handle. Every list
// operation answers false on failure, with the reason in the calling thread's last error; on success every element in
// the list is a copy to be given back to this manager. The Reserved places stand for operations that the system never
// calls.
class IAbstractNorvDeviceManager : public IBaseAbstractDeviceManager
{
public:
    virtual bool GetDeviceStructByGUID(AbstractNorvDeviceStruct& record, const std::string& deviceGuid) = 0;
    // Every device of the manager, in the order the manager keeps them.
    virtual bool GetDeviceStructs(std::vector<AbstractNorvDeviceStruct>& records) = 0;
    virtual bool GetDeviceStructForLoginID(AbstractNorvDeviceStruct& record, int loginId) = 0;
    // Null for an unknown device.
    virtual IAbstractNorvDevice* CreateDeviceCopy(const std::string& deviceGuid) = 0;
    // Devices added, removed and changed are reported on the manager's threads; once UnregisterObserver has
    // returned no report arrives.
    virtual void RegisterObserver(IAbstractNorvDeviceManagerObserver* observer) = 0;
    virtual void UnregisterObserver(IAbstractNorvDeviceManagerObserver* observer) = 0;
    virtual void DestroyDeviceCopy(IAbstractNorvDevice* device) = 0;
    // Reports about one device's own state (arming: 15 armed, 16 arming failed with the error, 3 off guard), on
    // the manager's threads; once UnregisterDeviceObserver has returned no report arrives. Places 10 and 11 were
    // reserved before; a manager without such reports keeps no observer.
    virtual void RegisterDeviceObserver(IAbstractNorvDeviceObserver* /*observer*/) {}
    virtual void UnregisterDeviceObserver(IAbstractNorvDeviceObserver* /*observer*/) {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual bool GetChannelStruct(AbstractChannelStruct& record, unsigned int channelNo, int loginId) = 0;
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual bool GetChannelStructsByDeviceGUID(std::vector<AbstractChannelStruct>& records,
                                               const std::string& deviceGuid) = 0;
    virtual bool GetChannelStructs(std::vector<AbstractChannelStruct>& records, int loginId) = 0;
    virtual void Reserved20() {}
    // Null for an unknown channel.
    virtual IAbstractChannel* CreateChannelCopy(const std::string& channelGuid) = 0;
    // The channel copies of a device; the import uses this listing when its listing flag is set, the next otherwise.
    virtual bool CreateChannelCopysForListing(std::vector<IAbstractChannel*>& channels,
                                              const std::string& deviceGuid) = 0;
    virtual bool CreateChannelCopys(std::vector<IAbstractChannel*>& channels, const std::string& deviceGuid) = 0;
    virtual bool DestroyChannelCopy(const IAbstractChannel* channel) = 0;
    virtual void Reserved25() {}
    virtual bool GetAlarmInputStruct(AbstractAlarmInputStruct& record, unsigned int inputNo, int loginId) = 0;
    virtual void Reserved27() {}
    virtual bool GetAllAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) = 0;
    virtual void Reserved29() {}
    virtual bool GetWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) = 0;
    virtual bool GetHelpAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& records, int loginId) = 0;
    // A copy of the alarm input with the GUID, given back with DestroyAlarmInputCopy; null for an unknown input.
    virtual IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& alarmInputGuid) = 0;
    virtual bool CreateAlarmInputCopys(std::vector<IAbstractAlarmInput*>& inputs, const std::string& deviceGuid) = 0;
    virtual bool DestroyAlarmInputCopy(const IAbstractAlarmInput* input) = 0;
    virtual void Reserved35() {}
    virtual bool GetDecodeOutputStruct(AbstractDecodeOutputStruct& record, unsigned int outputNo, int loginId) = 0;
    virtual void Reserved37() {}
    virtual bool GetDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& records, int loginId) = 0;
    virtual void Reserved39() {}
    virtual void Reserved40() {}
    virtual bool DestroyDecodeOutputCopy(const IAbstractDecodeOutput* output) = 0;
    // Per kind of device the manager counts (encoding devices first, storage servers second): the kind, the number in
    // use and the number allowed.
    virtual bool GetDeviceCountList(std::vector<std::tuple<unsigned int, unsigned int, unsigned int>>& counts) = 0;
    // Only chooses the height of the resources overview.
    virtual bool GetOverviewLayoutFlag() = 0;
    // The access-control elements of a device by its GUID: (number, name in the device's encoding) pairs. False,
    // list empty, for a device that has none or that the manager does not know.
    virtual bool GetACSAlarmInputNames(NumberedNames& names, const std::string& /*deviceGuid*/)
    {
        names.clear();
        return false;
    }
    virtual bool GetACSCaseAlarmInputNames(NumberedNames& names, const std::string& /*deviceGuid*/)
    {
        names.clear();
        return false;
    }
    virtual bool GetACSDoorNames(NumberedNames& names, const std::string& /*deviceGuid*/)
    {
        names.clear();
        return false;
    }
    virtual bool GetACSCardReaderNames(NumberedNames& names, const std::string& /*deviceGuid*/)
    {
        names.clear();
        return false;
    }
    virtual void Reserved48() {}
    virtual void Reserved49() {}
    virtual void Reserved50() {}
    virtual void Reserved51() {}
    virtual void Reserved52() {}
    virtual void Reserved53() {}
    virtual void Reserved54() {}
    virtual void Reserved55() {}
    virtual void Reserved56() {}
    virtual void Reserved57() {}
    virtual void Reserved58() {}
    virtual void Reserved59() {}
    virtual void Reserved60() {}
    virtual void Reserved61() {}
    virtual void Reserved62() {}
    virtual void Reserved63() {}
    virtual void Reserved64() {}
    // A copy of the door, given back with DestroyDoorCopy; null for an unknown door.
    virtual IAbstractACSDoor* FindDoorByGUID(const std::string& doorGuid) = 0;
    virtual bool CreateDoorCopys(std::vector<IAbstractACSDoor*>& doors, const std::string& deviceGuid,
                                 int reserved) = 0;
    virtual bool DestroyDoorCopy(IAbstractACSDoor* door) = 0;
    // The record of the door with the GUID, device name and GUID included; false for an unknown door.
    virtual bool GetACSDoorStructByGUID(AbstractACSDoorStruct& record, const std::string& doorGuid) = 0;
    // A copy of the card reader, given back with DestroyCardReaderCopy; null for an unknown reader or a manager
    // without card readers.
    virtual IAbstractACSCardReader* FindCardReaderByGUID(const std::string& /*cardReaderGuid*/) { return nullptr; }
    virtual bool CreateCardReaderCopys(std::vector<IAbstractACSCardReader*>& readers,
                                       const std::string& /*deviceGuid*/)
    {
        readers.clear();
        return false;
    }
    virtual bool DestroyCardReaderCopy(IAbstractACSCardReader* /*reader*/) { return false; }
    virtual void Reserved72() {}
    virtual void Reserved73() {}
    virtual void Reserved74() {}
    virtual void Reserved75() {}
    virtual void Reserved76() {}
    virtual void Reserved77() {}
    virtual void Reserved78() {}
    virtual void Reserved79() {}
    virtual void Reserved80() {}
    virtual void Reserved81() {}
    // A copy of the channel controller, given back with DestroyControllerCopy; null for an unknown controller.
    virtual IAbstractController* FindControllerByGUID(const std::string& controllerGuid) = 0;
    virtual bool CreateControllerCopys(std::vector<IAbstractController*>& controllers,
                                       const std::string& deviceGuid) = 0;
    virtual bool DestroyControllerCopy(IAbstractController* controller) = 0;
    virtual void Reserved85() {}
    virtual bool GetRegionStruct(AbstractRegionStruct& record, unsigned int regionNo, int loginId) = 0;
    virtual void Reserved87() {}
    virtual void Reserved88() {}
    // A copy of the region, given back with DestroyRegionCopy; null for an unknown region.
    virtual IAbstractRegion* FindRegionByGUID(const std::string& regionGuid) = 0;
    virtual bool CreateRegionCopys(std::vector<IAbstractRegion*>& regions, const std::string& deviceGuid) = 0;
    virtual bool DestroyRegionCopy(IAbstractRegion* region) = 0;
    virtual void Reserved92() {}
    virtual void Reserved93() {}
    virtual void Reserved94() {}
    virtual void Reserved95() {}
    virtual void Reserved96() {}
    virtual void Reserved97() {}
    virtual void Reserved98() {}
    virtual void Reserved99() {}
    virtual void Reserved100() {}
    virtual void Reserved101() {}
    virtual void Reserved102() {}
    virtual void Reserved103() {}
    virtual void Reserved104() {}
    virtual void Reserved105() {}
    virtual void Reserved106() {}
    virtual void Reserved107() {}
    virtual void Reserved108() {}
    virtual void Reserved109() {}
    virtual void Reserved110() {}
    virtual void Reserved111() {}
    virtual void Reserved112() {}
    virtual void Reserved113() {}
    virtual void Reserved114() {}
    virtual void Reserved115() {}
    virtual void Reserved116() {}
    virtual void Reserved117() {}
    virtual void Reserved118() {}
    // A copy of the alarm output, given back with DestroyAlarmOutputCopy; null for an unknown output.
    virtual IAbstractAlarmOutput* FindAlarmOutputByGUID(const std::string& alarmOutputGuid) = 0;
    virtual bool CreateAlarmOutputCopys(std::vector<IAbstractAlarmOutput*>& outputs, const std::string& deviceGuid,
                                        int reserved) = 0;
    virtual bool DestroyAlarmOutputCopy(IAbstractAlarmOutput* output) = 0;

    virtual ~IAbstractNorvDeviceManager() = default;
};
} // namespace tessel
