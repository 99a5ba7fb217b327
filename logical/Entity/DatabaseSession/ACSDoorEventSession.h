#pragma once
// Tables ACSDoorEvent and ACSDoorEventSchedule of the "Entity" database: what the client does for each event type
// of a door, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"

#include <ctime>
#include <string>
#include <vector>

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

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class ACSDoorEventSession
{
public:
    ACSDoorEventSession() = delete;

    // Appends the events of the door, ordered by EventType.
    static void Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid);
    static void Insert(const ACSDoorEventInfo& event);
    // Rewrites EventType and every trigger of the row with the record's ID; the door stays.
    static void Update(const ACSDoorEventInfo& event);
    // The event's time pieces stay.
    static void Remove(unsigned int id);
    // The largest ID of ACSDoorEvent, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();

    // A day's pieces are those with the same DoorID, event type and weekday, in the table's order.
    static void Query(unsigned int doorId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSDoorEventSchedule>& pieces);
    static void RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSDoorEventSchedule piece);
};
} // namespace tessel
