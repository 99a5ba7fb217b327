#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/TemplatePeriodSession.h"
#include "logical/System/PlanTemplate.h"

#include <Quarro/SQLite3.h>

namespace tessel
{
namespace
{
CBaseDBConn& Conn()
{
    return *Tamber::CSingleton<CSystemDBConn>::Instance();
}

constexpr std::size_t kReservedTemplates = 11;

constexpr int kPlanTypeCount = 21;
constexpr int kTemplatesPerType = 11;
constexpr int kDaysPerTemplate = 8; // 0 to 6, then the holiday
constexpr int kWorkingDays = 5;     // days 0 to 4
constexpr int kRecordingPlan = 1;
constexpr int kSnapshotPlan = 6;
constexpr int kContinuousPeriod = 0;
constexpr int kEventRecordingPeriod = 1;

// The event kind each plan type's periods are stored with (what the schedule pages write for an event).
int EventPeriodType(int planType)
{
    if (planType == kRecordingPlan || planType == kSnapshotPlan)
    {
        return kEventRecordingPeriod;
    }
    return planType < kSnapshotPlan ? planType + 1 : planType + 2;
}

// A time of day on 2 January 2010, local time, as the schedule pages make them.
time_t TimeOfDay(int hour, int minute, int second)
{
    struct tm fields
    {
    };
    fields.tm_year = 2010 - 1900;
    fields.tm_mon = 0;
    fields.tm_mday = 2;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

struct SeedIDs
{
    unsigned int templateID = 0;
    unsigned int dayID = 0;
    unsigned int periodID = 0;
};

bool InsertPeriod(SeedIDs& ids, time_t begin, time_t end, int periodType)
{
    TemplatePeriod period;
    period.tBeginTime = begin;
    period.tEndTime = end;
    period.iPeriodType = periodType;
    period.uiID = ++ids.periodID;
    period.uiTemplateDayID = ids.dayID;
    return TemplatePeriodSession::Insert(period);
}

bool InsertDefaultRows()
{
    const time_t dayBegin = TimeOfDay(0, 0, 0);
    const time_t dayEnd = TimeOfDay(23, 59, 59);
    const time_t workBegin = TimeOfDay(8, 0, 0);
    const time_t workEnd = TimeOfDay(19, 59, 59); // 20:00 as the schedule pages store an end
    SeedIDs ids;
    for (int planType = 1; planType <= kPlanTypeCount; ++planType)
    {
        const bool recording = planType == kRecordingPlan || planType == kSnapshotPlan;
        const int allDayType = recording ? kContinuousPeriod : EventPeriodType(planType);
        for (int number = 1; number <= kTemplatesPerType; ++number)
        {
            ++ids.templateID;
            if (!Conn().Execute("INSERT INTO PlanTemplate (ID, TemplateNo, TemplateName, PlanType) VALUES (?, ?, ?, ?)",
                                {ids.templateID, number, "", planType}))
            {
                return false;
            }
            for (int dayNo = 0; dayNo < kDaysPerTemplate; ++dayNo)
            {
                ++ids.dayID;
                if (!Conn().Execute("INSERT INTO TemplateDay (ID, DayNo, PlanTemplateID) VALUES (?, ?, ?)",
                                    {ids.dayID, dayNo, ids.templateID}))
                {
                    return false;
                }
                bool written = true;
                if (number == 1)
                {
                    written = InsertPeriod(ids, dayBegin, dayEnd, allDayType);
                }
                else if (number == 2 && dayNo < kWorkingDays)
                {
                    written = InsertPeriod(ids, workBegin, workEnd, allDayType);
                }
                else if (number == 3 && recording)
                {
                    written = InsertPeriod(ids, dayBegin, dayEnd, kEventRecordingPeriod);
                }
                if (!written)
                {
                    return false;
                }
            }
        }
    }
    return true;
}
} // namespace

bool PlanTemplateSession::Query(std::map<int, std::vector<PlanTemplate>>& templates)
{
    templates.clear();
    return Conn().ForEachRow("SELECT * FROM PlanTemplate", {},
                             [&templates](const Quarro::CSQLite3Recordset& row)
                             {
                                 PlanTemplate plan;
                                 plan.uiID = static_cast<unsigned int>(row.GetInt(0));
                                 plan.iNumber = row.GetInt(1);
                                 plan.strName = row.GetString(2);
                                 const auto inserted = templates.try_emplace(row.GetInt(3));
                                 if (inserted.second)
                                 {
                                     inserted.first->second.reserve(kReservedTemplates);
                                 }
                                 inserted.first->second.push_back(plan);
                             });
}

bool PlanTemplateSession::UpdateTemplateName(const std::string& name, unsigned int id)
{
    return Conn().Execute("UPDATE PlanTemplate SET TemplateName = ? WHERE ID = ?", {name, id});
}

bool PlanTemplateSession::InsertDefaultTemplates()
{
    bool present = true;
    if (!Conn().ForEachRow("SELECT COUNT(*) FROM PlanTemplate", {},
                           [&present](const Quarro::CSQLite3Recordset& row) { present = row.GetInt(0) > 0; }))
    {
        return false;
    }
    return present || WriteInTransaction<PlanTemplateSession>(InsertDefaultRows);
}

bool PlanTemplateSession::Begin()
{
    return Conn().Begin();
}

bool PlanTemplateSession::Commit()
{
    return Conn().Commit();
}

bool PlanTemplateSession::Rollback()
{
    return Conn().Rollback();
}
} // namespace tessel
