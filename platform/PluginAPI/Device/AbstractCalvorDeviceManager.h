#pragma once

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractCalvorDevice;
class IAbstractRegion;

// The manager of the alarm panels. Every list operation answers false on failure, with the reason in the calling
// thread's last error; on success every element in the list is a copy to be given back to this manager.
// The Reserved places stand for operations that the system never calls.
class IAbstractCalvorDeviceManager : public IBaseAbstractDeviceManager
{
public:
    virtual void Reserved3() {}
    // Every panel of the manager, in the order the manager keeps them.
    virtual bool GetDeviceStructs(std::vector<AbstractDeviceStruct>& records) = 0;
    virtual bool GetDeviceStructByID(AbstractDeviceStruct& record, unsigned int deviceId) = 0;
    // A copy of the panel with the ID, given back with DestroyDeviceCopy; null for an unknown panel.
    virtual IAbstractCalvorDevice* CreateDeviceCopy(unsigned int /*deviceId*/) { return nullptr; }
    virtual bool DestroyDeviceCopy(IAbstractCalvorDevice* /*device*/) { return false; }
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual bool GetZoneStruct(AbstractRegionStruct& record, unsigned int zoneKey) = 0;
    // A copy of the zone with the GUID, given back with DestroyRegionCopy; null for an unknown zone.
    virtual IAbstractRegion* FindZoneByGUID(const std::string& zoneGuid) = 0;
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual bool CreateZoneCopys(std::vector<IAbstractRegion*>& zones, unsigned int deviceId) = 0;
    virtual bool DestroyRegionCopy(IAbstractRegion* zone) = 0;

    virtual ~IAbstractCalvorDeviceManager() = default;
};
} // namespace tessel
