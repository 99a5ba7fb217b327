/*
 * Prepares the template database and its in-memory configuration around each test, and reads the
 * stored rows back with SQL so that tests compare them with what the store reports. SetUp fills
 * the tables before the configuration loads them, and TearDown undoes this in reverse order.
 * Reload repeats only the loading step, so a value that survives it came from the database and not
 * from memory.
 */
#include "tests/ui/RecordSchedule/ScheduleStoreTest.h"

#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"

#include <Tamber/Singleton.h>

namespace Tessel::test
{
void CScheduleStoreTest::SetUp()
{
    tessel::test::CSystemTableTest::SetUp();
    ASSERT_TRUE(tessel::PlanTemplateSession::InsertDefaultTemplates());
    Config()->InitConfig();
}

void CScheduleStoreTest::TearDown()
{
    Config()->UninitConfig();
    tessel::test::CSystemTableTest::TearDown();
}

tessel::CTemplateConfig* CScheduleStoreTest::Config()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetTemplateConfig();
}

void CScheduleStoreTest::Reload()
{
    Config()->UninitConfig();
    Config()->InitConfig();
}

std::vector<std::vector<std::string>> CScheduleStoreTest::StoredPeriods(int planType, int templateNo, int dayNo) const
{
    return StoredRows("SELECT p.BeginTime, p.EndTime, p.PeriodType FROM TemplatePeriod p "
                      "JOIN TemplateDay d ON p.TemplateDayID = d.ID JOIN PlanTemplate t ON d.PlanTemplateID = t.ID "
                      "WHERE t.PlanType = ? AND t.TemplateNo = ? AND d.DayNo = ? ORDER BY p.BeginTime",
                      {planType, templateNo, dayNo});
}

std::string CScheduleStoreTest::StoredName(int planType, int templateNo) const
{
    const auto rows = StoredRows("SELECT TemplateName FROM PlanTemplate WHERE PlanType = ? AND TemplateNo = ?",
                                 {planType, templateNo});
    // No row and several rows both give the marker, so a lost or duplicated template fails the
    // comparison instead of indexing an empty result.
    return rows.size() == 1 && !rows[0].empty() ? rows[0][0] : std::string("<missing>");
}

OxelGUIToolkit::ScheduleData Segment(const QTime& start, const QTime& end, int type)
{
    OxelGUIToolkit::ScheduleData segment;
    segment.startTime = start;
    segment.endTime = end;
    segment.segmentType = type;
    return segment;
}
} // namespace Tessel::test
