#pragma once
// Table OperationLog of the "Local" database, with the conventions of AlarmLogSession.

#include <PluginAPI/Local/OperationLogStruct.h>

#include <vector>

namespace tessel
{
class OperationLogSession
{
public:
    OperationLogSession() = delete;

    // Every field but the ID, which the database gives. No row when the operator name cannot be encrypted.
    static void Insert(const OperationLogStruct& log);
    // The rows from `from` to `to` (both included) of the listed operators (none for an empty list), at most
    // `limit`, in (OccurTime, ID) order; paging on strictly after (from, lastID) as AlarmLogSession::Query.
    static void Query(std::vector<OperationLogStruct>& out, long from, long to,
                      const std::vector<unsigned int>& userIDs, unsigned long limit, unsigned int lastID = 0xFFFFFFFF);
    // The same for every operator.
    static void QueryAll(std::vector<OperationLogStruct>& out, long from, long to, unsigned long limit,
                         unsigned int lastID = 0xFFFFFFFF);
    // Deletes the rows that occurred before the time.
    static void RemoveBefor(long time);
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
