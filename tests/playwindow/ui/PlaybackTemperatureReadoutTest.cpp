// Temperature read-outs of the playback display window: the texts of point and rule readings, their units and
// number format; a press on a point rule, near a line rule and on overlapping rules; a press with the display
// off, and without a camera playback controller.

#include "tests/playwindow/ui/PlaybackDisplayWindowFixture.h"
#include "tests/support/ScopeGuard.h"

#include "playwindow/controller/LiveView/ThermometricFrame.h"
#include "playwindow/controller/Playback/PlaybackThermometricData.h"

#include <Medrion/MedrionDefine.h>
#include <Rekmo/Sim.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <cstring>
#include <iterator>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CBasePlaybackDisplayWnd;
using OxelPlayWindow::PlaybackMenuParam;

// The text of a library reading ends in these single characters, while the text of a rule reading
// spells the unit as degreeC or degreeF. The expected strings of the two kinds can't be swapped.
const QString kCelsius(QChar(0x2103));
const QString kFahrenheit(QChar(0x2109));

// Builds a rule's shape in window pixels. In these tests one point makes a point rule, two points
// a line and four points an area.
QPolygon Outline(std::initializer_list<QPoint> points)
{
    return QPolygon(QVector<QPoint>(points));
}

// One reading of a single value with its expected text. The unit sign is left as a mark, because
// it isn't a Latin-1 character and the text is read with fromLatin1.
struct PointTextCase
{
    int kind;
    int unit;
    float value;
    const char* expected; // with %U for the unit sign
};

TEST(PlaybackTemperatureTextTest, APointReadingShowsItsKindsValuesWithTheUnitSign)
{
    // The cases fix two rules. Numbers keep six significant digits, so 36.123456 becomes 36.1235,
    // and 36.5 gets no trailing zeros. Unit 2 ends in a plain K, and a unit that isn't known, such
    // as 7, adds nothing after the number.
    const std::vector<PointTextCase> cases = {
        {3, 0, 36.5f, "Current Temperature:36.5%U"}, {3, 0, 36.123456f, "Current Temperature:36.1235%U"},
        {3, 1, 97.7f, "Current Temperature:97.7%U"}, {3, 2, 309.65f, "Current Temperature:309.65K"},
        {3, 7, 36.5f, "Current Temperature:36.5"},
    };
    for (const PointTextCase& test : cases)
    {
        SCOPED_TRACE(test.expected);
        Medrion::TemperatureData reading;
        reading.iRuleType = test.kind;
        reading.iUnit = test.unit;
        reading.fCurTemperature = test.value;
        QString expected = QString::fromLatin1(test.expected);
        // Cases without the mark are left unchanged by the replacement, so it doesn't matter that
        // units 2 and 7 fall to the Celsius branch here.
        expected.replace(QStringLiteral("%U"), test.unit == 1 ? kFahrenheit : kCelsius);
        EXPECT_EQ(CBasePlaybackDisplayWnd::PointTemperatureText(reading), expected);
    }

    // The unit isn't set, so this part also relies on a new record counting as Celsius. Kind 2
    // must leave out the difference although the record carries 3.25, and 35.0 is written as 35.
    Medrion::TemperatureData area;
    area.iRuleType = 2;
    area.fAverageTemperature = 36.5f;
    area.fMaxTemperature = 38.25f;
    area.fMinTemperature = 35.0f;
    area.fDiffTemperature = 3.25f;
    EXPECT_EQ(CBasePlaybackDisplayWnd::PointTemperatureText(area),
              QStringLiteral("Average Temperature:36.5%1\nMaximum Temperature:38.25%1\nMinimum Temperature:35%1")
                  .arg(kCelsius));
    // The same values under kind 1 gain the fourth line with the difference. Unit 2 puts K
    // directly after each number.
    area.iRuleType = 1;
    area.iUnit = 2;
    EXPECT_EQ(CBasePlaybackDisplayWnd::PointTemperatureText(area),
              QStringLiteral("Average Temperature:36.5K\nMaximum Temperature:38.25K\nMinimum Temperature:35K\n"
                             "Temperature Difference:3.25K"));
}

TEST(PlaybackTemperatureTextTest, ARuleReadingShowsTheTranslatedUnitOrNone)
{
    // No unit is set before the first check, so a new record must read as Celsius. The later
    // checks change just the unit, and 9 stands for one that isn't known: the number stays and the
    // unit is dropped.
    RegionTemperatureStruct reading;
    reading.regionType = 3;
    reading.currentTemperature = 36.5f;
    EXPECT_EQ(CBasePlaybackDisplayWnd::RuleTemperatureText(reading), QStringLiteral("Current Temperature:36.5degreeC"));
    reading.unit = 1;
    EXPECT_EQ(CBasePlaybackDisplayWnd::RuleTemperatureText(reading), QStringLiteral("Current Temperature:36.5degreeF"));
    reading.unit = 2;
    EXPECT_EQ(CBasePlaybackDisplayWnd::RuleTemperatureText(reading), QStringLiteral("Current Temperature:36.5K"));
    reading.unit = 9;
    EXPECT_EQ(CBasePlaybackDisplayWnd::RuleTemperatureText(reading), QStringLiteral("Current Temperature:36.5"));
}

// Records the presses its children let through.
class CPressWatcher : public QWidget
{
public:
    // Counts each press that arrives here, which for a child widget means one that the child
    // ignored, as Qt then offers the event to the parent.
    int m_iPresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++m_iPresses;
        // Accepting ends the event's way up, so a press is counted once and goes no further.
        event->accept();
    }
};

// The values of one rule as Deliver writes them into a frame. For a point, the current temperature
// goes in average: {3, 36.5f, 0, 0, 0} is expected to read as 36.5.
struct RuleReading
{
    int type; // 3 a point, 2 an area without difference, 1 with
    float average;
    float maximum;
    float minimum;
    float difference;
};

// Puts the window of the base fixture into a parent that counts presses, feeds it recorded
// temperature frames and reads back the tool tip that a press leaves.
class PlaybackTemperatureReadoutTest : public CPlaybackDisplayWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because it provides the window used in the next lines. The
        // size of 400 by 300 is the scale for the positions in the tests, for example 100 of 400
        // giving 0.25.
        CPlaybackDisplayWindowTest::SetUp();
        m_pWindow->SetPlaybackDisplayWndSize(400, 300);
        m_pWindow->setParent(&m_watcher);
        m_watcher.resize(400, 300);
    }
    void TearDown() override
    {
        // The window is held by the fixture's own pointer, and a parent widget deletes its
        // children too. Taking it out of the watcher first leaves one owner; otherwise the
        // watcher, destroyed before the base class's members, would delete the window and the
        // pointer would do it again.
        m_pWindow->setParent(nullptr);
        CPlaybackDisplayWindowTest::TearDown();
    }

    // The recorded temperature frame of the rules, in the unit given (0 Celsius, 1 Fahrenheit, 2 kelvin).
    void Deliver(int unit, const std::map<int, RuleReading>& readings)
    {
        // The frame has its full length and starts as zeros, so a rule that isn't in the map has
        // no type and no values.
        std::vector<unsigned char> frame(ThermometricFrame::kFrameLength, 0);
        // Copies as many bytes as the value's type has. That is why whole numbers are cast to a
        // 32-bit type at the call, and why offsets needn't fit the type's alignment.
        const auto put = [&frame](std::size_t offset, auto value)
        { std::memcpy(frame.data() + offset, &value, sizeof(value)); };
        // The unit is written once per frame and so holds for all rules in it.
        put(40, static_cast<std::int32_t>(unit));
        for (const auto& [region, reading] : readings)
        {
            // Each rule has a block of 208 bytes, placed by its ID. For rule 2 the base is 416, so
            // its type goes to 532, the minimum to 572, the maximum to 576, the average to 580 and
            // the difference to 584.
            const std::size_t base = 208 * static_cast<std::size_t>(region);
            put(116 + base, static_cast<std::int32_t>(reading.type));
            put(156 + base, reading.minimum);
            put(160 + base, reading.maximum);
            put(164 + base, reading.average);
            put(168 + base, reading.difference);
        }
        OxelPlayWindow::CPlaybackThermometricData* data = m_pController->GetThermometricData();
        // A fatal check in a helper ends just the helper. The calling test goes on, with the
        // failure recorded.
        ASSERT_NE(data, nullptr);
        // The frame is handed straight to the data callback. The tests press right afterwards
        // without waiting, so they count on the frame being taken in during this call.
        data->GetDataCallBack(frame.data(), static_cast<unsigned long>(frame.size()));
    }

    // The tool tip a left press at `at` leaves: its last text, or "(none)" when nothing was shown or hidden.
    QString PressAt(const QPoint& at, std::vector<OxelGUIToolkitSim::Shown>* shown = nullptr)
    {
        // Forgets the tips of earlier presses, so what is read below comes from this press alone.
        ResetDialogs();
        QMouseEvent press(QEvent::MouseButtonPress, at, m_pWindow->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent returns after the press has been handled, so the tips can be read at once
        // without running an event loop.
        QApplication::sendEvent(m_pWindow.get(), &press);
        const std::vector<OxelGUIToolkitSim::Shown> tips =
            OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        if (shown != nullptr)
        {
            *shown = tips;
        }
        // Two outcomes without a text are kept apart: an empty string means that the window
        // cleared its tip, "(none)" that it didn't touch tool tips at all.
        return tips.empty() ? QStringLiteral("(none)") : tips.back().text;
    }

    CPressWatcher m_watcher;
};

struct PressCase
{
    const char* name;
    QPoint at;
    const char* tip;
};

TEST_F(PlaybackTemperatureReadoutTest, APressShowsTheReadingOfTheRuleHitFirstByID)
{
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    ASSERT_TRUE(m_pController->IsEnableUploadData());
    // Rule 9 has a type but zeros for all its values, and a press on it is expected to show no
    // text. The point rule 1 has its 36.5 in the average field.
    Deliver(0, {{1, {3, 36.5f, 0, 0, 0}},
                {2, {1, 30.0f, 31.5f, 29.0f, 2.5f}},
                {4, {2, 40.0f, 41.0f, 39.0f, 0}},
                {7, {2, 50.0f, 51.0f, 49.0f, 0}},
                {9, {2, 0, 0, 0, 0}}});
    QMap<int, QPolygon> rules;
    rules.insert(1, Outline({QPoint(100, 100)}));
    // The presses below test the reach of points and lines. An offset of 4 pixels in both
    // directions still hits the point and 6 pixels miss it. For the line, 4 pixels above or below
    // hit, and 10 pixels past its end at 250 miss.
    rules.insert(2, Outline({QPoint(50, 200), QPoint(250, 200)}));
    rules.insert(4, Outline({QPoint(300, 20), QPoint(380, 20), QPoint(380, 80), QPoint(300, 80)}));
    // Areas 4 and 7 share the part from x 340 to 380 and y 40 to 80. The press at (360, 60) lies
    // in both and must give the 40 degrees of the lower ID, while (390, 90) lies in area 7 alone.
    rules.insert(7, Outline({QPoint(340, 40), QPoint(395, 40), QPoint(395, 95), QPoint(340, 95)}));
    rules.insert(9, Outline({QPoint(10, 250), QPoint(60, 250), QPoint(60, 290), QPoint(10, 290)}));
    m_pController->OnRealRects(rules);

    const char* line = "Average Temperature:30degreeC\nMaximum Temperature:31.5degreeC\n"
                       "Minimum Temperature:29degreeC\nTemperature Difference:2.5degreeC";
    const std::vector<PressCase> cases = {
        {"on the point", {100, 100}, "Current Temperature:36.5degreeC"},
        {"4 pixels off the point", {104, 96}, "Current Temperature:36.5degreeC"},
        {"6 pixels off the point", {106, 100}, ""},
        {"above the line", {150, 196}, line},
        {"below the line at its end", {249, 204}, line},
        {"beside the line", {260, 200}, ""},
        {"where two areas overlap",
         {360, 60},
         "Average Temperature:40degreeC\nMaximum Temperature:41degreeC\n"
         "Minimum Temperature:39degreeC"},
        {"in the second area only",
         {390, 90},
         "Average Temperature:50degreeC\nMaximum Temperature:51degreeC\n"
         "Minimum Temperature:49degreeC"},
        {"on a rule without a reading", {30, 270}, ""},
    };
    for (const PressCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A miss is expected as an empty string and not as "(none)": with the display on, a press
        // beside all rules takes away a tip that may still be showing.
        EXPECT_EQ(PressAt(test.at), QString::fromLatin1(test.tip));
    }
    EXPECT_EQ(m_watcher.m_iPresses, static_cast<int>(cases.size())) << "every press goes on to the base handler";
}

TEST_F(PlaybackTemperatureReadoutTest, TheLibrarysReadingAtThePointComesBeforeTheRules)
{
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    QMap<int, QPolygon> rules;
    // The rule lies exactly where the test presses, so it would answer every press if the library
    // weren't asked first. The last case depends on that.
    rules.insert(1, Outline({QPoint(100, 75)}));
    m_pController->OnRealRects(rules);
    Deliver(0, {{1, {3, 36.5f, 0, 0, 0}}});

    // What the library was asked in one call: the picture size, the place as a share of that size,
    // and whether the record arrived empty.
    struct Asked
    {
        int width;
        int height;
        float x;
        float y;
        bool cleared;
    };
    std::vector<Asked> asked;
    bool answer = true;
    Medrion::TemperatureData reading;
    RekmoSim::SetTemperatureReader(
        [&](Medrion::TemperatureData& data, int width, int height, float x, float y)
        {
            // The state of the record is noted before the next line overwrites it; the other way
            // round, the check would see the test's own values.
            asked.push_back({width, height, x, y,
                             !data.bValid && data.iRuleType == 0 && data.iUnit == 0 && data.fCurTemperature == 0});
            data = reading;
            return answer;
        });
    // The reader refers to local variables of this test. The guard is declared after them, so it
    // removes the reader before they are gone, also when a failed assertion leaves the test early.
    const CScopeGuard noReader([] { RekmoSim::SetTemperatureReader(nullptr); });

    struct Case
    {
        const char* name;
        bool answer;
        bool valid;
        int kind;
        int unit;
        const char* tip; // %U the Celsius sign, %F the Fahrenheit sign
    };
    // Two answers must be told apart. If the library answers but flags the reading as not valid,
    // the tip is cleared and the rule isn't used, although it has 36.5. If the library gives no
    // answer, the rule's reading is shown, even though the record says valid.
    const Case cases[] = {
        {"a point reading", true, true, 3, 0, "Current Temperature:37.25%U"},
        {"an area reading with its difference", true, true, 1, 1,
         "Average Temperature:36.5%F\nMaximum Temperature:38.25%F\nMinimum Temperature:35%F\n"
         "Temperature Difference:3.25%F"},
        {"a reading the library flags as none hides the tip, rule or not", true, false, 3, 0, ""},
        {"no reading at the point: the rule's", false, true, 3, 0, "Current Temperature:36.5degreeC"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        asked.clear();
        answer = test.answer;
        reading = Medrion::TemperatureData();
        reading.bValid = test.valid;
        reading.iRuleType = test.kind;
        reading.iUnit = test.unit;
        reading.fCurTemperature = 37.25f;
        reading.fAverageTemperature = 36.5f;
        reading.fMaxTemperature = 38.25f;
        reading.fMinTemperature = 35.0f;
        reading.fDiffTemperature = 3.25f;
        QString expected = QString::fromUtf8(test.tip);
        expected.replace(QStringLiteral("%U"), kCelsius).replace(QStringLiteral("%F"), kFahrenheit);

        std::vector<OxelGUIToolkitSim::Shown> tips;
        EXPECT_EQ(PressAt({100, 75}, &tips), expected);
        // One press must ask the library exactly once. The check is fatal because the lines below
        // read the first entry.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].width, 400);
        EXPECT_EQ(asked[0].height, 300);
        // The press at (100, 75) in a window of 400 by 300 gives 100 / 400 and 75 / 300, which are
        // both 0.25.
        EXPECT_FLOAT_EQ(asked[0].x, 0.25f);
        EXPECT_FLOAT_EQ(asked[0].y, 0.25f);
        EXPECT_TRUE(asked[0].cleared) << "the record is cleared before the library fills it";
        ASSERT_FALSE(tips.empty());
        if (!expected.isEmpty())
        {
            // A shown tip belongs to the window and sits at the pressed place in screen
            // coordinates. A cleared one names no widget, as the other branch checks.
            EXPECT_EQ(tips.back().place, m_pWindow->mapToGlobal(QPoint(100, 75)));
            EXPECT_EQ(tips.back().widget, m_pWindow.get());
        }
        else
        {
            EXPECT_EQ(tips.back().widget, nullptr);
        }
    }
    EXPECT_EQ(m_watcher.m_iPresses, static_cast<int>(std::size(cases)));
}

TEST_F(PlaybackTemperatureReadoutTest, KelvinAndAnUnknownUnitShowAsGiven)
{
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    QMap<int, QPolygon> rules;
    rules.insert(3, Outline({QPoint(200, 150)}));
    m_pController->OnRealRects(rules);

    // The press is one pixel off the point in both directions, which is within its reach. The
    // second frame replaces the first reading of the same rule, so the same press then shows the
    // new value, and unit 5 adds no sign.
    Deliver(2, {{3, {3, 309.6f, 0, 0, 0}}});
    EXPECT_EQ(PressAt({201, 151}), QStringLiteral("Current Temperature:309.6K"));
    Deliver(5, {{3, {3, 36.5f, 0, 0, 0}}});
    EXPECT_EQ(PressAt({201, 151}), QStringLiteral("Current Temperature:36.5"));
}

TEST_F(PlaybackTemperatureReadoutTest, WithTheDisplayOffOrWithoutAControllerNoTipShows)
{
    QMap<int, QPolygon> rules;
    rules.insert(1, Outline({QPoint(100, 100)}));
    m_pController->OnRealRects(rules);
    Deliver(0, {{1, {3, 36.5f, 0, 0, 0}}});
    // The display command hasn't been sent in this test, so the upload of temperature data is
    // still off. The rule and its reading are there all the same, so their absence can't explain
    // the missing tip.
    ASSERT_FALSE(m_pController->IsEnableUploadData());
    EXPECT_EQ(PressAt({100, 100}), QStringLiteral("(none)"));
    EXPECT_EQ(m_watcher.m_iPresses, 1) << "the press still reaches the base handler";

    // A new display size reaches the temperature data the window holds since the press: a rule in the middle of
    // the picture is placed in the middle of the new size.
    m_pWindow->SetPlaybackDisplayWndSize(200, 100);
    std::vector<unsigned char> frame(ThermometricFrame::kFrameLength, 0);
    const auto put = [&frame](std::size_t offset, std::int32_t value)
    { std::memcpy(frame.data() + offset, &value, sizeof(value)); };
    frame[71] = 1;
    put(188, 1);
    // Positions count in thousandths of the picture: 500 of 1000 at a width of 200 gives 100, and
    // at a height of 100 gives 50. With the old size of 400 by 300 the point would be placed at
    // (200, 150).
    put(192, 500);
    put(196, 500);
    m_pController->GetThermometricData()->GetDataCallBack(frame.data(), static_cast<unsigned long>(frame.size()));
    QMap<int, QPolygon> placed;
    m_pController->GetVectorPolygon(placed);
    // Fatal, because first() may not be called on an empty map.
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed.first(), Outline({QPoint(100, 50)}));

    m_pWindow->SetDisplayController(nullptr);
    Command(PlaybackMenuParam::ActionTemperatureDisplay);
    // The command came after the controller had been taken from the window, so it can't switch the
    // upload on through it.
    EXPECT_FALSE(m_pController->IsEnableUploadData());
    EXPECT_EQ(PressAt({100, 100}), QStringLiteral("(none)"));
    // The count is still that of the first press in this test, so the second one didn't reach the
    // parent. With a controller set, presses go on to it even while the display is off.
    EXPECT_EQ(m_watcher.m_iPresses, 1) << "without a camera playback controller the press stops here";
}
} // namespace
