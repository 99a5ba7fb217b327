#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

constexpr CACSEventTables<ACSDoorEventInfo, ACSDoorEventSchedule>
    kTables("ACSDoorEvent", "ACSDoorEventSchedule", "DoorID", "DoorGUID", &ACSDoorEventInfo::iDoorID,
            &ACSDoorEventInfo::szDoorGUID, &ACSDoorEventSchedule::iDoorID);
} // namespace

void ACSDoorEventSession::Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid)
{
    kTables.Query(events, doorGuid);
}

void ACSDoorEventSession::Insert(const ACSDoorEventInfo& event)
{
    kTables.Insert(event);
}

void ACSDoorEventSession::Update(const ACSDoorEventInfo& event)
{
    kTables.Update(event);
}

void ACSDoorEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

unsigned int ACSDoorEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

bool ACSDoorEventSession::QueryMaxID(unsigned int& maxId)
{
    return kTables.QueryMaxID(maxId);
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
    kTables.Query(doorId, eventType, weekday, pieces);
}

void ACSDoorEventSession::RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday)
{
    kTables.RemovePieceByDay(doorId, eventType, weekday);
}

void ACSDoorEventSession::InsertSchedule(ACSDoorEventSchedule piece)
{
    kTables.InsertSchedule(piece);
}
} // namespace tessel
