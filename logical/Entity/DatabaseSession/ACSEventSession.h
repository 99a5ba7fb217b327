#pragma once
// The static face of the event and schedule tables of one kind of access-control equipment. Each session's source
// defines its tables and instantiates the class; everyone else only calls it.

#include "logical/Entity/DatabaseSession/ACSSessionUtil.h"

#include <string>
#include <vector>

namespace tessel
{
template <typename Event, typename Piece> class CACSEventTables;

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
template <typename Event, typename Piece> class CACSEventSession
{
public:
    CACSEventSession() = delete;

    // Appends the events of the equipment, ordered by EventType.
    static void Query(std::vector<Event>& events, const std::string& guid);
    static void Insert(const Event& event);
    // Rewrites EventType and every trigger of the row with the record's ID; the equipment stays.
    static void Update(const Event& event);
    // The event's time pieces stay.
    static void Remove(unsigned int id);
    // The largest ID of the event table, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();

    // A day's pieces are those with the same equipment ID, event type and weekday, in the table's order.
    static void Query(unsigned int equipmentId, unsigned int eventType, unsigned int weekday,
                      std::vector<Piece>& pieces);
    static void RemovePieceByDay(unsigned int equipmentId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(Piece piece);

private:
    static const CACSEventTables<Event, Piece> kTables;
};

template <typename Event, typename Piece>
void CACSEventSession<Event, Piece>::Query(std::vector<Event>& events, const std::string& guid)
{
    kTables.Query(events, guid);
}

template <typename Event, typename Piece> void CACSEventSession<Event, Piece>::Insert(const Event& event)
{
    kTables.Insert(event);
}

template <typename Event, typename Piece> void CACSEventSession<Event, Piece>::Update(const Event& event)
{
    kTables.Update(event);
}

template <typename Event, typename Piece> void CACSEventSession<Event, Piece>::Remove(unsigned int id)
{
    kTables.Remove(id);
}

template <typename Event, typename Piece> unsigned int CACSEventSession<Event, Piece>::QueryMaxID()
{
    return kTables.QueryMaxID();
}

template <typename Event, typename Piece> bool CACSEventSession<Event, Piece>::QueryMaxID(unsigned int& maxId)
{
    return kTables.QueryMaxID(maxId);
}

template <typename Event, typename Piece> bool CACSEventSession<Event, Piece>::Begin()
{
    return ACSSessionUtil::Conn().Begin();
}

template <typename Event, typename Piece> bool CACSEventSession<Event, Piece>::Commit()
{
    return ACSSessionUtil::Conn().Commit();
}

template <typename Event, typename Piece>
void CACSEventSession<Event, Piece>::Query(unsigned int equipmentId, unsigned int eventType, unsigned int weekday,
                                           std::vector<Piece>& pieces)
{
    kTables.Query(equipmentId, eventType, weekday, pieces);
}

template <typename Event, typename Piece>
void CACSEventSession<Event, Piece>::RemovePieceByDay(unsigned int equipmentId, unsigned int eventType,
                                                      unsigned int weekday)
{
    kTables.RemovePieceByDay(equipmentId, eventType, weekday);
}

template <typename Event, typename Piece> void CACSEventSession<Event, Piece>::InsertSchedule(Piece piece)
{
    kTables.InsertSchedule(piece);
}
} // namespace tessel
