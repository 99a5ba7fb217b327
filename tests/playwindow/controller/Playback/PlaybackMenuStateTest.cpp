// The camera playback controller's menu and tool-bar state through the value-to-property binder, over the
// simulated recorder: a table of own states, free and synchronized, at the slowest, normal and fastest speed,
// for a cloud camera and another; the sound action in reverse playback; the stop handler while the library
// still plays; a menu manager replaced by another or detached; the smart-search abilities, the tag entries and
// the way back from synchronized playback.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/AbstractCameraPlaybackDelegate.h"
#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"
#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <Cravel/Sim.h>
#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/MultiPairData.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/PlaybackFile.h>
#include <Rekmo/Sim.h>

#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
using namespace tessel::test;
using OxelPlayWindow::CBaseCameraPlaybackController;
using OxelPlayWindow::CPlaybackMenuManager;
using OxelPlayWindow::CPlaybackRemoteEvent;
using OxelPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;
using State = CPlaybackRemoteEvent::StateType;

// Every notification the controller has handled, in order, with the sound flag of own state 23.
class CHandled : public OxelPlayWindow::CAbstractCameraPlaybackDelegate
{
public:
    // The base gets no parent, because the fixture holds this object as a plain member and
    // destroys it itself.
    CHandled() : CAbstractCameraPlaybackDelegate(nullptr) {}
    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override
    {
        // One entry goes into both lists for each event, so an index found in m_states is also
        // valid in m_volume. The reverse playback test relies on this.
        m_states.push_back(event.GetObservableState());
        m_volume.push_back(event.IsVolumeEnable());
    }
    // Counts everything since the lists were last cleared, not just what is new since the previous
    // call.
    int Count(int state) const { return static_cast<int>(std::count(m_states.begin(), m_states.end(), state)); }

    std::vector<int> m_states;
    std::vector<bool> m_volume;
};

// A camera of a cloud device, played like the recorder's own.
class CCloudCamera : public RekmoTest::CFakeCamera
{
public:
    // The record is changed before it reaches the base, so the stored structure and the getter
    // below name the same device kind. Cloud() has to be static, as it runs before the base is
    // constructed.
    explicit CCloudCamera(const tessel::CameraStruct& record) : CFakeCamera(Cloud(record)) {}
    tessel::Device::DeviceCategory GetDeviceCategoty() const override { return tessel::Device::QUELT_DEVICE; }

private:
    static tessel::CameraStruct Cloud(tessel::CameraStruct record)
    {
        record.eDeviceCategory = tessel::Device::QUELT_DEVICE;
        return record;
    }
};

// Covers type numbers 1 to 28 without a gap, so a menu made from this list is asked for every one
// of them.
QList<Type> AllTypes()
{
    QList<Type> types;
    for (int type = 1; type <= 28; ++type)
    {
        types.append(static_cast<Type>(type));
    }
    return types;
}

// The actions whose state the table gives, with the keys bound to them (0: set through the menu only).
struct Checked
{
    Type type;
    unsigned int enabledKey;
    unsigned int visibleKey;
};
// The order is part of the contract: entry i owns the values 2*i (enabled) and 2*i+1 (visible) of
// an expected row. Pause at index 2, for example, owns values 4 and 5. An action added here needs
// a further pair in every row of the table.
const Checked kChecked[] = {
    {PlaybackMenuParam::ActionReversePlay, 1, 2},     {PlaybackMenuParam::ActionSequencePlay, 3, 4},
    {PlaybackMenuParam::ActionPause, 5, 6},           {PlaybackMenuParam::ActionStop, 7, 8},
    {PlaybackMenuParam::ActionFast, 15, 16},          {PlaybackMenuParam::ActionSlow, 17, 18},
    {PlaybackMenuParam::ActionReverseFrame, 11, 12},  {PlaybackMenuParam::ActionForwardFrame, 9, 10},
    {PlaybackMenuParam::ActionDigitalZoom, 0, 0},     {PlaybackMenuParam::ActionTemperatureDisplay, 0, 0},
    {PlaybackMenuParam::ActionPrecisePosition, 0, 0}, {PlaybackMenuParam::ActionSnapshot, 0, 0},
    {PlaybackMenuParam::ActionOtherSnapshot, 0, 0},   {PlaybackMenuParam::ActionRecord, 0, 0},
    {PlaybackMenuParam::ActionSound, 40, 0},
};

// How the library stands when the own state is handled.
enum class Condition
{
    Ready,   // files set, nothing played
    Playing, // forward
    Paused,
    Frame,
    Stopped,
};

// One case of the table. The letters are resolved for each camera and speed: "fq" under Fast gives
// disabled but visible for a recorder camera at speed 4, enabled and visible at speed 0, and
// disabled and hidden for a cloud camera at any speed.
struct Row
{
    State state;
    Condition condition;
    bool sync;
    // Enabled and visible of each checked action in kChecked's order, as pairs: "+" true, "-" false, "r" the
    // camera's reverse ability, "q" not a cloud camera, "f" / "s" Fast / Slow by the speed.
    const char* expected;
};

// Actions in columns: Reverse, Sequence, Pause, Stop, Fast, Slow, RevFrame, FwdFrame, Zoom, Temperature,
// Position, Snapshot, OtherSnapshot, Record, Sound.
const Row kRows[] = {
    {CPlaybackRemoteEvent::PLAYBACK_ABOUT_TO_START, Condition::Ready, false,
     "-r -+ -- ++ -q -q -- -+ -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_ABOUT_TO_START, Condition::Ready, true,
     "-- -+ -- ++ -q -q -- -- -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_STARTED, Condition::Playing, false, "+r -- ++ ++ fq sq -- ++ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_STARTED, Condition::Playing, true, "-- -- +- ++ f- s- -- -- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_PAUSE_ENDED, Condition::Playing, false,
     "+r -- ++ ++ fq sq -- ++ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_PAUSE_ENDED, Condition::Playing, true,
     "-- -- +- ++ f- s- -- -- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_SPEED_CHANGED, Condition::Playing, false,
     "+r -- ++ ++ fq sq -- ++ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_SPEED_CHANGED, Condition::Playing, true,
     "-- -- +- ++ f- s- -- -- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_PAUSED, Condition::Paused, false, "+r ++ -- ++ -q -q -- -+ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_PAUSED, Condition::Paused, true, "+- ++ -- ++ -- -- -- -- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_AUTO_PAUSED, Condition::Paused, false,
     "+r ++ -- ++ -q -q -- -+ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_AUTO_PAUSED, Condition::Paused, true,
     "+- +- -- ++ -- -- -- -- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_FRAME, Condition::Frame, false, "+r ++ -- ++ -q -q -- ++ ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_FRAME, Condition::Frame, true, "+- ++ -- ++ -- -- -- +- ++ ++ ++ ++ ++ ++ ++"},
    {CPlaybackRemoteEvent::PLAYBACK_STOPPED, Condition::Stopped, false, "+r ++ -- -+ -q -q -- -+ -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_STOPPED, Condition::Stopped, true, "+- ++ -- -+ -- -- -- -- -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_COMPLETE, Condition::Stopped, false,
     "+r ++ -- -+ -q -q -- -+ -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_COMPLETE, Condition::Stopped, true, "+- ++ -- -+ -- -- -- -- -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_FAILED, Condition::Stopped, false, "+r ++ -- -+ -q -q -- -+ -+ -+ -+ -+ -+ -+ -+"},
    {CPlaybackRemoteEvent::PLAYBACK_FAILED, Condition::Stopped, true, "+- ++ -- -+ -- -- -- -- -+ -+ -+ -+ -+ -+ -+"},
};

// Holds the objects one controller needs and rebuilds menu and controller through MakeReady(), so
// a single test can run many cases. PlayAt() and Bring() then move the real simulated library into
// a condition, because the handlers under test also look at the library and not just at the event
// they receive.
class PlaybackMenuStateTest : public CPlaybackWorldTest
{
protected:
    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        m_pCamera = &Camera(1, "Gate");
        // The cloud camera is a copy of the recorder's camera with an ID of its own, so both can
        // play the same files and differ in the device kind.
        tessel::CameraStruct record = m_pCamera->ToStruct();
        record.uiCameraID = 201;
        m_pCloudCamera = std::make_unique<CCloudCamera>(record);
        m_pSearch = std::make_unique<OxelPlayWindow::CSearchCameraFileController>();
        ASSERT_TRUE(m_pSearch->SearchRecordFiles(m_pCamera, At(14, 8), At(14, 12)));
        // The search answers later, so the files may be fetched only after it has stopped
        // searching.
        ASSERT_TRUE(WaitFor([&] { return !m_pSearch->IsSearching(); }));
        ASSERT_TRUE(m_pSearch->GetFiles(m_files));
        ASSERT_FALSE(m_files.empty());
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->resize(352, 288);
    }
    void TearDown() override
    {
        // The controller goes first, since it was handed plain pointers to the menu, the window,
        // the camera and the files. The search the files came from follows once nothing plays them
        // any more.
        m_pController.reset();
        m_pMenu.reset();
        m_pWindow.reset();
        m_pSearch.reset();
        m_pCloudCamera.reset();
        CPlaybackWorldTest::TearDown();
    }

    // A controller with a full menu, the camera's abilities and files: ready to play.
    void MakeReady(const tessel::ICamera& camera)
    {
        // The old controller has to be gone before the next line replaces, and thereby destroys,
        // the menu it is bound to.
        m_pController.reset();
        m_pMenu = std::make_unique<CPlaybackMenuManager>(nullptr);
        m_pMenu->CreateMenu(AllTypes());
        // The temperature display has no entry of its own; a window that offers one adds it with its type.
        m_pTemperature = new OxelGUIToolkit::CAction(m_pMenu.get());
        // The pair stores the type on the action, by which GetAction() finds it later. Without it
        // the lookup for the temperature display would have no action to return, and Shown() uses
        // the result unchecked.
        m_pTemperature->InsertPairData(QVariant(256), QVariant(int(PlaybackMenuParam::ActionTemperatureDisplay)));
        m_pMenu->AddExternalAction(m_pTemperature);
        m_pController = std::make_unique<CBaseCameraPlaybackController>(nullptr);
        // Emptied between the two controllers. Notices left from an earlier case would satisfy
        // Handled() at once, before the new controller had done anything.
        m_handled.m_states.clear();
        m_handled.m_volume.clear();
        m_pController->SetCameraPlaybackDelegate(&m_handled);
        m_pController->SetPlaybackWnd(m_pWindow.get());
        m_pController->InitCameraAbility(camera.ToStruct(), m_pWindow.get());
        m_pController->SetPlaybackMenuManager(m_pMenu.get());
        // The files come last, when delegate, window, abilities and menu are already in place, so
        // the ready state reaches a bound menu. A failed assertion leaves just this helper; the
        // calling test goes on unless it checks for the failure.
        ASSERT_TRUE(m_pController->SetPlaybackParams(&camera, m_files, false));
    }

    // Waits until the controller has handled `count` notifications of the state in all.
    bool Handled(int state, int count = 1)
    {
        // Counts are totals since MakeReady(), so a test waiting for a second start has to ask for
        // 2. The comparison is "at least", because further notices may arrive between two polls.
        return WaitFor([&] { return m_handled.Count(state) >= count; });
    }

    // Starts at nine o'clock, inside the searched span from eight to twelve. Speed 0 is the speed
    // playback starts with, so no change is requested and no change notice is awaited.
    void PlayAt(int speed)
    {
        ASSERT_TRUE(m_pController->StartSequencePlayback(At(14, 9)));
        // The speed is changed only after the start has been handled, so that the start's own menu
        // update cannot arrive after the one for the speed.
        ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_STARTED));
        if (speed != 0)
        {
            ASSERT_TRUE(m_pController->SetSpeedTo(speed));
            ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_SPEED_CHANGED));
            ASSERT_EQ(m_pController->GetPlaybackSpeed(), speed);
        }
    }

    // Every condition but Ready is reached through real playback. Ready returns early and ignores
    // the speed, so its cases at -4, 0 and 4 start out alike. A failure inside PlayAt() does not
    // end this function, which is why callers test HasFatalFailure() afterwards.
    void Bring(Condition condition, int speed)
    {
        if (condition == Condition::Ready)
        {
            return;
        }
        PlayAt(speed);
        switch (condition)
        {
        case Condition::Paused:
            ASSERT_TRUE(m_pController->Pause(true));
            ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_PAUSED));
            break;
        case Condition::Frame:
            ASSERT_TRUE(m_pController->Frame());
            ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_FRAME));
            break;
        case Condition::Stopped:
            m_pController->StopPlayback();
            ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_STOPPED));
            break;
        // Playing needs no further step, as PlayAt() has already brought it about.
        default:
            break;
        }
    }

    // The values a row gives for this case, in kChecked's order.
    static std::vector<bool> Expected(const char* text, bool reverseAbility, bool cloud, int speed)
    {
        std::vector<bool> values;
        // Each sign or letter yields one value and the spaces yield none: "-r -+" gives false, the
        // reverse ability, false, true.
        for (const char* c = text; *c != '\0'; ++c)
        {
            switch (*c)
            {
            case '+':
                values.push_back(true);
                break;
            case '-':
                values.push_back(false);
                break;
            case 'r':
                values.push_back(reverseAbility);
                break;
            case 'q':
                values.push_back(!cloud);
                break;
            case 'f':
                // A cloud playback never gets Fast or Slow back from a speed change.
                values.push_back(!cloud && speed != 4);
                break;
            case 's':
                // The counterpart of Fast: at -4 Slow is off and Fast on, at 4 it is the other way
                // round, and at 0 a recorder camera has both.
                values.push_back(!cloud && speed != -4);
                break;
            default:
                break;
            }
        }
        return values;
    }

    // Writes two signs and a blank for each checked action, the blank after the last one included.
    // The expected text in the table test is put together in exactly this form, so the two can be
    // compared as strings.
    std::string Shown() const
    {
        std::ostringstream out;
        for (const Checked& checked : kChecked)
        {
            const QAction* action = m_pMenu->GetAction(checked.type);
            out << (action->isEnabled() ? '+' : '-') << (action->isVisible() ? '+' : '-') << ' ';
        }
        return out.str();
    }

    // Belongs to the base fixture's world, unlike the cloud camera, which is owned here.
    RekmoTest::CFakeCamera* m_pCamera = nullptr;
    std::unique_ptr<CCloudCamera> m_pCloudCamera;
    std::unique_ptr<OxelPlayWindow::CSearchCameraFileController> m_pSearch;
    std::vector<Rekmo::CPlaybackFile*> m_files;
    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<CPlaybackMenuManager> m_pMenu;
    OxelGUIToolkit::CAction* m_pTemperature = nullptr;
    CHandled m_handled;
    std::unique_ptr<CBaseCameraPlaybackController> m_pController;
};

// Runs 20 rows with 3 speeds and 2 kinds of camera, 120 cases in all, each on a fresh menu and
// controller. The trace message names the case, since one assertion serves them all.
TEST_F(PlaybackMenuStateTest, EachOwnStateSetsTheActionsThroughTheBinder)
{
    for (const bool cloud : {false, true})
    {
        for (const Row& row : kRows)
        {
            for (const int speed : {-4, 0, 4})
            {
                SCOPED_TRACE(::testing::Message() << "state " << row.state << (row.sync ? " synchronized" : " free")
                                                  << " speed " << speed << (cloud ? " cloud" : ""));
                const tessel::ICamera& camera = cloud ? *m_pCloudCamera : *m_pCamera;
                MakeReady(camera);
                // Set before playback starts, so the whole way into the condition is already
                // handled as synchronized.
                if (row.sync)
                {
                    m_pController->Synchronize(true);
                }
                Bring(row.condition, speed);
                // An assertion that fails in MakeReady() or Bring() only leaves that helper.
                // Without this check the case would go on with a controller in the wrong condition
                // and report misleading differences.
                if (HasFatalFailure())
                {
                    return;
                }
                // Handed over directly instead of through the library, so the result can be read
                // as soon as the call returns. It also lets states such as complete or failed be
                // tested on a library that was simply stopped.
                m_pController->OnPlaybackEvent(CPlaybackRemoteEvent(row.state));

                // The reverse ability is asked of the controller, so the table holds whether or
                // not the simulated camera can play in reverse.
                const std::vector<bool> expected =
                    Expected(row.expected, m_pController->IsSupportReversePlayback(), cloud, speed);
                // Fifteen actions need thirty values. A row with a sign too few or too many stops
                // here, before the loops below read past its end or compare shifted columns.
                ASSERT_EQ(expected.size(), 2 * std::size(kChecked));
                // A hidden action reads as disabled (Qt's rule); its key keeps the value given.
                std::ostringstream wanted;
                for (size_t i = 0; i < expected.size(); i += 2)
                {
                    // Folds the pair as Qt does: Pause in synchronized playing is "+-" in the
                    // table and so reads "--" on the action, while key 5 below is still expected
                    // to be true.
                    wanted << (expected[i] && expected[i + 1] ? '+' : '-') << (expected[i + 1] ? '+' : '-') << ' ';
                }
                EXPECT_EQ(Shown(), wanted.str());
                // The bound keys hold what the actions show.
                for (size_t i = 0; i < std::size(kChecked); ++i)
                {
                    const Checked& checked = kChecked[i];
                    if (checked.enabledKey != 0)
                    {
                        // Compared with the table's value as it stands, not with the folded one,
                        // because a key does not depend on whether its action is visible.
                        EXPECT_EQ(m_pController->GetMappedValue(checked.enabledKey).toBool(), expected[2 * i])
                            << "key " << checked.enabledKey;
                    }
                    if (checked.visibleKey != 0)
                    {
                        EXPECT_EQ(m_pController->GetMappedValue(checked.visibleKey).toBool(), expected[2 * i + 1])
                            << "key " << checked.visibleKey;
                    }
                }
                // Sound is the entry at index 14, so its enabled value is number 28. This index
                // has to follow if the order of kChecked changes.
                EXPECT_EQ(m_pController->IsSoundEnable(), expected[2 * 14]);
                // Ends the playback of this case before the next MakeReady() destroys the
                // controller.
                m_pController->StopPlayback();
            }
        }
    }
}
} // namespace

namespace
{
// Takes a snapshot of keys 1 to 42, so a test can show that a step changed nothing, or just
// certain keys, by comparing two maps.
std::map<unsigned int, QVariant> Keys(const CBaseCameraPlaybackController& controller)
{
    std::map<unsigned int, QVariant> values;
    for (unsigned int key = 1; key <= 42; ++key)
    {
        values[key] = controller.GetMappedValue(key);
    }
    return values;
}

TEST_F(PlaybackMenuStateTest, ReversePlaybackTakesTheSoundAwayAndSaysSo)
{
    // The test first makes sure that sound is offered in forward playback; otherwise finding it
    // disabled later would prove nothing.
    MakeReady(*m_pCamera);
    PlayAt(0);
    QAction* sound = m_pMenu->GetAction(PlaybackMenuParam::ActionSound);
    ASSERT_TRUE(sound->isEnabled());
    ASSERT_TRUE(m_pController->IsSoundEnable());
    ASSERT_FALSE(m_handled.m_volume.empty());
    std::vector<bool> notices;
    // Declared after the list, so it is destroyed first and its connection ends while the list
    // still exists.
    QObject receiver;
    QObject::connect(m_pController.get(), &CBaseCameraPlaybackController::SignalPlaybackEvent, &receiver,
                     [&](const CPlaybackRemoteEvent& event)
                     {
                         if (event.GetObservableState() == CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED)
                         {
                             notices.push_back(event.IsVolumeEnable());
                         }
                     });

    ASSERT_TRUE(m_pController->StartReversePlayback(m_pController->GetOSDTime(), false));
    // The start of the forward playback was the first, so the reverse one is the second notice of
    // this state.
    ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_STARTED, 2));
    ASSERT_TRUE(m_pController->IsReversePlayback());
    EXPECT_FALSE(sound->isEnabled());
    EXPECT_FALSE(m_pController->IsSoundEnable());
    // Each start of the reverse playback says so; the controller's own handling passes it to the delegate.
    ASSERT_FALSE(notices.empty());
    EXPECT_THAT(notices, ::testing::Each(false));
    // Searches from the back for the latest sound notice, since the forward start may have left
    // earlier ones with the flag set.
    const auto last23 = std::find(m_handled.m_states.rbegin(), m_handled.m_states.rend(), 23);
    ASSERT_NE(last23, m_handled.m_states.rend());
    // Turns the reverse position into an index: with five entries and the match at index 3, rend()
    // minus the iterator is 4, and one less gives 3.
    EXPECT_FALSE(m_handled.m_volume[m_handled.m_states.rend() - last23 - 1]);
    // Reverse single frames are offered, forward ones not.
    EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionReverseFrame)->isEnabled());
    EXPECT_FALSE(m_pMenu->GetAction(PlaybackMenuParam::ActionForwardFrame)->isVisible());

    // Forward again: the sound comes back.
    ASSERT_TRUE(m_pController->StartSequencePlayback(m_pController->GetOSDTime()));
    ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_STARTED, 3));
    EXPECT_TRUE(sound->isEnabled());
    // The latest notice has to announce the sound again; the earlier ones in the list still say
    // false.
    EXPECT_TRUE(notices.back());
}

TEST_F(PlaybackMenuStateTest, TheStopHandlerWaitsForTheLibraryToStop)
{
    MakeReady(*m_pCamera);
    PlayAt(0);
    // Keys and actions are both recorded while the library plays, to be compared after a stop
    // notice that does not match it.
    const std::map<unsigned int, QVariant> playing = Keys(*m_pController);
    const std::string shown = Shown();
    // A stop notice that the library contradicts changes nothing.
    m_pController->OnPlaybackEvent(CPlaybackRemoteEvent(CPlaybackRemoteEvent::PLAYBACK_STOPPED));
    EXPECT_EQ(Keys(*m_pController), playing);
    EXPECT_EQ(Shown(), shown);
    // Qt's own painting of the window is still switched off, as it is during playback.
    EXPECT_FALSE(m_pWindow->updatesEnabled());

    // Another menu manager while playing: the init handler rewrites only keys 1 to 4 and the new menu.
    CPlaybackMenuManager other(nullptr);
    // This menu lives on the stack and is destroyed before the controller, so the test has to
    // detach it at its end.
    other.CreateMenu(AllTypes());
    m_pController->SetPlaybackMenuManager(&other);
    std::map<unsigned int, QVariant> now = Keys(*m_pController);
    // These four values are those of the "-r -+" at the head of the free about-to-start row:
    // Reverse disabled and visible by ability, Sequence disabled but visible.
    EXPECT_FALSE(now[1].toBool());
    EXPECT_FALSE(now[3].toBool());
    EXPECT_TRUE(now[4].toBool());
    EXPECT_EQ(now[2].toBool(), m_pController->IsSupportReversePlayback());
    for (unsigned int key = 5; key <= 42; ++key)
    {
        EXPECT_EQ(now[key], playing.at(key)) << "key " << key;
    }
    // The new menu shows the keys' values, and the old one no longer follows them.
    EXPECT_TRUE(other.GetAction(PlaybackMenuParam::ActionPause)->isEnabled());
    EXPECT_TRUE(other.GetAction(PlaybackMenuParam::ActionPause)->isVisible());
    EXPECT_FALSE(other.GetAction(PlaybackMenuParam::ActionDownload)->isEnabled());
    // Pausing hides Pause. The new menu follows at once, whereas the old one still shows the
    // action as it was when it was replaced.
    ASSERT_TRUE(m_pController->Pause(true));
    EXPECT_FALSE(other.GetAction(PlaybackMenuParam::ActionPause)->isVisible());
    EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionPause)->isVisible());
    // Detached before "other" goes out of scope, since the controller lives on until TearDown.
    m_pController->SetPlaybackMenuManager(nullptr);
}

TEST_F(PlaybackMenuStateTest, TheSameMenuManagerTwiceIsBoundOnce)
{
    MakeReady(*m_pCamera);
    int inits = 0;
    QObject receiver;
    QObject::connect(m_pController.get(), &CBaseCameraPlaybackController::SignalInitPlayState, &receiver,
                     [&] { ++inits; });
    // Setting the manager that is already bound must not run the init handler. That handler would
    // send the signal counted here and set key 3 to false, so Sequence Play being enabled is a
    // second sign that it did not run.
    m_pController->SetPlaybackMenuManager(m_pMenu.get());
    EXPECT_EQ(inits, 0);
    EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionSequencePlay)->isEnabled());
}

// Goes through three cases: no submenu at all, a submenu without entries, and one with a single
// entry. Just the last one enables the action, and only while something plays.
TEST_F(PlaybackMenuStateTest, SwitchChannelNeedsAChannelToSwitchTo)
{
    MakeReady(*m_pCamera);
    QAction* switchChannel = m_pMenu->GetAction(PlaybackMenuParam::ActionSwitchChannel);
    PlayAt(0);
    EXPECT_FALSE(switchChannel->isEnabled());
    m_pController->StopPlayback();

    QMenu channels;
    switchChannel->setMenu(&channels);
    // Started directly, as the action is expected to be up to date when the start returns, without
    // waiting for a notice.
    ASSERT_TRUE(m_pController->StartSequencePlayback(At(14, 9)));
    EXPECT_FALSE(switchChannel->isEnabled()) << "an empty list of channels";
    m_pController->StopPlayback();
    // The entry is added while playback is stopped; the following start is what looks at the
    // submenu again.
    channels.addAction(QStringLiteral("Channel 2"));
    ASSERT_TRUE(m_pController->StartSequencePlayback(At(14, 9)));
    EXPECT_TRUE(switchChannel->isEnabled());
    m_pController->StopPlayback();
    EXPECT_FALSE(switchChannel->isEnabled());
    // The submenu is a local object and the action outlives it, so the link is taken away before
    // the submenu is destroyed.
    switchChannel->setMenu(nullptr);
}

TEST_F(PlaybackMenuStateTest, TheKeysGoOnWithoutTheMenuManager)
{
    MakeReady(*m_pCamera);
    // The menu is destroyed without telling the controller, which must then neither use it nor
    // stop keeping its keys.
    m_pMenu.reset();
    PlayAt(4);
    // At the fastest speed the keys hold what the table gives for a free recorder camera: Pause
    // and Slow enabled, Fast disabled.
    EXPECT_TRUE(m_pController->GetMappedValue(5).toBool());
    EXPECT_FALSE(m_pController->GetMappedValue(15).toBool());
    EXPECT_TRUE(m_pController->GetMappedValue(17).toBool());
    // Sound is offered only in a menu.
    EXPECT_FALSE(m_pController->IsSoundEnable());
    m_pController->StopPlayback();
    // Stop is disabled again, so the stop handling also ran through without a menu.
    EXPECT_FALSE(m_pController->GetMappedValue(7).toBool());
    EXPECT_FALSE(m_pController->IsSoundEnable());
}
} // namespace

namespace
{
TEST_F(PlaybackMenuStateTest, ACloudCameraOffersNoDownload)
{
    for (const bool cloud : {false, true})
    {
        SCOPED_TRACE(cloud ? "cloud" : "recorder");
        MakeReady(cloud ? static_cast<const tessel::ICamera&>(*m_pCloudCamera) : *m_pCamera);
        QAction* download = m_pMenu->GetAction(PlaybackMenuParam::ActionDownload);
        EXPECT_EQ(download->isVisible(), !cloud);
        // Shown by force, so that the tool bar update has something to undo: it must hide the
        // entry again for the cloud camera and leave it visible for the recorder's.
        download->setVisible(true);
        m_pController->UpdataToolBar();
        EXPECT_EQ(download->isVisible(), !cloud);
    }
}

// The argument selects the source: 1 expands, 0 does not, and -1 takes the state from the camera.
// The text names the view a click would lead to, so an expanded picture offers "Original View".
TEST_F(PlaybackMenuStateTest, TheWideAngleViewFollowsTheStateOrTheCamera)
{
    MakeReady(*m_pCamera);
    QAction* expand = m_pMenu->GetAction(PlaybackMenuParam::ActionKestrovaExpand);
    std::vector<bool> changes;
    QObject receiver;
    QObject::connect(m_pController.get(), &CBaseCameraPlaybackController::SignalKestrovaStateChanged, &receiver,
                     [&](bool expanded) { changes.push_back(expanded); });
    m_pController->SetKestrovaMenuState(1);
    EXPECT_EQ(expand->text(), QStringLiteral("Original View"));
    m_pController->SetKestrovaMenuState(0);
    EXPECT_EQ(expand->text(), QStringLiteral("Panoramic View"));
    EXPECT_THAT(changes, ::testing::ElementsAre(true, false));

    // From the camera: the facade knows no such camera here, so the view is not expanded; nothing is announced.
    m_pController->SetKestrovaMenuState(1);
    // Drops the announcement made by the line before, so the empty list below speaks for the call
    // with -1 alone.
    changes.clear();
    m_pController->SetKestrovaMenuState(-1);
    EXPECT_FALSE(m_pController->IsKestrovaExpand());
    EXPECT_EQ(expand->text(), QStringLiteral("Panoramic View"));
    EXPECT_TRUE(changes.empty());

    // Without a menu manager nothing happens.
    m_pController->SetPlaybackMenuManager(nullptr);
    // The action keeps the text it had when it was detached, although 1 would have changed it to
    // "Original View".
    m_pController->SetKestrovaMenuState(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(expand->text(), QStringLiteral("Panoramic View"));
}
} // namespace

namespace
{
// One description of the device and the abilities expected from it. The cases vary one ability at
// a time, so an ability read from the wrong place shows up as a wrong flag.
struct SearchAbilityCase
{
    const char* entry;
    bool dynamic;
    bool traversePlane;
    bool intrusion;
};

TEST_F(PlaybackMenuStateTest, TheSmartSearchAbilitiesHoldOnlyWhilePlaying)
{
    // Runs on every way out, a failed assertion included, so the altered device entry does not
    // reach other tests.
    CScopeGuard resetCravel([] { CravelSim::Reset(); });
    const SearchAbilityCase cases[] = {
        {"{}", false, false, false},
        {R"({"dynamicAnalysis": true})", true, false, false},
        {R"({"record": {"traversePlane": {"support": true}}})", false, true, false},
        {R"({"record": {"intrusion": {"support": true}}})", false, false, true},
    };
    for (const SearchAbilityCase& test : cases)
    {
        SCOPED_TRACE(test.entry);
        // Has to be set before MakeReady(), because the controller asks for the camera's abilities
        // there.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, test.entry));
        MakeReady(*m_pCamera);
        // The abilities are already known at this point. This separates them from the keys checked
        // next, which stay false until playback begins.
        ASSERT_EQ(m_pController->IsSupportDynamic(), test.dynamic);
        ASSERT_EQ(m_pController->IsSupportTraversePlane(), test.traversePlane);
        ASSERT_EQ(m_pController->IsSupportIntrusion(), test.intrusion);
        // Ready: none is offered yet, whatever the camera can do.
        for (const unsigned int key : {19U, 25U, 30U})
        {
            EXPECT_EQ(m_pController->GetMappedValue(key), QVariant(false)) << "ready, key " << key;
        }
        PlayAt(0);
        // Key 19 follows the dynamic analysis, 25 the plane and 30 the intrusion ability. With the
        // first case all three stay false even while playing.
        EXPECT_EQ(m_pController->GetMappedValue(19), QVariant(test.dynamic));
        EXPECT_EQ(m_pController->GetMappedValue(25), QVariant(test.traversePlane));
        EXPECT_EQ(m_pController->GetMappedValue(30), QVariant(test.intrusion));
        m_pController->StopPlayback();
        // The keys are read after the stop notice has been handled, since its handler takes part
        // in setting them.
        ASSERT_TRUE(Handled(CPlaybackRemoteEvent::PLAYBACK_STOPPED));
        for (const unsigned int key : {19U, 25U, 30U})
        {
            EXPECT_EQ(m_pController->GetMappedValue(key), QVariant(false)) << "stopped, key " << key;
        }
    }
}

TEST_F(PlaybackMenuStateTest, TagsAreAddedWhilePlayingExceptIntoContinuousFilesStreamedFromNetworkStorage)
{
    // Kind 0 plays the files found in SetUp, while kind 4 needs a new search, as the kind is fixed
    // when the files are found.
    for (const int kind : {0, 4})
    {
        SCOPED_TRACE(::testing::Message() << "file kind " << kind);
        if (kind != 0)
        {
            // The recorder keeps network-storage files: search them again.
            RekmoSim::SetRecordFileKind(kind);
            // Lets go of the pointers from the earlier search before a new one is started.
            m_files.clear();
            ASSERT_TRUE(m_pSearch->SearchRecordFiles(m_pCamera, At(14, 8), At(14, 12)));
            ASSERT_TRUE(WaitFor([&] { return !m_pSearch->IsSearching(); }));
            ASSERT_TRUE(m_pSearch->GetFiles(m_files));
            ASSERT_FALSE(m_files.empty());
            // Makes sure the simulator really delivered the other kind; otherwise the second pass
            // would repeat the first under another name.
            ASSERT_EQ(m_files.front()->GetFileKind(), kind);
        }
        MakeReady(*m_pCamera);
        QAction* quick = m_pMenu->GetAction(PlaybackMenuParam::ActionQuickAddTag);
        QAction* custom = m_pMenu->GetAction(PlaybackMenuParam::ActionCustomAddTag);
        EXPECT_FALSE(quick->isEnabled()) << "nothing plays yet";
        EXPECT_FALSE(custom->isEnabled());
        // Showing and editing tags does not depend on playback or on the kind of file, so these
        // two entries stay enabled throughout, unlike the two that add a tag.
        EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionTagControl)->isEnabled());
        EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionEditTag)->isEnabled());

        PlayAt(0);
        // The rule depends on the file being played, so there must be one before the entries are
        // judged.
        ASSERT_NE(m_pController->GetPlayback()->GetCurPlayFile(), nullptr);
        EXPECT_EQ(quick->isEnabled(), kind != 4);
        EXPECT_EQ(custom->isEnabled(), kind != 4);
        EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionTagControl)->isEnabled());
        EXPECT_TRUE(m_pMenu->GetAction(PlaybackMenuParam::ActionEditTag)->isEnabled());
        m_pController->StopPlayback();
        EXPECT_FALSE(quick->isEnabled());
    }
}

// Compares the state before synchronizing with the state after leaving it again, for keys and
// actions alike. The condition of the library does not change in between, so leaving has to work
// out the free state from it.
TEST_F(PlaybackMenuStateTest, LeavingSynchronizedPlaybackBringsBackTheFreeStateOfTheCondition)
{
    for (const Condition condition : {Condition::Ready, Condition::Playing, Condition::Paused, Condition::Frame})
    {
        SCOPED_TRACE(static_cast<int>(condition));
        MakeReady(*m_pCamera);
        // The condition is reached in free playback, and synchronizing comes afterwards, the
        // reverse of the order in the table test.
        Bring(condition, 0);
        if (HasFatalFailure())
        {
            return;
        }
        const std::map<unsigned int, QVariant> free = Keys(*m_pController);
        const std::string shown = Shown();
        QAction* fishEye = m_pMenu->GetAction(PlaybackMenuParam::ActionFishEyeExpansion);

        m_pController->Synchronize(true);
        EXPECT_FALSE(m_pMenu->GetAction(PlaybackMenuParam::ActionReversePlay)->isVisible());
        EXPECT_FALSE(m_pMenu->GetAction(PlaybackMenuParam::ActionPause)->isVisible());
        EXPECT_FALSE(m_pMenu->GetAction(PlaybackMenuParam::ActionForwardFrame)->isVisible());
        EXPECT_FALSE(fishEye->isEnabled());
        // Synchronizing during playback, a pause or a single frame hides Sequence Play; before any
        // playback it stays. The table's paused rows show it visible because there the pause is
        // handled after synchronizing.
        EXPECT_EQ(m_pMenu->GetAction(PlaybackMenuParam::ActionSequencePlay)->isVisible(),
                  condition == Condition::Ready);

        m_pController->Synchronize(false);
        EXPECT_EQ(Keys(*m_pController), free);
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(fishEye->isEnabled());
        m_pController->StopPlayback();
    }
}

TEST_F(PlaybackMenuStateTest, AReplacedOrDetachedMenuManagerFollowsNoneOfTheKeys)
{
    // Pairs each action property with the key that drives it. The property names are Qt's own, so
    // one loop can write and read enabled and visible alike.
    const struct
    {
        Type type;
        unsigned int key;
        const char* property;
    } bound[] = {
        {PlaybackMenuParam::ActionReversePlay, 1, "enabled"},
        {PlaybackMenuParam::ActionReversePlay, 2, "visible"},
        {PlaybackMenuParam::ActionSequencePlay, 3, "enabled"},
        {PlaybackMenuParam::ActionSequencePlay, 4, "visible"},
        {PlaybackMenuParam::ActionPause, 5, "enabled"},
        {PlaybackMenuParam::ActionPause, 6, "visible"},
        {PlaybackMenuParam::ActionStop, 7, "enabled"},
        {PlaybackMenuParam::ActionStop, 8, "visible"},
        {PlaybackMenuParam::ActionForwardFrame, 9, "enabled"},
        {PlaybackMenuParam::ActionForwardFrame, 10, "visible"},
        {PlaybackMenuParam::ActionReverseFrame, 11, "enabled"},
        {PlaybackMenuParam::ActionReverseFrame, 12, "visible"},
        {PlaybackMenuParam::ActionFast, 15, "enabled"},
        {PlaybackMenuParam::ActionFast, 16, "visible"},
        {PlaybackMenuParam::ActionSlow, 17, "enabled"},
        {PlaybackMenuParam::ActionSlow, 18, "visible"},
        {PlaybackMenuParam::ActionSound, 40, "enabled"},
        {PlaybackMenuParam::ActionTemperatureDisplay, 41, "enabled"},
        {PlaybackMenuParam::ActionTemperatureDisplay, 42, "visible"},
    };
    for (const bool replaced : {true, false})
    {
        SCOPED_TRACE(replaced ? "replaced" : "detached");
        MakeReady(*m_pCamera);
        CPlaybackMenuManager other(nullptr);
        other.CreateMenu(AllTypes());
        // The second menu needs a temperature action of its own, or the lookup in the loop would
        // find none and the test would stop there.
        auto* otherTemperature = new OxelGUIToolkit::CAction(&other);
        otherTemperature->InsertPairData(QVariant(256), QVariant(int(PlaybackMenuParam::ActionTemperatureDisplay)));
        other.AddExternalAction(otherTemperature);
        // In both passes the first menu loses its binding. With nullptr the second menu was never
        // bound, so it serves as a further one that must not move.
        m_pController->SetPlaybackMenuManager(replaced ? &other : nullptr);

        for (const auto& item : bound)
        {
            SCOPED_TRACE(::testing::Message() << "key " << item.key);
            QAction* old = m_pMenu->GetAction(item.type);
            QAction* now = other.GetAction(item.type);
            ASSERT_NE(old, nullptr);
            ASSERT_NE(now, nullptr);
            // Visible first, so that an enabled state can be read.
            old->setVisible(true);
            now->setVisible(true);
            // Whatever the key held before, this order includes a change to false and a change
            // back to true.
            for (const bool value : {true, false, true})
            {
                // Both actions get the opposite value first, so one that follows the key is bound
                // to flip and one that does not keeps it. With true for key 1, both start
                // disabled; after the write the new action is enabled and the old one still
                // disabled.
                old->setProperty(item.property, !value);
                now->setProperty(item.property, !value);
                m_pController->SetMappedValue(item.key, value);
                EXPECT_EQ(now->property(item.property).toBool(), replaced ? value : !value);
                EXPECT_EQ(old->property(item.property).toBool(), !value) << "the old manager's action still follows";
            }
        }
        // The second menu ends with this pass, while the controller lives until the next
        // MakeReady() or TearDown.
        m_pController->SetPlaybackMenuManager(nullptr);
    }
}
} // namespace

namespace
{
// What a subclass, as a plug-in may write, reaches of the controller.
struct CSubclassProbe : CBaseCameraPlaybackController
{
    // Usable only if all three handlers can be named from within this subclass; otherwise the
    // overload drops out quietly and the variadic one is taken. It has to be a template, since an
    // inaccessible name is tolerated only when it depends on a template parameter.
    template <class P>
    static auto ReachesHandlers(int)
        -> decltype(&P::UpdateInitState, &P::UpdateStopState, &P::UpdatePlaySpeedState, std::true_type());
    template <class P> static std::false_type ReachesHandlers(...);
    // Asks the same way for a member that subclasses may use. P must be the probe itself, because
    // a pointer to a protected member can be formed only through the derived class.
    template <class P> static auto ReachesCloudFlag(int) -> decltype(&P::IsQueltPlayback, std::true_type());
    template <class P> static std::false_type ReachesCloudFlag(...);
};

// Nothing is called and no controller is made: the compiler picks the overload inside decltype,
// and the test reads the resulting constant. The literal 0 matches int better than the ellipsis,
// so the first overload wins whenever it is usable.
TEST(PlaybackMenuStateHandlers, OnlyTheControllerItselfRewritesTheMenuStates)
{
    EXPECT_FALSE(decltype(CSubclassProbe::ReachesHandlers<CSubclassProbe>(0))::value);
    // The positive case also shows that the probe works: if it answered false to everything, the
    // check above would pass without meaning anything.
    EXPECT_TRUE(decltype(CSubclassProbe::ReachesCloudFlag<CSubclassProbe>(0))::value);
}
} // namespace
