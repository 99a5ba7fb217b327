#include <Tamber/TimeUtil.h>

#include <DaxoSDK/DaxoTimeEx.h>

#include <chrono>

namespace Tamber
{
namespace TimeUtil
{
namespace
{
std::string Format(time_t time, const char* format)
{
    struct tm local
    {
    };
    if (localtime_r(&time, &local) == nullptr)
    {
        return std::string();
    }
    char text[32] = {};
    const std::size_t length = std::strftime(text, sizeof(text), format, &local);
    return std::string(text, length);
}

// Reads `count` digits at text[at]; -1 when one is not a digit.
int Digits(const std::string& text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// mktime of the fields, or 0 when mktime had to move them (no such local date and time).
time_t Make(struct tm fields)
{
    struct tm normalized = fields;
    normalized.tm_isdst = -1;
    const time_t time = std::mktime(&normalized);
    if (time == static_cast<time_t>(-1) || normalized.tm_year != fields.tm_year || normalized.tm_mon != fields.tm_mon ||
        normalized.tm_mday != fields.tm_mday || normalized.tm_hour != fields.tm_hour ||
        normalized.tm_min != fields.tm_min || normalized.tm_sec != fields.tm_sec)
    {
        return 0;
    }
    return time;
}

bool ParseTimeOfDay(const std::string& text, std::size_t at, struct tm& fields)
{
    if (text[at + 2] != ':' || text[at + 5] != ':')
    {
        return false;
    }
    fields.tm_hour = Digits(text, at, 2);
    fields.tm_min = Digits(text, at + 3, 2);
    fields.tm_sec = Digits(text, at + 6, 2);
    return fields.tm_hour >= 0 && fields.tm_hour < 24 && fields.tm_min >= 0 && fields.tm_min < 60 &&
           fields.tm_sec >= 0 && fields.tm_sec < 60;
}
} // namespace

std::string TimeT2StrDatetime(time_t time)
{
    return Format(time, "%Y-%m-%d %H:%M:%S");
}

time_t StrDatetime2TimeT(const std::string& text)
{
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ')
    {
        return 0;
    }
    struct tm fields
    {
    };
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || !ParseTimeOfDay(text, 11, fields))
    {
        return 0;
    }
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    return Make(fields);
}

time_t DVRTime2TimeTEx(const tagDAXO_TIME_EX& time)
{
    struct tm fields
    {
    };
    fields.tm_year = time.wYear - 1900;
    fields.tm_mon = time.byMonth - 1;
    fields.tm_mday = time.byDay;
    fields.tm_hour = time.byHour;
    fields.tm_min = time.byMinute;
    fields.tm_sec = time.bySecond;
    return Make(fields);
}

std::string TimeT2StrTime(time_t time)
{
    return Format(time, "%H:%M:%S");
}

time_t StrTime2TimeT(const std::string& text)
{
    struct tm fields
    {
    };
    const time_t now = std::time(nullptr);
    if (text.size() != 8 || localtime_r(&now, &fields) == nullptr || !ParseTimeOfDay(text, 0, fields))
    {
        return 0;
    }
    return Make(fields);
}

time_t GotoDay(int n)
{
    struct tm fields
    {
    };
    const time_t now = std::time(nullptr);
    if (localtime_r(&now, &fields) == nullptr)
    {
        return 0;
    }
    fields.tm_mday += n;
    fields.tm_hour = 0;
    fields.tm_min = 0;
    fields.tm_sec = 0;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::uint64_t GetTickCountMs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}
} // namespace TimeUtil
} // namespace Tamber
