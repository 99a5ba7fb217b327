/*
 * Rewrites one day's periods in table and memory, and compares days either in full or up to a
 * number of periods. The full comparison comes first in a rewrite, so an unchanged day costs no
 * query.
 */
#include "logical/System/TemplateDay.h"

#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

#include <algorithm>

namespace tessel
{
// Opens no transaction of its own: after a failed insert the removed rows come back only if the
// caller rolls back.
bool TemplateDay::SetTemplateDate(const TemplateDay& given)
{
    if (*this == given)
    {
        return true;
    }
    unsigned int maxID = 0;
    if (!TemplatePeriodSession::RemoveByDayID(uiID) || !TemplatePeriodSession::QueryMaxID(maxID))
    {
        return false;
    }
    std::vector<TemplatePeriod> periods = given.vecPeriods;
    for (TemplatePeriod& period : periods)
    {
        // With 40 as the largest ID left after the removal, the new rows get 41, 42 and so on.
        period.uiID = ++maxID;
        period.uiTemplateDayID = uiID;
        if (!TemplatePeriodSession::Insert(period))
        {
            return false;
        }
    }
    vecPeriods = std::move(periods);
    return true;
}

bool TemplateDay::MatchTemplateDate(const TemplateDay& given, unsigned int periodCount) const
{
    if (iDayNo != given.iDayNo)
    {
        return false;
    }
    const std::size_t own = vecPeriods.size();
    // With own 3 and a limit of 2, two periods are compared and the third is ignored. With own 1,
    // given 2 and a limit of 4, an equal first period still ends in false.
    const std::size_t compared = std::min<std::size_t>(own, periodCount);
    for (std::size_t index = 0; index < compared; ++index)
    {
        if (index >= given.vecPeriods.size() || vecPeriods[index] != given.vecPeriods[index])
        {
            return false;
        }
    }
    // Below the limit the given day must not hold periods that this one lacks.
    return own >= periodCount || own >= given.vecPeriods.size();
}

bool operator==(const TemplateDay& left, const TemplateDay& right)
{
    return left.iDayNo == right.iDayNo && left.vecPeriods == right.vecPeriods;
}
} // namespace tessel
