#pragma once
// Tables ACSDeviceEvent and ACSDeviceEventSchedule of the "Entity" database: what the client does for each event type
// of an access-control device, and the weekly time pieces of each such event.

#include "logical/Common/ConvertUtil.h"

#include <ctime>
#include <string>
#include <vector>

namespace tessel
{
// One row of ACSDeviceEvent. The table keeps EventEnabled before TriggerSoundID, the reverse of the fields.
struct ACSDeviceEventInfo
{
    ID uiID = static_cast<ID>(-1);
    int iDeviceID = -1;
    char szDeviceGUID[128 + 1] = {};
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

// One time piece of ACSDeviceEventSchedule. The times are stored as their time of day ("08:30:00"); the date is lost.
struct ACSDevEventSchedule
{
    ID uiEventID = static_cast<ID>(-1);
    int iDeviceID = -1;
    int iEventType = 0;
    int iWeekday = 0;
    time_t tBeginTime = 0;
    time_t tEndTime = 0;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class ACSDeviceEventSession
{
public:
    ACSDeviceEventSession() = delete;

    // Appends the events of the access-control device, ordered by EventType.
    static void Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid);
    // Replaces the record by the row with that ID; without such a row the record stays as it was.
    static void Query(ACSDeviceEventInfo& event, unsigned int id);
    static void Insert(const ACSDeviceEventInfo& event);
    // Rewrites EventType and every trigger of the row with the record's ID; the device stays.
    static void Update(const ACSDeviceEventInfo& event);
    // The event's time pieces stay.
    static void Remove(unsigned int id);
    // The largest ID of ACSDeviceEvent, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();

    // A day's pieces are those with the same DeviceID, event type and weekday, in the table's order.
    static void Query(unsigned int deviceId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSDevEventSchedule>& pieces);
    static void RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSDevEventSchedule piece);
};
} // namespace tessel
