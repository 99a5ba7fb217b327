#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"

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

const std::size_t kGuidWidth = sizeof(ACSCardReaderEventInfo::szCardReaderGUID) - 1;

// By position in table order: EventEnabled is column 11, TriggerSoundID column 12.
ACSCardReaderEventInfo ReadEvent(const Quarro::CSQLite3Recordset& row)
{
    ACSCardReaderEventInfo event;
    event.uiID = static_cast<ID>(row.GetInt(0));
    event.iCardReaderID = row.GetInt(1);
    StdStringToFixedText(event.szCardReaderGUID, row.GetString(2));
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

void ACSCardReaderEventSession::Query(std::vector<ACSCardReaderEventInfo>& events, const std::string& cardReaderGuid)
{
    std::vector<ACSCardReaderEventInfo> read;
    const bool ok =
        Conn().ForEachRow("SELECT * FROM ACSCardReaderEvent WHERE CardReaderGUID = ? ORDER BY EventType",
                          {CutToWidth(cardReaderGuid, kGuidWidth)},
                          [&read](const Quarro::CSQLite3Recordset& row) { read.push_back(ReadEvent(row)); });
    if (ok)
    {
        events.insert(events.end(), read.begin(), read.end());
    }
}

void ACSCardReaderEventSession::Insert(const ACSCardReaderEventInfo& event)
{
    Conn().Execute("INSERT INTO ACSCardReaderEvent (ID, CardReaderID, CardReaderGUID, EventType, TriggerAlarmSound, "
                   "TriggerSendEmail, "
                   "TriggerEMap, TriggerVideo, TriggerTVWall, TriggerCameraID, TriggerSoundID, EventEnabled) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {AsColumn(event.uiID), event.iCardReaderID, FixedTextToStdString(event.szCardReaderGUID),
                    event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled)});
}

void ACSCardReaderEventSession::Update(const ACSCardReaderEventInfo& event)
{
    Conn().Execute("UPDATE ACSCardReaderEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
                   "TriggerEMap = ?, TriggerVideo = ?, TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?, "
                   "EventEnabled = ? WHERE ID = ?",
                   {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
                    event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled),
                    AsColumn(event.uiID)});
}

void ACSCardReaderEventSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM ACSCardReaderEvent WHERE ID = ?", {AsColumn(id)});
}

unsigned int ACSCardReaderEventSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool ACSCardReaderEventSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM ACSCardReaderEvent", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool ACSCardReaderEventSession::Begin()
{
    return Conn().Begin();
}

bool ACSCardReaderEventSession::Commit()
{
    return Conn().Commit();
}

void ACSCardReaderEventSession::Query(unsigned int cardReaderId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSCardReaderSchedule>& pieces)
{
    std::vector<ACSCardReaderSchedule> read;
    const bool ok = Conn().ForEachRow(
        "SELECT * FROM ACSCardReaderSchedule WHERE CardReaderID = ? AND EventType = ? AND Weekday = ?",
        {AsColumn(cardReaderId), AsColumn(eventType), AsColumn(weekday)},
        [&read, cardReaderId, eventType, weekday](const Quarro::CSQLite3Recordset& row)
        {
            ACSCardReaderSchedule piece;
            piece.uiEventID = static_cast<ID>(row.GetInt(0));
            piece.iCardReaderID = AsColumn(cardReaderId);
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

void ACSCardReaderEventSession::RemovePieceByDay(unsigned int cardReaderId, unsigned int eventType,
                                                 unsigned int weekday)
{
    Conn().Execute("DELETE FROM ACSCardReaderSchedule WHERE CardReaderID = ? AND EventType = ? AND Weekday = ?",
                   {AsColumn(cardReaderId), AsColumn(eventType), AsColumn(weekday)});
}

void ACSCardReaderEventSession::InsertSchedule(ACSCardReaderSchedule piece)
{
    Conn().Execute("INSERT INTO ACSCardReaderSchedule (EventID, CardReaderID, EventType, Weekday, BeginTime, EndTime) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {AsColumn(piece.uiEventID), piece.iCardReaderID, piece.iEventType, piece.iWeekday,
                    Tamber::TimeUtil::TimeT2StrTime(piece.tBeginTime),
                    Tamber::TimeUtil::TimeT2StrTime(piece.tEndTime)});
}
} // namespace tessel
