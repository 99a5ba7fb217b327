#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"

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

const std::size_t kGuidWidth = sizeof(ACSAlarmInputEventInfo::szAlarmInputGUID) - 1;

// By position in table order: EventEnabled is column 11, TriggerSoundID column 12.
ACSAlarmInputEventInfo ReadEvent(const Quarro::CSQLite3Recordset& row)
{
    ACSAlarmInputEventInfo event;
    event.uiID = static_cast<ID>(row.GetInt(0));
    event.iAlarmInputID = row.GetInt(1);
    StdStringToFixedText(event.szAlarmInputGUID, row.GetString(2));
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

void ACSAlarmInputEventSession::Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid)
{
    std::vector<ACSAlarmInputEventInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSAlarmInputEvent WHERE AlarmInputGUID = ? ORDER BY EventType",
                          {CutToWidth(alarmInputGuid, kGuidWidth)},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadEvent(row)); });
    if (ok)
    {
        events.insert(events.end(), read.begin(), read.end());
    }
}

void ACSAlarmInputEventSession::Insert(const ACSAlarmInputEventInfo& event)
{
    Conn().Execute("INSERT INTO ACSAlarmInputEvent (ID, AlarmInputID, AlarmInputGUID, EventType, TriggerAlarmSound, "
                   "TriggerSendEmail, "
                   "TriggerEMap, TriggerVideo, TriggerTVWall, TriggerCameraID, TriggerSoundID, EventEnabled) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(event.uiID), event.iAlarmInputID, FixedTextToStdString(event.szAlarmInputGUID),
                    event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled)});
}

void ACSAlarmInputEventSession::Update(const ACSAlarmInputEventInfo& event)
{
    Conn().Execute("UPDATE ACSAlarmInputEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
                   "TriggerEMap = ?, TriggerVideo = ?, TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?, "
                   "EventEnabled = ? WHERE ID = ?",
                   {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled),
                    AsColumn(event.uiID)});
}

void ACSAlarmInputEventSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ACSAlarmInputEvent WHERE ID = ?", {AsColumn(id)});
}

unsigned int ACSAlarmInputEventSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSAlarmInputEventSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ACSAlarmInputEvent", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool ACSAlarmInputEventSession::Begin()
{
    return Conn().Begin();
}

bool ACSAlarmInputEventSession::Commit()
{
    return Conn().Commit();
}

void ACSAlarmInputEventSession::Query(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSAlarmInputEventSchedule>& pieces)
{
    std::vector<ACSAlarmInputEventSchedule> read;
    const bool ok = Conn().ForEachRow(
        "SELECT * FROM ACSAlarmInputSchedule WHERE AlarmInputID = ? AND EventType = ? AND Weekday = ?",
        {AsColumn(alarmInputId), AsColumn(eventType), AsColumn(weekday)},
        [&read, alarmInputId, eventType, weekday](const Quarro::CSQLite3Recordset& row)
        {
            ACSAlarmInputEventSchedule piece;
            piece.uiEventID = static_cast<ID>(row.GetInt(0));
            piece.iAlarmInputID = AsColumn(alarmInputId);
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

void ACSAlarmInputEventSession::RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType,
                                                 unsigned int weekday)
{
    Conn().Execute("DELETE FROM ACSAlarmInputSchedule WHERE AlarmInputID = ? AND EventType = ? AND Weekday = ?",
                   {AsColumn(alarmInputId), AsColumn(eventType), AsColumn(weekday)});
}

void ACSAlarmInputEventSession::InsertSchedule(ACSAlarmInputEventSchedule piece)
{
    Conn().Execute("INSERT INTO ACSAlarmInputSchedule (EventID, AlarmInputID, EventType, Weekday, BeginTime, EndTime) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(piece.uiEventID), piece.iAlarmInputID, piece.iEventType, piece.iWeekday,
                    Tamber::TimeUtil::TimeT2StrTime(piece.tBeginTime),
                    Tamber::TimeUtil::TimeT2StrTime(piece.tEndTime)});
}
} // namespace tessel
