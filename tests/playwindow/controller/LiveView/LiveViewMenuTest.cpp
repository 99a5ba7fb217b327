// The live-view menu in step with the stream, the zero-channel zoom and the thermometry hand-overs.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"
#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/ui/LiveViewMenuMgr.h"

#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pendra/AdditionDataInfo.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <atomic>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = CLiveViewMenuMgr::LiveViewActionType;

class LiveViewMenuTest : public CLiveViewWorldTest
{
protected:
    QAction* Action(int type) const { return Menu()->GetAction(static_cast<Type>(type)); }

    // Text, icon, enabled and visible state of every entry the menu made.
    QStringList Entries() const
    {
        QStringList entries;
        for (int type = 0; type <= 40; ++type)
        {
            if (const QAction* action = Action(type))
            {
                entries << QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(type)
                               .arg(action->text())
                               .arg(action->icon().cacheKey())
                               .arg(action->isEnabled())
                               .arg(action->isVisible());
            }
        }
        return entries;
    }

    // The setters of entries the menu never makes leave every entry as it was.
    void ExpectTalkAndThermometrySettersChangeNothing()
    {
        for (const int type : {7, 14, 15, 24, 25, 29, 30, 31, 32})
        {
            EXPECT_EQ(Action(type), nullptr) << type;
        }
        const QStringList before = Entries();
        for (const bool on : {true, false})
        {
            Menu()->SetVoiceTalkState(on);
            Menu()->SetIPVoiceTalkState(on);
            Menu()->SetTemperatureState(on);
            Menu()->SetManualThermoemtryShowState(on);
            Menu()->SetKestrovaExpandState(on);
            Menu()->SetManualThermometryState(on ? 3 : 0);
            EXPECT_TRUE(Menu()->IsShowManualThermometry());
            EXPECT_EQ(Entries(), before);
        }
    }

    // Starts the camera and waits until the start state has been handled on the GUI thread.
    void StartAndSettle(CLiveViewController& controller, unsigned int cameraID)
    {
        // Queued after the controller's own connection: seen once the controller has handled the start.
        QObject context;
        int started = 0;
        QObject::connect(
            &controller, &CLiveViewController::SignalUpdateLiveViewState, &context,
            [&](const CLiveViewEvent& event) { started += event.GetState() == 0 ? 1 : 0; }, Qt::QueuedConnection);
        ASSERT_TRUE(controller.StartLiveView(cameraID, Pendra::CBasePreview::STREAM_MAIN));
        ASSERT_TRUE(WaitFor([&] { return started >= 1; }));
    }
};

TEST_F(LiveViewMenuTest, TheMenuFollowsTheStartAndStopStates)
{
    AddCamera(11, "Gate", 1);
    CLiveViewController& controller = Controller();
    for (const int type : {4, 9, 10, 12, 16, 17, 18, 20})
    {
        EXPECT_FALSE(Action(type)->isEnabled()) << type;
    }
    EXPECT_TRUE(Action(6)->isEnabled()) << "the constructor leaves the custom snapshot alone";

    StartAndSettle(controller, 11);
    for (const int type : {3, 4, 6, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20})
    {
        EXPECT_TRUE(Action(type)->isEnabled()) << type;
    }
    EXPECT_FALSE(Action(19)->isEnabled());
    ExpectTalkAndThermometrySettersChangeNothing();
    EXPECT_EQ(Action(17)->text(), QStringLiteral("Camera State"));
    EXPECT_EQ(Action(9)->text(), QStringLiteral("Start Recording"));
    EXPECT_EQ(Action(16)->text(), QStringLiteral("Open Sound"));

    ASSERT_TRUE(controller.OpenSound());
    ASSERT_TRUE(controller.StartManualRecord());
    ASSERT_TRUE(WaitFor([&] { return Action(16)->text() == QStringLiteral("Close Sound"); }));
    ASSERT_TRUE(WaitFor([&] { return Action(9)->text() == QStringLiteral("Stop Recording"); }));

    controller.StopLiveView();
    ASSERT_TRUE(WaitFor([&] { return Action(9)->text() == QStringLiteral("Start Recording"); }));
    EXPECT_TRUE(WaitFor([&] { return !Action(3)->isEnabled(); }));
    for (const int type : {4, 9, 10, 11, 12, 13, 16, 17, 18, 20})
    {
        EXPECT_FALSE(Action(type)->isEnabled()) << type;
    }
    EXPECT_EQ(Action(16)->text(), QStringLiteral("Open Sound"));
}

struct ChannelKindCase
{
    const char* name;
    int channelType;
    unsigned int transcoder;
    std::vector<int> enabled;
    std::vector<int> disabled;
    const char* stateText;
};

TEST_F(LiveViewMenuTest, TheMenuFollowsTheChannelKind)
{
    const std::vector<ChannelKindCase> cases = {
        {"plain zero channel", 3, 0xFFFFFFFF, {11, 20}, {10, 12, 13, 16, 17, 19}, "Camera State"},
        {"plain camera", 1, 0xFFFFFFFF, {10, 11, 12, 13, 16, 17, 20}, {19}, "Camera State"},
        {"transcoded camera", 1, 5, {16, 17}, {10, 11, 13, 19, 20}, "Transcoder State"},
        {"transcoded zero channel: as the start state set it",
         3,
         5,
         {10, 11, 12, 13, 16, 17, 20},
         {19},
         "Camera State"},
    };
    CLiveViewController& controller = Controller();
    unsigned int cameraID = 20;
    for (const ChannelKindCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        CLiveViewCamera& camera = AddCamera(++cameraID, "Gate", 1);
        camera.m_record.iChannelType = test.channelType;
        camera.m_uiTranscoderID = test.transcoder;
        Menu()->SetStreamStateActionName(QStringLiteral("Camera State"));
        StartAndSettle(controller, cameraID);
        for (const int type : test.enabled)
        {
            EXPECT_TRUE(Action(type)->isEnabled()) << type;
        }
        for (const int type : test.disabled)
        {
            EXPECT_FALSE(Action(type)->isEnabled()) << type;
        }
        EXPECT_EQ(Action(17)->text(), QString::fromLatin1(test.stateText));
    }
}

TEST_F(LiveViewMenuTest, ACloudCameraHidesTheTimeAndStreamStateEntriesUntilAnotherCameraStarts)
{
    CLiveViewCamera& cloud = AddCamera(26, "Cloud gate", 1);
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    AddCamera(27, "Gate", 2);
    CLiveViewController& controller = Controller();

    StartAndSettle(controller, 26);
    EXPECT_FALSE(Action(20)->isVisible());
    EXPECT_FALSE(Action(17)->isVisible());
    EXPECT_TRUE(Action(12)->isVisible());
    EXPECT_TRUE(Action(18)->isVisible());

    StartAndSettle(controller, 27);
    EXPECT_TRUE(Action(20)->isVisible());
    EXPECT_TRUE(Action(17)->isVisible());
}

TEST_F(LiveViewMenuTest, WithoutAMenuTheStatesChangeNothingButStillEndATalk)
{
    CLiveViewCamera& camera = AddCamera(31, "Gate", 1);
    CLiveViewController& controller = Controller(false);
    QSignalSpy closed(&controller, &CLiveViewController::SignalCloseShow);
    ASSERT_TRUE(controller.StartLiveView(31, Pendra::CBasePreview::STREAM_MAIN));
    ASSERT_TRUE(m_pFacade->StartVoiceTalk(&camera, nullptr, std::string(), true));

    controller.SetConnectFailedState(&camera, 1, 7);
    EXPECT_EQ(closed.count(), 0);
    controller.SetLiveViewStopState(&camera);
    EXPECT_FALSE(m_pFacade->IsVoiceTalk());

    DeleteController();
    CLiveViewController& withMenu = Controller();
    QSignalSpy closedWithMenu(&withMenu, &CLiveViewController::SignalCloseShow);
    withMenu.SetConnectFailedState(&camera, 1, 7);
    EXPECT_EQ(closedWithMenu.count(), 1);
}

TEST_F(LiveViewMenuTest, TheMenuShowsTrackAndKestrovaByTheCapabilities)
{
    CLiveViewCamera& camera = AddCamera(41, "Gate", 1);
    camera.m_record.iDeviceType = 47; // a Kestrova device
    CLiveViewController& controller = Controller();
    StartAndSettle(controller, 41);
    Cravel::Track track;
    track.bSupport = true;
    Cravel::EventAbility::SaveTrackAbility(track, camera.GetSN(), camera.GetSoftwareVersion(), 1);

    emit Menu()->SignalMenuShow();
    EXPECT_TRUE(Action(12)->isVisible());
    EXPECT_EQ(Action(29), nullptr) << "the menu makes no Kestrova entry";
    EXPECT_EQ(Action(12)->text(), QStringLiteral("Enable Track"));
    EXPECT_EQ(controller.TrackEnable(), 1);
    EXPECT_EQ(Action(12)->text(), QStringLiteral("Disable Track"));
    emit Menu()->SignalMenuShow();
    EXPECT_EQ(Action(12)->text(), QStringLiteral("Disable Track"));

    track.bSupport = false;
    Cravel::EventAbility::SaveTrackAbility(track, camera.GetSN(), camera.GetSoftwareVersion(), 1);
    emit Menu()->SignalMenuShow();
    EXPECT_FALSE(Action(12)->isVisible());
}

TEST_F(LiveViewMenuTest, ACustomSnapshotIsRenamedInItsFolderGoneByCancelAndKeptByClose)
{
    AddCamera(51, "Gate", 1);
    CLiveViewController& controller = Controller();
    ASSERT_TRUE(controller.StartLiveView(51, Pendra::CBasePreview::STREAM_MAIN));
    OxelGUIToolkitSim::Reset();
    VistrelSim::Reset();
    Journal::Clear();
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText("Front"); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);

    ASSERT_TRUE(controller.CustomSnapshot());
    const std::vector<std::string> taken = Calls("CBasePreview::Snapshot");
    ASSERT_EQ(taken.size(), 1u);
    const QFileInfo first(QString::fromStdString(taken[0]));
    const QString renamed = first.dir().filePath(QStringLiteral("Front.jpg"));
    EXPECT_FALSE(first.exists());
    EXPECT_TRUE(QFileInfo(renamed).size() > 0);
    EXPECT_EQ(QString::fromLocal8Bit(controller.m_pPreview->GetLastSnapshotPath().c_str()), renamed);
    EXPECT_THAT(Calls("WriteLog"), ElementsAre("204, 51"));
    ASSERT_FALSE(VistrelSim::Notices().empty());
    EXPECT_EQ(VistrelSim::Notices().back().text, renamed);

    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(controller.CustomSnapshot());
    const std::vector<std::string> cancelled = Calls("CBasePreview::Snapshot");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(cancelled[0])));
    EXPECT_THAT(LogTypes(), IsEmpty());

    // Closed by its title bar: the picture stays under its first name, without a log.
    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    EXPECT_FALSE(controller.CustomSnapshot());
    const std::vector<std::string> closed = Calls("CBasePreview::Snapshot");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(closed[0])).size() > 0);
    EXPECT_THAT(LogTypes(), IsEmpty());
}

TEST_F(LiveViewMenuTest, ZeroChannelZoomWritesTheRecordBackAndTellsARefusal)
{
    CLiveViewCamera& zero = AddCamera(61, "Yard zero", 2);
    zero.m_record.iChannelType = 3;
    AddCamera(62, "Gate", 1);
    CLiveViewController& controller = Controller();

    ASSERT_TRUE(controller.StartLiveView(62, Pendra::CBasePreview::STREAM_MAIN));
    Journal::Clear();
    EXPECT_FALSE(controller.IsZeroChannelOneWindow());
    EXPECT_FALSE(controller.ZeroChannelZoom(0.5f, 0.5f, true));
    EXPECT_THAT(Calls("DAXO_GetDVRConfig"), IsEmpty()) << "no device command for another camera";

    ASSERT_TRUE(controller.StartLiveView(61, Pendra::CBasePreview::STREAM_MAIN));
    Journal::Clear();
    ASSERT_TRUE(controller.ZeroChannelZoom(0.25f, 0.75f, true));
    EXPECT_THAT(Journal::Names(), testing::IsSupersetOf({"DAXO_GetDVRConfig", "DAXO_SetDVRConfig"}));
    EXPECT_THAT(Calls("DAXO_SetDVRConfig"), ElementsAre(std::to_string(LoginID()) + ", 1106, 2, 76"));
    EXPECT_TRUE(controller.IsZeroChannelFullScreen());

    VistrelSim::Reset();
    DaxoSim::Fail(DaxoSim::Call::SetDVRConfig, 23);
    EXPECT_FALSE(controller.ZeroChannelZoom(0.5f, 0.5f, false));
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, QStringLiteral("Zoom control failure."));
    EXPECT_EQ(notices[0].detail, m_pFacade->GetErrorInfoByCode(1, 23));
}

TEST_F(LiveViewMenuTest, TheCycleStepsToTheNextCameraAtEachTimerExpiry)
{
    for (unsigned int id = 71; id <= 73; ++id)
    {
        AddCamera(id, "Cycle " + std::to_string(id), static_cast<int>(id - 70));
    }
    CLiveViewController& controller = Controller();
    ASSERT_TRUE(controller.StartCycle({71, 72, 73}, Pendra::CBasePreview::STREAM_SUB, 5));
    auto* timer = controller.m_pCycle->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);

    std::vector<unsigned int> shown{controller.m_pPreview->GetPreviewCamera()->GetCameraID()};
    for (int step = 0; step < 3; ++step)
    {
        // The expiry itself, without the five seconds.
        ASSERT_TRUE(QMetaObject::invokeMethod(controller.m_pCycle, "OnTimer"));
        shown.push_back(controller.m_pPreview->GetPreviewCamera()->GetCameraID());
    }
    EXPECT_THAT(shown, ElementsAre(71u, 72u, 73u, 71u));
    ASSERT_TRUE(controller.PauseCycle());
    EXPECT_FALSE(timer->isActive());
    ASSERT_TRUE(controller.PauseCycle());
    EXPECT_TRUE(timer->isActive());
    controller.SetStreamType(Pendra::CBasePreview::STREAM_MAIN);
    ASSERT_TRUE(QMetaObject::invokeMethod(controller.m_pCycle, "OnTimer"));
    EXPECT_EQ(Calls("CBasePreview::StartPreview").back(), "72, 0");
    controller.StopCycle();
}

TEST_F(LiveViewMenuTest, ThermometryDataReachTheirObjectsOnlyWhileAPreviewRuns)
{
    AddCamera(81, "Thermal", 1);
    CLiveViewController& controller = Controller();
    CLiveManualThermometryData manual;
    CThermometricData realTime;
    EXPECT_FALSE(controller.StartCallBack(&manual)) << "no preview";
    EXPECT_FALSE(controller.StartCallBack(nullptr));
    EXPECT_FALSE(controller.StopCallBack(nullptr));
    ASSERT_TRUE(controller.StartLiveView(81, Pendra::CBasePreview::STREAM_MAIN));
    EXPECT_TRUE(controller.StartCallBack(&manual));
    EXPECT_TRUE(manual.GetManualThermalCallBackState());
    EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 1);
    Journal::Clear();
    EXPECT_TRUE(controller.StopCallBack(&manual));
    EXPECT_THAT(Journal::Names(), ElementsAre("DAXO_StopRemoteConfig"));
    EXPECT_EQ(DaxoSim::OpenRemoteConfigs(), 0);
    EXPECT_FALSE(manual.StopCallBack()) << "closed already";

    std::atomic<int> frames{0};
    QObject::connect(
        &realTime, &CThermometricData::SignalRealRect, &realTime, [&] { ++frames; }, Qt::DirectConnection);
    controller.GetLiveViewRealTemperatureCallBackData(&realTime);
    EXPECT_EQ(PendraSim::DeliverThermometricData(81, std::string(8540, '\x02')), 1);
    EXPECT_EQ(PendraSim::DeliverThermometricData(81, std::string(100, '\x02')), 1);
    EXPECT_EQ(frames.load(), 1) << "a short block is no thermometry block";
    controller.CloseLiveViewRealTemperatureCallBack();
    EXPECT_EQ(PendraSim::DeliverThermometricData(81, std::string(8540, '\x02')), 0);
    EXPECT_EQ(frames.load(), 1);

    AdditionDataInfo empty;
    CLiveViewController::LiveViewRealTemperatureDataCallBack(0, &empty, &realTime);
    CLiveViewController::LiveViewRealTemperatureDataCallBack(0, nullptr, &realTime);
    EXPECT_EQ(frames.load(), 1);
    EXPECT_FALSE(controller.GetManualThermometryCapability()) << "no device behind the camera";
}
TEST_F(LiveViewMenuTest, AMakersDeviceWithTalkChannelsOffersTalkAndItsChannelsTheirThermometry)
{
    CFakeNorvDeviceManager norv("norv-plugin");
    std::shared_ptr<FakeNorvDeviceData> device = norv.AddDevice("yard-guid", LoginID());
    device->stRecord.strDeviceGUID = "yard-guid";
    device->stRecord.iVoiceTalkChanNum = 1;
    device->stRecord.mapManualThermometry = {{1, true}, {2, false}};
    m_pFacade->InitAlarmListener(&norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    CScopeGuard release(
        [this]
        {
            DeleteController();
            m_pFacade->UninitAlarmListener();
            m_pFacade->UninitController();
        });
    CLiveViewCamera& ip = AddCamera(91, "Door", 1);
    ip.m_record.iTalkStartDChanNo = 1;
    CLiveViewCamera& analogue = AddCamera(92, "Hall", 2);
    analogue.m_record.iChannelType = 0;
    CLiveViewController& controller = Controller();

    StartAndSettle(controller, 91);
    ExpectTalkAndThermometrySettersChangeNothing();
    EXPECT_TRUE(controller.GetManualThermometryCapability());

    StartAndSettle(controller, 92);
    ExpectTalkAndThermometrySettersChangeNothing();
    EXPECT_FALSE(controller.GetManualThermometryCapability());
}
} // namespace
