#pragma once
// The look-ups the alarm centre asks of the UI data controller. The controller sits above the logic layer, so
// it registers itself here instead of being called by name; without a registration every look-up answers
// "none". Header only: the controller links to none of the system's libraries.

#include <PluginAPI/Device/DeviceDefine.h>

#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace tessel
{
class IAbstractNorvDeviceManager;

class IAlarmFacadeLookup
{
public:
    // -1 when the alarm type has no linkage settings.
    virtual int AlarmTypeToEventType(int alarmType) const = 0;
    // The multi-camera linkage of the region for the event; false when there is no such region.
    virtual bool GetRegionLinkedCameras(const std::string& deviceGUID, Device::DeviceCategory category,
                                        unsigned int regionNo, Event::EventType event,
                                        std::vector<unsigned int>& cameraIDs) const = 0;
    virtual bool GetCameraIDByDeviceAndChannelNo(const std::string& deviceGUID, Device::DeviceCategory category,
                                                 int channelNo, unsigned int& cameraID) const = 0;
    // Null when the controller was handed none.
    virtual IAbstractNorvDeviceManager* GetNorvDeviceManager() const = 0;

protected:
    ~IAlarmFacadeLookup() = default;
};

class CAlarmFacadeLookupSlot
{
public:
    // Null takes the registration back; once it has returned no look-up of the former one runs any more.
    static void Set(IAlarmFacadeLookup* lookup)
    {
        std::unique_lock<std::shared_mutex> lock(Mutex());
        Slot() = lookup;
    }

    // Takes the registration back only when it is lookup's.
    static void Reset(const IAlarmFacadeLookup* lookup)
    {
        std::unique_lock<std::shared_mutex> lock(Mutex());
        if (Slot() == lookup)
        {
            Slot() = nullptr;
        }
    }

    // Runs ask(lookup) while the registration holds; false without one.
    template <class Ask> static bool With(Ask ask)
    {
        std::shared_lock<std::shared_mutex> lock(Mutex());
        return Slot() != nullptr && ask(*Slot());
    }

private:
    static std::shared_mutex& Mutex()
    {
        static std::shared_mutex mutex;
        return mutex;
    }
    static IAlarmFacadeLookup*& Slot()
    {
        static IAlarmFacadeLookup* lookup = nullptr;
        return lookup;
    }
};
} // namespace tessel
