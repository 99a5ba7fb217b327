/*
 * Drives COnScreenPtzController with synthetic mouse and wheel events and checks the signals,
 * cursors, regions and overlay shapes that come back. CVideoHost forwards its events to the
 * controller as a play window would, and Emitted writes the connected signals into one ordered
 * list, so tests can check order as well as content. Tests usually switch the gesture type on
 * before they connect Emitted, which keeps the signals of that switch out of the list. Calls that
 * go on to a camera or to OpenGL are read from the Journal, which is shared between tests and has
 * to be cleared before the step under test.
 */
#include "playwindow/ui/OnScreenPtzController.h"

#include "playwindow/ui/LiveViewMenuMgr.h"
#include "tests/platform/Pendra/PendraWorld.h"
#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/TestTranslator.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using tessel::test::CScopeGuard;

namespace
{
// Resource folder of the cursor pictures; ShowsCursor and the cursor tests append a file name to
// it.
const QString kCursors = QStringLiteral(":/Tessel/PTZ/Images/Public/Component/PTZ/");

// Stands in for the play window: feeds the controller the mouse and wheel of the picture as the play window
// does, and sets the cursor it returns.
class CVideoHost : public QWidget
{
public:
    // Without `withMenu` the controller is given a null menu manager, so it has to work without
    // one. The menu is created first because the controller receives its pointer here.
    explicit CVideoHost(bool withMenu = false, QSize size = QSize(400, 300))
    {
        resize(size);
        // Qt drops a move with no button held for a widget without mouse tracking, even when it is
        // sent directly, so the hover tests need this.
        setMouseTracking(true);
        if (withMenu)
        {
            m_pMenu = new CLiveViewMenuMgr(this);
            // Just the three items that the getters below look up.
            m_pMenu->CreateMenu({CLiveViewMenuMgr::LiveActionWindowPtz, CLiveViewMenuMgr::LiveActionEZoom,
                                 CLiveViewMenuMgr::LiveActionBallLinkage});
        }
        m_pPtz = new COnScreenPtzController(this, m_pMenu);
        // Starts with no gesture type, in which the handlers below do not pass presses, releases
        // or the wheel on.
        m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
        Layout(size, 0);
    }

    // The picture fills the host; the tool bar covers `toolBar` rows at its bottom.
    void Layout(QSize size, int toolBar)
    {
        // The controller holds the picture and its uncovered part separately. With 400 x 300 and a
        // tool bar of 30 rows, rows 0 to 269 are visible, and a press at y = 285 lies in the
        // picture but not in the visible part.
        m_pPtz->SetWndSize(size.width(), size.height());
        m_pPtz->m_rcPicture = QRect(0, 0, size.width(), size.height());
        m_pPtz->m_rcVisible = QRect(0, 0, size.width(), size.height() - toolBar);
    }

    // The three getters below read the menu's items and so need a host built with `withMenu`.
    bool WindowPtzShown() const { return m_pMenu->GetActionState(CLiveViewMenuMgr::LiveActionWindowPtz); }
    bool ZoomShown() const { return m_pMenu->GetActionState(CLiveViewMenuMgr::LiveActionEZoom); }
    QString BallLinkageText() const { return m_pMenu->GetAction(CLiveViewMenuMgr::LiveActionBallLinkage)->text(); }

    CLiveViewMenuMgr* m_pMenu = nullptr;
    COnScreenPtzController* m_pPtz = nullptr;
    // What the controller returned for the last event passed to it; an event the host does not
    // forward leaves the value as it was.
    bool m_bLastAnswer = false;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_pPtz->m_enumPTZType != COnScreenPtzController::WindowPTZNone)
        {
            // The cursor goes in as the one now shown and may be replaced by the call. If the
            // controller leaves it alone, setCursor puts the same one back.
            QCursor shown = cursor();
            m_bLastAnswer = m_pPtz->MouseLeftButtonPress(event->pos(), shown);
            setCursor(shown);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Hovering is forwarded only while a type is on; with a button held, moves are forwarded
        // without a type as well.
        if (m_pPtz->m_enumPTZType != COnScreenPtzController::WindowPTZNone || event->buttons() == Qt::NoButton)
        {
            QCursor shown = cursor();
            m_bLastAnswer = m_pPtz->MouseMove(event->pos(), shown, (event->buttons() & Qt::LeftButton) != 0);
            setCursor(shown);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_pPtz->m_enumPTZType != COnScreenPtzController::WindowPTZNone)
        {
            m_bLastAnswer = m_pPtz->MouseLeftButtonRelease(event->pos());
        }
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // The wheel belongs to zoom alone; in the other types the host swallows it.
        if (m_pPtz->m_enumPTZType == COnScreenPtzController::WindowPTZZoom)
        {
            const QPoint at = event->position().toPoint();
            // Zero counts as zooming out, as this branch takes only positive turns.
            if (event->angleDelta().y() >= 1)
            {
                m_pPtz->CalcRealScaleValueZoomIn(at);
            }
            else
            {
                m_pPtz->CalcRealScaleValueZoomOut(at);
            }
            // Runs after either calculation, because it sends the scale that the calculation has
            // just set.
            m_pPtz->DoZoom();
        }
    }
};

// Sent as they come from the platform; QTest's helpers would move a press at (0, 0) to the centre, and
// QTest moves the platform cursor, which the offscreen platform does not turn into events.
void Mouse(QWidget& host, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // `button` is the one that changed and `held` the state after the event: a press has the left
    // button in both, a release names it but holds none, and a move names no button.
    QMouseEvent event(type, at, host.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&host, &event);
}

void Press(QWidget& host, QPoint at)
{
    Mouse(host, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void Release(QWidget& host, QPoint at)
{
    Mouse(host, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Move(QWidget& host, QPoint at, bool held)
{
    Mouse(host, QEvent::MouseMove, at, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton);
}

void Drag(QWidget& host, QPoint from, QPoint to)
{
    Press(host, from);
    // Two moves, to the middle and to the end, so one drag draws a zoom band twice before the
    // release.
    Move(host, (from + to) / 2, true);
    Move(host, to, true);
    Release(host, to);
}

void Wheel(QWidget& host, QPoint at, int delta)
{
    // The turn goes in as the angle delta, where 120 is one notch of a common wheel; a positive
    // value zooms in.
    QWheelEvent wheel(QPointF(at), QPointF(host.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&host, &wheel);
}

// Everything the controller emits, in one order.
struct Emitted
{
    // Holds an entry for each recorded signal in order of arrival. `shapes` and `zooms` keep the
    // full content of their signals beside it, since a line has only a count or a bare word for
    // them.
    std::vector<std::string> lines;
    std::vector<QVector<Medrion::Sharp>> shapes;
    std::vector<std::vector<float>> zooms;

    // The lambdas keep this object's address, so it must stay where it is and be alive whenever
    // the controller emits. Connecting the same controller twice would record its signals twice.
    void Connect(COnScreenPtzController& ptz)
    {
        QObject::connect(&ptz, &COnScreenPtzController::SignalOnScreenPtzCtrl, &ptz,
                         [this](CPTZControlWnd::PtzControlType command, bool stop, bool judge) {
                             // A line reads command, stop, judge: "ptz 17 0 0" starts command 17
                             // and "ptz 10 1 0" is a stop.
                             Add("ptz", {static_cast<double>(command), double(stop), double(judge)});
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalEZoomCtrl, &ptz,
                         [this](float l, float t, float r, float b)
                         {
                             // The floats are kept as they are, because text from the stream in
                             // Add is rounded to six significant digits.
                             zooms.push_back({l, t, r, b});
                             lines.push_back("zoom");
                         });
        QObject::connect(&ptz, &COnScreenPtzController::Signal3DPosition, &ptz,
                         [this](int x0, int y0, int x1, int y1) {
                             Add("3d", {double(x0), double(y0), double(x1), double(y1)});
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalManualTrack, &ptz,
                         [this](float x0, float y0, float x1, float y1) {
                             Add("track", {x0, y0, x1, y1});
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalBallLinkage, &ptz,
                         [this](float x0, float y0, float x1, float y1, int type) {
                             Add("linkage", {x0, y0, x1, y1, double(type)});
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalManualTherData, &ptz,
                         [this](float x0, float y0, float x1, float y1, int type) {
                             Add("rule", {x0, y0, x1, y1, double(type)});
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalDrawDigitalZoom, &ptz,
                         [this](QVector<Medrion::Sharp> list)
                         {
                             shapes.push_back(list);
                             // "shapes 0" is an empty list, which takes the drawing away.
                             lines.push_back("shapes " + std::to_string(list.size()));
                         });
        QObject::connect(&ptz, &COnScreenPtzController::SignalRestoreMouseCursor, &ptz,
                         [this] { lines.push_back("cursor"); });
    }
    void Add(const char* name, std::initializer_list<double> values)
    {
        // The default stream format prints whole doubles without a decimal point, so pixel
        // positions and flags read as plain integers.
        std::ostringstream out;
        out << name;
        for (double value : values)
        {
            out << " " << value;
        }
        lines.push_back(out.str());
    }
    // The lines that are not shape lists.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const std::string& line : lines)
        {
            // rfind with position 0 matches only at the start, so this is a prefix test.
            if (line.rfind("shapes", 0) != 0)
            {
                commands.push_back(line);
            }
        }
        return commands;
    }
    // Empties the three lists together, so index 0 of `shapes` and `zooms` is again the first
    // signal after the call.
    void Clear()
    {
        lines.clear();
        shapes.clear();
        zooms.clear();
    }
};

// Flattens the corners to x, y, x, y so that a shape compares with a simple list of numbers.
std::vector<int> Points(const Medrion::Sharp& shape)
{
    std::vector<int> points;
    for (const Medrion::SharpPoint& point : shape.vecPoints)
    {
        points.push_back(point.x);
        points.push_back(point.y);
    }
    return points;
}

bool ShowsCursor(const QWidget& host, const char* file, QPoint hotSpot)
{
    const QImage expected = QPixmap(kCursors + QLatin1String(file)).toImage();
    const QCursor shown = host.cursor();
    // A file that is not found gives a null image, which could equal the null picture of a plain
    // cursor; the first condition turns that into a failure.
    return !expected.isNull() && shown.pixmap().toImage() == expected && shown.hotSpot() == hotSpot;
}

class OnScreenPtzTest : public ::testing::Test
{
protected:
    // The journal outlives a single test, so entries of the test before are dropped.
    void SetUp() override { Journal::Clear(); }

    // The type is set before the signals are connected, so m_emitted starts empty and holds only
    // what the test causes.
    void Open(CVideoHost& host, COnScreenPtzController::LiveViewWindowPTZType type)
    {
        host.m_pPtz->SetWindowPTZState(type, true);
        m_emitted.Connect(*host.m_pPtz);
    }

    Emitted m_emitted;
};

TEST_F(OnScreenPtzTest, NineRegionsGiveTheirDirectionCursorAndCommand)
{
    CVideoHost host(false, QSize(300, 300));
    Open(host, COnScreenPtzController::WindowPTZControl);
    struct Case
    {
        QPoint at;
        int command;
        const char* cursor;
    };
    // The points sit on the borders of a 300 x 300 picture: up to 99 is the first third, 100 to
    // 200 the middle and 201 onwards the last. By rows the commands are 17, 10, 11, then 16, 9,
    // 12, then 15, 14, 13.
    const Case cases[] = {
        {{10, 10}, 17, "PtzUpLeftCursor.png"},      {{99, 99}, 17, "PtzUpLeftCursor.png"},
        {{100, 10}, 10, "PtzUpCursor.png"},         {{200, 99}, 10, "PtzUpCursor.png"},
        {{201, 10}, 11, "PtzUpRightCursor.png"},    {{299, 150}, 12, "PtzRightCursor.png"},
        {{201, 201}, 13, "PtzDownRightCursor.png"}, {{150, 201}, 14, "PtzDownCursor.png"},
        {{99, 299}, 15, "PtzDownLeftCursor.png"},   {{0, 100}, 16, "PtzLeftCursor.png"},
        {{150, 150}, 9, "PtzAutoCursor.png"},       {{100, 200}, 9, "PtzAutoCursor.png"},
        {{200, 100}, 9, "PtzAutoCursor.png"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.at.x() << ", " << test.at.y());
        // Hovering shows the region's cursor, hot spot at the centre of the picture.
        Move(host, test.at, false);
        EXPECT_TRUE(ShowsCursor(host, test.cursor, QPoint(16, 16)));
        m_emitted.Clear();
        Press(host, test.at);
        Release(host, test.at);
        std::vector<std::string> expected = {"ptz " + std::to_string(test.command) + " 0 0"};
        // The centre's command 9 is not ended by the release. The eight directions are, and their
        // stop carries command 10 whatever the direction was: 17 gives "ptz 17 0 0" and then "ptz
        // 10 1 0".
        if (test.command != 9)
        {
            expected.push_back("ptz 10 1 0");
        }
        EXPECT_EQ(m_emitted.lines, expected);
    }
}

TEST_F(OnScreenPtzTest, DraggingAcrossRegionsTurnsWithoutAStopAndTheReleaseStops)
{
    CVideoHost host(false, QSize(300, 300));
    Open(host, COnScreenPtzController::WindowPTZControl);
    Press(host, {10, 10});
    EXPECT_TRUE(host.m_bLastAnswer);
    EXPECT_TRUE(ShowsCursor(host, "PtzUpLeftCursor.png", QPoint(16, 16)));
    // (50, 10) is still in the up-left region and sends nothing. (150, 10) enters the upper one
    // and sends command 10, and (160, 12) stays there, so three moves add one line.
    Move(host, {50, 10}, true);
    Move(host, {150, 10}, true);
    Move(host, {160, 12}, true);
    EXPECT_TRUE(ShowsCursor(host, "PtzUpCursor.png", QPoint(16, 16)));
    Release(host, {150, 10});
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"ptz 17 0 0", "ptz 10 0 0", "ptz 10 1 0"}));

    // After the release hovering changes only the cursor.
    m_emitted.Clear();
    Move(host, {250, 250}, false);
    EXPECT_TRUE(m_emitted.lines.empty());
    EXPECT_TRUE(ShowsCursor(host, "PtzDownRightCursor.png", QPoint(16, 16)));
}

TEST_F(OnScreenPtzTest, ThePartUnderTheToolBarTakesNoGesture)
{
    CVideoHost host;
    host.Layout(QSize(400, 300), 30);
    Open(host, COnScreenPtzController::WindowPTZControl);
    const QCursor before = host.cursor();
    // Row 285 lies below the 270 visible rows.
    Press(host, {200, 285});
    EXPECT_FALSE(host.m_bLastAnswer);
    EXPECT_TRUE(m_emitted.lines.empty());

    // The flag is set by hand here. While it is on and no direction runs, a hover is refused and
    // the cursor stays.
    host.m_pPtz->m_bMouseOverToolBar = true;
    Move(host, {10, 285}, false);
    EXPECT_FALSE(host.m_bLastAnswer);
    EXPECT_EQ(host.cursor().shape(), before.shape());

    // A direction running when the pointer reaches the tool bar still follows it.
    host.m_pPtz->m_bMouseOverToolBar = false;
    Press(host, {10, 10});
    host.m_pPtz->m_bMouseOverToolBar = true;
    // x = 200 lies in the middle third of a 400-wide picture, so the running command 17 turns into
    // 10 although the flag is on.
    Move(host, {200, 10}, true);
    EXPECT_TRUE(host.m_bLastAnswer);
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"ptz 17 0 0", "ptz 10 0 0"}));
}

TEST_F(OnScreenPtzTest, ZoomDragShowsTheBandThenTheRegion)
{
    CVideoHost host;
    Open(host, COnScreenPtzController::WindowPTZZoom);
    Press(host, {100, 75});
    EXPECT_TRUE(ShowsCursor(host, "EZoom.png", QPoint(11, 11)));
    Move(host, {300, 225}, true);
    // The press only changed the cursor; the first drawing comes with the first move.
    ASSERT_EQ(m_emitted.shapes.size(), 1u);
    ASSERT_EQ(m_emitted.shapes[0].size(), 1);
    const Medrion::Sharp band = m_emitted.shapes[0][0];
    EXPECT_EQ(band.iType, 1);
    EXPECT_EQ(band.iColor, 0xA8A8AC);
    EXPECT_EQ(band.iMode, 2);
    EXPECT_EQ(Points(band), (std::vector<int>{100, 75, 300, 225}));
    Release(host, {300, 225});
    // The release sends the zoom first and then removes the band.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"shapes 1", "zoom", "shapes 0"}));
    ASSERT_EQ(m_emitted.zooms.size(), 1u);
    // The dragged corners as fractions of the picture, left, top, right, bottom: 100 / 400, 75 /
    // 300, 300 / 400, 225 / 300.
    EXPECT_THAT(m_emitted.zooms[0], testing::ElementsAre(0.25f, 0.25f, 0.75f, 0.75f));
    // A QRect built from two points includes both, so the region ends one pixel before the drag's
    // end, at 299 and 224.
    EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, QRect(QPoint(100, 75), QPoint(299, 224)));

    // A second drag over the whole zoomed picture maps into the region shown.
    m_emitted.Clear();
    Drag(host, {0, 0}, {399, 299});
    ASSERT_EQ(m_emitted.zooms.size(), 1u);
    // The shown region is 200 x 150 from (100, 75). The end (399, 299) maps to 100 + 399 * 200 /
    // 400 = 299.5 and 75 + 299 * 150 / 300 = 224.5, cut to 299 and 224; the last pixels inside are
    // 298 and 223.
    EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, QRect(QPoint(100, 75), QPoint(298, 223)));
    EXPECT_THAT(m_emitted.zooms[0], testing::ElementsAre(0.25f, 0.25f, 299.0f / 400, 224.0f / 300));

    // A click gives the whole picture back.
    m_emitted.Clear();
    Press(host, {200, 150});
    Release(host, {200, 150});
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"zoom", "shapes 0"}));
    // Left and top of 1 with right and bottom of 0 is the form in which the whole picture is asked
    // for, not 0, 0, 1, 1.
    EXPECT_THAT(m_emitted.zooms[0], testing::ElementsAre(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, host.m_pPtz->m_rcPicture);
}

TEST_F(OnScreenPtzTest, ZoomDragsTable)
{
    struct Case
    {
        const char* name;
        QPoint from;
        QPoint to;
        QRect region; // null: the whole picture is asked for
        std::vector<float> scale;
    };
    // A drag that ends higher than it began asks for the whole picture, even if it went to the
    // right. A tiny one is widened to 4 pixels a side: (200, 150) to (201, 151) becomes 200 to 204
    // and 150 to 154. At the right border the 4 columns move left to 396 to 399, while the height
    // of 10 is kept.
    const Case cases[] = {
        {"up and left", {300, 225}, {100, 75}, QRect(), {1, 1, 0, 0}},
        {"straight up", {100, 225}, {300, 75}, QRect(), {1, 1, 0, 0}},
        {"one pixel", {200, 150}, {201, 151}, QRect(200, 150, 4, 4), {0.5f, 0.5f, 204.0f / 400, 154.0f / 300}},
        {"at the right edge", {398, 10}, {399, 20}, QRect(396, 10, 4, 10), {0.99f, 10.0f / 300, 1.0f, 20.0f / 300}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CVideoHost host;
        Emitted emitted;
        host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, true);
        emitted.Connect(*host.m_pPtz);
        Drag(host, test.from, test.to);
        ASSERT_EQ(emitted.zooms.size(), 1u);
        for (std::size_t i = 0; i < 4; ++i)
        {
            // Compared with a float tolerance, as the expected values are quotients such as 154 /
            // 300.
            EXPECT_FLOAT_EQ(emitted.zooms[0][i], test.scale[i]) << i;
        }
        // After an upward drag the region shown is the whole picture again.
        EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, test.region.isNull() ? host.m_pPtz->m_rcPicture : test.region);
        EXPECT_EQ(emitted.lines.back(), "shapes 0");
    }
}

TEST_F(OnScreenPtzTest, AZoomShowingFewerThanFourPixelsGoesNoFurther)
{
    CVideoHost host;
    Open(host, COnScreenPtzController::WindowPTZZoom);
    // A span of 0.009 is 3.6 pixels of 400 and 2.7 of 300, both under four.
    const float deep[4] = {0.5f, 0.5f, 0.509f, 0.509f};
    host.m_pPtz->SetRealScaleValue(deep);
    // Brings the region in line with the scale set by hand, so that `shown` is the state before
    // the drag.
    host.m_pPtz->DoZoom();
    const QRect shown = host.m_pPtz->m_rcRealCtrl;
    m_emitted.Clear();
    Drag(host, {100, 75}, {300, 225});
    // The band is taken away and the region shown stays.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"shapes 1", "shapes 1", "shapes 0"}));
    EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, shown);
    EXPECT_EQ(host.m_pPtz->m_fRealScale[2], 0.509f);
}

TEST_F(OnScreenPtzTest, ADragBegunUnderTheToolBarZoomsNothing)
{
    CVideoHost host;
    host.Layout(QSize(400, 300), 30);
    Open(host, COnScreenPtzController::WindowPTZZoom);
    // Row 290 is covered by the tool bar. The refused press starts no gesture, so the move and the
    // release inside the visible part draw and send nothing.
    Press(host, {100, 290});
    EXPECT_FALSE(host.m_bLastAnswer);
    Move(host, {300, 200}, true);
    Release(host, {300, 200});
    EXPECT_FALSE(host.m_bLastAnswer);
    EXPECT_TRUE(m_emitted.lines.empty());
}

TEST_F(OnScreenPtzTest, TheWheelZoomsAroundThePointer)
{
    CVideoHost host;
    Open(host, COnScreenPtzController::WindowPTZZoom);
    // Reads the controller's four floats anew at each call, in the order left, top, right, bottom.
    const auto scale = [&] { return std::vector<float>(host.m_pPtz->m_fRealScale, host.m_pPtz->m_fRealScale + 4); };
    const auto near = [](std::vector<float> expected)
    {
        std::vector<testing::Matcher<float>> matchers;
        for (float value : expected)
        {
            // Wide enough for the float error of a few steps, and far below the 0.001 at which
            // edges snap to the border.
            matchers.push_back(testing::FloatNear(value, 0.00002f));
        }
        return testing::ElementsAreArray(matchers);
    };
    // One notch at the centre takes 0.02 off each span, shared equally between the two sides.
    Wheel(host, {200, 150}, 120);
    EXPECT_THAT(scale(), near({0.01f, 0.01f, 0.99f, 0.99f}));
    ASSERT_EQ(m_emitted.zooms.size(), 1u);
    EXPECT_THAT(m_emitted.zooms[0], near({0.01f, 0.01f, 0.99f, 0.99f}));
    // 0.01 and 0.99 of 400 x 300 are 4 and 396, 3 and 297; the inclusive right and bottom are one
    // less.
    EXPECT_EQ(host.m_pPtz->m_rcRealCtrl, QRect(QPoint(4, 3), QPoint(395, 296)));

    // Edges within 0.001 of the border snap to it.
    Wheel(host, {200, 150}, -120);
    EXPECT_THAT(scale(), near({0, 0, 1, 1}));
    // At the whole picture a further notch out changes nothing.
    Wheel(host, {200, 150}, -120);
    EXPECT_THAT(scale(), near({0, 0, 1, 1}));

    // With the pointer at the left border the left edge stays.
    Wheel(host, {200, 150}, 120);
    // From 0.01 to 0.99 the left edge keeps its 0.01 and the right one reaches 1. The pointer is
    // at half height, so top and bottom both reach their borders.
    Wheel(host, {0, 150}, -120);
    EXPECT_THAT(scale(), near({0.01f, 0, 1, 1}));

    // Growth goes away from an edge already reached.
    const float touching[4] = {0.0f, 0.2f, 0.5f, 0.7f};
    host.m_pPtz->SetRealScaleValue(touching);
    Wheel(host, {300, 10}, -120);
    // Both spans grow from 0.5 to 0.51. The left edge is at 0 already, so the width grows to the
    // right alone; the height grows on both sides, 0.2 to 0.197143 and 0.7 to 0.707143.
    EXPECT_THAT(scale(), near({0, 0.197143f, 0.51f, 0.707143f}));
}

TEST_F(OnScreenPtzTest, BeforeTheFirstLayoutNothingIsZoomed)
{
    CVideoHost host;
    // Undoes the layout made by the host's constructor. Without a width and height, a position
    // cannot be turned into a fraction.
    host.m_pPtz->m_rcPicture = QRect();
    Open(host, COnScreenPtzController::WindowPTZZoom);
    m_emitted.Clear();
    Press(host, {100, 75});
    Move(host, {300, 225}, true);
    Release(host, {300, 225});
    Wheel(host, {200, 150}, 120);
    Wheel(host, {200, 150}, -120);
    // Commands leaves shape lists out, so what this pins down is that no zoom is sent by the drag
    // or the wheel.
    EXPECT_EQ(m_emitted.Commands(), std::vector<std::string>());
    EXPECT_THAT(std::vector<float>(host.m_pPtz->m_fRealScale, host.m_pPtz->m_fRealScale + 4),
                testing::ElementsAre(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(OnScreenPtzTest, OpeningZoomWhileWindowPtzRunsStopsFirst)
{
    CVideoHost host(true);
    EXPECT_FALSE(host.WindowPtzShown());
    EXPECT_EQ(host.m_pMenu->GetAction(CLiveViewMenuMgr::LiveActionEZoom)->text(), "Open Zoom");
    Open(host, COnScreenPtzController::WindowPTZControl);
    EXPECT_TRUE(host.WindowPtzShown());
    Press(host, {10, 10});
    // Drops the line of the direction started by the press, leaving what the change of type sends.
    m_emitted.Clear();
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, true);
    // The running direction is stopped before the new type takes over; otherwise the camera would
    // go on turning without a release to end it.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"ptz 10 1 0", "cursor"}));
    EXPECT_FALSE(host.WindowPtzShown());
    EXPECT_TRUE(host.ZoomShown());
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZZoom);

    // Closing zoom gives the whole picture back.
    m_emitted.Clear();
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, false);
    // Both lines come from the closing itself, with no gesture before it.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"zoom", "cursor"}));
    EXPECT_FALSE(host.ZoomShown());
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
}

TEST_F(OnScreenPtzTest, RectanglesForThePanelAreSentAsDragged)
{
    {
        CVideoHost host(false, QSize(510, 510));
        Emitted emitted;
        host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZ3DPosition, true);
        emitted.Connect(*host.m_pPtz);
        Press(host, {0, 0});
        EXPECT_TRUE(ShowsCursor(host, "3DPosition.png", QPoint(14, 14)));
        Move(host, {509, 509}, true);
        Release(host, {509, 509});
        // Positions for 3D are rescaled, not sent in pixels: 509 in a picture of 510 arrives as
        // 254. Here the press draws nothing; the single move draws the band.
        EXPECT_EQ(emitted.lines, (std::vector<std::string>{"shapes 1", "3d 0 0 254 254", "shapes 0"}));
    }
    struct Case
    {
        COnScreenPtzController::LiveViewWindowPTZType type;
        const char* expected;
    };
    // Both types send fractions of the picture, and ball linkage adds a fifth number, 1 for this
    // drag.
    const Case cases[] = {{COnScreenPtzController::WindowPTZManualTrack, "track 0 0 1 1"},
                          {COnScreenPtzController::WindowPTZBallLinkage, "linkage 0 0 1 1 1"}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.expected);
        CVideoHost host;
        Emitted emitted;
        host.m_pPtz->SetWindowPTZState(test.type, true);
        emitted.Connect(*host.m_pPtz);
        Press(host, {0, 0});
        // Unlike zoom and 3D positioning, these types draw at the press: a box reaching 13 pixels
        // each way from the point. At (0, 0) it begins at -13, so it is not clipped to the
        // picture.
        ASSERT_EQ(emitted.shapes.size(), 1u);
        ASSERT_EQ(emitted.shapes[0].size(), 1);
        const Medrion::Sharp marker = emitted.shapes[0][0];
        EXPECT_EQ(marker.iType, 3);
        EXPECT_TRUE(marker.bBoxFlag);
        EXPECT_EQ(marker.iColor, 0x4141D5);
        EXPECT_EQ(Points(marker), (std::vector<int>{-13, -13, 13, 13}));
        Move(host, {200, 150}, true);
        // The move replaces the marker by a band from the press to the pointer.
        EXPECT_EQ(Points(emitted.shapes.back()[0]), (std::vector<int>{0, 0, 200, 150}));
        // (400, 300) is one past the last pixel, which makes the fractions exactly 1.
        Release(host, {400, 300});
        EXPECT_EQ(emitted.Commands(), std::vector<std::string>{test.expected});
        EXPECT_EQ(emitted.lines.back(), "shapes 0");
    }
}

TEST_F(OnScreenPtzTest, LeavingTheWindowTakesTheBandAwayButKeepsThermometry)
{
    const struct
    {
        COnScreenPtzController::LiveViewWindowPTZType type;
        // Zoom loses its unfinished band when the pointer leaves. Thermometry sends nothing at
        // all, so the drawn rules stay.
        std::vector<std::string> expected;
    } cases[] = {{COnScreenPtzController::WindowPTZZoom, {"shapes 1", "shapes 0"}},
                 {COnScreenPtzController::WindowPTZManualThermometry, {}}};
    for (const auto& test : cases)
    {
        CVideoHost host;
        Emitted emitted;
        host.m_pPtz->SetWindowPTZState(test.type, true);
        emitted.Connect(*host.m_pPtz);
        if (test.type == COnScreenPtzController::WindowPTZZoom)
        {
            Press(host, {10, 10});
            Move(host, {100, 100}, true);
        }
        QEvent leave(QEvent::Leave);
        // CVideoHost has no handler for leaving, so the controller itself has to notice the event
        // on its host.
        QApplication::sendEvent(&host, &leave);
        EXPECT_EQ(emitted.lines, test.expected);
    }
}

TEST_F(OnScreenPtzTest, ThePanelsButtonsDriveTypesThreeAndFour)
{
    CPTZControlWnd panel;
    CVideoHost host;
    Open(host, COnScreenPtzController::WindowPTZControl);
    host.m_pPtz->SetPtzControlWindow(&panel);
    // Declared last, so on leaving the test it runs first and unbinds while panel and host both
    // still exist.
    CScopeGuard unbind([&] { host.m_pPtz->SetPtzControlWindow(nullptr); });

    // Emitting the panel's signal has the same effect as its button, without showing the panel.
    emit panel.SignalOpen3DPos(true);
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZ3DPosition);
    // m_enumCloseState follows the type that the panel switched on and returns to none when it is
    // switched off.
    EXPECT_EQ(host.m_pPtz->m_enumCloseState, COnScreenPtzController::WindowPTZ3DPosition);
    EXPECT_TRUE(panel.Is3DPosition());
    // Opening one type from the panel ends the other, and the panel's own state follows.
    emit panel.SignalOpenManualTrack(true);
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZManualTrack);
    EXPECT_FALSE(panel.Is3DPosition());
    EXPECT_TRUE(panel.IsManualTrack());
    // A 3D button going off while tracking runs leaves tracking alone.
    emit panel.SignalOpen3DPos(false);
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZManualTrack);
    emit panel.SignalOpenManualTrack(false);
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
    EXPECT_EQ(host.m_pPtz->m_enumCloseState, COnScreenPtzController::WindowPTZNone);
    EXPECT_FALSE(panel.IsManualTrack());

    // True for the two types switched from the panel, false for direction control and thermometry.
    EXPECT_TRUE(host.m_pPtz->IsNeedResumePTZCloseState(COnScreenPtzController::WindowPTZ3DPosition));
    EXPECT_TRUE(host.m_pPtz->IsNeedResumePTZCloseState(COnScreenPtzController::WindowPTZManualTrack));
    EXPECT_FALSE(host.m_pPtz->IsNeedResumePTZCloseState(COnScreenPtzController::WindowPTZControl));
    EXPECT_FALSE(host.m_pPtz->IsNeedResumePTZCloseState(COnScreenPtzController::WindowPTZManualThermometry));

    // Closing the panel ends 3D positioning; a panel no longer bound is not heard.
    emit panel.SignalOpen3DPos(true);
    emit panel.SignalPTZWndClosed();
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
    // Runs the guard's function now, so the next signal comes from a panel that is no longer
    // bound.
    unbind.Undo();
    emit panel.SignalOpen3DPos(true);
    EXPECT_EQ(host.m_pPtz->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
}

// For tests whose commands travel on through a panel to a camera. It does not share the fixture
// above, so each test makes its own Emitted where it needs one and clears the journal itself.
class OnScreenPtzPanelTest : public tessel::test::CPendraWorldTest
{
protected:
    // The panel reads the camera's record: a camera of the PTZ device's first channel.
    tessel::ICamera* Lobby()
    {
        tessel::CameraStruct record;
        // This ID is the first number in the journal's call arguments, as in "11, 1".
        record.uiCameraID = 11;
        record.strCameraName = "Lobby";
        record.iUserID = LoginOf(kPTZAddress);
        record.iChannelNo = 1;
        m_pLobby = std::make_unique<tessel::test::CLiveViewCamera>(record);
        // Only the raw pointer is handed over; the fixture keeps the camera, which therefore
        // outlives the panels that the tests create as locals.
        AddCamera(m_pLobby.get(), kPTZAddress, 1);
        return m_pLobby.get();
    }

    std::unique_ptr<tessel::test::CLiveViewCamera> m_pLobby;
};

TEST_F(OnScreenPtzPanelTest, BallLinkageIsShownOnTheMenuAndThePanelStream)
{
    CPTZControlWnd panel;
    panel.SetCamera(Lobby());
    CVideoHost host(true);
    host.m_pPtz->SetPtzControlWindow(&panel);
    CScopeGuard unbind([&] { host.m_pPtz->SetPtzControlWindow(nullptr); });
    Emitted emitted;
    emitted.Connect(*host.m_pPtz);
    // Collects the linkage calls from the whole journal at the time of the call, so calls add up
    // until the journal is cleared. The arguments are the camera ID and 1 for on or 0 for off.
    const auto linkage = []
    {
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "CPTZCtrl::SetLinkageStatus")
            {
                calls.push_back(entry.args);
            }
        }
        return calls;
    };
    // Drops the calls made while camera and panel were set up.
    Journal::Clear();
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZBallLinkage, true);
    EXPECT_TRUE(panel.IsBallLinkage());
    EXPECT_EQ(host.BallLinkageText(), "Stop Ball Linkage");
    EXPECT_EQ(linkage(), std::vector<std::string>{"11, 1"});
    // Opening direction control ends linkage without a stop of its own.
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZControl, true);
    // Only the cursor is restored. Linkage has no running direction, so no "ptz 10 1 0" is sent.
    EXPECT_EQ(emitted.lines, std::vector<std::string>{"cursor"});
    EXPECT_FALSE(panel.IsBallLinkage());
    EXPECT_EQ(host.BallLinkageText(), "Start Ball Linkage");
    EXPECT_EQ(linkage(), (std::vector<std::string>{"11, 1", "11, 0"}));
    EXPECT_TRUE(host.WindowPtzShown());

    // Without a menu manager only the panel's flag follows; its stream's linkage is left alone.
    CVideoHost bare;
    // The same panel now serves two controllers; each has its own guard, and the later one is
    // undone first.
    bare.m_pPtz->SetPtzControlWindow(&panel);
    CScopeGuard unbindBare([&] { bare.m_pPtz->SetPtzControlWindow(nullptr); });
    Journal::Clear();
    bare.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZBallLinkage, true);
    EXPECT_TRUE(panel.IsBallLinkage());
    bare.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZBallLinkage, false);
    EXPECT_FALSE(panel.IsBallLinkage());
    EXPECT_THAT(linkage(), testing::IsEmpty());
}

TEST_F(OnScreenPtzPanelTest, DirectionsReachThePanelsStreamAsDeviceCodes)
{
    CPTZControlWnd panel;
    panel.SetCamera(Lobby());
    CVideoHost host(false, QSize(300, 300));
    host.m_pPtz->SetWindowPTZState(COnScreenPtzController::WindowPTZControl, true);
    // As the play window runs them, at the panel's speed.
    QObject::connect(host.m_pPtz, &COnScreenPtzController::SignalOnScreenPtzCtrl, &panel,
                     [&](CPTZControlWnd::PtzControlType command, bool stop, bool judge)
                     { panel.PtzControl(command, stop, -1, 0, judge, std::string()); });
    Journal::Clear();
    Press(host, {10, 10});
    Move(host, {150, 10}, true);
    Release(host, {150, 10});
    std::vector<std::string> controls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "CPTZCtrl::Control")
        {
            controls.push_back(entry.args);
        }
    }
    const std::string speed = std::to_string(CPTZControlWnd::kDefaultSpeed);
    // Each entry is camera ID, device code, stop flag and speed. Command 17 arrives as 25 and
    // command 10 as 21. The turn to the second direction has no stop in between, and the release
    // stops code 21.
    EXPECT_EQ(controls,
              (std::vector<std::string>{"11, 25, 0, " + speed, "11, 21, 0, " + speed, "11, 21, 1, " + speed}));
}

TEST_F(OnScreenPtzTest, TheOpenGlBandIsDrawnInTwoColours)
{
    CVideoHost host;
    Open(host, COnScreenPtzController::WindowPTZZoom);
    Press(host, {10, 20});
    // Leaves an unfinished band from (10, 20) to (110, 220), which is what DrawWithOpenGL paints.
    Move(host, {110, 220}, true);
    Journal::Clear();
    host.m_pPtz->DrawWithOpenGL();
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Cuts the class name and the two colons off, so "Class::DrawLine" becomes "DrawLine".
        calls.push_back(entry.name.substr(entry.name.find("::") + 2) + " " + entry.args);
    }
    // The left and top sides are drawn from the start corner in the first colour. Then the colour
    // changes and the width becomes 2 for the bottom and right sides from the end corner. Each
    // line also carries the picture size, 400 x 300.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetColor 172, 168, 168", "DrawLine 10, 20, 10, 220, 400, 300",
                                               "DrawLine 10, 20, 110, 20, 400, 300", "SetColor 169, 172, 172",
                                               "SetLineWidth 2", "DrawLine 110, 220, 10, 220, 400, 300",
                                               "DrawLine 110, 220, 110, 20, 400, 300"}));
}

TEST_F(OnScreenPtzTest, ShowOperationsTurnTheirItemsAndButtonsButKeepTheType)
{
    CPTZControlWnd panel;
    CVideoHost host(true);
    Open(host, COnScreenPtzController::WindowPTZControl);
    host.m_pPtz->SetPtzControlWindow(&panel);
    CScopeGuard unbind([&] { host.m_pPtz->SetPtzControlWindow(nullptr); });
    // Starts a direction, so that the first row of the table has something to stop.
    Press(host, {10, 10});
    ASSERT_TRUE(host.m_pPtz->m_bDirectionActive);
    m_emitted.Clear();

    COnScreenPtzController& ptz = *host.m_pPtz;
    struct Case
    {
        const char* name;
        // A member function pointer lets one loop run the six operations, which share the same
        // signature.
        void (COnScreenPtzController::*show)(bool);
        // How many of the type's items and buttons are on.
        std::function<int()> on;
        int items;
        std::vector<std::string> offLines;
    };
    // The order of the rows matters: the window PTZ row comes first and its off sends the stop of
    // the direction pressed above. Ball linkage counts 2 because the panel's flag and the menu
    // text both change; manual thermometry has neither an item nor a button.
    const Case cases[] = {
        {"window PTZ", &COnScreenPtzController::SetWindowPTZOpen, [&] { return int(host.WindowPtzShown()); }, 1,
         {"ptz 10 1 0", "cursor"}},
        {"zoom", &COnScreenPtzController::SetZoomOpen, [&] { return int(host.ZoomShown()); }, 1, {"zoom", "cursor"}},
        {"3D positioning", &COnScreenPtzController::Set3DPositionOpen, [&] { return int(panel.Is3DPosition()); }, 1,
         {"cursor"}},
        {"manual tracking", &COnScreenPtzController::SetManualTrackOpen, [&] { return int(panel.IsManualTrack()); },
         1, {"cursor"}},
        {"ball linkage", &COnScreenPtzController::SetBallLinkageOpen,
         [&] { return int(panel.IsBallLinkage()) + int(host.BallLinkageText() == "Stop Ball Linkage"); }, 2,
         {"cursor"}},
        {"manual thermometry", &COnScreenPtzController::SetManualThermometryOpen, [] { return 0; }, 0, {"cursor"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_emitted.Clear();
        (ptz.*test.show)(true);
        EXPECT_EQ(test.on(), test.items);
        // Switching on only changes items and buttons; signals come with switching off.
        EXPECT_TRUE(m_emitted.lines.empty());
        (ptz.*test.show)(false);
        EXPECT_EQ(test.on(), 0);
        EXPECT_EQ(m_emitted.lines, test.offLines);
        // The controller stays in direction control throughout, whichever operation is run, and
        // the direction stopped by the first row does not come back.
        EXPECT_EQ(ptz.m_enumPTZType, COnScreenPtzController::WindowPTZControl);
        EXPECT_FALSE(ptz.m_bDirectionActive);
    }
    // The loop clears the record in each round, so this reflects the last row alone; the zoom
    // row's region is therefore checked again below.
    EXPECT_THAT(m_emitted.zooms, testing::IsEmpty());
    m_emitted.Clear();
    ptz.SetZoomOpen(false);
    ASSERT_EQ(m_emitted.zooms.size(), 1u);
    EXPECT_THAT(m_emitted.zooms[0], testing::ElementsAre(1.0f, 1.0f, 0.0f, 0.0f));
    // Zoom's off resets the region even though the type is direction control.
    EXPECT_EQ(ptz.m_rcRealCtrl, ptz.m_rcPicture);

    // Off in another type sends no stop of direction control.
    ptz.SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, true);
    m_emitted.Clear();
    ptz.SetWindowPTZOpen(false);
    EXPECT_EQ(m_emitted.lines, std::vector<std::string>{"cursor"});
}

TEST_F(OnScreenPtzTest, DirectionsAskedForByTheWindowAndTheCursorOfAPoint)
{
    CVideoHost host(false, QSize(300, 300));
    Open(host, COnScreenPtzController::WindowPTZZoom);
    COnScreenPtzController& ptz = *host.m_pPtz;
    // Commands 9 to 17 are accepted and 0, 8 and 18, just outside that range, send nothing. The
    // type is zoom here, so the call does not depend on direction control.
    for (const int command : {0, 8, 9, 13, 17, 18})
    {
        ptz.OnScreenDirectionCtrl(static_cast<CPTZControlWnd::PtzControlType>(command));
    }
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"ptz 9 0 0", "ptz 13 0 0", "ptz 17 0 0"}));

    // Outside direction control the point changes nothing but the cursor given back.
    QCursor cursor;
    ptz.m_iDirection = 0;
    ptz.UpdateMouseState(QPoint(150, 150), cursor);
    EXPECT_EQ(ptz.m_iDirection, 0);
    // (11, 11) is the hot spot of the zoom cursor, as in the zoom drag test.
    EXPECT_EQ(cursor.hotSpot(), QPoint(11, 11));
    // In direction control the point is taken as it is, also beyond the picture.
    ptz.SetWindowPTZState(COnScreenPtzController::WindowPTZControl, true);
    // x = 350 counts as the right third and y = -20 as the upper one, giving command 11, up and
    // right.
    ptz.UpdateMouseState(QPoint(350, -20), cursor);
    EXPECT_EQ(ptz.m_iDirection, 11);
    EXPECT_EQ(cursor.pixmap().toImage(), QPixmap(kCursors + "PtzUpRightCursor.png").toImage());
    // A direction of no region shows the up-left cursor.
    ptz.m_iDirection = 3;
    EXPECT_EQ(ptz.GetMouseCursor().pixmap().toImage(), QPixmap(kCursors + "PtzUpLeftCursor.png").toImage());
    ptz.SetWindowPTZState(COnScreenPtzController::WindowPTZManualTrack, true);
    // Manual tracking and ball linkage use standard shapes where the types above have pictures.
    EXPECT_EQ(ptz.GetMouseCursor().shape(), Qt::CrossCursor);
    ptz.SetWindowPTZState(COnScreenPtzController::WindowPTZBallLinkage, true);
    EXPECT_EQ(ptz.GetMouseCursor().shape(), Qt::ArrowCursor);

    // The corners may come in either order on each axis; the result is sorted and includes both of
    // them, so x = 10 and 5 become 5 to 10.
    EXPECT_EQ(ptz.GetDrawStringRect(10, 20, 5, 30), QRect(QPoint(5, 20), QPoint(10, 30)));
    EXPECT_EQ(ptz.GetDrawStringRect(5, 30, 10, 20), QRect(QPoint(5, 20), QPoint(10, 30)));
}

// Manual thermometry.

tagDAXO_SDK_MANUAL_THERMOMETRY PointRule(int id, float x, float y, float temperature, int unit = 0)
{
    // The braces zero the whole record, so fields that a test does not set hold 0.
    tagDAXO_SDK_MANUAL_THERMOMETRY record{};
    // The size marks the record as filled; one with size 0 is passed over when the rules are
    // built.
    record.dwSize = sizeof(record);
    // In the expected texts 0 shows as Celsius, 1 as Fahrenheit and 2 as kelvin.
    record.byThermometryUnit = static_cast<std::uint8_t>(unit);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(id);
    // The rule type decides which part of the record is read: 0 is a point, 1 an area, and 2 the
    // outline without a temperature used further below.
    record.struRuleInfo.byRuleCalibType = 0;
    record.struRuleInfo.struPointTherm.fPointTemperature = temperature;
    record.struRuleInfo.struPointTherm.struPoint.fX = x;
    record.struRuleInfo.struPointTherm.struPoint.fY = y;
    return record;
}

tagDAXO_SDK_MANUAL_THERMOMETRY AreaRule(int id, std::vector<DAXO_VCA_POINT> outline, float temperature, int kind = 1)
{
    tagDAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.struRuleInfo.byRuleID = static_cast<std::uint8_t>(id);
    record.struRuleInfo.byRuleCalibType = static_cast<std::uint8_t>(kind);
    // An area is shown with its maximum temperature, so that is the field to fill.
    record.struRuleInfo.struRegionTherm.fMaxTemperature = temperature;
    DAXO_VCA_POLYGON& region = record.struRuleInfo.struRegionTherm.struRegion;
    region.dwPointNum = static_cast<std::uint32_t>(outline.size());
    // Copies at most ten points; the outlines passed in these tests have four or fewer.
    for (std::size_t i = 0; i < outline.size() && i < 10; ++i)
    {
        region.struPos[i] = outline[i];
    }
    return record;
}

// The outline of an area in pixels of a 400 x 300 picture, as fractions.
std::vector<DAXO_VCA_POINT> Box(QPoint p0, QPoint p2)
{
    // The extra 0.0001 is 0.04 of a pixel in width and 0.03 in height. It keeps a fraction that
    // float rounding made slightly small from landing one pixel short when it is turned back into
    // whole pixels.
    const auto at = [](int x, int y) { return DAXO_VCA_POINT{x / 400.0f + 0.0001f, y / 300.0f + 0.0001f}; };
    return {at(p0.x(), p0.y()), at(p2.x(), p0.y()), at(p2.x(), p2.y()), at(p0.x(), p2.y())};
}

std::string Text(const Medrion::Sharp& shape)
{
    // strnlen stops at the end of the array, so a text that fills it without a terminating zero is
    // read within bounds.
    return std::string(shape.szText, strnlen(shape.szText, sizeof(shape.szText)));
}

// Starts each test with a fresh host in manual thermometry. The callback state is switched on as
// well, because without it neither the rules nor the gesture's marker and band are drawn.
class ManualThermometryTest : public OnScreenPtzTest
{
protected:
    void SetUp() override
    {
        OnScreenPtzTest::SetUp();
        Open(m_host, COnScreenPtzController::WindowPTZManualThermometry);
        m_host.m_pPtz->SetManualThermometryCallBackState(true);
    }

    void Deliver(std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> records)
    {
        // Despite its name this call hands the records to the controller. It is followed by the
        // drawing call, which emits the shapes.
        m_host.m_pPtz->GetManualThermometryData(records);
        m_host.m_pPtz->DrawManualThermalRule_RunIn64();
    }

    CVideoHost m_host;
};

TEST_F(ManualThermometryTest, GesturesAskForRules)
{
    struct Case
    {
        const char* name;
        int mode;
        QPoint from;
        QPoint to;
        bool moved;
        std::vector<std::string> expected;
    };
    // Mode 2 asks for an area, 1 for a point and 0 for deletion, and the request ends in 3, 2 and
    // 0 for them; -1 asks for nothing. An area too narrow or dragged upwards becomes 10 x 10 from
    // the press, as (50, 50) to (60, 60). A point uses the release position for both corners, and
    // an area press without a move asks for nothing.
    const Case cases[] = {
        {"area", 2, {50, 50}, {200, 150}, true, {"rule 50 50 200 150 3"}},
        {"narrow area", 2, {50, 50}, {55, 200}, true, {"rule 50 50 60 60 3"}},
        {"area dragged up", 2, {200, 150}, {50, 50}, true, {"rule 200 150 210 160 3"}},
        {"area without a move", 2, {50, 50}, {50, 50}, false, {}},
        {"point", 1, {20, 20}, {40, 30}, true, {"rule 40 30 40 30 2"}},
        {"delete", 0, {20, 20}, {20, 20}, false, {"rule 0 0 0 0 0"}},
        {"off", -1, {20, 20}, {60, 60}, true, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_host.m_pPtz->SetManualThermometryType(test.mode);
        m_emitted.Clear();
        Press(m_host, test.from);
        // The delete press is answered with false although its request is sent; in mode -1 the
        // press is answered with true and nothing is requested.
        EXPECT_EQ(m_host.m_bLastAnswer, test.mode != 0);
        if (test.moved)
        {
            Move(m_host, (test.from + test.to) / 2, true);
            Move(m_host, test.to, true);
        }
        Release(m_host, test.to);
        EXPECT_EQ(m_emitted.Commands(), test.expected);
    }
}

TEST_F(ManualThermometryTest, TheAreaBandAndPressMarkerAreDrawnOverTheRules)
{
    Deliver({PointRule(1, 0.5f, 0.5f, 36.5f)});
    m_host.m_pPtz->SetManualThermometryType(2);
    m_emitted.Clear();
    Press(m_host, {50, 60});
    Move(m_host, {150, 160}, true);
    ASSERT_EQ(m_emitted.shapes.size(), 2u);
    // One rule takes two shapes, its outline and its text, so the press marker is the third: (50,
    // 60) with 13 pixels each way.
    ASSERT_EQ(m_emitted.shapes[0].size(), 3);
    EXPECT_EQ(m_emitted.shapes[0][2].iType, 3);
    EXPECT_EQ(Points(m_emitted.shapes[0][2]), (std::vector<int>{37, 47, 63, 73}));
    // The band takes the marker's place; the two rule shapes before it are sent again with each
    // list.
    ASSERT_EQ(m_emitted.shapes[1].size(), 3);
    const Medrion::Sharp band = m_emitted.shapes[1][2];
    EXPECT_EQ(band.iType, 1);
    EXPECT_EQ(band.iColor, 0x0000FF);
    EXPECT_EQ(Points(band), (std::vector<int>{50, 60, 150, 160}));

    // Without the data callback nothing of the rules is drawn.
    m_host.m_pPtz->SetManualThermometryCallBackState(false);
    m_emitted.Clear();
    Press(m_host, {50, 60});
    Move(m_host, {150, 160}, true);
    Release(m_host, {150, 160});
    // The lists are empty, without even the marker or the band, but the request for the area still
    // goes out.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"shapes 0", "shapes 0", "rule 50 60 150 160 3", "shapes 0"}));
}

TEST_F(ManualThermometryTest, ReportedRulesAreDrawnWithTheirTemperatures)
{
    tessel::test::CTestTranslator translator("COnScreenPtzController", false);
    // Gives the two unit keys their signs for this test; the tests without it compare with
    // whatever tr returns.
    translator.Add("degreeC", QStringLiteral("°C")).Add("degreeF", QStringLiteral("°F")).Install();
    struct Case
    {
        const char* name;
        tagDAXO_SDK_MANUAL_THERMOMETRY record;
        int kind;
        std::vector<int> points;
        QRect text;
        QString shown;
    };
    // The text box spans 100 by 17 from its corner, and starts at the area's lower right corner,
    // (110, 60) to (210, 77). From x = 350 it would pass 400, so it goes left of the area, 200 -
    // 100, level with its top. With no room there either, 50 - 100, it lies inside and ends at the
    // area's corner (390, 290). A point's text starts at the point, or ends there near the border.
    const Case cases[] = {
        {"area",
         AreaRule(1, Box({10, 10}, {110, 60}), 36.5f),
         1,
         {10, 10, 110, 60},
         QRect(QPoint(110, 60), QPoint(210, 77)),
         QStringLiteral("36.5°C")},
        {"area near the right and bottom",
         AreaRule(2, Box({200, 200}, {350, 270}), 41.26f),
         1,
         {200, 200, 350, 270},
         QRect(QPoint(100, 200), QPoint(200, 217)),
         QStringLiteral("41.3°C")},
        {"area in the lower right corner",
         AreaRule(3, Box({50, 40}, {390, 290}), 20.0f),
         1,
         {50, 40, 390, 290},
         QRect(QPoint(290, 273), QPoint(390, 290)),
         QStringLiteral("20.0°C")},
        {"point",
         PointRule(4, 0.5f, 0.25f, 36.5f),
         9,
         {200, 75},
         QRect(QPoint(200, 75), QPoint(300, 92)),
         QStringLiteral("36.5°C")},
        {"point in the corner",
         PointRule(5, 390.0f / 400, 290.0f / 300 + 0.0001f, 98.66f, 1),
         9,
         {390, 290},
         QRect(QPoint(290, 273), QPoint(390, 290)),
         QStringLiteral("98.7°F")},
        {"kelvin",
         PointRule(6, 0.1f, 0.1f, 98.66f, 2),
         9,
         {40, 30},
         QRect(QPoint(40, 30), QPoint(140, 47)),
         QStringLiteral("98.7K")},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_emitted.Clear();
        Deliver({test.record});
        ASSERT_EQ(m_emitted.shapes.size(), 1u);
        const QVector<Medrion::Sharp> shapes = m_emitted.shapes[0];
        // The outline comes first and its text second.
        ASSERT_EQ(shapes.size(), 2);
        EXPECT_EQ(shapes[0].iType, test.kind);
        EXPECT_EQ(shapes[0].iColor, 0x0000FF);
        EXPECT_EQ(Points(shapes[0]), test.points);
        EXPECT_EQ(shapes[1].iType, 7);
        EXPECT_TRUE(shapes[1].bTextFlag);
        EXPECT_EQ(shapes[1].iColor, 0);
        EXPECT_EQ(shapes[1].iMode, 2);
        EXPECT_EQ(Points(shapes[1]),
                  (std::vector<int>{test.text.left(), test.text.top(), test.text.right(), test.text.bottom()}));
        // The shape holds the text as bytes, so the expected string is converted before the
        // comparison.
        EXPECT_EQ(Text(shapes[1]), OxelGUIToolkit::ConvertFromUnicode(test.shown));
    }
}

TEST_F(ManualThermometryTest, RecordsWithoutAPlaceDrawNothing)
{
    tagDAXO_SDK_MANUAL_THERMOMETRY empty = PointRule(1, 0.5f, 0.5f, 30.0f);
    empty.dwSize = 0;
    // The middle point (0, 0) counts as not set and is left out. The others become 0.1 * 400, 0.1
    // * 300 = (40, 30) and 0.3 * 400, 0.2 * 300 = (120, 60).
    tagDAXO_SDK_MANUAL_THERMOMETRY line = AreaRule(3, {{0.1f, 0.1f}, {0.0f, 0.0f}, {0.3f, 0.2f}}, 25.0f, 2);
    // Three of the four records have no place: one with size 0, a point at (0, 0) and an area with
    // no outline.
    Deliver({empty, PointRule(2, 0.0f, 0.0f, 30.0f), line, AreaRule(4, {}, 25.0f)});
    // Only the outline rule with points left is drawn; its kind carries no temperature.
    EXPECT_EQ(m_host.m_pPtz->m_mapRulePolygon.keys(), QList<int>{3});
    EXPECT_EQ(m_host.m_pPtz->m_mapRulePolygon.value(3), QPolygon(QVector<QPoint>{QPoint(40, 30), QPoint(120, 60)}));
    ASSERT_EQ(m_emitted.shapes.back().size(), 2);
    EXPECT_EQ(Text(m_emitted.shapes.back()[1]), "");
    // For an ID without a record the text falls back to 0.0 in Celsius.
    EXPECT_EQ(m_host.m_pPtz->ShowText(9), QStringLiteral("0.0") + COnScreenPtzController::tr("degreeC"));
}

TEST_F(ManualThermometryTest, HiddenRulesKeepTheirRecordsAndAnEmptyDeliveryClears)
{
    m_host.m_pPtz->SetManualThermoemtryShow(false);
    Deliver({PointRule(1, 0.5f, 0.5f, 30.0f)});
    EXPECT_EQ(m_host.m_pPtz->m_vecThermometry.size(), 1u);
    // The hidden rules still cause a drawing signal, with an empty list that removes what was
    // drawn before.
    EXPECT_EQ(m_emitted.lines, std::vector<std::string>{"shapes 0"});

    m_host.m_pPtz->SetManualThermoemtryShow(true);
    Deliver({PointRule(1, 0.5f, 0.5f, 30.0f), PointRule(2, 0.2f, 0.2f, 31.0f)});
    // Two rules with an outline and a text each.
    EXPECT_EQ(m_emitted.lines.back(), "shapes 4");
    Deliver({});
    EXPECT_TRUE(m_host.m_pPtz->m_vecThermometry.empty());
    EXPECT_EQ(m_emitted.lines.back(), "shapes 0");
    // The prepared shapes go along with the records, so a later press has nothing old to draw.
    EXPECT_TRUE(m_host.m_pPtz->m_vecRuleSharp.isEmpty());
}

TEST_F(ManualThermometryTest, AfterTheLiveViewStopsAPressDrawsNoRuleOfTheCameraBefore)
{
    Deliver({AreaRule(1, Box({10, 10}, {110, 60}), 36.5f), PointRule(2, 0.5f, 0.5f, 30.0f)});
    ASSERT_EQ(m_emitted.lines.back(), "shapes 4");
    // The play window empties the rules when its live view stops; the next camera's first press comes before
    // that camera's first delivery.
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> none;
    // The empty delivery is not followed by the drawing call, so the press below shows whether the
    // stored shapes were emptied already at this point.
    m_host.m_pPtz->GetManualThermometryData(none);
    m_host.m_pPtz->SetManualThermometryType(2);
    m_emitted.Clear();
    Press(m_host, {50, 60});
    Move(m_host, {150, 160}, true);
    ASSERT_EQ(m_emitted.shapes.size(), 2u);
    // The marker is alone; with rules left over it would be the fifth shape after their four.
    ASSERT_EQ(m_emitted.shapes[0].size(), 1);
    EXPECT_EQ(m_emitted.shapes[0][0].iType, 3);
    ASSERT_EQ(m_emitted.shapes[1].size(), 1);
    EXPECT_EQ(Points(m_emitted.shapes[1][0]), (std::vector<int>{50, 60, 150, 160}));
}

TEST_F(ManualThermometryTest, APointDragDrawsNothingAfterThePressMarker)
{
    m_host.m_pPtz->SetManualThermometryType(1);
    m_emitted.Clear();
    Press(m_host, {20, 20});
    Move(m_host, {30, 25}, true);
    Move(m_host, {40, 30}, true);
    Release(m_host, {40, 30});
    // The moves send no list, and neither does the release, so the marker stays the last thing
    // drawn until a later list replaces it.
    EXPECT_EQ(m_emitted.lines, (std::vector<std::string>{"shapes 1", "rule 40 30 40 30 2"}));
    ASSERT_EQ(m_emitted.shapes.size(), 1u);
    // (20, 20) with 13 pixels each way.
    EXPECT_EQ(Points(m_emitted.shapes[0][0]), (std::vector<int>{7, 7, 33, 33}));
    EXPECT_TRUE(m_emitted.shapes[0][0].bBoxFlag);
    EXPECT_EQ(m_emitted.shapes[0][0].iColor, 0x4141D5);
}

TEST_F(ManualThermometryTest, RulesAreDrawnByAscendingIDAndTheFirstRecordOfAnIDGivesTheText)
{
    // ID 7 comes twice and before ID 3, so neither the order of arrival nor the number of records
    // matches what is drawn.
    Deliver({PointRule(7, 0.5f, 0.5f, 30.0f), AreaRule(3, Box({10, 10}, {110, 60}), 36.5f),
             PointRule(7, 0.2f, 0.2f, 40.0f)});
    ASSERT_EQ(m_emitted.shapes.size(), 1u);
    const QVector<Medrion::Sharp> shapes = m_emitted.shapes[0];
    ASSERT_EQ(shapes.size(), 4);
    // The area of ID 3 is first although it was delivered second; the point of ID 7 follows with
    // one outline and one text.
    EXPECT_EQ(shapes[0].iType, 1);
    EXPECT_EQ(shapes[2].iType, 9);
    // A later record of the same ID replaces the outline; the text comes from the first record.
    EXPECT_EQ(Points(shapes[2]), (std::vector<int>{80, 60}));
    EXPECT_EQ(Text(shapes[3]), OxelGUIToolkit::ConvertFromUnicode(QStringLiteral("30.0") +
                                                                    COnScreenPtzController::tr("degreeC")));
}

TEST_F(ManualThermometryTest, GivenOutlinesReplaceTheRulesUnlessThereAreNone)
{
    Deliver({PointRule(1, 0.5f, 0.5f, 30.0f)});
    QMap<int, QPolygon> none;
    m_host.m_pPtz->GetManualTherData(none);
    // An empty map is ignored here, unlike an empty delivery of records, which clears the rules.
    EXPECT_EQ(m_host.m_pPtz->m_mapRulePolygon.keys(), QList<int>{1});

    // A single point is enough for an outline; ID 4 has no record in the delivery above.
    QMap<int, QPolygon> given{{4, QPolygon(QVector<QPoint>{QPoint(10, 20)})}};
    m_host.m_pPtz->GetManualTherData(given);
    m_emitted.Clear();
    m_host.m_pPtz->DrawManualThermalRule_RunIn64();
    ASSERT_EQ(m_emitted.shapes.size(), 1u);
    // Two shapes, so ID 1 is gone: the given map replaces the outlines and is not merged with
    // them.
    ASSERT_EQ(m_emitted.shapes[0].size(), 2);
    EXPECT_EQ(Points(m_emitted.shapes[0][0]), (std::vector<int>{10, 20}));
    // No record has the ID: 0.0 in Celsius.
    EXPECT_EQ(Text(m_emitted.shapes[0][1]), OxelGUIToolkit::ConvertFromUnicode(QStringLiteral("0.0") +
                                                                                 COnScreenPtzController::tr("degreeC")));
}
} // namespace
