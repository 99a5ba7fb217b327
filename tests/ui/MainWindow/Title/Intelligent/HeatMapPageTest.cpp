// The heat map page's arithmetic and the shared time helpers and axes, as tables.

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineDetectionChart.h"
#include "ui/Public/PublicWidget/Chart/XYChartData.h"
#include "ui_HeatMapWidgetUI.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <cstdlib>
#include <cstring>

namespace tessel::test
{
namespace
{
using Tessel::CHeatMapWidget;
using Tessel::HeatMapDataStruct;
using Tessel::IntelligentType::IntelligentReportType;
using ::testing::ElementsAre;

// Builds search results for cameras numbered from 1 in the order of the list. Only the slot values
// are filled in; a test that needs a picture adds it afterwards.
QMap<unsigned int, HeatMapDataStruct> Results(std::initializer_list<QMap<int, double>> cameras)
{
    QMap<unsigned int, HeatMapDataStruct> results;
    unsigned int id = 1;
    for (const QMap<int, double>& camera : cameras)
    {
        results[id++].mapData = camera;
    }
    return results;
}
} // namespace

// Makes a fresh page for each test, after the toolkit simulator has been reset, so that notices
// recorded earlier aren't counted again.
class CHeatMapPageTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
        m_page = std::make_unique<CHeatMapWidget>();
    }

    void TearDown() override
    {
        // The page is destroyed before the base class takes its folder down.
        m_page.reset();
        CAppFolderTest::TearDown();
    }

    // Picks the report type by the data stored with the combo box item, not by its position, so
    // the order of the items doesn't matter. The types used here are 1 for a day, 2 for a week, 3
    // for a month and 4 for a year.
    void Choose(int reportType, const QDate& date)
    {
        Ui::HeatMapWidgetUI& ui = *m_page->GetUi();
        ui.m_pComboReportType->setCurrentIndex(ui.m_pComboReportType->findData(reportType));
        ui.m_pDateTimeBegin->setDate(date);
    }

    std::unique_ptr<CHeatMapWidget> m_page;
};

TEST_F(CHeatMapPageTest, TheReportPeriodFollowsTheTypeAcrossMonthAndYearEnds)
{
    struct Row
    {
        int type;
        QDate date;
        QDateTime begin;
        QDateTime end;
    };
    // Weeks run from Monday to Sunday and may cross a month or a year: 1 January 2016 is a Friday,
    // so its week goes from 28 December 2015 to 3 January 2016. February 2016 ends on the 29th.
    // The end is the last second inside the period, 23:59:59, not the midnight after it.
    const Row rows[] = {
        {1, QDate(2017, 3, 15), QDateTime(QDate(2017, 3, 15), QTime(0, 0)),
         QDateTime(QDate(2017, 3, 15), QTime(23, 59, 59))},
        {2, QDate(2017, 3, 15), QDateTime(QDate(2017, 3, 13), QTime(0, 0)),
         QDateTime(QDate(2017, 3, 19), QTime(23, 59, 59))},
        {2, QDate(2017, 5, 2), QDateTime(QDate(2017, 5, 1), QTime(0, 0)),
         QDateTime(QDate(2017, 5, 7), QTime(23, 59, 59))},
        {2, QDate(2017, 2, 1), QDateTime(QDate(2017, 1, 30), QTime(0, 0)),
         QDateTime(QDate(2017, 2, 5), QTime(23, 59, 59))},
        {2, QDate(2016, 1, 1), QDateTime(QDate(2015, 12, 28), QTime(0, 0)),
         QDateTime(QDate(2016, 1, 3), QTime(23, 59, 59))},
        {3, QDate(2016, 2, 10), QDateTime(QDate(2016, 2, 1), QTime(0, 0)),
         QDateTime(QDate(2016, 2, 29), QTime(23, 59, 59))},
        {4, QDate(2017, 6, 6), QDateTime(QDate(2017, 1, 1), QTime(0, 0)),
         QDateTime(QDate(2017, 12, 31), QTime(23, 59, 59))},
    };
    for (const Row& row : rows)
    {
        // All rows share the same checks, so the trace names the date and type of the row that
        // failed.
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString() + " type " + std::to_string(row.type));
        Choose(row.type, row.date);
        long begin = 0;
        long end = 0;
        int type = 0;
        m_page->GetSearchTime(begin, end, type);
        EXPECT_EQ(type, row.type);
        // The expected values are built from local dates, as QDateTime does by default, so the
        // page has to compute its period in local time as well.
        EXPECT_EQ(begin, static_cast<long>(row.begin.toTime_t()));
        EXPECT_EQ(end, static_cast<long>(row.end.toTime_t()));
    }
}

TEST_F(CHeatMapPageTest, DeviceKeysLandOnThePeriodsSlots)
{
    // A week from Monday 29 May 2017: the device keys it by day of the month.
    Choose(2, QDate(2017, 5, 31));
    HeatMapDataStruct week;
    // The values give the slot each key should reach. Key 1 is Thursday 1 June, the fourth day of
    // the week, so its value 4 moves to slot 4. Sorting the keys alone would wrongly put it first.
    week.mapData = {{29, 1}, {30, 2}, {31, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}};
    m_page->ProcessMapData(week);
    EXPECT_EQ(week.mapData, (QMap<int, double>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}));

    Choose(3, QDate(2016, 2, 10));
    long begin = 0;
    long end = 0;
    int type = 0;
    m_page->GetSearchTime(begin, end, type);
    HeatMapDataStruct month;
    // Key 3 is a day of the month and key 40 is not. The 28 missing days are filled with 0, while
    // 40 is neither dropped nor moved, which makes 30 entries.
    month.mapData = {{3, 30}, {40, 1}};
    m_page->ProcessMapData(month);
    EXPECT_EQ(month.mapData.size(), 30); // 29 slots and the key outside them
    EXPECT_EQ(month.mapData.value(3), 30);
    EXPECT_EQ(month.mapData.value(29), 0);
    EXPECT_EQ(month.mapData.value(40), 1);

    Choose(1, QDate(2017, 3, 15));
    HeatMapDataStruct day;
    day.mapData = {{5, 50}};
    m_page->ProcessMapData(day);
    // Hours are counted from 0, unlike the days of weeks and months, so the 24 slots run from 0 to
    // 23.
    EXPECT_EQ(day.mapData.size(), 24);
    EXPECT_EQ(day.mapData.firstKey(), 0);
    EXPECT_EQ(day.mapData.value(5), 50);
}

TEST_F(CHeatMapPageTest, TheUnitFitsTheLargestValueAndDurationsReadInWholeUnits)
{
    struct UnitRow
    {
        double largest;
        int unit;
    };
    // The unit moves up once the largest value reaches five of the next one: 300 seconds are five
    // minutes, 18000 are five hours and 432000 are five days. The rows sit on both sides of each
    // limit, and 299.9 shows that the value isn't rounded up first.
    for (const UnitRow& row : {UnitRow{299, 0}, UnitRow{299.9, 0}, UnitRow{300, 1}, UnitRow{17999, 1},
                               UnitRow{18000, 2}, UnitRow{431999, 2}, UnitRow{432000, 3}})
    {
        SCOPED_TRACE(row.largest);
        // The large value is put in the second slot, behind a 1, so reading only the first slot
        // would give the wrong unit.
        EXPECT_EQ(m_page->GetUnitByMaxValue(Results({{{0, 1}, {1, row.largest}}})), row.unit);
    }
    // Without results there is no largest value, and the unit falls back to seconds.
    EXPECT_EQ(m_page->GetUnitByMaxValue({}), 0);

    struct TextRow
    {
        unsigned int seconds;
        const char* text;
    };
    // Days, hours and minutes are left out when they are zero, but seconds are written even then,
    // so 3600 reads as one hour and zero seconds. 90061 is 86400 + 3600 + 60 + 1 and shows all
    // four parts.
    for (const TextRow& row :
         {TextRow{0, "0second(s)"}, TextRow{59, "59second(s)"}, TextRow{3600, "1hour(s)0second(s)"},
          TextRow{86400, "1Day(s)0second(s)"}, TextRow{90061, "1Day(s)1hour(s)1minute(s)1second(s)"}})
    {
        EXPECT_EQ(m_page->ShowStringByDataSize(row.seconds), QString::fromLatin1(row.text));
    }
}

TEST_F(CHeatMapPageTest, TheLineChartDrawsTheSlotBySlotSumInTheFittingUnit)
{
    // The cameras are added slot by slot and then divided by the 60 seconds of the unit: (60 + 60)
    // / 60 = 2, (120 + 60) / 60 = 3 and 600 / 60 = 10. The second camera has no slot 2 and adds
    // nothing there.
    const auto results = Results({{{0, 60}, {1, 120}, {2, 600}}, {{0, 60}, {1, 60}}});
    EXPECT_THAT(CHeatMapWidget::SummedSeries(results, 60), ElementsAre(2, 3, 10));
    Choose(1, QDate(2017, 3, 15));
    m_page->ShowLineChart(results);
    // The chart keeps using this one data object, so the same pointer shows the new titles after
    // the second ShowLineChart below.
    const Express::CXYChartData* data = m_page->GetUi()->m_pPageLineChart->GetData();
    EXPECT_EQ(data->m_strYAxisTitle, "Heat value(Minute(s))");
    EXPECT_EQ(data->m_strXAxisTitle, "hour");
    // The axis covers the whole day even though the results reach only slot 2. Each hour is
    // labelled by its end, hence 01:00 to 24:00.
    ASSERT_EQ(data->m_vecXItems.size(), 24u);
    EXPECT_EQ(data->m_vecXItems.front(), "01:00");
    EXPECT_EQ(data->m_vecXItems.back(), "24:00");
    EXPECT_TRUE(m_page->GetUi()->m_pPageLineChart->TestChartAttribute(Express::CChartData::TwoLineXItems));

    Choose(3, QDate(2016, 2, 10));
    long begin = 0;
    long end = 0;
    int type = 0;
    m_page->GetSearchTime(begin, end, type);
    // Even without results the axes are set up for the chosen period: 29 days for February 2016,
    // in seconds, with the Y axis starting at 0.
    m_page->ShowLineChart({});
    EXPECT_EQ(data->m_strYAxisTitle, "Heat value(Second(s))");
    EXPECT_EQ(data->m_strXAxisTitle, "day");
    EXPECT_EQ(data->m_vecXItems.size(), 29u);
    EXPECT_THAT(m_page->GetUi()->m_pPageLineChart->GetYAxisScale().front(), 0);
}

TEST_F(CHeatMapPageTest, TheExportWritesMidnightFirstWithSixDigitValuesUnderTheDefaultName)
{
    Choose(1, QDate(2017, 3, 15));
    EXPECT_EQ(m_page->SetExcelFileName(), QStringLiteral("Daily Report_20170315"));
    QMap<int, double> hours;
    // Each hour first holds its own number, so a row that slips by one place can be recognised.
    // The four values set afterwards test the number format.
    for (int hour = 0; hour < 24; ++hour)
    {
        hours[hour] = hour;
    }
    hours[0] = 90;
    hours[1] = 1.5;
    hours[2] = 1.0 / 60;
    hours[23] = 1234567;
    // The largest value drawn here is 1, which sets the unit to seconds. The export keeps that
    // unit although its own rows go up to 1234567, a value that would otherwise call for days.
    m_page->ShowLineChart(Results({{{0, 1}}})); // seconds
    const QList<QStringList> rows = m_page->ExportRows(Results({hours, {{0, 7}}}));
    // One heading, then a block of 24 rows for each of the two cameras, 49 rows in all.
    ASSERT_EQ(rows.size(), 1 + 24 + 24);
    EXPECT_EQ(rows[0], (QStringList{"Time(hour)", "Data(Second(s))"}));
    // An hour is labelled by its end, so slot 23 ends at midnight and is written first as 00:00,
    // while slot 0 follows as 01:00. That is also why the row labelled 23:00 holds 22. Six
    // significant digits turn 1234567 into 1.23457e+06 and 1/60 into 0.0166667.
    EXPECT_EQ(rows[1], (QStringList{"00:00", "1.23457e+06"}));
    EXPECT_EQ(rows[2], (QStringList{"01:00", "90"}));
    EXPECT_EQ(rows[3], (QStringList{"02:00", "1.5"}));
    EXPECT_EQ(rows[4], (QStringList{"03:00", "0.0166667"}));
    EXPECT_EQ(rows[24], (QStringList{"23:00", "22"}));
    EXPECT_EQ(rows[25], (QStringList{"00:00", "0"})); // the second camera's block
    EXPECT_EQ(rows[26], (QStringList{"01:00", "7"}));

    Choose(2, QDate(2017, 3, 15));
    EXPECT_EQ(m_page->SetExcelFileName(), QStringLiteral("Weekly Report_20170313_20170319"));
    // Export takes the device's own keys, here the day of the month. The week of 15 March starts
    // on the 13th, so key 13 lands on Monday and the other six days are written as 0.
    const QList<QStringList> week = m_page->ExportRows(Results({{{13, 120}}}));
    ASSERT_EQ(week.size(), 8);
    EXPECT_EQ(week[0], (QStringList{"Time", "Data(Second(s))"}));
    EXPECT_EQ(week[1], (QStringList{"Mon.", "120"}));
    EXPECT_EQ(week[7], (QStringList{"Sun.", "0"}));

    Choose(3, QDate(2016, 2, 10));
    m_page->SetExcelFileName();
    // A camera without values still gets its block, so the file has the heading and 29 rows of
    // zeros.
    const QList<QStringList> month = m_page->ExportRows(Results({{}}));
    ASSERT_EQ(month.size(), 30);
    EXPECT_EQ(month[29], (QStringList{"29", "0"}));
}

TEST_F(CHeatMapPageTest, TheExportAsksForAFileOnlyWithResults)
{
    int asked = 0;
    // Stands in for the file dialog and counts how often it is asked for. The empty path it
    // returns is the same as a cancelled dialog.
    CHeatMapWidget::SetFileDialogHook(
        [&asked](const QString&, const QString&, const QString&)
        {
            ++asked;
            return QString();
        });
    m_page->OnBtnExport();
    // The hook is static and would outlive this test while still referring to its local counter,
    // so it is taken out before the test ends.
    CHeatMapWidget::SetFileDialogHook({});
    EXPECT_EQ(asked, 0);
    bool noticed = false;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        noticed = noticed || shown.text == QStringLiteral("There is no data to be exported.");
    }
    EXPECT_TRUE(noticed);
}

// The file the export writes, read back, and what the operator is told when it cannot be written.
TEST_F(CHeatMapPageTest, TheExportWritesItsFileAndSaysWhenItCannot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("heat.csv"));
    struct Case
    {
        const char* name;
        QString path;
        QStringList notices;
    };
    // The folder's own path can't be opened as a file, which gives the first notice. On Linux
    // /dev/full opens normally but fails on writing with a full disk, so it reaches the second
    // one. Cancelling is the user's choice and brings no notice.
    const Case cases[] = {
        {"written", written, {}},
        {"cancelled", QString(), {}},
        {"not opened", folder.path(), {QStringLiteral("File has opened, please close it first and try again.")}},
        {"not written", QStringLiteral("/dev/full"), {QStringLiteral("Export failed.")}},
    };
    Choose(4, QDate(2017, 3, 15));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the notices of the previous case, since each case compares its whole list.
        OxelGUIToolkitSim::Reset();
        QString caption;
        CHeatMapWidget::SetFileDialogHook(
            [&](const QString& shownCaption, const QString&, const QString&)
            {
                caption = shownCaption;
                return c.path;
            });
        // The hook refers to the caption and the case of this pass. The guard is declared after
        // the caption and so runs before it is destroyed, leaving no hook with dangling
        // references.
        CScopeGuard restore([] { CHeatMapWidget::SetFileDialogHook({}); });
        m_page->ExportHeatMapData(Results({{{1, 60}, {12, 90}}}));
        // The caption carries the default file name with the first and last day of the year. It is
        // checked in every case, because the dialog comes before anything can fail.
        EXPECT_EQ(caption, QStringLiteral("Annual Report_20170101_20171231"));
        QStringList notices;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            notices << shown.text;
        }
        EXPECT_EQ(notices, c.notices);
    }
    // Only the first case writes to this path, so reading it after the loop also shows that the
    // later cases left the file alone.
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), QString::SkipEmptyParts);
    // One heading and twelve months. Months are keyed from 1, so key 1 is January and key 12
    // December, and a month without a value is written as 0.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Time(month),Data(Second(s))"));
    EXPECT_EQ(lines[1], QStringLiteral("Jan.,60"));
    EXPECT_EQ(lines[2], QStringLiteral("Feb.,0"));
    EXPECT_EQ(lines[12], QStringLiteral("Dec.,90"));
}

// In the left pane of 220 pixels, the report type and the date show their whole texts.
TEST_F(CHeatMapPageTest, TheReportTypeAndTheDateShowWholeInTheLeftPane)
{
    m_page->resize(1000, 680);
    m_page->show();
    // The layout gives the widgets their final sizes only when the page is shown, so measuring
    // earlier would compare default sizes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    const Ui::HeatMapWidgetUI& ui = *m_page->GetUi();
    EXPECT_EQ(ui.widget_2->width(), 220);
    for (const QWidget* field :
         {static_cast<const QWidget*>(ui.m_pComboReportType), static_cast<const QWidget*>(ui.m_pDateTimeBegin)})
    {
        SCOPED_TRACE(field->objectName().toStdString());
        // The size hint is the width a field needs for its text, so a smaller field would cut it.
        // The check after it makes sure that the field isn't pushed over the edge of the pane
        // instead.
        EXPECT_GE(field->width(), field->sizeHint().width());
        EXPECT_TRUE(ui.widget_2->rect().contains(field->geometry()));
    }
}

// The colour scale between "High" and "Low" reads in the picture's colours: its left end, beside "High", is the
// picture's hottest colour, its right end, beside "Low", the coldest.
TEST_F(CHeatMapPageTest, TheColourScaleRunsFromThePicturesHotColourBesideHighToItsColdColourBesideLow)
{
    const std::vector<unsigned char> bytes = DaxoSim::HeatMapPicture();
    QMap<unsigned int, HeatMapDataStruct> results = Results({{{0, 60.0}}});
    // This constructor copies the bytes, so the result doesn't depend on the local vector.
    results.first().picture = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    results.first().uiPicLen = static_cast<unsigned int>(bytes.size());
    m_page->resize(1000, 680);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->ShowSpaceHeatMap(results);
    const Ui::HeatMapWidgetUI& ui = *m_page->GetUi();
    // The scale label lies on this page of the stack, which has to be the current one, with its
    // events processed, before the label's position and picture can be relied on.
    ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageHeatMap);
    QCoreApplication::processEvents();

    // Hot is the reddest of the picture's colours, cold the bluest; the picture's JPEG noise leaves some room.
    const QImage picture = QImage::fromData(results.first().picture);
    ASSERT_FALSE(picture.isNull());
    QColor hot = picture.pixelColor(0, 0);
    QColor cold = hot;
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            // Red minus blue ranks the colours on one line, from 255 for pure red to -255 for pure
            // blue. Both searches begin with the first pixel, and green plays no part in the
            // choice.
            if (c.red() - c.blue() > hot.red() - hot.blue())
                hot = c;
            if (c.red() - c.blue() < cold.red() - cold.blue())
                cold = c;
        }
    }
    // Sums the differences of the three channels, from 0 for equal colours to 765 between black
    // and white. The limit of 100 used below allows for JPEG noise, while pure red and pure blue
    // are 510 apart.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The labels must really stand left and right of the scale without overlapping it; otherwise
    // the colour checks below would say nothing about which end belongs to which word.
    EXPECT_LT(ui.m_pLabelHigh->geometry().right(), ui.m_pLabelHeatMapCal->geometry().left());
    EXPECT_LT(ui.m_pLabelHeatMapCal->geometry().right(), ui.m_pLabelLow->geometry().left());
    const QImage scale = ui.m_pLabelHeatMapCal->grab().toImage();
    ASSERT_GE(scale.width(), 20);
    const int middle = scale.height() / 2;
    // Samples are taken a few pixels inside each end, at half the height, to stay clear of the
    // edges. The minimum width of 20 keeps the two points inside the picture and apart: at 20 they
    // are at 4 and 15.
    const QColor left = scale.pixelColor(4, middle);
    const QColor right = scale.pixelColor(scale.width() - 5, middle);
    EXPECT_LT(distance(left, hot), 100) << left.name().toStdString() << " against " << hot.name().toStdString();
    EXPECT_LT(distance(right, cold), 100) << right.name().toStdString() << " against " << cold.name().toStdString();
}

TEST(StatisticsAxesTest, TheLabelsOfEachPeriod)
{
    const Tessel::CHeatMapChart chart;
    struct Row
    {
        int type;
        QDate date;
        bool hourEnd;
        int count;
        const char* first;
        const char* last;
    };
    // hourEnd chooses between the end of the hour and the whole range for a day. Only the month
    // needs a date: 30 February 2017 is invalid, just like no date at all, and gives no labels.
    // Types 0 and 5 lie outside the known reports and give none either.
    const Row rows[] = {
        {1, QDate(), true, 24, "01:00", "24:00"},           {1, QDate(), false, 24, "00:00-01:00", "23:00-24:00"},
        {2, QDate(), false, 7, "Monday", "Sunday"},         {3, QDate(2016, 2, 10), false, 29, "01", "29"},
        {3, QDate(2017, 2, 10), false, 28, "01", "28"},     {3, QDate(2017, 2, 30), false, 0, nullptr, nullptr},
        {3, QDate(), false, 0, nullptr, nullptr},           {4, QDate(), false, 12, "01", "12"},
        {0, QDate(2017, 1, 1), false, 0, nullptr, nullptr}, {5, QDate(2017, 1, 1), true, 0, nullptr, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + " " + std::to_string(row.count));
        const QStringList labels =
            chart.GetXAxisList(static_cast<IntelligentReportType>(row.type), row.date, row.hourEnd);
        ASSERT_EQ(labels.size(), row.count);
        // Rows without labels carry null texts, and first() and last() must not be called on an
        // empty list.
        if (row.count > 0)
        {
            EXPECT_EQ(labels.first(), QString::fromLatin1(row.first));
            EXPECT_EQ(labels.last(), QString::fromLatin1(row.last));
        }
    }
    EXPECT_EQ(Tessel::CHeatMapChart().GetColors(), std::vector<int>{0x67F278});
    EXPECT_EQ(Tessel::CFaceCaptureChart().GetColors(), (std::vector<int>{0x67F278, 0x67A8FF}));
    const std::vector<int> queue = Tessel::CWaitInLineDetectionChart().GetColors();
    const std::vector<int> counting = Tessel::CPeopleCountingChart().GetColors();
    ASSERT_EQ(queue.size(), 9u);
    // The people counting chart shares its first three colours with the queue chart. The size
    // check above guarantees that the queue side has three to compare.
    EXPECT_TRUE(std::equal(counting.begin(), counting.begin() + 3, queue.begin()));
}

TEST(StatisticsTimeTest, DeviceTimesRoundTripAndNegativeTimesAreZero)
{
    const tagDAXO_TIME_EX none = Tessel::IntelligentHelper::TimeT2DVRTime(-1);
    const unsigned char zeros[8] = {};
    // Compares the whole structure byte by byte, reserved byte included. The zero array has eight
    // bytes, so the structure must not grow beyond that.
    EXPECT_EQ(std::memcmp(&none, zeros, sizeof(none)), 0);
    const DAXO_TIME oldNone = Tessel::IntelligentHelper::TimeT2OldDVRTime(-1);
    EXPECT_EQ(oldNone.dwYear + oldNone.dwMonth + oldNone.dwDay + oldNone.dwHour + oldNone.dwMinute + oldNone.dwSecond,
              0u);
    EXPECT_EQ(Tessel::IntelligentHelper::StdTimeToSimpStr(-5), "0000-00-00 00:00:00");
    // Zero is a valid time and must not be treated like the negative ones. 86399 is the last
    // second of the first day in UTC.
    for (const time_t time : {time_t(0), time_t(86399), time_t(1489579200), time_t(1700000000)})
    {
        SCOPED_TRACE(time);
        const tagDAXO_TIME_EX record = Tessel::IntelligentHelper::TimeT2DVRTime(time);
        EXPECT_EQ(record.byRes, 0);
        EXPECT_EQ(Tessel::IntelligentHelper::DVRTime2TimeT(record), time);
        const DAXO_TIME old = Tessel::IntelligentHelper::TimeT2OldDVRTime(time);
        EXPECT_EQ(Tessel::IntelligentHelper::DVRTime2TimeT(old), time);
        // The expected text is made from local time, so the check holds in whatever time zone the
        // tests run.
        const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
        EXPECT_EQ(Tessel::IntelligentHelper::StdTimeToSimpStr(time),
                  local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
    }
    // mktime normalises: month 13 is January of the next year.
    tagDAXO_TIME_EX thirteenth{};
    thirteenth.wYear = 2016;
    thirteenth.byMonth = 13;
    thirteenth.byDay = 1;
    EXPECT_EQ(Tessel::IntelligentHelper::DVRTime2TimeT(thirteenth),
              static_cast<time_t>(QDateTime(QDate(2017, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));
}
} // namespace tessel::test
