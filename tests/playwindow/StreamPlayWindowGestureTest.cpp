// Manual thermometry in a play window over the simulated thermal channel, the wheel's PTZ step, the drop
// group rule, the Kestrova steps and the stages a press goes through.

#include "tests/playwindow/StreamPlayWindowPlaybackWorld.h"

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <Tamber/Error.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using namespace tessel::test;
using ::testing::Contains;

// Every test starts with a running live view whose manual thermometry callback is on, and with the
// notices emptied, so that a notice found later comes from the test's own steps.
class StreamPlayWindowGestureTest : public CStreamPlayWindowPlaybackWorld
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowPlaybackWorld::SetUp();
        MakeWindow(nullptr);
        StartLive();
        // A short measuring interval keeps the waits for a device report short.
        DaxoSim::SetMeasurementIntervalMs(20);
        CLiveManualThermometryData* data = m_pWindow->GetLiveManualThermPoint();
        ASSERT_NE(data, nullptr);
        data->SetWndSize(400, 300);
        // The callback may already run once the live view has started; it is started here only if
        // it does not, and a failed start ends the set-up.
        if (!data->GetManualThermalCallBackState())
        {
            ASSERT_TRUE(m_pWindow->m_pLiveViewController->StartCallBack(data));
        }
        // Reset comes last, so that nothing the set-up itself told the user is left among the
        // notices.
        VistrelSim::Reset();
    }

    COnScreenPtzController* OnScreenPtz() const { return m_pWindow->findChild<COnScreenPtzController*>(); }
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> DeviceRules() const
    {
        // Read from the simulated device and not from the window, so a test sees what really
        // arrived there.
        return DaxoSim::ManualRules(kDepotAddress, kPort, 1);
    }
    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }
    void Enter(CLiveViewMenuMgr::ManualThermomrtryActionType type)
    {
        // Goes in by the slot of the menu, with true for a checked entry, so the mode is entered
        // the way a user's choice enters it.
        m_pWindow->OnLiveManualThermometryCheckActionTriggered(type, true);
    }
};

struct ModeCase
{
    // Becomes the last part of the test's name, so it must be unique in its list and hold only
    // letters and digits.
    const char* name;
    CLiveViewMenuMgr::ManualThermomrtryActionType type;
    // The number the controller keeps for the mode: 2 for an area, 1 for a point, 0 for deleting
    // and -1 for none.
    int controllerType;
    COnScreenPtzController::LiveViewWindowPTZType ptzMode;
};

class ThermometryModes : public StreamPlayWindowGestureTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ThermometryModes, AModeSetsTheDrawingOfTheOnScreenController)
{
    Enter(GetParam().type);
    EXPECT_EQ(OnScreenPtz()->m_iManualThermometryType, GetParam().controllerType);
    EXPECT_EQ(OnScreenPtz()->m_enumPTZType, GetParam().ptzMode);
    // Entered twice, the same mode again.
    Enter(GetParam().type);
    // Choosing the mode a second time must not switch it off like a toggle.
    EXPECT_EQ(OnScreenPtz()->m_iManualThermometryType, GetParam().controllerType);
}

// Deleting keeps the controller in its thermometry state although nothing is drawn, while None is
// the one row that takes it back to WindowPTZNone.
INSTANTIATE_TEST_SUITE_P(Window, ThermometryModes,
                         ::testing::Values(ModeCase{"Area", CLiveViewMenuMgr::ManualThermometryArea, 2,
                                                    COnScreenPtzController::WindowPTZManualThermometry},
                                           ModeCase{"Point", CLiveViewMenuMgr::ManualThermometryPoint, 1,
                                                    COnScreenPtzController::WindowPTZManualThermometry},
                                           ModeCase{"Delete", CLiveViewMenuMgr::ManualThermometryDelete, 0,
                                                    COnScreenPtzController::WindowPTZManualThermometry},
                                           ModeCase{"None", CLiveViewMenuMgr::ManualThermometryNone, -1,
                                                    COnScreenPtzController::WindowPTZNone}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Follows one rule through its life: drawn in the window, stored by the device, reported back to
// the controller as a polygon, and removed by a click inside that polygon.
TEST_F(StreamPlayWindowGestureTest, ADrawnAreaBecomesARuleThatADeleteClickRemoves)
{
    Enter(CLiveViewMenuMgr::ManualThermometryArea);
    m_pWindow->OnManualTherData(40, 30, 120, 90, 0); // no shape
    EXPECT_TRUE(DeviceRules().empty());
    // The first four numbers are two opposite corners, the last one the shape. With 3 the corners
    // 40,30 and 120,90 become an area of four points on the device; the same corners with 0 above
    // made nothing.
    m_pWindow->OnManualTherData(40, 30, 120, 90, 3);
    ASSERT_EQ(DeviceRules().size(), 1u);
    EXPECT_EQ(DeviceRules()[0].struRuleInfo.struRegionTherm.struRegion.dwPointNum, 4u);

    // The device's report reaches the window; an empty report afterwards keeps the rules.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            // Events run inside the condition, so that work queued for this thread can fill the
            // polygons between two checks.
            QCoreApplication::processEvents();
            return !OnScreenPtz()->m_mapRulePolygon.isEmpty();
        }));
    // One more round handles what is still queued, so that the empty report below is the last one
    // the window has seen at that point.
    QCoreApplication::processEvents();
    // Were the polygons dropped here, the click further down would find no rule to delete.
    m_pWindow->OnManualThermometryRects({});

    Enter(CLiveViewMenuMgr::ManualThermometryDelete);
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250)); // outside the rule
    EXPECT_EQ(DeviceRules().size(), 1u);
    // The corners have their middle at 80,60; one pixel more each way for the window's frame gives
    // 81,61. The click before, at 300,250, lies far beyond the corner 120,90.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(81, 61));
    EXPECT_TRUE(DeviceRules().empty());
}

struct RefusalCase
{
    const char* name;
    unsigned int error;
    const char* notice;
};

class RuleRefusals : public StreamPlayWindowGestureTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RuleRefusals, ARefusedRuleIsTold)
{
    // Set before the shape is drawn, so that the command which would store the rule is the one
    // refused.
    DaxoSim::FailRemoteCommand(DAXO_SET_MANUALTHERM, GetParam().error);
    Enter(CLiveViewMenuMgr::ManualThermometryPoint);
    // Both corners are the same spot, which is how a point is handed over, with 2 as its shape.
    m_pWindow->OnManualTherData(50, 50, 50, 50, 2);
    EXPECT_THAT(NoticeTexts(), Contains(QString::fromUtf8(GetParam().notice)));
}

// Code 3006 has a text of its own; another code is written into the general text, so 7 ends up as
// "Setting Rule failed 7."
INSTANTIATE_TEST_SUITE_P(Window, RuleRefusals,
                         ::testing::Values(RefusalCase{"Full", 3006, "Reach Limited!"},
                                           RefusalCase{"Other", 7, "Setting Rule failed 7."}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The area mode is still on when the shape arrives, but the live view is gone. The window must
// then drop the shape quietly: no rule on the device and no notice of a failure, since no command
// was refused.
TEST_F(StreamPlayWindowGestureTest, AShapeDrawnAfterTheLiveViewStoppedMakesNoRule)
{
    Enter(CLiveViewMenuMgr::ManualThermometryArea);
    m_pWindow->StopLiveView();
    m_pWindow->OnManualTherData(40, 30, 120, 90, 3);
    EXPECT_TRUE(DeviceRules().empty());
    EXPECT_TRUE(NoticeTexts().empty()) << "nothing was refused";
}

TEST_F(StreamPlayWindowGestureTest, ARefusedDeleteClickIsTold)
{
    Enter(CLiveViewMenuMgr::ManualThermometryArea);
    m_pWindow->OnManualTherData(40, 30, 120, 90, 3);
    // The click can only hit a rule the controller already knows, so the test waits for the
    // device's report before it goes on.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QCoreApplication::processEvents();
            return !OnScreenPtz()->m_mapRulePolygon.isEmpty();
        }));
    QCoreApplication::processEvents();
    // Set after the rule was stored, and for the delete command alone, so the rule exists and only
    // its removal fails.
    DaxoSim::FailRemoteCommand(DAXO_DEL_MANUALTHERM_RULE, 7);

    Enter(CLiveViewMenuMgr::ManualThermometryDelete);
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(81, 61));

    EXPECT_EQ(DeviceRules().size(), 1u);
    EXPECT_THAT(NoticeTexts(), Contains(QStringLiteral("Delete Rule failed 7.")));
}

// Unlike the delete click, which uses the device's delete command, this path clears a rule by
// sending it again switched off. That is why the failure at the end is set on
// DAXO_SET_MANUALTHERM.
TEST_F(StreamPlayWindowGestureTest, TheWindowsOwnDeleteClearsTheRuleOnTheDevice)
{
    m_pWindow->OnManualTherData(40, 30, 120, 90, 3);
    ASSERT_EQ(DeviceRules().size(), 1u);
    DAXO_SDK_MANUAL_THERMOMETRY rule = DeviceRules()[0];
    // Both fields start out wrong on purpose. The call works on the caller's rule and fills them
    // in: dwSize goes from 0 to 1240 and byEnable from 1 to 0.
    rule.dwSize = 0;
    rule.struRuleInfo.byEnable = 1;

    EXPECT_FALSE(m_pWindow->DeleteManualTherData(nullptr, rule));
    ASSERT_TRUE(m_pWindow->DeleteManualTherData(m_pCamera.get(), rule));
    EXPECT_EQ(rule.dwSize, 1240u);
    EXPECT_EQ(rule.struRuleInfo.byEnable, 0);
    EXPECT_TRUE(DeviceRules().empty());

    DaxoSim::FailRemoteCommand(DAXO_SET_MANUALTHERM, 7);
    EXPECT_FALSE(m_pWindow->DeleteManualTherData(m_pCamera.get(), rule));
    // The device's code 7 must come through unchanged as the last error, under module 1, for
    // callers that see only the false result.
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 7);
}

TEST_F(StreamPlayWindowGestureTest, TwoQuickWheelTurnsGiveOnePTZStep)
{
    // Without wheel zoom, a bound panel or zoom nothing moves.
    QWheelEvent idle(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // sendEvent returns after the window has handled the turn, so the result can be checked at
    // once.
    QCoreApplication::sendEvent(m_pWindow.get(), &idle);
    EXPECT_TRUE(Calls("CPTZCtrl::Control").empty());
    EXPECT_FALSE(idle.isAccepted()) << "the turn is left to the window's parent";

    auto panel = std::make_unique<CPTZControlWnd>();
    panel->SetCamera(m_pCamera.get());
    panel->Set3DPosition(true);
    m_pWindow->SetPtzControlWindow(panel.get());
    Journal::Clear();

    // The second turn arrives while the first step waits.
    QCoreApplication::postEvent(m_pWindow.get(),
                                new QWheelEvent(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120),
                                                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    // This turn is handled at once, while the posted one stays in the queue until events run
    // during the step's wait. The posted event is made with new because the queue takes it over
    // and deletes it.
    QWheelEvent first(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_pWindow.get(), &first);
    // Empties the queue, so that a second turn still waiting there would show up in the count
    // below.
    QCoreApplication::processEvents();
    const std::vector<std::string> step = Calls("CPTZCtrl::Control");
    // One step is two calls, the start and the stop; had both turns counted, there would be four.
    ASSERT_EQ(step.size(), 2u);
    // Zoom in (the device's code 11) started, then stopped.
    EXPECT_EQ(step[0], "5, 11, 0, 4");
    EXPECT_EQ(step[1], "5, 11, 1, 4");

    QWheelEvent down(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_pWindow.get(), &down);
    // The journal was not cleared, so the two calls of the first step plus two for this turn make
    // four. A turn is dropped only while a step is under way, not afterwards.
    EXPECT_EQ(Calls("CPTZCtrl::Control").size(), 4u);
    // The window holds a bare pointer to the panel, which dies at the end of this test, before
    // TearDown. The window must therefore go first.
    m_pWindow.reset();
}

TEST_F(StreamPlayWindowGestureTest, DropsAreAcceptedFromTheSameGroupAndTheAcceptList)
{
    QList<CLiveViewMenuMgr::LiveViewActionType> live{CLiveViewMenuMgr::LiveActionSnapshot};
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
    CStreamPlayWindow same(live, playback, &m_plugin, nullptr);
    CStreamPlayWindow other(live, playback, &m_plugin, nullptr);
    QWidget tree;
    QWidget stranger;
    // Keys 7 and 7 match and 8 does not, so other is refused although it is a play window too. The
    // plain widget tree has no key and gets in through the accept list alone.
    m_pWindow->m_nDropGroupKey = 7;
    same.m_nDropGroupKey = 7;
    other.m_nDropGroupKey = 8;
    QList<QWidget*> accepted{&tree};
    m_pWindow->SetAcceptDropWindow(accepted);

    EXPECT_TRUE(m_pWindow->IsAcceptableDrop(&same));
    EXPECT_FALSE(m_pWindow->IsAcceptableDrop(&other));
    EXPECT_TRUE(m_pWindow->IsAcceptableDrop(&tree));
    EXPECT_FALSE(m_pWindow->IsAcceptableDrop(&stranger));
    EXPECT_FALSE(m_pWindow->IsAcceptableDrop(nullptr));
}

TEST_F(StreamPlayWindowGestureTest, KestrovaStepsFollowTheirType)
{
    struct Row
    {
        unsigned int type;
        int value;
        float step;
    };
    // The last three rows are the refusals: type 3, value 0, and value 8 for type 1 give a step of
    // 0 and not the nearest valid one.
    for (const Row& row : {Row{0, 1, 0.005f}, Row{0, 7, 0.011f}, Row{1, 2, 0.0125f}, Row{2, 4, 0.0026f},
                           Row{3, 4, 0.0f}, Row{0, 0, 0.0f}, Row{1, 8, 0.0f}})
    {
        EXPECT_FLOAT_EQ(m_pWindow->SRKestrovaControlValueToStep(row.type, row.value), row.step)
            << row.type << " " << row.value;
    }
}
} // namespace

namespace
{
TEST_F(StreamPlayWindowGestureTest, TheKestrovaAutoScanTicksEvery30MsWhileExpanded)
{
    QTimer* timer = nullptr;
    // The timer is looked up by type, as a direct child, which leaves out timers of inner widgets.
    // The loop keeps the last one found, so a second timer right under the window could be picked
    // instead.
    for (QTimer* child : m_pWindow->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
    {
        timer = child;
    }
    ASSERT_NE(timer, nullptr);
    m_pWindow->OnKestrovaKestrovaAutoScan(1);
    EXPECT_FALSE(timer->isActive()); // not expanded

    // Set by hand to open the gate: the same call with 1 did nothing a moment ago and now starts
    // the timer, and 0 stops it.
    m_pWindow->m_bKestrovaExpanded = true;
    m_pWindow->OnKestrovaKestrovaAutoScan(1);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30);
    m_pWindow->OnKestrovaKestrovaAutoScan(0);
    EXPECT_FALSE(timer->isActive());
}
} // namespace

namespace
{
struct RightCase
{
    const char* name;
    CPTZControlWnd::PtzControlType command;
    bool stop;
    const char* check; // the right check's (right, camera, way)
};

class PtzRights : public StreamPlayWindowGestureTest, public ::testing::WithParamInterface<RightCase>
{
};

// Without the PTZ right nothing reaches the panel; only the stop of a continuous move keeps quiet about it.
TEST_P(PtzRights, ARefusedCommandReachesNoPanel)
{
    // Right 2 is the PTZ right, the first number in each expected check.
    m_users.Refuse(2, kDockID);
    auto panel = std::make_unique<CPTZControlWnd>();
    // The panel has its camera and is bound to the window, so a command that got past the check
    // would have somewhere to go; an empty journal then speaks for the right and not for a missing
    // panel.
    panel->SetCamera(m_pCamera.get());
    m_pWindow->SetPtzControlWindow(panel.get());
    Journal::Clear();

    m_pWindow->OnPtzControl(GetParam().command, GetParam().stop, false);

    // Exactly one check is expected, so asking twice for the same command fails the test as well.
    EXPECT_THAT(Calls("CheckRight"), ::testing::ElementsAre(GetParam().check));
    EXPECT_TRUE(Calls("CPTZCtrl::Control").empty());
    m_pWindow.reset();
}

// The last number of a check is 0 for the stops of PtzUp and PtzZoomIn. The stop of PtzUpRight is
// asked with 1, as a start is, and so is the light although its stop flag is true.
INSTANTIATE_TEST_SUITE_P(Window, PtzRights,
                         ::testing::Values(RightCase{"StopOfAMove", CPTZControlWnd::PtzUp, true, "2, 5, 0"},
                                           RightCase{"StartOfAMove", CPTZControlWnd::PtzUp, false, "2, 5, 1"},
                                           RightCase{"StopOfZoom", CPTZControlWnd::PtzZoomIn, true, "2, 5, 0"},
                                           RightCase{"StopOfTheUpRightMove", CPTZControlWnd::PtzUpRight, true,
                                                     "2, 5, 1"},
                                           RightCase{"Light", CPTZControlWnd::PtzLight, true, "2, 5, 1"}),
                         [](const ::testing::TestParamInfo<RightCase>& info) { return info.param.name; });

TEST_F(StreamPlayWindowGestureTest, GesturesWithoutThePTZRightReachNoPanel)
{
    m_users.Refuse(2, kDockID);
    auto panel = std::make_unique<CPTZControlWnd>();
    panel->SetCamera(m_pCamera.get());
    m_pWindow->SetPtzControlWindow(panel.get());
    Journal::Clear();

    m_pWindow->On3DPositionControl(10, 10, 100, 100);
    m_pWindow->OnManualTrackControl(0.1f, 0.1f, 0.5f, 0.5f);
    m_pWindow->OnBallLinkageControl(0.1f, 0.1f, 0.5f, 0.5f, 1);

    // One check for each of the three gestures, so none of them skips the question.
    EXPECT_EQ(Calls("CheckRight").size(), 3u);
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // rfind from position 0 tests for a prefix, so any call of the panel's control counts
        // here, not just Control.
        EXPECT_EQ(entry.name.rfind("CPTZCtrl::", 0), std::string::npos) << entry.name;
    }
    m_pWindow.reset();
}
} // namespace

namespace
{
// A double click tells where in the picture it was; only Ctrl on a zero channel may switch its display.
TEST_F(StreamPlayWindowGestureTest, ADoubleClickTellsThePointInThePicture)
{
    std::vector<std::tuple<int, int, bool>> clicks;
    QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick,
                     [&](int x, int y, bool zero) { clicks.emplace_back(x, y, zero); });

    QTest::mouseDClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(51, 41));
    QTest::mouseDClick(m_pWindow.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(51, 41));

    const QPoint picture = m_pWindow->findChild<QWidget*>(QStringLiteral("m_pLiveViewWindow"))->pos();
    // The click is given in the window's coordinates and the signal tells it in the picture's.
    // With the picture one pixel in from the edge, 51,41 is told as 50,40.
    const int x = 51 - picture.x();
    const int y = 41 - picture.y();
    // The flag stays false for the second click too: Ctrl alone is not enough on an ordinary
    // channel.
    EXPECT_THAT(clicks, ::testing::ElementsAre(std::make_tuple(x, y, false), std::make_tuple(x, y, false)));
}
} // namespace

namespace
{
struct PressCase
{
    const char* name;
    bool live;
    Qt::MouseButton button;
    bool reachesGesture; // the on-screen direction asks for the PTZ right
    bool passedOn;       // the base handler ran and left the press to the parent
};

class PressStages : public StreamPlayWindowGestureTest, public ::testing::WithParamInterface<PressCase>
{
};

// In window PTZ control only a left press is the gesture's; any press of a live picture runs the later stages
// and the base handler, and without live view the press only selects the window.
TEST_P(PressStages, APressGoesThroughTheStagesOfItsMode)
{
    if (!GetParam().live)
    {
        m_pWindow->StopLiveView();
        // The press must meet a window whose preview has really ended, so the stop is waited for.
        ASSERT_TRUE(WaitFor([this] { return !Previewing(); }));
    }
    OnScreenPtz()->SetWindowPTZState(COnScreenPtzController::WindowPTZControl, true);
    // Cleared after the mode is set, so that a right check found below was caused by the press.
    Journal::Clear();

    // The upper third of the picture: the up direction.
    const QRect picture = LiveWindow()->geometry();
    const QPoint at(picture.center().x(), picture.top() + 10);
    // Built by hand and not with QTest::mouseClick, because the test has to read the event's
    // accepted flag afterwards.
    QMouseEvent press(QEvent::MouseButtonPress, at, m_pWindow->mapToGlobal(at), GetParam().button, GetParam().button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWindow.get(), &press);

    EXPECT_EQ(!Calls("CheckRight").empty(), GetParam().reachesGesture);
    // A new mouse event starts out accepted and QWidget's own press handler ignores it, so an
    // ignored event shows that the base handler ran.
    EXPECT_EQ(!press.isAccepted(), GetParam().passedOn);
    OnScreenPtz()->SetWindowPTZState(COnScreenPtzController::WindowPTZControl, false);
}

// The right press skips the gesture but still gets to the base handler; without live view even a
// left press reaches neither.
INSTANTIATE_TEST_SUITE_P(Window, PressStages,
                         ::testing::Values(PressCase{"LeftInWindowPtz", true, Qt::LeftButton, true, true},
                                           PressCase{"RightInWindowPtz", true, Qt::RightButton, false, true},
                                           PressCase{"WithoutLiveView", false, Qt::LeftButton, false, false}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });
} // namespace
