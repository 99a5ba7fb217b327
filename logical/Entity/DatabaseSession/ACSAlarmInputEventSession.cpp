#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

constexpr CACSEventTables<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>
    kTables("ACSAlarmInputEvent", "ACSAlarmInputSchedule", "AlarmInputID", "AlarmInputGUID",
            &ACSAlarmInputEventInfo::iAlarmInputID, &ACSAlarmInputEventInfo::szAlarmInputGUID,
            &ACSAlarmInputEventSchedule::iAlarmInputID);
} // namespace

void ACSAlarmInputEventSession::Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid)
{
    kTables.Query(events, alarmInputGuid);
}

void ACSAlarmInputEventSession::Insert(const ACSAlarmInputEventInfo& event)
{
    kTables.Insert(event);
}

void ACSAlarmInputEventSession::Update(const ACSAlarmInputEventInfo& event)
{
    kTables.Update(event);
}

void ACSAlarmInputEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

unsigned int ACSAlarmInputEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

bool ACSAlarmInputEventSession::QueryMaxID(unsigned int& maxId)
{
    return kTables.QueryMaxID(maxId);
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
    kTables.Query(alarmInputId, eventType, weekday, pieces);
}

void ACSAlarmInputEventSession::RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kTables.RemovePieceByDay(alarmInputId, eventType, weekday);
}

void ACSAlarmInputEventSession::InsertSchedule(ACSAlarmInputEventSchedule piece)
{
    kTables.InsertSchedule(piece);
}
} // namespace tessel
