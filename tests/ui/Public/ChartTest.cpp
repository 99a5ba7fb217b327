// The chart data: limits of lines, values, X items and bars, the X item texts, the Y scale, the attribute bits
// that clears keep, and the statistics charts' colours. The viewer's chart object is released on the rules given.
// The Y ticks are painted whole and inside the chart.

#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"
#include "ui/Public/PublicWidget/Chart/FaceCaptureCurveChart.h"
#include "ui/Public/PublicWidget/Chart/HeatMapCurveChart.h"
#include "ui/Public/PublicWidget/Chart/LineChart.h"
#include "ui/Public/PublicWidget/Chart/LineChartData.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChart.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"
#include "ui/Public/PublicWidget/Chart/PeopleCountingLineChart.h"

#include <ChartKit/BaseChart.h>
#include <ChartKit/QChartViewer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Attr = Express::CChartData::ChartAttribute;

// A chart object that says when it is deleted.
class CWatchedChart : public BaseChart
{
public:
    // Keeps a reference to the caller's flag and not a copy, so the flag has to outlive the chart
    // object.
    explicit CWatchedChart(bool& deleted) : m_deleted(deleted) {}
    ~CWatchedChart() override { m_deleted = true; }

private:
    bool& m_deleted;
};

// The texts painted on a CTextRecorder, each with the box it runs over; nothing else is drawn.
struct PaintedText
{
    QString text;
    QRectF box;
};

// Paint engine that ignores shapes and pictures and notes each text. It claims all features so
// that QPainter hands texts over as they are and does not emulate them by other drawing calls.
class CTextEngine : public QPaintEngine
{
public:
    CTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Must be true, or the painter would not become active and nothing would be recorded.
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // The origin of a text item lies on its baseline, so the box starts one ascent higher.
        // With a baseline at 100, an ascent of 12 and a descent of 3 the box runs from 88 to 103.
        texts.push_back({item.text(), QRectF(origin.x(), origin.y() - item.ascent(), item.width(),
                                             item.ascent() + item.descent())});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedText> texts;
};

// Paint device without pixels: it reports a fixed size and passes painting on to the text engine,
// so a test can see what was written and where.
class CTextRecorder : public QPaintDevice
{
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 320;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<PaintedText>& Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return kWidth;
        case PdmHeight:
            return kHeight;
        case PdmWidthMM:
            // Pixels to millimetres at 96 dots per inch, that is 25.4 / 96, kept in whole numbers
            // by multiplying first: 500 * 254 / 960 = 132. The height gives 84.
            return kWidth * 254 / 960;
        case PdmHeightMM:
            return kHeight * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 96; // the four resolutions
        }
    }

private:
    // Mutable because paintEngine is const but has to give out an engine that can be changed while
    // painting.
    mutable CTextEngine m_engine;
};

// A line chart whose painting a test can run on its own device.
class CPaintedLineChart : public Express::CLineChart
{
public:
    using Express::CXYChartBase::PaintChart;
};

std::vector<std::string> XItems(const Express::CXYChartBase& chart)
{
    return chart.GetData()->m_vecXItems;
}

TEST(ChartTest, LinesStopAtFiveAndValuesAt366)
{
    Express::CLineChart chart;
    for (std::uint32_t i = 0; i < 5; ++i)
    {
        // AddLine returns the index of the new line, 0 to 4 here, which AddLineData takes to
        // address it.
        EXPECT_EQ(chart.AddLine(QString("L%1").arg(i)), i);
    }
    // The sixth line is refused with a special index, and the lines already there stay.
    EXPECT_EQ(chart.AddLine("sixth", "second"), 0xFFFFFFFFu);
    ASSERT_EQ(chart.GetLineData()->m_vecLines.size(), 5u);
    // A line added with one name uses it as its second name too.
    EXPECT_EQ(chart.GetLineData()->m_vecLines[2].strSecondName, "L2");

    for (int i = 0; i < 366; ++i)
    {
        ASSERT_TRUE(chart.AddLineData(4, i));
    }
    // The line already holds the values 0 to 365, so this is the 367th. It is refused and the last
    // value stays 365.
    EXPECT_FALSE(chart.AddLineData(4, 366));
    EXPECT_EQ(chart.GetLineData()->m_vecLines[4].vecValues.size(), 366u);
    EXPECT_EQ(chart.GetLineData()->m_vecLines[4].vecValues.back(), 365);
    // An index that names no line is refused and must not fall back to an existing one; the first
    // line is still empty afterwards.
    EXPECT_FALSE(chart.AddLineData(Express::CLineChart::kNoLine, 1));
    EXPECT_FALSE(chart.AddLineData(5, 1));
    EXPECT_THAT(chart.GetLineData()->m_vecLines[0].vecValues, IsEmpty());
}

// One AddXItem overload with the text it should produce. The call is held as a function so the
// same test body serves every overload.
struct XItemCase
{
    const char* name;
    std::function<void(Express::CXYChartBase&)> add;
    std::string text;
    bool twoLines;
};

class XItemTest : public ::testing::TestWithParam<XItemCase>
{
};

TEST_P(XItemTest, AddsItsTextUntil366AndSetsTheTwoLineBitForRanges)
{
    const XItemCase& item = GetParam();
    Express::CLineChart chart;
    item.add(chart);
    ASSERT_EQ(XItems(chart).size(), 1u);
    EXPECT_EQ(XItems(chart)[0], item.text);
    EXPECT_EQ(chart.TestChartAttribute(Attr::TwoLineXItems), item.twoLines);

    // Removes the item and the two-line bit, so the loop below starts from nothing and can add the
    // full 366.
    chart.ClearData();
    EXPECT_FALSE(chart.TestChartAttribute(Attr::TwoLineXItems));
    for (int i = 0; i < 366; ++i)
    {
        chart.AddXItem(QString::number(i));
    }
    // The 367th item is dropped without an error; the last one is still the number 365.
    item.add(chart);
    ASSERT_EQ(XItems(chart).size(), 366u);
    EXPECT_EQ(XItems(chart).back(), "365");
}

// A range is one item whose text has a line break, its second line starting with a dash, and only
// ranges set the two-line bit. The case names become part of the test names, so they have to stay
// plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, XItemTest,
    ::testing::Values(
        XItemCase{"Text", [](Express::CXYChartBase& c) { c.AddXItem(QString::fromUtf8("Kamera \xC3\xBC")); },
                  "Kamera \xC3\xBC", false},
        XItemCase{"Date", [](Express::CXYChartBase& c) { c.AddXItem(QDate(2026, 3, 7)); }, "2026.03.07", false},
        XItemCase{"Time", [](Express::CXYChartBase& c) { c.AddXItem(QTime(9, 5, 3)); }, "09:05:03", false},
        XItemCase{"DateRange", [](Express::CXYChartBase& c) { c.AddXItem(QDate(2026, 3, 7), QDate(2026, 12, 31)); },
                  "2026.03.07\n-2026.12.31", true},
        XItemCase{"TimeRange", [](Express::CXYChartBase& c) { c.AddXItem(QTime(0, 0, 0), QTime(23, 59, 59)); },
                  "00:00:00\n-23:59:59", true}),
    [](const ::testing::TestParamInfo<XItemCase>& info) { return info.param.name; });

TEST(ChartTest, SetXItemsReplacesAndKeepsTheFirst366)
{
    Express::CMultiBarChart chart;
    chart.AddXItem("old");
    QStringList texts;
    // 34 more than the limit: the surplus is cut from the end, and "old" is gone because the list
    // replaces the items and does not add to them.
    for (int i = 0; i < 400; ++i)
    {
        texts << QString::number(i);
    }
    chart.SetXItems(texts);
    ASSERT_EQ(XItems(chart).size(), 366u);
    EXPECT_EQ(XItems(chart).front(), "0");
    EXPECT_EQ(XItems(chart).back(), "365");
}

struct ScaleCase
{
    double min;
    double max;
    std::vector<double> scale;
};

class YScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(YScaleTest, StepsOfAboutTen)
{
    Express::CLineChart chart;
    // Leaves a scale behind, so the cases with one value or none also prove that the old entries
    // are dropped.
    chart.SetYAxisScale(-7, 3); // replaced by the next call
    chart.SetYAxisScale(GetParam().min, GetParam().max);
    EXPECT_EQ(chart.GetYAxisScale(), GetParam().scale);
}

// The span is cut into as many equal steps as it holds whole tens. A span of 25 holds two, so the
// step is 12.5 and the scale ends exactly on the maximum. A span of 5 holds none and leaves the
// minimum alone; a maximum below the minimum gives an empty scale.
INSTANTIATE_TEST_SUITE_P(Ranges, YScaleTest,
                         ::testing::Values(ScaleCase{0, 100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                                           ScaleCase{0, 5, {0}}, ScaleCase{100, 0, {}}, ScaleCase{0, 25, {0, 12.5, 25}},
                                           ScaleCase{-10, 10, {-10, 0, 10}}));

TEST(ChartTest, BarValuesKeepTwoDecimalsAndBarsStopAt366)
{
    Express::CMultiBarChart chart;
    EXPECT_TRUE(chart.AddBarItem("Mon", "Monday", {2.345678, 7, -1.234}));
    ASSERT_EQ(chart.GetBarData()->m_vecBarItems.size(), 1u);
    // Rounded to two decimals and not cut off: 2.345678 becomes 2.35, and -1.234 becomes -1.23.
    EXPECT_THAT(chart.GetBarData()->m_vecBarItems[0].vecValues, ElementsAre(2.35, 7.0, -1.23));
    EXPECT_EQ(chart.GetBarData()->m_vecBarItems[0].strSecondName, "Monday");
    // Starts at 1 because Monday's bar already counts, so the loop ends with exactly 366 bars and
    // the last one is named 365.
    for (int i = 1; i < 366; ++i)
    {
        ASSERT_TRUE(chart.AddBarItem(QString::number(i), {1.0}));
    }
    EXPECT_FALSE(chart.AddBarItem("367th", {1.0}));
    EXPECT_EQ(chart.GetBarData()->m_vecBarItems.size(), 366u);
    EXPECT_EQ(chart.GetBarData()->m_vecBarItems.back().strSecondName, "365");
}

TEST(ChartTest, ClearDataClearsTheTwoLineBitButKeepsTitleAndUnitBits)
{
    Express::CLineChart chart;
    // The title bit records that a title was set at all, whatever its text. The unit name bit
    // follows the text instead: setting an empty unit at the end of this test clears it.
    chart.SetTitle(QString());
    EXPECT_TRUE(chart.TestChartAttribute(Attr::TitleSet)) << "an empty title still sets bit 5";
    chart.SetUnitName("pcs");
    EXPECT_TRUE(chart.TestChartAttribute(Attr::UnitNameSet));
    chart.SetTitle("Visitors");
    chart.SetXAxisTitle("Day");
    chart.SetYAxisTitle("Count");
    // A range, so the two-line bit is set before the clear and the check after it means something.
    chart.AddXItem(QDate(2026, 1, 1), QDate(2026, 1, 2));
    chart.AddLineData(chart.AddLine("in"), 4);
    chart.SetYAxisScale(0, 100);
    // Set by the caller and not by the content, so a clear has to leave it alone.
    chart.SetChartAttribute(Attr::ChartAttribute2, true);

    chart.ClearData();
    EXPECT_FALSE(chart.TestChartAttribute(Attr::TwoLineXItems));
    EXPECT_TRUE(chart.TestChartAttribute(Attr::TitleSet));
    EXPECT_TRUE(chart.TestChartAttribute(Attr::UnitNameSet));
    EXPECT_TRUE(chart.TestChartAttribute(Attr::ChartAttribute2));
    const Express::CLineChartData* data = chart.GetLineData();
    EXPECT_THAT(data->m_vecXItems, IsEmpty());
    EXPECT_THAT(data->m_vecLines, IsEmpty());
    EXPECT_THAT(chart.GetYAxisScale(), IsEmpty());
    // The title text is emptied although its bit stays set, whereas the unit keeps both its text
    // and its bit.
    EXPECT_EQ(data->m_strTitle, "");
    EXPECT_EQ(data->m_strXAxisTitle, "");
    EXPECT_EQ(data->m_strYAxisTitle, "");
    EXPECT_EQ(data->m_strUnitName, "pcs");
    EXPECT_EQ(data->m_nReserved, 40);
    EXPECT_EQ(data->m_nLineReserved, -1);

    chart.SetUnitName(QString());
    EXPECT_FALSE(chart.TestChartAttribute(Attr::UnitNameSet));
}

TEST(ChartTest, StatisticsChartsTakeTheirColoursAndAttributes)
{
    EXPECT_THAT(Tessel::CHeatMapChart().GetColors(), ElementsAre(0x67F278));
    EXPECT_THAT(Tessel::CFaceCaptureChart().GetColors(), ElementsAre(0x67F278, 0x67A8FF));
    EXPECT_THAT(Tessel::CPeopleCountingChart().GetColors(),
                ElementsAre(0x67F278, 0x67A8FF, 0x67F2FF, 0x67A878, 0x67F2C8));

    Tessel::CHeatMapCurveChart heat;
    Tessel::CFaceCaptureCurveChart face;
    Tessel::CPeopleCountingLineChart people;
    // The drawing widget and the statistics chart must agree on colours and their order, since
    // colours go to lines by position.
    EXPECT_EQ(heat.GetColorList(), Tessel::CHeatMapChart().GetColors());
    EXPECT_EQ(face.GetColorList(), Tessel::CFaceCaptureChart().GetColors());
    EXPECT_EQ(people.GetColorList(), Tessel::CPeopleCountingChart().GetColors());
    // The casts give the three charts one pointer type, without which the braced list could not be
    // deduced for the loop.
    for (const Express::CXYChartBase* chart :
         {static_cast<Express::CXYChartBase*>(&heat), static_cast<Express::CXYChartBase*>(&face),
          static_cast<Express::CXYChartBase*>(&people)})
    {
        EXPECT_FALSE(chart->TestChartAttribute(Attr::ChartAttribute1));
        EXPECT_FALSE(chart->TestChartAttribute(Attr::ChartAttribute3));
    }
    EXPECT_TRUE(heat.TestChartAttribute(Attr::ChartAttribute2));
    EXPECT_FALSE(people.TestChartAttribute(Attr::ChartAttribute2));
}

TEST(ChartTest, CurveDataMakesOneUnnamedLinePerListWithinTheLimits)
{
    // Seven lists for at most five lines: the last two are dropped, and lists without values still
    // become lines.
    QVector<QVector<double>> table(7);
    for (int i = 0; i < 400; ++i)
    {
        table[0].append(i);
    }
    table[1] = {1.5, 2.5};

    Tessel::CPeopleCountingLineChart people;
    people.SetCurveData(table);
    const auto& lines = people.GetLineData()->m_vecLines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].vecValues.size(), 366u);
    EXPECT_THAT(lines[1].vecValues, ElementsAre(1.5, 2.5));
    EXPECT_EQ(lines[1].strName, "");
    // With curve data given, this chart sets no fixed scale; only an empty table brings one in, as
    // checked below.
    EXPECT_THAT(people.GetYAxisScale(), IsEmpty());

    Tessel::CFaceCaptureCurveChart face;
    face.SetYAxisScale(0, 20);
    face.SetCurveData({}, 3.0);
    EXPECT_THAT(face.GetLineData()->m_vecLines, IsEmpty());
    // The scale set before the call is still there: a span of 20 in two steps of 10.
    EXPECT_THAT(face.GetYAxisScale(), ElementsAre(0, 10, 20)) << "the face chart leaves the scale";

    Tessel::CHeatMapCurveChart heat;
    // Clears the lines from the table above, so the lines and scale checked below come from the
    // empty call alone.
    people.ClearData();
    heat.SetCurveData({});
    people.SetCurveData({});
    // Eleven entries, as many as the scale from 0 to 100 has, so an empty chart still shows an
    // axis.
    EXPECT_EQ(heat.GetYAxisScale().size(), 11u);
    EXPECT_EQ(people.GetYAxisScale().size(), 11u);
    EXPECT_THAT(heat.GetLineData()->m_vecLines, IsEmpty());
    EXPECT_THAT(people.GetLineData()->m_vecLines, IsEmpty());
}

TEST(ChartTest, ViewerChartIsReleasedByClearsRedrawsAndResizesWithItems)
{
    // Held by pointer so the test can destroy the chart at a chosen moment and watch what happens
    // to the viewer's object.
    auto chart = std::make_unique<Express::CLineChart>();
    chart->resize(300, 200);
    chart->show(); // resize events of hidden widgets wait for the show
    QChartViewer* viewer = chart->GetChartViewer();
    bool deleted = false;

    // A resize with no X items keeps the chart object.
    viewer->setChart(new CWatchedChart(deleted));
    // Each resize uses a new size, because Qt sends no resize event when the size stays the same.
    viewer->resize(250, 150);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(chart->DrawReport());
    EXPECT_FALSE(deleted) << "drawing makes and releases nothing";

    // With X items, a resize of the viewer releases it.
    chart->AddXItem("a");
    viewer->resize(260, 150);
    EXPECT_TRUE(deleted);
    // The viewer's pointer is cleared along with the release, so the next resize finds nothing and
    // can't delete the object twice.
    EXPECT_EQ(viewer->getChart(), nullptr);
    viewer->resize(270, 150); // nothing left to release

    // The flag is lowered before each new object, so a later true can only come from that object.
    deleted = false;
    viewer->setChart(new CWatchedChart(deleted));
    // Repainting releases the old object and returns true while there are X items; after the clear
    // below it returns false.
    EXPECT_TRUE(chart->RepaintReport());
    EXPECT_TRUE(deleted);

    deleted = false;
    viewer->setChart(new CWatchedChart(deleted));
    chart->ClearData();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(chart->RepaintReport()) << "no X items after the clear";

    deleted = false;
    viewer->setChart(new CWatchedChart(deleted));
    chart.reset();
    EXPECT_TRUE(deleted) << "the chart's destructor releases the viewer's chart";
}
// Every Y tick shows its whole value, and the room left of the plot grows to hold the longest one: a day's count
// of 12000 persons read "1.2e+04" in a box that cut it to "2e+04".
TEST(ChartTest, YTicksShowTheirWholeValueInsideTheChart)
{
    struct Case
    {
        const char* name;
        std::vector<double> values; // one line; none keeps the scale 0 to 100
        // Ticks that must be painted. Others may appear as well, since the list is searched for
        // and not compared as a whole.
        std::vector<const char*> ticks;
    };
    // Without a fixed scale the axis ends on a round value at or above the largest one: 12000
    // leads to 20000 in steps of 4000, and 0.7 to 1 in steps of 0.2. The case with 4000000000 has
    // a top tick beyond the range of 32-bit integers.
    const Case cases[] = {
        {"the empty queue chart", {}, {"0", "20", "40", "60", "80", "100"}},
        {"a busy day", {300, 12000, 5}, {"0", "4000", "8000", "12000", "16000", "20000"}},
        {"a month of queue seconds", {86400, 51000}, {"0", "20000", "40000", "60000", "80000", "100000"}},
        {"the largest counts", {4000000000.0}, {"0", "1000000000", "2000000000", "3000000000", "4000000000",
                                               "5000000000"}},
        {"fractions", {0.7, 0.1}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        CPaintedLineChart chart;
        chart.SetXItems({"a", "b", "c"});
        // Painted on the same device, but it starts with a letter, as the X items do, so the scan
        // for numbers at the end passes over it.
        chart.SetYAxisTitle("Total Persons");
        if (row.values.empty())
        {
            chart.SetYAxisScale(0, 100);
        }
        else
        {
            const std::uint32_t line = chart.AddLine(QString());
            for (double value : row.values)
            {
                chart.AddLineData(line, value);
            }
        }
        CTextRecorder device;
        {
            QPainter painter(&device);
            // The painter lives in its own block so that painting has ended before the recorded
            // texts are read.
            chart.PaintChart(painter, QRect(0, 0, CTextRecorder::kWidth, CTextRecorder::kHeight));
        }
        // Negative until the first tick is found; that tick's right edge then becomes the measure
        // for the others.
        qreal right = -1;
        for (const char* tick : row.ticks)
        {
            // The whole text has to match, so a shortened number or one in exponent form does not
            // count as found.
            const auto found = std::find_if(device.Texts().begin(), device.Texts().end(),
                                            [&](const PaintedText& text) { return text.text == tick; });
            if (found == device.Texts().end())
            {
                // Reported without leaving the loop, so one run names every missing tick of a
                // case.
                ADD_FAILURE() << tick << " is not painted";
                continue;
            }
            EXPECT_GE(found->box.left(), 0) << tick << " starts outside the chart";
            // Right-aligned in one column left of the plot.
            if (right < 0)
            {
                right = found->box.right();
            }
            // Text widths are fractions of a pixel, so right-aligned texts may differ slightly at
            // the edge; one pixel is allowed.
            EXPECT_NEAR(found->box.right(), right, 1.0) << tick;
            // The ticks belong left of the plot, so they have to end in the left half, below 250
            // of 500 pixels.
            EXPECT_LT(found->box.right(), CTextRecorder::kWidth / 2) << tick;
        }
        for (const PaintedText& text : device.Texts())
        {
            // Looks at every painted text that starts with a digit, so ticks outside the expected
            // list are checked for exponents too.
            if (!text.text.isEmpty() && text.text.front().isDigit())
            {
                EXPECT_FALSE(text.text.contains('e')) << text.text.toStdString() << ": a value in exponent form";
            }
        }
    }
}
} // namespace
