#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

namespace Tessel
{
namespace IntelligentHelper
{
namespace
{
time_t FromCalendar(int year, int month, int day, int hour, int minute, int second)
{
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}
} // namespace

tagDAXO_TIME_EX TimeT2DVRTime(time_t time)
{
    tagDAXO_TIME_EX record{};
    std::tm calendar{};
    if (time < 0 || localtime_r(&time, &calendar) == nullptr)
    {
        return record;
    }
    record.wYear = static_cast<unsigned short>(calendar.tm_year + 1900);
    record.byMonth = static_cast<unsigned char>(calendar.tm_mon + 1);
    record.byDay = static_cast<unsigned char>(calendar.tm_mday);
    record.byHour = static_cast<unsigned char>(calendar.tm_hour);
    record.byMinute = static_cast<unsigned char>(calendar.tm_min);
    record.bySecond = static_cast<unsigned char>(calendar.tm_sec);
    record.byRes = 0;
    return record;
}

time_t DVRTime2TimeT(const tagDAXO_TIME_EX& time)
{
    return FromCalendar(time.wYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond);
}

time_t DVRTime2TimeT(const DAXO_TIME& time)
{
    return FromCalendar(static_cast<int>(time.dwYear), static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay),
                        static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
                        static_cast<int>(time.dwSecond));
}

DAXO_TIME TimeT2OldDVRTime(time_t time)
{
    DAXO_TIME record{};
    std::tm calendar{};
    if (time < 0 || localtime_r(&time, &calendar) == nullptr)
    {
        return record;
    }
    record.dwYear = static_cast<unsigned int>(calendar.tm_year + 1900);
    record.dwMonth = static_cast<unsigned int>(calendar.tm_mon + 1);
    record.dwDay = static_cast<unsigned int>(calendar.tm_mday);
    record.dwHour = static_cast<unsigned int>(calendar.tm_hour);
    record.dwMinute = static_cast<unsigned int>(calendar.tm_min);
    record.dwSecond = static_cast<unsigned int>(calendar.tm_sec);
    return record;
}

std::string StdTimeToSimpStr(time_t time)
{
    if (time < 0)
    {
        return "0000-00-00 00:00:00";
    }
    char text[20] = {};
    const std::tm* calendar = std::localtime(&time);
    if (calendar == nullptr || std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", calendar) == 0)
    {
        return "0000-00-00 00:00:00";
    }
    return text;
}
} // namespace IntelligentHelper
} // namespace Tessel
