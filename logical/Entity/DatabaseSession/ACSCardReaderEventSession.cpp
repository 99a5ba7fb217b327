#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTables.h"

namespace tessel
{
namespace
{
using namespace ACSSessionUtil;

constexpr CACSEventTables<ACSCardReaderEventInfo, ACSCardReaderSchedule>
    kTables("ACSCardReaderEvent", "ACSCardReaderSchedule", "CardReaderID", "CardReaderGUID",
            &ACSCardReaderEventInfo::iCardReaderID, &ACSCardReaderEventInfo::szCardReaderGUID,
            &ACSCardReaderSchedule::iCardReaderID);
} // namespace

void ACSCardReaderEventSession::Query(std::vector<ACSCardReaderEventInfo>& events, const std::string& cardReaderGuid)
{
    kTables.Query(events, cardReaderGuid);
}

void ACSCardReaderEventSession::Insert(const ACSCardReaderEventInfo& event)
{
    kTables.Insert(event);
}

void ACSCardReaderEventSession::Update(const ACSCardReaderEventInfo& event)
{
    kTables.Update(event);
}

void ACSCardReaderEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

unsigned int ACSCardReaderEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

bool ACSCardReaderEventSession::QueryMaxID(unsigned int& maxId)
{
    return kTables.QueryMaxID(maxId);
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
    kTables.Query(cardReaderId, eventType, weekday, pieces);
}

void ACSCardReaderEventSession::RemovePieceByDay(unsigned int cardReaderId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kTables.RemovePieceByDay(cardReaderId, eventType, weekday);
}

void ACSCardReaderEventSession::InsertSchedule(ACSCardReaderSchedule piece)
{
    kTables.InsertSchedule(piece);
}
} // namespace tessel
