// The people counting page over a real group tree: its start-up state in both languages, the ranges and date
// formats, the parameter messages, the slot grid, the series by mode and statistic, the legend, the table, the
// bar chart's least bars and the CSV export.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsPageFixture.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/CountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDialog.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"
#include "ui_PeopleCountingUi.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tessel::test
{
namespace
{
using Tessel::CPeopleCountingDlg;
using Tessel::PeopleCountingModelType;
using Tessel::PeopleCountingResultStruct;
using ::testing::ElementsAre;

// The record is zeroed first, so each field that is not set here, minutes and seconds included,
// reads as 0. The date is not checked: the grid test passes hour 24, month 0 and 30 February
// through here on purpose.
tagDAXO_PDC_RECORD Record(int year, int month, int day, int hour, std::uint32_t entered, std::uint32_t exited)
{
    tagDAXO_PDC_RECORD record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.struStartTime.wYear = static_cast<unsigned short>(year);
    record.struStartTime.byMonth = static_cast<unsigned char>(month);
    record.struStartTime.byDay = static_cast<unsigned char>(day);
    record.struStartTime.byHour = static_cast<unsigned char>(hour);
    record.dwEnterNum = entered;
    record.dwLeaveNum = exited;
    return record;
}

// The tests pass 0xFFFFFFFF as the group when they count by camera, and the real group ID when
// they sum a group. The begin time should come from Begin() for the same date as the records,
// since a two-date chart has to tell its two results apart.
PeopleCountingResultStruct Result(unsigned int group, unsigned int camera, long begin,
                                  std::initializer_list<tagDAXO_PDC_RECORD> records)
{
    PeopleCountingResultStruct result;
    result.uiGroupID = group;
    result.uiCameraID = camera;
    result.llBeginTime = begin;
    result.struData.vecData = records;
    return result;
}
} // namespace

// Wraps the page's form and camera model in short helpers. They all work through m_page, so a test
// has to call MakePage() before any of them, and before reading a begin time in particular.
class CPeopleCountingPageTest : public CStatisticsPageTest<CPeopleCountingDlg>
{
protected:
    void MakePage(bool smart = true) { MakeThePage(smart); }

    Ui::PeopleCountingUi& Form() { return *m_page->GetUi(); }

    // Report type and statistic are chosen by the value stored in the entry, not by its row. A
    // value the combo does not hold makes findData return -1, which clears the selection instead
    // of failing.
    void Choose(int reportType, int statistic, const QDate& one, const QDate& two = QDate())
    {
        Form().m_pComboReportType->setCurrentIndex(Form().m_pComboReportType->findData(reportType));
        Form().m_pComboStatisticsType->setCurrentIndex(Form().m_pComboStatisticsType->findData(statistic));
        Form().m_pDateTimeBeginOne->setDate(one);
        // A default QDate is invalid, so leaving out the second date keeps whatever the page
        // already shows there, either its start-up value or one from an earlier call.
        if (two.isValid())
        {
            Form().m_pDateTimeBeginTwo->setDate(two);
        }
    }

    // Ticks the cameras of these rows of the office group (the group row for -1).
    void Tick(std::initializer_list<int> rows)
    {
        // Ticks add up, because nothing here unticks a row: Tick({0}) followed by Tick({1}) leaves
        // two cameras checked. A test that needs none checked calls ResetCheckState() on the
        // model.
        Tessel::CPeopleCountingCameraModel* model = m_page->GetCameraModel();
        const QModelIndex group = model->index(0, 0);
        for (int row : rows)
        {
            model->setData(row < 0 ? group : model->index(row, 0, group), Qt::Checked, Qt::CheckStateRole);
        }
    }

    // GetSearchTime also leaves its range in the page, so the order of calls matters: the date
    // asked for last is the one in force when ProcessShowData runs.
    long Begin(const QDate& date)
    {
        long begin = 0;
        long end = 0;
        int type = 0;
        m_page->GetSearchTime(begin, end, type, date);
        return begin;
    }

    // Reads the cells as the table shows them, so the comparisons cover the number format as well
    // as the value. The first cell is the time slot, the others are the series in order.
    QStringList Row(int row)
    {
        QStringList cells;
        for (int column = 0; column < Form().m_pTableViewData->columnCount(); ++column)
        {
            cells << Form().m_pTableViewData->GetText(row, column);
        }
        return cells;
    }
};

TEST_F(CPeopleCountingPageTest, ThePageStartsInModeThreeWithYesterdayAndTodayAndAnEmptyBarChart)
{
    MakePage();
    Ui::PeopleCountingUi& form = Form();
    EXPECT_EQ(form.m_pComboCountType->count(), 2);
    EXPECT_EQ(form.m_pComboCountType->itemText(0), QStringLiteral("SingleChannelMutiTime"));
    EXPECT_EQ(form.m_pComboCountType->itemText(1), QStringLiteral("SingleChannelSingleTime"));
    // The stored value is the mode number and differs from the row: mode 3 sits in row 0 here.
    EXPECT_EQ(form.m_pComboCountType->currentData().toInt(), 3);
    // isHidden() reports an explicit hide and works although the page is not shown; isVisible()
    // would be false for both states.
    EXPECT_FALSE(form.m_pDateTimeBeginTwo->isHidden());
    EXPECT_EQ(form.m_pDateTimeBeginOne->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(form.m_pDateTimeBeginTwo->date(), QDate::currentDate());
    EXPECT_EQ(form.m_pDateTimeBeginOne->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QStringList reports;
    for (int i = 0; i < form.m_pComboReportType->count(); ++i)
    {
        reports << form.m_pComboReportType->itemText(i);
    }
    EXPECT_EQ(reports, QStringList({"Daily Report", "Weekly Report", "Monthly Report", "Annual Report"}));
    EXPECT_EQ(form.m_pComboStatisticsType->itemText(2), QStringLiteral("Enter&Exit"));
    EXPECT_EQ(form.m_pTableViewData->columnCount(), 3);
    EXPECT_EQ(form.m_pTableViewData->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));
    EXPECT_EQ(form.m_pTableViewData->columnWidth(0), 140);
    EXPECT_EQ(form.stackedWidget->currentIndex(), 0);
    EXPECT_EQ(form.m_pPageBarChart->GetYAxisScale().back(), 100);
    // The empty chart already has the daily report's 24 hour slots before any search.
    EXPECT_EQ(form.m_pPageBarChart->GetData()->m_vecXItems.size(), 24u);
    EXPECT_EQ(form.m_pPageBarChart->GetColorList(),
              (std::vector<int>{0x67F278, 0x67A8FF, 0x67F2FF, 0x67A878, 0x67F2C8}));
    EXPECT_EQ(m_page->GetCameraModel()->GetModelType(), Tessel::SingleChannelMutiTime);
    // The tree's count type is 1 in this camera mode; the test in Chinese expects 0 once the group
    // mode is chosen.
    EXPECT_EQ(form.pCameraTreeView->m_nCountNodeType, 1);

    // Report types change only how the dates show.
    const struct
    {
        int type;
        // The week comes after the year, so its full date format has to be put back, not just left
        // alone.
        const char* format;
    } formats[] = {{3, "yyyy-MM"}, {4, "yyyy"}, {2, "yyyy-MM-dd"}, {1, "yyyy-MM-dd"}};
    // Kept to show that a coarser format such as "yyyy" hides the month and day without altering
    // the date underneath.
    const QDate one = form.m_pDateTimeBeginOne->date();
    for (const auto& row : formats)
    {
        form.m_pComboReportType->setCurrentIndex(form.m_pComboReportType->findData(row.type));
        EXPECT_EQ(form.m_pDateTimeBeginTwo->displayFormat(), QString::fromLatin1(row.format));
        EXPECT_EQ(form.m_pDateTimeBeginOne->date(), one);
    }
    // The second mode hides the second date.
    form.m_pComboCountType->setCurrentIndex(1);
    EXPECT_TRUE(form.m_pDateTimeBeginTwo->isHidden());
    EXPECT_TRUE(form.m_pLabelBeginTimeTwo->isHidden());
    EXPECT_EQ(m_page->GetCameraModel()->GetModelType(), Tessel::SingleChannelSingleTime);
}

TEST_F(CPeopleCountingPageTest, InChineseTheFiveModesStartAtModeOneWithoutTheSecondDate)
{
    // The language has to be saved and then read in by Init() before the page is made, as the page
    // fills its mode list when it is built.
    ASSERT_TRUE(OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
        Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false));
    OxelGUIToolkit::CUiSingleton<Tessel::CClientPropertyMgr>::Instance()->Init();
    ASSERT_EQ(OxelGUIToolkit::CUiSingleton<Tessel::CClientPropertyMgr>::Instance()->GetCurrentLanguage(), 1);
    MakePage();
    std::vector<int> modes;
    for (int i = 0; i < Form().m_pComboCountType->count(); ++i)
    {
        modes.push_back(Form().m_pComboCountType->itemData(i).toInt());
    }
    // Mode 5 stands before mode 4, so rows and mode numbers do not run in step. Code that wants a
    // certain mode should look it up by its value.
    EXPECT_THAT(modes, ElementsAre(1, 2, 3, 5, 4));
    EXPECT_EQ(m_page->GetCameraModel()->GetModelType(), Tessel::MutiChannelSingleTime);
    EXPECT_TRUE(Form().m_pDateTimeBeginTwo->isHidden());
    // Row 1 is mode 2 in this list, the group mode, while the same row in the two-entry list of
    // the other language is one camera with one date.
    Form().m_pComboCountType->setCurrentIndex(1);
    EXPECT_EQ(Form().pCameraTreeView->m_nCountNodeType, 0);
    EXPECT_EQ(m_page->GetCameraModel()->GetModelType(), Tessel::MutiGroupSingleTime);
}

TEST_F(CPeopleCountingPageTest, RangesFollowTheReportTypeAndTheParametersRefuseWithTheirMessages)
{
    MakePage();
    struct Range
    {
        int type;
        QDate date;
        QDate first;
        QDate last;
    };
    // Weeks run from Monday to Sunday: 5 May 2024 is a Sunday and closes the week that began on 29
    // April, and that Monday gives the same range. February ends on the 29th in 2024 and on the
    // 28th in 2023.
    const Range ranges[] = {
        {1, QDate(2024, 5, 1), QDate(2024, 5, 1), QDate(2024, 5, 1)},
        {2, QDate(2024, 5, 5), QDate(2024, 4, 29), QDate(2024, 5, 5)},
        {2, QDate(2024, 4, 29), QDate(2024, 4, 29), QDate(2024, 5, 5)},
        {3, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {3, QDate(2023, 2, 10), QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {4, QDate(2023, 7, 7), QDate(2023, 1, 1), QDate(2023, 12, 31)},
    };
    for (const Range& range : ranges)
    {
        SCOPED_TRACE((range.date.toString() + " " + QString::number(range.type)).toStdString());
        Choose(range.type, 0, range.date);
        ExpectSearchTime(range.type, range.date, range.first, range.last);
    }

    // No camera; two dates in one week; both with their messages and no search.
    Choose(1, 0, QDate(2024, 5, 1), QDate(2024, 5, 3));
    Form().m_pBtnSearch->click();
    // 1 and 3 May 2024 are different days but share the week of 29 April, so the same dates that
    // pass as a daily search collide as a weekly one.
    Choose(2, 0, QDate(2024, 5, 1), QDate(2024, 5, 3));
    // Without a ticked camera the second click would give the camera message again and not reach
    // the comparison of the dates.
    Tick({0});
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("There is not a camera to search."),
                                           QStringLiteral("Times should not be same in mutile time search.")));
    // Too many cameras refuse without a message.
    VistrelSim::Reset();
    Choose(1, 0, QDate(2024, 5, 1), QDate(2024, 5, 3));
    // The first camera is still ticked, which makes two in a mode that takes one. The dates are
    // back to two different days, so they cannot be the cause of the refusal.
    Tick({1});
    tessel::CameraStruct camera;
    QVector<long> begins;
    QVector<long> ends;
    int type = 0;
    QList<QString> names;
    EXPECT_FALSE(m_page->GetSearchParam(camera, begins, ends, type, names));
    EXPECT_TRUE(NoticeTexts().empty());
    // No group in the group forms.
    unsigned int group = 0;
    m_page->GetCameraModel()->ResetCheckState();
    EXPECT_FALSE(m_page->GetSearchParam(group, begins, ends, type, names));
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("There is not a group to search.")));
}

// Feeds raw records to ProcessShowData, which replaces them in place with one record per slot. The
// table of cases covers each report type with records at the edges of its range and just outside
// them.
TEST_F(CPeopleCountingPageTest, TheSlotGridPlacesRecordsByHourWeekdayDayOrMonthAndDropsTheRest)
{
    MakePage();
    struct Row
    {
        const char* name;
        int type;
        QDate date;
        std::vector<tagDAXO_PDC_RECORD> records;
        std::vector<std::pair<int, std::uint32_t>> entered; // slot, entered; every other slot 0
        int slotCount;
    };
    // Hours start at 0 and serve as the slot as they are. Months and days start at 1, so month 12
    // lands in slot 11 and day 30 in slot 29. Weekdays count from Monday as slot 0; 30 February
    // has no weekday and so no slot.
    const std::vector<Row> rows = {
        {"hours 8 and 9, a repeated hour keeps the later, 24 dropped",
         1,
         QDate(2024, 5, 1),
         {Record(2024, 5, 1, 8, 5, 1), Record(2024, 5, 1, 9, 7, 2), Record(2024, 5, 1, 9, 11, 3),
          Record(2024, 5, 1, 24, 99, 9)},
         {{8, 5}, {9, 11}},
         24},
        {"a Monday in slot 0, a Sunday in slot 6, an impossible date dropped",
         2,
         QDate(2024, 5, 1),
         {Record(2024, 4, 29, 0, 3, 0), Record(2024, 5, 5, 0, 4, 0), Record(2024, 2, 30, 0, 9, 0)},
         {{0, 3}, {6, 4}},
         7},
        {"month 0 and month 13 dropped",
         4,
         QDate(2024, 5, 1),
         {Record(2024, 0, 1, 0, 9, 0), Record(2024, 13, 1, 0, 9, 0), Record(2024, 12, 1, 0, 6, 0)},
         {{11, 6}},
         12},
        {"day 0 and a day past April dropped",
         3,
         QDate(2024, 4, 10),
         {Record(2024, 4, 0, 0, 9, 0), Record(2024, 4, 31, 0, 9, 0), Record(2024, 4, 30, 0, 8, 0)},
         {{29, 8}},
         30},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Both dates in the month: the grid of a two-date mode takes the longer of their months.
        Choose(row.type, 0, row.date, row.date);
        // The result is dropped on purpose: the call is made for the range it leaves in the page,
        // over which the next step lays its grid.
        Begin(row.date);
        PeopleCountingResultStruct result;
        result.struData.vecData = QVector<tagDAXO_PDC_RECORD>(row.records.begin(), row.records.end());
        m_page->ProcessShowData(result);
        // The size must hold before the loop, because at() with an index past the end would stop
        // the whole run.
        ASSERT_EQ(result.struData.vecData.size(), row.slotCount);
        for (int slot = 0; slot < row.slotCount; ++slot)
        {
            std::uint32_t expected = 0;
            for (const auto& pair : row.entered)
            {
                // Slots not listed keep 0, so a record that should have been dropped but landed in
                // some other slot fails there.
                expected = pair.first == slot ? pair.second : expected;
            }
            EXPECT_EQ(result.struData.vecData.at(slot).dwEnterNum, expected) << "slot " << slot;
        }
    }
}

TEST_F(CPeopleCountingPageTest, SeriesLegendAndTableFollowTheModeAndTheStatistic)
{
    MakePage();
    const unsigned int one = m_cameras[0]->GetID();
    const unsigned int two = m_cameras[1]->GetID();
    const unsigned int three = m_cameras[2]->GetID();
    const unsigned int office = m_office->GetID();
    const QDate first(2024, 5, 1);
    const QDate second(2024, 5, 2);

    // Mode 3, "Enter&Exit": entered and exited of date one, then of date two.
    Choose(1, 2, first, second);
    Tick({0});
    // Date two is handed over first, yet the series below start with date one: their order comes
    // from the dates and not from the order of the results.
    QVector<PeopleCountingResultStruct> results = {
        Result(0xFFFFFFFFu, one, Begin(second), {Record(2024, 5, 2, 10, 30, 20)}),
        Result(0xFFFFFFFFu, one, Begin(first), {Record(2024, 5, 1, 8, 5, 1)}),
    };
    for (PeopleCountingResultStruct& result : results)
    {
        // Each result has to be laid on the grid before the chart is drawn, since the series are
        // read by slot number and not by record.
        m_page->ProcessShowData(result);
    }
    m_page->ShowBarCurveChart(results, Tessel::SingleChannelMutiTime);
    // Fetched once and read again after each later drawing, so the test relies on the chart
    // refilling this object and not replacing it.
    const Express::CMultiBarChartData* bars = m_page->GetUi()->m_pPageBarChart->GetBarData();
    ASSERT_EQ(bars->m_vecBarItems.size(), 4u);
    // Items 0 and 1 are entered and exited of 1 May at hour 8, items 2 and 3 the same pair of 2
    // May at hour 10. The four counts differ, so swapped series would show.
    EXPECT_EQ(bars->m_vecBarItems[0].vecValues[8], 5);
    EXPECT_EQ(bars->m_vecBarItems[1].vecValues[8], 1);
    EXPECT_EQ(bars->m_vecBarItems[2].vecValues[10], 30);
    EXPECT_EQ(bars->m_vecBarItems[3].vecValues[10], 20);
    EXPECT_DOUBLE_EQ(bars->m_vecBarItems[3].vecValues[0], 0.1); // nothing counted still shows a bar
    const QString name = Form().m_pLabelTitleOne->text();
    // Only the end is compared, because the title opens with the camera's name.
    EXPECT_TRUE(name.endsWith(QStringLiteral(" Time2024-05-01 People Entered"))) << name.toStdString();
    EXPECT_TRUE(Form().m_pLabelTitleFour->text().endsWith(QStringLiteral(" Time2024-05-02 People Exited")));
    EXPECT_FALSE(Form().m_pLabelTitleFour->isHidden());
    EXPECT_EQ(Form().m_pTableViewData->columnCount(), 5);
    EXPECT_EQ(Form().m_pTableViewData->rowCount(), 24);
    // The table shows a plain 0 for date two, where the chart holds 0.1: the least bar belongs to
    // the drawing and must not leak into the figures.
    EXPECT_EQ(Row(8), QStringList({"08:00-09:00", "5", "1", "0", "0"}));
    EXPECT_EQ(Row(23).first(), QStringLiteral("23:00-24:00"));
    EXPECT_EQ(m_page->GetHeaderLabels().size(), 5);
    // The time column was 140 wide with the three columns at start-up and gives way to 120 now
    // that there are five.
    EXPECT_EQ(Form().m_pTableViewData->columnWidth(0), 120);
    EXPECT_EQ(Form().m_pTableViewData->columnWidth(4), 220);

    // Mode 5 with "Enter": one series; a later search of two titles hides entries three and four.
    Choose(1, 0, first);
    results = {Result(0xFFFFFFFFu, one, Begin(first), {Record(2024, 5, 1, 3, 1000000, 0)})};
    m_page->ProcessShowData(results[0]);
    // The mode is taken from the argument: the page's own combo still stands at mode 3 throughout
    // this test.
    m_page->ShowBarCurveChart(results, Tessel::SingleChannelSingleTime);
    EXPECT_TRUE(Form().m_pLabelTitleTwo->isHidden());
    EXPECT_TRUE(Form().m_pLabelColorFour->isHidden());
    EXPECT_EQ(Row(3), QStringList({"03:00-04:00", "1000000"}));
    // An empty list means no fixed scale was set, as there is a count above 0; the 0 to 100 scale
    // is for a chart without counts.
    EXPECT_EQ(Form().m_pPageBarChart->GetYAxisScale(), std::vector<double>());

    // Mode 1, "Enter&Exit" summed: two cameras, the second found nothing.
    Tick({1});
    Choose(1, 2, first);
    results = {Result(0xFFFFFFFFu, one, Begin(first), {Record(2024, 5, 1, 6, 4, 3)})};
    m_page->ProcessShowData(results[0]);
    m_page->ShowBarCurveChart(results, Tessel::MutiChannelSingleTime);
    ASSERT_EQ(bars->m_vecBarItems.size(), 2u);
    // In this mode "Enter&Exit" is one figure per camera, 4 entered plus 3 exited, and not two
    // series.
    EXPECT_EQ(bars->m_vecBarItems[0].vecValues[6], 7);
    // The second camera has no result at all but still gets a full series of 24 slots, because the
    // series follow the ticked cameras.
    EXPECT_EQ(bars->m_vecBarItems[1].vecValues.size(), 24u);
    EXPECT_FALSE(Form().m_pLabelTitleTwo->isHidden());
    EXPECT_TRUE(Form().m_pLabelTitleThree->isHidden());
    EXPECT_EQ(Row(6), QStringList({"06:00-07:00", "7", "0"}));

    // Mode 2: the group's three cameras summed per slot.
    Tick({-1});
    Choose(1, 0, first);
    // The counts 1, 2 and 4 add up to 7, and leaving out a camera or adding one twice would give a
    // different sum.
    results = {Result(office, one, Begin(first), {Record(2024, 5, 1, 6, 1, 0)}),
               Result(office, two, Begin(first), {Record(2024, 5, 1, 6, 2, 0)}),
               Result(office, three, Begin(first), {Record(2024, 5, 1, 6, 4, 0)})};
    for (PeopleCountingResultStruct& result : results)
    {
        m_page->ProcessShowData(result);
    }
    m_page->ShowBarCurveChart(results, Tessel::MutiGroupSingleTime);
    ASSERT_EQ(bars->m_vecBarItems.size(), 1u);
    EXPECT_EQ(bars->m_vecBarItems[0].vecValues[6], 7);
    EXPECT_TRUE(Form().m_pLabelTitleOne->text().startsWith(QStringLiteral("Office Time")));

    // Every value 0: the bar chart's scale is 0 to 100 and every bar 0.1.
    results = {Result(office, one, Begin(first), {})};
    m_page->ProcessShowData(results[0]);
    m_page->ShowBarCurveChart(results, Tessel::MutiGroupSingleTime);
    EXPECT_EQ(Form().m_pPageBarChart->GetYAxisScale().front(), 0);
    EXPECT_EQ(Form().m_pPageBarChart->GetYAxisScale().back(), 100);
    EXPECT_DOUBLE_EQ(bars->m_vecBarItems[0].vecValues[12], 0.1);
}

// February 2023 has 28 days and March 31, and both share one table, so the longer month sets the
// number of rows.
TEST_F(CPeopleCountingPageTest, AMonthlySearchOverFebruaryAndMarchHasThirtyOneRows)
{
    MakePage();
    const unsigned int one = m_cameras[0]->GetID();
    Choose(3, 0, QDate(2023, 2, 10), QDate(2023, 3, 10));
    Tick({0});
    QVector<PeopleCountingResultStruct> results = {
        Result(0xFFFFFFFFu, one, Begin(QDate(2023, 2, 10)), {Record(2023, 2, 28, 0, 8, 0)}),
        Result(0xFFFFFFFFu, one, Begin(QDate(2023, 3, 10)), {Record(2023, 3, 31, 0, 9, 0)}),
    };
    for (PeopleCountingResultStruct& result : results)
    {
        m_page->ProcessShowData(result);
    }
    m_page->ShowBarCurveChart(results, Tessel::SingleChannelMutiTime);
    EXPECT_EQ(Form().m_pTableViewData->rowCount(), 31);
    EXPECT_EQ(Form().m_pPageBarChart->GetData()->m_vecXItems.size(), 31u);
    // Row 27 is day 28, as rows start at 0. February's last count stands in the first date's
    // column, and the rows after it hold 0 there.
    EXPECT_EQ(Row(27), QStringList({"28", "8", "0"}));
    EXPECT_EQ(Row(30), QStringList({"31", "0", "9"}));
}

// March as the first date and February as the second: the search's range ends on February, and March keeps its
// last three days in the grid, the chart and the table.
TEST_F(CPeopleCountingPageTest, AMonthlySearchOverMarchThenFebruaryKeepsTheEndOfMarch)
{
    MakePage();
    // Picked by its stored value, since the row of a mode depends on the language.
    Form().m_pComboCountType->setCurrentIndex(
        Form().m_pComboCountType->findData(static_cast<int>(Tessel::SingleChannelMutiTime)));
    const unsigned int one = m_cameras[0]->GetID();
    const QDate march(2023, 3, 10);
    const QDate february(2023, 2, 10);
    Choose(3, 0, march, february);
    Tick({0});
    // As the search leaves it: the second date's range last.
    const long marchBegin = Begin(march);
    const long februaryBegin = Begin(february);
    QVector<PeopleCountingResultStruct> results = {
        Result(0xFFFFFFFFu, one, marchBegin, {Record(2023, 3, 29, 0, 7, 0), Record(2023, 3, 31, 0, 9, 0)}),
        Result(0xFFFFFFFFu, one, februaryBegin, {Record(2023, 2, 28, 0, 8, 0)}),
    };
    for (PeopleCountingResultStruct& result : results)
    {
        m_page->ProcessShowData(result);
        // Both results get 31 slots, February's too, so the two series line up slot by slot.
        EXPECT_EQ(result.struData.vecData.size(), 31);
    }
    m_page->ShowBarCurveChart(results, Tessel::SingleChannelMutiTime);
    EXPECT_EQ(Form().m_pTableViewData->rowCount(), 31);
    EXPECT_EQ(Form().m_pPageBarChart->GetData()->m_vecXItems.size(), 31u);
    // The columns follow the dates as entered, not the calendar: March is first with 0 on the
    // 28th, then February with 8.
    EXPECT_EQ(Row(27), QStringList({"28", "0", "8"}));
    EXPECT_EQ(Row(28), QStringList({"29", "7", "0"}));
    EXPECT_EQ(Row(30), QStringList({"31", "9", "0"}));
}

TEST_F(CPeopleCountingPageTest, TheExportWritesTheHeaderAndEveryRowThenSaysSo)
{
    MakePage();
    // Nothing has been searched yet, so the export stops at its message; no answer for the file
    // dialog is needed at this point.
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("There is no data to be exported.")));

    const unsigned int one = m_cameras[0]->GetID();
    const QDate first(2024, 5, 1);
    Form().m_pComboCountType->setCurrentIndex(1); // one camera, one date
    Choose(1, 0, first);
    Tick({0});
    QVector<PeopleCountingResultStruct> results = {
        Result(0xFFFFFFFFu, one, Begin(first), {Record(2024, 5, 1, 9, 12, 0)})};
    m_page->ProcessShowData(results[0]);
    m_page->ShowBarCurveChart(results, Tessel::SingleChannelSingleTime);

    const QString path = QString::fromStdString(AppFolder()) + "/counts.csv";
    QStringList proposed;
    // Stands in for the file dialog: it answers with this path and gathers the names the page
    // proposes, one for each export.
    AnswerTheExportWith(path, QStringLiteral("Export PeopleCounting Data"), proposed);
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    QStringList lines = ExportedLines(path);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Time,")));
    EXPECT_EQ(lines[0].count(QLatin1Char(',')), 1);
    EXPECT_EQ(lines[10], QStringLiteral("09:00-10:00,12"));
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("Backup successful.")));
    // A daily report proposes a single date; the weekly names below carry the first and last day
    // of the range.
    EXPECT_EQ(proposed.last(), QStringLiteral("Daily Report_20240501"));

    // A new date one without a new search: the first export still names the searched range, the next the new one.
    Form().m_pComboReportType->setCurrentIndex(Form().m_pComboReportType->findData(2));
    Form().m_pDateTimeBeginOne->setDate(QDate(2024, 5, 8));
    Form().m_pBtnExport->click();
    Form().m_pBtnExport->click();
    ASSERT_EQ(proposed.size(), 3);
    // The report name already follows the combo while the dates are still those of the daily
    // search, so the same day appears twice. That export then takes up the new range: 8 May 2024
    // is a Wednesday, in the week from 6 to 12 May.
    EXPECT_EQ(proposed[1], QStringLiteral("Weekly Report_20240501_20240501"));
    EXPECT_EQ(proposed[2], QStringLiteral("Weekly Report_20240506_20240512"));

    // A file that cannot be written is not reported as a backup.
    VistrelSim::Reset();
    // Replaces the earlier answer with a path under /proc, where no file can be created, so
    // opening it fails whatever rights the test runs with.
    CPeopleCountingDlg::SetFileDialogHook([](const QString&, const QString&, const QString&)
                                          { return QStringLiteral("/proc/no-such-folder/counts.csv"); });
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("File has opened, please close it first and try again.")));
}

// Both entries build the same page class and differ in the flag they pass: the counting entry
// makes the smart page, the people counting entry the other.
TEST_F(CPeopleCountingPageTest, TheEntriesNameTheirModulesAndBuildTheirPageOnce)
{
    Tessel::CCountingInterface counting;
    Tessel::CPeopleCountingInterface people;
    EXPECT_EQ(counting.GetFrameID(), QStringLiteral("Counting"));
    EXPECT_EQ(people.GetFrameID(), QStringLiteral("PeopleCounting"));
    EXPECT_EQ(counting.GetPanelDescription(), QStringLiteral("The statistical data to see the counting."));
    EXPECT_EQ(people.GetPanelDescription(), QStringLiteral("The statistical data to see the people counting."));
    EXPECT_FALSE(counting.GetPanelIcon().isNull());
    EXPECT_FALSE(people.GetMenuIcon().isNull());
    // There is no page until InitUi() has run, so a caller has to expect null before that.
    EXPECT_EQ(counting.GetOperatorView(), nullptr);
    counting.InitUi();
    people.InitUi();
    QWidget* page = counting.GetOperatorView();
    // A second InitUi() must keep the existing page; a new one would lose its state and leave the
    // pointer held above out of date.
    counting.InitUi();
    EXPECT_EQ(counting.GetOperatorView(), page);
    // The cast is unchecked and rests on the view being a CPeopleCountingDlg.
    EXPECT_TRUE(static_cast<CPeopleCountingDlg*>(page)->IsSmart());
    EXPECT_FALSE(static_cast<CPeopleCountingDlg*>(people.GetOperatorView())->IsSmart());
    EXPECT_FALSE(counting.IsWorking());

    Tessel::CPeopleCountingDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
}
// A count of a million or more shows every digit in the table, as the exported file then holds it.
TEST_F(CPeopleCountingPageTest, TheTableShowsEveryDigitOfALargeCount)
{
    MakePage();
    // The values go straight to the table, without grid or chart, one for each of the 24 hours of
    // the daily report.
    QVector<double> counts(24, 0);
    counts[0] = 1234567;
    // The largest value of the 32-bit count in a record, which a double holds exactly.
    counts[1] = 4294967295.0;
    m_page->ShowTableList({counts}, {QStringLiteral("Office")}, Tessel::SingleChannelSingleTime);
    // Qt's default of six significant digits would turn this into 1.23457e+06, and the exported
    // file would carry the rounded figure.
    EXPECT_EQ(Form().m_pTableViewData->GetText(0, 1), QStringLiteral("1234567"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(1, 1), QStringLiteral("4294967295"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(2, 1), QStringLiteral("0"));
}
} // namespace tessel::test
