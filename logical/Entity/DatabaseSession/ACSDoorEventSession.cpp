#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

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

const std::size_t kGuidWidth = sizeof(ACSDoorEventInfo::szDoorGUID) - 1;

// By position in table order: EventEnabled is column 11, TriggerSoundID column 12.
ACSDoorEventInfo ReadEvent(const Quarro::CSQLite3Recordset& row)
{
    ACSDoorEventInfo event;
    event.uiID = static_cast<ID>(row.GetInt(0));
    event.iDoorID = row.GetInt(1);
    StdStringToFixedText(event.szDoorGUID, row.GetString(2));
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

void ACSDoorEventSession::Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid)
{
    std::vector<ACSDoorEventInfo> read;
    const bool ok = Conn().ForEachRow(
        "SELECT * FROM ACSDoorEvent WHERE DoorGUID = ? ORDER BY EventType", {CutToWidth(doorGuid, kGuidWidth)},
        [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadEvent(row)); });
    if (ok)
    {
        events.insert(events.end(), read.begin(), read.end());
    }
}

void ACSDoorEventSession::Insert(const ACSDoorEventInfo& event)
{
    Conn().Execute("INSERT INTO ACSDoorEvent (ID, DoorID, DoorGUID, EventType, TriggerAlarmSound, TriggerSendEmail, "
                   "TriggerEMap, TriggerVideo, TriggerTVWall, TriggerCameraID, TriggerSoundID, EventEnabled) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(event.uiID), event.iDoorID, FixedTextToStdString(event.szDoorGUID), event.iEventType,
                    AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail), AsColumn(event.bTriggerEMap),
                    AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall), event.iTriggerCameraID,
                    event.iTriggerSoundID, AsColumn(event.bEventEnabled)});
}

void ACSDoorEventSession::Update(const ACSDoorEventInfo& event)
{
    Conn().Execute("UPDATE ACSDoorEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
                   "TriggerEMap = ?, TriggerVideo = ?, TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?, "
                   "EventEnabled = ? WHERE ID = ?",
                   {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled),
                    AsColumn(event.uiID)});
}

void ACSDoorEventSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ACSDoorEvent WHERE ID = ?", {AsColumn(id)});
}

unsigned int ACSDoorEventSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSDoorEventSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ACSDoorEvent", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool ACSDoorEventSession::Begin()
{
    return Conn().Begin();
}

bool ACSDoorEventSession::Commit()
{
    return Conn().Commit();
}

void ACSDoorEventSession::Query(unsigned int doorId, unsigned int eventType, unsigned int weekday,
                                std::vector<ACSDoorEventSchedule>& pieces)
{
    std::vector<ACSDoorEventSchedule> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSDoorEventSchedule WHERE DoorID = ? AND EventType = ? AND Weekday = ?",
                          {AsColumn(doorId), AsColumn(eventType), AsColumn(weekday)},
                          [&read, doorId, eventType, weekday](const Quarro::CSQLite3Recordset& row)
                          {
                              ACSDoorEventSchedule piece;
                              piece.uiEventID = static_cast<ID>(row.GetInt(0));
                              piece.iDoorID = AsColumn(doorId);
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

void ACSDoorEventSession::RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday)
{
    Conn().Execute("DELETE FROM ACSDoorEventSchedule WHERE DoorID = ? AND EventType = ? AND Weekday = ?",
                   {AsColumn(doorId), AsColumn(eventType), AsColumn(weekday)});
}

void ACSDoorEventSession::InsertSchedule(ACSDoorEventSchedule piece)
{
    Conn().Execute("INSERT INTO ACSDoorEventSchedule (EventID, DoorID, EventType, Weekday, BeginTime, EndTime) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(piece.uiEventID), piece.iDoorID, piece.iEventType, piece.iWeekday,
                    Tamber::TimeUtil::TimeT2StrTime(piece.tBeginTime),
                    Tamber::TimeUtil::TimeT2StrTime(piece.tEndTime)});
}
} // namespace tessel
