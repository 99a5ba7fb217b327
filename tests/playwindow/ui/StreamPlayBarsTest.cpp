// The play window's strips on their own: the tool bar's buttons per configuration and play state, the state
// bar's marks and place, the time-slider bar's states and heights, and the live-view event tip.

#include "logical/System/SystemConfig.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include "playwindow/ui/StreamPlayToolBar.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Plugin/ISystemManager.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/MultiTimeSlider.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <chrono>
#include <memory>

namespace
{
using namespace tessel;
using LiveType = CLiveViewMenuMgr::LiveViewActionType;
using PlaybackType = OxelPlayWindow::PlaybackMenuParam::PlaybackActionType;
using OxelGUIToolkit::CPlayWndToolBar;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A play window's two full menus, and the tool bar over them, in an application folder of its own.
class ToolBarTest : public tessel::test::CAppFolderTest
{
protected:
    // The base class sets up first, then the menus, then the bar, because the bar's constructor
    // takes both menu managers. The host comes last: a child made before its parent is shown
    // appears together with it, so the tool bar needs no show call of its own.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        m_host.resize(480, 300);
        m_pLive = new CLiveViewMenuMgr(&m_host);
        QList<LiveType> live;
        // Both menus are asked for each number in their range, 1 to 40 here and 1 to 28 below, so
        // a missing button in a test comes from the bar's own choice and not from an entry left
        // out of the request. A type may still have no action, which is why Shown tests for null.
        for (int type = 1; type <= 40; ++type)
        {
            live.append(LiveType(type));
        }
        m_pLive->CreateMenu(live);
        m_pPlayback = new OxelPlayWindow::CPlaybackMenuManager(&m_host);
        QList<PlaybackType> playback;
        for (int type = 1; type <= 28; ++type)
        {
            playback.append(PlaybackType(type));
        }
        m_pPlayback->CreateMenu(playback);
        MakeBar();
        m_host.show();
    }

    // Replaces the bar but keeps the menus, so a test can begin a case without the configuration
    // or play state of the one before. On the first call m_pBar is null and the delete does
    // nothing. The geometry puts the bar on the host's lower edge: 274 + 26 = 300.
    void MakeBar()
    {
        delete m_pBar;
        m_pBar = new CStreamPlayToolBar(m_pLive, m_pPlayback, &m_host);
        m_pBar->setGeometry(0, 274, 480, 26);
    }

    QAction* Live(int type) const { return m_pLive->GetAction(LiveType(type)); }
    QAction* Playback(int type) const { return m_pPlayback->GetAction(PlaybackType(type)); }
    // Finds the button through the action's link, so a test can tell whether the bar has made one
    // for that entry. The result is null for a null action, for an action that is not a CAction,
    // and for one with no button linked at the moment.
    static QAbstractButton* ButtonOf(QAction* action)
    {
        auto* linked = qobject_cast<OxelGUIToolkit::CAction*>(action);
        return linked != nullptr ? linked->GetLinkButton() : nullptr;
    }

    // The shown buttons of a side in order, named by their actions ("L4" live snapshot, "P17" playback).
    QStringList Shown(CPlayWndToolBar::Side side) const
    {
        // Each widget of the side is compared with the linked button of each menu entry, and keeps
        // the name "?" if none matches. A stray widget therefore spoils the comparison in a test
        // instead of going unnoticed.
        QStringList names;
        for (QWidget* widget : m_pBar->GetWidgets(side))
        {
            // isHidden reads the widget's own flag, not whether it can be seen. A button moved to
            // a closed extension area still counts as shown here, which the extension test relies
            // on when it counts eleven.
            if (widget->isHidden())
            {
                continue;
            }
            QString name = QStringLiteral("?");
            for (int type = 1; type <= 40; ++type)
            {
                if (Live(type) != nullptr && ButtonOf(Live(type)) == widget)
                {
                    name = QStringLiteral("L%1").arg(type);
                }
            }
            for (int type = 1; type <= 28; ++type)
            {
                if (Playback(type) != nullptr && ButtonOf(Playback(type)) == widget)
                {
                    name = QStringLiteral("P%1").arg(type);
                }
            }
            names.append(name);
        }
        return names;
    }

    QWidget m_host;
    CLiveViewMenuMgr* m_pLive = nullptr;
    OxelPlayWindow::CPlaybackMenuManager* m_pPlayback = nullptr;
    // Must start as null, since MakeBar deletes whatever it finds here.
    CStreamPlayToolBar* m_pBar = nullptr;
};

// Runs four states through one and the same bar, so each row also checks that nothing of the
// previous row remains: live view after playback must lose the left side again.
TEST_F(ToolBarTest, TheDefaultLayoutInEachPlayState)
{
    struct Case
    {
        CStreamPlayToolBar::State state;
        bool reverse;
        QStringList left;
        QStringList right;
    };
    // The rows differ in one thing at a time. With reverse the left side has eight buttons;
    // without it P1 and P7 drop out and the other six keep their order. In live view the reverse
    // flag changes nothing.
    const Case cases[] = {
        {CStreamPlayToolBar::StateLiveView, false, {}, {"L4", "L9", "L13"}},
        {CStreamPlayToolBar::StatePlayback,
         true,
         {"P1", "P2", "P3", "P4", "P6", "P5", "P8", "P7"},
         {"P17", "P22", "P28"}},
        {CStreamPlayToolBar::StatePlayback, false, {"P2", "P3", "P4", "P6", "P5", "P8"}, {"P17", "P22", "P28"}},
        {CStreamPlayToolBar::StateLiveView, true, {}, {"L4", "L9", "L13"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << test.state << " reverse " << test.reverse);
        m_pBar->SetPlayState(test.state, test.reverse);
        EXPECT_EQ(m_pBar->GetPlayState(), test.state);
        EXPECT_EQ(Shown(CPlayWndToolBar::SideLeft), test.left);
        EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), test.right);

        // 25-pixel buttons, side 0 from the left edge, side 1 against the right edge, in order.
        const QList<QWidget*> right = m_pBar->GetWidgets(CPlayWndToolBar::SideRight);
        // The side's list also holds hidden buttons, which take no room, so they are filtered out
        // before neighbours are compared.
        QList<QWidget*> shown;
        for (QWidget* widget : right)
        {
            if (!widget->isHidden())
            {
                shown.append(widget);
            }
        }
        ASSERT_FALSE(shown.isEmpty());
        // QRect::right() is the last pixel inside the rectangle. In the 480-pixel bar it must be
        // 476, which leaves the three pixels 477 to 479 free, and a 25-pixel button then starts at
        // 452.
        EXPECT_EQ(shown.last()->geometry().right(), m_pBar->width() - 4);
        for (int i = 0; i < shown.size(); ++i)
        {
            EXPECT_EQ(shown[i]->size(), QSize(25, 25));
            if (i > 0)
            {
                // Both edges are inclusive pixels, so the strict comparison rules out an overlap
                // of even one pixel while still allowing two buttons to touch.
                EXPECT_LT(shown[i - 1]->geometry().right(), shown[i]->geometry().left());
            }
        }
    }
    // Without reverse support the two reverse buttons exist all the same, hidden with their actions.
    ASSERT_NE(ButtonOf(Playback(1)), nullptr);
    EXPECT_TRUE(ButtonOf(Playback(1))->isHidden());
    EXPECT_FALSE(Playback(7)->isVisible());
}

TEST_F(ToolBarTest, TheToolkitBarIsReLaidInItsOrder)
{
    // Building the bar in SetUp may have written to the journal too. Clearing it leaves just the
    // calls made by this one SetPlayState.
    Journal::Clear();
    m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        calls.push_back(entry.name + "(" + entry.args + ")");
    }
    // ElementsAre fixes the order as well as the content: both deletions come before the
    // additions, and the layout runs once, at the end. The counts in AddWidgets are those of
    // playback with reverse, eight on side 0 and three on side 1.
    EXPECT_THAT(calls, ElementsAre("CPlayWndToolBar::DeleteWidgets(3)", "CPlayWndToolBar::DeleteWidgets(8)",
                                   "CPlayWndToolBar::AddWidgets(0, 8)", "CPlayWndToolBar::AddWidgets(1, 3)",
                                   "CPlayWndToolBar::LayoutAll()"));
}

TEST_F(ToolBarTest, AHiddenPositionDeletesItsButtonAndShowingItMakesANewOne)
{
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    // A QPointer turns null when its object is destroyed, where a plain pointer would dangle. No
    // event loop runs between SetToolbarConfig and the check, so the button has to be deleted at
    // once and not through deleteLater.
    QPointer<QAbstractButton> record = ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord));
    ASSERT_FALSE(record.isNull());

    ToolbarStruct config = ToolbarStruct::Default();
    config.bVisible[ToolbarStruct::BUTTON_RECORD] = false;
    m_pBar->SetToolbarConfig(config);
    EXPECT_TRUE(record.isNull());
    // The action outlives its button, so its link has to be cleared as well; otherwise the menu
    // entry would point at freed memory.
    EXPECT_EQ(ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord)), nullptr);
    // The layout moves only at the next play state.
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), (QStringList{"L4", "L13"}));

    config.bVisible[ToolbarStruct::BUTTON_RECORD] = true;
    config.bVisible[ToolbarStruct::BUTTON_PTZ_CONTROL] = true;
    m_pBar->SetToolbarConfig(config);
    // The configuration now allows L9 and L10, but the row is still the one laid out by the last
    // SetPlayState.
    EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), (QStringList{"L4", "L13"}));
    // Until then the new buttons are kept out of sight rather than left over the others.
    QAbstractButton* ptz = ButtonOf(Live(CLiveViewMenuMgr::LiveActionWindowPtz));
    ASSERT_NE(ptz, nullptr);
    // Polled with a limit because the new button need not be hidden yet when SetToolbarConfig
    // returns. The null check above has to come first, since the lambda dereferences the pointer.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return ptz->isHidden(); }, std::chrono::seconds(20)));
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    // The new L10 goes between L9 and L13, following its place in the configuration and not the
    // moment its button was made.
    EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), (QStringList{"L4", "L9", "L10", "L13"}));
    QAbstractButton* again = ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord));
    ASSERT_NE(again, nullptr);
    // The record button is a new object; it must be a child of the bar for its geometry to be in
    // the bar's coordinates.
    EXPECT_EQ(again->parentWidget(), m_pBar);
}

// Covers configurations in which a kind appears twice or stands among the wrong group. The later
// place decides for a repeated kind, both whether it shows and where it stands; a kind of the
// other group yields no button.
TEST_F(ToolBarTest, KindsAtTwoPlacesOrInTheOtherGroup)
{
    struct Case
    {
        const char* name;
        // Each case edits a fresh default configuration, so what it lists is exactly the
        // difference from the default.
        std::function<void(ToolbarStruct&)> change;
        QStringList live;
        QStringList playback;
    };
    const Case cases[] = {
        {"snapshot also at a later hidden place: no snapshot button",
         [](ToolbarStruct& c) { c.iButtons[3] = ToolbarStruct::BUTTON_SNAPSHOT; },
         {"L9", "L13"},
         {"P17", "P22", "P28"}},
        {"snapshot also at a later shown place: handed over twice, laid out once",
         [](ToolbarStruct& c)
         {
             // Snapshot now stands at places 1 and 3, both shown. It comes out once and at the
             // later place, behind the record button: L9, L4, L13. In the case before, place 3
             // stays hidden, and that hides the snapshot even though place 1 is shown.
             c.iButtons[3] = ToolbarStruct::BUTTON_SNAPSHOT;
             c.bVisible[3] = true;
         },
         {"L9", "L4", "L13"},
         {"P17", "P22", "P28"}},
        {"a playback kind at a live place and a live kind at a playback place",
         [](ToolbarStruct& c)
         {
             // Place 1 belongs to the live view row and place 8 to the playback row. Both swapped
             // kinds are dropped instead of crossing over, so live view keeps L9 and L13, and
             // playback loses P17 and keeps P22 and P28.
             c.iButtons[1] = ToolbarStruct::BUTTON_PLAYBACK_SNAPSHOT;
             c.iButtons[8] = ToolbarStruct::BUTTON_SNAPSHOT;
         },
         {"L9", "L13"},
         {"P22", "P28"}},
        {"order follows the places",
         [](ToolbarStruct& c) { std::swap(c.iButtons[1], c.iButtons[6]); },
         {"L13", "L9", "L4"},
         {"P17", "P22", "P28"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A new bar per case: a button deleted or moved by one configuration must not affect the
        // next.
        MakeBar();
        ToolbarStruct config = ToolbarStruct::Default();
        test.change(config);
        // The configuration has to be set before the play state, because the row is laid out by
        // SetPlayState. One configuration then serves both states, which shows that a change in
        // one group leaves the other as expected.
        m_pBar->SetToolbarConfig(config);
        m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
        EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), test.live);
        m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, false);
        EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), test.playback);
    }
}

// The bar hides the menu entries themselves and not just their buttons, so the context menu
// changes with the play state too. The test follows the entries through live view, playback and
// back.
TEST_F(ToolBarTest, PlaybackHidesTheLiveViewEntriesOfTheMenuUntilLiveViewComesBack)
{
    // Live view comes first so that the bar takes the three live actions; hiding and restoring
    // concern the actions it has taken.
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    // The record place is hidden after its action was taken: the entry still comes back with live view.
    ToolbarStruct config = ToolbarStruct::Default();
    config.bVisible[ToolbarStruct::BUTTON_RECORD] = false;
    m_pBar->SetToolbarConfig(config);

    m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    // Type 9, record, is among them although its place was hidden just before and its button is
    // gone: the bar must still remember the action to be able to bring it back.
    for (int type : {4, 9, 13})
    {
        EXPECT_FALSE(Live(type)->isVisible()) << type;
    }
    EXPECT_TRUE(Playback(17)->isVisible());
    EXPECT_TRUE(Playback(28)->isVisible());

    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    for (int type : {4, 9, 13})
    {
        EXPECT_TRUE(Live(type)->isVisible()) << type;
    }
    // The two reverse and forward samples and the three right-hand playback entries were shown by
    // the step before, so this checks a real change back to hidden.
    for (int type : {1, 2, 17, 22, 28})
    {
        EXPECT_FALSE(Playback(type)->isVisible()) << type;
    }
    // Entries the tool bar never took are left alone.
    EXPECT_TRUE(Live(CLiveViewMenuMgr::LiveActionStopPreview)->isVisible());
}

// The same call acts on the record button of the current state: L9 in live view, P22 in playback.
// The second half checks flags for which the menu has no entries.
TEST_F(ToolBarTest, TheRecordButtonOfTheStateAndTheDoorFlags)
{
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    m_pBar->SetMannelRecordBtnVisible(false);
    EXPECT_TRUE(ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord))->isHidden());
    m_pBar->SetMannelRecordBtnVisible(true);
    EXPECT_FALSE(ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord))->isHidden());

    m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, false);
    m_pBar->SetMannelRecordBtnVisible(false);
    EXPECT_TRUE(ButtonOf(Playback(22))->isHidden());
    // The hidden button gives up its room.
    ASSERT_TRUE(
        tessel::test::WaitFor([&] { return Shown(CPlayWndToolBar::SideRight).size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), (QStringList{"P17", "P28"}));

    // The live-view menu offers no door or thermometry entry: the flags are only kept, no button appears.
    m_pBar->SetUnlockDoorBtnVisible(true);
    m_pBar->SetUnlockDoor2BtnVisible(true);
    m_pBar->SetDoorActionBtnVisible(true);
    m_pBar->SetManualThermometryBtnVisible(true);
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    EXPECT_THAT(Shown(CPlayWndToolBar::SideLeft), IsEmpty());
    // L9 is back although the last call to SetMannelRecordBtnVisible passed false. That call was
    // made in playback, and it does not carry over to the live view button.
    EXPECT_EQ(Shown(CPlayWndToolBar::SideRight), (QStringList{"L4", "L9", "L13"}));
}

// Follows the link between entry and button in both directions: a click on the button triggers the
// entry, and changes to the entry's enabled state and text reach the button.
TEST_F(ToolBarTest, AButtonDoesWhatItsEntryDoesAndReportsItsPress)
{
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    QSignalSpy pressed(m_pBar, &CStreamPlayToolBar::SignalToolButtonPressed);
    QSignalSpy triggered(m_pLive, &CLiveViewMenuMgr::SignalLiveViewActionTriggered);
    QAbstractButton* snapshot = ButtonOf(Live(CLiveViewMenuMgr::LiveActionSnapshot));
    ASSERT_NE(snapshot, nullptr);
    // Entries are disabled until live view runs, and so are their buttons.
    EXPECT_FALSE(snapshot->isEnabled());
    // The entry is enabled, not the button. The click works only if the state is passed on, since
    // Qt does not click a disabled button.
    Live(CLiveViewMenuMgr::LiveActionSnapshot)->setEnabled(true);
    QTest::mouseClick(snapshot, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    // One click must give exactly one signal from the bar and one from the menu manager. A count
    // of two would mean the entry was connected twice.
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<LiveType>(), CLiveViewMenuMgr::LiveActionSnapshot);
    // The button follows its entry.
    Live(CLiveViewMenuMgr::LiveActionSnapshot)->setEnabled(false);
    EXPECT_FALSE(snapshot->isEnabled());
    EXPECT_EQ(snapshot->text(), Live(CLiveViewMenuMgr::LiveActionSnapshot)->text());
    EXPECT_EQ(snapshot->toolTip(), Live(CLiveViewMenuMgr::LiveActionSnapshot)->toolTip());
    EXPECT_FALSE(snapshot->icon().isNull());
    Live(CLiveViewMenuMgr::LiveActionRecord)->setText(QStringLiteral("Stop Recording"));
    EXPECT_EQ(ButtonOf(Live(CLiveViewMenuMgr::LiveActionRecord))->text(), QStringLiteral("Stop Recording"));

    // The relay button opens the relay times below itself.
    QMenu* relay = m_pLive->GetPlaybackRelayTimeMenu();
    ASSERT_NE(relay, nullptr);
    QAbstractButton* relayButton = ButtonOf(Live(CLiveViewMenuMgr::LiveActionPlaybackRelay));
    Live(CLiveViewMenuMgr::LiveActionPlaybackRelay)->setEnabled(true);
    // Stays at 0, 0 if the menu does not open, so the comparison at the end then fails unless the
    // expected point happens to be the same.
    QPoint openedAt;
    // The timer has to be started before the click. A menu that runs its own event loop keeps
    // mouseClick from returning until it closes; the timer fires inside that loop, notes the
    // position and closes the menu. With the timer after the click, the test would hang.
    QTimer::singleShot(0, relay,
                       [&]
                       {
                           openedAt = relay->pos();
                           relay->close();
                       });
    QTest::mouseClick(relayButton, Qt::LeftButton);
    // The menu's top edge lies one pixel below the button: for a height of 25 that is 26 pixels
    // under the button's top, converted to screen coordinates because a menu is a window.
    EXPECT_EQ(openedAt, relayButton->mapToGlobal(QPoint(0, relayButton->height() + 1)));
}

TEST_F(ToolBarTest, ButtonsThatDoNotFitGoToTheExtensionAreaWhichAStateChangeCloses)
{
    // At 25 pixels a button, 150 pixels hold six at most, and the extension button needs room as
    // well. Playback with reverse asks for eleven, so some have to move out.
    m_pBar->resize(150, 26);
    m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    const QList<QWidget*> extended = m_pBar->GetExtendWidgets();
    ASSERT_FALSE(extended.isEmpty());
    // Everything still in the bar lies inside it, left of the extension button.
    auto* extend = m_pBar->findChild<QToolButton*>(QStringLiteral("m_pExtendBtn"));
    ASSERT_NE(extend, nullptr);
    EXPECT_FALSE(extend->isHidden());
    // Direct children only: a button moved to the extension area has another parent, and its
    // geometry there could not be compared with that of the extension button.
    for (QWidget* widget : m_pBar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (widget != extend && !widget->isHidden())
        {
            EXPECT_LE(widget->geometry().right(), extend->geometry().left());
        }
    }
    // The sides still hold the moved buttons, shown.
    EXPECT_EQ(Shown(CPlayWndToolBar::SideLeft).size() + Shown(CPlayWndToolBar::SideRight).size(), 11);

    QTest::mouseClick(extend, Qt::LeftButton);
    ASSERT_TRUE(m_pBar->IsExtendVisible());
    QWidget* area = extended.first()->window();
    // The area is a window of its own, not a part of the host, so it can extend beyond the narrow
    // bar.
    EXPECT_NE(area, m_host.window());
    // No mouse event is sent; the pointer itself is moved, because the question is where it stands
    // relative to the area.
    QCursor::setPos(area->mapToGlobal(area->rect().center()));
    EXPECT_TRUE(m_pBar->IsMouseEnterExtend());

    // The same state keeps it open; another closes it.
    m_pBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    EXPECT_TRUE(m_pBar->IsExtendVisible());
    m_pBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    EXPECT_FALSE(m_pBar->IsExtendVisible());
    // The pointer has not moved since the check above. The answer changes because the area is
    // closed.
    EXPECT_FALSE(m_pBar->IsMouseEnterExtend());
    // Three live buttons fit: nothing is left in the extension area, and the playback buttons came home hidden.
    EXPECT_THAT(m_pBar->GetExtendWidgets(), IsEmpty());
    EXPECT_EQ(ButtonOf(Playback(1))->parentWidget(), m_pBar);
}

// A state bar as the play window holds it: a window of its own placed against the play window.
class StateBarTest : public ::testing::Test
{
protected:
    // The window stands away from the screen's origin, so a mix-up of window and screen
    // coordinates gives a wrong position in the geometry test.
    void SetUp() override
    {
        m_window.setGeometry(100, 80, 400, 300);
        m_window.show();
        m_pBar = new CStreamPlayStateBar(1, &m_window, 0);
        m_pBar->setObjectName(QStringLiteral("Windows_m_pStateBar"));
        // The dialog flag makes the child a window with a geometry in screen coordinates, while
        // the play window still owns it. The frameless and bypass flags keep a window manager from
        // decorating or moving it, on which the exact positions depend. Changing the flags also
        // hides a widget, so this belongs before the first show.
        m_pBar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint);
        m_pBar->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pBar->SetRightSpace(0);
    }

    // Looks the label up by object name, so these names are part of what the tests rely on. An
    // unknown name gives null, and ShownLabels uses the result without a check: the six names it
    // lists must exist.
    QLabel* Label(const char* name) const { return m_pBar->findChild<QLabel*>(QLatin1String(name)); }
    // The names of the shown labels, left to right.
    QStringList ShownLabels() const
    {
        QStringList names;
        // The order of the result is the order of this list; no positions are read.
        for (const char* name : {"m_pLabAlarmState", "m_pLabRecordState", "m_pLabTalkState", "m_pLabVoiceState",
                                 "m_pLabPlaybackState", "m_pLabPlaybackSpeed"})
        {
            if (!Label(name)->isHidden())
            {
                names.append(QLatin1String(name));
            }
        }
        return names;
    }

    QWidget m_window;
    CStreamPlayStateBar* m_pBar = nullptr; // a child of the window
};

// Showing takes two things, the permission and an update. A state added before the permission is
// kept and appears later; the permission alone shows nothing, and withdrawing it takes effect at
// the next update.
TEST_F(StateBarTest, NothingShowsUntilShowingIsAllowed)
{
    EXPECT_TRUE(m_pBar->isHidden());
    m_pBar->AddState(CStreamPlayStateBar::VoiceState);
    EXPECT_TRUE(m_pBar->isHidden());
    m_pBar->setCanbeShowed(true);
    EXPECT_TRUE(m_pBar->isHidden());
    m_pBar->UpdateStateBar(true);
    EXPECT_FALSE(m_pBar->isHidden());
    EXPECT_EQ(ShownLabels(), QStringList{"m_pLabVoiceState"});
    m_pBar->setCanbeShowed(false);
    m_pBar->UpdateStateBar(true);
    EXPECT_TRUE(m_pBar->isHidden());
}

// Adds and removes one state at a time on the same bar. The bar has to be hidden again after each,
// so a mark that stayed behind would show up in the next case.
TEST_F(StateBarTest, EachStateShowsItsMarkAndRemovingItHidesTheBar)
{
    struct Case
    {
        CStreamPlayStateBar::State state;
        const char* label;
        QString image;
        QString toolTip;
    };
    const QString record = QStringLiteral(":/Tessel/MainView/Images/MainView/%1.png");
    const Case cases[] = {
        {CStreamPlayStateBar::PlaybackState, "m_pLabPlaybackState",
         ":/Tessel/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png", ""},
        {CStreamPlayStateBar::VoiceState, "m_pLabVoiceState", ":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png",
         ""},
        {CStreamPlayStateBar::TalkState, "m_pLabTalkState",
         ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Talking.png", ""},
        {CStreamPlayStateBar::ScheduleRecord, "m_pLabRecordState", record.arg("ScheduleRecord"), "Schedule Record"},
        {CStreamPlayStateBar::MotionRecord, "m_pLabRecordState", record.arg("MotionRecord"), "Motion Record"},
        {CStreamPlayStateBar::AlarmRecord, "m_pLabRecordState", record.arg("AlarmRecord"), "Alarm Record"},
        {CStreamPlayStateBar::ManualRecord, "m_pLabRecordState", record.arg("ManualRecord"), "Manual Record"},
        {CStreamPlayStateBar::AlarmOrMotionRecord, "m_pLabRecordState", record.arg("AlarmOrMotionRecord"),
         "Event Record"},
    };
    m_pBar->setCanbeShowed(true);
    for (const Case& test : cases)
    {
        // The five recording cases share one label, so the tool tip is added to tell them apart in
        // a failure message.
        SCOPED_TRACE(test.label + (" " + test.toolTip.toStdString()));
        m_pBar->AddState(test.state);
        EXPECT_FALSE(m_pBar->isHidden());
        EXPECT_EQ(ShownLabels(), QStringList{test.label});
        QLabel* label = Label(test.label);
        EXPECT_EQ(label->size(), QSize(16, 16));
        EXPECT_EQ(label->styleSheet(), QStringLiteral("QLabel{image: url(%1);}").arg(test.image));
        // A style sheet naming a missing image fails silently. Loading the path as a pixmap proves
        // that the resource is really there.
        EXPECT_FALSE(QPixmap(test.image).isNull());
        EXPECT_EQ(label->toolTip(), test.toolTip);
        EXPECT_FALSE(m_pBar->IsAllHide());
        // Recordings are removed as ScheduleRecord.
        const bool recording = test.state >= CStreamPlayStateBar::ScheduleRecord;
        m_pBar->RemoveState(recording ? CStreamPlayStateBar::ScheduleRecord : test.state);
        EXPECT_THAT(ShownLabels(), IsEmpty());
        EXPECT_TRUE(m_pBar->isHidden());
        EXPECT_TRUE(m_pBar->IsAllHide());
    }
    // A value outside the table changes no mark but shows the bar, empty.
    m_pBar->AddState(CStreamPlayStateBar::State(8));
    EXPECT_FALSE(m_pBar->isHidden());
    EXPECT_THAT(ShownLabels(), IsEmpty());
    // The event record mark is left in place by its own removal.
    m_pBar->AddState(CStreamPlayStateBar::AlarmOrMotionRecord);
    m_pBar->RemoveState(CStreamPlayStateBar::AlarmOrMotionRecord);
    EXPECT_EQ(ShownLabels(), QStringList{"m_pLabRecordState"});
    // Clears the mark that its own removal left standing, and hides the bar with it.
    m_pBar->RemoveAllState();
    EXPECT_THAT(ShownLabels(), IsEmpty());
    EXPECT_TRUE(m_pBar->isHidden());
}

// Texts are kept per alarm type and merged only for display. Motion was added first but comes
// second, because the lines follow the type and not the order of adding, and the signal loss with
// the same text adds no second line.
TEST_F(StateBarTest, AlarmTextsComeInTypeOrderWithoutRepeats)
{
    m_pBar->setCanbeShowed(true);
    m_pBar->AddAlarmState(Alarm::AlarmMotionDetection, QStringLiteral("Motion"));
    m_pBar->AddAlarmState(Alarm::AlarmSemaphore, QStringLiteral("Alarm input"));
    m_pBar->AddAlarmState(Alarm::AlarmSignalLoss, QStringLiteral("Motion"));
    QLabel* alarm = Label("m_pLabAlarmState");
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Alarm input\nMotion"));
    EXPECT_FALSE(alarm->isHidden());
    EXPECT_TRUE(m_pBar->IsShowAlarm());

    m_pBar->RemoveAlarmState(Alarm::AlarmMotionDetection);
    // Motion detection is gone, but signal loss still carries the text "Motion", so the line
    // stays. It goes when the last type with that text is removed.
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Alarm input\nMotion"));
    m_pBar->RemoveAlarmState(Alarm::AlarmSignalLoss);
    EXPECT_EQ(alarm->toolTip(), QStringLiteral("Alarm input"));
    EXPECT_FALSE(m_pBar->isHidden());
    m_pBar->RemoveAlarmState(Alarm::AlarmSemaphore);
    EXPECT_TRUE(alarm->isHidden());
    EXPECT_TRUE(m_pBar->isHidden());
    EXPECT_FALSE(m_pBar->IsShowAlarm());

    // An empty text keeps the mark hidden but still shows the bar.
    m_pBar->AddAlarmState(Alarm::AlarmHDDFull, QString());
    EXPECT_TRUE(alarm->isHidden());
    EXPECT_FALSE(m_pBar->isHidden());
}

// The speed is an exponent of two: -4 gives 1/16x, 0 gives 1x, 4 gives 16x. Beyond -4 and 4 the
// text is empty, and an empty text hides the label.
TEST_F(StateBarTest, TheSpeedTextFollowsThePlaybackMark)
{
    const std::pair<int, const char*> texts[] = {{-5, ""},     {-4, "1/16x"}, {-3, "1/8x"}, {-2, "1/4x"},
                                                 {-1, "1/2x"}, {0, "1x"},     {1, "2x"},    {2, "4x"},
                                                 {3, "8x"},    {4, "16x"},    {5, ""}};
    for (const auto& [speed, text] : texts)
    {
        EXPECT_EQ(m_pBar->GetSpeedSting(speed), QLatin1String(text)) << speed;
    }

    m_pBar->setCanbeShowed(true);
    QLabel* speed = Label("m_pLabPlaybackSpeed");
    // Before the playback mark the text is set but stays hidden, even once the mark comes.
    m_pBar->SetSpeed(2);
    EXPECT_EQ(speed->text(), QStringLiteral("4x"));
    EXPECT_TRUE(speed->isHidden());
    m_pBar->AddState(CStreamPlayStateBar::PlaybackState);
    EXPECT_TRUE(speed->isHidden());
    // Setting a speed while the playback mark is shown is what makes the label appear; adding the
    // mark does not look back at an earlier speed. The order of calls is therefore the mark first,
    // then the speed.
    m_pBar->SetSpeed(-4);
    EXPECT_FALSE(speed->isHidden());
    EXPECT_EQ(speed->text(), QStringLiteral("1/16x"));
    EXPECT_EQ(speed->size(), QSize(40, 16));
    EXPECT_EQ(speed->alignment(), Qt::AlignCenter);

    for (int outside : {5, -5})
    {
        // Brings the label back before each outside value, so the second pass cannot succeed
        // merely because the first left it hidden.
        m_pBar->SetSpeed(0);
        EXPECT_FALSE(speed->isHidden());
        m_pBar->SetSpeed(outside);
        EXPECT_TRUE(speed->isHidden()) << outside;
    }
    // The label is shown again on purpose, so that hiding it is the work of RemoveState.
    m_pBar->SetSpeed(0);
    m_pBar->RemoveState(CStreamPlayStateBar::PlaybackState);
    EXPECT_TRUE(speed->isHidden());
    EXPECT_TRUE(m_pBar->isHidden());
}

TEST_F(StateBarTest, ItStandsAtTheTopRightCornerOfThePlayWindow)
{
    m_pBar->setCanbeShowed(true);
    struct Case
    {
        QList<CStreamPlayStateBar::State> states;
        int rightSpace;
        int width;
    };
    // Each mark is 16 pixels wide and the bar is as wide as its marks together, 16 or 32. A
    // negative right space counts as zero.
    const Case cases[] = {
        {{CStreamPlayStateBar::VoiceState}, 0, 16},
        {{CStreamPlayStateBar::VoiceState, CStreamPlayStateBar::ManualRecord}, 0, 32},
        {{CStreamPlayStateBar::VoiceState, CStreamPlayStateBar::ManualRecord}, 20, 32},
        {{CStreamPlayStateBar::TalkState}, -7, 16},
    };
    for (const Case& test : cases)
    {
        // The bar is shared by the rows, and marks left from the row before would make it too
        // wide.
        m_pBar->RemoveAllState();
        for (CStreamPlayStateBar::State state : test.states)
        {
            m_pBar->AddState(state);
        }
        m_pBar->SetRightSpace(test.rightSpace);
        const QPoint corner = m_window.mapToGlobal(QPoint(m_window.width() - 1, 0));
        const int space = std::max(0, test.rightSpace);
        // With the window at 100, 80 and 400 wide, the corner is at 499, 80. One 16-pixel mark
        // without extra space then starts at 499 - 1 - 16 = 482, and two marks with a space of 20
        // start at 499 - 1 - 20 - 32 = 446. The top is one pixel below the window's, at 81.
        EXPECT_EQ(m_pBar->geometry(), QRect(corner.x() - 1 - space - test.width, corner.y() + 1, test.width, 18))
            << test.rightSpace;
    }
    // Moving the play window and adjusting follows it.
    m_window.move(300, 200);
    m_pBar->AdjustGeometry();
    // The width of 16 and the missing extra space come from the last row above, a single talk mark
    // with -7 taken as zero. Changing that row changes what is expected here.
    EXPECT_EQ(m_pBar->geometry().topLeft(), m_window.mapToGlobal(QPoint(m_window.width() - 1 - 1 - 16, 1)));
}

// A facade whose settings say whether play windows show their tool bars.
class CToolbarSettings final : public ISystemManager
{
public:
    explicit CToolbarSettings(bool shown) { m_config.SetEnableToolBar(shown); }
    // The one getter with something behind it. The pointer leads into this object, so the settings
    // have to outlive the facade they are given to.
    ISystemConfig* GetSystemConfig() const override { return &m_config; }
    IEmailConfig* GetEmailConfig() const override { return nullptr; }
    IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    IUserConfig* GetUserConfig() const override { return nullptr; }
    IUserConfigKelva* GetUserConfigKelva() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override { return nullptr; }

private:
    // Mutable because the const getter hands out a pointer through which the settings can be
    // changed.
    mutable CSystemConfig m_config;
};

// Puts the time-slider bar over the same two menus as the plain tool bar of the base fixture, and
// adds a facade that tests can switch on and off.
class TimeSliderBarTest : public ToolBarTest
{
protected:
    void SetUp() override
    {
        ToolBarTest::SetUp();
        // Made after the host was shown, so unlike the plain tool bar it stays hidden until a test
        // shows it.
        m_pSliderBar = new OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLive, m_pPlayback, nullptr, &m_host);
        m_pSliderBar->setGeometry(1, 200, 478, 50);
    }

    // The facade goes first. It was given a plain pointer to settings owned by this fixture, and
    // as a singleton it would otherwise remain for the next test with that pointer dangling.
    void TearDown() override
    {
        UseFacade(nullptr);
        ToolBarTest::TearDown();
    }

    // A facade over the settings, or none.
    void UseFacade(std::unique_ptr<CToolbarSettings> settings)
    {
        // The old facade is shut down and deleted before the new settings are moved in, because
        // that move destroys the settings it still points to. Passing null stops after this step
        // and leaves no facade.
        if (m_pFacade != nullptr)
        {
            m_pFacade->UninitController();
            delete m_pFacade;
            m_pFacade = nullptr;
        }
        m_pSettings = std::move(settings);
        if (m_pSettings)
        {
            m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
            m_pFacade->InitController(m_pSettings.get(), nullptr, nullptr, nullptr);
        }
    }

    OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pSliderBar = nullptr;
    // Owned here; the facade gets just the plain pointer, so this may be replaced only after the
    // facade is gone, as UseFacade does.
    std::unique_ptr<CToolbarSettings> m_pSettings;
    // Null whenever no facade is set up. UseFacade is the one place that sets and deletes it.
    CPublicClientController* m_pFacade = nullptr;
};

TEST_F(TimeSliderBarTest, TheSliderIsSetUpAndRangedInItsOrder)
{
    const auto calls = []
    {
        std::vector<std::string> names;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // The bar contains a tool bar that writes to the same journal. Its entries are left
            // out; searching backwards from position 0 can match at the start only, which makes
            // this a prefix test.
            if (entry.name.rfind("CPlayWndToolBar", 0) != 0)
            {
                names.push_back(entry.name + "(" + entry.args + ")");
            }
        }
        return names;
    };
    Journal::Clear();
    // A bar on the stack although it has a parent: it is destroyed at the end of the test, before
    // the host, and so the host does not delete it again.
    OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider bar(m_pLive, m_pPlayback, nullptr, &m_host);
    EXPECT_THAT(calls(), ElementsAre("CMultiTimeSlider::SetShowSimplifyMode()", "CTimeSlider::SetSpanType(14)",
                                     "CMultiTimeSlider::CloseSynTime()"));
    Journal::Clear();
    // The dates are set before the times, and both calls get the same two days.
    bar.ChangeTimeSliderRange(QDate(2026, 12, 16), QDate(2026, 12, 17));
    EXPECT_THAT(calls(), ElementsAre("CMultiTimeSlider::SetDateRange(2026-12-16, 2026-12-17)",
                                     "CTimeSlider::SetTimeRange(2026-12-16, 2026-12-17)"));
}

// The height is a sum of two parts. Live view needs the tool bar alone, 26; playback adds the
// slider, 26 + 24 = 50. With tool bars switched off the 26 drops out, which leaves 0 and 24.
TEST_F(TimeSliderBarTest, TheHeightItNeedsByStateAndSetting)
{
    struct Case
    {
        CStreamPlayToolBar::State state;
        int shown;
        int withoutToolBars;
    };
    const Case cases[] = {{CStreamPlayToolBar::StateLiveView, 26, 0}, {CStreamPlayToolBar::StatePlayback, 50, 24}};
    QSignalSpy heights(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.state);
        UseFacade(std::make_unique<CToolbarSettings>(true));
        m_pSliderBar->SetPlayState(test.state, false);
        ASSERT_FALSE(heights.isEmpty());
        // The last emission counts, so the bar may report intermediate heights on the way to its
        // new state.
        EXPECT_EQ(heights.takeLast().at(0).toInt(), test.shown);
        EXPECT_EQ(m_pSliderBar->GetChangedHeight(), test.shown);
        UseFacade(std::make_unique<CToolbarSettings>(false));
        // No play state is set after the setting changed, so the height has to be worked out from
        // the setting at the time of asking and not remembered.
        EXPECT_EQ(m_pSliderBar->GetChangedHeight(), test.withoutToolBars);
        // Having no facade counts the same as having tool bars switched off.
        UseFacade(nullptr);
        EXPECT_EQ(m_pSliderBar->GetChangedHeight(), test.withoutToolBars);
    }
    // The slider's own height is what a playback strip adds to the tool bar.
    EXPECT_EQ(m_pSliderBar->GetTimeSlider()->height(), 24);
    EXPECT_EQ(m_pSliderBar->GetToolBar()->height(), 26);
}

TEST_F(TimeSliderBarTest, ThePlayStateSwitchesSliderAndToolBarUntilTheExit)
{
    OxelGUIToolkit::CMultiTimeSlider* slider = m_pSliderBar->GetTimeSlider();
    EXPECT_TRUE(slider->IsShowSimplifyMode());
    EXPECT_FALSE(slider->IsSynTime());
    EXPECT_EQ(slider->GetSpanType(), OxelGUIToolkit::TimeSliderScale24Hour);

    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    EXPECT_FALSE(slider->isHidden());
    EXPECT_EQ(m_pSliderBar->GetToolBar()->GetPlayState(), CStreamPlayToolBar::StatePlayback);
    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    EXPECT_TRUE(slider->isHidden());
    EXPECT_EQ(m_pSliderBar->GetToolBar()->GetPlayState(), CStreamPlayToolBar::StateLiveView);

    QSignalSpy heights(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
    // The exit state is final: a later SetPlayState changes neither the slider nor the tool bar
    // and reports no height. The spy is made just before, so the earlier changes of state do not
    // count.
    m_pSliderBar->SetExitState();
    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, true);
    EXPECT_TRUE(slider->isHidden());
    EXPECT_EQ(m_pSliderBar->GetPlayState(), CStreamPlayToolBar::StateLiveView);
    EXPECT_EQ(m_pSliderBar->GetToolBar()->GetPlayState(), CStreamPlayToolBar::StateLiveView);
    EXPECT_EQ(heights.count(), 0);
}

TEST_F(TimeSliderBarTest, ThePlaybackTimeIsFollowedAndTheFirstOneBroughtIntoView)
{
    OxelGUIToolkit::CMultiTimeSlider* slider = m_pSliderBar->GetTimeSlider();
    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, false);
    const QDate today = QDate::currentDate();
    m_pSliderBar->ChangeTimeSliderRange(today.addDays(-1), today);
    EXPECT_EQ(slider->GetDateFrom(), today.addDays(-1));
    EXPECT_EQ(slider->GetDateTo(), today);
    // A narrow view around one o'clock leaves 20:00 far outside, so the first update has to change
    // both the span and the position to pass.
    slider->SetSpanType(OxelGUIToolkit::TimeSliderScale1Hour);
    slider->SetCurrentTime(QDateTime(today.addDays(-1), QTime(1, 0)).toSecsSinceEpoch());

    const time_t first = QDateTime(today.addDays(-1), QTime(20, 0)).toSecsSinceEpoch();
    m_pSliderBar->OnUpdateTimeSlider(first);
    // Scale 14 shows a whole day, centred on the first time.
    EXPECT_EQ(slider->GetSpanType(), OxelGUIToolkit::TimeSliderScale24Hour);
    // The centred day runs from 08:00 yesterday to 08:00 today. One pixel of tolerance allows for
    // rounding when time is converted to position.
    EXPECT_NEAR(slider->TimeToPos(first), slider->width() / 2, 1);

    // Later times only move the mark.
    slider->SetSpanType(OxelGUIToolkit::TimeSliderScale1Hour);
    // The position of a fixed time shows whether the view moved. The update below is two hours
    // later, more than the one-hour scale, and a view that followed it would shift this position.
    const int before = slider->TimeToPos(first);
    m_pSliderBar->OnUpdateTimeSlider(first + 7200);
    EXPECT_EQ(slider->GetSpanType(), OxelGUIToolkit::TimeSliderScale1Hour);
    EXPECT_EQ(slider->TimeToPos(first), before);

    // A stop in playback keeps the playback strip; the next time is brought into view again.
    m_pSliderBar->OnStopPlayBack();
    EXPECT_EQ(m_pSliderBar->GetPlayState(), CStreamPlayToolBar::StatePlayback);
    EXPECT_FALSE(slider->isHidden());
    // The same time as at the start, yet it counts as a first one again: the stop resets that, not
    // the time value.
    m_pSliderBar->OnUpdateTimeSlider(first);
    EXPECT_EQ(slider->GetSpanType(), OxelGUIToolkit::TimeSliderScale24Hour);
}

// This bar got null as its third argument. Both calls must then return without switching to
// playback, without adding segments and without reporting a height.
TEST_F(TimeSliderBarTest, WithoutAnInstantPlaybackNothingIsSoughtOrFound)
{
    OxelGUIToolkit::CMultiTimeSlider* slider = m_pSliderBar->GetTimeSlider();
    QSignalSpy heights(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight);
    m_pSliderBar->OnPhasePlaybackFile();
    EXPECT_EQ(m_pSliderBar->GetPlayState(), CStreamPlayToolBar::StateLiveView);
    EXPECT_TRUE(slider->GetTimeSegments(0).isEmpty());
    EXPECT_EQ(heights.count(), 0);
    m_pSliderBar->OnTimeSliderClicked(time(nullptr));
    EXPECT_EQ(m_pSliderBar->GetPlayState(), CStreamPlayToolBar::StateLiveView);
}

// The strip reports mouse activity on itself and on the buttons inside it, so its owner can listen
// to one object.
TEST_F(TimeSliderBarTest, ItPassesOnPressesMovesAndLeaving)
{
    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    QSignalSpy pressed(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
    QSignalSpy moved(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalMouseMove);
    QSignalSpy left(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalMouseLeave);
    // The plain tool bar works over the same menus, but the linked button now belongs to the
    // strip, which was made later. The entry is not enabled first as in the click test, since just
    // the reported press matters here. Press and release together give one signal.
    QTest::mousePress(ButtonOf(Live(CLiveViewMenuMgr::LiveActionSnapshot)), Qt::LeftButton);
    QTest::mouseRelease(ButtonOf(Live(CLiveViewMenuMgr::LiveActionSnapshot)), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);

    // Made by hand and sent directly, so the result does not depend on the real pointer. sendEvent
    // returns after delivery, which is why an event on the stack will do; a posted one would have
    // to be on the heap.
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pSliderBar, &move);
    EXPECT_EQ(moved.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_pSliderBar, &leave);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(TimeSliderBarTest, HidingItIsReportedOncePerHide)
{
    QSignalSpy hidden(m_pSliderBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolBarHide);
    m_host.show();
    m_pSliderBar->show();
    ASSERT_TRUE(m_pSliderBar->isVisible());
    EXPECT_EQ(hidden.count(), 0) << "showing is no hide";
    m_pSliderBar->hide();
    EXPECT_EQ(hidden.count(), 1);
    m_pSliderBar->show();
    // Hiding the parent leaves the strip's own hidden flag unset, but Qt still sends it a hide
    // event. The report therefore has to come from the event and not from the strip's own hide
    // call.
    m_host.hide();
    EXPECT_EQ(hidden.count(), 2) << "hidden with the play window";
    m_pSliderBar->setEnabled(false);
    EXPECT_EQ(hidden.count(), 2) << "other changes are no hide";
}

TEST_F(TimeSliderBarTest, FloatingItHidesWhenAModalWindowBlocksIt)
{
    // As the play window floats it over its picture.
    m_pSliderBar->setParent(nullptr);
    m_pSliderBar->setWindowFlags(Qt::Dialog | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                                 Qt::WindowStaysOnTopHint);
    m_pSliderBar->setAttribute(Qt::WA_ShowWithoutActivating);
    // A guard and not a delete at the end, because a failing ASSERT returns early. It is declared
    // before the two dialogs and so runs after they are destroyed.
    const tessel::test::CScopeGuard done(
        [this]
        {
            delete m_pSliderBar;
            m_pSliderBar = nullptr;
        });
    m_pSliderBar->SetPlayState(CStreamPlayToolBar::StatePlayback, false);
    m_pSliderBar->show();
    ASSERT_TRUE(m_pSliderBar->isVisible());
    QDialog other;
    other.show();
    EXPECT_TRUE(m_pSliderBar->isVisible()) << "a window that blocks nothing";
    other.hide();

    QDialog modal;
    // Must be set before showing; Qt does not apply a changed modality to a window that is already
    // visible.
    modal.setWindowModality(Qt::ApplicationModal);
    // An application-modal window blocks the others, and Qt tells them so with an event. The strip
    // has to hide on that, as it stays on top and would otherwise cover the dialog.
    modal.show();
    EXPECT_FALSE(m_pSliderBar->isVisible());
    modal.hide();
}

// A play window with the tip over it.
class EventTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.resize(352, 288);
        // Made before the window is shown, so Qt would show it along with the window unless it
        // hides itself. That is what the first check of the next test looks at.
        m_pTip = new CLiveViewEventTip(1, &m_window);
        m_pTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));
        m_window.show();
    }

    QWidget m_window;
    CLiveViewEventTip* m_pTip = nullptr;
};

TEST_F(EventTipTest, ItCoversTheWindowInsideItsMarginAndCutsLongTexts)
{
    EXPECT_TRUE(m_pTip->isHidden());
    EXPECT_EQ(m_pTip->margin(), 3);
    EXPECT_EQ(m_pTip->alignment(), Qt::AlignCenter);
    EXPECT_EQ(m_pTip->textFormat(), Qt::PlainText);
    EXPECT_EQ(m_pTip->minimumHeight(), 24);

    const QString shortText = QStringLiteral("Reconnecting.");
    m_pTip->SetInfo(shortText);
    m_pTip->show();
    // One pixel is left free on each side: 352 - 2 = 350 and 288 - 2 = 286.
    EXPECT_EQ(m_pTip->geometry(), QRect(1, 1, 350, 286));
    EXPECT_EQ(m_pTip->text(), shortText);
    EXPECT_EQ(m_pTip->toolTip(), shortText);

    const QString longText = QStringLiteral("Reconnecting.") + QString(80, QLatin1Char('x'));
    m_pTip->SetInfo(longText);
    // The text is 93 characters long and does not fit, so it ends in an ellipsis, U+2026. The tool
    // tip keeps the whole text.
    EXPECT_TRUE(m_pTip->text().endsWith(QChar(0x2026)));
    EXPECT_LE(m_pTip->fontMetrics().horizontalAdvance(m_pTip->text()), m_pTip->width());
    EXPECT_EQ(m_pTip->toolTip(), longText);

    // A wider window shows more of it.
    const int cut = m_pTip->text().size();
    m_window.resize(700, 288);
    // The longer result shows that the text is cut again from the full one that was stored.
    // Starting from the text already cut, it could not grow.
    m_pTip->AdjustGeometry();
    EXPECT_EQ(m_pTip->geometry(), QRect(1, 1, 698, 286));
    EXPECT_GT(m_pTip->text().size(), cut);
}

TEST_F(EventTipTest, AnEmptyTextIsForgottenAndTheNextAdjustHidesTheTip)
{
    m_pTip->SetInfo(QStringLiteral("connecting to device."));
    m_pTip->show();
    // An empty text clears what is stored but leaves the label as it was, so the old message stays
    // on screen until the next adjustment finds nothing stored and hides the tip.
    m_pTip->SetInfo(QString());
    EXPECT_EQ(m_pTip->text(), QStringLiteral("connecting to device."));
    EXPECT_FALSE(m_pTip->isHidden());
    EXPECT_TRUE(m_pTip->GetInfo().isEmpty());
    m_pTip->AdjustGeometry();
    EXPECT_TRUE(m_pTip->isHidden());

    // Goes further than an empty SetInfo: the label's text and tool tip, which survived that, are
    // emptied too.
    m_pTip->ClearInfo();
    EXPECT_TRUE(m_pTip->isHidden());
    EXPECT_TRUE(m_pTip->text().isEmpty());
    EXPECT_TRUE(m_pTip->toolTip().isEmpty());
}
} // namespace
