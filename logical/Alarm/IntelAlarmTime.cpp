#include "logical/Alarm/IntelAlarmTime.h"

#include "logical/Common/ConvertUtil.h"

namespace tessel
{
namespace details
{
std::string GetTimeFromSDK(unsigned int t)
{
    const int year = static_cast<int>((t >> 26) & 0x3F) + 2000;
    const int month = static_cast<int>((t >> 22) & 0x0F);
    const int day = static_cast<int>((t >> 17) & 0x1F);
    const int hour = static_cast<int>((t >> 12) & 0x1F);
    const int minute = static_cast<int>((t >> 6) & 0x3F);
    const int second = static_cast<int>(t & 0x3F);
    return IntToStdString(year) + "-" + IntToStdString(month) + "-" + IntToStdString(day) + " " + IntToStdString(hour) +
           ":" + IntToStdString(minute) + ":" + IntToStdString(second);
}
} // namespace details

std::string GetTimeFromSDK(unsigned int packedTime)
{
    return details::GetTimeFromSDK(packedTime);
}

namespace FaceThermometryDetails
{
std::string GetTimeFromSDK(unsigned int packedTime)
{
    return details::GetTimeFromSDK(packedTime);
}
} // namespace FaceThermometryDetails
} // namespace tessel
