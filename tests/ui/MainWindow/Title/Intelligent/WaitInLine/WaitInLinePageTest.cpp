// The queue management page over a real group tree whose cameras are logged in to simulated devices: its start,
// the type switches, dates and levels, the capability and condition messages, the searches and their charts, the
// region tree's collectors and its tick limit, the chart widget, the spreadsheet export and the module entry.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsPageFixture.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/CheckBoxWaitInLineGroupView.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineChartWidget.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionLineChart.h"
#include "ui/Public/PublicWidget/Chart/LineChartData.h"
#include "ui_WaitInLineDetectionDlg.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Excel.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

namespace tessel::test
{
namespace
{
using Tessel::CWaitInLineChartWidget;
using Tessel::CWaitInLineDetectionDlg;
using Tessel::WaitInLineRank;
using ::testing::ElementsAre;

// Drives the queue management page through its own widgets: tests tick regions in the camera
// model, click search or export, and read back notices, tooltips, charts and the written workbook.
// SetUp logs one device in before it makes the three cameras, because they take their login handle
// from it. MakePage then builds the page and waits for the tree to fill, so it has to run before
// Region or Tick is used. Some tests need no page and work on the exporter, the chart widget or
// the module entry directly. Notices, tooltips and the journal are shared state, reset between
// steps that must see just their own.
constexpr char kAddress[] = "192.0.2.90";
constexpr unsigned short kPort = 8000;

// The device gets channels 1 to 3, one for each camera of the office, though SetUp gives queue
// regions to the first two alone. Registration comes before the login, which passes the same
// credentials.
int Login(const char* address)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.name = address;
    device.address = address;
    device.port = kPort;
    device.userName = "operator";
    device.password = "demo-secret";
    for (int number = 1; number <= 3; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        device.channels.push_back(channel);
    }
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address, kPort, "operator", "demo-secret", &info);
}

// Keeps the order in which the simulation lists the tooltips. Tests that compare the whole list
// reset the toolkit simulation first, so that an earlier tooltip doesn't spoil the match.
std::vector<QString> ToolTips()
{
    std::vector<QString> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text);
    }
    return texts;
}

// Chart lines hold doubles while search results are unsigned integers. The conversion is exact, so
// the two can be compared for equality.
std::vector<double> Doubles(const std::vector<unsigned int>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

// The workbook read back: per sheet its name and its rows of cell texts.
std::vector<std::pair<QString, std::vector<QStringList>>> ReadWorkbook(const QString& path)
{
    // Filled as a stream: the last sheet and its last row are the open ones, and new cells go
    // there.
    std::vector<std::pair<QString, std::vector<QStringList>>> sheets;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        // A missing file reads as no sheets, so a caller's check on the number of sheets catches
        // it.
        return sheets;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
        {
            continue;
        }
        // The element name is compared without its prefix, while the attribute lookup needs the
        // qualified name with it.
        if (xml.name() == QLatin1String("Worksheet"))
        {
            sheets.push_back({xml.attributes().value(QLatin1String("ss:Name")).toString(), {}});
        }
        else if (xml.name() == QLatin1String("Row") && !sheets.empty())
        {
            sheets.back().second.push_back({});
        }
        else if (xml.name() == QLatin1String("Data") && !sheets.empty() && !sheets.back().second.empty())
        {
            // Reading the element text also moves the reader to the closing tag, so the loop goes
            // on behind the cell. The size checks before it keep back() from being called on an
            // empty list.
            sheets.back().second.back() << xml.readElementText();
        }
    }
    // A document with an XML error gives no sheets at all instead of the part read so far, so a
    // truncated workbook can't pass for a short one.
    return xml.hasError() ? decltype(sheets)() : sheets;
}
} // namespace

// Page tests over one group, "Office", with three cameras. In the helpers cameras count from 0 and
// regions from 1, while device channels count from 1: camera 1 is channel 2. Cameras 0 and 1 are
// online with three regions each; camera 2 is offline but still shows its regions in the tree.
class CWaitInLinePageTest : public CStatisticsPageTest<CWaitInLineDetectionDlg>
{
protected:
    // The login comes before MakeTheOffice because the callback copies the handle into each camera
    // record. The third camera gets -1 in its place.
    void SetUp() override
    {
        OpenTheTree();
        CravelSim::Reset();
        m_login = Login(kAddress);
        ASSERT_GE(m_login, 0);
        CravelSim::SetQueueRegions(kAddress, kPort, 1, 3);
        CravelSim::SetQueueRegions(kAddress, kPort, 2, 3);
        // The third camera's device is not logged in.
        MakeTheOffice([this](FakeChannelData& channel, int number)
                      { channel.stRecord.iUserID = number == 3 ? -1 : m_login; });
    }

    void TearDown() override
    {
        CStatisticsPageTest::TearDown();
        CravelSim::Reset();
    }

    // Building the page isn't enough, as the tree fills while events are processed. The wait ends
    // once the group has three cameras and the third camera has three region rows.
    void MakePage()
    {
        m_page = std::make_unique<CWaitInLineDetectionDlg>();
        ASSERT_TRUE(WaitFor(
            [this]
            {
                // Without this the loop would only sleep, and queued work that fills the model
                // would not run.
                QCoreApplication::processEvents();
                Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
                return model != nullptr && model->rowCount() == 1 && model->rowCount(model->index(0, 0)) == 3 &&
                       model->rowCount(model->index(2, 0, model->index(0, 0))) == 3;
            }));
    }

    Ui::WaitInLineDetectionDlg& Form() { return *m_page->Form(); }

    // Walks from the single group to the camera row to the region row: Region(0, 2) is row 1 below
    // the first camera, shown as "Region 2". The index is looked up anew on each call, as a kept
    // one could go stale when the model changes.
    QModelIndex Region(int camera, int region)
    {
        Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
        return model->index(region - 1, 0, model->index(camera, 0, model->index(0, 0)));
    }

    // Sets the check state through the model, not by clicks in the view, so the step in which the
    // view takes back a surplus tick isn't involved.
    void Tick(std::initializer_list<std::pair<int, int>> regions)
    {
        for (const auto& region : regions)
        {
            m_page->CameraModel()->setData(Region(region.first, region.second), Qt::Checked, Qt::CheckStateRole);
        }
    }

    QString CameraName(int camera)
    {
        return QString::fromStdString(m_cameras[static_cast<size_t>(camera)]->GetCameraName());
    }

    int m_login = -1;
};

TEST_F(CWaitInLinePageTest, ThePageStartsWithQueuingUpTimeRegionalLevelOneDailyAndAnEmptyChart)
{
    MakePage();
    EXPECT_TRUE(Form().m_pBtnCountingType->isChecked());
    EXPECT_EQ(Form().m_pBtnCountingType->text(), "Queuing-Up Time");
    EXPECT_EQ(Form().m_pBtnTimeType->text(), "Queue Status");
    EXPECT_TRUE(Form().radioBtnRegion->isChecked());
    EXPECT_TRUE(Form().radioBtnNormal->isChecked());
    EXPECT_EQ(Form().labelRankName->text(), "Waiting Time    (s)");
    EXPECT_EQ(Form().lineEditLessThan->text(), "300");
    EXPECT_EQ(Form().lineEditLeft->text(), "300");
    EXPECT_EQ(Form().lineEditRight->text(), "600");
    EXPECT_EQ(Form().lineEditMoreThan->text(), "600");
    // The casts give the list one element type, so that the four edits can be checked in one loop.
    for (QWidget* edit : {static_cast<QWidget*>(Form().lineEditLessThan), static_cast<QWidget*>(Form().lineEditLeft),
                          static_cast<QWidget*>(Form().lineEditRight), static_cast<QWidget*>(Form().lineEditMoreThan)})
    {
        EXPECT_EQ(edit->minimumSize(), QSize(50, 18)) << edit->objectName().toStdString();
        EXPECT_EQ(edit->maximumSize(), QSize(80, 18)) << edit->objectName().toStdString();
    }
    // The page isn't shown in this test, so isVisible would be false for all its children.
    // isHidden tells whether the widget itself was hidden, which is what the type switch controls.
    EXPECT_TRUE(Form().checkNormal->isHidden());
    EXPECT_FALSE(Form().radioBtnNormal->isHidden());
    EXPECT_EQ(Form().checkExp->text(), "Level 3");
    EXPECT_EQ(Form().m_pComboReportType->count(), 3);
    EXPECT_EQ(Form().m_pComboReportType->currentText(), "Daily Report");
    EXPECT_EQ(Form().m_pDateTimeBeginOne->displayFormat(), "yyyy-MM-dd");
    EXPECT_EQ(Form().m_pDateTimeBeginOne->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(Form().frameLeft->maximumWidth(), 260);
    EXPECT_EQ(Form().stackedWidget->currentIndex(), 0);
    EXPECT_EQ(Form().m_pBtnExport->toolTip(), "Export Data");
    Tessel::CWaitInLineDetectionLineChart* chart = Form().widgetSingleChart->Chart();
    // A chart without a search still has its 24 hour labels and an axis from 0 to 100, but no
    // lines.
    EXPECT_EQ(chart->GetLineData()->m_vecXItems.size(), 24u);
    EXPECT_EQ(chart->GetLineData()->m_strYAxisTitle, "Total Persons");
    ASSERT_FALSE(chart->GetYAxisScale().empty());
    EXPECT_EQ(chart->GetYAxisScale().front(), 0);
    EXPECT_EQ(chart->GetYAxisScale().back(), 100);
    EXPECT_TRUE(chart->GetLineData()->m_vecLines.empty());
    EXPECT_EQ(m_page->CameraModel()->data(Region(0, 2)).toString(), "Region 2");
    // The header data under this role is the tick limit of the region tree. The view tests below
    // change or remove it to move the limit.
    EXPECT_EQ(m_page->CameraModel()->headerData(0, Qt::Horizontal, 365).toUInt(), 6u);
}

TEST_F(CWaitInLinePageTest, TypeSwitchesSetTheirThresholdsAndCompareTypesAndDatesFollowTheReport)
{
    MakePage();
    // An arbitrary value, there to show that a type switch writes its own thresholds and doesn't
    // bring back what was typed.
    Form().lineEditLessThan->setText("42");
    Form().m_pBtnTimeType->click();
    EXPECT_EQ(m_page->EditedParam().statisticsType, 1);
    EXPECT_EQ(Form().labelRankName->text(), "Queue Length    (persons)");
    EXPECT_EQ(Form().lineEditLessThan->text(), "5");
    EXPECT_EQ(Form().lineEditRight->text(), "10");
    Form().m_pBtnCountingType->click();
    EXPECT_EQ(Form().lineEditLessThan->text(), "300");
    EXPECT_EQ(Form().lineEditLeft->text(), "300");
    // Multi-level: the check boxes, and the compare type of the statistics type.
    Form().radioBtnRank->click();
    // The compare type depends on both choices: 0 for a regional search, 1 for levels of the
    // queuing-up time, 2 for levels of the queue status. Switching the statistics type while
    // levels are chosen must therefore change it too, as the next steps check.
    EXPECT_EQ(m_page->EditedParam().compareType, 1);
    EXPECT_FALSE(Form().checkNormal->isHidden());
    EXPECT_TRUE(Form().radioBtnNormal->isHidden());
    Form().m_pBtnTimeType->click();
    EXPECT_EQ(m_page->EditedParam().compareType, 2);
    EXPECT_FALSE(Form().checkAlarm->isHidden());
    Form().radioBtnRegion->click();
    EXPECT_EQ(m_page->EditedParam().compareType, 0);

    // 20 December 2026 is a Sunday and belongs to the week that began on Monday the 14th. A Monday
    // is its own week start, and a month starts on its first day.
    EXPECT_EQ(m_page->GetSearchTime(Tessel::IntelligentType::WeeklyReport, QDate(2026, 12, 20)), QDate(2026, 12, 14));
    EXPECT_EQ(m_page->GetSearchTime(Tessel::IntelligentType::WeeklyReport, QDate(2026, 12, 14)), QDate(2026, 12, 14));
    EXPECT_EQ(m_page->GetSearchTime(Tessel::IntelligentType::MonthlyReport, QDate(2026, 12, 20)), QDate(2026, 12, 1));
    EXPECT_EQ(m_page->GetSearchTime(Tessel::IntelligentType::DailyReport, QDate(2026, 12, 20)), QDate(2026, 12, 20));
    // A report type without a combo entry gives an invalid date, not the date passed in.
    EXPECT_FALSE(m_page->GetSearchTime(Tessel::IntelligentType::AnnualReport, QDate(2026, 12, 20)).isValid());
    Form().m_pComboReportType->setCurrentIndex(2);
    EXPECT_EQ(Form().m_pDateTimeBeginOne->displayFormat(), "yyyy-MM");
    // Going from monthly back to weekly has to restore the day in the display format, since a
    // weekly search needs one.
    Form().m_pComboReportType->setCurrentIndex(1);
    EXPECT_EQ(Form().m_pDateTimeBeginOne->displayFormat(), "yyyy-MM-dd");
}

TEST_F(CWaitInLinePageTest, TheConditionsRefuseWithTheirNoticesAndTooltips)
{
    MakePage();
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Select a region."));
    // The offline camera is examined first; only its notice shows.
    Tick({{2, 1}, {0, 1}});
    // Drops the notice of the click before, because ElementsAre accepts the new one alone.
    VistrelSim::Reset();
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(CameraName(2) + ":Camera is offline."));
    // With the offline camera unticked, the check gets as far as the first camera.
    m_page->CameraModel()->setData(Region(2, 1), Qt::Unchecked, Qt::CheckStateRole);
    // A camera on a channel without queue regions.
    CravelSim::SetQueueRegions(kAddress, kPort, 1, 0);
    VistrelSim::Reset();
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre(CameraName(0) + ":Device doesn't support this function."));
    // Restored for the table below, whose rows must pass the device checks to reach the level
    // conditions.
    CravelSim::SetQueueRegions(kAddress, kPort, 1, 3);

    // Radio 1 picks the first level, 2 the second, and 0 leaves the choice as it is. An empty
    // checks list leaves the check boxes alone. A null notice means that none may appear; a null
    // tooltip means that tooltips aren't compared.
    struct Case
    {
        const char* name;
        bool multi;
        int radio;
        const char* less;
        const char* left;
        const char* right;
        std::vector<bool> checks;
        const char* notice;
        const char* tooltip;
    };
    // An empty edit shows the allowed range, and a range needs its start strictly below its end:
    // 600 to 300 and 300 to 300 are both refused. Level problems in the edits give a tooltip,
    // while a missing level gives a notice.
    const Case cases[] = {
        {"empty less-than", false, 1, "", "300", "600", {}, nullptr, "[0-3600]"},
        {"from above to", false, 2, "300", "600", "300", {}, nullptr, "The range is invalid."},
        {"from equal to", false, 2, "300", "300", "300", {}, nullptr, "The range is invalid."},
        {"no level", true, 0, "300", "300", "600", {false, false, false}, "Select a level.", nullptr},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        (row.multi ? Form().radioBtnRank : Form().radioBtnRegion)->click();
        if (row.radio == 1)
        {
            Form().radioBtnNormal->setChecked(true);
        }
        else if (row.radio == 2)
        {
            Form().radioBtnAlarm->setChecked(true);
        }
        Form().lineEditLessThan->setText(row.less);
        Form().lineEditLeft->setText(row.left);
        Form().lineEditRight->setText(row.right);
        if (!row.checks.empty())
        {
            // The boxes stand for levels 1, 2 and 3 in this order.
            Form().checkNormal->setChecked(row.checks[0]);
            Form().checkAlarm->setChecked(row.checks[1]);
            Form().checkExp->setChecked(row.checks[2]);
        }
        Form().m_pBtnSearch->click();
        if (row.notice != nullptr)
        {
            EXPECT_THAT(NoticeTexts(), ElementsAre(row.notice));
        }
        else
        {
            EXPECT_TRUE(NoticeTexts().empty());
        }
        if (row.tooltip != nullptr)
        {
            EXPECT_THAT(ToolTips(), ElementsAre(row.tooltip));
        }
        // The refusal comes before any recorded library call, not after a search that is then
        // thrown away.
        EXPECT_EQ(Journal::Entries().size(), 0u);
    }
    // The queue time range text, and the tooltip placed at the edit.
    Form().radioBtnRegion->click();
    Form().m_pBtnTimeType->click();
    // The third level is chosen so that the emptied edit is the one examined. An emptied edit of a
    // level that isn't chosen would not be the case under test.
    Form().radioBtnExp->setChecked(true);
    Form().lineEditMoreThan->setText("");
    OxelGUIToolkitSim::Reset();
    Form().m_pBtnSearch->click();
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "[0-60]");
    // The expected place is the edit's top left corner in screen coordinates.
    EXPECT_EQ(tips[0].place, Form().lineEditMoreThan->mapToGlobal(QPoint(0, 0)));
}

// Two ticked regions of one camera become one record with two region IDs, and then two lines in
// one chart. The legend pairs beyond the second stay hidden.
TEST_F(CWaitInLinePageTest, ARegionalSearchChartsOneLinePerRegionWithTheLegend)
{
    MakePage();
    Tick({{0, 1}, {0, 2}});
    Form().m_pBtnSearch->click();
    EXPECT_TRUE(NoticeTexts().empty());
    const Tessel::WaitInLineSearchParam& last = m_page->LastSearchParam();
    // The page starts on yesterday's date, and the search time is midnight of that day with a
    // fixed Z suffix.
    EXPECT_EQ(last.searchTime,
              QDate::currentDate().addDays(-1).toString("yyyy-MM-dd").toStdString() + "T00:00:00.000Z");
    ASSERT_EQ(last.regions.size(), 1u);
    EXPECT_THAT(last.regions[0].regionIDs, ElementsAre(1, 2));
    ASSERT_EQ(last.waitTimeRanks.size(), 1u);
    // "Less than 300" is stored as -1 to 300, the open end being -1. A regional search carries
    // just the chosen level, in the list of its statistics type.
    EXPECT_EQ(last.waitTimeRanks[0].lower, -1);
    EXPECT_EQ(last.waitTimeRanks[0].upper, 300);
    EXPECT_TRUE(last.countRanks.empty());
    CWaitInLineChartWidget* widget = Form().widgetSingleChart;
    const auto& lines = widget->Chart()->GetLineData()->m_vecLines;
    ASSERT_EQ(lines.size(), 2u);
    // Line and result share their index, so the second line is the second ticked region.
    EXPECT_EQ(lines[1].vecValues, Doubles(m_page->LastRegionResult()[1]));
    EXPECT_EQ(lines[0].vecValues.size(), 24u);
    // The 24 labels of a daily chart are set in two lines. The weekly chart in the next test, with
    // seven labels, doesn't have this attribute.
    EXPECT_TRUE(widget->Chart()->TestChartAttribute(Express::CChartData::TwoLineXItems));
    const QString camera = CameraName(0);
    EXPECT_EQ(widget->TitleLabel(0)->text(), camera + "_Region 1");
    EXPECT_EQ(widget->TitleLabel(1)->text(), camera + "_Region 2");
    EXPECT_FALSE(widget->TitleLabel(1)->isHidden());
    EXPECT_TRUE(widget->TitleLabel(2)->isHidden());
    EXPECT_TRUE(widget->ColorLabel(5)->isHidden());
    EXPECT_EQ(widget->ColorLabel(1)->styleSheet(), "background-color: rgb(103, 168, 255);");
    // The proposed name is the analysis title followed by the title of each region, joined by
    // underscores.
    EXPECT_EQ(m_page->ProposedFileName(), "Queuing-Up Time Analysis_" + camera + "_Region 1_" + camera + "_Region 2");
}

// Levels turn the layout around: one chart per region, with one line per level inside it. Three
// regions of the first camera and one of the second make four charts.
TEST_F(CWaitInLinePageTest, AMultiLevelSearchChartsOneChartPerRegionAndHidesSparesLater)
{
    MakePage();
    Form().radioBtnRank->click();
    // Leaving out the middle level shows that titles, colours and lines follow the ticked levels
    // and not their position: the second line is Level 3, in red.
    Form().checkAlarm->setChecked(false);
    Form().m_pComboReportType->setCurrentIndex(1);
    Form().m_pDateTimeBeginOne->setDate(QDate(2026, 12, 20));
    Tick({{0, 1}, {0, 2}, {0, 3}, {1, 1}});
    Form().m_pBtnSearch->click();
    EXPECT_TRUE(NoticeTexts().empty());
    // The date set above is a Sunday, so the week is searched from Monday the 14th.
    EXPECT_EQ(m_page->LastSearchParam().searchTime, "2026-12-14T00:00:00.000Z");
    const auto& ranks = m_page->LastSearchParam().waitTimeRanks;
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].lower, -1);
    EXPECT_EQ(ranks[0].upper, 300);
    EXPECT_EQ(ranks[1].lower, 600);
    EXPECT_EQ(ranks[1].upper, -1);
    EXPECT_EQ(Form().stackedWidget->currentIndex(), 1);
    ASSERT_EQ(m_page->ChartWidgets().size(), 4u);
    CWaitInLineChartWidget* first = m_page->ChartWidgets()[0];
    EXPECT_EQ(first->minimumHeight(), 630);
    EXPECT_EQ(first->TitleLabel(0)->text(), CameraName(0) + "_Region 1_Level 1");
    EXPECT_EQ(first->TitleLabel(1)->text(), CameraName(0) + "_Region 1_Level 3");
    EXPECT_EQ(first->ColorLabel(0)->styleSheet(), "background-color: rgb(0, 255, 0);");
    EXPECT_EQ(first->ColorLabel(1)->styleSheet(), "background-color: rgb(255, 0, 0);");
    EXPECT_THAT(first->Chart()->GetColorList(), ElementsAre(0x00FF00, 0xFF0000));
    EXPECT_EQ(first->Chart()->GetLineData()->m_vecLines.size(), 2u);
    EXPECT_EQ(first->Chart()->GetLineData()->m_vecXItems.size(), 7u);
    EXPECT_FALSE(first->Chart()->TestChartAttribute(Express::CChartData::TwoLineXItems));

    // Two regions after four: charts 3 and 4 are hidden, not deleted; a failed search still redraws.
    m_page->CameraModel()->setData(Region(0, 3), Qt::Unchecked, Qt::CheckStateRole);
    m_page->CameraModel()->setData(Region(1, 1), Qt::Unchecked, Qt::CheckStateRole);
    // Calls now come back without data, so the search ends in "No Data." while its parameters are
    // still taken over.
    CravelSim::SetQueueEmpty(true);
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("No Data."));
    // The number of widgets stays at four, so tests and page code that want the charts in use have
    // to look at the hidden state, not at the size of the list.
    ASSERT_EQ(m_page->ChartWidgets().size(), 4u);
    EXPECT_FALSE(m_page->ChartWidgets()[1]->isHidden());
    EXPECT_TRUE(m_page->ChartWidgets()[2]->isHidden());
    EXPECT_TRUE(m_page->ChartWidgets()[3]->isHidden());
    EXPECT_TRUE(m_page->ChartWidgets()[0]->Chart()->GetLineData()->m_vecLines.empty());
    // The record belongs to the search that failed: two regions, not the three that the first
    // camera had before.
    EXPECT_EQ(m_page->LastSearchParam().regions[0].regionIDs.size(), 2u);

    // Export now: the last search is multi-level and found nothing, though a regional result never existed.
    const QString path = QString::fromStdString(AppFolder()) + "/queue.xls";
    // The hook stands in for the file dialog and answers at once with the path, so the export runs
    // inside the click.
    CWaitInLineDetectionDlg::SetFileDialogHook([&](QWidget*, const QString&, const QString&) { return path; });
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("There is no data to be exported."));
    EXPECT_FALSE(QFile::exists(path));
}

// A refused search shows the library's code in its notice. What the user chose is still recorded,
// so chart and proposed file name follow the failed search and not the one before it.
TEST_F(CWaitInLinePageTest, FailedSearchesNameTheirCode)
{
    MakePage();
    Tick({{0, 1}});
    Form().m_pBtnTimeType->click();
    CravelSim::SetQueueRefusal(4321);
    Form().m_pBtnSearch->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Error code is:4321"));
    // The record is kept and the chart redrawn for the queue time, without lines.
    EXPECT_EQ(m_page->LastSearchParam().regions.size(), 1u);
    EXPECT_EQ(m_page->LastSearchParam().statisticsType, 1);
    ASSERT_EQ(m_page->LastSearchParam().countRanks.size(), 1u);
    // The switch to queue status has replaced 300 by 5, so Level 1 now reaches from -1 to 5.
    EXPECT_EQ(m_page->LastSearchParam().countRanks[0].upper, 5);
    Tessel::CWaitInLineDetectionLineChart* chart = Form().widgetSingleChart->Chart();
    EXPECT_EQ(chart->GetLineData()->m_strYAxisTitle, "Duration (s)");
    EXPECT_TRUE(chart->GetLineData()->m_vecLines.empty());
    EXPECT_EQ(m_page->ProposedFileName(), "Queue Status Analysis_" + CameraName(0) + "_Region 1");
}

TEST_F(CWaitInLinePageTest, TheExportWritesTheWorkbookCountsPathBytesAndReportsEachOutcome)
{
    MakePage();
    const QString folder = QString::fromStdString(AppFolder());
    QString chosen = folder + "/queue.xls";
    QString proposed;
    QString filter;
    // The path is captured by reference, so assigning a new value to it steers the next export
    // without another hook. The other two variables keep what the page handed to the dialog.
    CWaitInLineDetectionDlg::SetFileDialogHook(
        [&](QWidget*, const QString& name, const QString& given)
        {
            proposed = name;
            filter = given;
            return chosen;
        });
    // Before any search.
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("There is no data to be exported."));

    Tick({{0, 1}, {0, 3}});
    Form().m_pBtnSearch->click();
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_EQ(filter, "Excel(*.xls)");
    EXPECT_EQ(proposed, m_page->ProposedFileName());
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    const auto sheets = ReadWorkbook(chosen);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].first, "Queuing-Up Time Analysis");
    // One header row and one row for each of the two ticked regions.
    ASSERT_EQ(sheets[0].second.size(), 3u);
    // An empty corner cell and 24 hour labels.
    EXPECT_EQ(sheets[0].second[0].size(), 25);
    EXPECT_EQ(sheets[0].second[0].at(1), m_page->AxisLabels().at(0));
    EXPECT_EQ(sheets[0].second[2].at(0), CameraName(0) + "_Region 3");
    // Row 0 is the header and column 0 the title, so row 2, column 5 holds value 4 of the second
    // region.
    EXPECT_EQ(sheets[0].second[2].at(5), QString::number(m_page->LastRegionResult()[1][4]));
    // A name typed without the extension gets it.
    chosen = folder + "/typed";
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    EXPECT_EQ(ReadWorkbook(folder + "/typed.xls").size(), 1u);

    // Path lengths in UTF-8 bytes: 218 is exported, 219 refused.
    const QString stem = folder + "/";
    // The bytes left for the name once the folder and the four of ".xls" are taken off the 218.
    const int room = 218 - stem.toUtf8().size() - 4;
    // Guards the arithmetic below: a very long application folder would leave no room for a name.
    ASSERT_GT(room, 10);
    // A two-byte letter makes the byte length differ from the character count, so a check that
    // counted characters would let the longer path through. For an odd room of 101 the name starts
    // with 51 letters, or 102 bytes.
    QString name = QString(room % 2 == 0 ? room / 2 : room / 2 + 1, QChar(0x00E9)); // two bytes each
    if (room % 2 != 0)
    {
        // Swaps one two-byte letter for a one-byte one. In the example, 50 letters and the "x"
        // make 100 + 1 = 101 bytes.
        name.chop(1);
        name += "x";
    }
    chosen = stem + name + ".xls";
    ASSERT_EQ(chosen.toUtf8().size(), 218);
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    EXPECT_TRUE(QFile::exists(chosen));
    // One more single-byte letter brings the path to 219 bytes.
    chosen = stem + name + "y.xls";
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("File path is too long."));
    EXPECT_FALSE(QFile::exists(chosen));

    // A failed export says so, and the next export reports its own outcome.
    chosen = folder + "/missing/queue.xls";
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export failed."));
    EXPECT_FALSE(QFile::exists(chosen));
    // The failure before must not stick: the same page exports again and reports success.
    chosen = folder + "/again.xls";
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
    EXPECT_EQ(ReadWorkbook(chosen).size(), 1u);
}

// The length counts the path as chosen: a name typed without the extension gets it only after the check.
TEST_F(CWaitInLinePageTest, ThePathLengthIsThatOfThePathAsChosen)
{
    MakePage();
    QString chosen;
    CWaitInLineDetectionDlg::SetFileDialogHook([&](QWidget*, const QString&, const QString&) { return chosen; });
    Tick({{0, 1}});
    Form().m_pBtnSearch->click();
    const QString stem = QString::fromStdString(AppFolder()) + "/";
    // No room is set aside for the extension here, unlike in the test above, because these names
    // are chosen without it.
    const int room = 218 - stem.toUtf8().size();
    ASSERT_GT(room, 10);
    // With -3 the chosen path has 215 bytes and the written one 219; with 0 they have 218 and 222.
    // Both succeed although the final path is over 218, since the extension isn't counted.
    for (int extra : {-3, 0})
    {
        SCOPED_TRACE(extra);
        chosen = stem + QString(room + extra, QLatin1Char('q'));
        ASSERT_EQ(chosen.toUtf8().size(), 218 + extra);
        VistrelSim::Reset();
        Form().m_pBtnExport->click();
        EXPECT_THAT(NoticeTexts(), ElementsAre("Export succeeded."));
        EXPECT_EQ(ReadWorkbook(chosen + ".xls").size(), 1u);
    }
    // 219 bytes as chosen, refused before an extension is added, so no file appears under the
    // longer name either.
    chosen = stem + QString(room + 1, QLatin1Char('q'));
    VistrelSim::Reset();
    Form().m_pBtnExport->click();
    EXPECT_THAT(NoticeTexts(), ElementsAre("File path is too long."));
    EXPECT_FALSE(QFile::exists(chosen + ".xls"));
}

// Uses the exporter without a page. The first export fails, the second succeeds on the same path,
// so the file is seen both left alone and replaced.
TEST_F(CWaitInLinePageTest, AFailedWorkbookLeavesTheFileOfThatNameAsItWas)
{
    const QString kept = QString::fromStdString(AppFolder()) + "/kept.xls";
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("operator's file");
    }
    Tessel::CExportWaitInLineExcel exporter(nullptr);
    Tessel::WaitInLineSearchParam param;
    // Compare type 1 asks for one sheet per region, and no sheet names have been set yet.
    param.compareType = 1;
    exporter.SetParam(kept, param);
    // A multi-level export without regions makes a workbook without sheets, which is refused.
    exporter.Export();
    EXPECT_TRUE(exporter.Failed());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "operator's file");
    file.close();
    // Replaced whole once a workbook is complete.
    exporter.SetMultiSheetName({"Cam_Region 1"});
    exporter.SetMultiRegionMultiRankTitle({{"Cam_Region 1_Level 1"}});
    exporter.SetDataHeader({"Monday", "Tuesday"});
    exporter.SetMultiRegionMultiRankData({{{4, 5}}});
    exporter.Export();
    // The failure flag tells about the latest export alone.
    EXPECT_FALSE(exporter.Failed());
    const auto sheets = ReadWorkbook(kept);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_THAT(sheets[0].second[0], ElementsAre("", "Monday", "Tuesday"));
    EXPECT_THAT(sheets[0].second[1], ElementsAre("Cam_Region 1_Level 1", "4", "5"));
    // Looks for files named after the target with a further suffix, hidden ones included, so that
    // neither export leaves a partial copy beside it.
    EXPECT_TRUE(
        QDir(QString::fromStdString(AppFolder())).entryList({"kept.xls.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// One exporter filled with both kinds keeps each until its setters run again: the record's compare type alone picks
// which is written, compare types 1 and 2 both one sheet per region.
TEST_F(CWaitInLinePageTest, TheCompareTypePicksTheKindAndEachKindStaysUntilReplaced)
{
    Tessel::CExportWaitInLineExcel exporter(nullptr);
    // The single sheet name serves the regional kind, while the list of names set below serves the
    // level kind.
    exporter.SetSheetName("Queue Status Analysis");
    exporter.SetMultiRegionTitle({"Cam_Region 1", "Cam_Region 2"});
    exporter.SetMultiRegionData({{1, 2}, {3, 4}});
    exporter.SetMultiSheetName({"Cam_Region 1", "Cam_Region 2"});
    // The second region has one level and the first has two, so rows are counted per region.
    // Titles and data have the same uneven shape.
    exporter.SetMultiRegionMultiRankTitle({{"Cam_Region 1_Level 1", "Cam_Region 1_Level 2"}, {"Cam_Region 2_Level 1"}});
    exporter.SetMultiRegionMultiRankData({{{5, 6}, {7, 8}}, {{9, 10}}});
    exporter.SetDataHeader({"Monday", "Tuesday"});
    struct Case
    {
        int compareType;
        std::vector<QString> sheets;
        QStringList lastRow;
    };
    // The regional kind comes up again at the end, after two level exports, to show that they
    // haven't used up or replaced its data.
    const Case cases[] = {
        {0, {"Queue Status Analysis"}, {"Cam_Region 2", "3", "4"}},
        {1, {"Cam_Region 1", "Cam_Region 2"}, {"Cam_Region 2_Level 1", "9", "10"}},
        {2, {"Cam_Region 1", "Cam_Region 2"}, {"Cam_Region 2_Level 1", "9", "10"}},
        {0, {"Queue Status Analysis"}, {"Cam_Region 2", "3", "4"}},
    };
    // Gives each case its own file, kind0 to kind3, so that no case can read the workbook of
    // another.
    int number = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.compareType);
        const QString path = QString::fromStdString(AppFolder()) + QStringLiteral("/kind%1.xls").arg(number++);
        Tessel::WaitInLineSearchParam param;
        param.compareType = test.compareType;
        // Keeps the record consistent, as compare type 2 belongs to statistics type 1.
        param.statisticsType = test.compareType == 2 ? 1 : 0;
        exporter.SetParam(path, param);
        exporter.Export();
        EXPECT_FALSE(exporter.Failed());
        const auto sheets = ReadWorkbook(path);
        std::vector<QString> names;
        for (const auto& sheet : sheets)
        {
            names.push_back(sheet.first);
        }
        EXPECT_EQ(names, test.sheets);
        // Stops here if the workbook can't be read, because back() on an empty list is undefined.
        ASSERT_FALSE(sheets.empty());
        EXPECT_EQ(sheets.back().second.front(), QStringList({"", "Monday", "Tuesday"}));
        EXPECT_EQ(sheets.back().second.back(), test.lastRow);
    }
}

// Regions of two different cameras give two sheets, each named after its camera and region.
TEST_F(CWaitInLinePageTest, AMultiLevelExportWritesOneSheetPerRegion)
{
    MakePage();
    Form().radioBtnRank->click();
    Tick({{0, 2}, {1, 3}});
    Form().m_pComboReportType->setCurrentIndex(2);
    // Any day of the month will do, since the monthly search starts from the first.
    Form().m_pDateTimeBeginOne->setDate(QDate(2026, 2, 10));
    Form().m_pBtnSearch->click();
    ASSERT_TRUE(NoticeTexts().empty());
    const QString path = QString::fromStdString(AppFolder()) + "/levels.xls";
    CWaitInLineDetectionDlg::SetFileDialogHook([&](QWidget*, const QString&, const QString&) { return path; });
    Form().m_pBtnExport->click();
    const auto sheets = ReadWorkbook(path);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].first, CameraName(0) + "_Region 2");
    EXPECT_EQ(sheets[1].first, CameraName(1) + "_Region 3");
    // A header and three level rows: the levels are left as the page starts with them, all ticked.
    ASSERT_EQ(sheets[1].second.size(), 4u);
    // The empty corner cell and one column for each of the 28 days.
    EXPECT_EQ(sheets[1].second[0].size(), 29); // February 2026
    EXPECT_EQ(sheets[1].second[3].at(0), CameraName(1) + "_Region 3_Level 3");
}

TEST_F(CWaitInLinePageTest, TheRegionCollectorsAndTheRemovalReport)
{
    MakePage();
    Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
    // Checks the model's consistency on every change during the test. In this mode it writes
    // warnings and doesn't fail the test by itself.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    std::vector<Tessel::WaitInLineCameraRegion> regions;
    model->GetCheckedRegionStructs(regions);
    EXPECT_TRUE(regions.empty());
    EXPECT_TRUE(model->GetCheckedCameras(QModelIndex()).isEmpty());
    Tick({{1, 2}, {1, 3}});
    model->GetCheckedRegionStructs(regions);
    // Two ticked regions of the same camera share one record, in row order.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_THAT(regions[0].regionIDs, ElementsAre(2, 3));
    EXPECT_EQ(regions[0].userID, m_login);
    // The second camera, row 1 in the tree, is channel 2 of the device.
    EXPECT_EQ(regions[0].channelNo, 2);
    // Partly checked rows count as checked for the cameras and groups.
    EXPECT_EQ(model->GetCheckedCameras(QModelIndex()).size(), 1);
    QVector<unsigned int> groups;
    model->GetCheckedGroupIDs(groups);
    EXPECT_EQ(groups.size(), 1);
    QList<QString> names;
    model->GetCheckedGroupNames(names);
    EXPECT_THAT(std::list<QString>(names.begin(), names.end()), ElementsAre("Office"));
    // A ticked camera whose regions are all unticked gives no record.
    model->ResetCheckState();
    // Ticking the camera first puts it in the checked state, from which its regions are then taken
    // away one by one.
    model->setData(model->index(0, 0, model->index(0, 0)), Qt::Checked, Qt::CheckStateRole);
    for (int region = 1; region <= 3; ++region)
    {
        model->setData(Region(0, region), Qt::Unchecked, Qt::CheckStateRole);
    }
    // This collector appends, so the record found earlier has to be removed before the result can
    // be expected to be empty.
    regions.clear();
    model->GetCheckedRegionStructs(regions);
    EXPECT_TRUE(regions.empty());

    std::vector<unsigned int> removed;
    QObject::connect(model, &Tessel::CWaitInLineCameraModel::SignalCameraRemoved,
                     [&](unsigned int id) { removed.push_back(id); });
    const unsigned int firstID = m_cameras[0]->GetID();
    // Two rows go in one call, and the signal is expected once, with the ID of the first of them.
    model->removeRows(0, 2, model->index(0, 0));
    EXPECT_THAT(removed, ElementsAre(firstID));
}

// Works with real mouse clicks, because the view enforces the limit when a click on the indicator
// is released. The limit counts regions over the whole tree, not per camera.
TEST_F(CWaitInLinePageTest, TheViewTakesBackTheSeventhTickAndLeavesRowsWithoutALimitFree)
{
    MakePage();
    Tessel::CCheckBoxWaitInLineGroupView* view = Form().pCameraTreeView;
    Form().pCameraTreeView->resize(250, 600);
    m_page->resize(1100, 800);
    // The rows need a layout before their rectangles can be asked for, so the page is sized and
    // shown and the tree expanded first.
    m_page->show();
    view->expandAll();
    QCoreApplication::processEvents();
    // Asks the style where the check box of a row is drawn and clicks its centre. Without the
    // indicator feature in the option, the style would reserve no place for a box. Scrolling comes
    // first, so that the row lies inside the viewport when its rectangle is taken.
    const auto clickIndicator = [&](const QModelIndex& index)
    {
        view->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.index = index;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.rect = view->visualRect(index);
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    };
    Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
    // Six ticks spread over all three cameras fill the limit exactly, and each must stay.
    const std::pair<int, int> ticks[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {2, 1}};
    for (const auto& tick : ticks)
    {
        clickIndicator(Region(tick.first, tick.second));
        EXPECT_EQ(model->data(Region(tick.first, tick.second), Qt::CheckStateRole).toInt(), Qt::Checked);
    }
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 6);
    // The seventh tick is set by the click and taken back by the view, which leaves the count at
    // 6.
    clickIndicator(Region(2, 3));
    EXPECT_EQ(model->data(Region(2, 3), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 6);
    // A release beside the indicator changes nothing.
    const QRect text = view->visualRect(Region(2, 3));
    // A point near the right end of the row, well away from the box but still on the same item.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(text.right() - 4, text.center().y()));
    EXPECT_EQ(model->data(Region(2, 3), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // An untick always stays.
    clickIndicator(Region(0, 1));
    EXPECT_EQ(model->data(Region(0, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Without the limit's header data any number can be ticked.
    model->setHeaderData(0, Qt::Horizontal, QVariant(), 365);
    for (const std::pair<int, int>& tick : {std::make_pair(0, 1), std::make_pair(2, 2), std::make_pair(2, 3)})
    {
        clickIndicator(Region(tick.first, tick.second));
    }
    // Five ticks were left after the untick, and three more make 8, beyond the former limit of 6.
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 8);
    // UpdateChecked on a group with a limit ticks leaves in order and stops on the one that reaches it.
    model->ResetCheckState();
    // The limit is stored as an unsigned integer, the type in which the start test reads it back.
    model->setHeaderData(0, Qt::Horizontal, QVariant::fromValue(4u), 365);
    // The result is false because the limit ended the run early. With a limit of 4, the three
    // regions of the first camera and the first region of the second are ticked.
    EXPECT_FALSE(view->UpdateChecked(model, model->index(0, 0), Qt::Checked));
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 4);
    EXPECT_EQ(model->data(Region(1, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->data(Region(1, 2), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// From the invisible root the whole tree's leaves are ticked in row order up to the limit, and unticked.
TEST_F(CWaitInLinePageTest, UpdateCheckedFromTheRootTicksTheTreeUpToTheLimit)
{
    MakePage();
    Tessel::CCheckBoxWaitInLineGroupView* view = Form().pCameraTreeView;
    Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
    // An invalid index stands for the invisible root. The limit is still the page's own 6, which
    // the two first cameras with three regions each use up, so the third camera gets nothing.
    EXPECT_FALSE(view->UpdateChecked(model, QModelIndex(), Qt::Checked));
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 6);
    EXPECT_EQ(model->data(Region(1, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->data(Region(2, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Unticking isn't held back by the limit and runs through to the end, hence true.
    EXPECT_TRUE(view->UpdateChecked(model, QModelIndex(), Qt::Unchecked));
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 0);
    // Without a limit every leaf is ticked.
    model->setHeaderData(0, Qt::Horizontal, QVariant(), 365);
    EXPECT_TRUE(view->UpdateChecked(model, QModelIndex(), Qt::Checked));
    // Three cameras with three regions each.
    EXPECT_EQ(view->GetCheckCount(model, QModelIndex()), 9);
}

// What each collector does with what its output already holds: the camera IDs and the region records are appended,
// the camera records, group IDs and group names replaced; partly ticked rows are walked into.
TEST_F(CWaitInLinePageTest, TheCollectorsAppendOrReplaceAsEachIsMeantTo)
{
    MakePage();
    Tessel::CWaitInLineCameraModel* model = m_page->CameraModel();
    const QModelIndex group = model->index(0, 0);
    const unsigned int first = m_cameras[0]->GetID();
    const unsigned int second = m_cameras[1]->GetID();
    // Runs the collectors on outputs that already hold something. The camera IDs are collected
    // twice into the same list, from the invisible root and from the group, which must find the
    // same cameras.
    const auto collect = [model, group](QVector<unsigned int>& ids, QVector<unsigned int>& groupIDs,
                                        QVector<tessel::CameraStruct>& structs, QList<QString>& names,
                                        std::vector<Tessel::WaitInLineCameraRegion>& regions)
    {
        model->GetCheckedCameraIDs(ids, QModelIndex());
        model->GetCheckedCameraIDs(ids, group);
        model->GetCheckedGroupIDs(groupIDs);
        model->GetCheckedCameraStructs(structs);
        model->GetCheckedGroupNames(names);
        model->GetCheckedRegionStructs(regions);
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> regions; // camera, region
        bool wholeFirstCamera;
        std::vector<unsigned int> cameras;
    };
    // The third row mixes a fully ticked camera with a partly ticked one; both count as checked
    // cameras.
    const Case cases[] = {
        {"nothing ticked", {}, false, {}},
        {"one region of the second camera", {{1, 2}}, false, {second}},
        {"the first camera and a region of the second", {{1, 1}}, true, {first, second}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        model->ResetCheckState();
        if (test.wholeFirstCamera)
        {
            model->setData(model->index(0, 0, group), Qt::Checked, Qt::CheckStateRole);
        }
        for (const auto& region : test.regions)
        {
            model->setData(Region(region.first, region.second), Qt::Checked, Qt::CheckStateRole);
        }
        // The seeds tell the two behaviours apart: what is still there afterwards was appended to,
        // and what is gone was replaced.
        QVector<unsigned int> ids{99u};
        QVector<unsigned int> groupIDs{98u};
        QVector<tessel::CameraStruct> structs(2);
        QList<QString> names{"earlier"};
        std::vector<Tessel::WaitInLineCameraRegion> regions(1);
        collect(ids, groupIDs, structs, names, regions);

        std::vector<unsigned int> expectedIDs{99u};
        // One pass for each of the two calls in collect. With both cameras ticked the list reads
        // 99, first, second, first, second.
        for (int pass = 0; pass < 2; ++pass)
        {
            expectedIDs.insert(expectedIDs.end(), test.cameras.begin(), test.cameras.end());
        }
        EXPECT_EQ(std::vector<unsigned int>(ids.begin(), ids.end()), expectedIDs);
        std::vector<unsigned int> structIDs;
        for (const tessel::CameraStruct& camera : structs)
        {
            structIDs.push_back(camera.uiCameraID);
        }
        EXPECT_EQ(structIDs, test.cameras);
        const bool any = !test.cameras.empty();
        // With nothing ticked the seeded group ID must be gone as well: replacing includes
        // emptying.
        EXPECT_EQ(std::vector<unsigned int>(groupIDs.begin(), groupIDs.end()),
                  any ? std::vector<unsigned int>{m_office->GetID()} : std::vector<unsigned int>{});
        EXPECT_EQ(names, any ? QList<QString>{"Office"} : QList<QString>{});
        // The seeded record plus one per ticked camera, however many of its regions are ticked.
        EXPECT_EQ(regions.size(), 1u + test.cameras.size());
    }
}

TEST_F(CWaitInLinePageTest, TheChartWidgetsLegendAndColourModes)
{
    CWaitInLineChartWidget widget;
    // An empty list of titles hides every pair, label and colour square together.
    widget.SetTitle({});
    for (int pair = 0; pair < CWaitInLineChartWidget::kPairs; ++pair)
    {
        EXPECT_TRUE(widget.TitleLabel(pair)->isHidden());
        EXPECT_TRUE(widget.ColorLabel(pair)->isHidden());
    }
    // Eight titles are given, and the sixth pair, at index 5, shows the sixth of them.
    widget.SetTitle({"1", "2", "3", "4", "5", "6", "7", "8"});
    EXPECT_EQ(widget.TitleLabel(5)->text(), "6");
    EXPECT_FALSE(widget.ColorLabel(5)->isHidden());
    widget.SetColorMode(false, true, true, true);
    // The first flag turns the level colours on and the other three say which levels are drawn.
    // With Level 2 alone, yellow moves to the first place of both the legend and the chart.
    widget.SetColorMode(true, false, true, false);
    EXPECT_THAT(widget.Chart()->GetColorList(), ElementsAre(0xFFFF00));
    EXPECT_EQ(widget.ColorLabel(0)->styleSheet(), "background-color: rgb(255, 255, 0);");
    // A pair without a level of its own shows the region colour.
    EXPECT_EQ(widget.ColorLabel(1)->styleSheet(), "background-color: rgb(103, 168, 255);");
    // Without level colours the three level flags don't matter: legend and chart return to the
    // region colours.
    widget.SetColorMode(false, true, false, true);
    EXPECT_EQ(widget.ColorLabel(0)->styleSheet(), "background-color: rgb(103, 242, 120);");
    EXPECT_EQ(widget.Chart()->GetColorList(), Tessel::CWaitInLineDetectionChart().GetColors());

    Tessel::CWaitInLineDetectionLineChart* chart = widget.Chart();
    chart->ClearData();
    chart->SetXItems({"a", "b"});
    // Setting no curves still scales the axis, to the same 0 to 100 as on a new page.
    chart->SetCurveData({});
    EXPECT_TRUE(chart->GetLineData()->m_vecLines.empty());
    ASSERT_FALSE(chart->GetYAxisScale().empty());
    EXPECT_EQ(chart->GetYAxisScale().front(), 0);
    EXPECT_EQ(chart->GetYAxisScale().back(), 100);
    chart->ClearData();
    chart->SetXItems({"a", "b"});
    chart->SetCurveData({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    // Six curves are passed and five are kept. The fifth is {9, 10}, so it is the last one that is
    // dropped.
    ASSERT_EQ(chart->GetLineData()->m_vecLines.size(), 5u);
    EXPECT_THAT(chart->GetLineData()->m_vecLines[4].vecValues, ElementsAre(9, 10));
}

TEST_F(CWaitInLinePageTest, TheSheetNamesStayValidAndUnique)
{
    // Each character that a sheet name may not contain becomes one underscore, so the length stays
    // the same.
    EXPECT_EQ(OxelGUIToolkit::QExcel::ValidSheetName("Cam/A:Region [1]?", {}), "Cam_A_Region _1__");
    // Excel allows 31 characters in a sheet name.
    EXPECT_EQ(OxelGUIToolkit::QExcel::ValidSheetName(QString(40, 'x'), {}).size(), 31);
    // Names that differ in case alone count as equal, so the second one gets a number.
    EXPECT_EQ(OxelGUIToolkit::QExcel::ValidSheetName("Sheet", {"sheet"}), "Sheet (2)");
    // The number has to fit into the 31 characters too: the name is cut to 27 and " (2)" adds the
    // other 4.
    EXPECT_EQ(OxelGUIToolkit::QExcel::ValidSheetName(QString(31, 'y'), {QString(31, 'y')}), QString(27, 'y') + " (2)");
}

TEST_F(CWaitInLinePageTest, TheModuleEntryBuildsOnePageOnItsFirstOpening)
{
    Tessel::CWaitInLineDetectionInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "WaitInLineDetection");
    EXPECT_EQ(entry.GetPanelName(), "Queue Management");
    EXPECT_EQ(entry.GetTabName(), "Queue Management");
    EXPECT_EQ(entry.GetMenuName(), "Queue Management");
    EXPECT_EQ(entry.GetPanelDescription(), "Displaying the statistic of regional people amount and queue status.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    // Names and icons are available before the page exists; the page itself is built by InitUi.
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    QWidget* page = entry.GetOperatorView();
    ASSERT_NE(page, nullptr);
    // A second call must keep the page, as a new one would lose whatever the operator had set on
    // it.
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), page);
    // The entry hands the page out without a parent widget.
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_FALSE(entry.IsWorking());
}
} // namespace tessel::test
