#pragma once

#include <string>

namespace tessel
{
// A sound the operator added, one row of table AlarmSound. IDs 1 to 10 name the per-kind sounds, so
// custom sounds start at 11.
struct SelfAlarmSound
{
    unsigned int uiID = 0;
    std::string strName;
    std::string strFile;
};
} // namespace tessel
