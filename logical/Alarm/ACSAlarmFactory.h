#pragma once
// Access-control gateway events: each becomes at most one access-control record, whose object is the
// controller, a door, a card reader, an alarm input or a zone, carrying the event's parsed XML.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/ACSAlarmStruct.h>

#include <Zebo/ZeboEvent.h>

#include <string>

namespace tessel
{
class CACSAlarmFactory
{
public:
    struct RawACSAlarm
    {
        Zebo::struZeboEventInfo struEvent{};
        std::string strText;
        unsigned int uiPicID = ALARM_NO_ID;
        unsigned int uiPicID2 = ALARM_NO_ID;
    };
    using CACSAlarmTask = CRawAlarmTask<RawACSAlarm>;

    CACSAlarmFactory() = default;
    CACSAlarmFactory(const CACSAlarmFactory&) = delete;
    CACSAlarmFactory& operator=(const CACSAlarmFactory&) = delete;
    virtual ~CACSAlarmFactory() = default;

    // On the gateway callback's thread; the event's pictures are valid only during the call.
    virtual void ReceiveRawData(const Zebo::struZeboEventInfo& event, const char* text);

    // On the alarm work thread.
    void ProduceEIT(const RawACSAlarm& raw);

    // Sets the fields whose elements the event XML holds; the others keep their values.
    static void ParseAlarmInfo(const std::string& text, ACSAlarmStruct& result);
    // The alarm type of a gateway event code, its object type written to objectType; 300000, objectType
    // unchanged, for a code the client does not know.
    static Alarm::AlarmType GetAlarmTypeAndObjTypeByEventCode(IAlarm::ObjectType& objectType, const int& eventCode);
};
} // namespace tessel
