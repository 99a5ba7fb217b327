// The event play window over the simulated world: its reactions to the preview's states, the tip over the
// picture, the stop log, and the mouse reaching the editor whatever the button, the shapes going to the preview.

#include "playwindow/ui/EventArea/EventPlayWindow.h"

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/LiveViewEventTip.h"

#include <Journal/Journal.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
// Checks the play window along two paths. Some tests hand it a state event or mouse input directly
// and look at the outcome at once; the lost-stream test starts a preview on the simulated camera
// and polls with WaitFor, because the states arrive later. Outcomes are read from the child label
// and tip, the window's getters, the journal and log types, and the last region the simulator
// received. The fixture sets up the world and its camera before the window, and takes the window
// down first.
constexpr unsigned int kCameraID = 41;
const char* const kCameraName = "Gate";
const QString kTipText = QStringLiteral("Get stream failed, begin reconnect.");

// Answers every ID with the one camera it holds.
class CFixedPlugin : public CLiveViewControllerPlugin
{
public:
    explicit CFixedPlugin(ICamera* camera) : m_pCamera(camera) {}
    ICamera* ConverIdToPointer(unsigned int) const override { return m_pCamera; }

private:
    // Not owned: nothing here deletes it, so the camera has to outlive the plugin.
    ICamera* m_pCamera;
};

class EventPlayWindowTest : public CLiveViewWorldTest
{
protected:
    void SetUp() override
    {
        CLiveViewWorldTest::SetUp();
        AddCamera(kCameraID, kCameraName, 1);
        m_pWindow = std::make_unique<CEventPlayWindow>(&m_plugin);
        // The mouse tests rely on this size: their points are window pixels over a 352 x 288
        // picture.
        m_pWindow->resize(352, 288);
        m_pWindow->show();
        // Drops what setting up the world and the window recorded, so that a test can demand an
        // empty journal.
        Journal::Clear();
    }

    void TearDown() override
    {
        // The window was built with the address of m_plugin, so it goes before the world is taken
        // down.
        m_pWindow.reset();
        CLiveViewWorldTest::TearDown();
    }

    // Found by object name: if the label is renamed this returns null, and the callers use the
    // result unchecked.
    QLabel* Display() const { return m_pWindow->findChild<QLabel*>(QStringLiteral("m_pLiveViewWindow")); }
    CLiveViewEventTip* Tip() const
    {
        return m_pWindow->findChild<CLiveViewEventTip*>(QStringLiteral("m_pLiveViewEventTip"));
    }

    // Camera name, fixed sentence and error text joined by single spaces: "Gate Get stream failed,
    // begin reconnect. " followed by the facade's text for that module and code.
    QString FailureText(int module, int code) const
    {
        return QString::fromUtf8(kCameraName) + QLatin1Char(' ') + kTipText + QLatin1Char(' ') +
               m_pFacade->GetErrorInfoByCode(module, code);
    }

    std::unique_ptr<CEventPlayWindow> m_pWindow;
};

// One state and what must follow. With tipShown and tipKept both false, the tip must end up empty
// and hidden.
struct StateRow
{
    int state;
    bool tipShown;  // the tip holds the failure text
    bool tipKept;   // the tip still holds what it held before
    bool updatesOn; // the display label repaints itself
};

class EventPlayWindowStates : public EventPlayWindowTest, public ::testing::WithParamInterface<StateRow>
{
};

TEST_P(EventPlayWindowStates, ReactAsTheirTableSays)
{
    const StateRow& row = GetParam();
    // Before: a tip shown, and the label leaving the painting to the library.
    m_pWindow->SetPreviewWindowInfo(QStringLiteral("before"));
    // Because updates are off beforehand, a row with updatesOn true proves that the state switched
    // them on. A false row cannot tell "left alone" from "switched off".
    Display()->setUpdatesEnabled(false);
    // The trailing 1 and 7 are the module and code that FailureText(1, 7) looks up below.
    m_pWindow->OnUpdateLiveViewState(OxelPlayWindow::CLiveViewEvent(row.state, kCameraID, std::string(), 1, 7));
    if (row.tipShown)
    {
        EXPECT_EQ(Tip()->GetInfo(), FailureText(1, 7));
        EXPECT_FALSE(Tip()->isHidden());
    }
    else if (row.tipKept)
    {
        EXPECT_EQ(Tip()->GetInfo(), QStringLiteral("before"));
        EXPECT_FALSE(Tip()->isHidden());
    }
    else
    {
        EXPECT_TRUE(Tip()->GetInfo().isEmpty());
        EXPECT_TRUE(Tip()->isHidden());
    }
    EXPECT_EQ(Display()->updatesEnabled(), row.updatesOn);
    EXPECT_TRUE(LogTypes().empty()) << "the live-view controller writes the stop log";
}

// States 7 and 8 show the failure; 0, 1 and 6 clear the tip, of which just 1 turns updates on; 2,
// 5 and 9 touch neither. The state number makes the test name, so a state can have one row here,
// since gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(Table, EventPlayWindowStates,
                         ::testing::Values(StateRow{0, false, false, false}, StateRow{1, false, false, true},
                                           StateRow{6, false, false, false}, StateRow{7, true, false, true},
                                           StateRow{8, true, false, true}, StateRow{2, false, true, false},
                                           StateRow{5, false, true, false}, StateRow{9, false, true, false}),
                         [](const ::testing::TestParamInfo<StateRow>& info)
                         { return "State" + std::to_string(info.param.state); });

TEST_F(EventPlayWindowTest, ACameraThatResolvesToAnotherIDShowsNoTipAndWritesNoLog)
{
    // The events below carry ID 42, yet this plugin answers with camera 41. That mismatch must
    // suppress the failure text.
    CFixedPlugin other(m_plugin.ConverIdToPointer(kCameraID));
    CEventPlayWindow window(&other);
    for (const int state : {7, 8, 1})
    {
        window.OnUpdateLiveViewState(OxelPlayWindow::CLiveViewEvent(state, kCameraID + 1, std::string(), 1, 7));
        CLiveViewEventTip* tip = window.findChild<CLiveViewEventTip*>(QStringLiteral("m_pLiveViewEventTip"));
        EXPECT_TRUE(tip->GetInfo().isEmpty()) << state;
        EXPECT_TRUE(tip->isHidden()) << state;
    }
    EXPECT_TRUE(LogTypes().empty());
    // The reaction itself still happens.
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("m_pLiveViewWindow"))->updatesEnabled());
}

TEST_F(EventPlayWindowTest, StoppingWithoutAPreviewCallsNothing)
{
    ASSERT_FALSE(m_pWindow->IsLiveViewWorking());
    m_pWindow->StopLiveView();
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_FALSE(m_pWindow->IsLiveViewConnected());
}

TEST_F(EventPlayWindowTest, ALostStreamShowsTheTipUntilItIsBackAndStoppingLogsAndClears)
{
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    // The label's updates going off is the sign that the picture has arrived; the connected check
    // is valid after that.
    ASSERT_TRUE(WaitFor([&] { return !Display()->updatesEnabled(); }));
    EXPECT_TRUE(m_pWindow->IsLiveViewConnected());

    PendraSim::LoseStream(kCameraID, 7);
    ASSERT_TRUE(WaitFor([&] { return Tip()->GetInfo() == FailureText(1, PendraSim::kErrorConnect); }))
        << Tip()->GetInfo().toStdString();
    // A lost stream is no longer connected but still working: the preview stays in place, which
    // lets the stream come back without a second StartLiveView.
    EXPECT_FALSE(m_pWindow->IsLiveViewConnected());
    EXPECT_TRUE(m_pWindow->IsLiveViewWorking());

    PendraSim::RegainStream(kCameraID);
    ASSERT_TRUE(WaitFor([&] { return Tip()->GetInfo().isEmpty(); }));
    EXPECT_TRUE(Tip()->isHidden());
    // Polled separately from the tip, as the tip may clear before the connected state is back.
    ASSERT_TRUE(WaitFor([&] { return m_pWindow->IsLiveViewConnected(); }));

    // Start, loss and recovery are dropped from the journal, leaving the stop to be looked at by
    // itself.
    Journal::Clear();
    m_pWindow->StartDrawEventArea();
    m_pWindow->StopLiveView();
    EXPECT_FALSE(m_pWindow->IsLiveViewWorking());
    ASSERT_TRUE(WaitFor([&] { return Display()->updatesEnabled(); }));
    // One stop, one row.
    EXPECT_EQ(LogTypes(), std::vector<int>{201});
}

TEST_F(EventPlayWindowTest, EveryButtonDrawsAndTheShapesReachThePreview)
{
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaPolygon);
    m_pWindow->SetOperateID(0);
    m_pWindow->SetOperateType(0);
    // No polygon has index -1, so a 0 at the end proves that the signal came.
    int selected = -1;
    QObject::connect(m_pWindow.get(), &CEventPlayWindow::SignalSelectID, m_pWindow.get(),
                     [&](int id) { selected = id; });
    const Qt::MouseButton buttons[] = {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton, Qt::RightButton};
    const QPoint corners[] = {{110, 90}, {220, 90}, {220, 180}, {110, 180}};
    // One corner per click, with the button changing between corners: a polygon must go on growing
    // across different buttons.
    for (int i = 0; i < 4; ++i)
    {
        QTest::mousePress(m_pWindow.get(), buttons[i], Qt::NoModifier, corners[i]);
        QTest::mouseRelease(m_pWindow.get(), buttons[i], Qt::NoModifier, corners[i]);
    }
    // The preview gets two shapes for one polygon: type 7 first, then type 2 with the corners.
    // Those are still window pixels, so the third point is (220, 180), just as clicked.
    std::vector<Medrion::Sharp> shapes = PendraSim::LastRegion();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].iType, 7);
    ASSERT_EQ(shapes[1].iType, 2);
    ASSERT_EQ(shapes[1].vecPoints.size(), 4u);
    EXPECT_EQ(shapes[1].vecPoints[2].x, 220);
    EXPECT_EQ(shapes[1].vecPoints[2].y, 180);

    QVector<tagOXEL_POLYGON_EX> polygons;
    m_pWindow->GetPolygonArea(polygons);
    // Four entries come back though one polygon was drawn; entry 0, the operate ID in force while
    // drawing, holds the four corners.
    ASSERT_EQ(polygons.size(), 4);
    EXPECT_EQ(polygons[0].dwPointNum, 4u);

    // A right press selects as well.
    m_pWindow->SetOperateID(2);
    // Type 0 drew, type 1 selects. The click at (165, 135) is the middle of the polygon spanning
    // 110 to 220 and 90 to 180, so the signal must name polygon 0 and not the operate ID 2.
    m_pWindow->SetOperateType(1);
    QTest::mousePress(m_pWindow.get(), Qt::RightButton, Qt::NoModifier, QPoint(165, 135));
    QTest::mouseRelease(m_pWindow.get(), Qt::RightButton, Qt::NoModifier, QPoint(165, 135));
    EXPECT_EQ(selected, 0);
}

TEST_F(EventPlayWindowTest, TheNtscPictureIsShorter)
{
    m_pWindow->SetVideoFormat(false);
    m_pWindow->SetEventAreaType(CEventAreaController::EventAreaPlane);
    m_pWindow->SetOperateID(0);
    m_pWindow->SetOperateType(0);
    // Below the picture: ignored.
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 250));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(176, 250));
    QVector<tagOXEL_LINE_EX> lines;
    m_pWindow->GetPlaneArea(lines);
    ASSERT_EQ(lines.size(), 4);
    // Y 250 lies within 288 lines but outside 240, so the press started no line and entry 0 is
    // still zero.
    EXPECT_EQ(lines[0].struStart.fX, 0.0f);

    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 120));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(176, 60));
    lines.clear();
    m_pWindow->GetPlaneArea(lines);
    // Fractions of the 240-line height: 120 / 240 = 0.5 and 60 / 240 = 0.25. With 288 lines they
    // would be about 0.417 and 0.208.
    EXPECT_EQ(lines[0].struStart.fY, 0.5f);
    EXPECT_EQ(lines[0].struEnd.fY, 0.25f);

    // Resizing keeps the label over the whole window.
    m_pWindow->resize(500, 300);
    EXPECT_EQ(Display()->geometry(), QRect(0, 0, 500, 300));
}
} // namespace
} // namespace tessel::test
