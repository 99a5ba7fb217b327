#pragma once
// Tables ACSAlarmInputEvent and ACSAlarmInputSchedule of the "Entity" database: what the client does for each event
// type of an alarm input, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"

#include <ctime>
#include <string>
#include <vector>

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

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class ACSAlarmInputEventSession
{
public:
    ACSAlarmInputEventSession() = delete;

    // Appends the events of the alarm input, ordered by EventType.
    static void Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid);
    static void Insert(const ACSAlarmInputEventInfo& event);
    // Rewrites EventType and every trigger of the row with the record's ID; the alarmInput stays.
    static void Update(const ACSAlarmInputEventInfo& event);
    // The event's time pieces stay.
    static void Remove(unsigned int id);
    // The largest ID of ACSAlarmInputEvent, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();

    // A day's pieces are those with the same AlarmInputID, event type and weekday, in the table's order.
    static void Query(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSAlarmInputEventSchedule>& pieces);
    static void RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSAlarmInputEventSchedule piece);
};
} // namespace tessel
