// The panel's auxiliary functions over the simulated PTZ streams: the light, wiper and de-icing switches with
// their blinking icons, shared by every panel on the camera; auto turn on ordinary, Kestrova and fisheye panels;
// 3D positioning and its end on closing; the one-touch functions.

#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PTZ/PTZMgr.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"
#include "tests/support/Wait.h"

#include <Cravel/Sim.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pendra/PTZSim.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Clicks the auxiliary buttons of real PTZ panels and compares three things: the calls journalled
// by the simulated streams, the flags in the channel state, and the button's look with its blink
// timer. Panels on one camera share that channel state, so a click in one of them can change the
// others. The usual path is to make a camera, open a panel on it, clear the journal, click and
// compare. Simulated failures and dialog answers are set before the click they are meant for.
constexpr const char* kHover = "ButtonHover.png);}";

// Owns the panels a test opens and offers helpers that turn the journal, the style sheets and the
// notices into short values to compare.
class PTZAuxTest : public CPTZWorldTest
{
protected:
    void TearDown() override
    {
        // Panels first: they leave the registry before their cameras go.
        m_panels.clear();
        // A panel takes itself out of the manager when it is destroyed, so a count above zero
        // means one is still registered and could be refreshed after its camera is gone.
        EXPECT_EQ(CPTZMgr::Instance()->Count(), 0);
        CPTZWorldTest::TearDown();
    }

    // Makes a panel, binds the camera and enables its controls. The reference stays valid when
    // further panels are opened, because the vector holds pointers; it ends when the panel is
    // popped or the list is cleared. A null camera gives an unbound panel.
    CPTZControlWnd& Open(tessel::ICamera* camera, bool fishEyePTZ = false)
    {
        m_panels.push_back(std::make_unique<CPTZControlWnd>(nullptr, false, fishEyePTZ, false));
        m_panels.back()->SetCamera(camera, std::string());
        m_panels.back()->SetEnableControl(true);
        return *m_panels.back();
    }

    // Looks the button up by its Qt object name, so renaming a button in the panel breaks these
    // tests at run time and not at compile time.
    static QPushButton* Button(CPTZControlWnd& panel, const char* name)
    {
        QPushButton* button = panel.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // The panel's blink timers that run at the period.
    static int Blinking(CPTZControlWnd& panel, int periodMs)
    {
        int running = 0;
        for (const QTimer* timer : panel.findChildren<QTimer*>())
        {
            // The period tells the functions apart: light and wiper blink at 500 ms and the
            // de-icing heater at 50 ms. With light and wiper both on, the count for 500 would be
            // 2.
            running += timer->isActive() && timer->interval() == periodMs ? 1 : 0;
        }
        return running;
    }

    // An active button wears its hover picture all the time: the sheet starts with the plain
    // button rule, contains the hover picture and has no separate :hover rule.
    static bool Active(QPushButton* button)
    {
        return button->styleSheet().startsWith(QLatin1String("QPushButton{")) &&
               button->styleSheet().contains(QLatin1String(kHover)) &&
               !button->styleSheet().contains(QLatin1String(":hover"));
    }

    // "<code>, <stop>, <speed>" of the device PTZ controls sent, without the camera.
    static std::vector<std::string> Controls()
    {
        std::vector<std::string> sent;
        for (const std::string& args : Calls("CPTZCtrl::Control"))
        {
            // Cuts after the first separator: "11, 2, 0, 4" becomes "2, 0, 4".
            sent.push_back(args.substr(args.find(", ") + 2));
        }
        return sent;
    }

    static std::vector<QString> Messages()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            // Both kinds are collected in the order shown. Errors are left out and are read
            // through LastErrors().
            if (notice.kind == VistrelSim::NoticeKind::Message || notice.kind == VistrelSim::NoticeKind::Notice)
            {
                texts.push_back(notice.text);
            }
        }
        return texts;
    }

    std::vector<std::unique_ptr<CPTZControlWnd>> m_panels;
};

TEST_F(PTZAuxTest, TheLightSwitchedInOnePanelBlinksInEveryPanelOnTheCameraAndStopsFromEither)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& other = PTZCamera(12, 2, false);
    CPTZControlWnd& first = Open(&camera);
    CPTZControlWnd& second = Open(&camera);
    CPTZControlWnd& elsewhere = Open(&other);
    // Drops whatever opening the panels journalled, so that the list below holds the click alone.
    Journal::Clear();

    Button(first, "m_pBtnLight")->click();
    // Code 2 for the light, stop 0 to switch it on, speed 4.
    EXPECT_THAT(Controls(), ElementsAre("2, 0, 4"));
    EXPECT_TRUE(DomeState().IsLight());
    for (CPTZControlWnd* panel : {&first, &second})
    {
        QPushButton* light = Button(*panel, "m_pBtnLight");
        EXPECT_TRUE(Active(light));
        EXPECT_EQ(Blinking(*panel, 500), 1);
        // The icon alternates with each tick.
        const bool phase = light->isCheckable();
        // The button's checkable property flips together with its icon, which lets the test see
        // the blinking without comparing pictures. The wait is needed because the flip comes from
        // a real timer.
        EXPECT_TRUE(WaitFor([&] { return light->isCheckable() != phase; }));
    }
    EXPECT_FALSE(Active(Button(elsewhere, "m_pBtnLight"))) << "a panel on another camera is not touched";
    EXPECT_EQ(Blinking(elsewhere, 500), 0);

    Journal::Clear();
    // This panel has not been clicked before, yet it sends stop 1. The direction of a switch comes
    // from the shared channel state and not from what the panel itself did.
    Button(second, "m_pBtnLight")->click();
    EXPECT_THAT(Controls(), ElementsAre("2, 1, 4"));
    EXPECT_FALSE(DomeState().IsLight());
    for (CPTZControlWnd* panel : {&first, &second})
    {
        EXPECT_FALSE(Active(Button(*panel, "m_pBtnLight")));
        EXPECT_EQ(Blinking(*panel, 500), 0);
    }

    // A refused command changes no state and refreshes nobody.
    PendraSim::SetPTZFailure("Control", PendraSim::kErrorNotSupported);
    Button(first, "m_pBtnWiper")->click();
    EXPECT_FALSE(DomeState().IsWiper());
    EXPECT_EQ(Blinking(first, 500), 0);
    // One error in all: the two light clicks before were accepted and reported nothing.
    ASSERT_EQ(LastErrors().size(), 1u);
    EXPECT_EQ(LastErrors().front().text, "controls PTZ failed.");
}

// The options the device lists for the wiper status decide the look. With "false" alone the
// picture stays the same on every tick; with both values it alternates.
TEST_F(PTZAuxTest, AWiperWithoutARunningStateShowsItsOnIconSteadily)
{
    const struct
    {
        const char* entry;
        bool steady;
    } cases[] = {
        {R"({"ptz": {"wiperStatus": ["false"]}})", true},
        {R"({"ptz": {"wiperStatus": ["true", "false"]}})", false},
    };
    CPTZCamera& camera = PTZCamera(11, 1, true);
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.entry);
        // The channel state outlives the panel of the previous turn. Left on, it would make the
        // click below switch the wiper off.
        DomeState().SetWiper(false);
        // Set before the panel opens, so that the panel works with this case's options.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, entry.entry));
        CPTZControlWnd& panel = Open(&camera);
        QPushButton* wiper = Button(panel, "m_pBtnWiper");
        wiper->click();
        ASSERT_TRUE(DomeState().IsWiper());
        EXPECT_TRUE(Active(wiper));
        // The timer runs in the steady case too; only the effect of its ticks differs.
        EXPECT_EQ(Blinking(panel, 500), 1);
        // Ticks of the blink timer.
        const bool phase = wiper->isCheckable();
        // Ticks are made by calling the slot directly, with no wait for the timer. When
        // alternating, the first call leaves the opposite phase and the second brings the old one
        // back; when steady, neither changes it.
        panel.OnUpdateWiperIcon();
        EXPECT_EQ(wiper->isCheckable() == phase, entry.steady);
        panel.OnUpdateWiperIcon();
        EXPECT_EQ(wiper->isCheckable(), phase);
        // Destroys the panel just opened, so the next turn's changes to the shared state meet one
        // panel only.
        m_panels.pop_back();
    }
}

// One switch of the heater: the state before, the operator's and the device's answers, and what
// must follow. The result and the button are listed separately because they can disagree.
struct DeicingCase
{
    const char* name;
    bool startOn;
    // Used only when the heater starts off, since switching off asks no question.
    OxelGUIToolkitSim::Answer answer;
    int deviceAnswer; // 0: the device's own
    bool result;
    bool onAfter; // the button shows the heater on
    // The camera's 11, then 1 for on or 0 for off. It is empty when the operator declines, because
    // the question comes before the device call.
    std::vector<std::string> sent;
    const char* message; // the message or notice shown, or null
};

TEST_F(PTZAuxTest, TheDeicingHeaterAnswersItsResultsWithTheirMessages)
{
    using Answer = OxelGUIToolkitSim::Answer;
    const char* const powerOn = "Manual de-icing heater is not supported, switch POE mode to POE+, 24VAC, or 12VDC "
                                "power supply mode.";
    const char* const powerOff = "The de-icing heater is only supported under POE+, 24VAC, or 12VDC power supply.";
    const std::vector<DeicingCase> cases = {
        {"switched on", false, Answer::Confirm, 0, true, true, {"11, 1"}, nullptr},
        {"declined", false, Answer::Cancel, 0, false, false, {}, nullptr},
        {"power mode on switching on", false, Answer::Confirm, 3001, false, false, {"11, 1"}, powerOn},
        {"failure on switching on",
         false,
         Answer::Confirm,
         3003,
         false,
         false,
         {"11, 1"},
         "Failed to enable manual de-icing heater."},
        {"another answer", false, Answer::Confirm, 7, false, false, {"11, 1"}, nullptr},
        {"switched off", true, Answer::Confirm, 0, true, false, {"11, 0"}, nullptr},
        {"power mode on switching off", true, Answer::Confirm, 3001, false, true, {"11, 0"}, powerOff},
        {"another answer on switching off is success", true, Answer::Confirm, 7, true, true, {"11, 0"}, nullptr},
    };
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    QPushButton* deicing = Button(panel, "m_pBtnDeicing");
    for (const DeicingCase& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // The order of the setup matters. With answer 0 the device really takes the starting
        // state, the button is brought into line with it, and only then is the case's own answer
        // set. The resets follow, so nothing from the setup is counted.
        PendraSim::SetDeicingAnswer(0);
        panel.GetPTZControl()->SetDeicing(entry.startOn);
        panel.UpdateDeicingState();
        PendraSim::SetDeicingAnswer(entry.deviceAnswer);
        Journal::Clear();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
        if (!entry.startOn)
        {
            // The pushed answer is taken by the question and goes before the general Confirm: the
            // declined case pushes Cancel and nothing is sent.
            OxelGUIToolkitSim::PushAnswer(entry.answer);
        }
        EXPECT_EQ(panel.ChangeDeicingState(), entry.result);
        EXPECT_EQ(Calls("CPTZCtrl::SetManualDeicingStatus"), entry.sent);
        if (!entry.startOn)
        {
            const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_TRUE(questions.front().text.contains(QStringLiteral("(Temperature <0degreeC)")));
        }
        if (entry.message != nullptr)
        {
            EXPECT_THAT(Messages(), ElementsAre(QString::fromLatin1(entry.message)));
        }
        else if (entry.deviceAnswer == 7 && !entry.startOn)
        {
            const std::vector<QString> shown = Messages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown.front().startsWith(QStringLiteral("Failed to enable manual de-icing heater.")));
            EXPECT_GT(shown.front().size(), QStringLiteral("Failed to enable manual de-icing heater.").size())
                << "followed by the device's error text";
        }
        else
        {
            EXPECT_THAT(Messages(), IsEmpty());
        }
        // The button shows the heater and not the result. When switching off is answered with 7,
        // the call returns true, but the heater is still on, so the button stays active and the 50
        // ms timer keeps running.
        EXPECT_EQ(Active(deicing), entry.onAfter);
        EXPECT_EQ(Blinking(panel, 50), entry.onAfter ? 1 : 0);
    }
    // The answer belongs to the simulator and not to the panel, so it is put back for whatever
    // runs next.
    PendraSim::SetDeicingAnswer(0);
}

TEST_F(PTZAuxTest, AutoTurnOfOrdinaryKestrovaAndFisheyePanels)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    QSignalSpy scans(&panel, &CPTZControlWnd::SignalPTZAutoScanClicked);
    IAbstractPTZ& state = DomeState();
    // Set straight in the channel state, without a device command, so that a change of the flag
    // can only come from the click.
    state.SetRunPattern(true);
    Journal::Clear();
    Button(panel, "m_pBtnMiddle")->click();
    EXPECT_TRUE(state.IsAutoTurn());
    EXPECT_FALSE(state.IsRunPattern()) << "switching auto turn on ends a running pattern";
    EXPECT_THAT(Controls(), ElementsAre("29, 0, 4"));
    EXPECT_TRUE(Active(Button(panel, "m_pBtnMiddle")));
    state.SetRunPattern(true);
    Journal::Clear();
    Button(panel, "m_pBtnMiddle")->click();
    EXPECT_FALSE(state.IsAutoTurn());
    EXPECT_TRUE(state.IsRunPattern()) << "switching auto turn off ends nothing";
    EXPECT_THAT(Controls(), ElementsAre("29, 1, 4"));
    EXPECT_FALSE(Active(Button(panel, "m_pBtnMiddle")));
    // The signal is sent on switching on and on switching off, with 0 both times for an ordinary
    // camera; the movement itself goes through the device command.
    ASSERT_EQ(scans.size(), 2);
    EXPECT_EQ(scans[0][0].toInt(), 0);
    EXPECT_EQ(scans[1][0].toInt(), 0);

    // A Kestrova channel's view turns in the play window: no device command.
    CPTZCamera& kestrova = PTZCamera(13, 3, false);
    // The record is changed before the panel is opened on it, so the panel binds a camera that
    // already has this type.
    kestrova.m_record.iDeviceType = 47;
    CPTZControlWnd& wide = Open(&kestrova);
    QSignalSpy wideScans(&wide, &CPTZControlWnd::SignalKestrovaAutoScanClicked);
    Journal::Clear();
    Button(wide, "m_pBtnMiddle")->click();
    // The states are kept under the flag and the channel number the camera was made with, here
    // false and 3.
    EXPECT_TRUE(m_states.at(std::make_pair(false, 3))->IsAutoTurn());
    Button(wide, "m_pBtnMiddle")->click();
    EXPECT_FALSE(m_states.at(std::make_pair(false, 3))->IsAutoTurn());
    ASSERT_EQ(wideScans.size(), 2);
    // The signal carries the speed, 4 to start turning and 0 to stop, so its receiver needs no
    // second flag.
    EXPECT_EQ(wideScans[0][0].toInt(), 4);
    EXPECT_EQ(wideScans[1][0].toInt(), 0);
    EXPECT_THAT(Controls(), IsEmpty());

    // A fisheye panel hands the scan to its host every time and keeps no flag.
    CPTZControlWnd& fisheye = Open(nullptr, true);
    QSignalSpy fisheyeScans(&fisheye, &CPTZControlWnd::SignalPTZAutoScanClicked);
    fisheye.OnAutoTurn();
    fisheye.OnAutoTurn();
    ASSERT_EQ(fisheyeScans.size(), 2);
    // With no flag to toggle, both calls look like a start and send speed 4; ending the scan is
    // left to the receiver.
    EXPECT_EQ(fisheyeScans[0][0].toInt(), 4);
    EXPECT_EQ(fisheyeScans[1][0].toInt(), 4);
    EXPECT_THAT(Controls(), IsEmpty());
}

TEST_F(PTZAuxTest, ThreeDPositioningTogglesRefusesCloudCamerasAndEndsWhenThePanelCloses)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    QSignalSpy opened(&panel, &CPTZControlWnd::SignalOpen3DPos);
    QSignalSpy closed(&panel, &CPTZControlWnd::SignalPTZWndClosed);
    QPushButton* button = Button(panel, "m_pBtn3D");
    button->click();
    EXPECT_TRUE(panel.Is3DPosition());
    EXPECT_TRUE(Active(button));
    button->click();
    EXPECT_FALSE(panel.Is3DPosition());
    EXPECT_FALSE(Active(button));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0][0].toBool());
    EXPECT_FALSE(opened[1][0].toBool());

    panel.ClosePtzWnd();
    EXPECT_EQ(closed.size(), 0) << "closing with 3D positioning off only releases the camera";
    EXPECT_EQ(panel.GetCamera(), nullptr);

    // Closing released the camera, so it has to be bound and the controls enabled again before the
    // button can work.
    panel.SetCamera(&camera, std::string());
    panel.SetEnableControl(true);
    button->click();
    ASSERT_TRUE(panel.Is3DPosition());
    // Drops the signal of the click that opened the mode; the one counted below comes from
    // closing.
    opened.clear();
    panel.ClosePtzWnd();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(panel.Is3DPosition());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened[0][0].toBool());
    EXPECT_EQ(panel.GetCamera(), nullptr);
    // Closing takes the panel out of the manager although the object still exists.
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(&panel));

    CPTZCamera& cloud = PTZCamera(14, 4, false);
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    CPTZControlWnd& cloudPanel = Open(&cloud);
    // Empties the notices so that the single error expected below belongs to this click.
    VistrelSim::Reset();
    Button(cloudPanel, "m_pBtn3D")->click();
    EXPECT_FALSE(cloudPanel.Is3DPosition());
    ASSERT_EQ(LastErrors().size(), 1u);
    EXPECT_EQ(LastErrors().front().text, "controls PTZ failed.");
    // The expected detail is looked up in the facade by type 15 and code 320015, so the test does
    // not depend on the wording.
    EXPECT_EQ(LastErrors().front().detail, m_pFacade->GetErrorInfoByCode(15, 320015));
    Journal::Clear();
    // On a cloud camera the heater button stops before the question, so neither a dialog nor a
    // device call appears.
    Button(cloudPanel, "m_pBtnDeicing")->click();
    EXPECT_THAT(Calls("CPTZCtrl::SetManualDeicingStatus"), IsEmpty());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
}

TEST_F(PTZAuxTest, AModeTheVideoWindowOpenedOnACloudCameraEndsByAClickOrByClosingWithoutAnError)
{
    CPTZCamera& cloud = PTZCamera(14, 4, false);
    cloud.m_record.eDeviceCategory = Device::QUELT_DEVICE;
    CPTZControlWnd& panel = Open(&cloud);
    QSignalSpy opened(&panel, &CPTZControlWnd::SignalOpen3DPos);
    QSignalSpy tracking(&panel, &CPTZControlWnd::SignalOpenManualTrack);
    VistrelSim::Reset();

    // Puts the panel into the mode from outside, without a click. The setter sends no signal,
    // which is why exactly one is counted after the click.
    panel.SetManualTrack(true);
    // The mode is already on, so this click takes the way that ends it, and the refusal for cloud
    // cameras does not apply.
    panel.OnClickManualTrack();
    EXPECT_FALSE(panel.IsManualTrack());
    ASSERT_EQ(tracking.size(), 1);
    EXPECT_FALSE(tracking[0][0].toBool());

    panel.Set3DPosition(true);
    // Closing ends the mode as a click would: the button is reset and the signal is sent with
    // false.
    panel.ClosePtzWnd();
    EXPECT_FALSE(panel.Is3DPosition());
    EXPECT_FALSE(Active(Button(panel, "m_pBtn3D")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened[0][0].toBool());
    EXPECT_TRUE(LastErrors().empty()) << "ending a mode is never refused";
}

TEST_F(PTZAuxTest, OneTouchFlagsFollowTheClicksWhateverTheDeviceAnswers)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    PendraSim::SetPTZFailure("OneTouchCurise", PendraSim::kErrorNotSupported);
    Button(panel, "m_pBtnCurise")->click();
    Button(panel, "m_pBtnCurise")->click();
    Button(panel, "m_pBtnLighthouse")->click();
    // The first click was refused by the device, yet the second sends 0. The flag therefore flips
    // with each click, whatever the answer.
    EXPECT_THAT(Calls("CPTZCtrl::OneTouchCurise"), ElementsAre("11, 1", "11, 0"));
    EXPECT_THAT(Calls("CPTZCtrl::OneTouchLightHouse"), ElementsAre("11, 1"));

    CPTZControlWnd& unbound = Open(nullptr);
    // Clears the journal after the panel is opened, so the empty journal below speaks for the
    // clicks.
    Journal::Clear();
    for (const char* name : {"m_pBtnCurise", "m_pBtnLighthouse", "m_pBtnLight", "m_pBtnMenu", "m_pBtnDeicing"})
    {
        Button(unbound, name)->click();
    }
    EXPECT_THAT(Journal::Entries(), IsEmpty()) << "without a camera the buttons do nothing";
}

TEST_F(PTZAuxTest, TheMenuEndsARunningPatternAndPatrolOnlyWhenTheCameraOpensIt)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    IAbstractPTZ& state = DomeState();
    state.SetRunPattern(true);
    state.SetRunPatrol(true);
    // Both calls have to fail. The executor tries the menu command first and falls back to a
    // preset, so with only the first refused the menu would still open.
    PendraSim::SetPTZFailure("Control", PendraSim::kErrorNotSupported);
    PendraSim::SetPTZFailure("Preset", PendraSim::kErrorNotSupported);
    Button(panel, "m_pBtnMenu")->click();
    EXPECT_TRUE(state.IsRunPattern()) << "a menu the camera refused ends nothing";
    EXPECT_TRUE(state.IsRunPatrol());

    PendraSim::SetPTZFailure("Control", 0);
    PendraSim::SetPTZFailure("Preset", 0);
    // With both failures lifted the menu opens, and the two flags that survived the refusal are
    // cleared.
    Button(panel, "m_pBtnMenu")->click();
    EXPECT_FALSE(state.IsRunPattern());
    EXPECT_FALSE(state.IsRunPatrol());
}

TEST_F(PTZAuxTest, FaceSnapshotFollowsTheDeviceAndOpensTheRectangleMode)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZControlWnd& panel = Open(&camera);
    QSignalSpy opened(&panel, &CPTZControlWnd::SignalOpen3DPos);
    QPushButton* button = Button(panel, "m_pBtnManualFaceSnap");

    PendraSim::SetPTZFailure("SetManualFaceSnap", PendraSim::kErrorNotSupported);
    button->click();
    EXPECT_FALSE(Active(button)) << "a refused switch keeps the mode off";
    // The rectangle mode is announced only after the device has accepted the switch.
    EXPECT_EQ(opened.size(), 0);

    PendraSim::SetPTZFailure("SetManualFaceSnap", 0);
    button->click();
    EXPECT_TRUE(Active(button));
    button->click();
    EXPECT_FALSE(Active(button));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0][0].toBool());
    EXPECT_FALSE(opened[1][0].toBool());
    EXPECT_FALSE(panel.Is3DPosition()) << "the face snapshot is a mode of its own";
    // Called directly from the off state, the switch returns true because the device accepts it.
    EXPECT_TRUE(panel.ChangeManualFaceSnap());
}
} // namespace
} // namespace tessel::test
