#pragma once
// The packed local time that intelligent-analysis devices put in their alarm records.

#include <string>

namespace tessel
{
// The one conversion under the three names the factories use.
std::string GetTimeFromSDK(unsigned int packedTime);

namespace details
{
// Year-month-day hour:minute:second without leading zeros ("2020-3-7 9:5:2"); no field is validated.
std::string GetTimeFromSDK(unsigned int packedTime);
} // namespace details

namespace FaceThermometryDetails
{
std::string GetTimeFromSDK(unsigned int packedTime);
} // namespace FaceThermometryDetails
} // namespace tessel
