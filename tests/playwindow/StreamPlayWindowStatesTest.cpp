// A play window over the simulated recorder, its states fed by the preview from the preview's own thread: the
// tip over the video, the notices, the state-bar marks and what is passed on to the embedder; then the
// live-view commands with the facade's real rights and the simulated door station's outputs.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Pendra/PreviewICamera.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QMetaObject>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr unsigned int kCameraID = 1;
constexpr const char* kDeviceGUID = "yard-guid";
constexpr const char* kChannelGUID = "gate-channel";
constexpr const char* kPluginID = "norv-plugin";
// The device library's connect failure and its text.
constexpr int kModule = 1;
constexpr int kCode = 7;
const QString kError = QStringLiteral("Connecting to the device failed.");

// The world's cameras, with the lookups counted.
class CCountingPlugin : public CLiveViewControllerPlugin
{
public:
    explicit CCountingPlugin(const CLiveViewControllerPlugin& plugin) : m_plugin(plugin) {}
    ICamera* ConverIdToPointer(unsigned int cameraID) const override
    {
        ++m_iLookups;
        return m_plugin.ConverIdToPointer(cameraID);
    }
    int Lookups() const { return m_iLookups; }

private:
    const CLiveViewControllerPlugin& m_plugin;
    mutable int m_iLookups = 0;
};

// Runs a window on a camera of the simulated recorder and feeds it states by hand. Two counters
// tell apart what happened: m_seen grows for each state the controller signals, m_passedOn only
// for those the window signals on to its embedder.
class CStreamPlayWindowStatesTest : public CLiveViewWorldTest
{
protected:
    void SetUp() override
    {
        CLiveViewWorldTest::SetUp();
        m_pPlayWindow->hide();
        VistrelSim::Reset();
        // The reference stays usable after the window is built, so tests edit the camera's record
        // through m_pCamera while live view runs.
        CLiveViewCamera& camera = AddCamera(kCameraID, "Gate", 1);
        // The alarm test matches this channel and plug-in ID against those an alarm carries.
        camera.m_record.strChannelGUID = kChannelGUID;
        camera.m_record.strPluginID = kPluginID;
        m_pCamera = &camera;
        m_pDevice = m_norv.AddDevice(kDeviceGUID, LoginID());
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);

        QList<CLiveViewMenuMgr::LiveViewActionType> live;
        for (const int type : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22})
        {
            live << static_cast<CLiveViewMenuMgr::LiveViewActionType>(type);
        }
        QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
        // The window gets the counting plug-in, not m_plugin itself; otherwise its lookups would
        // go unnoticed.
        m_pWindow = std::make_unique<CStreamPlayWindow>(live, playback, &m_lookups, nullptr, nullptr, false, 0);
        m_pWindow->resize(402, 302);
        m_pWindow->move(0, 0);
        m_pWindow->show();
        QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalUpdateLiveViewState, m_pWindow.get(),
                         [this](const OxelPlayWindow::CLiveViewEvent& event)
                         { m_passedOn.push_back(event.GetState()); });
        // Queued after the window's own connection: once this has seen a state, the window has handled it.
        QObject::connect(
            m_pWindow->m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, m_pWindow.get(),
            [this](const OxelPlayWindow::CLiveViewEvent&) { ++m_seen; }, Qt::QueuedConnection);
    }

    // The window goes first, while the facade's listener and the cameras it may use still exist.
    // UninitAlarmListener matches the InitAlarmListener call in SetUp and comes before m_norv is
    // destroyed with the fixture.
    void TearDown() override
    {
        m_pWindow.reset();
        m_pFacade->UninitAlarmListener();
        CravelSim::Reset();
        CLiveViewWorldTest::TearDown();
    }

    void Start()
    {
        // Taken before the start, so a state counted earlier cannot end the wait below.
        const int seen = m_seen;
        ASSERT_TRUE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
        ASSERT_TRUE(WaitFor([&] { return m_seen > seen; }));
        // Start leaves an empty record: states and notices of the start itself do not show up in a
        // test's expectations.
        m_passedOn.clear();
        VistrelSim::Reset();
    }

    // The state reaches the window from the preview's thread; returns once the window has handled it.
    void Feed(int state, int module = 0, int code = 0)
    {
        Pendra::CPreviewObserver::Param param;
        param.state = state;
        param.errorModule = module;
        param.errorCode = code;
        // The count is read before the state is raised, and the wait ends when it has grown. This
        // works for one state at a time, which is why tests feed them one after another.
        const int seen = m_seen;
        // A result other than 1 means the state did not go to exactly the one preview expected,
        // and the wait would be pointless.
        ASSERT_EQ(PendraSim::RaiseState(kCameraID, param), 1);
        ASSERT_TRUE(WaitFor([&] { return m_seen > seen; }));
    }

    QString Tip() const
    {
        return m_pWindow->findChild<CLiveViewEventTip*>(QStringLiteral("m_pLiveViewEventTip"))->GetInfo();
    }

    bool Marked(const char* label) const
    {
        // isHidden() asks whether the label itself was hidden, not whether it is on screen, so the
        // answer does not depend on the play window being shown.
        return !m_pWindow->findChild<QLabel*>(QString::fromLatin1(label))->isHidden();
    }

    bool StreamKeyShown() const
    {
        // The key window may not exist at all, which counts as not shown.
        auto* window = m_pWindow->findChild<OxelPlayWindow::CStreamKeyConfigWindow*>();
        return window != nullptr && !window->isHidden();
    }

    static std::vector<QString> Texts(VistrelSim::NoticeKind kind)
    {
        // Covers the notices since the last VistrelSim::Reset, in the order they were given.
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.kind == kind)
            {
                texts.push_back(notice.text);
            }
        }
        return texts;
    }

    QAction* Action(CLiveViewMenuMgr::LiveViewActionType type) const
    {
        return m_pWindow->findChild<CLiveViewMenuMgr*>()->GetAction(type);
    }

    // Wraps the base fixture's m_plugin, so a camera removed there is gone for the window as well.
    CCountingPlugin m_lookups{m_plugin};
    CFakeNorvDeviceManager m_norv{kPluginID};
    std::shared_ptr<FakeNorvDeviceData> m_pDevice;
    // Not owned; the world that added the camera keeps it.
    CLiveViewCamera* m_pCamera = nullptr;
    std::unique_ptr<CStreamPlayWindow> m_pWindow;
    std::vector<int> m_passedOn;
    // Needs no lock although states start on the preview's thread: the queued connection runs the
    // counting in the window's thread, which is also the test's.
    int m_seen = 0;
};

using PlayWindowStates = CStreamPlayWindowStatesTest;
using NoticeKind = VistrelSim::NoticeKind;

// One state fed in a running live view, in order: what the tip holds after it, the notices it gives and
// whether the voice mark shows.
struct StateCase
{
    int state;
    int code;
    QString tip;
    std::vector<QString> notices; // at the lower right
    std::vector<QString> events;  // event-list entries
    bool voice;
};

// The rows share one live view, so each starts from what the previous ones left. State 9 sets the
// voice mark, 12 and 20 leave it and 10 clears it. State 6 empties the tip after 7 and again after
// 8, so that both failures are told.
TEST_F(PlayWindowStates, EachStateOfThePreviewShowsItsTipNoticesAndMarksAndIsPassedOn)
{
    Start();
    // The tip joins the two sentences directly, while the event entry puts the camera's name in
    // front and a space between them.
    const QString tipFailed = QStringLiteral("Reconnecting.") + kError;
    const QString tipStopped = QStringLiteral("connecting to device.") + kError;
    const std::vector<StateCase> cases = {
        {7, kCode, tipFailed, {}, {QStringLiteral("Gate Reconnecting. ") + kError}, false},
        {6, 0, QString(), {}, {}, false},
        {8, kCode, tipStopped, {}, {QStringLiteral("Gate connecting to device. ") + kError}, false},
        {6, 0, QString(), {}, {}, false},
        {9, 0, QString(), {}, {}, true},
        {12, 0, QString(), {}, {}, true},
        {20, 0, QString(), {}, {}, true},
        {10, 0, QString(), {}, {}, false},
        {15, kCode, QString(), {QStringLiteral("Voice talk exception.") + kError}, {}, false},
        {16, kCode, QString(), {QStringLiteral("PTZ Exception.") + kError}, {}, false},
        {17, kCode, QString(), {QStringLiteral("controls PTZ failed.") + kError}, {}, false},
        {18, 0, QString(), {}, {}, false},
        {19, 5, QString(), {}, {}, false},
        {19, 0, QString(), {}, {}, false},
    };
    std::vector<int> passed;
    for (const StateCase& test : cases)
    {
        SCOPED_TRACE(test.state);
        // Forgets the notices of the row before, so the comparisons below see those of this state
        // alone. The tip and the marks are kept.
        VistrelSim::Reset();
        // A row with code 0 also gets module 0, meaning no error; other rows get kModule.
        Feed(test.state, test.code != 0 ? kModule : 0, test.code);
        passed.push_back(test.state);
        EXPECT_EQ(Tip(), test.tip);
        EXPECT_EQ(Texts(NoticeKind::Notice), test.notices);
        EXPECT_EQ(Texts(NoticeKind::Event), test.events);
        EXPECT_EQ(Marked("m_pLabVoiceState"), test.voice);
    }
    // Compared as a whole: the window passes on each of the fourteen states once and in order,
    // even those that change nothing visible, such as 18.
    EXPECT_EQ(m_passedOn, passed);
    // Only the cloud voice messages with code 0 reach the facade.
    EXPECT_THAT(Calls("SetQueltVoiceMessage"), ElementsAre("1, 0", "2, 0"));
}

// The first half lets the preview report its own record states, triggered from the menu. The
// second half sets a mark, a tip and a gesture mode, so that the stop state has something to clear
// in each place.
TEST_F(PlayWindowStates, RecordStatesMarkAManualRecordAndTheStopStateClearsTheWindow)
{
    Start();
    Action(CLiveViewMenuMgr::LiveActionRecord)->trigger();
    // The record state is not fed here but comes from the preview on its own thread, so the mark
    // has to be waited for.
    ASSERT_TRUE(WaitFor([&] { return Marked("m_pLabRecordState"); })) << "state 2 shows the manual record";
    Action(CLiveViewMenuMgr::LiveActionRecord)->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Marked("m_pLabRecordState"); })) << "state 3 takes it away";

    Feed(9);
    Feed(7, kModule, kCode);
    ASSERT_FALSE(Tip().isEmpty());
    // The zoom mode is set directly on the gesture controller; the stop state must bring it back
    // to WindowPTZNone.
    m_pWindow->findChild<COnScreenPtzController*>()->SetWindowPTZState(COnScreenPtzController::WindowPTZZoom, true);
    Feed(1);
    EXPECT_TRUE(Tip().isEmpty());
    EXPECT_FALSE(Marked("m_pLabVoiceState"));
    EXPECT_EQ(m_pWindow->findChild<COnScreenPtzController*>()->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
    EXPECT_TRUE(m_pWindow->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"))->isHidden());
    // Contains is enough, since the record states and the fed 9 and 7 were passed on too.
    EXPECT_THAT(m_passedOn, Contains(1));
}

TEST_F(PlayWindowStates, TheRestartStateStartsTheLiveViewAgain)
{
    Start();
    // Without this the StartPreview made by Start would be listed as well and the single expected
    // call would not match.
    Journal::Clear();
    Feed(21);
    EXPECT_THAT(Calls("CBasePreview::StartPreview"), ElementsAre("1, 100"));
}

// Module 19 with code 104 is the key error: it takes the same state 7 as a lost connection but
// shows the key window and leaves the tip empty. The event entry is still given.
TEST_F(PlayWindowStates, AnInvalidStreamKeyOpensTheKeyWindowInsteadOfTheTip)
{
    Start();
    Feed(7, 19, 104);
    EXPECT_TRUE(Tip().isEmpty());
    EXPECT_TRUE(StreamKeyShown());
    EXPECT_EQ(Texts(NoticeKind::Event).size(), 1u);
    Feed(6);
    Feed(0);
    EXPECT_FALSE(StreamKeyShown()) << "a start hides it";
}

TEST_F(PlayWindowStates, AConnectionLostWithoutACameraTellsTheTipAndAnEmptyEvent)
{
    Start();
    // Called directly, because a fed state belongs to a camera and could not bring a null one.
    m_pWindow->SetConnectFailedState(nullptr, kModule, kCode);
    EXPECT_EQ(Tip(), QStringLiteral("Reconnecting.") + kError);
    EXPECT_THAT(Texts(NoticeKind::Event), ElementsAre(QString()));
    // Clears the recorded notices but not the tip, so the first failure's text is still there to
    // compare with.
    VistrelSim::Reset();
    m_pWindow->SetConnectStopppedState(nullptr, 19, 104);
    EXPECT_EQ(Tip(), QStringLiteral("Reconnecting.") + kError) << "a key error leaves the tip";
    EXPECT_THAT(Texts(NoticeKind::Event), ElementsAre(QString()));
    EXPECT_FALSE(StreamKeyShown()) << "no camera to ask the key for";
}

// In each round the key window is opened while the play window shows, then closed by a state that
// arrives while it is hidden. The check follows the second show(), which would bring back a key
// window that had only been hidden along with its parent.
TEST_F(PlayWindowStates, TheKeyWindowGoesAlsoWhileThePlayWindowIsHidden)
{
    // An embedder's page that is not on the screen still follows its live view: when it shows again, a key
    // window that a later state closed must not come back with it.
    const struct
    {
        const char* name;
        int state;
        int module;
        int code;
    } closings[] = {
        {"a start", 0, 0, 0},
        {"a stop", 1, 0, 0},
        {"another connection error", 8, kModule, kCode},
    };
    Start();
    for (const auto& closing : closings)
    {
        SCOPED_TRACE(closing.name);
        m_pWindow->show();
        Feed(6); // ends a failure run, so the next failure is told
        Feed(7, 19, 104);
        ASSERT_TRUE(StreamKeyShown());
        m_pWindow->hide();
        // The stop in the second row is only fed; the preview itself keeps running, so the third
        // row can still raise its states.
        Feed(closing.state, closing.module, closing.code);
        m_pWindow->show();
        EXPECT_FALSE(StreamKeyShown());
    }
}

// State 13 for the camera's stream key and channel type.
struct KeyCase
{
    const char* name;
    std::string storedKey;
    std::string deviceKey; // what the device checks the stored key against
    int channelType;
    QString notice; // after "Gate "
    bool keyWindow;
    bool passedOn;
};

// Type 4 without a key opens the key window and type 1 without a key only gives a notice. A
// rejected key is the one case in which state 13 is not passed on.
TEST_F(PlayWindowStates, AnEncryptedStreamIsToldByItsKeyAndChannelType)
{
    const std::vector<KeyCase> cases = {
        {"stored key accepted", "abc123", "abc123", 1, QString(), false, true},
        {"stored key rejected", "abc123", "zzz999", 1,
         QStringLiteral("Invalid encryption key. Go to camera interface to modify encryption key and retry."), false,
         false},
        {"cloud channel without key", "", "", 4,
         QStringLiteral("The video is encrypted. Input the stream key to view the video."), true, true},
        {"other channel without key", "", "", 1,
         QStringLiteral(" stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key "
                        "and restart live view."),
         false, true},
    };
    Start();
    for (const KeyCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The record is changed under the running live view, so the window has to read key and
        // type when state 13 arrives and not at the start.
        m_pCamera->m_record.strStreamKey = test.storedKey;
        m_pCamera->m_record.iChannelType = test.channelType;
        CravelSim::SetStreamKey(kRecorderAddress, kPort, test.deviceKey);
        VistrelSim::Reset();
        // Emptied for each row, as the state 0 that ends the previous row was passed on too.
        m_passedOn.clear();
        Feed(13);
        const std::vector<QString> notices = Texts(NoticeKind::Notice);
        if (test.notice.isEmpty())
        {
            EXPECT_THAT(notices, IsEmpty());
        }
        else
        {
            // The last row's text begins with a space itself, so its full notice reads "Gate
            // stream" with two spaces.
            EXPECT_THAT(notices, ElementsAre(QStringLiteral("Gate ") + test.notice));
        }
        EXPECT_EQ(StreamKeyShown(), test.keyWindow);
        EXPECT_EQ(m_passedOn.size(), test.passedOn ? 1u : 0u);
        // Without it the key window of the cloud channel's row would still be open in the row
        // after it, which expects none.
        Feed(0); // hides the key window again
    }
}

TEST_F(PlayWindowStates, AStateOfACameraThatNoLongerResolvesStopsTheViewAndIsNotPassedOn)
{
    Start();
    Feed(9);
    ASSERT_TRUE(Marked("m_pLabVoiceState"));
    m_passedOn.clear();
    // The preview goes on raising states; only the lookup by ID fails from here on.
    m_plugin.Remove(kCameraID);
    Feed(10);
    // State 10 would clear the voice mark in any case, so 9 follows it: had the window handled
    // that one, the mark would be back.
    Feed(9);
    EXPECT_THAT(m_passedOn, IsEmpty());
    EXPECT_FALSE(Marked("m_pLabVoiceState")) << "the stop state took every mark away";
}

// The controller still signals the fed state, or Feed would time out, yet the window neither shows
// nor passes it on.
TEST_F(PlayWindowStates, AfterUninitEventsAreIgnored)
{
    Start();
    m_pWindow->Uninit();
    // The embedder may delete its plug-in now: nothing of the window asks it any more.
    const int lookups = m_lookups.Lookups();
    Feed(9);
    EXPECT_THAT(m_passedOn, IsEmpty());
    EXPECT_FALSE(Marked("m_pLabVoiceState"));
    EXPECT_EQ(m_lookups.Lookups(), lookups);
    // A start after Uninit is refused before the camera is looked up, as the unchanged count below
    // shows.
    EXPECT_FALSE(m_pWindow->StartLiveView(kCameraID, Pendra::CBasePreview::STREAM_CAMERA));
    EXPECT_EQ(m_lookups.Lookups(), lookups);
}

// The channel and plug-in ID the alarm carries, and whether the window should be marked after it.
struct AlarmCase
{
    const char* name;
    std::string guid;
    std::string pluginID;
    bool marked;
};

// The matching alarm has to be the last row: nothing clears the mark between rows, so later ones
// would find it set.
TEST_F(PlayWindowStates, OnlyAlarmsOfTheShownChannelUnderItsPlugInMarkTheWindow)
{
    const std::vector<AlarmCase> cases = {
        {"another channel", "other-channel", kPluginID, false},
        {"another plug-in", kChannelGUID, "other-plugin", false},
        {"no channel", "", kPluginID, false},
        {"the channel shown", kChannelGUID, kPluginID, true},
    };
    Start();
    auto* listener = OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
    for (const AlarmCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Emitted on the listener directly, without an alarm from a device. The mark is read right
        // after, so the window must handle the signal within this call.
        emit listener->SignalUpdateAlarmState(test.guid, test.pluginID, Alarm::AlarmMotionDetection, true,
                                              QStringLiteral("Motion"));
        EXPECT_EQ(Marked("m_pLabAlarmState"), test.marked);
    }
    // The same alarm with false ends it and takes the mark away.
    emit listener->SignalUpdateAlarmState(kChannelGUID, kPluginID, Alarm::AlarmMotionDetection, false,
                                          QStringLiteral("Motion"));
    EXPECT_FALSE(Marked("m_pLabAlarmState"));
}

// ---- Commands

class CStreamPlayWindowCommandsTest : public CStreamPlayWindowStatesTest
{
protected:
    void SetUp() override
    {
        CStreamPlayWindowStatesTest::SetUp();
        // The recorder is a door station with a siren and a lock.
        ASSERT_TRUE(DaxoSim::SetDoorStationOutputs(kRecorderAddress, kPort, true, true));
        m_iLogin = LoginID();
    }

    // Copies the device's present state on each call, so ask again after a command. The pointer is
    // not checked; the recorder must exist.
    DaxoSim::Device Device() const { return *DaxoSim::FindDevice(kRecorderAddress, kPort); }

    int m_iLogin = -1;
};

using PlayWindowCommands = CStreamPlayWindowCommandsTest;

// The menu text names what the next click would do, so it reads "Close Siren" while the siren is
// on. After the refused switch-off the state stays 1 and the text stays as it was.
TEST_F(PlayWindowCommands, TheSirenSwitchesTheDeviceAndARefusalIsToldWithTheError)
{
    Start();
    Journal::Clear();
    EXPECT_TRUE(m_pWindow->SirenControl(true));
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), ElementsAre(std::to_string(m_iLogin) + ", 4, 1, 1"));
    EXPECT_EQ(Device().sirenState, 1);
    EXPECT_EQ(Action(CLiveViewMenuMgr::LiveActionSiren)->text(), QStringLiteral("Close Siren"));

    DaxoSim::Fail(DaxoSim::Call::AlarmHostAssistantControl);
    EXPECT_FALSE(m_pWindow->SirenControl(false));
    EXPECT_THAT(Texts(NoticeKind::NoticeAndEvent),
                ElementsAre(QStringLiteral("Close siren failed!The device refused the operation.")));
    EXPECT_EQ(Device().sirenState, 1);
    EXPECT_EQ(Action(CLiveViewMenuMgr::LiveActionSiren)->text(), QStringLiteral("Close Siren"));
}

TEST_F(PlayWindowCommands, TheLockNeedsTheDoorRightAndItsFailuresAreTold)
{
    Start();
    m_users.Refuse(412, 8);
    Journal::Clear();
    // The refusal comes before the device is called: the journal stays empty and the lock state 0.
    EXPECT_FALSE(m_pWindow->ElecControl(true));
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), IsEmpty()) << "nothing is sent without the right";
    EXPECT_EQ(Device().elecLockState, 0);

    m_users.Clear();
    EXPECT_TRUE(m_pWindow->ElecControl(true));
    EXPECT_EQ(Device().elecLockState, 1);

    // Drops whatever the refused attempt reported, so only the two device failures are compared.
    VistrelSim::Reset();
    // One Fail covers both calls below. Each notice names the direction tried and adds the
    // device's error text.
    DaxoSim::Fail(DaxoSim::Call::AlarmHostAssistantControl, DaxoSim::kErrorNoSuchOutput);
    EXPECT_FALSE(m_pWindow->ElecControl(false));
    EXPECT_FALSE(m_pWindow->ElecControl(true));
    EXPECT_THAT(Texts(NoticeKind::NoticeAndEvent),
                ElementsAre(QStringLiteral("Close elec locker failed!The device has no such output."),
                            QStringLiteral("Open elec locker failed!The device has no such output.")));
}

TEST_F(PlayWindowCommands, DoorCommandsNeedTheDoorRightAndGoToTheAccessControlQueue)
{
    // Set before the start; the expected door calls carry this 5 as their first argument.
    m_pCamera->m_record.uiDoorID = 5;
    Start();
    m_users.Refuse(412, 8);
    Journal::Clear();
    // The slot is found by its name at run time, so renaming it compiles without a change here but
    // no longer reaches it.
    QMetaObject::invokeMethod(m_pWindow.get(), "OnDoorActionTriggered",
                              Q_ARG(CLiveViewMenuMgr::LiveViewActionType, CLiveViewMenuMgr::LiveActionDoorCommandA));
    EXPECT_THAT(Calls("AcsDoorControl"), IsEmpty());
    // Only the success message is ruled out; the refusal may give a notice of its own.
    EXPECT_THAT(Texts(NoticeKind::Notice),
                Not(Contains(QStringLiteral("The access control point is added to the execution queue. Please "
                                            "check access control point status."))));

    m_users.Clear();
    VistrelSim::Reset();
    // The four door commands give one call and one notice each. The snapshot type is no door
    // command and must add neither, which keeps both counts at four.
    for (const auto type : {CLiveViewMenuMgr::LiveActionDoorCommandA, CLiveViewMenuMgr::LiveActionDoorCommandB,
                            CLiveViewMenuMgr::LiveActionDoorCommandC, CLiveViewMenuMgr::LiveActionDoorCommandD,
                            CLiveViewMenuMgr::LiveActionSnapshot})
    {
        QMetaObject::invokeMethod(m_pWindow.get(), "OnDoorActionTriggered",
                                  Q_ARG(CLiveViewMenuMgr::LiveViewActionType, type));
    }
    EXPECT_THAT(Calls("AcsDoorControl"), ElementsAre("5, 1, 1", "5, 1, 0", "5, 2, 1", "5, 2, 0"));
    EXPECT_EQ(Texts(NoticeKind::Notice).size(), 4u);
}

// The entry is in the menu only while the device's ability allows it, and its check mark and text
// come from the siren state read from the device.
TEST_F(PlayWindowCommands, TheMenuFollowsTheDoorStationsSirenFromItsAbilityAndStatus)
{
    Start();
    std::vector<unsigned char> ability(420, 0);
    // Index 419 is the last of the 420 bytes. With it set the siren entry appears, and with an
    // empty ability it goes.
    ability[419] = 1;
    m_pDevice->vecIntercomAbility = ability;
    ASSERT_TRUE(m_pWindow->SirenControl(true));
    // The siren was switched on just above; that control call must not count against the check
    // that reading switches nothing.
    Journal::Clear();
    QMetaObject::invokeMethod(m_pWindow.get(), "OnGetOtherStatus");
    QAction* siren = Action(CLiveViewMenuMgr::LiveActionSiren);
    EXPECT_TRUE(siren->isChecked());
    EXPECT_EQ(siren->text(), QStringLiteral("Close Siren"));
    EXPECT_THAT(Calls("DAXO_AlarmHostAssistantControl"), IsEmpty()) << "reading the state switches nothing";
    EXPECT_THAT(Calls("DAXO_GetDVRConfig"), Contains(std::to_string(m_iLogin) + ", 1191, -1, 104"));
    // An action lists the widgets it was added to, so an empty list means the menu no longer holds
    // the entry.
    EXPECT_TRUE(!siren->associatedWidgets().isEmpty());

    m_pDevice->vecIntercomAbility.clear();
    QMetaObject::invokeMethod(m_pWindow.get(), "OnGetOtherStatus");
    EXPECT_FALSE(!siren->associatedWidgets().isEmpty());
}

TEST_F(PlayWindowCommands, TheSirenEntryIsRefreshedWheneverTheMenuShowsWithoutATrackEntry)
{
    Start();
    std::vector<unsigned char> ability(420, 0);
    ability[419] = 1;
    m_pDevice->vecIntercomAbility = ability;
    ASSERT_TRUE(m_pWindow->SirenControl(true));
    CLiveViewMenuMgr* menus = m_pWindow->findChild<CLiveViewMenuMgr*>();
    ASSERT_NE(menus, nullptr);
    // A camera without tracking: the menu sends no SignalMenuShow.
    menus->SetActionVisiable(CLiveViewMenuMgr::LiveActionTrack, false);
    QMenu* menu = menus->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    // Emitting the signal runs the refresh without opening the menu, whose own event loop would
    // hold up the test.
    emit menu->aboutToShow();
    QAction* siren = Action(CLiveViewMenuMgr::LiveActionSiren);
    ASSERT_NE(siren, nullptr);
    EXPECT_TRUE(siren->isChecked());
    EXPECT_EQ(siren->text(), QStringLiteral("Close Siren"));
}

// No state is fed here: the marks change only when the preview reports its sound itself. The same
// entry opens the sound on its first trigger and closes it on the second, with exactly one preview
// call each.
TEST_F(PlayWindowCommands, SoundOpensThroughTheControllerAndClosesOnThePreview)
{
    Start();
    Journal::Clear();
    Action(CLiveViewMenuMgr::LiveActionSound)->trigger();
    ASSERT_TRUE(WaitFor([&] { return Marked("m_pLabVoiceState"); }));
    Action(CLiveViewMenuMgr::LiveActionSound)->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Marked("m_pLabVoiceState"); }));
    EXPECT_THAT(Calls("CBasePreview::OpenSound"), ElementsAre("1"));
    EXPECT_THAT(Calls("CBasePreview::CloseSound"), ElementsAre("1"));
}

// The modes share one field, so turning zoom on replaces window PTZ, and turning zoom off leaves
// no mode instead of returning to PTZ.
TEST_F(PlayWindowCommands, WindowPtzAndZoomToggleTheirGestureModes)
{
    Start();
    COnScreenPtzController* gestures = m_pWindow->findChild<COnScreenPtzController*>();
    Action(CLiveViewMenuMgr::LiveActionWindowPtz)->trigger();
    EXPECT_EQ(gestures->m_enumPTZType, COnScreenPtzController::WindowPTZControl);
    Action(CLiveViewMenuMgr::LiveActionEZoom)->trigger();
    EXPECT_EQ(gestures->m_enumPTZType, COnScreenPtzController::WindowPTZZoom);
    Action(CLiveViewMenuMgr::LiveActionEZoom)->trigger();
    EXPECT_EQ(gestures->m_enumPTZType, COnScreenPtzController::WindowPTZNone);
}

// Stopping live view closes an on-screen PTZ mode and remembers it; the next start brings back 3D positioning
// and manual tracking only.
TEST_F(PlayWindowCommands, AStopSuspendsTheGestureModeAndTheNextStartResumesPositioningAndTracking)
{
    using Ptz = COnScreenPtzController;
    // The mode set before the stop and the one expected after the next start; zoom and window PTZ
    // end as WindowPTZNone.
    struct Row
    {
        Ptz::LiveViewWindowPTZType mode;
        Ptz::LiveViewWindowPTZType afterRestart;
    };
    COnScreenPtzController* gestures = m_pWindow->findChild<COnScreenPtzController*>();
    for (const Row& row : {Row{Ptz::WindowPTZ3DPosition, Ptz::WindowPTZ3DPosition},
                           Row{Ptz::WindowPTZManualTrack, Ptz::WindowPTZManualTrack},
                           Row{Ptz::WindowPTZZoom, Ptz::WindowPTZNone}, Row{Ptz::WindowPTZControl, Ptz::WindowPTZNone}})
    {
        Start();
        gestures->SetWindowPTZState(row.mode, true);
        ASSERT_EQ(gestures->m_enumPTZType, row.mode);
        EXPECT_TRUE(m_pWindow->StopLiveView());
        // Checked without waiting: StopLiveView itself closes the mode, before the stopped state
        // arrives.
        EXPECT_EQ(gestures->m_enumPTZType, Ptz::WindowPTZNone) << row.mode;
        // The stopped state clears the window's gestures: it is handled before the next start.
        ASSERT_TRUE(WaitFor([&] { return std::find(m_passedOn.begin(), m_passedOn.end(), 1) != m_passedOn.end(); }));
        Start();
        EXPECT_EQ(gestures->m_enumPTZType, row.afterRestart) << row.mode;
        // Switches the resumed mode off and forgets the remembered one, so the next row does not
        // start with this row's mode.
        gestures->SetWindowPTZState(row.afterRestart, false);
        gestures->SetWindowPTZCloseState(Ptz::WindowPTZNone);
        m_pWindow->StopLiveView();
    }
}

// With the mode on, both snapshot entries only signal the embedder, hence two signals and no
// snapshot call on the preview.
TEST_F(PlayWindowCommands, FishEyeSoftExpansionTakesTheSnapshotsAway)
{
    Start();
    int soft = 0;
    QObject::connect(m_pWindow.get(), &CStreamPlayWindow::SignalFishEyeSoftSnapshot, m_pWindow.get(),
                     [&soft] { ++soft; });
    Journal::Clear();
    // The window's own snapshot path is the controller's, tested with it.
    m_pWindow->SetFishEyeSoftExpandMode(true);
    Action(CLiveViewMenuMgr::LiveActionSnapshot)->trigger();
    Action(CLiveViewMenuMgr::LiveActionCustomSnapshot)->trigger();
    EXPECT_EQ(soft, 2);
    EXPECT_TRUE(Calls("CBasePreview::Snapshot").empty());
}

TEST_F(PlayWindowCommands, TimeSynchronisationNeedsItsRight)
{
    Start();
    // Refused for this camera only by its ID. The device then has no clock set through this login,
    // which is what the false result shows.
    m_users.Refuse(12, kCameraID);
    Action(CLiveViewMenuMgr::LiveActionSyncTime)->trigger();
    EXPECT_FALSE(DaxoSim::LastDeviceClock(m_iLogin));
    m_users.Clear();
    Action(CLiveViewMenuMgr::LiveActionSyncTime)->trigger();
    EXPECT_TRUE(DaxoSim::LastDeviceClock(m_iLogin));
}
// The talk flag is true right after the start, while the label follows later and is waited for.
// State 15 then has to stop the talk on its own, without a call from the test.
TEST_F(PlayWindowCommands, VoiceTalkIsMarkedAndAVoiceTalkExceptionEndsIt)
{
    Start();
    EXPECT_FALSE(m_pWindow->IsVoiceTalk());
    ASSERT_TRUE(m_pWindow->StartVoiceTalkCtrl());
    EXPECT_TRUE(m_pWindow->IsVoiceTalk());
    ASSERT_TRUE(WaitFor([&] { return Marked("m_pLabTalkState"); }));
    // Leaves only calls made after the exception, so the StopVoiceTalk found below comes from it.
    Journal::Clear();
    Feed(15, kModule, kCode);
    EXPECT_THAT(Calls("StopVoiceTalk"), ElementsAre("1, 1"));
    ASSERT_TRUE(WaitFor([&] { return !Marked("m_pLabTalkState"); }));
    EXPECT_FALSE(m_pWindow->IsVoiceTalk());
    // The talk has already ended, yet the call succeeds: its result does not say whether a talk
    // was running.
    EXPECT_TRUE(m_pWindow->StopVoiceTalkCtrl()) << "live view runs with a camera";
}

} // namespace
} // namespace tessel::test
