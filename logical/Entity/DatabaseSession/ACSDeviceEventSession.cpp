#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"

#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>
#include <Tamber/TimeUtil.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}

const std::size_t kGuidWidth = sizeof(ACSDeviceEventInfo::szDeviceGUID) - 1;

// By position in table order: EventEnabled is column 11, TriggerSoundID column 12.
ACSDeviceEventInfo ReadEvent(const Quarro::CSQLite3Recordset& row)
{
    ACSDeviceEventInfo event;
    event.uiID = static_cast<ID>(row.GetInt(0));
    event.iDeviceID = row.GetInt(1);
    StdStringToFixedText(event.szDeviceGUID, row.GetString(2));
    event.iEventType = row.GetInt(3);
    event.bTriggerAlarmSound = row.GetInt(4) != 0;
    event.bTriggerSendEmail = row.GetInt(5) != 0;
    event.bTriggerEMap = row.GetInt(6) != 0;
    event.bTriggerVideo = row.GetInt(7) != 0;
    event.bTriggerTVWall = row.GetInt(8) != 0;
    event.iTriggerCameraID = row.GetInt(9);
    event.bEventEnabled = row.GetInt(10) != 0;
    event.iTriggerSoundID = row.GetInt(11);
    return event;
}
} // namespace

void ACSDeviceEventSession::Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid)
{
    std::vector<ACSDeviceEventInfo> read;
    const bool ok = Conn().ForEachRow(
        "SELECT * FROM ACSDeviceEvent WHERE DeviceGUID = ? ORDER BY EventType", {CutToWidth(deviceGuid, kGuidWidth)},
        [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadEvent(row)); });
    if (ok)
    {
        events.insert(events.end(), read.begin(), read.end());
    }
}

void ACSDeviceEventSession::Query(ACSDeviceEventInfo& event, unsigned int id)
{
    std::vector<ACSDeviceEventInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSDeviceEvent WHERE ID = ?", {AsColumn(id)},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadEvent(row)); });
    if (ok && !read.empty())
    {
        event = read.front();
    }
}

void ACSDeviceEventSession::Insert(const ACSDeviceEventInfo& event)
{
    Conn().Execute(
        "INSERT INTO ACSDeviceEvent (ID, DeviceID, DeviceGUID, EventType, TriggerAlarmSound, TriggerSendEmail, "
        "TriggerEMap, TriggerVideo, TriggerTVWall, TriggerCameraID, TriggerSoundID, EventEnabled) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {AsColumn(event.uiID), event.iDeviceID, FixedTextToStdString(event.szDeviceGUID), event.iEventType,
         AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail), AsColumn(event.bTriggerEMap),
         AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall), event.iTriggerCameraID, event.iTriggerSoundID,
         AsColumn(event.bEventEnabled)});
}

void ACSDeviceEventSession::Update(const ACSDeviceEventInfo& event)
{
    Conn().Execute("UPDATE ACSDeviceEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
                   "TriggerEMap = ?, TriggerVideo = ?, TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?, "
                   "EventEnabled = ? WHERE ID = ?",
                   {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled),
                    AsColumn(event.uiID)});
}

void ACSDeviceEventSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ACSDeviceEvent WHERE ID = ?", {AsColumn(id)});
}

unsigned int ACSDeviceEventSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSDeviceEventSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ACSDeviceEvent", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool ACSDeviceEventSession::Begin()
{
    return Conn().Begin();
}

bool ACSDeviceEventSession::Commit()
{
    return Conn().Commit();
}

void ACSDeviceEventSession::Query(unsigned int deviceId, unsigned int eventType, unsigned int weekday,
                                  std::vector<ACSDevEventSchedule>& pieces)
{
    std::vector<ACSDevEventSchedule> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSDeviceEventSchedule WHERE DeviceID = ? AND EventType = ? AND Weekday = ?",
                          {AsColumn(deviceId), AsColumn(eventType), AsColumn(weekday)},
                          [&read, deviceId, eventType, weekday](const Quarro::CSQLite3Recordset& row)
                          {
                              ACSDevEventSchedule piece;
                              piece.uiEventID = static_cast<ID>(row.GetInt(0));
                              piece.iDeviceID = AsColumn(deviceId);
                              piece.iEventType = AsColumn(eventType);
                              piece.iWeekday = AsColumn(weekday);
                              piece.tBeginTime = row.GetTime(4);
                              piece.tEndTime = row.GetTime(5);
                              read.push_back(piece);
                          });
    if (ok)
    {
        pieces.insert(pieces.end(), read.begin(), read.end());
    }
}

void ACSDeviceEventSession::RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday)
{
    Conn().Execute("DELETE FROM ACSDeviceEventSchedule WHERE DeviceID = ? AND EventType = ? AND Weekday = ?",
                   {AsColumn(deviceId), AsColumn(eventType), AsColumn(weekday)});
}

void ACSDeviceEventSession::InsertSchedule(ACSDevEventSchedule piece)
{
    Conn().Execute("INSERT INTO ACSDeviceEventSchedule (EventID, DeviceID, EventType, Weekday, BeginTime, EndTime) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(piece.uiEventID), piece.iDeviceID, piece.iEventType, piece.iWeekday,
                    Tamber::TimeUtil::TimeT2StrTime(piece.tBeginTime),
                    Tamber::TimeUtil::TimeT2StrTime(piece.tEndTime)});
}
} // namespace tessel
