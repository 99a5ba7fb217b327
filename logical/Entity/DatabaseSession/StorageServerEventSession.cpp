#include "logical/Entity/DatabaseSession/StorageServerEventSession.h"

#include "logical/Common/EntityDBConn.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CEntityDBConn>::Instance();
}
} // namespace

void StorageServerEventSession::Query(std::vector<StorageServerEventInfo>& events, unsigned int storageServerId)
{
    std::vector<StorageServerEventInfo> read;
    const bool ok = Conn().ForEachRow("SELECT * FROM StorageServerEvent WHERE StorageServerID = ? ORDER BY EventType",
                                      {AsColumn(storageServerId)},
                                      [&read](const Quarro::CSQLite3Recordset& row)
                                      {
                                          StorageServerEventInfo event;
                                          event.uiID = static_cast<ID>(row.GetInt(0));
                                          event.iStorageServerID = row.GetInt(1);
                                          event.iEventType = row.GetInt(2);
                                          event.bTriggerAlarmSound = row.GetInt(3) != 0;
                                          event.bTriggerSendEmail = row.GetInt(4) != 0;
                                          read.push_back(event);
                                      });
    if (ok)
    {
        events.insert(events.end(), read.begin(), read.end());
    }
}

void StorageServerEventSession::Insert(const std::vector<StorageServerEventInfo>& events)
{
    for (const StorageServerEventInfo& event : events)
    {
        Conn().Execute("INSERT INTO StorageServerEvent (ID, StorageServerID, EventType, TriggerAlarmSound, "
                       "TriggerSendEmail, TriggerEMap, TriggerVideo, TriggerTVWall) VALUES (?, ?, ?, ?, ?, 0, 0, 0)",
                       {AsColumn(event.uiID), event.iStorageServerID, event.iEventType,
                        AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail)});
    }
}

void StorageServerEventSession::Update(const StorageServerEventInfo& event)
{
    Conn().Execute("UPDATE StorageServerEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ? "
                   "WHERE ID = ?",
                   {event.iEventType, AsColumn(event.bTriggerAlarmSound), AsColumn(event.bTriggerSendEmail),
                    AsColumn(event.uiID)});
}

void StorageServerEventSession::Remove(unsigned int id)
{
    Conn().Execute("DELETE FROM StorageServerEvent WHERE ID = ?", {AsColumn(id)});
}

unsigned int StorageServerEventSession::QueryMaxID()
{
    unsigned int maxId = 0;
    return QueryMaxID(maxId) ? maxId : 0;
}

bool StorageServerEventSession::QueryMaxID(unsigned int& maxId)
{
    unsigned int largest = 0;
    const bool ok = Conn().ForEachRow("SELECT MAX(ID) FROM StorageServerEvent", {},
                                      [&largest](const Quarro::CSQLite3Recordset& row)
                                      { largest = static_cast<unsigned int>(row.GetInt(0)); });
    if (ok)
    {
        maxId = largest;
    }
    return ok;
}

bool StorageServerEventSession::Begin()
{
    return Conn().Begin();
}

bool StorageServerEventSession::Commit()
{
    return Conn().Commit();
}
} // namespace tessel
