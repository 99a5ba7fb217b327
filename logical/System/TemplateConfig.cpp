/*
 * Keeps the schedule templates in memory as a map from plan type to templates and answers look-ups
 * from that map alone. InitConfig has to run first; until then each type counts as unknown. It
 * joins three flat query results by ID into the tree of templates, days and periods. Later changes
 * go through SetTemplates, which alters memory and table together and puts memory back from a copy
 * when the transaction fails. The two matching methods walk the stored templates in order and
 * answer the number of the first hit.
 */
#include "logical/System/TemplateConfig.h"

#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/TemplateDaySession.h"
#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

#include <algorithm>

namespace tessel
{
namespace
{
// No template may be numbered -1, as the cast to unsigned int would give this same value.
constexpr unsigned int kNoTemplate = 0xFFFFFFFF;
} // namespace

void CTemplateConfig::InitConfig()
{
    std::map<int, std::vector<PlanTemplate>> read;
    PlanTemplateSession::Query(read);
    // Three reads in all: a read per template and per day took some hundred queries.
    std::map<unsigned int, std::vector<TemplateDay>> days;
    std::map<unsigned int, std::vector<TemplatePeriod>> periods;
    // Without templates there is nothing to attach days or periods to, so both reads are skipped.
    if (!read.empty())
    {
        TemplateDaySession::QueryAll(days);
        TemplatePeriodSession::QueryAll(periods);
    }
    // The join follows the IDs downwards: plan.uiID selects the days, day.uiID the periods. A
    // parent without children gets an empty vector.
    for (auto& typeTemplates : read)
    {
        for (PlanTemplate& plan : typeTemplates.second)
        {
            const auto planDays = days.find(plan.uiID);
            plan.vecDays = planDays != days.end() ? planDays->second : std::vector<TemplateDay>();
            for (TemplateDay& day : plan.vecDays)
            {
                const auto dayPeriods = periods.find(day.uiID);
                day.vecPeriods = dayPeriods != periods.end() ? dayPeriods->second : std::vector<TemplatePeriod>();
            }
        }
    }
    // The database holds the types 1 to N without gaps; a type outside them is not kept.
    const int typeCount = static_cast<int>(read.size());
    m_templates.clear();
    // Stored types 1, 2 and 4 give a count of 3: type 3 is then known but has no templates, and 4
    // is left out.
    for (Plan::PlanType type = 1; type <= typeCount; ++type)
    {
        const auto found = read.find(type);
        m_templates[type] = found != read.end() ? std::move(found->second) : std::vector<PlanTemplate>();
    }
}

void CTemplateConfig::UninitConfig()
{
    m_templates.clear();
}

bool CTemplateConfig::GetTemplates(std::vector<PlanTemplate>& templates, Plan::PlanType type) const
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end())
    {
        return false;
    }
    // A copy, so the caller may edit it freely and hand it back to SetTemplates. A known type
    // without templates gives true and an empty vector.
    templates = found->second;
    return true;
}

bool CTemplateConfig::SetTemplates(const std::vector<PlanTemplate>& templates, Plan::PlanType type)
{
    const auto found = m_templates.find(type);
    // Equal sizes let the steps below use one index for both vectors.
    if (found == m_templates.end() || found->second.size() != templates.size())
    {
        return false;
    }
    std::vector<PlanTemplate>& stored = found->second;
    // The templates before the first refused one are stored, as a caller that changed several expects.
    std::size_t accepted = 0;
    // With three templates of which the second has another day count, accepted stops at 1: the
    // first is written, the third is not looked at.
    while (accepted < stored.size() && stored[accepted].iNumber == templates[accepted].iNumber &&
           stored[accepted].vecDays.size() == templates[accepted].vecDays.size())
    {
        ++accepted;
    }
    // Taken before the transaction, because the lambda changes the stored templates one by one and
    // a later one may still fail.
    const std::vector<PlanTemplate> before = stored;
    const bool written = WriteInTransaction<PlanTemplateSession>(
        [&stored, &templates, accepted]
        {
            for (std::size_t index = 0; index < accepted; ++index)
            {
                if (!stored[index].SetTemplate(templates[index]))
                {
                    return false;
                }
            }
            return true;
        });
    if (!written)
    {
        // The table kept its former rows; so does memory.
        stored = before;
        return false;
    }
    // Two empty lists count as accepted in full and give true.
    return accepted == stored.size();
}

unsigned int CTemplateConfig::GetMathedTemplate(const PlanTemplate& given, Plan::PlanType type) const
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end())
    {
        return kNoTemplate;
    }
    for (const PlanTemplate& plan : found->second)
    {
        if (plan == given)
        {
            return static_cast<unsigned int>(plan.iNumber);
        }
    }
    return kNoTemplate;
}

unsigned int CTemplateConfig::GetMathedTemplateWithPeriodSize(const PlanTemplate& given, Plan::PlanType type,
                                                              unsigned int periodCount) const
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end())
    {
        return kNoTemplate;
    }
    for (const PlanTemplate& plan : found->second)
    {
        // When several templates fit, their order in the vector decides.
        if (plan.MatchPlanTemplate(given, periodCount))
        {
            return static_cast<unsigned int>(plan.iNumber);
        }
    }
    return kNoTemplate;
}
} // namespace tessel
