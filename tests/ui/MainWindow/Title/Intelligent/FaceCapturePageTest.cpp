// The face capture page over a real group tree: its start-up state, ranges and date formats, the parameter
// messages and series names, the charts, pie, legend and table made from pushed results, the chart buttons, the
// CSV export, the module entry and the dialog shell.

#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsPageFixture.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureDialog.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/Public/PublicWidget/Chart/LineChartData.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"
#include "ui_FaceCaptureWidgetUI.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace tessel::test
{
namespace
{
using Tessel::CFaceCaptureWidget;
using Tessel::FaceCaptureResultStruct;
using ::testing::ElementsAre;

// A record whose people, age groups (record order) and genders grow with the slot.
tagDAXO_FACECAPTURE_STATISTICS_RECORD Record(std::uint32_t slot)
{
    // The braces zero every field first, so whatever is not set below reads as 0 in the charts and
    // the table.
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record{};
    record.dwSize = sizeof(record);
    // People equal men plus women in every slot: slot 5 gives 15 people, made up of 11 men and 4
    // women.
    record.dwPeopleNum = 10 + slot;
    for (std::uint32_t k = 0; k < 8; ++k)
    {
        // The age counts depend on k alone, not on the slot, so n records add up to n * (k + 1)
        // for group k and to n * 36 over all eight groups.
        record.dwAgeGroupNum[k] = k + 1;
    }
    record.dwMaleNum = 6 + slot;
    record.dwFemaleNum = 4;
    return record;
}

// Builds one camera's answer with count consecutive records, where the index in vecData is the
// slot: the hour of a daily report or the day of a monthly one. A count below the report's length
// stands for a camera with fewer records.
FaceCaptureResultStruct Result(unsigned int camera, int count, long begin = 0)
{
    FaceCaptureResultStruct result;
    result.uiCameraID = camera;
    result.llBeginTime = begin;
    for (int k = 0; k < count; ++k)
    {
        result.vecData.append(Record(static_cast<std::uint32_t>(k)));
    }
    return result;
}
} // namespace

// Drives the page through its form and model and feeds it results directly, so the chart tests
// need no device. MakePage has to run before any other helper that touches the page, because they
// all go through m_page.
class CFaceCapturePageTest : public CStatisticsPageTest<CFaceCaptureWidget>
{
protected:
    void MakePage() { MakeThePage(); }

    Ui::FaceCaptureWidgetUI& Form() { return *m_page->GetUi(); }

    // Picks both combo entries by their stored number, not by position or text; findData gives -1
    // for an unknown number, which would clear the selection. Report types are 1 daily, 2 weekly,
    // 3 monthly and 4 yearly; data types are 0 age, 1 gender and 2 people.
    void Choose(int reportType, int dataType, const QDate& date)
    {
        Form().m_pComboReportType->setCurrentIndex(Form().m_pComboReportType->findData(reportType));
        Form().m_pComboStatisticsType->setCurrentIndex(Form().m_pComboStatisticsType->findData(dataType));
        Form().m_pDateTimeBeginOne->setDate(date);
    }

    // Checks cameras by their row under the tree's first group, through the same model role a
    // click on a check box uses. It only ever sets Checked, so a second call does not untick the
    // rows of an earlier one.
    void Tick(std::initializer_list<int> rows)
    {
        Tessel::CFaceCaptureCameraModel* model = m_page->GetCameraModel();
        // The cameras are children of this index; without it as parent, the rows below would
        // address top-level groups instead.
        const QModelIndex group = model->index(0, 0);
        for (int row : rows)
        {
            model->setData(model->index(row, 0, group), Qt::Checked, Qt::CheckStateRole);
        }
    }

    // Shows the results as the search does once it has them.
    void Show(const QVector<FaceCaptureResultStruct>& results)
    {
        long begin = 0;
        long end = 0;
        int type = 0;
        // The three outputs are not read here. The call stays ahead of the chart call to keep the
        // order of a real search, where the time range is settled before the results are drawn.
        m_page->GetSearchTime(begin, end, type, Form().m_pDateTimeBeginOne->date());
        m_page->ShowBarCurveChart(results, Tessel::FaceCaptureMutiChannelSingleTime);
    }

    // Reads the column titles from left to right. Every column needs a header item, since each one
    // is dereferenced directly.
    QStringList Header()
    {
        QStringList texts;
        for (int column = 0; column < Form().m_pTableViewData->columnCount(); ++column)
        {
            texts << Form().m_pTableViewData->horizontalHeaderItem(column)->text();
        }
        return texts;
    }

    // Camera and Name take the same index as Tick's rows, so Result(Camera(0), n) belongs to the
    // camera ticked by Tick({0}).
    unsigned int Camera(int index) const { return m_cameras[static_cast<std::size_t>(index)]->GetID(); }
    QString Name(int index) const
    {
        return QString::fromStdString(m_cameras[static_cast<std::size_t>(index)]->ToStruct().strCameraName);
    }
};

// Checks the page before any search, then the effect of the report type and data type choices on
// the form.
TEST_F(CFaceCapturePageTest, ThePageStartsOnTheEmptyPieWithTodayAndTheHourAxis)
{
    MakePage();
    Ui::FaceCaptureWidgetUI& form = Form();
    EXPECT_EQ(form.m_pComboCountType->count(), 1);
    EXPECT_EQ(form.m_pComboCountType->itemText(0), QStringLiteral("MutiChannelSingleTime"));
    EXPECT_EQ(form.m_pComboCountType->currentData().toInt(), 1);
    EXPECT_EQ(m_page->GetCameraModel()->GetModelType(), Tessel::FaceCaptureMutiChannelSingleTime);
    EXPECT_EQ(form.pCameraTreeView->m_nCountNodeType, 1);
    QStringList data;
    for (int i = 0; i < form.m_pComboStatisticsType->count(); ++i)
    {
        data << form.m_pComboStatisticsType->itemText(i);
        // The stored number equals the position, which is what lets the tests pass 0, 1 and 2 to
        // Choose as data types.
        EXPECT_EQ(form.m_pComboStatisticsType->itemData(i).toInt(), i);
    }
    EXPECT_EQ(data, QStringList({"Age", "Gender", "Number of People"}));
    EXPECT_EQ(form.m_pDateTimeBeginOne->date(), QDate::currentDate());
    EXPECT_EQ(form.m_pDateTimeBeginOne->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(form.m_pDateTimeBeginTwo->isHidden());
    EXPECT_TRUE(form.m_pLabelBeginTimeTwo->isHidden());
    EXPECT_TRUE(form.m_pBtnBarChart->isHidden());
    EXPECT_TRUE(form.m_pBtnLineChart->isHidden());
    EXPECT_TRUE(form.m_pBtnPieChart->isHidden());
    EXPECT_TRUE(form.m_pFrameTitle->isHidden());
    // The stack holds the bar page at 0, the line page at 1 and the pie page at 2.
    EXPECT_EQ(form.stackedWidget->currentIndex(), 2);
    EXPECT_EQ(form.stackedWidget->currentWidget(), form.m_pPagePie);
    EXPECT_EQ(Header(), QStringList({"Time", "Data", "Data"}));
    EXPECT_EQ(form.m_pTableViewData->columnWidth(0), 140);
    // An hour on the axis is named by its end: the first item is 01:00 for the hour that the table
    // calls 00:00-01:00, and the last is 24:00.
    const Express::CXYChartData* axis = form.m_pPageBar->GetData();
    ASSERT_EQ(axis->m_vecXItems.size(), 24u);
    EXPECT_EQ(axis->m_vecXItems.front(), "01:00");
    EXPECT_EQ(axis->m_vecXItems.back(), "24:00");
    EXPECT_EQ(axis->m_strXAxisTitle, "hour");
    EXPECT_EQ(axis->m_strYAxisTitle, "Face Capture Statistics");
    EXPECT_EQ(form.m_pPageLine->GetData()->m_strYAxisTitle, "Face Capture Statistics");
    // Without any data the value axis still reaches up to 100.
    EXPECT_EQ(form.m_pPageBar->GetYAxisScale().back(), 100);
    // The form's texts.
    EXPECT_EQ(form.label->text(), QStringLiteral("Statistical Condition"));
    EXPECT_EQ(form.label_2->text(), QStringLiteral("Statistical Result"));
    EXPECT_EQ(form.m_pBtnSearch->text(), QStringLiteral("Search"));
    EXPECT_EQ(form.m_pBtnBarChart->toolTip(), QStringLiteral("BarChart"));
    EXPECT_EQ(form.m_pBtnLineChart->toolTip(), QStringLiteral("LineChart"));
    EXPECT_EQ(form.m_pBtnExport->toolTip(), QStringLiteral("Export Data"));
    EXPECT_FALSE(form.m_pBtnPieChart->icon().isNull());
    EXPECT_TRUE(form.m_pTextLabel1->text().isEmpty());

    // Report types change only how the date shows; the data type slot picks the buttons.
    const struct
    {
        int type;
        const char* format;
    } formats[] = {{3, "yyyy-MM"}, {4, "yyyy"}, {2, "yyyy-MM-dd"}};
    // Shorter formats hide the day or the month but must not change the date itself, so today's
    // date has to survive the trip through "yyyy" and back to the full format.
    for (const auto& row : formats)
    {
        form.m_pComboReportType->setCurrentIndex(form.m_pComboReportType->findData(row.type));
        EXPECT_EQ(form.m_pDateTimeBeginOne->displayFormat(), QString::fromLatin1(row.format));
        EXPECT_EQ(form.m_pDateTimeBeginOne->date(), QDate::currentDate());
    }
    // The slot is called directly, without moving the combo. People offers the bar button and
    // hides the pie button; age does the reverse. All three buttons were hidden until now.
    m_page->OnDataTypeChanged(2);
    EXPECT_FALSE(form.m_pBtnBarChart->isHidden());
    EXPECT_TRUE(form.m_pBtnPieChart->isHidden());
    m_page->OnDataTypeChanged(0);
    EXPECT_TRUE(form.m_pBtnBarChart->isHidden());
    EXPECT_FALSE(form.m_pBtnPieChart->isHidden());
}

// Covers what a search is built from: the time range, the cameras and the series names, plus the
// refusal when no camera is ticked.
TEST_F(CFaceCapturePageTest, RangesNamesAndRefusalsFollowTheChoices)
{
    MakePage();
    // A Sunday's week reaches back to its Monday; February 2024 has 29 days.
    const struct
    {
        int type;
        QDate date;
        QDate first;
        QDate last;
    } ranges[] = {{2, QDate(2024, 5, 5), QDate(2024, 4, 29), QDate(2024, 5, 5)},
                  {3, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                  {4, QDate(2023, 7, 7), QDate(2023, 1, 1), QDate(2023, 12, 31)},
                  {1, QDate(2024, 5, 1), QDate(2024, 5, 1), QDate(2024, 5, 1)}};
    // The daily row comes last on purpose for what follows: it leaves the page on a daily age
    // report of 2024-05-01, which the refusal and the first list of names below rely on.
    for (const auto& range : ranges)
    {
        Choose(range.type, 0, range.date);
        ExpectSearchTime(range.type, range.date, range.first, range.last);
    }

    QVector<tessel::CameraStruct> cameras;
    long begin = 0;
    long end = 0;
    int type = 0;
    QList<QString> names;
    // The click and the direct GetSearchParam call each raise the notice once, hence two equal
    // texts in the list.
    Form().m_pBtnSearch->click();
    EXPECT_FALSE(m_page->GetSearchParam(cameras, begin, end, type, names));
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("There is not a camera to search."),
                                           QStringLiteral("There is not a camera to search.")));
    Tick({0, 1});
    ASSERT_TRUE(m_page->GetSearchParam(cameras, begin, end, type, names));
    EXPECT_EQ(cameras.size(), 2);
    // These names run in age order and do not depend on the cameras: two are ticked and there are
    // still eight names.
    EXPECT_EQ(names, QList<QString>({"Child", "Teenage", "Adolescent", "Youth", "Prime", "Middle-aged", "Midage",
                                     "Elderly"}));
    Choose(1, 1, QDate(2024, 5, 1));
    // Emptied before each further call, so that the comparison sees the names of that call alone.
    names.clear();
    ASSERT_TRUE(m_page->GetSearchParam(cameras, begin, end, type, names));
    EXPECT_EQ(names, QList<QString>({"Male", "Female"}));
    Choose(1, 2, QDate(2024, 5, 1));
    names.clear();
    ASSERT_TRUE(m_page->GetSearchParam(cameras, begin, end, type, names));
    // For people there is one series per ticked camera, named from the camera, the date and the
    // data type.
    EXPECT_EQ(names, QList<QString>({Name(0) + " Time2024-05-01 Number of People",
                                     Name(1) + " Time2024-05-01 Number of People"}));
}

// The pie keeps the order of the device record while the legend, the header and the table columns
// run from Child to Elderly, so this test pins the mapping between the two orders.
TEST_F(CFaceCapturePageTest, AgeGivesTheEightSlicesTheLegendTotalsAndTheTableInAgeOrder)
{
    MakePage();
    Choose(1, 0, QDate(2024, 5, 1));
    Tick({0});
    Show({Result(Camera(0), 24)});
    const QVector<Tessel::ColorAndValue>& slices = Form().m_pPieWidget->GetEntries();
    ASSERT_EQ(slices.size(), 8);
    // Record order: Teenage first, Child fifth; each total is 24 times its count.
    EXPECT_EQ(slices[0].color, QColor(QStringLiteral("#ff9998")));
    EXPECT_EQ(slices[0].value, 24);
    EXPECT_EQ(slices[4].color, QColor(QStringLiteral("#BF3EFF")));
    EXPECT_EQ(slices[4].value, 5 * 24);
    // 36 is 1 + 2 + ... + 8, the age counts of one record; over 24 hours that makes 864.
    EXPECT_EQ(Form().m_pPieWidget->GetTotal(), 36 * 24);
    // Child is the fifth record entry, so 5 * 24 = 120. The trailing space belongs to the label's
    // text.
    EXPECT_EQ(Form().m_pTextLabel1->text(), QStringLiteral("Child 120 "));
    EXPECT_EQ(Form().m_pColorLabel1->styleSheet(), QStringLiteral("background-color: #BF3EFF;}"));
    // Elderly comes last in the legend but is the fourth record entry: 4 * 24 = 96.
    EXPECT_EQ(Form().m_pTextLabel8->text(), QStringLiteral("Elderly 96 "));
    EXPECT_FALSE(Form().m_pLabel8->isHidden());
    EXPECT_EQ(Header(), QStringList({"Time(hour)", "Child", "Teenage", "Adolescent", "Youth", "Prime", "Middle-aged",
                                     "Midage", "Elderly"}));
    ASSERT_EQ(Form().m_pTableViewData->TopLevelItemCount(), 24);
    EXPECT_EQ(Form().m_pTableViewData->GetText(0, 0), QStringLiteral("00:00-01:00"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(23, 0), QStringLiteral("23:00-24:00"));
    // Column 0 is the time, so column 1 is Child with the fifth entry's 5 and column 2 is Teenage
    // with the first entry's 1. The age counts are the same in every row.
    EXPECT_EQ(Form().m_pTableViewData->GetText(3, 1), QStringLiteral("5"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(3, 2), QStringLiteral("1"));
    // The time column plus the eight age groups.
    EXPECT_EQ(m_page->GetHeaderLabels().size(), 9);
    // The bar and line charts stay empty for age groups.
    EXPECT_TRUE(Form().m_pPageBar->GetBarData()->m_vecBarItems.empty());
    EXPECT_EQ(Form().m_pPageBar->GetData()->m_strYAxisTitle, "Age");
}

TEST_F(CFaceCapturePageTest, GenderOfTwoCamerasSumsBothInThePieWhileTheTableShowsTheFirst)
{
    MakePage();
    Choose(1, 1, QDate(2024, 5, 1));
    Tick({0, 1});
    // The second camera's result is put first, and it has only two records. The table must
    // therefore find its camera by ID and not take whichever result arrives first.
    QVector<FaceCaptureResultStruct> results = {Result(Camera(1), 2), Result(Camera(0), 24)};
    Show(results);
    const QVector<Tessel::ColorAndValue>& slices = Form().m_pPieWidget->GetEntries();
    ASSERT_EQ(slices.size(), 2);
    // Men: 6..29 of the first camera and 6, 7 of the second.
    EXPECT_EQ(slices[0].value, (6 + 29) * 12 + 13);
    // Each record has 4 women, and there are 24 + 2 records: 104.
    EXPECT_EQ(slices[1].value, 4 * 26);
    EXPECT_EQ(Form().m_pTextLabel1->text(), QStringLiteral("Male %1 ").arg((6 + 29) * 12 + 13));
    EXPECT_EQ(Form().m_pTextLabel2->text(), QStringLiteral("Female 104 "));
    EXPECT_EQ(Form().m_pColorLabel2->styleSheet(), QStringLiteral("background-color: #baaccd;}"));
    // Gender uses two legend rows; the ones after them are hidden.
    EXPECT_TRUE(Form().m_pLabel3->isHidden());
    EXPECT_EQ(Header(), QStringList({"Time(hour)", "Male", "Female"}));
    EXPECT_EQ(Form().m_pTableViewData->GetText(5, 1), QStringLiteral("11")); // the first camera's men at 05:00
}

// Both cameras are ticked but only the first has a result, so the second must still get its
// series, title and column, filled with zeros.
TEST_F(CFaceCapturePageTest, PeopleOfTwoCamerasFillBarsLinesTitlesAndZerosForAMissingResult)
{
    MakePage();
    Choose(1, 2, QDate(2024, 5, 1));
    Tick({0, 1});
    Show({Result(Camera(0), 24)});
    const auto& bars = Form().m_pPageBar->GetBarData()->m_vecBarItems;
    ASSERT_EQ(bars.size(), 2u);
    ASSERT_EQ(bars[0].vecValues.size(), 24u);
    // Slot 5 holds 10 + 5 people.
    EXPECT_EQ(bars[0].vecValues[5], 15);
    EXPECT_EQ(bars[1].vecValues[5], 0.1); // the bar chart draws a zero as its least bar
    const auto& lines = Form().m_pPageLine->GetLineData()->m_vecLines;
    ASSERT_EQ(lines.size(), 2u);
    // Unlike the bars, the lines keep a true 0 for all 24 hours of the camera without a result.
    EXPECT_EQ(lines[1].vecValues, std::vector<double>(24, 0));
    EXPECT_EQ(Form().m_pLabelTitleOne->text(), Name(0) + " Time2024-05-01 Number of People");
    EXPECT_EQ(Form().m_pLabelTitleTwo->text(), Name(1) + " Time2024-05-01 Number of People");
    EXPECT_FALSE(Form().m_pLabelTitleTwo->isHidden());
    EXPECT_EQ(Header().size(), 3);
    EXPECT_EQ(Form().m_pTableViewData->GetText(5, 2), QStringLiteral("0"));
    EXPECT_EQ(Form().m_pPageBar->GetData()->m_strYAxisTitle, "Number of People");

    // A monthly report of February 2024 has 29 rows; a count of a million or more shows every digit, as the
    // exported file then holds it.
    Tick({1});
    // The combo and date are set directly here because the data type is to stay on people.
    Form().m_pComboReportType->setCurrentIndex(Form().m_pComboReportType->findData(3));
    Form().m_pDateTimeBeginOne->setDate(QDate(2024, 2, 10));
    FaceCaptureResultStruct big = Result(Camera(0), 29);
    big.vecData[0].dwPeopleNum = 1234567;
    // The largest 32-bit unsigned value: through a signed int it would read -1, and through Qt's
    // default six-digit conversion of a double 4.29497e+09.
    big.vecData[1].dwPeopleNum = 4294967295u;
    Show({big});
    EXPECT_EQ(Form().m_pTableViewData->TopLevelItemCount(), 29);
    EXPECT_EQ(Header().first(), QStringLiteral("Time(day)"));
    // Day rows carry the plain day number, counted from 1, so row 28 is the 29th; hour rows carry
    // a span instead.
    EXPECT_EQ(Form().m_pTableViewData->GetText(28, 0), QStringLiteral("29"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(0, 1), QStringLiteral("1234567"));
    EXPECT_EQ(Form().m_pTableViewData->GetText(1, 1), QStringLiteral("4294967295"));
    // The axis follows the length of the month, with one item per day instead of the 24 hours set
    // at start-up.
    EXPECT_EQ(Form().m_pPageBar->GetData()->m_vecXItems.size(), 29u);
}

// The show type remembers bar (0) or line (1) apart from the visible page, so that a visit to the
// pie does not lose the choice.
TEST_F(CFaceCapturePageTest, TheChartButtonsSwitchPagesAndTheLastBarOrLineChoiceStays)
{
    MakePage();
    Ui::FaceCaptureWidgetUI& form = Form();
    form.m_pBtnLineChart->show();
    form.m_pBtnPieChart->show();
    form.m_pBtnLineChart->click();
    EXPECT_EQ(m_page->GetShowType(), 1);
    EXPECT_EQ(form.stackedWidget->currentIndex(), 1);
    EXPECT_TRUE(form.m_pBtnLineChart->styleSheet().contains(QStringLiteral("BtnSel.png")));
    form.m_pBtnPieChart->click();
    EXPECT_EQ(form.stackedWidget->currentIndex(), 2);
    // The pie is on screen, yet the remembered type is still the line.
    EXPECT_EQ(m_page->GetShowType(), 1);
    // A search of people replays the line page (here without a camera the search stops before it).
    m_page->FaceCaptureShowTypeChangeStyleOfPeople(m_page->GetShowType());
    EXPECT_EQ(form.stackedWidget->currentIndex(), 1);
    // The argument decides the page and the highlighted button only. It is not stored, so the show
    // type below stays 1 although the bar page is showing.
    m_page->FaceCaptureShowTypeChangeStyleOfPeople(0);
    EXPECT_EQ(form.stackedWidget->currentIndex(), 0);
    EXPECT_TRUE(form.m_pBtnBarChart->styleSheet().contains(QStringLiteral("BtnSel.png")));
    EXPECT_EQ(m_page->GetShowType(), 1);
}

// Goes through the four outcomes in turn: nothing to export, a written file, a new proposed name
// and a file that cannot be opened.
TEST_F(CFaceCapturePageTest, TheExportWritesTheTableAndSaysWhatHappened)
{
    MakePage();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("There is no data to be exported.")));
    Choose(1, 1, QDate(2024, 5, 1));
    Tick({0});
    Show({Result(Camera(0), 24)});
    const QString path = QString::fromStdString(AppFolder()) + "/faces.csv";
    QStringList proposed;
    AnswerTheExportWith(path, QString(), proposed);
    // Drops the refusal's notice, so that the list checked after the export holds just the success
    // message.
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    QStringList lines = ExportedLines(path);
    // One header line and 24 hour rows.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("Time(hour),Male,Female"));
    // Slot 0 has 6 + 0 men and 4 women.
    EXPECT_EQ(lines[1], QStringLiteral("00:00-01:00,6,4"));
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("Backup successful.")));
    EXPECT_EQ(proposed.last(), QStringLiteral("Daily Report_20240501"));
    // A new date without a new search: the proposal follows the date shown now.
    Form().m_pComboReportType->setCurrentIndex(Form().m_pComboReportType->findData(2));
    Form().m_pDateTimeBeginOne->setDate(QDate(2024, 5, 8));
    Form().m_pBtnExport->click();
    // 2024-05-08 is a Wednesday, so its week runs from Monday the 6th to Sunday the 12th. Only the
    // name changes with the form; the table still holds the daily figures shown before.
    EXPECT_EQ(proposed.last(), QStringLiteral("Weekly Report_20240506_20240512"));

    VistrelSim::Reset();
    // Linux lets no one create files under /proc, so opening this path fails even for root, where
    // a merely read-only folder might not stop the write.
    CFaceCaptureWidget::SetFileDialogHook([](const QString&, const QString&, const QString&)
                                          { return QStringLiteral("/proc/no-such-folder/faces.csv"); });
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(QStringLiteral("File has opened, please close it first and try again.")));
}

// The module entry has no page until InitUi, and a second InitUi must keep the first page, since
// callers may still hold the pointer from GetOperatorView.
TEST_F(CFaceCapturePageTest, TheEntryNamesTheModuleAndBuildsItsPageOnce)
{
    Tessel::CFaceCaptureWidgetInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("FaceCapture"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("FaceCapture"));
    EXPECT_EQ(entry.GetTabName(), QStringLiteral("FaceCapture"));
    EXPECT_EQ(entry.GetMenuName(), QStringLiteral("FaceCapture"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("The statistical data to see the Face Capture."));
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    QWidget* page = entry.GetOperatorView();
    ASSERT_NE(page, nullptr);
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), page);
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_TRUE(entry.ShowView());
    EXPECT_TRUE(entry.GetWorkInfomation().isEmpty());

    // The dialog, unlike the entry, has its page as soon as it is constructed.
    Tessel::CFaceCaptureDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(1020, 750));
    EXPECT_NE(dialog.GetPage(), nullptr);
}
} // namespace tessel::test
