#pragma once
// Time texts in local time, and a millisecond tick.

#include <cstdint>
#include <ctime>
#include <string>

struct tagDAXO_TIME_EX;

namespace Tamber
{
namespace TimeUtil
{
// "YYYY-MM-DD hh:mm:ss" (fixed width, so text order is time order).
std::string TimeT2StrDatetime(time_t time);
// The reverse; 0 for text not of that form or naming no real date and time.
time_t StrDatetime2TimeT(const std::string& text);
// "hh:mm:ss", the time of day.
std::string TimeT2StrTime(time_t time);
// The time of day of "hh:mm:ss" on the present day, so TimeT2StrTime gives the text back; 0 for text
// not of that form.
time_t StrTime2TimeT(const std::string& text);
// The start (00:00:00) of the day n days away from today; negative n goes back.
time_t GotoDay(int n);
// The device library's compact local time; 0 when it names no real date and time.
time_t DVRTime2TimeTEx(const tagDAXO_TIME_EX& time);
// A steady millisecond count, for measuring intervals.
std::uint64_t GetTickCountMs();
} // namespace TimeUtil
} // namespace Tamber
