#pragma once

namespace tessel
{
class IAlarmListener;

// The alarm centre's listener list as plug-ins see it. Two slots and no virtual destructor, as plug-ins
// built apart expect; the protected destructor keeps anyone from deleting through this interface.
class IAlarmCenter
{
public:
    virtual bool RegisterListener(IAlarmListener* listener) = 0;
    virtual bool UnregisterListener(IAlarmListener* listener) = 0;

protected:
    ~IAlarmCenter() = default;
};
} // namespace tessel
