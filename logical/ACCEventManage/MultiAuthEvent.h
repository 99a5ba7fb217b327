#pragma once
// One remote verification request of a door set up for multiple authentication: the operator opens the door or
// ignores the request before the door's time-out runs out. Its fields are read and written on the GUI thread only;
// each change of its process result is announced to the observers of the event manager.

#include "logical/Entity/Entity.h"

#include <ctime>
#include <string>

namespace Tessel
{
enum EventProcessEnum
{
    EVENT_WAITING = 1,
    EVENT_TIMEOUT = 2,
    EVENT_IGNORED = 3,
    EVENT_PROCESSED = 4,
    EVENT_EXCEPTION = 5,
};

class CMultiAuthEvent : public tessel::CEntity
{
public:
    // Takes the door's device, names and number from the maker-device manager, and the remaining seconds from the
    // door's time-out.
    CMultiAuthEvent(const std::string& eventGuid, const std::string& doorGuid, time_t eventTime);

    void InitDoorInfo();

    std::string GetEventGuid() const { return m_strEventGuid; }
    void GetEventInfo(std::string& deviceName, std::string& doorName, time_t& eventTime) const;
    void GetEventParam(std::string& deviceGuid, int& doorNo) const;
    void GetGuids(std::string& deviceGuid, std::string& doorGuid) const;
    // -1: no countdown; 0: no time left.
    int GetInterval() const { return m_iInterval; }
    void SetInterval(int seconds) { m_iInterval = seconds; }
    bool EventEnable() const { return m_bEnable; }
    EventProcessEnum GetEventProcessResult() const { return m_eResult; }
    void SetProcessResult(EventProcessEnum result);
    void SetEventTime(time_t eventTime) { m_tEventTime = eventTime; }
    // The seconds the door's time-out leaves after the event time; 0 when the device does not answer. Stores nothing.
    int GetIntervalFromDev(time_t eventTime) const;

protected:
    ~CMultiAuthEvent() override;

private:
    int m_iInterval = -1;
    std::string m_strDeviceName;
    std::string m_strDeviceGuid;
    std::string m_strDoorName;
    const std::string m_strDoorGuid;
    int m_iDoorNo = -1;
    const std::string m_strEventGuid;
    time_t m_tEventTime;
    bool m_bEnable = true;
    EventProcessEnum m_eResult = EVENT_WAITING;
};
} // namespace Tessel
