#pragma once
// An access-control alarm the video-wall process reports.

#include <cstdint>
#include <string>

namespace Tessel
{
struct ACSAlarmInfo
{
    bool bValid = false;
    int iAlarmMajor = 0;
    int iAlarmMinor = 0;
    std::int64_t llAlarmTime = 0;
    std::string strDeviceID;
    std::string strDoorID;
    std::string strCardReaderID;
    std::string strAlarmInputID;

    // From the sub-document of its "AlarmInfo" element; each value found sets the valid flag.
    void Parse(const std::string& text);
};
} // namespace Tessel
