#pragma once

#include "logical/System/PlanTemplate.h"

#include <map>
#include <vector>

namespace tessel
{
// The schedule templates of every plan type. The set of templates and days is fixed by the database: only
// names and periods change. GUI thread only.
class CTemplateConfig
{
public:
    // Loads plan types 1 to N (N: the number of types stored), each with its templates, days and periods.
    void InitConfig();
    void UninitConfig();

    // False, vector untouched, for an unknown type.
    bool GetTemplates(std::vector<PlanTemplate>& templates, Plan::PlanType type) const;
    // Stores the changed names and days in one transaction. False without writing for an unknown type or
    // another template count; false after committing the templates before the first one whose number or
    // day count differs. A failed write rolls the whole change back, in memory too, and gives false.
    bool SetTemplates(const std::vector<PlanTemplate>& templates, Plan::PlanType type);
    // The number of the first equal template (names ignored); 0xFFFFFFFF when none or for an unknown type.
    unsigned int GetMathedTemplate(const PlanTemplate& given, Plan::PlanType type) const;
    // The number of the first template that MatchPlanTemplate accepts; 0xFFFFFFFF when none.
    unsigned int GetMathedTemplateWithPeriodSize(const PlanTemplate& given, Plan::PlanType type,
                                                 unsigned int periodCount) const;

private:
    std::map<Plan::PlanType, std::vector<PlanTemplate>> m_templates;
};
} // namespace tessel
