#pragma once
// Table SystemLog of the "Local" database, with the conventions of AlarmLogSession.

#include <PluginAPI/Local/SystemLogStruct.h>

#include <vector>

namespace tessel
{
class SystemLogSession
{
public:
    SystemLogSession() = delete;

    // Type, time, operator name and ID; the database gives the row ID. No row when the operator name
    // cannot be encrypted.
    static void Insert(const SystemLogStruct& log);
    // The rules of OperationLogSession::Query.
    static void Query(std::vector<SystemLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                      unsigned long limit, unsigned int lastID = 0xFFFFFFFF);
    static void RemoveBefor(long time);
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
