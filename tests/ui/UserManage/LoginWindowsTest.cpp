// The registration, login and password-retrieval windows, driven with keys and clicks offscreen.
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/OxelApplication/StartUpObject.h"
#include "ui/UserManage/GetPasswordDialog.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserRegisterWnd.h"
#include "ui/UserManage/UserSwitchWnd.h"
#include <PluginAPI/Local/OperationLogStruct.h>

#include "tests/logical/System/SystemTableTest.h"
#include "tests/ui/UserManage/LoginProbe.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace tessel;
using tessel::test::LoggedIn;
using tessel::test::Logs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the form in which the user store takes passwords. CreateUser and UserLogin are called with
// it, and the registration test finds the same value in GetPassword, so typed text and stored
// value are compared only through this function. The arguments must match those the windows use,
// or users made here could not log in through them.
std::string Digest(const std::string& typed)
{
    std::string digest;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

// The manager the windows under test work on too, so whatever a window stores or whoever it logs
// in can be read back through it. The fixture's SetUp calls InitManager on it before a test body
// runs.
CSystemManager* System()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

// Collects the tool tip texts the toolkit simulation has recorded. Tests that make several
// attempts call OxelGUIToolkitSim::Reset before each one, so that ElementsAre with a single
// message also proves that no second tip appeared.
std::vector<std::string> ToolTips()
{
    std::vector<std::string> texts;
    for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
    {
        texts.push_back(shown.text.toStdString());
    }
    return texts;
}

// Looks a widget up by object name and type anywhere below the window, whether it is visible or
// not. The names are those the windows give their widgets, so renaming one there breaks the tests
// at run time, not at compile time. The failure message carries the name that was not found.
template <class T> T* Field(QWidget& window, const char* name)
{
    T* field = window.findChild<T*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Returns the picture of a strength bar as a QImage, since QImage compares by content while
// QPixmap has no equality operator.
QImage Picture(QWidget& window, const char* bar)
{
    return Field<QLabel>(window, bar)->pixmap(Qt::ReturnByValue).toImage();
}

// Gives each test a system manager over the tables of the base fixture, with no tool tips and no
// journal entries left from start-up. No users exist until a test creates them, which the
// registration tests and the recorder form tests depend on.
class LoginWindowsTest : public test::CSystemTableTest
{
protected:
    // The base fixture goes first because the manager is initialised on top of it. The simulation
    // and the journal are emptied last, so that nothing shown or logged during initialisation
    // counts in a test's expectations.
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        System()->InitManager();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
    }

    // Undoes SetUp in reverse: the controller goes while the manager is still initialised, and the
    // manager goes before the base fixture it was set up on.
    void TearDown() override
    {
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        System()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // root holds every right; op holds none, so not "Local Parameters Settings".
    static void MakeUsers()
    {
        // Takes the digest, not the typed password. Creating a user logs nobody in, so tests that
        // need a current or a last user call UserLogin themselves. A failed ASSERT here leaves
        // MakeUsers only, not the test that called it.
        ASSERT_NE(System()->GetUserConfig()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(System()->GetUserConfig()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
    }
};

TEST_F(LoginWindowsTest, RegistrationShowsItsFieldsAndRefusesBadPasswordsAtTheField)
{
    CUserRegisterWnd window(nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Register Administrator");
    // The window is wider than its 380 pixel form by the room the toolkit reserves for hints at
    // the fields; a change of kFieldHintRoom moves this expectation along with it.
    EXPECT_EQ(window.size(), QSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 280));
    EXPECT_EQ(window.GetConfirmBtn()->text().toStdString(), "Register");
    EXPECT_EQ(window.GetCancelBtn()->text().toStdString(), "Cancel");
    EXPECT_FALSE(window.GetLeftBtn()->isVisible());
    EXPECT_EQ(Field<QLabel>(window, "m_pLabelTip")->text().toStdString(), "Please create a super user for login.");
    EXPECT_EQ(Field<QLabel>(window, "m_pLabelAdminName")->text().toStdString(), "Super User:");
    EXPECT_EQ(Field<QLabel>(window, "m_pLabelPwd")->text().toStdString(), "Password:");
    EXPECT_EQ(Field<QLabel>(window, "pVerPasswordLabel")->text().toStdString(), "Verification:");
    EXPECT_EQ(Field<QCheckBox>(window, "m_pChkAutoLogin")->text().toStdString(), "Automatic Login");
    EXPECT_FALSE(Field<QWidget>(window, "pUserComboBox")->isVisible());
    EXPECT_TRUE(Field<QWidget>(window, "m_pLabelLevel3")->isVisible());

    QLineEdit* name = Field<QLineEdit>(window, "m_pEditUserName");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    QLineEdit* again = Field<QLineEdit>(window, "pVerPassword");
    struct Case
    {
        const char* name;
        const char* password;
        const char* again;
        const char* message;
    };
    // Each row breaks one rule, or shows which rule wins. "feihc" is "chief" reversed and also too
    // short, so its message shows that the name check comes before the length check. "4202#feihC"
    // has ten characters of four kinds and fails only as the reversed name. "Ab1#" has four kinds
    // but four characters, and "abcdefghij" has ten characters of one kind. The last row differs
    // only in the final digit of the verification.
    const Case cases[] = {
        {"", "Chief#2024", "Chief#2024", "Please register super user."},
        {"chief", "feihc", "feihc", "Password can not same with username or reverse with username."},
        {"Chief#2024", "4202#feihC", "4202#feihC", "Password can not same with username or reverse with username."},
        {"chief", "Ab1#", "Ab1#",
         "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
         "character for your password with at least two kinds of them contained."},
        {"chief", "abcdefghij", "abcdefghij",
         "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
         "character for your password with at least two kinds of them contained."},
        {"chief", "Chief#2024", "Chief#2025", "Password you typed do not match."},
    };
    for (const Case& item : cases)
    {
        // Drops the tip of the row before; otherwise ElementsAre would see two messages from the
        // second row on.
        OxelGUIToolkitSim::Reset();
        name->setText(item.name);
        password->setText(item.password);
        again->setText(item.again);
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        EXPECT_THAT(ToolTips(), ElementsAre(item.message)) << item.name << " " << item.password;
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(LoggedIn(), "");
    }
    // Covers all rows together: a refused registration leaves no journal entry.
    EXPECT_THAT(Logs(), IsEmpty());
}

// Typed text longer than the fields take stays as typed and is refused at its field: a name or password cut to
// its first 16 characters would be registered, or let in, as if it were the one typed.
TEST_F(LoginWindowsTest, TextLongerThanTheFieldsTakeIsRefusedAtTheFieldAsTyped)
{
    const std::string passwordRule = "Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                     "uppercase and special character for your password with at least two kinds "
                                     "of them contained.";
    struct Case
    {
        const char* name;
        const char* password;
        const char* field;
        std::string message;
    };
    // The name has 18 characters and the password 20. Their first 16, "administrator_lo" and
    // "Chief#2024Chief#", would both be acceptable, so a form that cut the text would register the
    // user instead of showing a message.
    const Case cases[] = {
        {"administrator_long", "Chief#2024", "m_pEditUserName", "The length range is 1 to 16 characters."},
        {"chief", "Chief#2024Chief#2024", "pPassword", passwordRule},
    };
    for (const Case& item : cases)
    {
        OxelGUIToolkitSim::Reset();
        CUserRegisterWnd window(nullptr);
        window.show();
        // Typed key by key, as a user would enter it, into a window built anew for each row, so
        // nothing remains from the row before.
        QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), item.name);
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), item.password);
        QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), item.password);
        // A QLineEdit with a maximum length drops the keys beyond it. Setting such a limit on
        // these fields would fail here, before the confirm button is even clicked.
        EXPECT_EQ(Field<QLineEdit>(window, "m_pEditUserName")->text().toStdString(), item.name);
        EXPECT_EQ(Field<QLineEdit>(window, "pPassword")->text().toStdString(), item.password);
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        EXPECT_THAT(ToolTips(), ElementsAre(item.message)) << item.name;
        // The focus must land on the field that was refused, so that the user can correct it at
        // once.
        EXPECT_EQ(window.focusWidget(), Field<QWidget>(window, item.field)) << item.name;
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(LoggedIn(), "") << item.name;
    }

    // At login a password longer than any stored one is a wrong password, not its first 16 characters.
    ASSERT_NE(System()->GetUserConfig()->CreateUser("root", Digest("Root#2024Root#20"), UserRole::SUPER_USER), nullptr);
    // The loop above left the tip of its last row behind.
    OxelGUIToolkitSim::Reset();
    CUserLoginWnd window(nullptr);
    window.show();
    Field<QComboBox>(window, "pUserComboBox")->setEditText("root");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    // Eighteen characters, of which the first 16 are exactly the stored "Root#2024Root#20". If the
    // field or the check cut the text, this would log root in.
    QTest::keyClicks(password, "Root#2024Root#2024");
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_THAT(ToolTips(), ElementsAre("Incorrect username or password, please try again."));
    EXPECT_EQ(LoggedIn(), "");
}

// Types one password in four steps without clearing the field, so length and character kinds build
// up: 7 characters of one kind, then 8 with two kinds, 9 with three and 10 with four. The bars
// must be right after each step, before anything is confirmed.
TEST_F(LoginWindowsTest, StrengthBarsFollowEveryKeystroke)
{
    CUserRegisterWnd window(nullptr);
    window.show();
    QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), "chief");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    // The grey picture is taken from the window itself while the password is still empty; the
    // coloured ones come from the resources.
    const QImage grey = Picture(window, "m_pLabelLevel1");
    const QImage red = QPixmap(":/Tessel/Icon/Images/Public/Icon/red.png").toImage();
    const QImage yellow = QPixmap(":/Tessel/Icon/Images/Public/Icon/yellow.png").toImage();
    const QImage green = QPixmap(":/Tessel/Icon/Images/Public/Icon/green.png").toImage();
    // A resource that cannot be loaded gives a null image, and comparing bars with that would say
    // nothing about their colour.
    ASSERT_FALSE(red.isNull());
    struct Step
    {
        const char* keys;
        QImage bars[3];
    };
    const Step steps[] = {
        {"abcdefg", {grey, grey, grey}}, // seven characters
        {"1", {red, grey, grey}},        // two kinds
        {"A", {yellow, yellow, grey}},   // three kinds
        {"#", {green, green, green}},    // four kinds
    };
    for (const Step& step : steps)
    {
        QTest::keyClicks(password, step.keys);
        // The failure message prints the length of the password so far, which identifies the step.
        EXPECT_EQ(Picture(window, "m_pLabelLevel1"), step.bars[0]) << password->text().size();
        EXPECT_EQ(Picture(window, "m_pLabelLevel2"), step.bars[1]) << password->text().size();
        EXPECT_EQ(Picture(window, "m_pLabelLevel3"), step.bars[2]) << password->text().size();
    }
    // Removes the "#", leaving "abcdefg1A" with three kinds. The third bar must go back to grey,
    // so the strength is worked out anew on deletion and does not only rise.
    QTest::keyClick(password, Qt::Key_Backspace);
    EXPECT_EQ(Picture(window, "m_pLabelLevel3"), grey);
}

// Follows a valid registration to its end: Return in the verification field confirms, the new user
// is logged in without a separate login window, and the ticked box reaches both the configuration
// object and the table.
TEST_F(LoginWindowsTest, RegisteringLogsTheSuperUserInAndStoresTheAutomaticLoginChoice)
{
    CUserRegisterWnd window(nullptr);
    window.show();
    QTest::keyClicks(Field<QLineEdit>(window, "m_pEditUserName"), "chief");
    QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Chief#2024");
    QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), "Chief#2024");
    Field<QCheckBox>(window, "m_pChkAutoLogin")->setChecked(true);
    QTest::keyClick(Field<QLineEdit>(window, "pVerPassword"), Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(LoggedIn(), "chief");
    EXPECT_EQ(System()->GetUserConfig()->GetLoginUser()->GetRole(), UserRole::SUPER_USER);
    // The store holds the digest of the password, not the typed text.
    EXPECT_EQ(System()->GetUserConfig()->GetLoginUser()->GetPassword(), Digest("Chief#2024"));
    EXPECT_TRUE(System()->GetSystemConfig()->IsEnableAutoLogin());
    // The order counts for ElementsAre. As AutomaticLoginIsLoggedOnlyWhenItChanges shows, "1800"
    // joins "0" only when the automatic login setting changes, which it does here.
    EXPECT_THAT(Logs(), ElementsAre("0", "1800"));
    // Read from the table and not through GetSystemConfig, so the choice is proven to be saved and
    // not merely held in memory. The row values come back as text.
    const auto stored = StoredRows("SELECT EnableAutoLogin FROM System");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], "1");
}

TEST_F(LoginWindowsTest, CancelEmptiesTheVerificationAndRejects)
{
    CUserRegisterWnd window(nullptr);
    window.show();
    QTest::keyClicks(Field<QLineEdit>(window, "pVerPassword"), "Chief#2024");
    QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Chief#2024");
    QTest::mouseClick(window.GetCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // Only the verification is emptied; the password field keeps its text, as the next expectation
    // pins down.
    EXPECT_TRUE(Field<QLineEdit>(window, "pVerPassword")->text().isEmpty());
    EXPECT_EQ(Field<QLineEdit>(window, "pPassword")->text().toStdString(), "Chief#2024");
}

TEST_F(LoginWindowsTest, LoginCancelAndCloseRejectWithoutLoggingIn)
{
    MakeUsers();
    {
        CUserLoginWnd window(nullptr);
        window.show();
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Root#2024");
        QTest::mouseClick(window.GetCancelBtn(), Qt::LeftButton);
        EXPECT_EQ(window.result(), QDialog::Rejected);
        // QDialog::result() is 0, the value of Rejected, even before a dialog finishes. That the
        // window is hidden is what shows that the button really ended it.
        EXPECT_FALSE(window.isVisible());
    }
    CUserLoginWnd window(nullptr);
    window.show();
    QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Root#2024");
    // Closing the window takes another way out than the cancel button but must end the same:
    // rejected, nobody logged in, nothing logged.
    window.close();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(Field<QLineEdit>(window, "pPassword")->text().toStdString(), "Root#2024");
    EXPECT_EQ(LoggedIn(), "");
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(LoginWindowsTest, LoginListsUsersWithTheLastOnePreselected)
{
    MakeUsers();
    // A last user exists only after a login, so op logs in and out again before the window is
    // built. As op lacks the right to change automatic login, the box must also start disabled,
    // which is checked further down.
    ASSERT_TRUE(System()->GetUserConfig()->UserLogin("op", Digest("Oper#2024")));
    ASSERT_TRUE(System()->GetUserConfig()->UserLogout());

    CUserLoginWnd window(nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Login");
    EXPECT_EQ(window.size(), QSize(380 + OxelGUIToolkit::CToolTip::kFieldHintRoom, 220));
    EXPECT_EQ(window.GetConfirmBtn()->text().toStdString(), "Login");
    auto* users = Field<QComboBox>(window, "pUserComboBox");
    ASSERT_EQ(users->count(), 2);
    EXPECT_TRUE(users->isEditable());
    EXPECT_EQ(users->currentText().toStdString(), "op");
    EXPECT_TRUE(Field<QLabel>(window, "m_pLabelTip")->text().isEmpty());
    // The login window contains the registration widgets too and only hides them. Field still
    // finds them, because findChild does not look at visibility.
    for (const char* hidden : {"m_pEditUserName", "pVerPassword", "pVerPasswordLabel", "m_pLabelAdminName",
                               "m_pLabelLevel1", "m_pLabelLevel2", "m_pLabelLevel3"})
    {
        EXPECT_FALSE(Field<QWidget>(window, hidden)->isVisible()) << hidden;
    }
    EXPECT_EQ(window.focusWidget(), Field<QWidget>(window, "pPassword"));

    // Only a holder of "Local Parameters Settings" may change automatic login.
    QCheckBox* autoLogin = Field<QCheckBox>(window, "m_pChkAutoLogin");
    EXPECT_FALSE(autoLogin->isEnabled());
    users->setCurrentIndex(users->findText("root"));
    EXPECT_TRUE(autoLogin->isEnabled());
    // Blanks around a name are ignored when the matching list entry is looked up, so the box
    // follows the rights of op. Logging in is stricter: LoginRefusalsAndReturn expects " root" to
    // be refused.
    users->setEditText("  op ");
    EXPECT_EQ(users->currentIndex(), users->findText("op"));
    EXPECT_FALSE(autoLogin->isEnabled());
    // A name that matches no user holds no right, so the box is disabled and also unticked.
    users->setEditText("nobody");
    EXPECT_FALSE(autoLogin->isEnabled());
    EXPECT_FALSE(autoLogin->isChecked());
}

TEST_F(LoginWindowsTest, LoginRefusalsAndReturn)
{
    MakeUsers();
    CUserLoginWnd window(nullptr);
    window.show();
    auto* users = Field<QComboBox>(window, "pUserComboBox");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    struct Case
    {
        const char* name;
        const char* password;
        const char* message;
        // The text expected in the password field after the refusal. An empty name keeps the
        // password, since only the name has to be filled in; a failed login clears it.
        const char* left;
    };
    // The password is checked for emptiness before the name is looked up: "ghost" and "root"
    // without a password get the same answer. " root" comes with the right password for root and
    // is still refused, so the name is taken as typed, leading blank included.
    const Case cases[] = {
        {"", "Root#2024", "User name cannot be empty.", "Root#2024"},
        // A failed login does not tell whether the name exists: an unknown name and a wrong password read alike.
        {"ghost", "Root#2024", "Incorrect username or password, please try again.", ""},
        {" root", "Root#2024", "Incorrect username or password, please try again.", ""},
        {"ghost", "", "Password cannot be empty.", ""},
        {"root", "", "Password cannot be empty.", ""},
        {"root", "Root#2025", "Incorrect username or password, please try again.", ""},
    };
    for (const Case& item : cases)
    {
        OxelGUIToolkitSim::Reset();
        users->setEditText(item.name);
        password->setText(item.password);
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_THAT(ToolTips(), ElementsAre(item.message)) << item.name;
        EXPECT_EQ(password->text().toStdString(), item.left) << item.name;
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(LoggedIn(), "");
    EXPECT_THAT(Logs(), IsEmpty());

    // The same window must still work after six refusals. The last one left the password field
    // empty, so the typed keys make up the whole password. Key_Enter is the keypad key; the
    // refusals above used Key_Return.
    users->setEditText("root");
    QTest::keyClicks(password, "Root#2024");
    QTest::keyClick(password, Qt::Key_Enter);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(LoggedIn(), "root");
    EXPECT_THAT(Logs(), ElementsAre("0"));
}

TEST_F(LoginWindowsTest, TheUserListKeepsATypedNameAsTypedAndReturnInItConfirms)
{
    MakeUsers();
    CUserLoginWnd window(nullptr);
    window.show();
    auto* users = Field<QComboBox>(window, "pUserComboBox");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    // The list's editing ends by Return in it, or by the focus leaving it for the password field.
    for (const bool returnInList : {true, false})
    {
        // By default an editable QComboBox adds the typed text to its list on Return, and its
        // completer ignores case. Those defaults could add "ghost" as an entry or turn "ROOT" into
        // "root", whose password is the one entered here, and so log root in.
        for (const char* typed : {"ghost", "ROOT"})
        {
            SCOPED_TRACE(std::string(typed) + (returnInList ? " Return in the list" : " editing ended"));
            OxelGUIToolkitSim::Reset();
            users->setEditText(typed);
            password->setText("Root#2024");
            if (returnInList)
            {
                QTest::keyClick(users, Qt::Key_Return);
            }
            else
            {
                // Emits the signal directly, which stands for the end of editing without depending
                // on how focus moves offscreen. It must not confirm the form; that is left to the
                // Return in the password field.
                emit users->lineEdit()->editingFinished();
                QTest::keyClick(password, Qt::Key_Return);
            }
            EXPECT_EQ(users->count(), 2);
            // The match must respect case, or "ROOT" would be found as the existing entry "root".
            EXPECT_EQ(users->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
            EXPECT_EQ(users->currentText().toStdString(), typed);
            // Exactly one tip means the form was confirmed once: Return in the list does not
            // confirm twice, and the end of editing does not confirm by itself.
            EXPECT_THAT(ToolTips(), ElementsAre("Incorrect username or password, please try again."));
            EXPECT_TRUE(window.isVisible());
        }
    }
    EXPECT_EQ(LoggedIn(), "");

    // A whole name selected, as focusing the list leaves it, is completed already: Return logs in at once.
    users->setEditText("root");
    password->setText("Root#2024");
    users->setFocus();
    users->lineEdit()->selectAll();
    // The password is already filled in, so a single Return in the list has to be enough. If the
    // combo box used it up to complete the name, the window would stay open.
    QTest::keyClick(users, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(LoggedIn(), "root");
}

TEST_F(LoginWindowsTest, AutomaticLoginIsLoggedOnlyWhenItChanges)
{
    MakeUsers();
    // The first tick changes the setting, the second does not, unticking changes it again.
    const std::pair<bool, std::vector<std::string>> rounds[] = {
        {true, {"0", "1800"}}, {true, {"0"}}, {false, {"0", "1800"}}};
    for (const auto& [tick, logs] : rounds)
    {
        // Each round counts only its own entries, since the login of the round before has been
        // logged too.
        Journal::Clear();
        CUserLoginWnd window(nullptr);
        window.show();
        // root is chosen because the box can be changed only by a user with the right to do so;
        // for op it is disabled.
        Field<QComboBox>(window, "pUserComboBox")->setCurrentText("root");
        Field<QCheckBox>(window, "m_pChkAutoLogin")->setChecked(tick);
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Root#2024");
        QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
        ASSERT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(System()->GetSystemConfig()->IsEnableAutoLogin(), tick);
        EXPECT_EQ(Logs(), logs) << tick;
    }
    Journal::Clear();
    CUserLoginWnd window(nullptr);
    // The window is never shown and the last round switched the setting off, yet the call
    // succeeds: called directly, AutoLogin does not depend on the setting. It logs "0" alone
    // because it changes no setting.
    EXPECT_TRUE(window.AutoLogin());
    EXPECT_THAT(Logs(), ElementsAre("0"));
}

TEST_F(LoginWindowsTest, SwitchWindowAcceptsTheSameUserAndSwitchesToAnother)
{
    MakeUsers();
    ASSERT_TRUE(System()->GetUserConfig()->UserLogin("op", Digest("Oper#2024")));
    {
        CUserSwitchWnd window(nullptr);
        window.show();
        EXPECT_EQ(window.windowTitle().toStdString(), "Login");
        auto* users = Field<QComboBox>(window, "pUserComboBox");
        // An editable combo box and its inner line edit share the focus, so either one may be
        // reported.
        EXPECT_TRUE(window.focusWidget() == users || window.focusWidget() == users->lineEdit());
        // No name is chosen here, so the password of op is accepted only because the window starts
        // with the current user.
        QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Oper#2024");
        QTest::keyClick(Field<QLineEdit>(window, "pPassword"), Qt::Key_Return);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // The journal was not cleared after the direct UserLogin above, so this shows that neither
        // that call nor confirming the current user writes an entry.
        EXPECT_THAT(Logs(), IsEmpty());
    }
    CUserSwitchWnd window(nullptr);
    window.show();
    Field<QComboBox>(window, "pUserComboBox")->setCurrentText("root");
    QTest::keyClicks(Field<QLineEdit>(window, "pPassword"), "Root#2024");
    QTest::mouseClick(window.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(LoggedIn(), "root");
    // Switching to another user writes two entries, "1" before "0", where confirming the same user
    // wrote none.
    EXPECT_THAT(Logs(), ElementsAre("1", "0"));
}

TEST_F(LoginWindowsTest, SwitchWindowAnswersAnUnknownNameAsAWrongPassword)
{
    MakeUsers();
    ASSERT_TRUE(System()->GetUserConfig()->UserLogin("op", Digest("Oper#2024")));
    Journal::Clear();
    CUserSwitchWnd window(nullptr);
    window.show();
    auto* users = Field<QComboBox>(window, "pUserComboBox");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    // "ghost" comes with a password that is valid for root, and root with the one of op, who is
    // logged in. The password of the current user must not open another account, and neither
    // answer may reveal whether the name exists.
    const std::pair<const char*, const char*> attempts[] = {{"ghost", "Root#2024"}, {"root", "Oper#2024"}};
    for (const auto& [name, typed] : attempts)
    {
        OxelGUIToolkitSim::Reset();
        users->setEditText(name);
        password->setText(typed);
        QTest::keyClick(password, Qt::Key_Return);
        EXPECT_THAT(ToolTips(), ElementsAre("Incorrect username or password, please try again.")) << name;
        EXPECT_TRUE(password->text().isEmpty()) << name;
        EXPECT_TRUE(window.isVisible()) << name;
    }
    // A refused switch leaves the current user logged in; op is not logged out before the new
    // login has succeeded.
    EXPECT_EQ(LoggedIn(), "op");
    EXPECT_THAT(Logs(), IsEmpty());
}

// The login window with its manager at hand.
class CLoginWndProbe : public CUserLoginWnd
{
public:
    CLoginWndProbe() : CUserLoginWnd(nullptr) {}
    // Reaches m_pLoginMgr through inheritance, so that RecorderFormName can call LoadNVRParams
    // directly.
    CUserLoginMgr& Manager() { return *m_pLoginMgr; }
};

// The recorder edition's filling of the form over typed entries: the name it offers.
std::string RecorderFormName()
{
    // The setting is switched on first and the box unticked by hand below, so a ticked box after
    // LoadNVRParams can only come from the stored setting. The typed name and password serve the
    // same end: whatever the form shows afterwards was put there by the load.
    System()->GetSystemConfig()->SetEnableAutoLogin(true);
    CLoginWndProbe window;
    auto* name = Field<QLineEdit>(window, "m_pEditUserName");
    QLineEdit* password = Field<QLineEdit>(window, "pPassword");
    QCheckBox* autoLogin = Field<QCheckBox>(window, "m_pChkAutoLogin");
    name->setText("typed");
    password->setText("Typed#2024");
    autoLogin->setChecked(false);
    window.Manager().LoadNVRParams();
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(autoLogin->isChecked());
    return name->text().toStdString();
}

TEST_F(LoginWindowsTest, TheRecorderFormOffersTheDefaultNameWhileTheProcessStartedWithoutUsers)
{
    // The process started with an empty store; the first administrator registered since.
    ASSERT_TRUE(CStartUpObject::IsFirstTimeLogin());
    // Must come after the check above. The form has to offer the default name although users now
    // exist, so what counts is the state when the process started and not the current content of
    // the store.
    MakeUsers();
    EXPECT_EQ(RecorderFormName(), "admin");
}

TEST_F(LoginWindowsTest, TheRecorderFormOffersNoNameWhenTheProcessStartedWithUsers)
{
    MakeUsers();
    // Here the users exist before IsFirstTimeLogin is asked, the reverse of the test above, and
    // that order alone makes the difference between the two cases.
    ASSERT_FALSE(CStartUpObject::IsFirstTimeLogin());
    EXPECT_EQ(RecorderFormName(), "");
}

TEST_F(LoginWindowsTest, RetrievePasswordShowsTheCodeAndCopiesItTrimmed)
{
    CGetPasswordDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.GetTitle().toStdString(), "Retrieve Password");
    EXPECT_EQ(dialog.size(), QSize(400, 200));
    EXPECT_FALSE(dialog.GetConfirmBtn()->isVisible());
    EXPECT_EQ(dialog.GetCancelBtn()->text().toStdString(), "Close");
    EXPECT_EQ(Field<QLabel>(dialog, "OxelGUIToolkit__CLabel")->text().toStdString(), "Encrypted String:");
    EXPECT_EQ(Field<QLabel>(dialog, "pTipsLabelA")->text().toStdString(), "Tips:please remember the string above.");
    EXPECT_EQ(Field<QLabel>(dialog, "pTipsLabelB")->text().toStdString(),
              "you can get password through technical supporter or the client provider.");
    QPushButton* copy = Field<QPushButton>(dialog, "pCopyBtn");
    EXPECT_EQ(copy->text().toStdString(), "Copy");

    // A known text on the clipboard makes the first copy visible: with no code set, the button
    // still replaces "before" with an empty text.
    QApplication::clipboard()->setText("before");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "");

    // The blanks at both ends separate display from copy: the label shows the code exactly as
    // given, while the clipboard receives "A1B2-C3".
    dialog.SetEncryptCode("  A1B2-C3 ");
    EXPECT_EQ(Field<QLabel>(dialog, "pCodeLabel")->text().toStdString(), "  A1B2-C3 ");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "A1B2-C3");
}
} // namespace
