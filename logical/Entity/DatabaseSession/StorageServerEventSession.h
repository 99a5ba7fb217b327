#pragma once
// Table StorageServerEvent of the "Entity" database: what the client does for each event type of a storage
// server.

#include "logical/Common/ConvertUtil.h"

#include <vector>

namespace tessel
{
// One row of StorageServerEvent. The table's TriggerEMap, TriggerVideo and TriggerTVWall have no field: they are
// written as 0 and never read.
struct StorageServerEventInfo
{
    ID uiID = static_cast<ID>(-1);
    int iStorageServerID = -1;
    int iEventType = 0;
    bool bTriggerAlarmSound = false;
    bool bTriggerSendEmail = false;
};

// Static operations only. Failures are logged by the connection; only the bool form of QueryMaxID
// reports them.
class StorageServerEventSession
{
public:
    StorageServerEventSession() = delete;

    // Appends the events of the server, ordered by EventType.
    static void Query(std::vector<StorageServerEventInfo>& events, unsigned int storageServerId);
    // One row per record, in order; Begin and Commit around it make it one transaction.
    static void Insert(const std::vector<StorageServerEventInfo>& events);
    // EventType and both triggers of the row with the record's ID.
    static void Update(const StorageServerEventInfo& event);
    static void Remove(unsigned int id);
    // The largest ID, 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxID(unsigned int& maxId);
    // The transaction of the whole "Entity" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
