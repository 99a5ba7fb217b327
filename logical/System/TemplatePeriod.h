#pragma once

#include <ctime>

namespace tessel
{
// One period of a template day. Only the time of day of the two times counts.
struct TemplatePeriod
{
    time_t tBeginTime = 0;
    time_t tEndTime = 0;
    int iPeriodType = 0; // the recording or event kind the schedule pages map it to
    bool bEnable = true;
    unsigned int uiID = 0;
    unsigned int uiTemplateDayID = 0;
};

// Equal kind and equal times of day ("hh:mm:ss"); dates, the flag and the IDs are ignored.
bool operator==(const TemplatePeriod& left, const TemplatePeriod& right);
inline bool operator!=(const TemplatePeriod& left, const TemplatePeriod& right)
{
    return !(left == right);
}
} // namespace tessel
