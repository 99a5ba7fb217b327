#pragma once
// The packed local time that intelligent-analysis devices put in their alarm records.

#include <string>

namespace tessel
{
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
