#pragma once

#include "logical/Device/AbstractDeviceStruct.h"
#include "logical/Device/AbstractNorvDeviceElement.h"
#include "logical/Device/DeviceDefine.h"

#include <string>

namespace tessel
{
class IAbstractRegionObserver;
// The linkage of one event of a region; its fields belong to the device layer that keeps it.
struct TriggerMultiCameraActionStruct;

// A region of a device or a zone of an alarm panel. The Reserved places stand for operations that the
// system never calls.
class IAbstractRegion : public IAbstractNorvDeviceElement
{
public:
    ~IAbstractRegion() override = default;

    virtual std::string GetRegionGUID() const = 0;
    virtual int GetRegionNo() const = 0;
    virtual std::string GetRegionName() const = 0;
    virtual bool IsOnline() const = 0;
    virtual int GetStateValue() const = 0;
    virtual AbstractRegionStruct ToStruct() const = 0;
    virtual bool IsNameUpdatable() const = 0;
    virtual bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action) = 0;
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void RegisterObserver(IAbstractRegionObserver* observer) = 0;
    virtual void Reserved31() {}
    virtual void UnregisterObserver(IAbstractRegionObserver* observer) = 0;
};
} // namespace tessel
