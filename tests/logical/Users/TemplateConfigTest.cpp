/*
 * Tests the storage and matching of weekly plan templates, which consist of days that hold time
 * periods. The main fixture fills three linked tables by SQL and loads them into one config
 * object; tests then edit copies of the templates, hand them to SetTemplates and compare memory
 * with the stored rows. Other tests search for the template that equals a week read from a device,
 * compare days and periods directly, or check the templates that a new database receives.
 */
#include "logical/System/TemplateConfig.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

// Builds a local time in January 2010; At(8, 0, 0) is 08:00:00 on the 2nd. The date is there only
// because time_t needs one, as periods compare by time of day.
time_t At(int hour, int minute, int second, int day = 2)
{
    struct tm fields
    {
    };
    // tm_year counts from 1900, and tm_mon stays 0 from the braces above, which means January.
    fields.tm_year = 2010 - 1900;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value makes mktime work out daylight saving itself, so the hour given is the
    // local hour that comes back.
    fields.tm_isdst = -1;
    return mktime(&fields);
}

TemplatePeriod Period(time_t begin, time_t end, int type)
{
    TemplatePeriod period;
    period.tBeginTime = begin;
    period.tEndTime = end;
    period.iPeriodType = type;
    return period;
}

// A device week or template of `days` days, each with the given periods.
PlanTemplate Week(int days, const std::vector<TemplatePeriod>& periods)
{
    PlanTemplate plan;
    for (int dayNo = 0; dayNo < days; ++dayNo)
    {
        TemplateDay day;
        day.iDayNo = dayNo;
        day.vecPeriods = periods;
        plan.vecDays.push_back(day);
    }
    return plan;
}

const TemplatePeriod kMorning = Period(At(8, 0, 0), At(11, 59, 59), 0);
const TemplatePeriod kAfternoon = Period(At(13, 0, 0), At(17, 59, 59), 1);
const TemplatePeriod kEvening = Period(At(19, 0, 0), At(23, 59, 59), 1);

// Plan type 1 with templates 1 and 2 (8 days each, template 1 with a morning every day), plan type 2 with
// template 1 (7 empty days); period IDs start at 100.
class TemplateConfigTest : public test::CSystemTableTest
{
protected:
    // Rows get predictable IDs that the tests rely on: days 1 to 8 belong to template row 1, days
    // 9 to 16 to row 2 and days 17 to 23 to row 3. The mornings take period IDs 100 to 107, one
    // for each of days 1 to 8.
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        unsigned int dayID = 0;
        unsigned int periodID = 99;
        // Row ID and number differ on purpose: the third row has ID 3 but number 1, since numbers
        // start again for plan type 2.
        const struct
        {
            unsigned int id;
            int number;
            const char* name;
            int type;
            int days;
            bool morning;
        } templates[] = {{1, 1, "Day", 1, 8, true}, {2, 2, "", 1, 8, false}, {3, 1, "Motion", 2, 7, false}};
        for (const auto& t : templates)
        {
            Execute("INSERT INTO PlanTemplate VALUES (?, ?, ?, ?)", {t.id, t.number, t.name, t.type});
            for (int dayNo = 0; dayNo < t.days; ++dayNo)
            {
                Execute("INSERT INTO TemplateDay VALUES (?, ?, ?)", {++dayID, dayNo, t.id});
                if (t.morning)
                {
                    Execute("INSERT INTO TemplatePeriod VALUES (?, '08:00:00', '11:59:59', 0, ?, 1)",
                            {++periodID, dayID});
                }
            }
        }
        // Loaded last, because the config object sees rows only when InitConfig reads them.
        m_config.InitConfig();
    }

    std::vector<PlanTemplate> Templates(Plan::PlanType type) const
    {
        std::vector<PlanTemplate> templates;
        EXPECT_TRUE(m_config.GetTemplates(templates, type));
        return templates;
    }

    std::vector<std::vector<std::string>> Periods() const
    {
        return StoredRows("SELECT ID, BeginTime, EndTime, PeriodType, TemplateDayID FROM TemplatePeriod ORDER BY ID");
    }

    CTemplateConfig m_config;
};

TEST_F(TemplateConfigTest, LoadsEveryTypeWithDaysAndPeriods)
{
    const auto recording = Templates(1);
    ASSERT_EQ(recording.size(), 2u);
    EXPECT_EQ(recording[0].iNumber, 1);
    EXPECT_EQ(recording[0].strName, "Day");
    ASSERT_EQ(recording[0].vecDays.size(), 8u);
    EXPECT_EQ(recording[0].vecDays[7].iDayNo, 7);
    ASSERT_EQ(recording[0].vecDays[3].vecPeriods.size(), 1u);
    EXPECT_EQ(recording[0].vecDays[3].vecPeriods[0], kMorning) << "times of day read back unchanged";
    EXPECT_TRUE(recording[0].vecDays[3].vecPeriods[0].bEnable);
    // Period IDs follow the days from 100, so the day at index 3 holds 103.
    EXPECT_EQ(recording[0].vecDays[3].vecPeriods[0].uiID, 103u);
    EXPECT_EQ(Templates(2).size(), 1u);

    // One element is put in beforehand to show that a failed call leaves the caller's vector
    // alone.
    std::vector<PlanTemplate> untouched(1);
    EXPECT_FALSE(m_config.GetTemplates(untouched, 3));
    EXPECT_EQ(untouched.size(), 1u);
    m_config.UninitConfig();
    EXPECT_FALSE(m_config.GetTemplates(untouched, 1));
}

TEST_F(TemplateConfigTest, TypesAreKeptFromOneToTheirCount)
{
    // Types 1, 2 and 5: three types, so 1 to 3 are kept; 3 has no templates and 5 is dropped.
    Execute("INSERT INTO PlanTemplate VALUES (9, 1, '', 5)");
    m_config.InitConfig();
    EXPECT_EQ(Templates(3).size(), 0u);
    std::vector<PlanTemplate> templates;
    EXPECT_FALSE(m_config.GetTemplates(templates, 5));
    // Adding to the earlier load instead of replacing it would give 4.
    EXPECT_EQ(Templates(1).size(), 2u) << "a second load replaces the first";
}

TEST_F(TemplateConfigTest, ANameChangeTouchesNoPeriodRow)
{
    const auto before = Periods();
    auto templates = Templates(1);
    // The apostrophe also checks that the name reaches the table intact and does not end an SQL
    // string early.
    templates[1].strName = "Night's";
    ASSERT_TRUE(m_config.SetTemplates(templates, 1));
    // Period IDs are part of the comparison, so deleting the rows and inserting equal ones under
    // new IDs would fail here.
    EXPECT_EQ(Periods(), before);
    EXPECT_THAT(StoredRows("SELECT TemplateName FROM PlanTemplate WHERE ID = 2"), ElementsAre(ElementsAre("Night's")));
    EXPECT_EQ(Templates(1)[1].strName, "Night's");
}

TEST_F(TemplateConfigTest, AChangedDayGetsNewPeriodRowsAboveTheLargestID)
{
    auto templates = Templates(1);
    // Index 1 is the day with row ID 2, whose only period is 101. The largest ID in use is 107, so
    // the new rows must be 108 and 109, and the count goes from 8 to 8 - 1 + 2 = 9.
    templates[0].vecDays[1].vecPeriods = {kAfternoon, kEvening};
    ASSERT_TRUE(m_config.SetTemplates(templates, 1));
    const auto rows = Periods();
    ASSERT_EQ(rows.size(), 9u) << "one morning replaced by two periods";
    // The neighbouring day was not edited and keeps its row 100: only the changed day is
    // rewritten.
    EXPECT_THAT(StoredRows("SELECT ID FROM TemplatePeriod WHERE TemplateDayID = 1"), ElementsAre(ElementsAre("100")));
    EXPECT_THAT(
        StoredRows("SELECT ID, BeginTime, EndTime, PeriodType FROM TemplatePeriod WHERE TemplateDayID = 2"),
        ElementsAre(ElementsAre("108", "13:00:00", "17:59:59", "1"), ElementsAre("109", "19:00:00", "23:59:59", "1")));
    const auto stored = Templates(1);
    ASSERT_EQ(stored[0].vecDays[1].vecPeriods.size(), 2u);
    // The copy in memory must carry the new row IDs at once, without another load.
    EXPECT_EQ(stored[0].vecDays[1].vecPeriods[1].uiID, 109u);
    EXPECT_EQ(stored[0].vecDays[1].vecPeriods[1].uiTemplateDayID, 2u);

    CTemplateConfig restarted;
    restarted.InitConfig();
    std::vector<PlanTemplate> reloaded;
    ASSERT_TRUE(restarted.GetTemplates(reloaded, 1));
    EXPECT_EQ(reloaded[0], templates[0]);
}

TEST_F(TemplateConfigTest, RefusalsWriteNothingOrStopAtTheRefusedTemplate)
{
    const auto before = Periods();
    auto fewer = Templates(1);
    // The list must be as long as the stored one; with one template instead of two the call is
    // refused before the new name is written.
    fewer.pop_back();
    fewer[0].strName = "changed";
    EXPECT_FALSE(m_config.SetTemplates(fewer, 1));
    EXPECT_FALSE(m_config.SetTemplates(Templates(2), 7));

    auto renumbered = Templates(1);
    // The first template carries a valid change and the second a number that does not fit.
    // Templates are handled in order, so the first is stored, its morning goes and 7 periods
    // remain, while the second keeps its empty name.
    renumbered[0].vecDays[0].vecPeriods.clear();
    renumbered[1].iNumber = 5;
    renumbered[1].strName = "never";
    EXPECT_FALSE(m_config.SetTemplates(renumbered, 1));
    EXPECT_THAT(StoredRows("SELECT TemplateName FROM PlanTemplate ORDER BY ID"),
                ElementsAre(ElementsAre("Day"), ElementsAre(""), ElementsAre("Motion")));
    EXPECT_EQ(Periods().size(), before.size() - 1) << "the template before the refused one is stored";
    // Memory follows the table even though the call as a whole returned false.
    EXPECT_TRUE(Templates(1)[0].vecDays[0].vecPeriods.empty());
}

TEST_F(TemplateConfigTest, AFailedWriteRollsBackTableAndMemory)
{
    const auto before = Periods();
    // Only a period of type 9 is refused, so the write fails partway, at a moment the test
    // chooses.
    Execute("CREATE TRIGGER Refuse BEFORE INSERT ON TemplatePeriod WHEN NEW.PeriodType = 9 "
            "BEGIN SELECT RAISE(ABORT, 'no'); END");
    auto templates = Templates(1);
    templates[0].strName = "renamed";
    // The new name and this day are acceptable; the next day triggers the failure. All three
    // changes are in one template, and none of them may remain.
    templates[0].vecDays[0].vecPeriods = {kAfternoon};
    templates[0].vecDays[1].vecPeriods = {Period(At(1, 0, 0), At(2, 0, 0), 9)};
    EXPECT_FALSE(m_config.SetTemplates(templates, 1));
    EXPECT_EQ(Periods(), before);
    EXPECT_THAT(StoredRows("SELECT TemplateName FROM PlanTemplate WHERE ID = 1"), ElementsAre(ElementsAre("Day")));
    const auto stored = Templates(1);
    EXPECT_EQ(stored[0].strName, "Day");
    EXPECT_EQ(stored[0].vecDays[0].vecPeriods[0], kMorning);
}

TEST_F(TemplateConfigTest, MatchingIgnoresNamesAndDates)
{
    // The periods lie on the 20th and 21st and the name differs, yet the times of day equal the
    // stored mornings.
    PlanTemplate week = Week(8, {Period(At(8, 0, 0, 20), At(11, 59, 59, 21), 0)});
    week.strName = "other";
    EXPECT_EQ(m_config.GetMathedTemplate(week, 1), 1u);
    EXPECT_EQ(m_config.GetMathedTemplate(Week(8, {}), 1), 2u);
    // 0xFFFFFFFF is the answer for no match, and also for a plan type without templates, as in the
    // next line.
    EXPECT_EQ(m_config.GetMathedTemplate(Week(8, {kAfternoon}), 1), 0xFFFFFFFFu);
    EXPECT_EQ(m_config.GetMathedTemplate(Week(8, {}), 9), 0xFFFFFFFFu);
    // The matching row has ID 3 and number 1, so the result is the template's number and not its
    // row ID.
    EXPECT_EQ(m_config.GetMathedTemplate(Week(7, {}), 2), 1u);
}

// A stored template may have as many days as the given week or exactly one more. Against the 8
// stored days, weeks of 7 and 8 match and a week of 6 does not.
TEST_F(TemplateConfigTest, ADeviceWeekMayLackTheHoliday)
{
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(Week(7, {kMorning}), 1, 4), 1u);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(Week(8, {kMorning}), 1, 4), 1u);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(Week(6, {kMorning}), 1, 4), 0xFFFFFFFFu);
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(PlanTemplate(), 2, 4), 0xFFFFFFFFu) << "7 days, not 1";
    EXPECT_EQ(m_config.GetMathedTemplateWithPeriodSize(Week(7, {}), 7, 4), 0xFFFFFFFFu);
}

TEST(TemplateMatchTest, DaysCompareUpToThePeriodCount)
{
    TemplateDay stored;
    stored.vecPeriods = {kMorning, kAfternoon};
    TemplateDay device = stored;
    device.vecPeriods.push_back(kEvening);
    // The device day has a third period that the stored day lacks. With a count of 4 or 3 that
    // period is compared and the days differ; with 2 or 1 only equal periods are compared, and
    // with 0 none are, so the days match.
    const struct
    {
        unsigned int k;
        bool match;
    } cases[] = {{4, false}, {3, false}, {2, true}, {1, true}, {0, true}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(stored.MatchTemplateDate(device, c.k), c.match) << c.k;
        // Weeks of a single day must give the same answers, which shows that the count is passed
        // down to the day comparison.
        PlanTemplate storedWeek;
        storedWeek.vecDays = {stored};
        PlanTemplate deviceWeek;
        deviceWeek.vecDays = {device};
        EXPECT_EQ(storedWeek.MatchPlanTemplate(deviceWeek, c.k), c.match) << c.k;
    }
    TemplateDay shorter = stored;
    shorter.vecPeriods.pop_back();
    EXPECT_FALSE(stored.MatchTemplateDate(shorter, 4)) << "a stored period the device day lacks";
    // The periods are equal, so the day number alone decides here.
    TemplateDay otherDay = stored;
    otherDay.iDayNo = 3;
    EXPECT_FALSE(stored.MatchTemplateDate(otherDay, 4));
    EXPECT_TRUE(PlanTemplate().MatchPlanTemplate(PlanTemplate(), 4));
    PlanTemplate oneDay;
    oneDay.vecDays = {stored};
    // One stored day against none is within the allowed difference of one, and no pair of days is
    // left that could differ.
    EXPECT_TRUE(oneDay.MatchPlanTemplate(PlanTemplate(), 4)) << "one day more, and a given week without days";
}

// Equality takes the period type and the clock times down to the second. Dates do not count, even
// where the end falls on an earlier date than the beginning, as in the first check.
TEST(TemplateMatchTest, PeriodsEqualByKindAndTimeOfDay)
{
    EXPECT_EQ(Period(At(8, 0, 0, 2), At(9, 0, 0, 2), 1), Period(At(8, 0, 0, 15), At(9, 0, 0, 3), 1));
    EXPECT_NE(Period(At(8, 0, 0), At(9, 0, 0), 1), Period(At(8, 0, 0), At(9, 0, 0), 2));
    EXPECT_NE(Period(At(8, 0, 0), At(9, 0, 0), 1), Period(At(8, 0, 1), At(9, 0, 0), 1));
}

class TemplateSeedTest : public test::CSystemTableTest
{
};

TEST_F(TemplateSeedTest, ANewDatabaseStartsWithElevenTemplatesPerType)
{
    ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
    const auto count = [this](const char* table)
    { return StoredRows(std::string("SELECT COUNT(*) FROM ") + table).at(0).at(0); };
    // 21 plan types with 11 templates each give 231 rows, and 8 days for each template give 1848.
    // The counts are compared as text because StoredRows returns strings.
    EXPECT_EQ(count("PlanTemplate"), "231");
    EXPECT_EQ(count("TemplateDay"), "1848");
    // A second call must report success and add nothing.
    ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
    EXPECT_EQ(count("PlanTemplate"), "231") << "written once";

    CTemplateConfig config;
    config.InitConfig();
    for (Plan::PlanType type = 1; type <= 21; ++type)
    {
        std::vector<PlanTemplate> templates;
        ASSERT_TRUE(config.GetTemplates(templates, type)) << type;
        ASSERT_EQ(templates.size(), 11u) << type;
        for (std::size_t index = 0; index < templates.size(); ++index)
        {
            EXPECT_EQ(templates[index].iNumber, static_cast<int>(index) + 1);
            ASSERT_EQ(templates[index].vecDays.size(), 8u);
            EXPECT_EQ(templates[index].vecDays[7].iDayNo, 7);
        }
    }
    std::vector<PlanTemplate> recording;
    ASSERT_TRUE(config.GetTemplates(recording, 1));
    // The first template of type 1 covers the whole day with period type 0. The 7-day week matches
    // its 8 days by the rule of one missing day.
    EXPECT_EQ(config.GetMathedTemplateWithPeriodSize(Week(7, {Period(At(0, 0, 0), At(23, 59, 59), 0)}), 1, 8), 1u);
    std::vector<PlanTemplate> motion;
    ASSERT_TRUE(config.GetTemplates(motion, 2));
    EXPECT_EQ(motion[0].vecDays[0].vecPeriods.at(0).iPeriodType, 3) << "motion events";
    // The second template has a period on the day at index 4 and none at index 5, so its days are
    // not all alike.
    EXPECT_EQ(motion[1].vecDays[4].vecPeriods.size(), 1u);
    EXPECT_TRUE(motion[1].vecDays[5].vecPeriods.empty());
}
} // namespace
} // namespace tessel
