#pragma once
// Table TemplatePeriod of the "System" database: one row per period of a template day (ID, BeginTime,
// EndTime as "hh:mm:ss", PeriodType, TemplateDayID, Enable).

#include <map>
#include <vector>

namespace tessel
{
struct TemplatePeriod;

// Static operations only.
class TemplatePeriodSession
{
public:
    TemplatePeriodSession() = delete;

    // Replaces the vector's content with the periods of the day, in table order.
    static bool Query(std::vector<TemplatePeriod>& periods, unsigned int dayID);
    // Replaces the map's content with the periods of every day, by day ID, each in table order.
    static bool QueryAll(std::map<unsigned int, std::vector<TemplatePeriod>>& periods);
    // Largest ID, 0 for an empty table (and when the query failed).
    static unsigned int QueryMaxID();
    // False when the query failed; maxID is then untouched.
    static bool QueryMaxID(unsigned int& maxID);
    static bool Insert(const TemplatePeriod& period);
    static bool RemoveByDayID(unsigned int dayID);
};
} // namespace tessel
