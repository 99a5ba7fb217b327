// Alone in its source: the build date changes every day, so only this file misses the compiler cache.

#include "controller/ClientUpdate/ClientUpdateManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tessel
{
std::string ClientUpdateManager::GetCompileDate()
{
    return CompileDateDigits(__DATE__);
}

std::string ClientUpdateManager::CompileDateDigits(const char* buildDate)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12 && month == 0; ++i)
    {
        if (std::strstr(buildDate, months[i]) != nullptr)
        {
            month = i + 1;
        }
    }
    const int year = std::atoi(buildDate + 7);
    const char dayText[3] = {buildDate[4], buildDate[5], '\0'};
    const int day = std::atoi(dayText);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
    return text;
}
} // namespace tessel
