// The registration and login windows as real windows on an X server, across three starts of the client:
// register, log in with automatic login ticked, then log in without a window; and the account page with the
// user dialog. Run under xvfb-run (xcb).

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/UserConfigDialog.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserManagement.h"
#include "ui/UserManage/UserMgrModel.h"
#include "ui/UserManage/UserRegisterWnd.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeView>

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace tessel;

// Counts the pixels of a screen area that pass the test. The area is first clipped to the image,
// so a widget that reaches past the edge causes no reads outside it, and one wholly outside gives
// 0.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    // QRect's bottom() and right() name the last row and column inside the rectangle, hence the
    // "<=". With left 5 and width 10, right() is 14 and ten columns are visited.
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Gives the widget's rectangle in global coordinates, which match the pixels of a grab of the
// whole screen as long as the primary screen starts at (0, 0) and is not scaled.
QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Lightness runs from 0 to 255. Text in black or dark grey counts, for example (100, 100, 100)
// with 100, while a middle grey of 128, as on a disabled button, does not.
bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

// Shows the window, waits until the server has drawn it, and saves the screen under `name`.
QImage Shoot(QWidget& window, const QString& name)
{
    window.move(450, 350);
    window.show();
    // The native window handle may not exist before the window is shown, so it is tested for null
    // before it is asked whether the server has exposed the window.
    EXPECT_TRUE(tessel::test::WaitFor(
        [&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); },
        std::chrono::seconds(20)));
    // Exposed means that the window may be drawn, not that its contents have arrived, so the event
    // loop gets some more time.
    OxelGUIToolkit::qWait(300);
    QImage shot;
    // Grabs the screen again and again until the pixel in the middle of the window is light. This
    // suits windows with a light background there; a dark middle would use up the 20 seconds and
    // fail. RGB32 gives the later pixel tests one known format.
    EXPECT_TRUE(tessel::test::WaitFor(
        [&]
        {
            QApplication::processEvents();
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            return !shot.isNull() && shot.pixelColor(window.frameGeometry().center()).lightness() > 150;
        },
        std::chrono::seconds(20)));
    // Saved in the working directory. A test that uses the same name in a loop keeps the picture
    // of its last round.
    shot.save(QDir::current().filePath(name));
    return shot;
}

// Finds a child by type and object name. A missing child is reported by name, but the null pointer
// is still returned and callers use it at once, so the names in the tests must follow the object
// names in the windows.
template <class T> T* Field(QWidget& window, const char* name)
{
    T* field = window.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Imitates a new start of the client within one process: what the manager held in memory goes, and
// what was stored is loaded again. Windows of the former start should be gone before this is
// called.
void Restart()
{
    Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
    Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
}

class LoginScreenshotTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        // The base prepares the ground on which the manager starts, so it goes first here and last
        // in TearDown.
        test::CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
    }
    void TearDown() override
    {
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }
};

// The hint QToolTip shows now, as a window of its own.
QWidget* ShownHint()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // QTipLabel is a private class of Qt without a public header, so it is recognised by its
        // class name. A hidden label may live on after its hint, hence the check for visibility.
        if (widget->inherits("QTipLabel") && widget->isVisible())
        {
            return widget;
        }
    }
    return nullptr;
}

// The controls of the window that the hint `tip` covers.
std::vector<std::string> Covered(QWidget& window, const QRect& tip)
{
    std::vector<std::string> covered;
    for (QWidget* control : window.findChildren<QWidget*>())
    {
        // Containers and plain widgets are passed over, since a hint inside the window lies over
        // them by nature. What counts is covering something to read, type in or click.
        const bool isControl =
            qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QLabel*>(control) != nullptr ||
            qobject_cast<QAbstractButton*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr;
        // The hint is itself a label and may be a child of the window; isWindow() keeps it from
        // being reported as covering itself.
        if (isControl && !control->isWindow() && control->isVisible() && OnScreen(control).intersects(tip))
        {
            // A control without an object name adds an empty string, which still makes the list
            // non-empty and fails the caller's check.
            covered.push_back(control->objectName().toStdString());
        }
    }
    return covered;
}

TEST_F(LoginScreenshotTest, FormHintsShowBesideTheirFieldInsideTheWindowAndCoverNoControl)
{
    // The test compares real window positions and grabs the whole screen, so it stops at once on
    // another platform plugin instead of failing later for unclear reasons.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    struct Case
    {
        const char* typedName;
        const char* typedPassword;
        const char* typedVerification;
        const char* field;
        const char* hint;
    };
    // Each row ends at a different rule: no name at all, two passwords that differ in their last
    // digit, and a password equal to the name. In the third row the passwords match, so the
    // mismatch cannot hide the rule under test.
    const Case cases[] = {
        {"", "", "", "m_pEditUserName", "Please register super user."},
        {"chief", "Chief#2024", "Chief#2025", "pVerPassword", "Password you typed do not match."},
        {"chief", "chief", "chief", "pPassword", "Password can not same with username or reverse with username."},
    };
    for (const Case& c : cases)
    {
        // A new window for each case starts with empty fields, so typed text does not add up from
        // case to case.
        CUserRegisterWnd window(nullptr);
        Shoot(window, "RegisterHint.png");
        QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), c.typedName);
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), c.typedPassword);
        QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), c.typedVerification);
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        // The hint is a window of its own and may come up after the click has returned, so the
        // test waits for it before taking its geometry.
        ASSERT_TRUE(tessel::test::WaitFor([] { return ShownHint() != nullptr; }, std::chrono::seconds(20))) << c.hint;
        QWidget* hint = ShownHint();
        EXPECT_THAT(QToolTip::text().toStdString(), ::testing::HasSubstr(c.hint));
        const QRect tip = hint->frameGeometry();
        const QRect field = OnScreen(Field<QWidget>(window, c.field));
        EXPECT_TRUE(window.frameGeometry().contains(tip)) << c.hint;
        // The hint begins to the right of the field's last column, so it does not lie over the
        // text just typed.
        EXPECT_GT(tip.left(), field.right()) << c.hint;
        // The two vertical ranges must overlap, without being equal. A field on rows 100 to 123
        // and a hint on rows 110 to 140 pass, since 110 <= 123 and 140 >= 100.
        EXPECT_TRUE(tip.top() <= field.bottom() && tip.bottom() >= field.top()) << c.hint;
        EXPECT_THAT(Covered(window, tip), ::testing::IsEmpty()) << c.hint;
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir::current().filePath(QString("RegisterHint-%1.png").arg(c.field)));
        // A hint left on the screen could satisfy the next case's wait before its own hint has
        // come up.
        QToolTip::hideText();
        window.reject();
    }
}

// The weak-password hint is too long for the column beside the fields: wherever the window stands, the hint
// stays on the screen and leaves every control of the window to be seen and clicked (Register, Cancel, ×).
TEST_F(LoginScreenshotTest, ALongHintCoversNoControlWhereverTheWindowStands)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // The client's own font (COxelApplication::LoadFont), which makes the hint as long as the operator sees it.
    const QFont previous = QApplication::font();
    // The font belongs to the whole application, so later tests would measure different widths if
    // it stayed changed. The guard also covers a failed ASSERT, which leaves the function early.
    const tessel::test::CScopeGuard restoreFont([previous] { QApplication::setFont(previous); });
    QApplication::setFont(QFont(QStringLiteral("Arial"), 12));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char* where;
        QPoint place;
    };
    // The second place is worked out from the screen. If its last column is 1279, the window
    // starts at 1279 - 560 - 8 = 711, which leaves little room to its right for a long hint.
    const Case cases[] = {
        {"room on the right", QPoint(450, 350)},
        {"at the right edge", QPoint(screen.right() - 560 - 8, 350)},
    };
    for (const Case& c : cases)
    {
        CUserRegisterWnd window(nullptr);
        Shoot(window, "RegisterWeakHint.png");
        // Moved only now, because Shoot puts the window at its own fixed place first.
        window.move(c.place);
        ASSERT_TRUE(tessel::test::WaitFor(
            [&]
            {
                QApplication::processEvents();
                // The X server carries out a move in its own time, and the hint is placed by where
                // the window stands. Clicking before the move is done would test the former place.
                return window.frameGeometry().topLeft() == c.place || window.pos() == c.place;
            },
            std::chrono::seconds(20)))
            << c.where;
        QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), "chief");
        // Three characters are below the range of 8 to 16. Both entries match and differ from the
        // name, so the weak-password rule is the one that answers.
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "abc");
        QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), "abc");
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        ASSERT_TRUE(tessel::test::WaitFor([] { return ShownHint() != nullptr; }, std::chrono::seconds(20))) << c.where;
        EXPECT_THAT(QToolTip::text().toStdString(), ::testing::HasSubstr("Valid password range [8-16]."));
        const QRect tip = ShownHint()->frameGeometry();
        // Unlike the shorter hints, this one may reach outside the window; it must still lie
        // wholly on the screen.
        EXPECT_TRUE(screen.contains(tip)) << c.where;
        EXPECT_THAT(Covered(window, tip), ::testing::IsEmpty()) << c.where;
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir::current().filePath("RegisterWeakHint-shown.png"));
        QToolTip::hideText();
        window.reject();
    }
}

TEST_F(LoginScreenshotTest, RegistrationThenLoginThenAutomaticLogin)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    CSystemManager* system = Tamber::CSingleton<CSystemManager>::Instance();

    // First start: an empty store registers the super user.
    {
        // The block destroys the window before the restart below, which shuts down the manager it
        // worked with.
        CUserRegisterWnd window(nullptr);
        const QImage empty = Shoot(window, "RegisterAdministrator.png");
        // The width is the form's 380 plus the column kept free for hints beside the fields, so a
        // change of that constant carries over to this check.
        EXPECT_EQ(window.size(), QSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 280));
        // A label that exists but is not drawn would give a count near 0. Asking for more than 40
        // dark pixels shows that its text reached the screen.
        EXPECT_GT(CountPixels(empty, OnScreen(Field<QLabel>(window, "m_pLabelAdminName")), Dark), 40);
        EXPECT_GT(CountPixels(empty, OnScreen(Field<QLabel>(window, "pVerPasswordLabel")), Dark), 40);
        EXPECT_GT(CountPixels(empty, OnScreen(Field<QCheckBox>(window, "m_pChkAutoLogin")), Dark), 40);
        // Green has to lead both other channels by more than 25: (90, 120, 90) passes because 120
        // > 115, while (100, 120, 100) does not.
        const auto tipGreen = [](QColor c) { return c.green() > c.red() + 25 && c.green() > c.blue() + 25; };
        EXPECT_GT(CountPixels(empty, OnScreen(Field<QLabel>(window, "m_pLabelTip")), tipGreen), 30) << "tip";

        QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), "chief");
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Chief#2024");
        QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), "Chief#2024");
        const QImage typed = Shoot(window, "RegisterAdministratorTyped.png");
        // Stricter than the test for the tip: the bars are filled areas, so a strong green is
        // expected instead of the softened edges of letters.
        const auto green = [](QColor c) { return c.green() > 130 && c.red() < 120 && c.blue() < 120; };
        // This password lights all three strength bars. One bar staying grey would mean that
        // typing no longer updates the rating.
        for (const char* bar : {"m_pLabelLevel1", "m_pLabelLevel2", "m_pLabelLevel3"})
        {
            EXPECT_GT(CountPixels(typed, OnScreen(Field<QLabel>(window, bar)), green), 100) << bar;
        }
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        // The window was shown without a modal loop, so there is no return value to look at;
        // accepting a dialog also stores its result, which is read here.
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    ASSERT_NE(system->GetUserConfig()->GetLoginUser(), nullptr);
    EXPECT_EQ(system->GetUserConfig()->GetLoginUser()->GetRole(), UserRole::SUPER_USER);

    // Second start: the login window with the last user preselected; automatic login is ticked.
    Restart();
    // Makes sure that the restart really forgot the user. Otherwise the checks after the login
    // window would pass on the session left by the registration.
    ASSERT_EQ(system->GetUserConfig()->GetLoginUser(), nullptr);
    {
        CUserLoginWnd window(nullptr);
        const QImage shot = Shoot(window, "Login.png");
        EXPECT_EQ(window.size(), QSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 220));
        auto* users = Field<QComboBox>(window, "pUserComboBox");
        EXPECT_EQ(users->currentText().toStdString(), "chief");
        EXPECT_GT(CountPixels(shot, OnScreen(users), Dark), 20) << "no user name";
        QCheckBox* autoLogin = Field<QCheckBox>(window, "m_pChkAutoLogin");
        EXPECT_TRUE(autoLogin->isEnabled());
        // Clicks near the left edge, on the box itself. A check box reacts over its box and text,
        // and the middle of a wide one can lie beyond its text.
        QTest::mouseClick(autoLogin, Qt::LeftButton, {}, QPoint(8, autoLogin->height() / 2));
        EXPECT_TRUE(autoLogin->isChecked());
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Chief#2024");
        // Return in the password field has to log in just as the button would, so no button is
        // clicked here.
        QTest::keyClick(Field<QLineEdit>(window, "pPassword"), Qt::Key_Return);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    // The tick must have reached the configuration with the accepted login, because the third
    // start depends on it.
    EXPECT_TRUE(system->GetSystemConfig()->IsEnableAutoLogin());

    // Third start: the flag is on, so no window: the last user is logged in again.
    Restart();
    // Read again after the restart, so it shows that the flag was stored and not merely kept in
    // memory.
    ASSERT_TRUE(system->GetSystemConfig()->IsEnableAutoLogin());
    CUserLoginWnd window(nullptr);
    // The window object exists but is not shown. The automatic login goes through it, and the next
    // check makes sure that it stayed hidden.
    EXPECT_TRUE(window.AutoLogin());
    EXPECT_FALSE(window.isVisible());
    ASSERT_NE(system->GetUserConfig()->GetLoginUser(), nullptr);
    EXPECT_EQ(system->GetUserConfig()->GetLoginUser()->GetName(), "chief");
}
// Runs `operate` on the first modal dialog of type T that comes up while `click` runs, the way an operator
// would: the dialog runs its own modal loop and is answered by clicks and keys on its widgets. A dialog that
// never comes is reported, and one left open after 20 seconds is closed, so the test cannot hang.
template <class T> bool AnswerModal(const std::function<void()>& click, const std::function<void(T&)>& operate)
{
    bool answered = false;
    QTimer poll;
    poll.setInterval(50);
    // While a dialog runs its modal loop, `click` does not return. Timer events are still
    // delivered inside that loop, so the polling goes on and can work the dialog from there.
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
                         // A modal dialog of another type is left alone, and one that is not yet
                         // exposed is tried again 50 ms later, so that clicks do not reach a
                         // window still coming up.
                         if (answered || dialog == nullptr || dialog->windowHandle() == nullptr ||
                             !dialog->windowHandle()->isExposed())
                         {
                             return;
                         }
                         // Set before the dialog is operated: `operate` may run the event loop
                         // itself, and another tick in there would type and click a second time.
                         answered = true;
                         poll.stop();
                         operate(*dialog);
                     });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout,
                     []
                     {
                         // Closes whatever dialog is modal, also one of an unexpected type,
                         // because `click` would otherwise not come back.
                         if (QWidget* modal = QApplication::activeModalWidget())
                         {
                             modal->close();
                         }
                     });
    poll.start();
    rescue.start(20000);
    // Returns once the dialog has been closed, or at once if none came up. The timers are local,
    // so both end with this function, and the references they captured stay valid until then.
    click();
    return answered;
}

// Adds the client facade, connected to the real user store, to what the login tests set up.
class AccountsScreenshotTest : public LoginScreenshotTest
{
protected:
    void SetUp() override
    {
        LoginScreenshotTest::SetUp();
        // The facade is given the address of m_system, a member of this fixture, so the connection
        // has to be undone in TearDown while that member still exists.
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                              nullptr, nullptr);
    }
    void TearDown() override
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        // Disconnected first, then deleted, and only then does the base stop the system manager:
        // the reverse of the order in SetUp.
        facade->UninitController();
        delete facade;
        LoginScreenshotTest::TearDown();
    }

    test::CStoreSystemManager m_system;
};

TEST_F(AccountsScreenshotTest, TheAccountPageAndTheUserDialogAreDrawn)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    ASSERT_NE(users->CreateUser("root", test::Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
    CUser* op = users->CreateUser("op", test::Digest("Oper#2024"), UserRole::OPERATOR);
    ASSERT_NE(op, nullptr);
    // The page is viewed as the super user, which is what makes root the logged-in user and its
    // current row.
    ASSERT_TRUE(users->UserLogin("root", test::Digest("Root#2024")));
    {
        // The block ends the page before the dialog is shown. Shoot puts both at the same place,
        // and the page would otherwise share the second picture.
        CUserManagement page(nullptr);
        page.InitFrame();
        page.resize(800, 500);
        const QImage shot = Shoot(page, "AccountManagement.png");
        QLabel* title = nullptr;
        for (QLabel* label : page.findChildren<QLabel*>())
        {
            // Looks for the label by its text and keeps the last match. Without a match the
            // pointer stays null and the ASSERT below ends the test.
            title = label->text() == "User List" ? label : title;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_GT(CountPixels(shot, OnScreen(title), Dark), 40) << "title";
        // These three buttons are usable for the current row and so have dark captions, which the
        // remove button further down must not have.
        for (const char* button : {"pAddBtn", "pModifyBtn", "pCopyBtn"})
        {
            EXPECT_GT(CountPixels(shot, OnScreen(Field<QPushButton>(page, button)), Dark), 40) << button;
        }
        // The logged-in user is the current row: removing is disabled and drawn grey.
        EXPECT_EQ(CountPixels(shot, OnScreen(Field<QPushButton>(page, "pRemoveBtn")), Dark), 0);
    }
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, op, nullptr);
    const QImage shot = Shoot(dialog, "ModifyUser.png");
    EXPECT_EQ(dialog.size(), QSize(620, 640));
    // The captions do not follow the getters: the confirm button offers the default permissions,
    // and the cancel button is the one that saves. Whoever clicks GetCancelBtn() in a test saves
    // the user.
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Default Permission");
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Save");
    const QRect confirm = OnScreen(dialog.GetConfirmBtn());
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 90; };
    const auto light = [](QColor c) { return c.lightness() > 200; };
    // More than half of the button must be red, so red letters alone would not do: a button of 100
    // by 30 pixels needs more than 1500. The light pixels counted next are its caption.
    EXPECT_GT(CountPixels(shot, confirm, red), confirm.width() * confirm.height() / 2) << "Default Permission";
    EXPECT_GT(CountPixels(shot, confirm, light), 40) << "Default Permission text";
    EXPECT_GT(CountPixels(shot, OnScreen(dialog.GetCancelBtn()), Dark), 40) << "Save";
}
// Takes the account page through adding and removing by mouse and keyboard, and checks both the
// store and the list shown after each step.
TEST_F(AccountsScreenshotTest, AnOperatorAddsAndRemovesAUserWithClicksAndKeys)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    CUserConfig* users = Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
    ASSERT_NE(users->CreateUser("root", test::Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
    ASSERT_NE(users->CreateUser("op", test::Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
    ASSERT_TRUE(users->UserLogin("root", test::Digest("Root#2024")));
    OxelGUIToolkitSim::Reset(); // every dialog runs its own modal loop
    CUserManagement page(nullptr);
    page.InitFrame();
    page.resize(800, 500);
    Shoot(page, "AccountClicks.png");
    QTreeView* view = Field<QTreeView>(page, "m_pUserTreeView");
    QPushButton* add = Field<QPushButton>(page, "pAddBtn");
    QPushButton* remove = Field<QPushButton>(page, "pRemoveBtn");
    // Finds the row whose column 1 shows the name, or gives an invalid index if there is none, so
    // it can prove both presence and absence. It searches afresh on each call, because a model
    // index should not be kept once the model has changed.
    const auto rowOf = [view](const QString& name)
    {
        for (int row = 0; row < view->model()->rowCount(); ++row)
        {
            if (view->model()->index(row, 1).data().toString() == name)
            {
                return view->model()->index(row, 1);
            }
        }
        return QModelIndex();
    };

    // Add: the dialog's form is filled by typing, "Save" clicked.
    const bool added =
        AnswerModal<CUserConfigDlg>([add] { QTest::mouseClick(add, Qt::LeftButton); },
                                    [](CUserConfigDlg& dialog)
                                    {
                                        QTest::keyClicks(Field<QLineEdit>(dialog, "pUserName"), "guard");
                                        QTest::keyClicks(Field<QLineEdit>(dialog, "pPassword"), "Guard#2024");
                                        QTest::keyClicks(Field<QLineEdit>(dialog, "pVerifyPassword"), "Guard#2024");
                                        // Despite its getter, this button carries the caption
                                        // "Save". Clicking the confirm button would ask for the
                                        // default permissions instead.
                                        QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
                                    });
    ASSERT_TRUE(added);
    CUser* guard = users->FindUserByName("guard");
    ASSERT_NE(guard, nullptr);
    // The typed password has to arrive in the store as its digest, not as plain text.
    EXPECT_EQ(guard->GetPassword(), test::Digest("Guard#2024"));
    // The store was checked above; this shows that the page's list has taken up the new user too.
    ASSERT_TRUE(rowOf("guard").isValid());

    // Remove: the operator picks the row and confirms the question on its own button.
    const QModelIndex op = rowOf("op");
    ASSERT_TRUE(op.isValid());
    // Item views receive mouse events on their viewport, and visualRect() gives coordinates
    // relative to it. A click sent to the view itself could land beside the row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(op).center());
    // The button is disabled while the logged-in user's row is current; choosing op has to enable
    // it, otherwise the next click would open no question.
    ASSERT_TRUE(remove->isEnabled());
    const bool confirmed = AnswerModal<OxelGUIToolkit::CWarningDlg>(
        [remove] { QTest::mouseClick(remove, Qt::LeftButton); },
        [](OxelGUIToolkit::CWarningDlg& question) { QTest::mouseClick(question.GetConfirmBtn(), Qt::LeftButton); });
    // If no question had come up, a user removed without being asked about would go unnoticed by
    // the checks below.
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(users->FindUserByName("op"), nullptr);
    EXPECT_FALSE(rowOf("op").isValid());
    // The new user must still be listed: removing the wrong row, or emptying the list, would pass
    // the two checks before this one or leave op behind.
    EXPECT_TRUE(rowOf("guard").isValid());
}
} // namespace
