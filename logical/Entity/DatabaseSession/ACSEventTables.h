#pragma once
// The event table and the schedule table of one kind of access-control equipment. They have the same shape for
// devices, doors, card readers and alarm inputs, and differ only in their names and in the equipment fields of
// the records. Failures are logged by the connection; only the bool form of QueryMaxID reports them.

#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <Quarro/SQLite3.h>
#include <Tamber/TimeUtil.h>

#include <string>
#include <vector>

namespace tessel
{
// Only these names of our own are put into the statements; every value is bound.
template <typename Event, typename Piece> class CACSEventTables
{
public:
    using Guid = char[128 + 1];

    // For doors: "ACSDoorEvent", "ACSDoorEventSchedule", "DoorID", "DoorGUID", and where the records keep
    // the door's ID and GUID.
    constexpr CACSEventTables(const char* eventTable, const char* scheduleTable, const char* idColumn,
                              const char* guidColumn, int Event::*equipmentId, Guid Event::*equipmentGuid,
                              int Piece::*pieceEquipmentId)
        : m_eventTable(eventTable), m_scheduleTable(scheduleTable), m_idColumn(idColumn), m_guidColumn(guidColumn),
          m_equipmentId(equipmentId), m_equipmentGuid(equipmentGuid), m_pieceEquipmentId(pieceEquipmentId)
    {
    }

    // Appends the equipment's events, ordered by EventType.
    void Query(std::vector<Event>& events, const std::string& guid) const
    {
        ACSSessionUtil::Append(events, EventSelect() + m_guidColumn + " = ? ORDER BY EventType",
                               {CutToWidth(guid, sizeof(Guid) - 1)}, EventReader());
    }

    // Replaces the record by the row with that ID; without such a row the record stays as it was.
    void Query(Event& event, unsigned int id) const
    {
        std::vector<Event> read;
        ACSSessionUtil::Append(read, EventSelect() + "ID = ?", {AsColumn(id)}, EventReader());
        if (!read.empty())
        {
            event = read.front();
        }
    }

    void Insert(const Event& event) const
    {
        ACSSessionUtil::Conn().Execute(
            std::string("INSERT INTO ") + m_eventTable + " (ID, " + m_idColumn + ", " + m_guidColumn +
                ", EventType, TriggerAlarmSound, TriggerSendEmail, TriggerEMap, TriggerVideo, TriggerTVWall, "
                "TriggerCameraID, TriggerSoundID, EventEnabled) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {AsColumn(event.uiID), event.*m_equipmentId, FixedTextToStdString(event.*m_equipmentGuid), event.iEventType,
             AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail), AsColumn(event.bTriggerEMap),
             AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall), event.iTriggerCameraID,
             event.iTriggerSoundID, AsColumn(event.bEventEnabled)});
    }

    // EventType and every trigger of the row with the record's ID; the equipment stays.
    void Update(const Event& event) const
    {
        ACSSessionUtil::Conn().Execute(
            std::string("UPDATE ") + m_eventTable +
                " SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, TriggerEMap = ?, TriggerVideo = ?, "
                "TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?, EventEnabled = ? WHERE ID = ?",
            {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
             AsColumn(event.bTriggerEMap), AsColumn(event.bTriggerVideo), AsColumn(event.bTriggerTVWall),
             event.iTriggerCameraID, event.iTriggerSoundID, AsColumn(event.bEventEnabled), AsColumn(event.uiID)});
    }

    // The event's time pieces stay.
    void Remove(unsigned int id) const
    {
        ACSSessionUtil::Conn().Execute(std::string("DELETE FROM ") + m_eventTable + " WHERE ID = ?", {AsColumn(id)});
    }

    unsigned int QueryMaxID() const { return ACSSessionUtil::QueryMaxID(m_eventTable); }
    bool QueryMaxID(unsigned int& maxId) const { return ACSSessionUtil::QueryMaxID(m_eventTable, maxId); }

    // Appends the pieces with the same equipment ID, event type and weekday, in the table's order.
    void Query(unsigned int equipmentId, unsigned int eventType, unsigned int weekday, std::vector<Piece>& pieces) const
    {
        ACSSessionUtil::Append(pieces, std::string("SELECT * FROM ") + m_scheduleTable + DayCondition(),
                               {AsColumn(equipmentId), AsColumn(eventType), AsColumn(weekday)},
                               [this, equipmentId, eventType, weekday](const Quarro::CSQLite3Recordset& row)
                               {
                                   Piece piece;
                                   piece.uiEventID = static_cast<ID>(row.GetInt(0));
                                   piece.*m_pieceEquipmentId = AsColumn(equipmentId);
                                   piece.iEventType = AsColumn(eventType);
                                   piece.iWeekday = AsColumn(weekday);
                                   piece.tBeginTime = row.GetTime(4);
                                   piece.tEndTime = row.GetTime(5);
                                   return piece;
                               });
    }

    void RemovePieceByDay(unsigned int equipmentId, unsigned int eventType, unsigned int weekday) const
    {
        ACSSessionUtil::Conn().Execute(std::string("DELETE FROM ") + m_scheduleTable + DayCondition(),
                                       {AsColumn(equipmentId), AsColumn(eventType), AsColumn(weekday)});
    }

    // The times are stored as their time of day ("08:30:00").
    void InsertSchedule(const Piece& piece) const
    {
        ACSSessionUtil::Conn().Execute(std::string("INSERT INTO ") + m_scheduleTable + " (EventID, " + m_idColumn +
                                           ", EventType, Weekday, BeginTime, EndTime) VALUES (?, ?, ?, ?, ?, ?)",
                                       {AsColumn(piece.uiEventID), piece.*m_pieceEquipmentId, piece.iEventType,
                                        piece.iWeekday, Tamber::TimeUtil::TimeT2StrTime(piece.tBeginTime),
                                        Tamber::TimeUtil::TimeT2StrTime(piece.tEndTime)});
    }

private:
    std::string EventSelect() const { return std::string("SELECT * FROM ") + m_eventTable + " WHERE "; }
    std::string DayCondition() const
    {
        return std::string(" WHERE ") + m_idColumn + " = ? AND EventType = ? AND Weekday = ?";
    }

    // By position in table order: EventEnabled is column 11, TriggerSoundID column 12.
    auto EventReader() const
    {
        return [this](const Quarro::CSQLite3Recordset& row)
        {
            Event event;
            event.uiID = static_cast<ID>(row.GetInt(0));
            event.*m_equipmentId = row.GetInt(1);
            StdStringToFixedText(event.*m_equipmentGuid, row.GetString(2));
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
        };
    }

    const char* m_eventTable;
    const char* m_scheduleTable;
    const char* m_idColumn;
    const char* m_guidColumn;
    int Event::*m_equipmentId;
    Guid Event::*m_equipmentGuid;
    int Piece::*m_pieceEquipmentId;
};
} // namespace tessel
