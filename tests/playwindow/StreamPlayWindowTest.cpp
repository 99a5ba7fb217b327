// A play window over the simulated recorder: live view started and stopped through it, the on-screen PTZ
// directions reaching the bound panel only with the PTZ right, and the alarm marks of the camera shown.

#include "tests/playwindow/StreamPlayWindowTest.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ClientAlarmEventReader.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "tests/support/Wait.h"

#include <Pendra/PreviewICamera.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtTest/QTest>
#include <QtWidgets/QAction>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;
using Window = CStreamPlayWindowTest;

void Publish(CPublicClientController* facade, ICamera& camera, Vistrel::CClientAlarmEventPool::Kind kind)
{
    CChannelAlarm alarm(Alarm::AlarmMotionDetection, camera.GetDeviceGUID(), "Yard", Device::ENCODE_DEVICE,
                        camera.GetPluginID(), 1000, camera.GetChannelGUID(), camera.GetCameraName(), 0, 0);
    alarm.SetCameraID(camera.GetCameraID());
    const auto pool = tessel::ClientAlarmEventReader::Read(alarm, kind, QString());
    emit facade->SignalClientAlarmEvent(pool.get());
}

TEST_F(Window, LiveViewStartsAndStopsThroughTheWindow)
{
    // Before the listener's first play window: the window made it and sees the facade's alarms.
    ICamera* camera = m_plugin.ConverIdToPointer(kCameraID);
    Publish(m_pFacade, *camera, Vistrel::CClientAlarmEventPool::ALARM_START);

    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    EXPECT_TRUE(Previewing());
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    EXPECT_THAT(LogTypes(), Contains(200));
    // The pooled alarms carry no type texts here, and the state bar marks only alarms with a text: the
    // listener's record is what the window reads at the start.
    auto* listener = OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
    EXPECT_TRUE(listener->IsCameraAlarm(camera, Alarm::AlarmMotionDetection));

    Publish(m_pFacade, *camera, Vistrel::CClientAlarmEventPool::ALARM_END);
    EXPECT_FALSE(listener->IsCameraAlarm(camera, Alarm::AlarmMotionDetection));
    Publish(m_pFacade, *camera, Vistrel::CClientAlarmEventPool::ALARM_START);
    EXPECT_TRUE(listener->IsCameraAlarm(camera, Alarm::AlarmMotionDetection));

    Action(CLiveViewMenuMgr::LiveActionStopPreview)->trigger();
    EXPECT_FALSE(Previewing());
    EXPECT_THAT(LogTypes(), Contains(201));
    ASSERT_TRUE(WaitFor([&] { return !Action(CLiveViewMenuMgr::LiveActionStopPreview)->isEnabled(); }));
    EXPECT_TRUE(StateBar()->IsAllHide()) << "a stop clears every mark";
}

TEST_F(Window, WithoutThePreviewRightNothingStarts)
{
    m_users.Refuse(1, kCameraID);
    EXPECT_FALSE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    EXPECT_FALSE(Previewing());
    EXPECT_EQ(m_pWindow->m_pLiveViewController->m_pPreview->GetPreviewCamera(), nullptr);
    EXPECT_THAT(LogTypes(), Not(Contains(200)));
}

// A press in each ninth of the picture and its release, with window PTZ open: the device codes of the bound
// panel's PTZ stream, "<code>, <stop>".
struct Press
{
    QPoint point;
    std::vector<std::string> controls;
};

TEST_F(Window, OnScreenDirectionsNeedThePTZRight)
{
    CPTZControlWnd panel;
    m_pWindow->SetPtzControlWindow(&panel);
    ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    ASSERT_TRUE(WaitFor([&] { return Action(CLiveViewMenuMgr::LiveActionWindowPtz)->isEnabled(); }));
    Action(CLiveViewMenuMgr::LiveActionWindowPtz)->trigger();
    EXPECT_EQ(Action(CLiveViewMenuMgr::LiveActionWindowPtz)->text(), QStringLiteral("Close Window PTZ Control"));

    const Press presses[] = {
        {{20, 20}, {"25, 0", "21, 1"}},   // up-left, then the stop of "up"
        {{200, 20}, {"21, 0", "21, 1"}},  // up
        {{380, 150}, {"24, 0", "21, 1"}}, // right
        {{20, 280}, {"27, 0", "21, 1"}},  // down-left
    };
    QWidget* video = VideoWidget();
    for (const Press& press : presses)
    {
        Journal::Clear();
        QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, press.point);
        QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, press.point);
        std::vector<std::string> controls;
        for (const std::string& args : Calls("CPTZCtrl::Control"))
        {
            // camera, code, stop, speed
            const std::string rest = args.substr(args.find(", ") + 2);
            controls.push_back(rest.substr(0, rest.rfind(", ")));
        }
        EXPECT_THAT(controls, ElementsAreArray(press.controls)) << press.point.x() << ", " << press.point.y();
    }

    m_users.Refuse(2, kCameraID);
    Journal::Clear();
    QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(Calls("CPTZCtrl::Control").empty()) << "refused the PTZ right";

    // A stop closes the gesture type; only 3D positioning and manual tracking come back with the next start.
    m_users.Clear();
    COnScreenPtzController* gestures = OnScreenPtz();
    const struct
    {
        COnScreenPtzController::LiveViewWindowPTZType open;
        COnScreenPtzController::LiveViewWindowPTZType afterStart;
    } resumes[] = {
        {COnScreenPtzController::WindowPTZControl, COnScreenPtzController::WindowPTZNone},
        {COnScreenPtzController::WindowPTZ3DPosition, COnScreenPtzController::WindowPTZ3DPosition},
    };
    int starts = 0;
    QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalUpdateLiveViewState, m_pWindow.get(),
                     [&starts](const OxelPlayWindow::CLiveViewEvent& event) { starts += event.GetState() == 0; });
    for (const auto& resume : resumes)
    {
        gestures->SetWindowPTZState(resume.open, true);
        m_pWindow->StopLiveView();
        EXPECT_EQ(gestures->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
        const int before = starts;
        ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
        ASSERT_TRUE(WaitFor([&] { return starts == before + 1; }));
        EXPECT_EQ(gestures->m_enumPTZType, resume.afterStart) << resume.open;
    }
    m_pWindow->SetPtzControlWindow(nullptr);
}
} // namespace
} // namespace tessel::test
