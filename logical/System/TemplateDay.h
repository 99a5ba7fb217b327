#pragma once

#include "logical/System/TemplatePeriod.h"

#include <vector>

namespace tessel
{
// One day of a schedule template: a day of the week (0 to 6) or the holiday (7).
struct TemplateDay
{
    // Rewrites this day's period rows when the given day differs (new IDs above the largest stored one);
    // the periods in memory then are the given ones. False when a row could not be written (memory keeps
    // the former periods).
    bool SetTemplateDate(const TemplateDay& given);
    // Equal day number, the first min(n, k) periods present in the given day and equal, and then n at
    // least k or at least the given day's period count (n: this day's period count).
    bool MatchTemplateDate(const TemplateDay& given, unsigned int periodCount) const;

    int iDayNo = 0;
    std::vector<TemplatePeriod> vecPeriods;
    unsigned int uiID = 0;
    unsigned int uiPlanTemplateID = 0;
};

// Equal day number and pairwise equal periods; the IDs are ignored.
bool operator==(const TemplateDay& left, const TemplateDay& right);
inline bool operator!=(const TemplateDay& left, const TemplateDay& right)
{
    return !(left == right);
}
} // namespace tessel
