// The PTZ panel over the simulated PTZ streams and capability library: what its commands, buttons and keys
// send, where its abilities come from and what reaches the capability cache, and how it binds cameras.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/Wait.h"

#include <Cravel/BasicCapability.h>
#include <Cravel/DynChannelAbility.h>
#include <Cravel/EventAbility.h>
#include <Cravel/PTZAbility.h>
#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoPTZ.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/WidgetChoosen.h>
#include <Pendra/PTZSim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The serial and version pair is the key under which the tests look the dome up in the capability
// cache, so both strings have to match what the simulated dome reports. If either differs, the
// cache lookups below miss even after a good device read.
constexpr const char* kSerial = "DOME0001";
constexpr const char* kVersion = "V5.5.0";

// Shared ground for the panel tests. Stream calls are checked as text through PTZCalls, in the
// order they were made, and input goes through real Qt events sent to child widgets found by
// object name. A test clears the journal after its setup, so that an exact ElementsAre match
// covers just the step it is about.
class PTZControlWndTest : public CPTZWorldTest
{
protected:
    // The capability simulation goes back to its defaults before the base fixture is taken down.
    // Reset also empties the capability cache, which the tests read by serial, version and
    // channel; a record left there would let the next test find an ability that no device read had
    // put in place.
    void TearDown() override
    {
        CravelSim::Reset();
        CPTZWorldTest::TearDown();
    }

    // The PTZ stream calls made, "<call> <arguments after the camera>".
    static std::vector<std::string> PTZCalls()
    {
        static const std::string kPrefix = "CPTZCtrl::";
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // Keeps names that begin with the prefix and drops those where "Get" follows it
            // directly, so reads such as GetPresetName stay out and the lists hold the calls that
            // act on the head. The prefix itself contains no "Get", so the first hit can equal the
            // prefix length only right behind it.
            if (entry.name.rfind(kPrefix, 0) != 0 || entry.name.find("Get") == kPrefix.size())
            {
                continue;
            }
            // The first argument is the camera and is cut off with the comma after it. Arguments
            // "<camera>, 21, 0, 4" of Control give "Control 21, 0, 4"; a call with the camera
            // alone has no comma, so FocusOnePush comes out as its bare name without a trailing
            // space. Which camera was addressed can't be seen in the result.
            const std::string::size_type comma = entry.args.find(", ");
            const std::string rest = comma == std::string::npos ? std::string() : entry.args.substr(comma + 2);
            calls.push_back(entry.name.substr(kPrefix.size()) + (rest.empty() ? "" : " " + rest));
        }
        return calls;
    }

    // The dome's own capability entry: its kind's, with the given keys added.
    static void SetDomeEntry(const QJsonObject& extra)
    {
        // Starts from the PTZCamera object of the default table, so a test names just the keys it
        // changes. Inserting replaces a key that is already there. The entry takes effect at the
        // next device read, which is why callers set it before they bind a camera or ask for its
        // abilities.
        QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(CravelSim::DefaultTable()))
                                .object()["PTZCamera"]
                                .toObject();
        for (auto it = extra.begin(); it != extra.end(); ++it)
        {
            entry.insert(it.key(), it.value());
        }
        // A failed ASSERT leaves this helper but not the calling test, which then runs on with the
        // former entry.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort,
                                              QJsonDocument(entry).toJson(QJsonDocument::Compact).toStdString()));
    }

    // A missing button is reported with its name, yet the null pointer is still returned, because
    // ASSERT can't be used in a function that returns a value. Callers that go on to dereference
    // the result often check it with an ASSERT of their own.
    static QAbstractButton* Button(CPTZControlWnd& panel, const char* name)
    {
        QAbstractButton* button = panel.findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    static void Mouse(QWidget* widget, QEvent::Type type)
    {
        // Follows Qt's convention for the held buttons: a press lists the left button as down, a
        // release lists none, since buttons() leaves out the one just let go. sendEvent delivers
        // before it returns and doesn't need the panel to be shown, so the journal can be read on
        // the next line.
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void Key(QWidget* widget, QEvent::Type type, int key)
    {
        // The event is built without the auto-repeat mark, so each call counts as a separate press
        // or release of the key.
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    CPTZCamera& Dome() { return PTZCamera(kDomeCameraID, 1, true); }

    // The head only runs a route with points and a recorded pattern.
    static void RecordRouteAndPattern(CPTZCamera& camera, unsigned char route, unsigned int pattern)
    {
        // A command object without a panel does the setup, so no panel under test picks up state
        // from it. The pattern takes two calls in this order, 34 and then 35. The journal is
        // cleared last, which keeps these three calls out of the caller's expectations.
        CPTZControl control(nullptr, false);
        control.SetControlHandle(&camera);
        ASSERT_TRUE(control.PTZPatrol(30, route, 1, 3));
        ASSERT_TRUE(control.PTZTrackEx(34, pattern));
        ASSERT_TRUE(control.PTZTrackEx(35, pattern));
        Journal::Clear();
    }
};

// One row of the command table: the number handed to PtzControl, the value it must return, and the
// complete list of stream calls it may make, where an empty list means that nothing is sent.
struct CommandCase
{
    int command;
    // Independent of what was sent: commands 18, 19 and 36 make their stream call and still return
    // false, so a false result can't be read as "nothing reached the head".
    bool result;
    std::vector<std::string> sent;
};

// Walks the command numbers 0 to 40 against one dome. The head needs route 5, pattern 1 and preset
// 5 in place first, as rows 21, 36 and 20 would otherwise be refused for lack of something to run
// or call.
TEST_F(PTZControlWndTest, EveryPanelCommandSendsItsDeviceCodeOrNothing)
{
    // Stop flag false, param 5, speed 3; the pattern combo holds pattern 1. Light, wiper and auto turn switch on
    // at the slider's speed (4), whatever speed the command carries.
    std::vector<CommandCase> cases = {
        {0, false, {}},
        {1, true, {"Control 13, 0, 3"}},
        {2, true, {"Control 14, 0, 3"}},
        {3, true, {"Control 11, 0, 3"}},
        {4, true, {"Control 12, 0, 3"}},
        {5, true, {"Control 15, 0, 3"}},
        {6, true, {"Control 16, 0, 3"}},
        {7, true, {"Control 2, 0, 4"}},
        {8, true, {"Control 3, 0, 4"}},
        {9, true, {"Control 29, 0, 4"}},
        {10, true, {"Control 21, 0, 3"}},
        {11, true, {"Control 26, 0, 3"}},
        {12, true, {"Control 24, 0, 3"}},
        {13, true, {"Control 28, 0, 3"}},
        {14, true, {"Control 22, 0, 3"}},
        {15, true, {"Control 27, 0, 3"}},
        {16, true, {"Control 23, 0, 3"}},
        {17, true, {"Control 25, 0, 3"}},
        {18, false, {"FocusOnePush"}},
        {19, false, {"ResetLens"}},
        {20, true, {"Preset 39, 5"}},
        {21, true, {"Cruise 37, 5, 0, 0"}},
        {22, true, {"Track 36"}},
        {36, false, {"TrackEx 36, 1"}},
    };
    // Fills the gap up to 40 with refused commands. The table above has 0 to 22 and 36, so 17 rows
    // are added here and the 41 numbers from 0 to 40 each occur once.
    for (int command = 23; command <= 40; ++command)
    {
        if (command != 36)
        {
            cases.push_back({command, false, {}});
        }
    }
    CPTZCamera& dome = Dome();
    // Route 5 is the param that every row passes, and pattern 1 is the number the panel's combo
    // holds; command 36 takes its pattern from that combo and not from param, hence "TrackEx 36,
    // 1".
    RecordRouteAndPattern(dome, 5, 1);
    {
        // Only a stored preset can be called.
        CPTZControl control(nullptr, false);
        control.SetControlHandle(&dome);
        // Stores preset 5, the same number that row 20 calls with "Preset 39, 5".
        ASSERT_TRUE(control.PTZPreset(8, 5));
        Journal::Clear();
    }
    for (const CommandCase& entry : cases)
    {
        SCOPED_TRACE(entry.command);
        // A fresh panel for each row keeps the rows independent: a panel remembers its last
        // direction start and could swallow a repeated one. The journal is cleared after
        // SetCamera, so calls made while binding don't count.
        CPTZControlWnd panel;
        panel.SetCamera(&dome);
        Journal::Clear();
        EXPECT_EQ(panel.PtzControl(static_cast<CPTZControlWnd::PtzControlType>(entry.command), false, 5, 3, false,
                                   std::string()),
                  entry.result);
        EXPECT_EQ(PTZCalls(), entry.sent);
        // Ends whatever the row has switched on before the next panel takes over the same dome.
        // The row's calls have been compared by now and the next pass clears the journal, so any
        // calls made here appear in no expectation.
        panel.GetPTZControl()->SetRunPattern(false);
        panel.GetPTZControl()->SetRunPatrol(false);
        panel.GetPTZControl()->SetLight(false);
        panel.GetPTZControl()->SetWiper(false);
        panel.GetPTZControl()->SetAutoTurn(false, 4);
    }

    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    Journal::Clear();
    // Speed -1 means "use the slider", which stands at 4, while an explicit 6 is passed on
    // unchanged. The middle number of a Control call is the stop flag, 0 for a start and 1 for a
    // stop.
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzLeft, false, -1, -1, false, std::string()));
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzLeft, true, -1, 6, false, std::string()));
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 23, 0, 4", "Control 23, 1, 6")) << "the slider's speed, then 6";
}

// Covers which actions exclude each other on one panel. Starting a patrol or moving by hand ends
// what is running, while a pattern that is being recorded isn't ended: the run request is refused
// and the operator is told to stop recording first.
TEST_F(PTZControlWndTest, ARecordedPatternOrAPatrolRunEndsWhatRunsAndAPatternBeingRecordedRefusesToRun)
{
    CPTZCamera& dome = Dome();
    RecordRouteAndPattern(dome, 2, 1);
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    CPTZControl& control = *panel.GetPTZControl();

    // Route 2 was given its point above, so the patrol is accepted; with a route that has no
    // points the request would fail before it showed anything about the auto turn.
    control.SetAutoTurn(true, 4);
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzRunPatrol, false, 2, -1, false, std::string()));
    EXPECT_FALSE(control.IsAutoTurn()) << "a patrol ends the auto turn";
    EXPECT_TRUE(control.IsRunPatrol());

    // The recording mark is set directly on the command object. The journal and the notices are
    // both emptied afterwards, so the checks see just the refused run: no stream call and exactly
    // one message.
    control.SetRecordPattern(true);
    Journal::Clear();
    VistrelSim::Reset();
    EXPECT_FALSE(panel.PtzControl(CPTZControlWnd::PtzRunPattern, false, 0, -1, false, std::string()));
    EXPECT_THAT(PTZCalls(), IsEmpty());
    // Has to be an ASSERT, because the lines after it index the first notice.
    ASSERT_EQ(VistrelSim::Notices().size(), 1u);
    EXPECT_EQ(VistrelSim::Notices()[0].kind, VistrelSim::NoticeKind::Message);
    EXPECT_EQ(VistrelSim::Notices()[0].title, "Information");
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Please stop recording pattern!");
    control.SetRecordPattern(false);

    // Pattern and auto turn are both marked as running, a state built through the setters, so that
    // one direction start has to clear two flags at once.
    control.SetRunPattern(true);
    control.SetAutoTurn(true, 4);
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, -1, false, std::string()));
    EXPECT_FALSE(control.IsAutoTurn()) << "a direction ends the auto turn";
    EXPECT_FALSE(control.IsRunPattern()) << "and the pattern";
    panel.PtzControl(CPTZControlWnd::PtzUp, true, -1, -1, false, std::string());
}

// A sequence of commands for one panel and the stream calls that the whole sequence leaves behind.
// The triple {10, 0, 4} is command 10, a start, at speed 4, and gives "Control 21, 0, 4".
struct MemoryCase
{
    const char* name;
    // (panel command, stop, speed) in order
    std::vector<std::vector<int>> calls;
    std::vector<std::string> sent;
};

// The panel remembers the last direction start together with its speed. An identical start returns
// true without a stream call, whereas another speed or a stop in between makes the next start go
// out again. Zoom isn't remembered: two equal zoom starts give two calls.
TEST_F(PTZControlWndTest, ARepeatedDirectionStartIsSentOnceAndStillSucceeds)
{
    const std::vector<MemoryCase> cases = {
        {"up at 4 twice", {{10, 0, 4}, {10, 0, 4}}, {"Control 21, 0, 4"}},
        {"up at 4 then 5", {{10, 0, 4}, {10, 0, 5}}, {"Control 21, 0, 4", "Control 21, 0, 5"}},
        {"up, stop, up",
         {{10, 0, 4}, {10, 1, 4}, {10, 0, 4}},
         {"Control 21, 0, 4", "Control 21, 1, 4", "Control 21, 0, 4"}},
        {"zoom twice", {{3, 0, 4}, {3, 0, 4}}, {"Control 11, 0, 4", "Control 11, 0, 4"}},
    };
    CPTZCamera& dome = Dome();
    for (const MemoryCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        CPTZControlWnd panel;
        panel.SetCamera(&dome);
        Journal::Clear();
        for (const std::vector<int>& call : entry.calls)
        {
            // The result is checked for every call, including the one that is swallowed, because a
            // caller must not take a repeated start for a failure.
            EXPECT_TRUE(panel.PtzControl(static_cast<CPTZControlWnd::PtzControlType>(call[0]), call[1] != 0, -1,
                                         call[2], false, std::string()));
        }
        EXPECT_EQ(PTZCalls(), entry.sent);
    }

    // The memory belongs to the bound camera. Passing the same camera with a new session string
    // keeps it, so Up at 4 isn't sent again; binding camera 41 drops it, and the very same command
    // goes out.
    CPTZCamera& other = PTZCamera(41, 2, false);
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, 4, false, std::string());
    panel.SetCamera(&dome, "rebound");
    Journal::Clear();
    panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, 4, false, std::string());
    EXPECT_THAT(PTZCalls(), IsEmpty()) << "the same camera keeps the memory";
    panel.SetCamera(&other);
    panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, 4, false, std::string());
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 21, 0, 4")) << "another camera starts afresh";
}

// With the fifth argument true, PtzControl checks for a 3D head and then reports success for a
// direction or zoom without sending it. The same direction with false goes out, and so does a
// checked focus command.
TEST_F(PTZControlWndTest, AThreeDimensionalHeadTakesNoCheckedDirectionOrZoom)
{
    // Must come before the binding, since SetCamera reads the device's abilities, this flag
    // included, at that moment.
    SetDomeEntry(QJsonObject{{"3dPTZ", true}});
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    Journal::Clear();
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, -1, true, std::string()));
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzZoomIn, false, -1, -1, true, std::string()));
    EXPECT_THAT(PTZCalls(), IsEmpty());
    bool support = false;
    // Binding has put the flag into two places, one for the whole device and one for channel 1.
    // Each check needs both a successful lookup and a true value.
    EXPECT_TRUE(Cravel::BasicCapability::GetIsSupper3DPTZAbility(support, kSerial, kVersion) && support);
    EXPECT_TRUE(Cravel::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(support, kSerial, kVersion, 1) &&
                support);

    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzFocusAdd, false, -1, -1, true, std::string()));
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, -1, false, std::string()));
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 13, 0, 4", "Control 21, 0, 4")) << "focus and unchecked commands";

    // The keyboard's record goes to a 3D head only, and never as a stop.
    tagKB3DPTZCONTROL record;
    // Three attempts with the record leave one stream call: the start is sent, the stop and the
    // null record are refused with false.
    record.iPanSpeed = 2;
    Journal::Clear();
    EXPECT_TRUE(panel.PtzControl(&record, false));
    EXPECT_FALSE(panel.PtzControl(&record, true));
    EXPECT_FALSE(panel.PtzControl(nullptr, false));
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 3D, 0"));
}

// Without a camera the record and the positioning gesture return false and the linkage status is
// -1. Once the dome is bound the record is still refused, as the head isn't a 3D one, while
// positioning, manual tracking and linkage are passed on with their values unchanged.
TEST_F(PTZControlWndTest, AnOrdinaryHeadTakesNoKeyboardRecordButTheGesturesReachIt)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    tagKB3DPTZCONTROL record;
    EXPECT_FALSE(panel.PtzControl(&record, false)) << "no camera";
    EXPECT_FALSE(panel.PTZ3DPositionControl(0, 0, 254, 254));
    EXPECT_EQ(panel.GetLinkageStatus(), -1);
    panel.SetCamera(&dome);
    Journal::Clear();
    EXPECT_FALSE(panel.PtzControl(&record, false));
    EXPECT_TRUE(panel.PTZ3DPositionControl(10, 20, 200, 220));
    // 0.25 and 0.5 are exact in binary, so the journal's text shows them without rounding digits.
    EXPECT_TRUE(panel.ManualTrackControl(0.25F, 0.25F, 0.5F, 0.25F, 1));
    panel.SetLinkageStatus(true);
    EXPECT_THAT(PTZCalls(), ElementsAre("SelZoomIn 10, 20, 200, 220", "ManualTrack 0.25, 0.25, 0.5, 0.25, 1",
                                        "SetLinkageStatus 1"));
}

// For a cloud camera the session string decides. With none, every command tried is refused and the
// stream stays silent; with one, directions, iris and the switches go out as "Control session",
// while preset, cruise and track (20, 21 and 22) are refused either way.
TEST_F(PTZControlWndTest, ACloudCameraTakesOnlyContinuousCommandsAndOnlyWithASession)
{
    CPTZCamera& cloud = PTZCamera(60, 1, false);
    // The user ID of -1 and the device category are what make this a cloud camera here. Both are
    // set before SetCamera, because the binding already skips the ability read on account of them.
    cloud.m_record.iUserID = -1;
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    CPTZControlWnd panel;
    panel.SetCamera(&cloud);
    EXPECT_FALSE(Button(panel, "m_pBtnPresetAdd")->isHidden()) << "the cloud assigns preset numbers";
    Cravel::Track track;
    EXPECT_FALSE(Cravel::EventAbility::GetTrackAbility(track, cloud.GetSN(), cloud.GetSoftwareVersion(), 1))
        << "no ability was read";
    CPTZControlWnd cached(nullptr, false, false, true);
    EXPECT_FALSE(cached.IsNeedGetAbilityFromDevice(&cloud)) << "the cache never serves a cloud camera";

    Journal::Clear();
    // Commands 1, 3 and 10 are focus, zoom and up, which a session would allow; 20 to 22 are
    // refused with a session too, as the next loop shows.
    for (int command : {1, 3, 10, 20, 21, 22})
    {
        EXPECT_FALSE(
            panel.PtzControl(static_cast<CPTZControlWnd::PtzControlType>(command), false, 1, 4, false, std::string()))
            << command;
    }
    EXPECT_THAT(PTZCalls(), IsEmpty()) << "without a session";

    for (int command : {20, 21, 22})
    {
        EXPECT_FALSE(
            panel.PtzControl(static_cast<CPTZControlWnd::PtzControlType>(command), false, 1, 4, false, "session-7"))
            << command;
    }
    // The speed rule is the same as for other cameras: -1 takes the slider's 4, an explicit 5 goes
    // through.
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, -1, false, "session-7"));
    EXPECT_TRUE(panel.PtzControl(CPTZControlWnd::PtzIrisAdd, false, -1, 5, false, "session-7"));
    EXPECT_THAT(PTZCalls(), ElementsAre("Control session, 21, 0, 4", "Control session, 15, 0, 5"));

    // The switches go through the session too, and each command switches over.
    Journal::Clear();
    // Each switch command is sent twice with the same stop argument, and the panel's own state
    // picks the direction: the first round sends 0 and turns on, the second sends 1 and turns off.
    // The speed is the slider's 4, although the commands carry 6.
    for (int command : {7, 8, 9, 7, 8, 9})
    {
        EXPECT_TRUE(
            panel.PtzControl(static_cast<CPTZControlWnd::PtzControlType>(command), false, 1, 6, false, "session-7"))
            << command;
    }
    EXPECT_THAT(PTZCalls(),
                ElementsAre("Control session, 2, 0, 4", "Control session, 3, 0, 4", "Control session, 29, 0, 4",
                            "Control session, 2, 1, 4", "Control session, 3, 1, 4", "Control session, 29, 1, 4"));
    EXPECT_FALSE(panel.GetPTZControl()->IsLight());
    EXPECT_FALSE(panel.GetPTZControl()->IsAutoTurn());
}

// Drives the panel as an operator does. A press sends a start and a release sends the matching
// stop, both at the speed the slider shows, and the same holds for the arrow keys.
TEST_F(PTZControlWndTest, HeldButtonsAndArrowKeysStartAndStopAtTheSliderSpeed)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    QAbstractButton* up = Button(panel, "m_pBtnUp");
    QAbstractButton* zoom = Button(panel, "m_pBtnFocusDistanceSub");
    QAbstractButton* iris = Button(panel, "m_pBtnApertureAdd");
    ASSERT_TRUE(up != nullptr && zoom != nullptr && iris != nullptr);
    Mouse(up, QEvent::MouseButtonPress);
    Mouse(up, QEvent::MouseButtonRelease);
    EXPECT_THAT(PTZCalls(), IsEmpty()) << "no camera";

    panel.SetCamera(&dome);
    panel.SetEnableControl(true);
    Journal::Clear();
    Mouse(up, QEvent::MouseButtonPress);
    Mouse(up, QEvent::MouseButtonRelease);
    // One step up takes the slider from 4 to 5, so the zoom pair goes out at 5; the value set
    // before the keys brings everything after it down to 2.
    panel.SetPtzSpeed(true);
    Mouse(zoom, QEvent::MouseButtonPress);
    Mouse(zoom, QEvent::MouseButtonRelease);
    panel.findChild<QSlider*>("m_pSliderSpeed")->setValue(2);
    Key(&panel, QEvent::KeyPress, Qt::Key_Down);
    Key(&panel, QEvent::KeyRelease, Qt::Key_Down);
    Key(&panel, QEvent::KeyPress, Qt::Key_Left);
    Key(&panel, QEvent::KeyRelease, Qt::Key_Left);
    // Right, Up and A are pressed and not released. The first two give one start each and no stop,
    // and A gives nothing. That makes ten calls in all, six starts and four stops, which is where
    // the log count of 6 comes from.
    Key(&panel, QEvent::KeyPress, Qt::Key_Right);
    Key(&panel, QEvent::KeyPress, Qt::Key_Up);
    Key(&panel, QEvent::KeyPress, Qt::Key_A);
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 21, 0, 4", "Control 21, 1, 4", "Control 12, 0, 5", "Control 12, 1, 5",
                                        "Control 22, 0, 2", "Control 22, 1, 2", "Control 23, 0, 2", "Control 23, 1, 2",
                                        "Control 24, 0, 2", "Control 21, 0, 2"));
    EXPECT_EQ(PTZLogs(), 6) << "every start is logged, no stop";

    // Disabling the one button is enough: its press and release send nothing, although the panel
    // as a whole is still enabled and has a camera.
    iris->setEnabled(false);
    Journal::Clear();
    Mouse(iris, QEvent::MouseButtonPress);
    Mouse(iris, QEvent::MouseButtonRelease);
    EXPECT_THAT(PTZCalls(), IsEmpty()) << "a disabled button";

    VistrelSim::Reset();
    // The failure is set for this single press and taken back at once. The notice carries the
    // camera's name as its title, and its detail is the facade's text for code 23, so the stream's
    // error code has to survive until the notice is made.
    PendraSim::SetPTZFailure("Control", 23);
    Mouse(Button(panel, "m_pBtnLeft"), QEvent::MouseButtonPress);
    PendraSim::SetPTZFailure("Control", 0);
    const std::vector<VistrelSim::Notice> errors = LastErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Gate dome");
    EXPECT_EQ(errors[0].text, "controls PTZ failed.");
    EXPECT_EQ(errors[0].detail, m_pFacade->GetErrorInfoByCode(1, 23));
}

// A hold begins with an accepted press and ends with the release, whatever happens to the button's
// enabled state in between. If the release were judged by isEnabled alone, the head would keep
// moving after the panel was disabled under the operator's hand.
TEST_F(PTZControlWndTest, AButtonHeldWhileThePanelIsDisabledStillStopsTheHeadOnRelease)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    panel.SetEnableControl(true);
    QAbstractButton* up = Button(panel, "m_pBtnUp");
    QAbstractButton* left = Button(panel, "m_pBtnLeft");
    ASSERT_TRUE(up != nullptr && left != nullptr);
    Journal::Clear();
    Mouse(up, QEvent::MouseButtonPress);
    // A lost connection or a refused right disables the panel under the operator's finger.
    panel.SetEnableControl(false);
    // Guards the premise: if the button were still enabled here, the release below would prove
    // nothing.
    ASSERT_FALSE(up->isEnabled());
    Mouse(up, QEvent::MouseButtonRelease);
    Mouse(left, QEvent::MouseButtonPress);
    Mouse(left, QEvent::MouseButtonRelease);
    // The second release finds no hold any more and sends nothing, so the list ends with a single
    // stop.
    Mouse(up, QEvent::MouseButtonRelease);
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 21, 0, 4", "Control 21, 1, 4"))
        << "the held start is stopped once; a button disabled before its press sends nothing";
}

// Five steps up from 4 would reach 9 and stay at 7; nine steps down from 7 would reach -2 and stay
// at 1. Commands that take the slider's speed therefore get a value from 1 to 7.
TEST_F(PTZControlWndTest, TheSpeedSliderStepsWithinOneToSeven)
{
    CPTZControlWnd panel;
    QSlider* slider = panel.findChild<QSlider*>("m_pSliderSpeed");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), CPTZControlWnd::kDefaultSpeed);
    for (int i = 0; i < 5; ++i)
    {
        panel.SetPtzSpeed(true);
    }
    EXPECT_EQ(slider->value(), 7);
    for (int i = 0; i < 9; ++i)
    {
        panel.SetPtzSpeed(false);
    }
    EXPECT_EQ(slider->value(), 1);
}

// Some panels report their buttons by signal and leave the stream alone. The third constructor
// argument selects the fisheye way, which works without a camera; the other way is chosen by the
// bound camera, through its device type or through a flag in the channel information.
TEST_F(PTZControlWndTest, FisheyeAndKestrovaPanelsHandTheirButtonsToTheHost)
{
    CPTZCamera& dome = Dome();
    std::vector<std::string> heard;
    // All four signals write to one list, so a check shows the order and also that the signals of
    // the other way stayed silent. The list is captured by reference and declared before the
    // panels, which means that it outlives them.
    const auto listen = [&heard](CPTZControlWnd& panel)
    {
        QObject::connect(&panel, &CPTZControlWnd::SignalPTZControlStart, &panel,
                         [&heard](int code, int speed)
                         { heard.push_back("start " + std::to_string(code) + ", " + std::to_string(speed)); });
        QObject::connect(&panel, &CPTZControlWnd::SignalPTZControlStop, &panel, [&heard] { heard.push_back("stop"); });
        QObject::connect(&panel, &CPTZControlWnd::SignalKestrovaControl, &panel,
                         [&heard](int code, int speed)
                         { heard.push_back("kestrova " + std::to_string(code) + ", " + std::to_string(speed)); });
        QObject::connect(&panel, &CPTZControlWnd::SignalKestrovaControlStop, &panel,
                         [&heard] { heard.push_back("kestrova stop"); });
    };

    CPTZControlWnd fisheye(nullptr, false, true, false);
    listen(fisheye);
    EXPECT_TRUE(Button(fisheye, "m_pBtnLeftUp")->isHidden()) << "no diagonals over a dewarped view";
    Mouse(Button(fisheye, "m_pBtnRight"), QEvent::MouseButtonPress);
    Mouse(Button(fisheye, "m_pBtnRight"), QEvent::MouseButtonRelease);
    EXPECT_THAT(heard, ElementsAre("start 24, 4", "stop")) << "even without a camera";

    heard.clear();
    CPTZCamera& kestrova = PTZCamera(50, 2, false);
    // The device type alone is enough; this camera has no flag of its own set in the capability
    // entry.
    kestrova.m_record.iDeviceType = 47;
    CPTZControlWnd byType;
    listen(byType);
    byType.SetCamera(&kestrova);
    Mouse(Button(byType, "m_pBtnDown"), QEvent::MouseButtonPress);
    Mouse(Button(byType, "m_pBtnDown"), QEvent::MouseButtonRelease);
    EXPECT_THAT(heard, ElementsAre("kestrova 22, 4", "kestrova stop"));

    heard.clear();
    // Here the dome's type is left as it is and the flag comes from the device entry, so the panel
    // can know it only after SetCamera has read the channel information.
    SetDomeEntry(QJsonObject{{"kestrova", true}});
    CPTZControlWnd byFlag;
    listen(byFlag);
    byFlag.SetCamera(&dome);
    Journal::Clear();
    Mouse(Button(byFlag, "m_pBtnUp"), QEvent::MouseButtonPress);
    EXPECT_THAT(heard, ElementsAre("kestrova 21, 4")) << "the channel information's flag";
    EXPECT_THAT(PTZCalls(), IsEmpty());

    heard.clear();
    // Taking the entry away drops the flag, and a newly bound panel goes back to sending its own
    // stream calls: Up gives a start and a stop in the journal and no signal.
    CravelSim::ClearDeviceEntry(kDomeAddress, kPort);
    CPTZControlWnd plain;
    listen(plain);
    plain.SetCamera(&dome);
    Mouse(Button(plain, "m_pBtnUp"), QEvent::MouseButtonPress);
    Mouse(Button(plain, "m_pBtnUp"), QEvent::MouseButtonRelease);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(PTZCalls(), ElementsAre("Control 21, 0, 4", "Control 21, 1, 4"));
}

// One outcome of the two device reads and what must remain of it: the return value, whether each
// kind of record can be found in the cache, and the error texts in the order they are raised.
struct AbilityCase
{
    const char* name;
    QJsonValue event; // the tracking read: absent (Undefined) answers, a number fails with it
    QJsonValue ptz;   // the PTZ read, the same way
    bool cache;       // the panel's cache flag
    bool result;
    bool trackCached;
    bool ptzCached;
    std::vector<std::string> errors;
};

// Runs both reads for each outcome. The result is true when both answer. A tracking failure
// doesn't stop the PTZ read, as "both other" reports two errors, but it keeps the PTZ records out
// of the cache.
TEST_F(PTZControlWndTest, TheDeviceReadsReachTheCacheAsTheirOutcomesAllow)
{
    const std::string event = "Failed to get event ability.";
    const std::string ptz = "Failed to get PTZ ability.";
    // A default QJsonValue is Null, not Undefined, so the type has to be named; otherwise
    // isUndefined would be false and the loop would insert the value as a key.
    const QJsonValue ok(QJsonValue::Undefined);
    CPTZCamera& dome = Dome();
    // Tracking code 23 counts as "not supported": a default record is cached and no error shown,
    // while 1000 and other codes cache nothing and report. For PTZ, 23 and 1000 both cache
    // defaults quietly, and another code reports. The cache flag governs the PTZ records alone;
    // tracking records are stored with or without it.
    const std::vector<AbilityCase> cases = {
        {"both answer", ok, ok, true, true, true, true, {}},
        {"tracking 23", 23, ok, true, false, true, false, {}},
        {"tracking 1000", 1000, ok, true, false, false, false, {event}},
        {"tracking other", 47, ok, true, false, false, false, {event}},
        {"PTZ 23", ok, 23, true, false, true, true, {}},
        {"PTZ 1000", ok, 1000, true, false, true, true, {}},
        {"PTZ other", ok, 47, true, false, true, false, {ptz}},
        {"both other", 47, 47, true, false, false, false, {event, ptz}},
        {"no cache, both answer", ok, ok, false, true, true, false, {}},
        {"no cache, tracking 23", 23, ok, false, false, true, false, {}},
        {"no cache, PTZ other", ok, 47, false, false, true, false, {ptz}},
    };
    for (const AbilityCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // Empties the cache and the device entry between rows. Without it the track record from
        // "both answer" would still be found in "tracking 1000", where none may exist.
        CravelSim::Reset();
        QJsonObject extra;
        if (!entry.event.isUndefined())
        {
            extra.insert("eventAbility", entry.event);
        }
        if (!entry.ptz.isUndefined())
        {
            extra.insert("ptzAbility", entry.ptz);
        }
        SetDomeEntry(extra);
        CPTZControlWnd panel(nullptr, false, false, entry.cache);
        std::vector<std::string> errors;
        int updates = 0;
        QObject::connect(&panel, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, &panel,
                         [&errors](const QString&, const QString& text) { errors.push_back(text.toStdString()); });
        QObject::connect(&panel, &CPTZControlWnd::SignalUpdateAbility, &panel, [&updates] { ++updates; });

        EXPECT_EQ(panel.GetAbilityFromDevice(&dome), entry.result);
        EXPECT_EQ(errors, entry.errors);
        // Exactly one update is signalled, also when a read fails, so a host can rely on it to
        // refresh after any outcome.
        EXPECT_EQ(updates, 1);
        Cravel::Track track;
        EXPECT_EQ(Cravel::EventAbility::GetTrackAbility(track, kSerial, kVersion, 1), entry.trackCached);
        // Tells a real record from a default one. After code 23 the lookup succeeds, yet bSupport
        // is false.
        EXPECT_EQ(track.bSupport, entry.trackCached && entry.event.isUndefined());
        Cravel::Preset preset;
        Cravel::Patrol patrol;
        Cravel::Pattern pattern;
        Cravel::OptElement<std::string> wiper;
        // The four PTZ records are stored together or not at all, hence the same expectation for
        // each.
        EXPECT_EQ(Cravel::PTZAbility::GetPresetAbility(preset, kSerial, kVersion, 1), entry.ptzCached);
        EXPECT_EQ(Cravel::PTZAbility::GetPatrolAbility(patrol, kSerial, kVersion, 1), entry.ptzCached);
        EXPECT_EQ(Cravel::PTZAbility::GetPatternAbility(pattern, kSerial, kVersion, 1), entry.ptzCached);
        EXPECT_EQ(Cravel::PTZAbility::GetRemoveWiperStatusAbility(wiper, kSerial, kVersion, 1), entry.ptzCached);
        EXPECT_EQ(preset.stMaxNum.tValue, entry.ptzCached && entry.ptz.isUndefined() ? 256u : 0u)
            << "after a failure the default records are cached";
    }
    // A null camera is answered with false before any read.
    EXPECT_FALSE(CPTZControlWnd().GetAbilityFromDevice(nullptr));
}

// With the fourth constructor argument true, SetCamera doesn't read the device itself when nothing
// is cached. It signals the need, and the host is expected to call GetAbilityFromDevice, which
// fills the cache for later panels as well.
TEST_F(PTZControlWndTest, WithTheCacheFlagACachedCameraReadsNothingFromTheDevice)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel(nullptr, false, false, true);
    std::vector<std::string> heard;
    QObject::connect(&panel, &CPTZControlWnd::SignalNeedGetAbilityFromDevice, &panel,
                     [&heard] { heard.push_back("need"); });
    QObject::connect(&panel, &CPTZControlWnd::SignalUpdateAbility, &panel, [&heard] { heard.push_back("update"); });
    QObject::connect(&panel, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, &panel,
                     [&heard](const QString&, const QString&) { heard.push_back("error"); });

    EXPECT_TRUE(panel.IsNeedGetAbilityFromDevice(&dome));
    EXPECT_FALSE(panel.GetAbilityFromCache(&dome)) << "nothing cached yet";
    panel.SetCamera(&dome);
    // The update comes first, so the panel is already redrawn with what it has when the host is
    // asked for the read.
    EXPECT_THAT(heard, ElementsAre("update", "need")) << "the host is asked to read the device";
    Cravel::Track track;
    EXPECT_FALSE(Cravel::EventAbility::GetTrackAbility(track, kSerial, kVersion, 1));

    EXPECT_TRUE(panel.GetAbilityFromDevice(&dome));
    EXPECT_FALSE(panel.IsNeedGetAbilityFromDevice(&dome));
    // The device now refuses everything: a cached camera never asks it.
    SetDomeEntry(QJsonObject{{"eventAbility", 47}, {"ptzAbility", 47}});
    heard.clear();
    // A second panel shows that the cache is shared and not kept per panel. The device would now
    // fail both reads with 47, so an error in the list, or a false result below, would mean that
    // it had been asked after all.
    CPTZControlWnd again(nullptr, false, false, true);
    QObject::connect(&again, &CPTZControlWnd::SignalUpdateAbility, &again, [&heard] { heard.push_back("update"); });
    QObject::connect(&again, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, &again,
                     [&heard](const QString&, const QString&) { heard.push_back("error"); });
    again.SetCamera(&dome);
    EXPECT_THAT(heard, ElementsAre("update"));
    EXPECT_TRUE(again.GetAbilityFromDevice(&dome)) << "the cache answers first";

    CPTZControlWnd plain;
    // The plain panel ignores the filled cache: it wants a device read for any camera that isn't
    // null, and its own cache lookup returns false.
    EXPECT_TRUE(plain.IsNeedGetAbilityFromDevice(&dome)) << "without the flag the device is always asked";
    EXPECT_FALSE(plain.GetAbilityFromCache(&dome));
    EXPECT_FALSE(plain.IsNeedGetAbilityFromDevice(nullptr));
}

// Between the binding and the host's device read a panel has no data for its camera. It must then
// fall back to defaults, or the operator could pick one of the former camera's patterns for a head
// that may not have it.
TEST_F(PTZControlWndTest, ACameraWaitingForItsDeviceReadShowsNoneOfTheFormerCamerasAbilities)
{
    CPTZCamera& dome = Dome();
    CPTZCamera& yard = PTZCamera(12, 2, false);
    CPTZControlWnd panel(nullptr, false, false, true);
    QComboBox* patterns = panel.findChild<QComboBox*>("combPatternID");
    ASSERT_NE(patterns, nullptr);
    int needs = 0;
    QObject::connect(&panel, &CPTZControlWnd::SignalNeedGetAbilityFromDevice, &panel, [&needs] { ++needs; });
    panel.SetCamera(&dome);
    // The test plays the host here and makes the read the panel asked for, which fills the combo
    // with the dome's four patterns.
    ASSERT_TRUE(panel.GetAbilityFromDevice(&dome));
    ASSERT_EQ(patterns->count(), 4) << "the dome's patterns 1 to 4";
    ASSERT_FALSE(Button(panel, "btnClearAllPattern")->isHidden());

    // Nothing of the yard camera is cached: the host is asked, and meanwhile the panel holds the defaults.
    panel.SetCamera(&yard);
    // One request for the dome and one for the yard camera. The combo shrinks from four entries to
    // the default pattern 1, and both clear buttons are hidden.
    EXPECT_EQ(needs, 2);
    EXPECT_EQ(patterns->count(), 1);
    EXPECT_EQ(patterns->currentData().toInt(), 1);
    EXPECT_TRUE(Button(panel, "btnClearCurrentPattern")->isHidden());
    EXPECT_TRUE(Button(panel, "btnClearAllPattern")->isHidden());
}

// Binding the camera that is already bound replaces the session string and leaves the rest alone:
// abilities, page and registration.
TEST_F(PTZControlWndTest, RebindingTheBoundCameraChangesOnlyItsSession)
{
    CPTZCamera& cloud = PTZCamera(60, 1, false);
    cloud.m_record.iUserID = -1;
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    QTabWidget* tabs = panel.findChild<QTabWidget*>("m_pTabWidget");
    ASSERT_NE(tabs, nullptr);
    int updates = 0;
    QObject::connect(&panel, &CPTZControlWnd::SignalUpdateAbility, &panel, [&updates] { ++updates; });
    ASSERT_TRUE(panel.SetCamera(&dome));
    ASSERT_EQ(updates, 1);
    // Page 2 serves as a marker. Binding a different camera goes back to page 0, so finding page 2
    // afterwards proves that the full binding didn't run.
    tabs->setCurrentIndex(2);
    // A device read now would fail and be shown.
    SetDomeEntry(QJsonObject{{"eventAbility", 47}, {"ptzAbility", 47}});
    VistrelSim::Reset();
    EXPECT_TRUE(panel.SetCamera(&dome, "session-1"));
    EXPECT_EQ(updates, 1) << "no ability is read again";
    EXPECT_THAT(LastErrors(), IsEmpty());
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(CPTZMgr::Instance()->Contains(&panel));

    panel.SetCamera(&cloud);
    panel.SetEnableControl(true);
    // The cloud camera was first bound without a session, in which state its commands are refused.
    // Buttons have no session argument, so what they send must come from the session stored by
    // this second call.
    EXPECT_TRUE(panel.SetCamera(&cloud, "session-7"));
    Journal::Clear();
    Mouse(Button(panel, "m_pBtnUp"), QEvent::MouseButtonPress);
    Mouse(Button(panel, "m_pBtnUp"), QEvent::MouseButtonRelease);
    EXPECT_THAT(PTZCalls(), ElementsAre("Control session, 21, 0, 4", "Control session, 21, 1, 4"))
        << "held buttons carry the new session";
}

// The panel turns its own failure signal into a notice, and the title is the bound camera's name.
// That is why a camera must be present for anything to be shown.
TEST_F(PTZControlWndTest, AFailedAbilityReadIsShownOnceWithTheCameraName)
{
    SetDomeEntry(QJsonObject{{"eventAbility", 47}});
    CPTZCamera& dome = Dome();
    VistrelSim::Reset();
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    const std::vector<VistrelSim::Notice> errors = LastErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, "Gate dome");
    EXPECT_EQ(errors[0].text, "Failed to get event ability.");
    EXPECT_EQ(errors[0].detail, m_pFacade->GetErrorInfoByCode(1, 47));

    VistrelSim::Reset();
    panel.SetCamera(nullptr);
    // The signal is emitted by hand, since an unbound panel has no read that could fail.
    emit panel.SignalShowLastErrorInfoGetAbilityFailed("text", "Failed to get PTZ ability.");
    EXPECT_THAT(LastErrors(), IsEmpty()) << "without a camera nothing is shown";
}

// Follows one panel through a normal camera, null, an invalid camera ID and a zero channel. Being
// bound, being registered and being usable are separate things here, and each kind of camera gives
// a different mix of them.
TEST_F(PTZControlWndTest, BindingAndReleasingACamera)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    QTabWidget* tabs = panel.findChild<QTabWidget*>("m_pTabWidget");
    QWidget* content = panel.findChild<QWidget*>("m_pContentFrame");
    ASSERT_TRUE(tabs != nullptr && content != nullptr);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentIndex(), 1) << "the form leaves its second page current";
    EXPECT_TRUE(Button(panel, "m_pBtnManualTrack")->isHidden());

    EXPECT_TRUE(panel.SetCamera(&dome));
    EXPECT_EQ(panel.GetCamera(), &dome);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(Button(panel, "m_pBtnPresetAdd")->isHidden());
    EXPECT_TRUE(CPTZMgr::Instance()->Contains(&panel));
    // The content is disabled beforehand so that the check shows SetEnableControl switching it on,
    // and not a state that was there already.
    content->setEnabled(false);
    panel.SetEnableControl(true);
    EXPECT_TRUE(panel.IsEnableControl());

    int defaults = 0;
    // Counts the resets of the preset table: one for the null camera and a second for the camera
    // with the invalid ID.
    QObject::connect(&panel, &CPTZControlWnd::SetDefaultTableSig, &panel, [&defaults] { ++defaults; });
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(panel.SetCamera(nullptr));
    EXPECT_EQ(panel.GetCamera(), nullptr);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(panel.IsEnableControl());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(&panel));
    EXPECT_EQ(defaults, 1);

    CPTZCamera& unknown = PTZCamera(0xFFFFFFFF, 2, false);
    EXPECT_TRUE(panel.SetCamera(&unknown));
    EXPECT_EQ(panel.GetCamera(), &unknown) << "the command layer holds it, unusable";
    EXPECT_EQ(defaults, 2);
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(&panel));

    CPTZCamera& zero = PTZCamera(43, 3, false);
    // The channel type is changed before the binding. GetCamera then returns null, and a direction
    // command is refused as it is without a camera.
    zero.m_record.iChannelType = CPublicClientController::kZeroChannelType;
    EXPECT_TRUE(panel.SetCamera(&zero));
    EXPECT_EQ(panel.GetCamera(), nullptr) << "a zero channel binds as null";
    EXPECT_FALSE(panel.PtzControl(CPTZControlWnd::PtzUp, false, -1, -1, false, std::string()));

    panel.SetEnableControl(false);
    tabs->setCurrentIndex(2);
    // The controls are already disabled by the first call. The repeated call must still bring page
    // 0 back, so the method can't return early when the state hasn't changed.
    panel.SetEnableControl(false);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Created on the heap so that the moment of destruction can be chosen. After the delete the
    // pointer serves as a key for the lookup, and nothing may be read through it.
    auto* registered = new CPTZControlWnd();
    registered->SetCamera(&dome);
    ASSERT_TRUE(CPTZMgr::Instance()->Contains(registered));
    delete registered;
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(registered)) << "a destroyed panel leaves the registry";
}

// Where an ordinary panel lets go of its camera and disables its controls on null, a fisheye panel
// keeps both, because its buttons work over signals without a camera.
TEST_F(PTZControlWndTest, AFisheyePanelKeepsItsCameraAndItsControlsWithoutOne)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel(nullptr, true, true, false);
    QTabWidget* tabs = panel.findChild<QTabWidget*>("m_pTabWidget");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Preset");
    EXPECT_EQ(tabs->tabText(1), "Patrol");
    EXPECT_TRUE(panel.findChild<QWidget*>("pChoosenWidget")->isHidden());
    EXPECT_TRUE(Button(panel, "m_pBtnFocusPointAdd")->isHidden());
    EXPECT_FALSE(Button(panel, "m_pBtnFocusDistanceAdd")->isHidden()) << "the zoom row stays";

    panel.SetCamera(&dome);
    // Disabled on purpose before the null binding, which has to enable the controls again while
    // the dome stays bound.
    panel.SetEnableControl(false);
    panel.SetCamera(nullptr, "kept");
    EXPECT_EQ(panel.GetCamera(), &dome);
    EXPECT_TRUE(panel.IsEnableControl());
}

TEST_F(PTZControlWndTest, HostSettersChangeOnlyWhatTheyName)
{
    CPTZControlWnd panel;
    // Run and stop are enabled in turn: while a scan is on just the stop button works, afterwards
    // just the run button. No camera is bound, so the states come from the setter alone.
    panel.SetIsPTZScan(true);
    EXPECT_FALSE(Button(panel, "m_pBtnPatrolRun")->isEnabled());
    EXPECT_TRUE(Button(panel, "m_pBtnPatrolStop")->isEnabled());
    panel.SetIsPTZScan(false);
    EXPECT_TRUE(Button(panel, "m_pBtnPatrolRun")->isEnabled());
    EXPECT_FALSE(Button(panel, "m_pBtnPatrolStop")->isEnabled());
    panel.SetIsAutoScan(true);
    // The middle button shows the auto scan by its picture: the hover image is its normal look
    // while the scan is on, and the plain one returns when it ends.
    EXPECT_TRUE(Button(panel, "m_pBtnMiddle")->styleSheet().contains("ButtonHover.png);}"));
    panel.SetIsAutoScan(false);
    EXPECT_TRUE(Button(panel, "m_pBtnMiddle")
                    ->styleSheet()
                    .startsWith("QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/Button.png);}"));
    panel.SetBallLinkage(true);
    EXPECT_TRUE(panel.IsBallLinkage());
    EXPECT_EQ(Button(panel, "m_pBtnPresetAdd")->toolTip(), "Add Preset Position Information and Name");
    EXPECT_EQ(Button(panel, "m_pBtn3D")->toolTip(), "3D Positioning");
    EXPECT_EQ(panel.findChild<QComboBox*>("combPatternID")->currentData().toInt(), 1);
}
TEST_F(PTZControlWndTest, TheStripHoldsTenFunctionsInOrderAndEveryButtonSaysWhatItDoes)
{
    CPTZControlWnd panel;
    auto* strip = panel.findChild<OxelGUIToolkit::CWidgetChoosen*>("pChoosenWidget");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Count(), 10) << "the manual track button is never added";
    // Positions are settled once the panel is shown and laid out, so the size has to be wide
    // enough for all ten buttons. The wait below is for the last button, after which the others
    // can be measured.
    panel.resize(800, 453);
    panel.show();
    const std::vector<std::pair<const char*, const char*>> stripOrder = {
        {"m_pBtn3D", "3D Positioning"},
        {"m_pBtnKeyFocus", "One-Touch Focus"},
        {"m_pBtnResetPos", "Lens Initialization"},
        {"m_pBtnLight", "Light"},
        {"m_pBtnWiper", "Wiper"},
        {"m_pBtnMenu", "Menu"},
        {"m_pBtnCurise", "One-touch Patrol"},
        {"m_pBtnLighthouse", "One-touch Park"},
        {"m_pBtnDeicing", "Deicing"},
        {"m_pBtnManualFaceSnap", "Manual Face Snap"},
    };
    ASSERT_TRUE(WaitFor([&] { return strip->IsInView(Button(panel, stripOrder.back().first)); }));
    // Starts at -1 so that a first button at x = 0 still passes the strict comparison; after that
    // each button must stand to the right of the one before.
    int left = -1;
    for (const auto& [name, tip] : stripOrder)
    {
        QAbstractButton* button = Button(panel, name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(strip->IsInView(button)) << name;
        EXPECT_GT(button->x(), left) << name << " stands after the one before it";
        left = button->x();
        EXPECT_EQ(button->toolTip().toStdString(), tip);
    }
    const std::vector<std::pair<const char*, const char*>> tips = {
        {"m_pBtnManualTrack", "Manual Track"},
        {"m_pBtnFocusDistanceAdd", "Zoom In"},
        {"m_pBtnFocusDistanceSub", "Zoom Out"},
        {"m_pBtnFocusPointAdd", "Focus Near"},
        {"m_pBtnFocusPointSub", "Focus Far"},
        {"m_pBtnApertureAdd", "Iris Open"},
        {"m_pBtnApertureSub", "Iris Close"},
        {"m_pBtnPresetRun", "Call Preset"},
        {"m_pBtnPresetEdit", "Setting Preset Position Information and Name"},
        {"m_pBtnPresetRemove", "Remove Preset Position Information and Name"},
        {"m_pBtnPatternRun", "Call Pattern"},
        {"m_pBtnPatternStop", "Stop Pattern"},
        {"m_pBtnPatternStart", "Start Recording Pattern"},
        {"m_pBtnPatternEnd", "Stop Recording Pattern"},
        {"btnClearCurrentPattern", "Clear current pattern"},
        {"btnClearAllPattern", "Clear all patterns"},
        {"m_pBtnPatrolRun", "Call Patrol"},
        {"m_pBtnPatrolStop", "Stop Patrol"},
        {"m_pBtnPatrolEdit", "Modify patrol point"},
    };
    for (const auto& [name, tip] : tips)
    {
        QAbstractButton* button = Button(panel, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip().toStdString(), tip) << name;
    }
    // The panel is shown by now, so false means that the button itself is hidden and not merely
    // that its parent is. It still has its tip, checked in the list above.
    EXPECT_FALSE(Button(panel, "m_pBtnManualTrack")->isVisible());
}

// Compares each picture with all earlier ones, 28 pairs for the eight buttons, so two directions
// can't share an icon unnoticed. All are rendered at the same requested size, and QImage compares
// by content.
TEST_F(PTZControlWndTest, EveryDirectionButtonShowsAPictureOfItsOwn)
{
    CPTZControlWnd panel;
    const char* const pad[] = {"m_pBtnLeftUp", "m_pBtnUp",       "m_pBtnRightUp", "m_pBtnLeft",
                               "m_pBtnRight",  "m_pBtnLeftDown", "m_pBtnDown",    "m_pBtnRightDown"};
    std::vector<QImage> pictures;
    for (const char* name : pad)
    {
        QAbstractButton* button = Button(panel, name);
        ASSERT_NE(button, nullptr);
        const QImage picture = button->icon().pixmap(32, 32).toImage();
        // An icon without a picture gives a null image, which would otherwise be compared like a
        // real one.
        ASSERT_FALSE(picture.isNull()) << name;
        for (std::size_t k = 0; k < pictures.size(); ++k)
        {
            EXPECT_NE(picture, pictures[k]) << name << " looks like " << pad[k];
        }
        pictures.push_back(picture);
    }
}

// A row's name is looked up in a fixed order: the device's name table if the head has one, then
// the name cached for the channel, then "Preset" with the number.
TEST_F(PTZControlWndTest, APresetNameRefreshRewritesItsRowFromTheDeviceOrTheChannel)
{
    CPTZCamera& dome = Dome();
    CPTZControlWnd panel;
    panel.SetCamera(&dome);
    QTableWidget* presets = panel.findChild<QTableWidget*>("m_pTreeViewPreset");
    ASSERT_NE(presets, nullptr);
    presets->setColumnCount(2);
    presets->setRowCount(5);
    // Preset n stands in row n - 1 with its name in column 1, so preset 3 is read from row 2. A
    // cell without an item yields an empty string, so a row not yet written fails the comparison
    // instead of crashing.
    const auto name = [presets](int row)
    { return presets->item(row, 1) != nullptr ? presets->item(row, 1)->text().toStdString() : std::string(); };

    // The dome names its presets: the device's table is read again.
    tagDAXO_PRESET_NAME record;
    record.wPresetNum = 3;
    std::strcpy(record.byName, "Gate");
    ASSERT_TRUE(panel.GetPTZControl()->SetPresetName(&record, 1));
    panel.UpdateState(CPTZControlWnd::PTZPresetNameState, 3);
    EXPECT_EQ(name(2), "Gate");
    ASSERT_TRUE(panel.GetPTZControl()->PTZPreset(9, 3));
    panel.UpdateState(CPTZControlWnd::PTZPresetNameState, 3);
    EXPECT_EQ(name(2), "Preset 3") << "a cleared preset has no device name";

    // A failed read of the table loads none of its records: the channel's cached name, else the default.
    ASSERT_TRUE(panel.GetPTZControl()->SetPresetName(&record, 1));
    panel.UpdateState(CPTZControlWnd::PTZPresetNameState, 3);
    ASSERT_EQ(name(2), "Gate");
    // The cached name differs from the device's "Gate", so the row shows which source was used.
    // With the read failing, "Gate" would have to come from records of the earlier read.
    ASSERT_TRUE(dome.GetAbstractPTZ()->SetPresetName("Cached gate", 3));
    PendraSim::SetPTZFailure("GetPresetName", 23);
    panel.UpdateState(CPTZControlWnd::PTZPresetNameState, 3);
    EXPECT_EQ(name(2), "Cached gate") << "not the record a former read left";
    ASSERT_TRUE(dome.GetAbstractPTZ()->SetPresetName("", 3));
    panel.UpdateState(CPTZControlWnd::PTZPresetNameState, 3);
    EXPECT_EQ(name(2), "Preset 3");
    PendraSim::SetPTZFailure("GetPresetName", 0);

    // A head without names: the channel's cached name, else the default.
    SetDomeEntry(QJsonObject{{"ptzAbility", 23}});
    CPTZCamera& yard = PTZCamera(42, 1, false);
    CPTZControlWnd plain;
    plain.SetCamera(&yard);
    QTableWidget* rows = plain.findChild<QTableWidget*>("m_pTreeViewPreset");
    rows->setColumnCount(2);
    rows->setRowCount(5);
    ASSERT_TRUE(yard.GetAbstractPTZ()->SetPresetName("Dock", 1));
    // Presets 1 and 2 land in rows 0 and 1, one with a cached name and one without. Preset 9 would
    // need row 8 of a table with five rows, and it must neither add a row nor touch another.
    plain.UpdateState(CPTZControlWnd::PTZPresetNameState, 1);
    plain.UpdateState(CPTZControlWnd::PTZPresetNameState, 2);
    plain.UpdateState(CPTZControlWnd::PTZPresetNameState, 9);
    EXPECT_EQ(rows->item(0, 1)->text(), "Dock");
    EXPECT_EQ(rows->item(1, 1)->text(), "Preset 2");
    EXPECT_EQ(rows->rowCount(), 5) << "a preset without a row changes nothing";
}
} // namespace
} // namespace tessel::test
