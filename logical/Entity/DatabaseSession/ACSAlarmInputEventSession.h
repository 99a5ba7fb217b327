#pragma once
// Tables ACSAlarmInputEvent and ACSAlarmInputSchedule of the "Entity" database: what the client does for each event
// type of an alarm input, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/ACSEventSession.h"

#include <ctime>

namespace tessel
{
// One row of ACSAlarmInputEvent. The table keeps EventEnabled before TriggerSoundID, the reverse of the fields.
struct ACSAlarmInputEventInfo
{
    ID uiID = static_cast<ID>(-1);
    int iAlarmInputID = -1;
    char szAlarmInputGUID[128 + 1] = {};
    int iEventType = 0;
    bool bTriggerAlarmSound = false;
    bool bTriggerSendEmail = false;
    bool bTriggerEMap = false;
    bool bTriggerVideo = false;
    bool bTriggerTVWall = false;
    int iTriggerCameraID = -1;
    int iTriggerSoundID = -1;
    bool bEventEnabled = false;
};

// One time piece of ACSAlarmInputSchedule. The times are stored as their time of day ("08:30:00"); the date is lost.
struct ACSAlarmInputEventSchedule
{
    ID uiEventID = static_cast<ID>(-1);
    int iAlarmInputID = -1;
    int iEventType = 0;
    int iWeekday = 0;
    time_t tBeginTime = 0;
    time_t tEndTime = 0;
};

template <>
const CACSEventTables<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>
    CACSEventSession<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>::kTables;
extern template class CACSEventSession<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>;

// The events and their time pieces of an alarm input.
class ACSAlarmInputEventSession : public CACSEventSession<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>
{
};
} // namespace tessel
