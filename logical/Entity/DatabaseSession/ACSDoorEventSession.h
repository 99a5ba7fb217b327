#pragma once
// Tables ACSDoorEvent and ACSDoorEventSchedule of the "Entity" database: what the client does for each event type
// of a door, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/ACSEventSession.h"

#include <ctime>

namespace tessel
{
// One row of ACSDoorEvent. The table keeps EventEnabled before TriggerSoundID, the reverse of the fields.
struct ACSDoorEventInfo
{
    ID uiID = static_cast<ID>(-1);
    int iDoorID = -1;
    char szDoorGUID[128 + 1] = {};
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

// One time piece of ACSDoorEventSchedule. The times are stored as their time of day ("08:30:00"); the date is lost.
struct ACSDoorEventSchedule
{
    ID uiEventID = static_cast<ID>(-1);
    int iDoorID = -1;
    int iEventType = 0;
    int iWeekday = 0;
    time_t tBeginTime = 0;
    time_t tEndTime = 0;
};

template <>
const CACSEventTables<ACSDoorEventInfo, ACSDoorEventSchedule>
    CACSEventSession<ACSDoorEventInfo, ACSDoorEventSchedule>::kTables;
extern template class CACSEventSession<ACSDoorEventInfo, ACSDoorEventSchedule>;

// The events and their time pieces of a door.
class ACSDoorEventSession : public CACSEventSession<ACSDoorEventInfo, ACSDoorEventSchedule>
{
};
} // namespace tessel
