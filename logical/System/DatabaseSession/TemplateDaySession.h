#pragma once
// Table TemplateDay of the "System" database: one row per day of a template (ID, DayNo, PlanTemplateID).

#include <map>
#include <vector>

namespace tessel
{
struct TemplateDay;

// Static operations only.
class TemplateDaySession
{
public:
    TemplateDaySession() = delete;

    // Replaces the vector's content with the days of the template (without periods), in table order.
    static bool Query(std::vector<TemplateDay>& days, unsigned int templateID);
    // Replaces the map's content with the days of every template, by template ID, each in table order.
    static bool QueryAll(std::map<unsigned int, std::vector<TemplateDay>>& days);
};
} // namespace tessel
