#pragma once

#include "logical/System/TemplateDay.h"

#include <string>
#include <vector>

namespace tessel
{
namespace Plan
{
// The kind of schedule a template is for, numbered from 1 without gaps.
using PlanType = int;
} // namespace Plan

// One schedule template: a number within its plan type, a name and a week of days.
struct PlanTemplate
{
    // Takes the given template's name and days. False, nothing changed, when the numbers or the day counts
    // differ; false also when a row could not be written.
    bool SetTemplate(const PlanTemplate& given);
    // Whether a device week whose days hold at most periodCount periods is this template: this template may
    // have one day more (the holiday a device week lacks); a given week without days matches.
    bool MatchPlanTemplate(const PlanTemplate& given, unsigned int periodCount) const;

    int iNumber = 0;
    std::string strName;
    std::vector<TemplateDay> vecDays;
    unsigned int uiID = 0;
};

// Pairwise equal days; the number, the name and the ID are ignored.
bool operator==(const PlanTemplate& left, const PlanTemplate& right);
inline bool operator!=(const PlanTemplate& left, const PlanTemplate& right)
{
    return !(left == right);
}
} // namespace tessel
