#pragma once
// Table TemplateDay of the "System" database: one row per day of a template (ID, DayNo, PlanTemplateID).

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
};
} // namespace tessel
