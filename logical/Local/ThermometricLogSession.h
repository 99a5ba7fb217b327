#pragma once
// Table ThermometricLog of the "Local" database, with the conventions of AlarmLogSession.

#include "logical/Local/ThermometricLogStruct.h"

#include <string>
#include <vector>

namespace tessel
{
class ThermometricLogSession
{
public:
    ThermometricLogSession() = delete;

    // All six columns, the ID as given.
    static void Insert(const ThermometricLogStruct& log);
    // The readings from `from` to `to` (both included) of that preset and device address in the listed
    // regions (none for an empty list), at most `limit`, in (Time, ID) order.
    static void Query(std::vector<ThermometricLogStruct>& out, long from, long to, unsigned int preset,
                      std::vector<unsigned int>& regions, std::string ipAddress, unsigned long limit);
    // Deletes the readings taken before the time.
    static void RemoveBefor(long time);
    static bool Begin();
    static bool Commit();
};
} // namespace tessel
