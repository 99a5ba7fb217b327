#pragma once
// Conversions between time_t (read in the machine's local time) and the device library's two time records.

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoTimeEx.h>

#include <ctime>
#include <string>

namespace Tessel
{
namespace IntelligentHelper
{
// All eight bytes 0 for a negative time.
tagDAXO_TIME_EX TimeT2DVRTime(time_t time);
// mktime of the record's local time (-1 when it cannot be represented).
time_t DVRTime2TimeT(const tagDAXO_TIME_EX& time);
time_t DVRTime2TimeT(const DAXO_TIME& time);
// All six fields 0 for a negative time.
DAXO_TIME TimeT2OldDVRTime(time_t time);
// "%Y-%m-%d %H:%M:%S" of the local time; "0000-00-00 00:00:00" for a negative time. GUI thread only.
std::string StdTimeToSimpStr(time_t time);
} // namespace IntelligentHelper
} // namespace Tessel
