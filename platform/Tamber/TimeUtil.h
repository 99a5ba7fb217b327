#pragma once
// Time texts in local time, and a millisecond tick.

#include <cstdint>
#include <ctime>
#include <string>

namespace Tamber
{
namespace TimeUtil
{
// "YYYY-MM-DD hh:mm:ss" (fixed width, so text order is time order).
std::string TimeT2StrDatetime(time_t time);
// "YYYYMMDDhhmmss".
std::string TimeT2StrShortDatetime(time_t time);
// The reverse of TimeT2StrDatetime; 0 for text not of that form or naming no real date and time.
time_t StrDatetime2TimeT(const std::string& text);
// "hh:mm:ss", the time of day.
std::string TimeT2StrTime(time_t time);
// The time of day of "hh:mm:ss" on the present day, so TimeT2StrTime gives the text back; 0 for text
// not of that form.
time_t StrTime2TimeT(const std::string& text);
// The start (00:00:00) of the day n days away from today; negative n goes back.
time_t GotoDay(int n);
// The local time of those calendar fields (month 1 to 12); 0 when they name no real date and time.
time_t LocalFields2TimeT(int year, int month, int day, int hour, int minute, int second);
// The local time of a device time record (fields wYear, byMonth, byDay, byHour, byMinute, bySecond);
// 0 when it names no real date and time.
template <class DeviceTime> time_t DVRTime2TimeTEx(const DeviceTime& time)
{
    return LocalFields2TimeT(time.wYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond);
}
// A steady millisecond count, for measuring intervals.
std::uint64_t GetTickCountMs();

// The local time of a device log time record (fields dwYear, dwMonth, dwDay, dwHour, dwMinute, dwSecond);
// 0 when it names no real date and time.
template <class DeviceTime> time_t DVRTime2TimeT(const DeviceTime& time)
{
    return LocalFields2TimeT(static_cast<int>(time.dwYear), static_cast<int>(time.dwMonth),
                             static_cast<int>(time.dwDay), static_cast<int>(time.dwHour),
                             static_cast<int>(time.dwMinute), static_cast<int>(time.dwSecond));
}
// The inverse of DVRTime2TimeT: the local calendar fields of a time.
template <class DeviceTime> void TimeT2DVRTime(time_t time, DeviceTime& out)
{
    std::tm fields{};
    localtime_r(&time, &fields);
    out.dwYear = static_cast<unsigned int>(fields.tm_year + 1900);
    out.dwMonth = static_cast<unsigned int>(fields.tm_mon + 1);
    out.dwDay = static_cast<unsigned int>(fields.tm_mday);
    out.dwHour = static_cast<unsigned int>(fields.tm_hour);
    out.dwMinute = static_cast<unsigned int>(fields.tm_min);
    out.dwSecond = static_cast<unsigned int>(fields.tm_sec);
}
} // namespace TimeUtil
} // namespace Tamber
