/*
 * Drives the store of schedule templates through round trips: load a type's eleven templates,
 * change a day, save with a flag per entry, look at the rows with SQL, then Reload and load again.
 * Template indexes count from 0 while stored template numbers count from 1, and day 7 is the
 * holiday. The store is one shared instance that remembers a current schedule type. Loading
 * templates or names sets that type, and saving and matching, which take no type, work under it,
 * so a test loads before it saves or matches.
 */
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include "tests/ui/RecordSchedule/ScheduleStoreTest.h"

#include <gmock/gmock.h>

namespace Tessel::test
{
namespace
{
using OxelGUIToolkit::ScheduleData;
using OxelGUIToolkit::WeekSchedule;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

CScheduleDbMgr* Store()
{
    return CScheduleDbMgr::Instance();
}

// OnlyFlagged(12, 3) is true at index 3 and false at the other eleven; a `flagged` outside the
// range leaves the whole list false.
QList<bool> OnlyFlagged(int count, int flagged)
{
    QList<bool> flags;
    for (int i = 0; i < count; ++i)
    {
        flags.append(i == flagged);
    }
    return flags;
}

class ScheduleDbMgrTest : public CScheduleStoreTest
{
};

// A segment end is stored one second short, except an end in the day's last minute; loading adds the second
// back and never gives midnight.
TEST_F(ScheduleDbMgrTest, EndTimesAreStoredOneSecondShortAndLoadBackUnchanged)
{
    // Noon is stored as 11:59:59 and 08:30:00 as 08:29:59, while 23:59:59 lies in the last minute
    // and stays as it is.
    const struct
    {
        QTime end;
        const char* stored;
    } cases[] = {
        {QTime(12, 0, 0), "11:59:59"},
        {QTime(23, 59, 59), "23:59:59"},
        {QTime(8, 30, 0), "08:29:59"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Besides giving the templates, this load selects the recording type, under which the save
        // below writes its rows.
        QList<WeekSchedule> templates = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
        ASSERT_EQ(templates.size(), 11);
        const ScheduleData segment = Segment(QTime(6, 0, 0), c.end, 1);
        templates[3][0] = {segment};
        // A twelfth entry follows the eleven stored templates, as in the page's list of 12. It has
        // no stored row, and here it is not flagged either.
        templates.append(WeekSchedule());
        Store()->SaveTempToDatabase(templates, OnlyFlagged(templates.size(), 3));

        // Plan type 1 is recording, template number 4 is index 3, and the last argument is day 0.
        // The stored "0" is the period type of a continuous segment, which is type 1 in the
        // editor.
        EXPECT_THAT(StoredPeriods(1, 4, 0), ElementsAre(ElementsAre("06:00:00", c.stored, "0")));
        // Stands between the save and the load so that the second load is checked against what was
        // stored and not against the list just passed in.
        Reload();
        const QList<WeekSchedule> loaded = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
        ASSERT_EQ(loaded.size(), 11);
        EXPECT_THAT(loaded[3].value(0), ElementsAre(segment));
    }
}

TEST_F(ScheduleDbMgrTest, ALoadedWeekHasEveryDayAndTheHolidayOnlyWhenAsked)
{
    const QList<WeekSchedule> week = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    const QList<WeekSchedule> withHoliday = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, true);
    ASSERT_EQ(week.size(), 11);
    ASSERT_EQ(withHoliday.size(), 11);
    // Checks the keys and not only the values, because value() gives an empty day for a missing
    // key too. The holiday is key 7.
    EXPECT_THAT(week[0].keys(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(withHoliday[0].keys(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // The seed's all-day template ends at 23:59:59 as stored: its next second is midnight.
    EXPECT_THAT(week[0].value(6), ElementsAre(Segment(QTime(0, 0), QTime(23, 59, 59), 1)));
    EXPECT_THAT(week[1].value(0), ElementsAre(Segment(QTime(8, 0), QTime(20, 0), 1)));
    EXPECT_TRUE(week[1].value(5).empty());
}

// Every schedule type stores under its plan type; an event segment takes the type's event period type, a
// command segment 2 and a continuous one 0, and each loads back as it was, except that every event period
// type loads as an event segment.
TEST_F(ScheduleDbMgrTest, SegmentTypesMapToStoredPeriodTypesForEveryScheduleType)
{
    // The plan type is the schedule type plus one for 0 to 14 and for 16, but not for the rest: 15
    // is stored as 19, 17 as 16 and 19 as 21. Event period types are not unique either, since
    // types 0 and 5 both use "1". The mapping therefore has to be listed and cannot be calculated.
    const struct
    {
        int type;
        int planType;
        const char* eventPeriod;
    } cases[] = {
        {0, 1, "1"},    {1, 2, "3"},    {2, 3, "4"},    {3, 4, "5"},    {4, 5, "6"},    {5, 6, "1"},    {6, 7, "9"},
        {7, 8, "10"},   {8, 9, "11"},   {9, 10, "12"},  {10, 11, "13"}, {11, 12, "14"}, {12, 13, "15"}, {13, 14, "16"},
        {14, 15, "17"}, {15, 19, "21"}, {16, 17, "19"}, {17, 16, "18"}, {18, 18, "20"}, {19, 21, "23"}, {20, 20, "22"},
    };
    // One segment of each kind, in the order event, continuous, command, with gaps between them so
    // that the one-second shift of the ends cannot make two of them touch.
    const std::vector<ScheduleData> day = {Segment(QTime(1, 0), QTime(2, 0), 2), Segment(QTime(3, 0), QTime(4, 0), 1),
                                           Segment(QTime(5, 0), QTime(6, 0), 3)};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<CScheduleDbMgr::ScheduleType>(c.type);
        // Selects the type for the save below, which has no type parameter; the rows are then
        // expected under c.planType.
        QList<WeekSchedule> templates = Store()->LoadTempFromDatabase(type, false);
        ASSERT_EQ(templates.size(), 11);
        // Index 4 and day 2, which the SQL check finds as template number 5 and day 2.
        templates[4][2] = day;
        templates.append(WeekSchedule());
        Store()->SaveTempToDatabase(templates, OnlyFlagged(templates.size(), 4));

        EXPECT_THAT(StoredPeriods(c.planType, 5, 2),
                    ElementsAre(ElementsAre("01:00:00", "01:59:59", c.eventPeriod),
                                ElementsAre("03:00:00", "03:59:59", "0"), ElementsAre("05:00:00", "05:59:59", "2")));
        Reload();
        // Compares the full day, so the types have to come back as 2, 1 and 3 from the stored
        // event code, "0" and "2".
        EXPECT_THAT(Store()->GetTemplateDataByType(type, 4, false).value(2), ElementsAreArray(day));
    }
}

TEST_F(ScheduleDbMgrTest, AMotionEventSegmentIsStoredAsPeriodTypeThree)
{
    // Loaded with the holiday because the changed day is key 7.
    QList<WeekSchedule> templates = Store()->LoadTempFromDatabase(CScheduleDbMgr::MotionSchedule, true);
    ASSERT_EQ(templates.size(), 11);
    templates[0][7] = {Segment(QTime(9, 0), QTime(10, 0), 2)};
    templates.append(WeekSchedule());
    Store()->SaveTempToDatabase(templates, OnlyFlagged(templates.size(), 0));

    EXPECT_THAT(StoredPeriods(2, 1, 7), ElementsAre(ElementsAre("09:00:00", "09:59:59", "3")));
    Reload();
    // The holiday has to be asked for again: with false the result would have only the keys 0 to 6
    // and the day would look empty.
    EXPECT_THAT(Store()->LoadTempFromDatabase(CScheduleDbMgr::MotionSchedule, true)[0].value(7),
                ElementsAre(Segment(QTime(9, 0), QTime(10, 0), 2)));
}

TEST_F(ScheduleDbMgrTest, TwelveFlaggedEntriesWriteTheElevenTemplatesOnly)
{
    QList<WeekSchedule> templates = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    ASSERT_EQ(templates.size(), 11);
    for (int i = 0; i < templates.size(); ++i)
    {
        // Each template gets an hour of its own, index 0 from 00:00 to 00:30 and index 10 from
        // 10:00 to 10:30, so templates stored in the wrong order would show up.
        templates[i][1] = {Segment(QTime(i, 0), QTime(i, 30), 1)};
    }
    // The twelfth entry holds a segment and is flagged below, so only its position past the stored
    // templates can keep it from being written.
    templates.append(WeekSchedule{{1, {Segment(QTime(22, 0), QTime(23, 0), 3)}}});
    Store()->SaveTempToDatabase(templates,
                                QList<bool>{true, true, true, true, true, true, true, true, true, true, true, true});

    Reload();
    const QList<WeekSchedule> loaded = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    ASSERT_EQ(loaded.size(), 11);
    for (int i = 0; i < loaded.size(); ++i)
    {
        EXPECT_THAT(loaded[i].value(1), ElementsAre(Segment(QTime(i, 0), QTime(i, 30), 1))) << i;
    }
    // Counts the rows directly, which would also show a twelfth row that the load left out.
    EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM PlanTemplate WHERE PlanType = 1"),
              (std::vector<std::vector<std::string>>{{"11"}}));
}

// Unflagged entries, a flag list shorter than the templates and a day missing from an entry's map: what is
// not flagged stays, and a missing day is written empty.
TEST_F(ScheduleDbMgrTest, ShortListsWriteOnlyWhatIsFlagged)
{
    QList<WeekSchedule> templates = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    ASSERT_EQ(templates.size(), 11);
    // Removes the key itself, unlike the next line, which keeps the key and empties its day.
    templates[0].remove(3);
    // A change without a flag: the last check expects this day to still run from 08:00 to 20:00.
    templates[1][0] = {};
    templates.append(WeekSchedule());
    // One flag for twelve entries. Indexes 1 to 11 have no flag and count as not flagged, and the
    // list must not be read past its end.
    Store()->SaveTempToDatabase(templates, QList<bool>{true});

    Reload();
    const QList<WeekSchedule> loaded = Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false);
    ASSERT_EQ(loaded.size(), 11);
    EXPECT_TRUE(loaded[0].value(3).empty());
    EXPECT_THAT(loaded[0].value(2), ElementsAre(Segment(QTime(0, 0), QTime(23, 59, 59), 1)));
    EXPECT_THAT(loaded[1].value(0), ElementsAre(Segment(QTime(8, 0), QTime(20, 0), 1)));
}

TEST_F(ScheduleDbMgrTest, DefaultNamesDependOnTheScheduleType)
{
    const QStringList recording{"Day Template", "Business Day", "Event Template", "Template01",
                                "Template02",   "Template03",   "Template04",     "Template05",
                                "Template06",   "Template07",   "Template08"};
    // Without an "Event Template" the numbered names begin one place earlier: index 2 is
    // "Template01" here but "Event Template" above, and the eleven names end with "Template09"
    // instead of "Template08".
    const QStringList event{"Day Template", "Business Day", "Template01", "Template02", "Template03", "Template04",
                            "Template05",   "Template06",   "Template07", "Template08", "Template09"};
    const struct
    {
        CScheduleDbMgr::ScheduleType type;
        const QStringList& names;
    } cases[] = {
        {CScheduleDbMgr::RecordSchedule, recording},
        {CScheduleDbMgr::SnapshotSchedule, recording},
        {CScheduleDbMgr::MotionSchedule, event},
        {CScheduleDbMgr::UnattendedBaggageSchedule, event},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Store()->GetAllTemplateNames(c.type), c.names);
        // Asking for the names also switches the current type; the renaming and matching tests
        // depend on that side effect.
        EXPECT_EQ(Store()->CurrentScheduleType(), c.type);
    }
}

TEST_F(ScheduleDbMgrTest, AStoredNameReplacesItsDefaultAndRenamingStoresIt)
{
    Execute("UPDATE PlanTemplate SET TemplateName = ? WHERE PlanType = 2 AND TemplateNo = 4", {"Night"});
    // The row was changed past the store with plain SQL, so the store is reloaded before its names
    // are asked for.
    Reload();
    QStringList names = Store()->GetAllTemplateNames(CScheduleDbMgr::MotionSchedule);
    ASSERT_EQ(names.size(), 11);
    // Template number 4 in the statement is index 3 here; its neighbour at index 2 still shows the
    // default.
    EXPECT_EQ(names[3], "Night");
    EXPECT_EQ(names[2], "Template01");

    // A name outside ASCII, so the text encoding is checked on the way into the database and back.
    names[1] = QString::fromUtf8("Büro");
    names[5] = "Not flagged";
    QList<bool> flags = OnlyFlagged(names.size(), 1);
    // Saves under the motion type, which the GetAllTemplateNames call above made current; the rows
    // are therefore those of plan type 2.
    Store()->SaveTempNameToDatabase(names, flags);
    EXPECT_EQ(StoredName(2, 2), "Büro");
    // The stored name is empty although index 5 shows a name: defaults are supplied by the store
    // and are not in the row.
    EXPECT_EQ(StoredName(2, 6), "");
    // There is no Reload in between, so the save itself has to bring the names the store gives out
    // up to date.
    EXPECT_EQ(Store()->GetAllTemplateNames(CScheduleDbMgr::MotionSchedule)[1], QString::fromUtf8("Büro"));
    // Other plan types keep their names.
    EXPECT_EQ(Store()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule)[1], "Business Day");
}

TEST_F(ScheduleDbMgrTest, MatchingFindsTheStoredTemplateOrTheCustomSchedule)
{
    // Called for its side effect: GetTemplateType takes no schedule type and compares with the
    // templates of the current one.
    Store()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule);
    // 1000 is the answer when no stored template matches, which the page treats as the custom
    // schedule. A week without any day gives it too.
    EXPECT_EQ(Store()->GetTemplateType(WeekSchedule(), 8), 1000);

    const WeekSchedule businessDay = Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 1, false);
    EXPECT_EQ(Store()->GetTemplateType(businessDay, 8), 1);
    // The same template matches with the holiday key and without it.
    EXPECT_EQ(Store()->GetTemplateType(Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 1, true), 8), 1);

    // A segment that starts where it ends is no part of the schedule.
    WeekSchedule withEmpty = businessDay;
    // Day 5 of the business day is empty, so once the segment from 10:00 to 10:00 is dropped the
    // week equals the template again.
    withEmpty[5] = {Segment(QTime(10, 0), QTime(10, 0), 1)};
    EXPECT_EQ(Store()->GetTemplateType(withEmpty, 8), 1);

    WeekSchedule changed = businessDay;
    // Ends at 21:00 instead of 20:00; a difference in a single day is enough to lose the match.
    changed[0] = {Segment(QTime(8, 0), QTime(21, 0), 1)};
    EXPECT_EQ(Store()->GetTemplateType(changed, 8), 1000);

    // A ninth day is more than any stored template has.
    WeekSchedule nine = Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 1, true);
    // Key 8 is added with no segments, so it is the number of days that breaks the match and not
    // their content.
    nine[8] = {};
    EXPECT_EQ(Store()->GetTemplateType(nine, 8), 1000);

    // The week is compared under the current type: the motion templates have no business-day event week.
    WeekSchedule eventDay = Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 2, false);
    EXPECT_EQ(Store()->GetTemplateType(eventDay, 8), 2);
    Store()->GetAllTemplateNames(CScheduleDbMgr::MotionSchedule);
    // 0 is the index of the first motion template and so a match; a miss would be 1000. The same
    // week gave 2 under the recording type.
    EXPECT_EQ(Store()->GetTemplateType(eventDay, 8), 0);
}

TEST_F(ScheduleDbMgrTest, TemplateDataOutsideTheStoredTemplatesIsEmpty)
{
    // Valid indexes run from 0 to 10. Index 11, the place of the custom entry, and -1 give an
    // empty map, while the last valid index still gives its seven days.
    EXPECT_TRUE(Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 11, false).isEmpty());
    EXPECT_TRUE(Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, -1, false).isEmpty());
    EXPECT_EQ(Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 10, false).size(), 7);
}

TEST_F(ScheduleDbMgrTest, WithoutStoredTemplatesNothingIsLoadedOrWritten)
{
    // Deletes periods, then days, then templates, so that rows which refer to others go before the
    // rows they refer to.
    Execute("DELETE FROM TemplatePeriod");
    Execute("DELETE FROM TemplateDay");
    Execute("DELETE FROM PlanTemplate");
    Reload();
    EXPECT_TRUE(Store()->LoadTempFromDatabase(CScheduleDbMgr::RecordSchedule, false).isEmpty());
    // The eleven names are still there because the defaults do not depend on stored rows.
    EXPECT_EQ(Store()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule).size(), 11);
    EXPECT_EQ(Store()->GetTemplateType(WeekSchedule{{0, {Segment(QTime(0, 0), QTime(1, 0), 1)}}}, 8), 1000);
    EXPECT_TRUE(Store()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, 0, false).isEmpty());
    // The entries are flagged, yet nothing is inserted: both saves change only rows that exist,
    // and the table is still empty at the end.
    Store()->SaveTempToDatabase({WeekSchedule(), WeekSchedule()}, {true, true});
    Store()->SaveTempNameToDatabase({"A"}, {true});
    EXPECT_TRUE(StoredRows("SELECT * FROM PlanTemplate").empty());
}

TEST_F(ScheduleDbMgrTest, TheCustomScheduleCacheKeepsOneWeekPerType)
{
    const WeekSchedule week{{0, {Segment(QTime(1, 0), QTime(2, 0), 2)}}};
    // value() does not insert a missing key, so this look leaves the map's size as it was, which
    // the count at the end relies on.
    EXPECT_TRUE(Store()->m_templateMaps.value(CScheduleDbMgr::MotionSchedule).isEmpty());
    Store()->SetTemplateMap(CScheduleDbMgr::MotionSchedule, week);
    Store()->SetTemplateMap(CScheduleDbMgr::StorageServerRecordSchedule, WeekSchedule{{3, {}}});
    EXPECT_EQ(Store()->m_templateMaps.value(CScheduleDbMgr::MotionSchedule), week);
    // Setting an empty week replaces the old one but keeps the key, so the map still counts the
    // motion type and the storage server type, two in all.
    Store()->SetTemplateMap(CScheduleDbMgr::MotionSchedule, WeekSchedule());
    EXPECT_TRUE(Store()->m_templateMaps.value(CScheduleDbMgr::MotionSchedule).isEmpty());
    EXPECT_EQ(Store()->m_templateMaps.size(), 2);
}
} // namespace
} // namespace Tessel::test
