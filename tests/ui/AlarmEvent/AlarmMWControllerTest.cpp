// The alarm windows' multi-window controller over real play windows of the simulated live-view world: the first
// division, layout passes with a selected or maximised window, the re-entrant selection, refused divisions, the
// free-form division and the custom divisions an operator edits while windows play.

#include "ui/AlarmEvent/AlarmMWController.h"

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using OxelGUIToolkit::struSplitTypeData;
using SplitType = struSplitTypeData::SplitType;
using Log = std::vector<std::string>;

// Has to equal the key 401 in the maps given to WriteCustom(): the file names a custom division by
// its key, the controller by this enum value.
constexpr SplitType kCustom = static_cast<SplitType>(401);
// Notices() compares the whole text, leading space and colon included, so a reworded message makes
// the count 0.
const char kTooFew[] = " : Play window count is not enough for this custom window division.";

// One path for writing, reloading and reading back. OnCustomLayoutConfigChanged() is given neither
// a path nor a layout, so a test has to store the new layouts here before it reports a change.
QString CustomFile()
{
    return OxelGUIToolkit::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
}

// The map is the complete set of the operator's divisions; leaving out a key is how the tests
// delete one. A failed ASSERT returns from this helper alone, so the calling test runs on, marked
// as failed.
void WriteCustom(const QMap<int, struSplitTypeData::Layout>& layouts)
{
    ASSERT_TRUE(OxelGUIToolkit::WriteCustomLayouts(CustomFile(), layouts));
}

// m_windows owns the play windows and m_set lists the same ones as plain pointers in index order.
// The windows are also children of m_pArea, so they have to be deleted before it; otherwise Qt
// would delete them as children and the unique_ptr a second time.
class AlarmMWControllerTest : public CLiveViewWorldTest
{
protected:
    void SetUp() override
    {
        CLiveViewWorldTest::SetUp();
        // A failed ASSERT in the base SetUp() returns only from there, so the failure has to be
        // asked for before anything is built on a half-made world.
        if (HasFatalFailure())
        {
            return;
        }
        m_pArea = std::make_unique<QWidget>();
        // The geometry checks are worked out from this size: half of it is 400 by 300, and a third
        // of the width is 800 / 3 = 266 whole pixels.
        m_pArea->resize(800, 600);
        m_pLayoutMgr = std::make_unique<OxelGUIToolkit::CWidgetLayoutMgr>();
    }

    void TearDown() override
    {
        // Forget() leaves a new layout manager behind, which is why that is reset as well. The
        // base class comes last because the windows were made with its m_plugin.
        Forget();
        m_pLayoutMgr.reset();
        m_pArea.reset();
        CLiveViewWorldTest::TearDown();
    }

    // Controller and windows gone, a fresh layout manager.
    void Forget()
    {
        for (CStreamPlayWindow* window : m_set)
        {
            // The streams end while the controller and the other windows still exist. Then the
            // controller goes before the windows it was given, and m_set before m_windows, which
            // owns what m_set points to.
            window->StopLiveView();
        }
        m_pController.reset();
        m_set.clear();
        m_windows.clear();
        // A used manager keeps its division, and the next SetPlayWindows() could start from it.
        // The log is emptied last, so signals sent during the teardown do not reach the next
        // round.
        m_pLayoutMgr = std::make_unique<OxelGUIToolkit::CWidgetLayoutMgr>();
        m_log.clear();
    }

    // Windows with indexes 0 to count - 1, a controller over them and a record of its signals.
    void Make(int count,
              QVector<SplitType> supported = {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4,
                                              struSplitTypeData::SPLIT_9, struSplitTypeData::SPLIT_2},
              int hint = 0, bool install = true)
    {
        for (int i = 0; i < count; ++i)
        {
            QList<CLiveViewMenuMgr::LiveViewActionType> live;
            QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
            m_windows.push_back(std::make_unique<CStreamPlayWindow>(live, playback, &m_plugin, nullptr, m_pArea.get()));
            // Index and position in m_set are the same number, so "stream 3" in the log can be
            // read as Window(3).
            m_windows.back()->m_iWindowIndex = i;
            m_set.append(m_windows.back().get());
        }
        m_pController =
            std::make_unique<Tessel::CAlarmMWController>(m_pArea.get(), m_pArea.get(), m_pLayoutMgr.get(), supported);
        m_pController->setParent(nullptr); // the test deletes it
        Tessel::CAlarmMWController* controller = m_pController.get();
        // The controller is both sender and context, so these connections end with it. The four
        // signals share one log, which lets a test check the order between different signals and
        // not just their number.
        QObject::connect(controller, &Tessel::CAlarmMWController::SignalUpdateSoundState, controller,
                         [this] { m_log.push_back("sound"); });
        QObject::connect(controller, &Tessel::CAlarmMWController::SignalUpdateGroupSelectState, controller,
                         [this](unsigned int id) { m_log.push_back("group " + std::to_string(id)); });
        QObject::connect(controller, &Tessel::CAlarmMWController::SignalUpdateAlarmInfo, controller,
                         [this] { m_log.push_back("info"); });
        QObject::connect(controller, &Tessel::CAlarmMWController::SignalUpdatePlayWindowStreamType, controller,
                         [this](int index) { m_log.push_back("stream " + std::to_string(index)); });
        // The hint has to be there before the windows come, because SetPlayWindows() picks the
        // first division.
        m_pController->SetPlayWndCount(hint);
        if (install)
        {
            m_pController->SetPlayWindows(m_set);
        }
        m_log.clear();
    }

    CStreamPlayWindow* Window(int i) const { return m_set.at(i); }

    int Visible() const
    {
        int visible = 0;
        for (CStreamPlayWindow* window : m_set)
        {
            // The fixture does not show the area, and isVisible() is false under a hidden
            // ancestor. isVisibleTo() tells whether the window would appear if the area were
            // shown.
            visible += window->isVisibleTo(m_pArea.get()) ? 1 : 0;
        }
        return visible;
    }

    // A preview object alone does not count: it must also be running and have a camera. The null
    // test comes first because the other two calls go through the pointer.
    static bool Previewing(CStreamPlayWindow* window)
    {
        const Pendra::CPreviewICamera* preview = window->m_pLiveViewController->m_pPreview;
        return preview != nullptr && preview->IsPreview() && preview->GetPreviewCamera() != nullptr;
    }

    // The camera has to be added with AddCamera() first. A true result of StartLiveView() is not
    // yet taken for a running picture, so the helper waits until Previewing() sees one.
    void Play(int i, unsigned int cameraID)
    {
        ASSERT_TRUE(Window(i)->StartLiveView(cameraID, Pendra::CBasePreview::STREAM_CAMERA));
        ASSERT_TRUE(WaitFor([&] { return Previewing(Window(i)); }));
    }

    // Notices add up during a test: a count that stays at 1 after a second action means that
    // action raised no further one.
    static int Notices(const QString& text)
    {
        int count = 0;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            count += notice.kind == VistrelSim::NoticeKind::Notice && notice.text == text ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<QWidget> m_pArea;
    std::unique_ptr<OxelGUIToolkit::CWidgetLayoutMgr> m_pLayoutMgr;
    std::vector<std::unique_ptr<CStreamPlayWindow>> m_windows;
    QVector<CStreamPlayWindow*> m_set;
    std::unique_ptr<Tessel::CAlarmMWController> m_pController;
    Log m_log;
};

TEST_F(AlarmMWControllerTest, TheFirstDivisionFollowsTheCountHintAndTheManagersDivision)
{
    struct Case
    {
        SplitType before; // the manager's division before the windows come; 0 for a fresh manager
        int hint;
        SplitType expected;
    };
    // Row by row: a new manager follows the hint, even to two windows, which the supported list
    // does not hold; without a hint it shows four. A supported division already in the manager
    // beats the hint, so one stays one. Nine is not supported here and gives way to four.
    for (const Case& c : {Case{struSplitTypeData::SPLIT_NONE, 2, struSplitTypeData::SPLIT_2},
                          Case{struSplitTypeData::SPLIT_NONE, 0, struSplitTypeData::SPLIT_4},
                          Case{struSplitTypeData::SPLIT_1, 2, struSplitTypeData::SPLIT_1},
                          Case{struSplitTypeData::SPLIT_9, 0, struSplitTypeData::SPLIT_4}})
    {
        Forget();
        if (c.before != struSplitTypeData::SPLIT_NONE)
        {
            // Initialising over a foreign widget without windows leaves just a division in the
            // manager, as an earlier user of it would.
            QWidget other;
            QList<QWidget*> none;
            ASSERT_TRUE(m_pLayoutMgr->Init({}, &other, none, c.before));
        }
        Make(4, {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4}, c.hint);
        EXPECT_EQ(m_pController->GetCurrentSplitType(), c.expected) << int(c.before) << " hint " << c.hint;
        EXPECT_EQ(m_pController->GetSelectedPlayWindow(), Window(0));
        EXPECT_EQ(Visible(), m_pLayoutMgr->GetWndCountByType(c.expected));
    }

    // An empty list disconnects the windows and selects nothing; the manager is not initialised again.
    m_pController->SetPlayWindows({});
    QVector<CStreamPlayWindow*> windows;
    m_pController->GetPlayWindows(windows);
    EXPECT_TRUE(windows.isEmpty());
    EXPECT_EQ(m_pController->GetSelectedPlayWindow(), nullptr);
    // The window still lives in m_windows, so the signal is really sent; the empty log shows that
    // the controller no longer listens.
    emit Window(2)->SignalPlayWindowSelected();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(AlarmMWControllerTest, OneWindowWithTheFourthSelectedSelectsTheFirstAndHidesTheOthers)
{
    Make(4);
    m_pController->SelectPlayWindow(Window(3));
    m_log.clear();
    EXPECT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_1));
    // The next check reads up to begin() + 4, so a shorter log has to stop the test here. What
    // follows the four stream lines is left open.
    ASSERT_GE(m_log.size(), 4U);
    EXPECT_EQ(Log(m_log.begin(), m_log.begin() + 4), (Log{"stream 0", "stream 1", "stream 2", "stream 3"}));
    EXPECT_EQ(m_pController->GetSelectedPlayWindow(), Window(0));
    EXPECT_EQ(Visible(), 1);
    EXPECT_TRUE(Window(0)->isVisibleTo(m_pArea.get()));

    // One window: a double click maximises nothing.
    m_log.clear();
    emit Window(0)->SignalLiveViewPlayWindowDoubleClick(5, 5, false);
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(m_pLayoutMgr->Maximized());
}

TEST_F(AlarmMWControllerTest, FourWindowsWhileTheSecondIsMaximisedMakeItNormalFirst)
{
    Make(4);
    m_pController->SelectPlayWindow(Window(1));
    m_log.clear();
    emit Window(1)->SignalLiveViewPlayWindowDoubleClick(5, 5, false);
    EXPECT_EQ(m_log, (Log{"stream 1"}));
    ASSERT_TRUE(m_pLayoutMgr->Maximized());
    EXPECT_EQ(Visible(), 1);

    m_log.clear();
    EXPECT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_4));
    // The first "stream 1" comes from making the window normal again, the other four from the
    // layout pass over all windows. Four is already the current division, yet asking for it still
    // ends the maximised state.
    EXPECT_EQ(m_log, (Log{"stream 1", "stream 0", "stream 1", "stream 2", "stream 3"}));
    EXPECT_FALSE(m_pLayoutMgr->Maximized());
    EXPECT_EQ(Visible(), 4);
    // The second window has a place among four, so it stays selected, unlike the fourth window
    // when the division shrinks to one.
    EXPECT_EQ(m_pController->GetSelectedPlayWindow(), Window(1));
}

TEST_F(AlarmMWControllerTest, SelectingANewWindowSignalsTwiceTheInnerCallFirstAndTheSameOnceAgain)
{
    constexpr unsigned int kCamera = 21;
    AddCamera(kCamera, "Dock", 2);
    Make(4);
    Play(2, kCamera);
    // The same windows again stay connected once.
    m_pController->SetPlayWindows(m_set);
    m_log.clear();
    m_pController->SelectPlayWindow(Window(2));
    const Log once{"sound", "group 21", "info"};
    Log twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    // Selecting a window that is not selected yet leads to an inner selection of the same window,
    // and both passes report, so the three lines come twice. For the selected window there is a
    // single pass. A window connected twice by the repeated SetPlayWindows() would add further
    // lines.
    EXPECT_EQ(m_log, twice);
    EXPECT_EQ(m_pController->GetSelectedPlayWindow(), Window(2));

    m_log.clear();
    m_pController->SelectPlayWindow(Window(2));
    EXPECT_EQ(m_log, once);

    // A window without video names no camera; a window of no controller is ignored.
    m_log.clear();
    m_pController->SelectPlayWindow(Window(0));
    EXPECT_EQ(m_log, (Log{"sound", "info", "sound", "info"}));
    m_log.clear();
    m_pController->SelectPlayWindow(nullptr);
    EXPECT_TRUE(m_log.empty());
    // The result is a window number counted from 1: the playing window has index 2, so it is 3.
    EXPECT_EQ(m_pController->GetMaxPlayingWindowNumber(), 3);
    EXPECT_EQ(m_pController->GetPlayWindowByIndex(2), Window(2));
    EXPECT_EQ(m_pController->GetPlayWindowByIndex(7), nullptr);
    EXPECT_EQ(m_pController->GetPlayWindowLocationIndex(nullptr), -1);
}

TEST_F(AlarmMWControllerTest, UnsupportedDivisionsAreRefusedWithoutAnyChange)
{
    Make(4, {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4});
    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(1, 3)}});
    // 401 is not in the list given to Make(), and the controller is not told of it; knowing it in
    // the layout manager is enough for the division to be accepted below.
    m_pLayoutMgr->ReLoadCustomLayout(CustomFile());
    struct Case
    {
        SplitType split;
        bool accepted;
        int visible;
    };
    // The cases share one controller, so their order matters. The four refused ones come first and
    // must leave the four windows on show; then the custom division shows its 1 x 3 cells and the
    // last case one window.
    for (const Case& c : {Case{struSplitTypeData::SPLIT_NONE, false, 4}, Case{struSplitTypeData::SPLIT_2, false, 4},
                          Case{struSplitTypeData::SPLIT_9, false, 4}, Case{static_cast<SplitType>(450), false, 4},
                          Case{kCustom, true, 3}, Case{struSplitTypeData::SPLIT_1, true, 1}})
    {
        const SplitType before = m_pController->GetCurrentSplitType();
        m_log.clear();
        EXPECT_EQ(m_pController->LayoutPlayWindow(c.split), c.accepted) << int(c.split);
        EXPECT_EQ(m_pController->GetCurrentSplitType(), c.accepted ? c.split : before) << int(c.split);
        EXPECT_EQ(m_log.empty(), !c.accepted) << int(c.split);
        EXPECT_EQ(Visible(), c.visible) << int(c.split);
    }
    QVector<CStreamPlayWindow*> windows;
    // This query depends on the number of windows, not on the supported list: nine cells are too
    // many for four windows, while the division of two, refused above, yields the first two.
    EXPECT_FALSE(m_pController->GetPlayWindowsByType(windows, struSplitTypeData::SPLIT_9));
    EXPECT_TRUE(windows.isEmpty());
    EXPECT_TRUE(m_pController->GetPlayWindowsByType(windows, struSplitTypeData::SPLIT_2));
    EXPECT_EQ(windows, (QVector<CStreamPlayWindow*>{Window(0), Window(1)}));
}

TEST_F(AlarmMWControllerTest, AControllerWithoutWindowsOnlyRedisplays)
{
    Make(0, {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4}, 0, false);
    QWidget other;
    // No SetPlayWindows() has run, so the test initialises the manager itself; the controller then
    // just passes the new division on to it.
    ASSERT_TRUE(m_pLayoutMgr->Init({}, &other, {}, struSplitTypeData::SPLIT_4));
    EXPECT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_1));
    EXPECT_EQ(m_pLayoutMgr->GetSplitType(), struSplitTypeData::SPLIT_1);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_pController->GetSelectedPlayWindow(), nullptr);
}

TEST_F(AlarmMWControllerTest, ACustomDivisionChangedToNineCellsOverFourWindowsKeepsTheDisplay)
{
    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(2, 2)}});
    Make(4);
    ASSERT_TRUE(m_pController->LayoutPlayWindow(kCustom));
    std::vector<QRect> before;
    for (CStreamPlayWindow* window : m_set)
    {
        before.push_back(window->geometry());
    }

    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(3, 3)}});
    m_pController->OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChanged, kCustom, true);
    EXPECT_EQ(Notices(QString::fromLatin1(kTooFew)), 1);
    EXPECT_EQ(m_pController->GetCurrentSplitType(), kCustom);
    // The size goes away and back so that code following the area's size runs again. Had the nine
    // cells been taken over silently, the windows would now come out at thirds instead of halves.
    m_pArea->resize(640, 480);
    m_pArea->resize(800, 600);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Window(i)->geometry(), before[static_cast<std::size_t>(i)]) << i;
    }

    // Three cells fit: the change is shown.
    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(1, 3)}});
    m_pController->OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChanged, kCustom, true);
    EXPECT_EQ(Notices(QString::fromLatin1(kTooFew)), 1);
    EXPECT_EQ(Window(0)->width(), 800 / 3);
    EXPECT_EQ(Visible(), 3);
}

TEST_F(AlarmMWControllerTest, DeletingTheCurrentCustomDivisionShowsOneForThePlayingWindows)
{
    struct Case
    {
        std::vector<int> playing;
        SplitType expected;
    };
    // Forget() does not remove cameras from the world, so the number keeps rising over the rounds
    // and no ID is added twice.
    unsigned int camera = 30;
    // The highest playing index decides, not how many play: windows 0 and 5 are only two, but
    // index 5 needs six places, so four is too small and nine is chosen.
    for (const Case& c : {Case{{}, struSplitTypeData::SPLIT_4}, Case{{0}, struSplitTypeData::SPLIT_4},
                          Case{{0, 5}, struSplitTypeData::SPLIT_9}})
    {
        Forget();
        WriteCustom({{401, OxelGUIToolkit::GetGridLayout(3, 3)}, {402, OxelGUIToolkit::GetGridLayout(1, 3)}});
        Make(9, {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4, struSplitTypeData::SPLIT_9,
                 struSplitTypeData::SPLIT_2});
        ASSERT_TRUE(m_pController->LayoutPlayWindow(kCustom));
        for (int i : c.playing)
        {
            ++camera;
            AddCamera(camera, "Cam " + std::to_string(camera), i % kChannels + 1);
            Play(i, camera);
        }
        // The file loses 401 before the controller is told, as it is in the operator's editor flow
        // that the call stands for; 402 stays and must not be picked as the replacement.
        WriteCustom({{402, OxelGUIToolkit::GetGridLayout(1, 3)}});
        m_pController->OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigDeleted, kCustom, true);
        EXPECT_EQ(m_pController->GetCurrentSplitType(), c.expected) << c.playing.size() << " playing";
        EXPECT_EQ(m_pController->GetSuitableSplitType(9), struSplitTypeData::SPLIT_9);
    }
}

TEST_F(AlarmMWControllerTest, AnAddedCustomDivisionBecomesSupported)
{
    Make(9, {struSplitTypeData::SPLIT_1, struSplitTypeData::SPLIT_4});
    // No supported division holds nine windows yet, so the largest one there is, four, is the
    // answer. The 3 x 3 custom division changes that, and deleting it brings four back.
    EXPECT_EQ(m_pController->GetSuitableSplitType(9), struSplitTypeData::SPLIT_4);
    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(3, 3)}});
    m_pController->OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigAdded, kCustom, true);
    EXPECT_EQ(m_pController->GetSuitableSplitType(9), kCustom);
    EXPECT_EQ(m_pController->GetCurrentSplitType(), struSplitTypeData::SPLIT_4) << "adding shows nothing";
    WriteCustom({});
    m_pController->OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigDeleted, kCustom, true);
    EXPECT_EQ(m_pController->GetSuitableSplitType(9), struSplitTypeData::SPLIT_4);
}

TEST_F(AlarmMWControllerTest, AFreeFormDivisionIsShownAsGivenAndTheOperatorsDivisionsStay)
{
    WriteCustom({{401, OxelGUIToolkit::GetGridLayout(3, 3)}});
    Make(4);
    CustomSplitStruct split;
    split.iGridNum = 3;
    split.iRowStretch = 2;
    split.iColumnStretch = 2;
    // Each cell is row, column, row span, column span in a 2 x 2 grid. {0, 0, 2, 1} fills the left
    // half, 400 x 600, and {1, 1, 1, 1} the lower right quarter, which starts at 400, 300.
    split.vecGridPositions = {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    m_pController->LayoutPlayWindow(split);
    EXPECT_EQ(m_log, (Log{"stream 0", "stream 1", "stream 2", "stream 3"}));
    EXPECT_EQ(m_pController->GetCurrentSplitType(), struSplitTypeData::SPLIT_CUSTOM_SAVE);
    EXPECT_EQ(Visible(), 3);
    EXPECT_EQ(Window(0)->geometry(), QRect(0, 0, 400, 600));
    EXPECT_EQ(Window(2)->geometry(), QRect(400, 300, 400, 300));

    QMap<int, struSplitTypeData::Layout> saved;
    ASSERT_TRUE(OxelGUIToolkit::ReadCustomLayouts(CustomFile(), saved));
    // The free-form division is stored under 400 in the same file as the operator's 401. The cell
    // counts show that neither overwrote the other.
    EXPECT_EQ(saved.keys(), (QList<int>{400, 401}));
    EXPECT_EQ(saved.value(400).cells.size(), 3);
    EXPECT_EQ(saved.value(401).cells.size(), 9);
}
// The windows' live-view and sound reports reach the owner from every window; a play-type change only from the
// selected one; with streams of hidden windows cut, a division change names the window selected after it.
TEST_F(AlarmMWControllerTest, WindowReportsAreRelayedAndTheSelectedWindowIsNamedAfterADivisionChange)
{
    Make(4);
    std::vector<unsigned int> liveView;
    std::vector<int> hidden;
    QObject::connect(m_pController.get(), &Tessel::CAlarmMWController::SignalUpdateLiveViewState,
                     m_pController.get(), [&](const OxelPlayWindow::CLiveViewEvent& event)
                     { liveView.push_back(event.GetCameraID()); });
    QObject::connect(m_pController.get(), &Tessel::CAlarmMWController::SignalUpdateHideWnd, m_pController.get(),
                     [&](int index) { hidden.push_back(index); });
    m_pController->SelectPlayWindow(Window(2));
    m_log.clear();

    // The sender is deliberately not the selected window, which is Window(2): this report and the
    // sound report below must pass all the same.
    emit Window(3)->SignalUpdateLiveViewState(OxelPlayWindow::CLiveViewEvent(1, 33, std::string(), 0, 0));
    EXPECT_EQ(liveView, std::vector<unsigned int>{33});
    emit Window(1)->SignalUpdatePlaybackSoundState();
    EXPECT_EQ(m_log, Log{"sound"});
    m_log.clear();
    emit Window(1)->SignalPlayTypeChanged(true);
    EXPECT_TRUE(m_log.empty()) << "not the selected window";
    emit Window(2)->SignalPlayTypeChanged(true);
    EXPECT_EQ(m_log, Log{"sound"});

    CSystemConfig* config = Tamber::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    ASSERT_NE(config, nullptr);
    const bool cut = config->IsEnableDisconnectMultiStreams();
    // The configuration belongs to a singleton and outlives the test. The guard is set up before
    // the first change, so the old value also comes back when an ASSERT leaves the test early.
    const CScopeGuard restore([&] { config->SetEnableDisconnectMultiStreams(cut); });
    ASSERT_TRUE(config->SetEnableDisconnectMultiStreams(false));
    ASSERT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_4));
    EXPECT_TRUE(hidden.empty());
    ASSERT_TRUE(config->SetEnableDisconnectMultiStreams(true));
    ASSERT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_4));
    ASSERT_TRUE(m_pController->LayoutPlayWindow(struSplitTypeData::SPLIT_1));
    // With the setting off nothing was named. With it on, the division of four keeps Window(2)
    // selected and names 2; the division of one moves the selection to the first window and names
    // 0.
    EXPECT_EQ(hidden, (std::vector<int>{2, 0}));
}
} // namespace
} // namespace tessel::test
