/*
 * Compares periods by kind and by the text of their times, so 08:00:00 on two different dates
 * counts as equal.
 */
#include "logical/System/TemplatePeriod.h"

#include <Tamber/TimeUtil.h>

namespace tessel
{
bool operator==(const TemplatePeriod& left, const TemplatePeriod& right)
{
    using Tamber::TimeUtil::TimeT2StrTime;
    return left.iPeriodType == right.iPeriodType && TimeT2StrTime(left.tBeginTime) == TimeT2StrTime(right.tBeginTime) &&
           TimeT2StrTime(left.tEndTime) == TimeT2StrTime(right.tEndTime);
}
} // namespace tessel
