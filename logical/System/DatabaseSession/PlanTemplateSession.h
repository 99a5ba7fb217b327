#pragma once
// Table PlanTemplate of the "System" database: one row per schedule template (ID, TemplateNo, TemplateName,
// PlanType).

#include <map>
#include <string>
#include <vector>

namespace tessel
{
struct PlanTemplate;

// Static operations only.
class PlanTemplateSession
{
public:
    PlanTemplateSession() = delete;

    // Replaces the map's content: every row becomes a template without days, appended to its plan type.
    static bool Query(std::map<int, std::vector<PlanTemplate>>& templates);
    static bool UpdateTemplateName(const std::string& name, unsigned int id);
    // For a new database, when table PlanTemplate is empty: plan types 1 to 21, each with eleven templates
    // numbered 1 to 11 and unnamed (the schedule pages show their own names), each with the days 0 to 6
    // and the holiday 7. Template 1 covers every day, template 2 the working days 0 to 4 from 08:00 to
    // 20:00, and for the recording and snapshot types template 3 covers every day with event recording;
    // the others have no periods. In one transaction; true when written or already present.
    static bool InsertDefaultTemplates();
    static bool Begin();
    static bool Commit();
    static bool Rollback();
};
} // namespace tessel
