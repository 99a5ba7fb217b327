#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

constexpr CACSEventTables<ACSDeviceEventInfo, ACSDevEventSchedule>
    kTables("ACSDeviceEvent", "ACSDeviceEventSchedule", "DeviceID", "DeviceGUID", &ACSDeviceEventInfo::iDeviceID,
            &ACSDeviceEventInfo::szDeviceGUID, &ACSDevEventSchedule::iDeviceID);
} // namespace

void ACSDeviceEventSession::Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid)
{
    kTables.Query(events, deviceGuid);
}

void ACSDeviceEventSession::Query(ACSDeviceEventInfo& event, unsigned int id)
{
    kTables.Query(event, id);
}

void ACSDeviceEventSession::Insert(const ACSDeviceEventInfo& event)
{
    kTables.Insert(event);
}

void ACSDeviceEventSession::Update(const ACSDeviceEventInfo& event)
{
    kTables.Update(event);
}

void ACSDeviceEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

unsigned int ACSDeviceEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

bool ACSDeviceEventSession::QueryMaxID(unsigned int& maxId)
{
    return kTables.QueryMaxID(maxId);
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
    kTables.Query(deviceId, eventType, weekday, pieces);
}

void ACSDeviceEventSession::RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday)
{
    kTables.RemovePieceByDay(deviceId, eventType, weekday);
}

void ACSDeviceEventSession::InsertSchedule(ACSDevEventSchedule piece)
{
    kTables.InsertSchedule(piece);
}
} // namespace tessel
