#include "logical/System/PlanTemplate.h"

#include "logical/System/DatabaseSession/PlanTemplateSession.h"

namespace tessel
{
bool PlanTemplate::SetTemplate(const PlanTemplate& given)
{
    if (iNumber != given.iNumber || vecDays.size() != given.vecDays.size())
    {
        return false;
    }
    if (strName != given.strName)
    {
        if (!PlanTemplateSession::UpdateTemplateName(given.strName, uiID))
        {
            return false;
        }
        strName = given.strName;
    }
    for (std::size_t index = 0; index < vecDays.size(); ++index)
    {
        if (!vecDays[index].SetTemplateDate(given.vecDays[index]))
        {
            return false;
        }
    }
    return true;
}

bool PlanTemplate::MatchPlanTemplate(const PlanTemplate& given, unsigned int periodCount) const
{
    if (vecDays.size() != given.vecDays.size() && vecDays.size() != given.vecDays.size() + 1)
    {
        return false;
    }
    for (std::size_t index = 0; index < given.vecDays.size(); ++index)
    {
        if (!vecDays[index].MatchTemplateDate(given.vecDays[index], periodCount))
        {
            return false;
        }
    }
    return true;
}

bool operator==(const PlanTemplate& left, const PlanTemplate& right)
{
    return left.vecDays == right.vecDays;
}
} // namespace tessel
