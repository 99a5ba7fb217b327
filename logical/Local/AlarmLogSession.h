#pragma once
// Table AlarmLog of the "Local" database. Every value is bound; texts are cut to their column limits
// first. Failed statements are logged by the connection: writes drop the result, queries append nothing.

#include "logical/Local/AlarmLogStruct.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <string>
#include <vector>

namespace tessel
{
class AlarmLogSession
{
public:
    AlarmLogSession() = delete;

    // No row when the operator name cannot be encrypted.
    static void Insert(const AlarmLogStruct& log);
    // On the rows of that occurred time, alarm and pulse.
    static void UpdateComment(const std::string& comment, unsigned int alarmID, unsigned int pulseNo, long occurTime);
    // On the row logID; with logID 0xFFFFFFFF on the rows of that occurred time, alarm and pulse.
    static void UpdateDetail(const std::string& detail, unsigned int logID, unsigned int alarmID, unsigned int pulseNo,
                             long occurTime);
    // The URL is stored whole. The row is chosen as by UpdateDetail.
    static void UpdateAlarmPicUrl(const std::string& url, unsigned int logID, unsigned int alarmID,
                                  unsigned int pulseNo, long occurTime);
    // Deletes the rows that occurred before the time; a row at the time itself stays.
    static void RemoveBefor(long time);
    // 0 for an empty table and also when the query failed.
    static unsigned int QueryMaxAlarmID();
    // False when the query failed, so that no ID is handed out from it.
    static bool QueryMaxAlarmID(unsigned int& maxId);

    // Appends the rows from `from` to `to` (both included) of the listed operators (none for an empty list),
    // at most `limit`, in (OccurTime, ID) order. A search that pages on passes the last row received:
    // `from` its time and `lastID` its ID, and gets the rows strictly after it; 0xFFFFFFFF for none.
    static void Query(std::vector<AlarmLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                      unsigned long limit, unsigned int lastID = 0xFFFFFFFF);
    // As Query, and of that type; a non-empty device GUID must match, a non-empty device name or detail
    // must be contained (LIKE, so '%' and '_' in them are wildcards).
    static void QueryEx(std::vector<AlarmLogStruct>& out, long from, long to, const std::vector<unsigned int>& userIDs,
                        unsigned long limit, Alarm::AlarmType type, const std::string& deviceGUID,
                        std::string deviceName, std::string detail, unsigned int lastID = 0xFFFFFFFF);

    // The transaction of the whole "Local" connection, shared with every other session on it.
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
