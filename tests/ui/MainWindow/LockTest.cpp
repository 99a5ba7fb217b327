// The screen lock through its real windows over a real user store: the lock dialog, the unlock window and the
// full-screen lock bar.
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/MainWindow/Lock/LockDlg.h"
#include "ui/MainWindow/Lock/LockWnd.h"
#include "ui/OxelApplication/OxelApplicationManager.h"
#include "ui/UserManage/Param.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/UserManage/LoginProbe.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/FullScreenWidget.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using namespace tessel;
using Tessel::SoftWare::LockState;
using tessel::test::CScopeGuard;
using tessel::test::LoggedIn;
using tessel::test::Logs;
using tessel::test::Users;

// The application manager is a singleton that holds the lock state, so a lock set in one test
// would carry over into the next unless it is reset.
Tessel::COxelApplicationManager* Manager()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance();
}

// Brings the shared state back to unlocked with no override cursor. It can be run at any moment,
// because an unlocked manager and an empty cursor stack are left as they are.
void ResetLock()
{
    if (Manager()->GetLockState() == Tessel::SoftWare::Locked)
    {
        Manager()->SetLockState(Tessel::SoftWare::UnLocked);
    }
    // Qt keeps override cursors on a stack and one restore pops one entry, so the loop runs until
    // the stack is empty.
    while (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
    }
}

// Turns a typed password into the form the user store is given when an account is created. The
// result comes back through the first argument of the call. The check is an EXPECT because the
// ASSERT macros need a function that returns void.
std::string Digest(const std::string& typed)
{
    std::string digest;
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

// Counts the entries with exactly this name since the journal was last cleared. LogIn clears it,
// so a test counts from its own login.
int JournalCount(const std::string& name)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == name ? 1 : 0;
    }
    return count;
}

// The operator types into the unlock window and presses its button (or Return).
void TypeIntoUnlockWindow(const QString& name, const QString& password, bool byReturn)
{
    // The action is queued here and runs later, when a click opens the window, so this function
    // has to be called before that click. The lambda captures by value because name and password
    // are references that may be gone by then.
    OxelGUIToolkitSim::PushAction(
        [=](QDialog& dialog)
        {
            auto* pUser = dialog.findChild<QLineEdit*>(QStringLiteral("pUserEdit"));
            auto* pPassword = dialog.findChild<QLineEdit*>(QStringLiteral("pPassword"));
            // An ASSERT inside the lambda leaves the lambda only. The test itself goes on and then
            // fails on the lock state it expects.
            ASSERT_NE(pUser, nullptr);
            ASSERT_NE(pPassword, nullptr);
            pUser->setText(name);
            pPassword->setText(password);
            if (byReturn)
            {
                // The key goes straight to the dialog and not to the edit with the focus, so the
                // result does not depend on where the focus is. sendEvent delivers at once, which
                // lets the event live on the stack.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&dialog, &key);
            }
            else
            {
                dialog.findChild<QPushButton*>(QStringLiteral("pUnLockBtn"))->click();
            }
        });
}

// Gives each test a user store with one account per rank: root as super user, admin as
// administrator and op as operator. Nobody is logged in through m_login until a test calls LogIn.
class LockTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // The system manager is initialised before the first call to Users(), because the accounts
        // below are created through it.
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // ASSERT stops the set-up at the first account that cannot be created, since the rank
        // comparisons mean nothing without all three.
        ASSERT_NE(Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(Users()->CreateUser("admin", Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(Users()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // Creates the client controller that TearDown deletes through Current(). The lock bar
        // tests emit their page cycle signals on this object.
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        // Drops what creating the accounts may have written, so that the tests start from an empty
        // journal.
        Journal::Clear();
    }

    void TearDown() override
    {
        // The lock is released first, while the system manager is still initialised; the rest is
        // taken down after it and the base class comes last.
        ResetLock();
        OxelGUIToolkitSim::Reset();
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // Logs in as a user would, with the digest made by CUserLogin::PasswordDigest. This has to
    // match what Digest stored at set-up, or the login is refused. Afterwards the journal and the
    // notices are emptied, so Logs() and Notices() show just what the lock does. A failed ASSERT
    // here returns from LogIn but does not end the calling test.
    void LogIn(const char* name, const std::string& typed)
    {
        CParam param;
        param.strUserName = QString::fromUtf8(name);
        param.strPassword = CUserLogin::PasswordDigest(QString::fromStdString(typed));
        ASSERT_TRUE(m_login.Login(param));
        Journal::Clear();
        VistrelSim::Reset();
    }

    CTesselUserLogin m_login;
};

// Each row logs in, locks by creating the dialog, makes one unlock attempt and compares everything
// that attempt may change. For the row "a higher rank switches", admin is logged in and root is
// typed: the lock opens, root becomes the logged-in user, and the log holds "1", "0", "3" where
// admin's own unlock leaves just "3".
TEST_F(LockTest, TheLockDialogUnlocksOnlyForTheLoggedInUserOrOneOfEqualOrHigherRank)
{
    struct Case
    {
        const char* name;
        const char* loggedIn;
        std::string loggedInPassword;
        QString typedName;
        QString typedPassword;
        bool byReturn;
        bool unlocked;
        // The user who is logged in once the attempt is over; it differs from loggedIn only in the
        // row where root takes over.
        const char* after;
        std::vector<std::string> logs;
    };
    // The wrong password differs from the right one in the case of its first letter alone, which
    // pins the comparison as case-sensitive. The row for op uses that account's real password, so
    // its refusal comes from the rank.
    const Case cases[] = {
        {"the logged-in user", "admin", "Admin#2024", "admin", "Admin#2024", false, true, "admin", {"3"}},
        {"Return like the button", "admin", "Admin#2024", "admin", "Admin#2024", true, true, "admin", {"3"}},
        {"a higher rank switches", "admin", "Admin#2024", "root", "Root#2024", false, true, "root", {"1", "0", "3"}},
        {"a lower rank", "admin", "Admin#2024", "op", "Oper#2024", false, false, "admin", {}},
        {"an unknown name", "admin", "Admin#2024", "ghost", "Admin#2024", false, false, "admin", {}},
        {"a wrong password", "admin", "Admin#2024", "admin", "admin#2024", false, false, "admin", {}},
        {"an empty password", "admin", "Admin#2024", "admin", "", false, false, "admin", {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        // The login is repeated for each row because the row with root leaves another user logged
        // in.
        LogIn(item.loggedIn, item.loggedInPassword);
        // Declared before the dialog, so it runs after the dialog is destroyed. It also runs when
        // the ASSERT on the notices returns early, and it drops queued actions that would
        // otherwise reach a window of a later test.
        CScopeGuard reset(
            []
            {
                ResetLock();
                OxelGUIToolkitSim::Reset();
            });
        // Creating the dialog is what locks the application; it needs no call to show. The
        // expected logs have no "2" for it, unlike a lock through the bar's button.
        CLockDlg dialog;
        EXPECT_EQ(dialog.objectName(), "_tarvik_lockwnd");
        EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
        dialog.show();

        // The unlock window opens with the logged-in user's name filled in and the password empty.
        QString filledName;
        QString filledPassword;
        // Queued ahead of the typing, so it reads the two edits as the window opened them. It
        // gives no answer, which leaves the window open for the second action; one click on
        // pBtnUnlock serves both.
        OxelGUIToolkitSim::PushAction(
            [&](QDialog& wnd)
            {
                filledName = wnd.findChild<QLineEdit*>(QStringLiteral("pUserEdit"))->text();
                filledPassword = wnd.findChild<QLineEdit*>(QStringLiteral("pPassword"))->text();
            });
        TypeIntoUnlockWindow(item.typedName, item.typedPassword, item.byReturn);
        dialog.findChild<QPushButton*>(QStringLiteral("pBtnUnlock"))->click();

        EXPECT_EQ(filledName, QString::fromUtf8(item.loggedIn));
        EXPECT_TRUE(filledPassword.isEmpty());
        EXPECT_EQ(Manager()->GetLockState(), item.unlocked ? Tessel::SoftWare::UnLocked : Tessel::SoftWare::Locked);
        // A QDialog that was not finished also reports Rejected, so this line alone cannot tell a
        // refusal from a closed dialog. The visibility check after it does.
        EXPECT_EQ(dialog.result(), item.unlocked ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.isVisible(), !item.unlocked);
        EXPECT_EQ(LoggedIn(), item.after);
        EXPECT_EQ(Logs(), item.logs);
        const auto notices = VistrelSim::Notices();
        if (item.unlocked)
        {
            EXPECT_TRUE(notices.empty());
        }
        else
        {
            // The size is asserted before the element is read, because indexing an empty list
            // would be undefined behaviour.
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].text, "Incorrect username or password, please try again.");
        }
    }
}

// Drives CLockWnd directly, with no lock dialog and no queued action, so both attempts go to one
// and the same window. The refused attempt leaves no log entry: after the second one the log holds
// a single "3".
TEST_F(LockTest, ARefusedPasswordIsClearedAndTheWindowStaysForAnotherTry)
{
    LogIn("admin", "Admin#2024");
    CLockWnd wnd;
    wnd.show();
    auto* pUser = wnd.findChild<QLineEdit*>(QStringLiteral("pUserEdit"));
    auto* pPassword = wnd.findChild<QLineEdit*>(QStringLiteral("pPassword"));
    pPassword->setText(QStringLiteral("wrong"));
    wnd.findChild<QPushButton*>(QStringLiteral("pUnLockBtn"))->click();
    EXPECT_TRUE(pPassword->text().isEmpty());
    EXPECT_TRUE(wnd.isVisible());
    EXPECT_EQ(pUser->text(), "admin");
    pPassword->setText(QStringLiteral("Admin#2024"));
    wnd.findChild<QPushButton*>(QStringLiteral("pUnLockBtn"))->click();
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    EXPECT_EQ(Logs(), std::vector<std::string>{"3"});
}

TEST_F(LockTest, TheLockDialogAndTheUnlockWindowRefuseEscapeAndTheDialogRefusesClose)
{
    LogIn("admin", "Admin#2024");
    // Being declared before both windows, the guard releases the lock after they are destroyed.
    CScopeGuard reset(ResetLock);
    CLockDlg dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // close() returns false when the widget ignores the close event. By default Escape would
    // reject a QDialog and hide it, so both ways out have to be blocked by the dialog itself.
    EXPECT_FALSE(dialog.close());
    // A new event starts out accepted, so finding it not accepted proves that the dialog called
    // ignore() on it.
    QCloseEvent closeRequest;
    QApplication::sendEvent(&dialog, &closeRequest);
    EXPECT_FALSE(closeRequest.isAccepted());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    EXPECT_EQ(dialog.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);

    CLockWnd wnd;
    wnd.show();
    QTest::keyClick(&wnd, Qt::Key_Escape);
    EXPECT_TRUE(wnd.isVisible());
    // The width follows the toolkit's constant, so a change of kFieldHintRoom moves the window and
    // this expectation together.
    EXPECT_EQ(wnd.size(), QSize(318 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 160));
    // Without this attribute the window does not count when Qt decides whether closing the last
    // window ends the application.
    EXPECT_FALSE(wnd.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(Logs().empty());
}

// Moves the dialog to three places and notes where the unlock window opens. If centring on the
// dialog would push the window over the screen's edge, it is expected in the middle of the screen
// instead.
TEST_F(LockTest, TheUnlockWindowCentresOnTheLockDialogUnlessThatLeavesTheScreen)
{
    LogIn("admin", "Admin#2024");
    CScopeGuard reset(ResetLock);
    CLockDlg dialog;
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    // Both halves are rounded down separately, which can differ by a pixel from halving the
    // difference. With an outer width of 800 and a window of 321, this gives 400 - 160 = 240,
    // while (800 - 321) / 2 is 239.
    auto centredOn = [](const QRect& outer, const QSize& size)
    { return outer.topLeft() + QPoint(outer.width() / 2 - size.width() / 2, outer.height() / 2 - size.height() / 2); };
    struct Case
    {
        const char* name;
        QPoint dialogAt;
        bool onScreen; // centred on the screen rather than on the dialog
    };
    // QRect's right edge is its last column, hence the width() - 1. On a screen 1280 wide, a
    // dialog of 300 goes to 1279 - 299 = 980 and ends exactly at column 1279. Subtracting -200
    // moves it 200 pixels down, away from the corner.
    const Case cases[] = {
        {"well inside the screen", screen.topLeft() + QPoint(300, 250), false},
        {"at the screen's top edge", screen.topLeft() + QPoint(screen.width() / 2, 0), true},
        {"at the screen's right edge", screen.topRight() - QPoint(dialog.width() - 1, -200), true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        dialog.move(item.dialogAt);
        QRect placed;
        // The place is taken while the window is open. The action gives no answer, so the lock
        // survives all three rounds, as the last check confirms.
        OxelGUIToolkitSim::PushAction([&](QDialog& wnd) { placed = QRect(wnd.pos(), wnd.size()); });
        dialog.findChild<QPushButton*>(QStringLiteral("pBtnUnlock"))->click();
        // A default QRect is null, so this fails if no window opened and the action did not run.
        ASSERT_FALSE(placed.isNull());
        const QPoint expected = centredOn(item.onScreen ? screen : dialog.frameGeometry(), placed.size());
        EXPECT_EQ(placed.topLeft(), expected);
        EXPECT_TRUE(screen.contains(placed));
    }
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
}

// The order of the two tips shows the order of the checks. The first call finds the name filled in
// and reports the password; the second finds both empty and reports the name, so the name is
// looked at first. The third call passes and adds no tip, even for a one-letter password.
TEST_F(LockTest, CheckValidNamesTheEmptyField)
{
    LogIn("admin", "Admin#2024");
    CLockWnd wnd;
    auto* pUser = wnd.findChild<QLineEdit*>(QStringLiteral("pUserEdit"));
    auto* pPassword = wnd.findChild<QLineEdit*>(QStringLiteral("pPassword"));
    EXPECT_FALSE(wnd.CheckValid());
    pUser->clear();
    EXPECT_FALSE(wnd.CheckValid());
    pUser->setText(QStringLiteral("admin"));
    pPassword->setText(QStringLiteral("x"));
    EXPECT_TRUE(wnd.CheckValid());
    std::vector<QString> tips;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        tips.push_back(shown.text);
    }
    EXPECT_THAT(tips, ::testing::ElementsAre("Password cannot be empty.", "User name cannot be empty."));
    // Both edits refuse what no user name or password can hold.
    pUser->clear();
    // The text is typed key by key because QLineEdit does not hold setText to its validator. The
    // space and the apostrophe are dropped, which leaves "abc".
    QTest::keyClicks(pUser, QStringLiteral("a b'c"));
    EXPECT_EQ(pUser->text(), "abc");
}

// Adds a full-screen lock bar to the fixture, with admin logged in. The bar is not shown here;
// tests that depend on its visibility show it themselves.
class LockBarTest : public LockTest
{
protected:
    void SetUp() override
    {
        LockTest::SetUp();
        LogIn("admin", "Admin#2024");
        // Created after the base set-up, since the bar reacts to signals of the controller made
        // there and the tests do no wiring of their own.
        m_pBar = std::make_unique<Tessel::CFullScreenLockWidget>();
        // The offscreen platform moves framed windows off the screen's edge.
        m_pBar->setWindowFlag(Qt::FramelessWindowHint);
    }

    void TearDown() override
    {
        // The bar goes first, while the controller and the managers it works with still exist.
        m_pBar.reset();
        LockTest::TearDown();
    }

    CPublicClientController* Controller() const
    {
        return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    }

    // Returns the texts in a fixed order: lock, exit, previous, next. That order is what the
    // ElementsAre lists rely on.
    std::vector<QString> VisibleButtons() const
    {
        std::vector<QString> texts;
        for (OxelGUIToolkit::CToolPushButton* pButton :
             {m_pBar->GetLockButton(), m_pBar->GetExitButton(), m_pBar->GetPrevButton(), m_pBar->GetNextButton()})
        {
            // isVisible() would be false for all buttons while the bar itself is not shown.
            // isHidden() tells whether the button itself was hidden, so this also works on an
            // unshown bar.
            if (!pButton->isHidden())
            {
                texts.push_back(pButton->text());
            }
        }
        return texts;
    }

    std::unique_ptr<Tessel::CFullScreenLockWidget> m_pBar;
};

TEST_F(LockBarTest, ButtonsFollowTheLockAndThePageCycle)
{
    using ::testing::ElementsAre;
    EXPECT_EQ(m_pBar->objectName(), "_tarvik_FullScreenLockWidget");
    EXPECT_EQ(m_pBar->windowType(), Qt::ToolTip);
    EXPECT_THAT(VisibleButtons(), ElementsAre("Lock", "Exit Full Screen"));

    emit Controller()->SingalCycleToFullScreen(true);
    EXPECT_THAT(VisibleButtons(), ElementsAre("Lock", "Exit Full Screen", "Previous", "Next"));

    // In the unlocked state the click locks at once and opens no window. In the locked state the
    // same button opens the unlock window, so an action is queued only before those later clicks.
    m_pBar->GetLockButton()->click();
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    EXPECT_THAT(VisibleButtons(), ElementsAre("UnLock"));
    EXPECT_EQ(Logs(), std::vector<std::string>{"2"});

    // A cycle that ends and starts again while locked shows its buttons only after the unlock.
    emit Controller()->SingalCycleToFullScreen(false);
    emit Controller()->SingalCycleToFullScreen(true);
    EXPECT_THAT(VisibleButtons(), ElementsAre("UnLock"));

    // A refused unlock keeps the lock.
    TypeIntoUnlockWindow(QStringLiteral("op"), QStringLiteral("Oper#2024"), false);
    m_pBar->GetLockButton()->click();
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    EXPECT_THAT(VisibleButtons(), ElementsAre("UnLock"));

    // Removes the "2" of the lock above, so that the next check sees the entries of the unlock
    // alone.
    Journal::Clear();
    TypeIntoUnlockWindow(QStringLiteral("admin"), QStringLiteral("Admin#2024"), false);
    m_pBar->GetLockButton()->click();
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::UnLocked);
    EXPECT_THAT(VisibleButtons(), ElementsAre("Lock", "Exit Full Screen", "Previous", "Next"));
    EXPECT_EQ(Logs(), std::vector<std::string>{"3"});
    // Both queued actions were used up, so each click in the locked state did open an unlock
    // window.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);

    emit Controller()->SingalCycleToFullScreen(false);
    EXPECT_THAT(VisibleButtons(), ElementsAre("Lock", "Exit Full Screen"));
}

// The bar is only 45 pixels high, so centring on it would put a window 160 high at 45 / 2 - 160 /
// 2 = -58, above the screen. The screen's middle is expected instead.
TEST_F(LockBarTest, TheUnlockWindowOfTheBarIsCentredOnTheBarsScreen)
{
    m_pBar->setGeometry(0, 0, 800, 45);
    m_pBar->show();
    m_pBar->GetLockButton()->click();
    ASSERT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    QRect placed;
    OxelGUIToolkitSim::PushAction([&](QDialog& wnd) { placed = QRect(wnd.pos(), wnd.size()); });
    m_pBar->GetLockButton()->click();
    const QRect screen = m_pBar->screen()->geometry();
    EXPECT_EQ(placed.topLeft(), screen.topLeft() + QPoint(screen.width() / 2 - placed.width() / 2,
                                                          screen.height() / 2 - placed.height() / 2));
    // Left without unlocking: the lock stays.
    EXPECT_EQ(Manager()->GetLockState(), Tessel::SoftWare::Locked);
    EXPECT_THAT(VisibleButtons(), ::testing::ElementsAre("UnLock"));
}

TEST_F(LockBarTest, PageButtonsStepTheCycleThroughTheFacade)
{
    // The spies listen on the controller, which shows that the bar's buttons pass the step on
    // through it and that each click gives one signal.
    QSignalSpy previous(Controller(), &CPublicClientController::SingalCyclePrevPage);
    QSignalSpy next(Controller(), &CPublicClientController::SingalCycleNextPage);
    emit Controller()->SingalCycleToFullScreen(true);
    m_pBar->GetPrevButton()->click();
    m_pBar->GetNextButton()->click();
    m_pBar->GetNextButton()->click();
    EXPECT_EQ(previous.count(), 1);
    EXPECT_EQ(next.count(), 2);
}

// The journal is not cleared between the steps, so the expected counts add up: 0 after
// Shift+Escape, 1 after Escape, still 1 after Escape while locked, and 2 after the exit button.
TEST_F(LockBarTest, EscapeAndTheExitButtonLeaveFullScreenOnlyWhileUnlocked)
{
    m_pBar->setGeometry(0, 0, 800, 45);
    m_pBar->show();
    QTest::keyClick(m_pBar.get(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(m_pBar->isVisible());
    EXPECT_EQ(JournalCount("MWExitFullScreen"), 0);
    QTest::keyClick(m_pBar.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pBar->isVisible());
    EXPECT_EQ(JournalCount("MWExitFullScreen"), 1);

    // The state is set on the bar directly and not through its button, so no unlock window is
    // needed and the user log stays empty to the end.
    m_pBar->SetLockState(Tessel::SoftWare::Locked);
    m_pBar->show();
    QTest::keyClick(m_pBar.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_pBar->isVisible());
    EXPECT_EQ(JournalCount("MWExitFullScreen"), 1);

    m_pBar->SetLockState(Tessel::SoftWare::UnLocked);
    m_pBar->GetExitButton()->click();
    EXPECT_FALSE(m_pBar->isVisible());
    EXPECT_EQ(JournalCount("MWExitFullScreen"), 2);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(LockBarTest, LeavingFullScreenPutsTheVideoViewBackIntoItsWindow)
{
    QWidget window;
    // The bar is handed no pointer to this view; the test gives it the object name and nothing
    // else. Once the view is back under its parent, the window deletes it at the end of the test.
    auto* pView = new OxelGUIToolkit::CFullScreenWidget(&window);
    pView->setObjectName(QStringLiteral("_tarvik_MainView_Lock"));
    pView->EnterFullScreen();
    ASSERT_TRUE(pView->IsFullScreen());
    m_pBar->show();
    m_pBar->GetExitButton()->click();
    EXPECT_FALSE(pView->IsFullScreen());
    EXPECT_EQ(pView->parentWidget(), &window);

    // The operation for callers outside the bar: also leaves the bar hidden.
    pView->EnterFullScreen();
    // The bar is already hidden by the exit button here. The call still brings the view back and
    // writes its own journal entry, which makes the count 2.
    m_pBar->ExitFullScreen();
    EXPECT_FALSE(pView->IsFullScreen());
    EXPECT_FALSE(m_pBar->isVisible());
    EXPECT_EQ(JournalCount("MWExitFullScreen"), 2);
}

TEST_F(LockBarTest, TheBarHidesAtTheFirstTickWithThePointerOutside)
{
    auto* pTimer = m_pBar->findChild<QTimer*>();
    ASSERT_NE(pTimer, nullptr);
    QSignalSpy ticks(pTimer, &QTimer::timeout);
    m_pBar->setGeometry(0, 0, 800, 45);
    // The bar covers columns 0 to 799 and rows 0 to 44, so (400, 20) lies on it and (400, 300),
    // used further down, lies below it.
    QCursor::setPos(400, 20);
    // Some platforms ignore setPos. The test is skipped there, because the bar's decision depends
    // on where the pointer really is.
    if (QCursor::pos() != QPoint(400, 20))
    {
        GTEST_SKIP() << "the platform does not move the pointer";
    }
    m_pBar->show();
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_EQ(pTimer->interval(), 3000);
    // The tick comes sooner: what counts is what the bar does at it, not the three seconds.
    pTimer->setInterval(50);
    // Resting on the bar keeps it up across ticks, the next one again three seconds away.
    ASSERT_TRUE(ticks.wait(20000));
    EXPECT_TRUE(m_pBar->isVisible());
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_EQ(pTimer->interval(), 3000);
    QCursor::setPos(400, 300);
    // The bar set its interval back to 3000 at the last tick, so it has to be shortened once more.
    // Setting the interval of a running timer restarts it with the new value.
    pTimer->setInterval(50);
    ASSERT_TRUE(ticks.wait(20000));
    EXPECT_FALSE(m_pBar->isVisible());
    EXPECT_FALSE(pTimer->isActive());
}
} // namespace
