// The input decisions of the application while the client is locked or the main view fills the screen,
// over a table of receivers, events, lock states, keys held, full-screen states and cursor screens; the
// polish every event gets; and the lock cursor over lock, unlock-dialog and unlock sequences.

#include "ui/OxelApplication/InputLockFilter.h"
#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/FullScreenWidget.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolPushButton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLibrary>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::SoftWare::LockState;

// One instance serves the whole process, so a lock state or screen index set by one test is still
// there for the next; the tests call ResetLock for that reason.
Tessel::COxelApplicationManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
}

// Leaves the process unlocked with no override cursor, whatever the test did.
void ResetLock()
{
    // Unlocking comes before the loop because the manager takes its own lock cursor off, as
    // LockCursorTest checks; the loop then has only the cursors of others to clear.
    if (Manager()->GetLockState() == Tessel::SoftWare::Locked)
    {
        Manager()->SetLockState(Tessel::SoftWare::UnLocked);
    }
    // Override cursors form a stack and each restore pops one, so a single call would not do if a
    // failed test left several. A null cursor means the stack is empty.
    while (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
    }
    Manager()->SetLockScreenIndex(0);
}

// Two screens side by side; the second one's top is 300 pixels down, as on a desk of unequal monitors.
const QRect kScreens[] = {QRect(0, 0, 1280, 1024), QRect(1280, 300, 1024, 768)};

// What an event is addressed to. Except for Plain these name an area, not the object itself:
// ReceiverOf picks a widget inside it, so a decision has to come from the receiver's ancestors.
enum class Receiver
{
    MainView,
    ScrollViewport,
    LockBar,
    LockDialog,
    Plain,
};

// The events of the table, built by MakeEvent. Other becomes a user event that no list of blocked
// events names, so a row that uses it shows the effect of Control alone.
enum class Kind
{
    Wheel,
    DoubleClick,
    ContextMenu,
    Enter,
    Move,
    Press,
    Release,
    KeyA,
    Escape,
    UpdateRequest,
    Other,
};

// One case: the state to set up, the event, and what must come out. The rows are filled by
// position, so a new field belongs at the end, or each row has to be changed with it.
struct Row
{
    const char* name;
    // A plain number that DecisionTable casts to LockState: 0 is locked, 1 is unlocked, and the
    // rows with 2 stand for a state that is neither.
    int lockState;
    Receiver receiver;
    Kind kind;
    // A row that writes {} here gets QPoint(0, 0), not this default, which applies only when the
    // initialiser is left out. Such a press therefore lies on the top edge of the first screen,
    // yet UnlockedClickPasses expects no bar: only moves react to the edge.
    QPoint cursor = QPoint(600, 500); // global position of mouse events
    bool control = false;
    bool fullScreen = true;
    // The screen the main view is on, which may differ from the one under the cursor.
    // LockedPressShowsBarOnViewScreen presses at (600, 500) on screen 0 with the view on screen 1
    // and expects the bar on screen 1.
    int viewScreen = 0;
    // Puts the bar on the first screen before the event. Escape then tells the states apart:
    // unlocked it hides the bar, locked it moves it to the view's screen.
    bool barShownBefore = false;
    // The expected result of Notify, with that of EventFilter in the next field. They are
    // independent: a locked wheel over the full-screen view is consumed by the first and passed by
    // the second.
    bool notifyConsumed = false;
    bool filterConsumed = false;
    QRect bar = QRect(); // the bar's geometry afterwards; null: hidden
};

// The cursor goes in only as the global position, while the local one stays at (5, 5). A decision
// that read the local position would see the top edge in each mouse row and fail those that expect
// no bar. Enter, key, update and user events carry no position and ignore the cursor.
std::unique_ptr<QEvent> MakeEvent(Kind kind, const QPoint& cursor)
{
    const QPointF local(5, 5);
    switch (kind)
    {
    case Kind::Wheel:
        // An angle of 120 is one notch of an ordinary mouse wheel; the pixel delta stays null, as
        // with a device that does not report it.
        return std::make_unique<QWheelEvent>(local, QPointF(cursor), QPoint(), QPoint(0, 120), Qt::NoButton,
                                             Qt::NoModifier, Qt::NoScrollPhase, false);
    case Kind::DoubleClick:
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, local, local, QPointF(cursor), Qt::LeftButton,
                                             Qt::LeftButton, Qt::NoModifier);
    case Kind::ContextMenu:
        return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(5, 5), cursor);
    case Kind::Enter:
        return std::make_unique<QEvent>(QEvent::Enter);
    case Kind::Move:
        // No button is held, so this is a hover and not a drag.
        return std::make_unique<QMouseEvent>(QEvent::MouseMove, local, local, QPointF(cursor), Qt::NoButton,
                                             Qt::NoButton, Qt::NoModifier);
    case Kind::Press:
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, local, local, QPointF(cursor), Qt::LeftButton,
                                             Qt::LeftButton, Qt::NoModifier);
    case Kind::Release:
        // The left button is the cause of the event but is missing from the buttons still held, as
        // Qt reports a release.
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, local, local, QPointF(cursor), Qt::LeftButton,
                                             Qt::NoButton, Qt::NoModifier);
    case Kind::KeyA:
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case Kind::Escape:
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    case Kind::UpdateRequest:
        return std::make_unique<QEvent>(QEvent::UpdateRequest);
    case Kind::Other:
        return std::make_unique<QEvent>(QEvent::User);
    }
    return nullptr;
}

// The widgets the decisions look at: the main view with a child, a scroll area, the lock bar (made by the
// filter) and a stand-in unlock dialog, each with a child to address.
class InputLockFilterTest : public ::testing::Test
{
protected:
    // The callbacks read the fixture's fields when they are called, not when they are set. A row
    // can thus change the Control key or the view's screen without a new filter, and the filter
    // may be made before the main view it asks about.
    void SetUp() override
    {
        ResetLock();
        Tessel::CInputLockFilter::Environment environment;
        environment.hasDesktop = [] { return true; };
        environment.isControlHeld = [this] { return m_bControl; };
        // Points outside the second screen count as the first, even those on neither. (1500, 310)
        // lies within x 1280 to 2303 and y 300 to 1067, so it gives 1.
        environment.screenAt = [](const QPoint& pos) { return kScreens[1].contains(pos) ? 1 : 0; };
        // Knows only the main view itself. Asked about the child that receives the event it
        // answers -1, which screenGeometry would turn into the first screen, so the rows with the
        // view on screen 1 also check that the filter asks about the view.
        environment.screenOf = [this](const QWidget* widget)
        { return widget == m_pMainView.get() ? m_iViewScreen : -1; };
        environment.screenGeometry = [](int screen) { return kScreens[screen == 1 ? 1 : 0]; };
        m_pFilter = std::make_unique<Tessel::CInputLockFilter>(environment);

        m_pMainView = std::make_unique<OxelGUIToolkit::CFullScreenWidget>();
        // The filter finds the main view by this name together with its type;
        // FilterPassesEverythingWithoutBarOrDesktop shows that the name alone is not enough.
        m_pMainView->setObjectName(QStringLiteral("_tarvik_MainView_Lock"));
        m_pMainViewChild = new QWidget(m_pMainView.get());
        m_pScrollArea = std::make_unique<QScrollArea>();
        // A child of the viewport and not of the scroll area, because the rules under test concern
        // what lies inside the viewport.
        m_pScrollChild = new QWidget(m_pScrollArea->viewport());
        m_pLockDialog = std::make_unique<QDialog>();
        m_pLockDialog->setObjectName(QStringLiteral("_tarvik_lockwnd"));
        m_pLockDialogChild = new QPushButton(m_pLockDialog.get());
        m_pPlain = std::make_unique<QWidget>();
        // Must come before any use of GetFullScreenLockWidget, since this call makes the bar.
        m_pFilter->InitFullScreenLockWidget(QCoreApplication::instance());
        // The offscreen platform moves framed windows off the screen's edge; tool tips have no frame on a desktop.
        m_pFilter->GetFullScreenLockWidget()->setWindowFlag(Qt::FramelessWindowHint);
    }

    void TearDown() override
    {
        // Dropped by hand while the widgets still exist. Left to the destructor it would outlive
        // them, as members go in reverse order of declaration and the filter is declared first.
        // The lock is reset afterwards, with no filter around.
        m_pFilter.reset();
        ResetLock();
    }

    // Returns borrowed pointers that are valid until TearDown. The plain widget is addressed
    // directly, as it has no parent and so belongs to none of the lock-covered areas.
    QObject* ReceiverOf(Receiver receiver) const
    {
        switch (receiver)
        {
        case Receiver::MainView:
            return m_pMainViewChild;
        case Receiver::ScrollViewport:
            return m_pScrollChild;
        case Receiver::LockBar:
            return m_pFilter->GetFullScreenLockWidget()->GetLockButton();
        case Receiver::LockDialog:
            return m_pLockDialogChild;
        case Receiver::Plain:
            return m_pPlain.get();
        }
        return nullptr;
    }

    // Folds visibility and place into one value, so a row needs a single comparison. A hidden
    // widget keeps its old geometry; without the check UnlockedEscapeHidesBar would see the
    // rectangle set before the event instead of a null one.
    QRect BarGeometry() const
    {
        const QWidget* pBar = m_pFilter->GetFullScreenLockWidget();
        return pBar->isVisible() ? pBar->geometry() : QRect();
    }

    // Stands for the keyboard: the filter's isControlHeld callback returns it, and the events
    // themselves carry no modifier.
    bool m_bControl = false;
    int m_iViewScreen = 0;
    std::unique_ptr<Tessel::CInputLockFilter> m_pFilter;
    std::unique_ptr<OxelGUIToolkit::CFullScreenWidget> m_pMainView;
    // Owned by its Qt parent, like the other raw child pointers here, and deleted with it; it must
    // not be deleted separately.
    QWidget* m_pMainViewChild = nullptr;
    std::unique_ptr<QScrollArea> m_pScrollArea;
    QWidget* m_pScrollChild = nullptr;
    std::unique_ptr<QDialog> m_pLockDialog;
    QWidget* m_pLockDialogChild = nullptr;
    std::unique_ptr<QWidget> m_pPlain;
};

// The bar spans its screen's full width at the top, 45 pixels high. For the second screen that top
// is y 300, so a bar placed at global y 0 would not match.
const QRect kBarOnFirst(0, 0, 1280, 45);
const QRect kBarOnSecond(1280, 300, 1024, 45);

// clang-format off
const Row kRows[] = {
    // Locked: the main view loses wheel, double click, context menu and enter; a click passes notify.
    {"LockedWheelOnMainView", 0, Receiver::MainView, Kind::Wheel, {}, false, false, 0, false, true, false, {}},
    {"LockedDoubleClickOnMainView", 0, Receiver::MainView, Kind::DoubleClick, {}, false, false, 0, false, true, false, {}},
    {"LockedContextMenuOnMainView", 0, Receiver::MainView, Kind::ContextMenu, {}, false, false, 0, false, true, false, {}},
    {"LockedEnterOnMainView", 0, Receiver::MainView, Kind::Enter, {}, false, false, 0, false, true, false, {}},
    {"LockedClickOnWindowedMainView", 0, Receiver::MainView, Kind::Press, {}, false, false, 0, false, false, false, {}},
    {"LockedMoveOnMainViewPassesNotify", 0, Receiver::MainView, Kind::Move, {600, 500}, false, false, 0, false, false, false, {}},
    // Locked in full screen: clicks and keys bring the bar to the view's screen and are taken.
    {"LockedPressShowsBarOnViewScreen", 0, Receiver::MainView, Kind::Press, {600, 500}, false, true, 1, false, false, true, kBarOnSecond},
    {"LockedReleaseShowsBar", 0, Receiver::MainView, Kind::Release, {600, 500}, false, true, 0, false, false, true, kBarOnFirst},
    {"LockedKeyShowsBar", 0, Receiver::MainView, Kind::KeyA, {}, false, true, 0, false, false, true, kBarOnFirst},
    {"LockedEscapeShowsBar", 0, Receiver::MainView, Kind::Escape, {}, false, true, 1, true, false, true, kBarOnSecond},
    {"LockedMoveAtTopEdge", 0, Receiver::MainView, Kind::Move, {100, 19}, false, true, 0, false, false, true, kBarOnFirst},
    {"LockedMoveBelowTopEdge", 0, Receiver::MainView, Kind::Move, {100, 20}, false, true, 0, false, false, false, {}},
    {"LockedMoveAtTopOfLowerScreen", 0, Receiver::MainView, Kind::Move, {1500, 310}, false, true, 0, false, false, true, kBarOnSecond},
    {"LockedMoveNearGlobalTopOfLowerScreen", 0, Receiver::MainView, Kind::Move, {1500, 400}, false, true, 0, false, false, false, {}},
    {"LockedWheelInFullScreenPassesFilter", 0, Receiver::MainView, Kind::Wheel, {}, false, true, 0, false, true, false, {}},
    // Unlocked in full screen: the top edge of the screen under the cursor shows the bar, the view keeps the move.
    {"UnlockedMoveAtTopEdge", 1, Receiver::MainView, Kind::Move, {100, 0}, false, true, 0, false, false, false, kBarOnFirst},
    {"UnlockedMoveAtTopOfLowerScreen", 1, Receiver::MainView, Kind::Move, {1500, 319}, false, true, 0, false, false, false, kBarOnSecond},
    {"UnlockedMoveBelowTopOfLowerScreen", 1, Receiver::MainView, Kind::Move, {1500, 320}, false, true, 0, false, false, false, {}},
    {"UnlockedMoveAtTopOfWindowedView", 1, Receiver::MainView, Kind::Move, {100, 0}, false, false, 0, false, false, false, {}},
    {"UnlockedEscapeHidesBar", 1, Receiver::MainView, Kind::Escape, {}, false, true, 0, true, false, false, {}},
    {"UnlockedOtherKeyKeepsBar", 1, Receiver::MainView, Kind::KeyA, {}, false, true, 0, true, false, false, kBarOnFirst},
    {"UnlockedClickPasses", 1, Receiver::MainView, Kind::Press, {}, false, true, 0, false, false, false, {}},
    {"UnlockedWheelPasses", 1, Receiver::MainView, Kind::Wheel, {}, false, true, 0, false, false, false, {}},
    {"UnlockedControlPasses", 1, Receiver::MainView, Kind::Other, {}, true, true, 0, false, false, false, {}},
    // Control while locked makes every event of the lock-covered widgets ineffective, and nothing else's.
    {"LockedControlOnMainView", 0, Receiver::MainView, Kind::Other, {}, true, false, 0, false, true, false, {}},
    {"LockedControlOnScrollViewport", 0, Receiver::ScrollViewport, Kind::KeyA, {}, true, false, 0, false, true, false, {}},
    {"LockedControlOnLockBar", 0, Receiver::LockBar, Kind::Other, {}, true, false, 0, false, true, false, {}},
    {"LockedControlOnLockDialog", 0, Receiver::LockDialog, Kind::Press, {}, true, false, 0, false, true, false, {}},
    {"LockedControlOnPlainWidget", 0, Receiver::Plain, Kind::Other, {}, true, false, 0, false, false, false, {}},
    // Scroll viewports lose the main view's list and mouse moves, presses, releases and update requests.
    {"LockedMoveOnScrollViewport", 0, Receiver::ScrollViewport, Kind::Move, {}, false, false, 0, false, true, false, {}},
    {"LockedPressOnScrollViewport", 0, Receiver::ScrollViewport, Kind::Press, {}, false, false, 0, false, true, false, {}},
    {"LockedReleaseOnScrollViewport", 0, Receiver::ScrollViewport, Kind::Release, {}, false, false, 0, false, true, false, {}},
    {"LockedUpdateOnScrollViewport", 0, Receiver::ScrollViewport, Kind::UpdateRequest, {}, false, false, 0, false, true, false, {}},
    {"LockedDoubleClickOnScrollViewport", 0, Receiver::ScrollViewport, Kind::DoubleClick, {}, false, false, 0, false, true, false, {}},
    {"LockedKeyOnScrollViewport", 0, Receiver::ScrollViewport, Kind::KeyA, {}, false, false, 0, false, false, false, {}},
    {"UnlockedMoveOnScrollViewport", 1, Receiver::ScrollViewport, Kind::Move, {}, false, false, 0, false, false, false, {}},
    // The lock widgets work while locked, wheel and Control aside; the filter never takes their events.
    {"LockedWheelOnLockBar", 0, Receiver::LockBar, Kind::Wheel, {}, false, true, 0, false, true, false, {}},
    {"LockedClickOnLockBar", 0, Receiver::LockBar, Kind::Press, {}, false, true, 0, false, false, false, {}},
    {"LockedKeyOnLockDialog", 0, Receiver::LockDialog, Kind::KeyA, {}, false, true, 0, false, false, false, {}},
    {"LockedDoubleClickOnLockDialog", 0, Receiver::LockDialog, Kind::DoubleClick, {}, false, true, 0, false, false, false, {}},
    {"LockedWheelOnPlainWidget", 0, Receiver::Plain, Kind::Wheel, {}, false, true, 0, false, false, false, {}},
    // Any other state is neither locked nor unlocked for the filters.
    {"OtherStateClickInFullScreen", 2, Receiver::MainView, Kind::Press, {}, false, true, 0, false, false, false, {}},
    {"OtherStateWheel", 2, Receiver::MainView, Kind::Wheel, {}, false, true, 0, false, false, false, {}},
};
// clang-format on

TEST_F(InputLockFilterTest, DecisionTable)
{
    // All rows run on one fixture, so each pass sets every piece of state again; otherwise a row
    // would inherit the bar, the full-screen mode or the keys of the one before.
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.name);
        ResetLock();
        Tessel::CFullScreenLockWidget* pBar = m_pFilter->GetFullScreenLockWidget();
        // A row that ends with the bar shown would otherwise make the next one appear to show it.
        pBar->hide();
        if (row.barShownBefore)
        {
            pBar->setGeometry(kBarOnFirst);
            pBar->show();
        }
        if (row.fullScreen)
        {
            m_pMainView->EnterFullScreen();
        }
        else
        {
            m_pMainView->ExitFullScreen();
        }
        m_bControl = row.control;
        m_iViewScreen = row.viewScreen;
        // Set straight in the manager and not through the bar, so that no button or unlock window
        // takes part in the table.
        Manager()->SetLockState(static_cast<LockState>(row.lockState));

        QObject* pReceiver = ReceiverOf(row.receiver);
        std::unique_ptr<QEvent> event = MakeEvent(row.kind, row.cursor);
        // Both entry points get the same event, and the filter is asked even when Notify has
        // consumed it, so each row pins down both answers.
        EXPECT_EQ(m_pFilter->Notify(pReceiver, event.get()), row.notifyConsumed);
        // The rows fix the edge at 20 pixels from the top of the screen under the cursor. On the
        // first screen y 19 counts and y 20 does not; on the second, which starts at 300, y 319
        // counts and y 320 does not, and 400 is far below.
        EXPECT_EQ(m_pFilter->EventFilter(pReceiver, event.get()), row.filterConsumed);
        // Read after both calls, so it covers the joint effect of Notify and the filter on the
        // bar.
        EXPECT_EQ(BarGeometry(), row.bar);
    }
}

TEST_F(InputLockFilterTest, FilterPassesEverythingWithoutBarOrDesktop)
{
    // Full screen, locked and a press on the main view: in the table this combination is taken and
    // brings up the bar. Each refusal below thus comes from the one condition that is changed.
    m_pMainView->EnterFullScreen();
    Manager()->SetLockState(Tessel::SoftWare::Locked);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);

    Tessel::CInputLockFilter::Environment noDesktop = Tessel::CInputLockFilter::DesktopEnvironment();
    noDesktop.hasDesktop = [] { return false; };
    Tessel::CInputLockFilter withoutDesktop(noDesktop);
    // This filter does get a bar, so only the missing desktop can explain why the press passes and
    // the bar stays hidden.
    withoutDesktop.InitFullScreenLockWidget(QCoreApplication::instance());
    EXPECT_FALSE(withoutDesktop.EventFilter(m_pMainViewChild, &press));
    EXPECT_FALSE(withoutDesktop.GetFullScreenLockWidget()->isVisible());

    // InitFullScreenLockWidget is left out on purpose here: without a bar the filter has to pass
    // the event and not dereference a null widget.
    Tessel::CInputLockFilter withoutBar;
    EXPECT_FALSE(withoutBar.EventFilter(m_pMainViewChild, &press));
    // A view named like the main view that cannot fill the screen is not the main view.
    QWidget impostor;
    // The fixture's filter has both a bar and a desktop, so the widget's type is the only thing
    // that differs from the real view.
    impostor.setObjectName(QStringLiteral("_tarvik_MainView_Lock"));
    EXPECT_FALSE(m_pFilter->EventFilter(&impostor, &press));
}

TEST_F(InputLockFilterTest, BarIsAHiddenToolTipWindowWithLockAndExit)
{
    const Tessel::CFullScreenLockWidget* pBar = m_pFilter->GetFullScreenLockWidget();
    EXPECT_EQ(pBar->objectName(), "_tarvik_FullScreenLockWidget");
    // windowType() masks out the hint flags, so the frameless hint added in SetUp does not disturb
    // this comparison.
    EXPECT_EQ(pBar->windowType(), Qt::ToolTip);
    EXPECT_TRUE(pBar->isWindow());
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_EQ(pBar->GetLockButton()->text(), "Lock");
    EXPECT_EQ(pBar->GetExitButton()->text(), "Exit Full Screen");
    // Made once.
    m_pFilter->InitFullScreenLockWidget(QCoreApplication::instance());
    // A second call has to keep the first bar, or pointers taken earlier would refer to a widget
    // no longer in use.
    EXPECT_EQ(m_pFilter->GetFullScreenLockWidget(), pBar);
}

TEST_F(InputLockFilterTest, LockButtonLocksOnTheCursorScreenAndDoesNotUnlockWithoutPassword)
{
    Tessel::CFullScreenLockWidget* pBar = m_pFilter->GetFullScreenLockWidget();
    // click() runs the connected slots before it returns, so the new state can be checked on the
    // next line.
    pBar->GetLockButton()->click();
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    // The expected number comes from the real cursor and screens, not from the fixture's kScreens.
    EXPECT_EQ(Manager()->GetLockScreenIndex(),
              Tessel::CInputLockFilter::ScreenNumber(QGuiApplication::screenAt(QCursor::pos())));
    EXPECT_EQ(pBar->GetLockButton()->text(), "UnLock");
    // isHidden() looks at the button's own state. isVisible() would be false in any case, because
    // the bar around it is not on screen.
    EXPECT_TRUE(pBar->GetExitButton()->isHidden());

    // Unlocking needs the unlock window and its password check: cancelled, the lock stays.
    OxelGUIToolkitSim::Reset();
    CScopeGuard resetAnswers(OxelGUIToolkitSim::Reset);
    // Queued before the click, because the unlock window asks for its answer while click() is
    // still running.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    pBar->GetLockButton()->click();
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    // Shows that the window really came up and used the answer. Without this check, a button that
    // did nothing would pass too, since the lock stays either way.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);

    // Any index other than 0 would do; it makes the reset to 0 on unlocking visible.
    Manager()->SetLockScreenIndex(3);
    // Calls the bar directly and so goes round the password window. The call has to reach the
    // manager as well as change the bar's own buttons.
    pBar->SetLockState(Tessel::SoftWare::UnLocked);
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::UnLocked);
    EXPECT_EQ(Manager()->GetLockScreenIndex(), 0);
    EXPECT_EQ(pBar->GetLockButton()->text(), "Lock");
    EXPECT_FALSE(pBar->GetExitButton()->isHidden());
}

// A widget to build, whether Notify consumes its tool tip event, and the text then shown. The text
// is compared only for consumed rows, so the others leave it empty.
struct ToolTipRow
{
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    bool consumed;
    QString shown;
};

TEST(InputLockPolishTest, ToolTipFallsBackToText)
{
    const ToolTipRow rows[] = {
        {"LabelText", [](QWidget* p) { return new QLabel(QStringLiteral("Camera 1"), p); }, true, "Camera 1"},
        {"ButtonText", [](QWidget* p) { return new QPushButton(QStringLiteral("Apply"), p); }, true, "Apply"},
        {"ComboCurrentText",
         [](QWidget* p)
         {
             auto* combo = new QComboBox(p);
             combo->addItems({QStringLiteral("Main"), QStringLiteral("Sub")});
             // The second entry is selected, so the expected "Sub" proves that the current text is
             // used and not the first one.
             combo->setCurrentIndex(1);
             return combo;
         },
         true, "Sub"},
        {"OwnToolTip",
         [](QWidget* p)
         {
             // Has both a text and a tool tip. The event must pass, so that the widget's own tip
             // is shown and not replaced by the text.
             auto* label = new QLabel(QStringLiteral("Camera 1"), p);
             label->setToolTip(QStringLiteral("Mine"));
             return label;
         },
         false, QString()},
        {"LineEditNever", [](QWidget* p) { return new QLineEdit(QStringLiteral("secret input"), p); }, false,
         QString()},
        {"PlainWidget", [](QWidget* p) { return new QWidget(p); }, false, QString()},
    };
    Tessel::CInputLockFilter filter;
    for (const ToolTipRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new window for each row; it owns the widget made below and deletes it at the end of
        // the pass.
        QWidget window;
        QWidget* pWidget = row.make(&window);
        window.show();
        // The tool tip is shared by the whole application, so a tip from an earlier row is
        // dismissed before this one is judged.
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), QPoint(40, 40));
        EXPECT_EQ(filter.Notify(pWidget, &event), row.consumed);
        if (row.consumed)
        {
            EXPECT_EQ(QToolTip::text(), row.shown);
        }
        QToolTip::hideText();
    }
}

TEST(InputLockPolishTest, ApplicationFontAndPaletteChangesAreHeldBackAndShowMarksParentsMapped)
{
    Tessel::CInputLockFilter filter;
    QWidget window;
    QWidget* pMiddle = new QWidget(&window);
    QWidget* pInner = new QWidget(pMiddle);
    // Consumed, so the widget never sees these application-wide changes. The ordinary FontChange
    // sent afterwards passes, which shows that the block is limited to the two types.
    for (const QEvent::Type type : {QEvent::ApplicationFontChange, QEvent::ApplicationPaletteChange})
    {
        QEvent event(type);
        EXPECT_TRUE(filter.Notify(pInner, &event));
    }
    QEvent other(QEvent::FontChange);
    EXPECT_FALSE(filter.Notify(pInner, &other));

    // The window is never shown, so Qt itself has not marked anything as mapped. The attribute on
    // all three levels can only come from Notify walking up the parents, and the event still goes
    // on to the widget.
    QEvent show(QEvent::Show);
    EXPECT_FALSE(filter.Notify(pInner, &show));
    EXPECT_TRUE(pInner->testAttribute(Qt::WA_Mapped));
    EXPECT_TRUE(pMiddle->testAttribute(Qt::WA_Mapped));
    EXPECT_TRUE(window.testAttribute(Qt::WA_Mapped));

    // Set first so that its removal on focus can be seen. As with the show event, Notify changes
    // the widget but does not consume the event.
    pInner->setAttribute(Qt::WA_MacShowFocusRect);
    QFocusEvent focus(QEvent::FocusIn);
    EXPECT_FALSE(filter.Notify(pInner, &focus));
    EXPECT_FALSE(pInner->testAttribute(Qt::WA_MacShowFocusRect));
}

// The unlock dialog of the screen lock writes 0 when it is made and 1 after a good password.
class CLockDialogStandIn : public QDialog
{
public:
    CLockDialogStandIn()
    {
        setObjectName(QStringLiteral("_tarvik_lockwnd"));
        // Locks through the manager without any bar, which is a second way into the locked state
        // beside the bar's own SetLockState.
        Manager()->SetLockState(Tessel::SoftWare::Locked);
    }
    void Unlock() { Manager()->SetLockState(Tessel::SoftWare::UnLocked); }
};

// The two ways to lock and the two ways to unlock. The rows mix them, because the cursor must
// follow the change of state and not the number of calls.
enum class Step
{
    BarLocks,
    DialogMade,
    DialogUnlocks,
    BarUnlocks,
};

struct CursorRow
{
    const char* name;
    std::vector<Step> steps;
    // Whether the steps end locked, with the lock cursor above the foreign one; if false, the
    // foreign cursor must already be on top.
    bool lockCursorOnTop;
};

TEST(LockCursorTest, LockCursorIsPushedOnceAndPoppedOnceOverSomeoneElsesCursor)
{
    // The path starts from the test program's folder. The library stays loaded after this object
    // is gone, as QLibrary does not unload on destruction.
    QLibrary skin(QCoreApplication::applicationDirPath() + "/../bin/plugins/skins/libGreyRedSkin.so");
    ASSERT_TRUE(skin.load()) << skin.errorString().toStdString();
    const CursorRow rows[] = {
        {"Lock", {Step::BarLocks}, true},
        {"LockThenDialog", {Step::BarLocks, Step::DialogMade}, true},
        {"LockDialogUnlock", {Step::BarLocks, Step::DialogMade, Step::DialogUnlocks}, false},
        {"DialogAlone", {Step::DialogMade}, true},
        {"DialogAloneUnlocks", {Step::DialogMade, Step::DialogUnlocks}, false},
        {"UnlockWhileUnlocked", {Step::BarUnlocks}, false},
        {"UnlockTwice", {Step::BarLocks, Step::DialogMade, Step::DialogUnlocks, Step::BarUnlocks}, false},
    };
    // Two rows show why push and pop must balance. LockThenDialog locks twice: a second push would
    // leave a lock cursor on top after the single unlock. UnlockTwice unlocks twice: a second pop
    // would take the foreign wait cursor away.
    for (const CursorRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        ResetLock();
        // Declared before the bar and the dialog, so it runs after both are destroyed. It also
        // runs when an ASSERT leaves the test early, which keeps a lock or cursor from reaching
        // later tests.
        CScopeGuard reset(ResetLock);
        // Someone else's cursor under the lock: it must be on top again after the unlock, and only it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        Tessel::CFullScreenLockWidget bar;
        std::unique_ptr<CLockDialogStandIn> pDialog;
        for (const Step step : row.steps)
        {
            switch (step)
            {
            case Step::BarLocks:
                bar.SetLockState(Tessel::SoftWare::Locked);
                break;
            case Step::DialogMade:
                pDialog = std::make_unique<CLockDialogStandIn>();
                break;
            case Step::DialogUnlocks:
                // Needs a DialogMade earlier in the same row, as the pointer is null until then.
                pDialog->Unlock();
                break;
            case Step::BarUnlocks:
                bar.SetLockState(Tessel::SoftWare::UnLocked);
                break;
            }
        }
        // Stops the test before the cursor is dereferenced; the stack would be empty if an unlock
        // had popped one cursor too many.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        if (row.lockCursorOnTop)
        {
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
            EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
            EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
            // Rows that end locked are unlocked here, so all rows meet in the same final check of
            // the foreign cursor.
            Manager()->SetLockState(Tessel::SoftWare::UnLocked);
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        // One restore has to empty the stack. Anything left would be a lock cursor that was pushed
        // but never popped.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
} // namespace
} // namespace tessel::test
