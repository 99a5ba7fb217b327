#pragma once
// Tables ACSCardReaderEvent and ACSCardReaderSchedule of the "Entity" database: what the client does for each event
// type of a card reader, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/ACSEventSession.h"

#include <ctime>

namespace tessel
{
// One row of ACSCardReaderEvent. The table keeps EventEnabled before TriggerSoundID, the reverse of the fields.
struct ACSCardReaderEventInfo
{
    ID uiID = static_cast<ID>(-1);
    int iCardReaderID = -1;
    char szCardReaderGUID[128 + 1] = {};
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

// One time piece of ACSCardReaderSchedule. The times are stored as their time of day ("08:30:00"); the date is lost.
struct ACSCardReaderSchedule
{
    ID uiEventID = static_cast<ID>(-1);
    int iCardReaderID = -1;
    int iEventType = 0;
    int iWeekday = 0;
    time_t tBeginTime = 0;
    time_t tEndTime = 0;
};

template <>
const CACSEventTables<ACSCardReaderEventInfo, ACSCardReaderSchedule>
    CACSEventSession<ACSCardReaderEventInfo, ACSCardReaderSchedule>::kTables;
extern template class CACSEventSession<ACSCardReaderEventInfo, ACSCardReaderSchedule>;

// The events and their time pieces of a card reader.
class ACSCardReaderEventSession : public CACSEventSession<ACSCardReaderEventInfo, ACSCardReaderSchedule>
{
};
} // namespace tessel
