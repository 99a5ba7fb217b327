// The account page, the user dialog, the permission models and the permission copy over a real user store.
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/AddUserDlg.h"
#include "ui/UserManage/PermissionCopyDialog.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserConfigDialog.h"
#include "ui/UserManage/UserListModel.h"
#include "ui/UserManage/UserManagement.h"
#include "ui/UserManage/UserMgrModel.h"
#include "ui/UserManage/UserPms.h"
#include "ui/UserManage/UserPmsModel.h"
#include "ui/resources/DeviceManager.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ISystemManager.h>

#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ClientFont.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/UserManage/FakeModule.h"
#include "tests/support/Wait.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using namespace tessel;
using test::Digest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Asks the singleton on each call instead of keeping a pointer. SetUp initialises the manager and
// TearDown takes it down again, so a store pointer kept from one test must not be used in the
// next.
CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

// Builds a grant from a bare type number; the cast spares the tests from naming an enumerator. The
// parameter narrows the grant, so Grant(1, 5) is live view on camera 5, while the default -1 ties
// it to no camera. The text fields stay as Permission sets them, and a test about device grants
// fills them in itself.
Permission Grant(int type, int iParam = -1)
{
    Permission grant;
    grant.eType = static_cast<Permission::Type>(type);
    grant.iParam = iParam;
    return grant;
}

// Keeps order and duplicates, so a comparison with ElementsAre also checks the order of the grants
// and catches one stored twice.
std::vector<int> TypesOf(const std::vector<Permission>& grants)
{
    std::vector<int> types;
    for (const Permission& grant : grants)
    {
        types.push_back(grant.eType);
    }
    return types;
}

// Gives the operation log as type numbers, in the order written since the last Journal::Clear.
// Entries of other recorded calls are skipped, so unrelated journal traffic does not disturb the
// checks.
std::vector<int> LogTypes()
{
    std::vector<int> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            // The type is the text before the first comma: arguments that start "1901," give 1901.
            // Without a comma, find returns npos and substr hands over the whole text. std::stoi
            // throws if the text does not start with a number.
            logs.push_back(std::stoi(entry.args.substr(0, entry.args.find(','))));
        }
    }
    return logs;
}

// The lookup goes by object name, so renaming a field in the form breaks the tests at run time,
// not at compile time. EXPECT_NE records the failure with the name but still returns the null
// pointer to the caller.
QLineEdit* Edit(QWidget& dialog, const char* name)
{
    auto* edit = dialog.findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// The add dialog's answer: "newcomer" with a valid password, saved with Return.
void SaveNewcomer(QDialog& dialog)
{
    // The entries have to pass the dialog's own checks. "Newc#2024x" has 10 characters of four
    // kinds, is neither the name nor its reverse, and stands alike in both fields; otherwise the
    // save is refused and no user appears.
    dialog.findChild<QLineEdit*>("pUserName")->setText("newcomer");
    dialog.findChild<QLineEdit*>("pPassword")->setText("Newc#2024x");
    dialog.findChild<QLineEdit*>("pVerifyPassword")->setText("Newc#2024x");
    // The key goes to the dialog itself, not to a button, so the save runs through the dialog's
    // handling of Return.
    QTest::keyClick(&dialog, Qt::Key_Return);
}

// Runs the pages and dialogs against a real store holding four users. Their order of creation is
// also their order in the lists, and the tests address rows by it: for root, row 0 is "All User",
// then 1 root, 2 admin, 3 admin2 and 4 op. Creating another user in between would shift those
// numbers.
class AccountsTest : public test::CSystemTableTest
{
protected:
    // The order matters: the base prepares the tables, then the manager is initialised on them,
    // then the facade gets the system manager, and the users are created last.
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                              nullptr, nullptr);
        OxelGUIToolkitSim::Reset();
        // The assignment inside the assertion keeps the pointer and stops the set-up at once if
        // the store refuses the user. The store is given digests, so a login has to digest the
        // typed text too.
        ASSERT_NE(m_root = Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(m_admin = Users()->CreateUser("admin", Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(m_admin2 = Users()->CreateUser("admin2", Digest("Admin#2025"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(m_op = Users()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // The administrator starts with user management (407), with 301, and with live view on
        // camera 5 alone. Tests about what he may give or take depend on this small set; admin2
        // and op are given no grants here.
        ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(301), Grant(1, 5)}));
        // Cleared last, so that nothing recorded while the users were created shows up in
        // LogTypes.
        Journal::Clear();
    }

    // Undoes SetUp in reverse: the facade goes first, then the manager, and the base's tables
    // last. The facade has to be uninitialised before it is deleted.
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // Logs a user in by the password as typed. A second call switches the user without a logout in
    // between, which several tests use to change the rank behind an open page. The assertion
    // leaves only this function, so after a failed login the calling test runs on.
    static void Login(const std::string& name, const std::string& typed)
    {
        ASSERT_TRUE(Users()->UserLogin(name, Digest(typed)));
    }

    // The facade receives the address of this member. It stays valid for the facade's whole life,
    // because TearDown deletes the facade before the fixture's members are destroyed.
    test::CStoreSystemManager m_system;
    // These pointers come from the store and are not deleted here. Once a test has removed a user,
    // his pointer must not be used again; the tests read the ID before the deletion.
    CUser* m_root = nullptr;
    CUser* m_admin = nullptr;
    CUser* m_admin2 = nullptr;
    CUser* m_op = nullptr;
};

// One login and the state the page must have right after InitFrame, before anything is selected by
// hand.
struct PageCase
{
    const char* login;
    const char* password;
    std::vector<std::string> rows; // "serial name role" of every row, hidden ones included
    // Numbers of rows the view hides. The model still holds them, so they keep their place in the
    // row count.
    std::vector<int> hidden;
    // The first row the user can see: 1 where the hidden "All User" row comes before it, and 0 for
    // the operator, whose list has no such row.
    int current;
    bool add, modify, remove, copy;
};

// GoogleTest finds this overload by the argument's type and prints the login for a failed case;
// without it the case would appear as raw bytes.
void PrintTo(const PageCase& row, std::ostream* out)
{
    *out << row.login;
}

// Adds the parameter to the existing fixture by multiple inheritance. SetUp and TearDown run for
// each case, so each login starts with a fresh set of users.
class AccountPageTest : public AccountsTest, public ::testing::WithParamInterface<PageCase>
{
};

// Checks the page's first state for each role: the rows listed, the current row and the four
// buttons. Remove is off in each case, because the current row is then the logged-in user himself.
TEST_P(AccountPageTest, ShowsTheRowsOfTheRoleAndSetsTheButtons)
{
    const PageCase& row = GetParam();
    Login(row.login, row.password);
    CUserManagement page(nullptr);
    page.InitFrame();
    auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
    ASSERT_NE(view, nullptr);
    std::vector<std::string> rows;
    std::vector<int> hidden;
    // Reads the model rather than the visible view, so hidden rows are collected as well, and asks
    // the view separately which of them it hides.
    for (int r = 0; r < view->model()->rowCount(); ++r)
    {
        std::string text;
        for (int c = 0; c < 3; ++c)
        {
            // Joins number, name and role with single blanks. The "All User" row has an empty
            // role, which leaves the trailing blank in the expected "0 All User ".
            text += (c ? " " : "") + view->model()->index(r, c).data().toString().toStdString();
        }
        rows.push_back(text);
        if (view->isRowHidden(r, QModelIndex()))
        {
            hidden.push_back(r);
        }
    }
    EXPECT_THAT(rows, ElementsAreArray(row.rows));
    EXPECT_THAT(hidden, ElementsAreArray(row.hidden));
    EXPECT_EQ(view->currentIndex().row(), row.current);
    // Column 3 is the safe status. The model supplies it, as the header test shows, but the page
    // does not display it.
    EXPECT_TRUE(view->isColumnHidden(3));
    EXPECT_EQ(page.findChild<QPushButton*>("pAddBtn")->isEnabled(), row.add);
    EXPECT_EQ(page.findChild<QPushButton*>("pModifyBtn")->isEnabled(), row.modify);
    EXPECT_EQ(page.findChild<QPushButton*>("pRemoveBtn")->isEnabled(), row.remove);
    EXPECT_EQ(page.findChild<QPushButton*>("pCopyBtn")->isEnabled(), row.copy);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, AccountPageTest,
    ::testing::Values(PageCase{"root",
                               "Root#2024",
                               {"0 All User ", "1 root Super User", "2 admin Administrator", "3 admin2 Administrator",
                                "4 op Operator"},
                               {0},
                               1,
                               true,
                               true,
                               false,
                               true},
                      // An administrator sees himself and the operators; never the super user or another administrator.
                      PageCase{"admin",
                               "Admin#2024",
                               {"0 All User ", "1 admin Administrator", "2 op Operator"},
                               {0},
                               1,
                               true,
                               true,
                               false,
                               true},
                      PageCase{"op", "Oper#2024", {"1 op Operator"}, {}, 0, false, true, false, false}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.login); });

// Pins the exact point at which adding stops: with 50 users the button is still on, and with the
// 51st it goes off.
TEST_F(AccountsTest, TheUserLimitDisablesAddUser)
{
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    // SetUp made four users and the loop adds u4 to u49, 46 more, which gives 50. Starting the
    // counter at 4 keeps the loop's end equal to the total.
    for (int n = 4; n < 50; ++n)
    {
        ASSERT_NE(Users()->CreateUser("u" + std::to_string(n), Digest("User#2024"), UserRole::OPERATOR), nullptr);
    }
    page.InitFrame();
    EXPECT_TRUE(page.findChild<QPushButton*>("pAddBtn")->isEnabled());
    ASSERT_NE(Users()->CreateUser("u50", Digest("User#2024"), UserRole::OPERATOR), nullptr);
    // The page is set up again by hand. No notify loop runs in this test, so the new user does not
    // reach the page by itself.
    page.InitFrame();
    EXPECT_FALSE(page.findChild<QPushButton*>("pAddBtn")->isEnabled());
}

// Runs the same removal twice, first cancelled and then confirmed, to show that the store and the
// log change after the confirmation alone.
TEST_F(AccountsTest, RemovingAsksFirstAndLogsTheRemovedUser)
{
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
    view->setCurrentIndex(view->model()->index(4, 0)); // op

    // Answers are queued before the call, because the question is modal and OnRemoveUser does not
    // return until it has been answered.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    page.OnRemoveUser();
    EXPECT_NE(Users()->FindUserByName("op"), nullptr);
    EXPECT_THAT(LogTypes(), IsEmpty());

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    page.OnRemoveUser();
    EXPECT_EQ(Users()->FindUserByName("op"), nullptr);
    // One entry in total, so the cancelled attempt wrote none.
    EXPECT_THAT(LogTypes(), ElementsAre(1901));
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    // The list still holds the cancelled question, which is why the confirmed one is at index 1.
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[1].title.toStdString(), "Delete User");
    EXPECT_EQ(questions[1].text.toStdString(), "Are you sure you want to delete selected user?");
    EXPECT_EQ(view->currentIndex().row(), 3); // the row above
}

// Selects the logged-in user together with two others and calls the removal directly. The others
// go, he stays, and one question covers the whole selection.
TEST_F(AccountsTest, RemovingSeveralRowsReadsThemFirstAndNeverRemovesTheLoggedInUser)
{
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
    // InitFrame has already selected a row; without clearing it, the selection would not be
    // exactly the rows chosen below.
    view->selectionModel()->clearSelection();
    // Rows 1, 2 and 4 are root, admin and op. Row 3, admin2, is left out on purpose: once admin is
    // gone, op moves up from row 4 to row 3, so a removal that worked by stale row numbers would
    // miss op.
    for (int r : {1, 2, 4})
    {
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    EXPECT_FALSE(page.findChild<QPushButton*>("pRemoveBtn")->isEnabled()); // root is among them
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    page.OnRemoveUser();
    EXPECT_NE(Users()->FindUserByName("root"), nullptr);
    EXPECT_EQ(Users()->FindUserByName("admin"), nullptr);
    EXPECT_EQ(Users()->FindUserByName("op"), nullptr);
    EXPECT_NE(Users()->FindUserByName("admin2"), nullptr);
    // Two entries for the two users removed; skipping root writes none.
    EXPECT_THAT(LogTypes(), ElementsAre(1901, 1901));
}

// Makes the row showing `name` in any column the page's current row.
void SelectUser(CUserManagement& page, const QString& name)
{
    auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // A match in any column counts and the first one from the top wins, hidden rows included.
        // The name passed must therefore not equal a role text or a number shown further up.
        for (int column = 0; column < model->columnCount(); ++column)
        {
            if (model->index(row, column).data().toString() == name)
            {
                view->setCurrentIndex(model->index(row, 0));
                return;
            }
        }
    }
    // FAIL leaves this helper only. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so that their
    // test stops too, instead of acting on whatever row was current.
    FAIL() << "no row shows " << name.toStdString();
}

// The page picks its row at once, and the store's notice of the same change arrives later. The row
// is checked before and after delivery, since a refresh caused by the notice could move it.
TEST_F(AccountsTest, TheStoresNoticesOfARemovalOrAnAddKeepTheRowThePageChose)
{
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
    // Started after the page exists and before the first change, so that the removal below is
    // announced to it.
    StartNotifyLoop();
    // The store's notices of each change come back to the GUI thread after the page has chosen its row.
    auto deliverNotices = []
    {
        // Both steps are needed: the drain waits until the notify loop has handed its notices
        // over, and sendPostedEvents then delivers the queued calls on this thread. With the first
        // alone, the checks would look at the page before the notices reached it.
        ASSERT_TRUE(DrainNotifyLoop());
        QCoreApplication::sendPostedEvents();
    };

    ASSERT_NO_FATAL_FAILURE(SelectUser(page, "op"));
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    page.OnRemoveUser();
    ASSERT_EQ(Users()->FindUserByName("op"), nullptr);
    ASSERT_EQ(view->currentIndex().row(), 3);
    deliverNotices();
    EXPECT_EQ(view->currentIndex().row(), 3); // admin2, the row above
    EXPECT_EQ(view->model()->index(view->currentIndex().row(), 1).data().toString().toStdString(), "admin2");

    // The action is queued and runs when OnAddUser opens its dialog, which it fills in and saves.
    OxelGUIToolkitSim::PushAction(SaveNewcomer);
    page.OnAddUser();
    ASSERT_NE(Users()->FindUserByName("newcomer"), nullptr);
    deliverNotices();
    const QModelIndex current = view->currentIndex();
    // The new user is the youngest in the store and so stands in the last row.
    EXPECT_EQ(current.row(), view->model()->rowCount() - 1);
    EXPECT_EQ(view->model()->index(current.row(), 1).data().toString().toStdString(), "newcomer");
    // Exactly one selected row: the refresh must not leave the earlier row selected beside the new
    // one.
    EXPECT_EQ(view->selectionModel()->selectedRows(1).size(), 1);

    // A user the newly logged-in administrator does not see gives the current row up to the first shown one.
    ASSERT_NO_FATAL_FAILURE(SelectUser(page, "admin2"));
    // This administrator sees the hidden "All User" row and himself. op has been removed, and
    // admin2 and newcomer are administrators too, so the current admin2 row has no counterpart and
    // row 1 takes over.
    Login("admin", "Admin#2024");
    page.OnUpdate();
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_EQ(view->model()->index(view->currentIndex().row(), 1).data().toString().toStdString(), "admin");
}

// Covers two ways in which OnModifyUser can find nothing to work on: the user of the row is gone,
// or nobody is logged in. Each ends with its own logged error and no window.
TEST_F(AccountsTest, ModifyingAUserGoneSinceTheLastRefreshOpensNothingAndIsLogged)
{
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    ASSERT_NO_FATAL_FAILURE(SelectUser(page, "op"));
    // Collects the error messages since the last m_log.Clear, so each half of the test compares
    // its own messages alone.
    auto errors = [this]
    {
        std::vector<std::string> messages;
        for (const test::LogLine& line : m_log.LinesAt("ERROR"))
        {
            messages.push_back(line.message);
        }
        return messages;
    };
    // Deleted behind the page's back: no notice loop runs, so the row stays.
    ASSERT_TRUE(Users()->DeleteUser(m_op->GetID()));
    // Drops whatever the deletion itself logged before the page is called.
    m_log.Clear();
    // Serves as a probe: a dialog that opened would use this answer up. That it is still pending
    // afterwards proves that none was shown.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    page.OnModifyUser();
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 1);
    EXPECT_THAT(errors(), ElementsAre("dbError: find user failed."));

    // The row is still current after the logout, but the lookup of the logged-in user fails first,
    // hence the other message. The unused answer from before keeps serving as the probe.
    ASSERT_TRUE(Users()->UserLogout());
    m_log.Clear();
    page.OnModifyUser();
    EXPECT_THAT(errors(), ElementsAre("acquired login user failed."));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 1);
    OxelGUIToolkitSim::Reset();
}

// The button reflects the state at the page's last refresh. Both parts change the rights or the
// login after that and then call the removal directly, which must decide by the state of that
// moment.
TEST_F(AccountsTest, RemovingChecksTheRightAndTheRoleWhenItRunsNotOnlyThroughTheButton)
{
    // The right is taken away after the page last enabled its button.
    Login("admin", "Admin#2024");
    {
        // The inner block ends this page before the login changes, so it takes no part in the
        // second half.
        CUserManagement page(nullptr);
        page.InitFrame();
        ASSERT_NO_FATAL_FAILURE(SelectUser(page, "op"));
        ASSERT_TRUE(page.findChild<QPushButton*>("pRemoveBtn")->isEnabled());
        // Replaces the whole set by 301 alone, which takes user management away. The page is not
        // told, so its Remove button is still on when OnRemoveUser is called.
        ASSERT_TRUE(m_admin->SetAllPermissions({Grant(301)}));
        // Any question would be confirmed, so if op survives, it is because of the check and not
        // because of an answer.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        page.OnRemoveUser();
        EXPECT_NE(Users()->FindUserByName("op"), nullptr);
        EXPECT_THAT(LogTypes(), IsEmpty());
        // The refused call also brings the stale button in line.
        EXPECT_FALSE(page.findChild<QPushButton*>("pRemoveBtn")->isEnabled());
    }
    // Gives the right back, so that in the second half the refusal can only come from the rank.
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407)}));
    OxelGUIToolkitSim::Reset();

    // The super user's page, with an administrator logged in since: he may not remove another administrator.
    Login("root", "Root#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    ASSERT_NO_FATAL_FAILURE(SelectUser(page, "admin2"));
    // The page still shows root's rows with admin2 current, a row the administrator's own list
    // would not contain.
    Login("admin", "Admin#2024");
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    page.OnRemoveUser();
    EXPECT_NE(Users()->FindUserByName("admin2"), nullptr);
    EXPECT_THAT(LogTypes(), IsEmpty());
}

// Each case selects rows on a new page and compares three buttons. Modify and Copy need a single
// row, while Remove also takes several.
TEST_F(AccountsTest, TheSelectionSetsModifyRemoveAndCopy)
{
    struct Case
    {
        const char* login;
        const char* password;
        // Changes the grants of admin only, so it makes no difference to the cases in which root
        // is logged in.
        bool right; // the administrator's user-management right
        // Row numbers as the logged-in user sees them, so 2 means admin for root but op for admin.
        std::vector<int> rows;
        bool modify, remove, copy;
    };
    // root: 1 root, 2 admin, 3 admin2, 4 op; admin: 1 admin, 2 op.
    const Case cases[] = {
        {"root", "Root#2024", true, {2}, true, true, true},
        {"root", "Root#2024", true, {4}, true, true, false},
        {"root", "Root#2024", true, {1}, true, false, true},
        {"root", "Root#2024", true, {2, 4}, false, true, false},
        {"root", "Root#2024", true, {1, 4}, false, false, false},
        {"admin", "Admin#2024", true, {2}, true, true, false},
        {"admin", "Admin#2024", false, {2}, false, false, false},
        {"admin", "Admin#2024", false, {1}, true, false, false},
    };
    // For root, admin can be copied to admin2 and op, while op has no other operator to copy to,
    // so Copy is off. Rows 1 and 4 include root himself, which blocks Remove. Without the right,
    // admin may still modify his own row 1, but neither modify nor remove op in row 2.
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::string(item.login) + (item.right ? " with" : " without") + " the right, rows " +
                     ::testing::PrintToString(item.rows));
        // The grants have to be set before the page is built, because its buttons are computed
        // from them.
        ASSERT_TRUE(m_admin->SetAllPermissions(item.right ? std::vector<Permission>{Grant(407)}
                                                          : std::vector<Permission>{Grant(301)}));
        Login(item.login, item.password);
        CUserManagement page(nullptr);
        page.InitFrame();
        auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
        view->selectionModel()->clearSelection();
        for (int r : item.rows)
        {
            view->selectionModel()->select(view->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        EXPECT_EQ(page.findChild<QPushButton*>("pModifyBtn")->isEnabled(), item.modify);
        EXPECT_EQ(page.findChild<QPushButton*>("pRemoveBtn")->isEnabled(), item.remove);
        EXPECT_EQ(page.findChild<QPushButton*>("pCopyBtn")->isEnabled(), item.copy);
    }
}

// The button's handler and the double click must apply the same rule: a user may open himself, and
// others if he has the right and outranks them.
TEST_F(AccountsTest, ModifyingAndDoubleClickingFollowTheRightAndTheRank)
{
    struct Case
    {
        const char* login;
        const char* password;
        bool right;
        const char* row;
        bool doubleClick;
        // Whether the modify dialog appears, which is checked both by its title and by whether it
        // used up the queued answer.
        bool opened;
    };
    const Case cases[] = {
        {"root", "Root#2024", true, "admin2", false, true},
        {"root", "Root#2024", true, "op", true, true},
        {"admin", "Admin#2024", true, "op", true, true},
        {"admin", "Admin#2024", false, "op", true, false},
        {"admin", "Admin#2024", false, "admin", true, true},
        {"op", "Oper#2024", false, "op", false, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::string(item.login) + " on " + item.row + (item.doubleClick ? " double-clicked" : ""));
        ASSERT_TRUE(m_admin->SetAllPermissions(item.right ? std::vector<Permission>{Grant(407)}
                                                          : std::vector<Permission>{Grant(301)}));
        Login(item.login, item.password);
        // The shown items and the journal accumulate, so both are emptied for each case; otherwise
        // an earlier case's dialog would be counted again.
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        CUserManagement page(nullptr);
        page.InitFrame();
        ASSERT_NO_FATAL_FAILURE(SelectUser(page, item.row));
        auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
        if (item.doubleClick)
        {
            // The double click is passed the index that SelectUser has just made current, so both
            // ways of opening work on the same row.
            page.OnDoubleClicked(view->currentIndex());
        }
        else
        {
            page.OnModifyUser();
        }
        const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        // Counts by title, so that some other window shown in place of the dialog would not pass
        // for it.
        EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(),
                                [](const OxelGUIToolkitSim::Shown& shown) { return shown.title == "Modify User"; }),
                  item.opened ? 1 : 0);
        // If the dialog opened, it took the Close answer and none is left; if it was refused, the
        // answer is still there.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), item.opened ? 0 : 1);
        OxelGUIToolkitSim::Reset();
        // A dialog that was closed changed nothing and is not logged.
        EXPECT_THAT(LogTypes(), IsEmpty());
    }
}

// Deleting the logged-in user makes the page ask for a new login. With the application quitting,
// that window returns at once, and a page that simply asked again would loop for ever.
TEST_F(AccountsTest, AfterTheLoggedInUserIsDeletedAQuittingApplicationEndsTheLoginLoop)
{
    Login("admin", "Admin#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    // While the application quits, every modal window ends at once without an answer.
    QCoreApplication::exit(0);
    // Created right after the quit, so it is undone on each way out of the test, failed assertions
    // included. Otherwise later tests would find their modal windows ending by themselves.
    tessel::test::CScopeGuard quitUndone(
        []
        {
            // A main loop run resets the quit: later windows and tests run normally again.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            // Starting the main loop is what clears the quit state. The timer ends that loop in
            // its first round, so the guard does not hang.
            QCoreApplication::exec();
        });
    StartNotifyLoop();
    ASSERT_TRUE(Users()->DeleteUser(m_admin->GetID()));
    ASSERT_TRUE(DrainNotifyLoop());
    // The deletion is announced from the notify loop, so the window appears only once the posted
    // call is delivered here. The condition therefore delivers posted events on each poll before
    // it looks.
    ASSERT_TRUE(test::WaitFor(
        []
        {
            QCoreApplication::sendPostedEvents();
            return !OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty();
        }));
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    // Exactly one login window: it was asked for once and not repeated after it ended without an
    // answer.
    EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(),
                            [](const OxelGUIToolkitSim::Shown& shown) { return shown.title == "Login"; }),
              1);
    EXPECT_EQ(Users()->GetLoginUser(), nullptr);
}

// In add mode the dialog works on a nameless placeholder user that it creates in the store. This
// test covers the store refusing that user, so that the dialog has nobody to save to.
TEST_F(AccountsTest, AnAddDialogWhosePlaceholderTheStoreRefusedCannotEndAccepted)
{
    Login("root", "Root#2024");
    // Digested once outside the loop, since all the users made below share the password.
    const std::string password = Digest("User#2024");
    // u4 to u50 are 47 users, which with the four of SetUp makes 51, the number at which the
    // page's limit test finds adding disabled.
    for (int n = 4; n <= 50; ++n)
    {
        ASSERT_NE(Users()->CreateUser("u" + std::to_string(n), password, UserRole::OPERATOR), nullptr);
    }
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    ASSERT_EQ(dialog.GetAddedUser(), nullptr); // the limit is reached
    // Without a placeholder there is no permission model either, so whoever uses GetLeftModel must
    // be ready for null.
    EXPECT_EQ(dialog.GetLeftModel(), nullptr);
    EXPECT_TRUE(dialog.GetConfirmBtn()->isHidden());
    // Return normally saves the dialog. Here it must not report success, because the caller would
    // take Accepted to mean that a user had been added.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Follows the placeholder through a cancelled add and a saved one. After both, no nameless user
// may be left in the store.
TEST_F(AccountsTest, AddingSavesWithReturnAndCancellingLeavesNoPlaceholder)
{
    Login("root", "Root#2024");
    // A placeholder left by an earlier run is removed before the dialog makes its own.
    ASSERT_NE(Users()->CreateUser("", "", UserRole::ADMINISTRATOR), nullptr);
    CUserManagement page(nullptr);
    page.InitFrame();
    std::vector<CUser*> before;
    // Counts five users here: the four of SetUp and the stale placeholder.
    Users()->GetAllUsers(before);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    page.OnAddUser();
    std::vector<CUser*> after;
    Users()->GetAllUsers(after);
    // Four are left: the dialog removed the stale placeholder and, when it closed, its own as
    // well.
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_EQ(Users()->FindUserByName(""), nullptr);
    EXPECT_THAT(LogTypes(), IsEmpty());

    OxelGUIToolkitSim::PushAction(SaveNewcomer);
    page.OnAddUser();
    CUser* added = Users()->FindUserByName("newcomer");
    ASSERT_NE(added, nullptr);
    // The store keeps the digest of the typed text, not the text.
    EXPECT_EQ(added->GetPassword(), Digest("Newc#2024x"));
    // SaveNewcomer does not touch the role list, so the user gets the role the dialog starts with
    // when root adds someone.
    EXPECT_EQ(added->GetRole(), UserRole::ADMINISTRATOR);
    std::vector<Permission> grants;
    added->GetAllPermissions(grants);
    EXPECT_FALSE(grants.empty()); // a new administrator's defaults
    EXPECT_EQ(Users()->FindUserByName(""), nullptr);
    // A single entry for the saved user; the cancelled add before it left none.
    EXPECT_THAT(LogTypes(), ElementsAre(1900));
}

// Renames a user without a new password. The first attempt lacks the old password and must change
// nothing; the second adds it on the same dialog and succeeds.
TEST_F(AccountsTest, ModifyingKeepsTheStoredPasswordBehindTheMarkerAndNeedsTheOldOne)
{
    Login("root", "Root#2024");
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    EXPECT_EQ(dialog.GetTitle().toStdString(), "Modify User");
    EXPECT_EQ(dialog.size(), QSize(620, 640));
    // Sixteen form-feed characters stand in for the stored password, of which only a digest
    // exists. Unlike asterisks, they are not something an operator would type by chance.
    EXPECT_EQ(Edit(dialog, "pPassword")->text(), QString(16, QChar(0x0C)));
    Edit(dialog, "pUserName")->setText("op-renamed");
    dialog.OnSaveBtnClicked();
    // The refused save must not have written the name before it checked the password.
    EXPECT_EQ(m_op->GetName(), "op");
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().text.toStdString(), "The old password is required.");

    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_op->GetName(), "op-renamed");
    // The marker was recognised as "unchanged". Had it been treated as input, the digest of
    // sixteen form feeds would be stored here.
    EXPECT_EQ(m_op->GetPassword(), Digest("Oper#2024"));
}

// The password may be neither the user's name nor the name backwards.
TEST_F(AccountsTest, TheModifyDialogRefusesAPasswordLikeTheName)
{
    Login("root", "Root#2024");
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
    // "po" is "op" reversed. With two characters it also breaks the length rule, so the message
    // checked below shows that the comparison with the name comes first.
    Edit(dialog, "pPassword")->setText("po");
    Edit(dialog, "pVerifyPassword")->setText("po");
    dialog.OnSaveBtnClicked();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back().text.toStdString(), "Password can not same with username or reverse with username.");
    EXPECT_EQ(m_op->GetPassword(), Digest("Oper#2024"));
}

// A copy replaces a target's grants, filtered by what the target's role can hold. Only users whose
// row is checked are touched.
TEST_F(AccountsTest, PermissionCopyReplacesTheTargetsGrantsWithTheTypesOfTheirRole)
{
    Login("root", "Root#2024");
    // Given so that the replacement is visible: type 200 is not among the source's grants and has
    // to be gone afterwards.
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(200)}));
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(1, 5), Grant(301), Grant(400)}));
    CPermissionCopyDialog dialog(m_admin, nullptr);
    CUserListModel* targets = dialog.GetTargetModel();
    // Watches the model while the test changes it and aborts on an inconsistent index, count or
    // signal.
    QAbstractItemModelTester tester(targets, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::string> names;
    for (int r = 0; r < targets->rowCount(); ++r)
    {
        names.push_back(targets->index(r, 0).data().toString().toStdString());
    }
    // The source himself and the super user are not offered, so row 0 is admin2 and row 1 is op.
    EXPECT_THAT(names, ElementsAre("admin2", "op"));
    // Checks the row through the model with the same role a view's check box uses.
    targets->setData(targets->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    dialog.OnOkBtnClicked();
    std::vector<Permission> grants;
    m_op->GetAllPermissions(grants);
    EXPECT_THAT(TypesOf(grants), ElementsAre(1, 400)); // 301 is no operator's type
    // GetAllPermissions replaces the vector's content: it still held op's two grants, and an empty
    // result is expected for the user who was not checked.
    m_admin2->GetAllPermissions(grants);
    EXPECT_THAT(grants, IsEmpty());
}

// With the super user as source, the target receives the defaults of its own role in place of a
// copied list.
TEST_F(AccountsTest, PermissionCopyFromTheSuperUserGivesTheRolesFullDefaults)
{
    Login("root", "Root#2024");
    CPermissionCopyDialog dialog(m_root, nullptr);
    CUserListModel* targets = dialog.GetTargetModel();
    // admin, admin2 and op in this order, which makes op row 2.
    ASSERT_EQ(targets->rowCount(), 3);
    targets->setData(targets->index(2, 0), Qt::Checked, Qt::CheckStateRole); // op
    dialog.OnOkBtnClicked();
    std::vector<Permission> grants;
    m_op->GetAllPermissions(grants);
    // No cameras or devices exist: one global grant per other type of the operator's list.
    EXPECT_THAT(TypesOf(grants), ElementsAre(200, 201, 204, 400, 412, 420, 421));
}

// Lists one cloud device and one device of another maker, then gives an administrator his
// defaults, to see which devices bring device grants with them.
TEST_F(AccountsTest, CopyFromTheSuperUserGivesACloudDeviceOnlyItsDeviceConfigurationGrant)
{
    test::CFakeTransportThirdPartyDeviceManager transport("transport");
    test::CFakeQueltManager quelt("quelt");
    // The IDs differ, 9 and 7, so that the device behind a grant can be told from its parameter.
    transport.AddDevice(9).strDeviceName = "Other maker NVR";
    quelt.AddDevice(7, "QL0007").strDeviceName = "Cloud camera";
    // The UI device manager lists what the UI data controller's device models show.
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    facade->InitAlarmListener(nullptr, nullptr, &transport, &quelt, nullptr, nullptr);
    // Declared after the two fake managers and therefore run before they are destroyed, so the
    // facade lets go of them while they still exist.
    test::CScopeGuard unregister([facade] { facade->UninitAlarmListener(); });

    // The transport devices come before the cloud devices, each with its manager's ID, name and category.
    std::vector<IAbstractDevice*> devices;
    // Confirms first that both devices are listed. Without this, the absence of a grant for the
    // transport device could simply mean that nobody saw it.
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
    ASSERT_EQ(devices.size(), 2u);
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(devices[0]->ToStruct(record));
    EXPECT_EQ(record.uiDeviceID, 9u);
    EXPECT_EQ(devices[0]->GetPluginID(), "transport");
    ASSERT_TRUE(devices[1]->ToStruct(record));
    EXPECT_EQ(record.uiDeviceID, 7u);
    EXPECT_EQ(record.strDeviceName, "Cloud camera");
    EXPECT_EQ(record.eDeviceCategory, Device::QUELT_DEVICE);

    Login("root", "Root#2024");
    CPermissionCopyDialog dialog(m_root, nullptr);
    CUserListModel* targets = dialog.GetTargetModel();
    ASSERT_EQ(targets->rowCount(), 3);
    // Row 0 is admin, the first of the three targets.
    targets->setData(targets->index(0, 0), Qt::Checked, Qt::CheckStateRole); // admin
    dialog.OnOkBtnClicked();
    std::vector<Permission> grants;
    m_admin->GetAllPermissions(grants);
    std::vector<Permission> deviceGrants;
    // Narrows the result to the two device types, because the administrator's defaults hold many
    // grants that do not concern devices.
    std::copy_if(grants.begin(), grants.end(), std::back_inserter(deviceGrants),
                 [](const Permission& grant) {
                     return grant.eType == Permission::PERMISSION_DEVICE_CONFIG ||
                            grant.eType == Permission::PERMISSION_BROADCAST;
                 });
    // The transport device is neither a cloud device nor the maker's: it gets nothing.
    ASSERT_EQ(deviceGrants.size(), 1u);
    EXPECT_EQ(deviceGrants[0].eType, Permission::PERMISSION_DEVICE_CONFIG);
    // The grant names its device by the numeric ID together with the manager's plug-in ID,
    // "quelt"; the GUID stays empty for this kind of device.
    EXPECT_EQ(deviceGrants[0].iParam, 7);
    EXPECT_EQ(deviceGrants[0].strSParam, "quelt");
    EXPECT_TRUE(deviceGrants[0].strDeviceGUID.empty());
}

// An administrator can pass on only what he holds himself, and the copy leaves alone what the
// target holds beyond his reach. It is thus a merge here, not the plain replacement it is for
// root.
TEST_F(AccountsTest, AnAdministratorsCopyReachesOnlyOperatorsAndKeepsGrantsHeLacks)
{
    Login("admin", "Admin#2024");
    // The source holds one grant the logged-in administrator shares, (1, 5), and one he lacks, (2,
    // 5).
    ASSERT_TRUE(m_admin2->SetAllPermissions({Grant(1, 5), Grant(2, 5)}));
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(3, 9)}));
    CPermissionCopyDialog dialog(m_admin2, nullptr);
    CUserListModel* targets = dialog.GetTargetModel();
    // Neither root, nor the source admin2, nor the administrator himself is offered; op alone is
    // left.
    ASSERT_EQ(targets->rowCount(), 1);
    EXPECT_EQ(targets->index(0, 0).data().toString().toStdString(), "op");
    targets->setData(targets->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    dialog.OnOkBtnClicked();
    std::vector<Permission> grants;
    // The grant that was kept comes first and the copied one after it, so the order of the types
    // is part of the expectation.
    m_op->GetAllPermissions(grants);
    // The administrator holds (1, 5) only: (2, 5) is not his to give, (3, 9) not his to take.
    EXPECT_THAT(TypesOf(grants), ElementsAre(3, 1));
}

// The check states of the user dialog's type rows, in order.
std::vector<int> TypeRowStates(const CUserConfigDlg& dialog)
{
    // The states are returned as plain numbers: 0 for Qt::Unchecked and 2 for Qt::Checked. The
    // dialog must have a left model, which an add dialog without a placeholder does not.
    std::vector<int> states;
    const CUserPmsModel* left = dialog.GetLeftModel();
    for (int r = 0; r < left->rowCount(); ++r)
    {
        states.push_back(left->index(r, 0).data(Qt::CheckStateRole).toInt());
    }
    return states;
}

// True as soon as one row can be checked. An empty list gives false, so a caller that expects
// false should know that the model exists.
bool AnyTypeRowCheckable(const CUserConfigDlg& dialog)
{
    const CUserPmsModel* left = dialog.GetLeftModel();
    for (int r = 0; r < left->rowCount(); ++r)
    {
        if (left->index(r, 0).flags() & Qt::ItemIsUserCheckable)
        {
            return true;
        }
    }
    return false;
}

// Two subjects: what an administrator can change about himself, and when he may set an operator's
// password.
TEST_F(AccountsTest, AnAdministratorModifyingHimselfOrAnOperatorGetsWhatHisRankAllows)
{
    Login("admin", "Admin#2024");
    {
        // Oneself: permissions read-only, no defaults, no copy list; name and role fixed.
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_admin, nullptr);
        ASSERT_NE(dialog.GetLeftModel(), nullptr);
        EXPECT_FALSE(AnyTypeRowCheckable(dialog));
        EXPECT_TRUE(dialog.GetConfirmBtn()->isHidden());
        EXPECT_TRUE(dialog.findChild<QWidget*>("pUserCombo")->isHidden());
        EXPECT_FALSE(dialog.findChild<QWidget*>("pUserName")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QWidget*>("pUserType")->isEnabled());
        // His own password is the one thing left open to him here.
        EXPECT_TRUE(Edit(dialog, "pPassword")->isEnabled());
    }
    struct Case
    {
        std::vector<Permission> grants;
        // The password fields are open when each grant the operator holds is also held by the
        // administrator. An operator without grants meets this trivially.
        bool passwords;
    };
    // The administrator holds 407, 301 and live view on camera 5.
    const Case cases[] = {
        {{}, true},
        {{Grant(1, 5), Grant(301)}, true},
        {{Grant(1, 5), Grant(1, 6)}, false}, // live view on camera 6 is not his
        {{Grant(400)}, false},
    };
    // Shows that the two permissions are separate: the type rows stay checkable in each case,
    // while the password fields are locked as soon as one grant goes beyond the administrator's
    // own.
    for (const Case& item : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(TypesOf(item.grants)));
        // Set before the dialog is built, since each case needs a dialog that starts from these
        // grants.
        ASSERT_TRUE(m_op->SetAllPermissions(item.grants));
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        EXPECT_TRUE(AnyTypeRowCheckable(dialog));
        EXPECT_FALSE(dialog.GetConfirmBtn()->isHidden());
        EXPECT_EQ(Edit(dialog, "pPassword")->isEnabled(), item.passwords);
        EXPECT_EQ(Edit(dialog, "pVerifyPassword")->isEnabled(), item.passwords);
    }
    // Device grants carry their device in the plug-in ID and GUID: another device's grant is not his either.
    const auto device = [](const char* guid)
    {
        // The numeric parameter stays -1, so two such grants differ in nothing but the GUID.
        Permission grant = Grant(Permission::PERMISSION_DEVICE_CONFIG);
        grant.strSParam = "norv";
        grant.strDeviceGUID = guid;
        return grant;
    };
    // Replaces the administrator's set, so that he now holds the configuration of dev-a and no
    // other device. The operator with dev-a leaves the passwords open, the one with dev-b locks
    // them.
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), device("dev-a")}));
    for (const char* guid : {"dev-a", "dev-b"})
    {
        SCOPED_TRACE(guid);
        ASSERT_TRUE(m_op->SetAllPermissions({device(guid)}));
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        EXPECT_EQ(Edit(dialog, "pPassword")->isEnabled(), std::string(guid) == "dev-a");
        EXPECT_EQ(Edit(dialog, "pVerifyPassword")->isEnabled(), std::string(guid) == "dev-a");
    }
}

// The left pane keeps its fixed width: the copy row fits in it whole, the combo's arrow included, and no other
// control of the pane is cut. The combo keeps its full width where the label leaves room for it.
void ExpectTheCopyRowInsideTheLeftPane(bool fullWidth)
{
    // Builds the dialog under whatever application font the caller has set, so the font has to be
    // in place before the call.
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    auto* pane = dialog.findChild<QWidget*>("widget");
    auto* label = dialog.findChild<QLabel*>("label_7");
    auto* copy = dialog.findChild<QComboBox*>("pUserCombo");
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(copy, nullptr);
    // Shown for real, because the layout assigns positions and sizes only then.
    dialog.show();
    ASSERT_TRUE(test::WaitFor([&] { return copy->isVisible() && pane->width() == 300; }));
    // The pane's layout runs on the posted request its own resize made; a row that still runs past the pane
    // after it ran is the fault.
    test::WaitFor([&] { return copy->geometry().right() <= pane->contentsRect().right(); });
    EXPECT_EQ(copy->height(), 22);
    EXPECT_LE(copy->width(), 170);
    if (fullWidth)
    {
        EXPECT_EQ(copy->width(), 170);
    }

    // The comparison runs in the pane's coordinates. The children may sit in nested containers, so
    // their corners are mapped to the pane first.
    const QRect inside = pane->contentsRect();
    const QRect combo(copy->mapTo(pane, QPoint(0, 0)), copy->size());
    EXPECT_TRUE(inside.contains(combo)) << combo.x() << "+" << combo.width() << " in " << inside.width();
    // Asks the style where it draws the arrow, with an option filled in as the combo itself would
    // have it. An editable combo may place its parts differently, hence that field.
    QStyleOptionComboBox option;
    option.initFrom(copy);
    option.editable = copy->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = copy->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, copy);
    ASSERT_TRUE(arrow.isValid());
    // The arrow's rectangle is relative to the combo, so it is moved by the combo's corner before
    // it is compared with the pane.
    EXPECT_TRUE(inside.contains(arrow.translated(combo.topLeft())));

    // The label shows its whole text on one line beside the combo.
    const QRect text(label->mapTo(pane, QPoint(0, 0)), label->size());
    EXPECT_TRUE(inside.contains(text));
    EXPECT_LE(text.right(), combo.left());
    // The label must be at least as wide as its text set on one line; if it is narrower, the text
    // is cut or wrapped.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // Direct children only: their geometry is already in the pane's coordinates and needs no
    // mapping.
    for (QWidget* control : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // Hidden controls take no part in the layout, so their geometry says nothing.
        if (control->isVisible())
        {
            EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
        }
    }
}

// Measures the same row with two fonts. The label's width follows the font, so the combo has to
// give way with the client's font and can keep its full 170 pixels with the small one.
TEST_F(AccountsTest, TheCopyRowFitsInsideTheLeftPaneAtTheClientsFontAndASmallOne)
{
    Login("root", "Root#2024");
    {
        SCOPED_TRACE("client font");
        // Lives to the end of the block and so covers the dialog built inside the call.
        const test::CClientFont clientFont;
        ExpectTheCopyRowInsideTheLeftPane(false);
    }
    {
        SCOPED_TRACE("small font");
        const QFont before = QApplication::font();
        // Restores the application-wide font even when a check fails, so that later tests do not
        // run with the small one. The saved font is declared first and is still alive when the
        // guard runs.
        const test::CScopeGuard restore([&before] { QApplication::setFont(before); });
        QApplication::setFont(QFont(QStringLiteral("Arial"), 7));
        ExpectTheCopyRowInsideTheLeftPane(true);
    }
}

// Changing the role starts the permissions afresh: the copy source chosen before no longer
// applies, and the working set is that of the new role.
TEST_F(AccountsTest, AddingAsTheSuperUserStartsWithTheAdministratorsDefaultsAndARoleChangeResetsTheCopy)
{
    Login("root", "Root#2024");
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    ASSERT_NE(dialog.GetLeftModel(), nullptr);
    auto* role = dialog.findChild<QComboBox*>("pUserType");
    auto* copy = dialog.findChild<QComboBox*>("pUserCombo");
    EXPECT_EQ(role->currentData().toInt(), UserRole::ADMINISTRATOR);
    const std::vector<int> administrator = TypeRowStates(dialog);
    // At least one type starts checked, so that the empty result after the role change means
    // something.
    EXPECT_NE(std::count(administrator.begin(), administrator.end(), Qt::Checked), 0);

    copy->setCurrentIndex(copy->findText("admin"));
    EXPECT_EQ(copy->currentText().toStdString(), "admin");
    role->setCurrentIndex(role->findData(UserRole::OPERATOR));
    // Entry 0 is the blank one that stands for no source.
    EXPECT_EQ(copy->currentIndex(), 0);
    const std::vector<int> operatorRows = TypeRowStates(dialog);
    EXPECT_EQ(std::count(operatorRows.begin(), operatorRows.end(), Qt::Checked), 0);
    EXPECT_THAT(dialog.GetLeftModel()->GetWorkingPermissions(), IsEmpty());
}

// GetConfirmBtn gives the button that applies the role's default permissions, despite its name.
// Return on it has to save the dialog instead of pressing it.
TEST_F(AccountsTest, ReturnOnTheDefaultPermissionButtonSavesAsEverywhereElseInTheDialog)
{
    Login("root", "Root#2024");
    // A single grant that differs from the operator's defaults, so that a button press would show
    // in the saved result.
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(400)}));
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    ASSERT_FALSE(dialog.GetConfirmBtn()->isHidden());
    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
    Edit(dialog, "pUserName")->setText("op-renamed");
    QTest::keyClick(dialog.GetConfirmBtn(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_op->GetName(), "op-renamed");
    std::vector<Permission> grants;
    m_op->GetAllPermissions(grants);
    EXPECT_THAT(TypesOf(grants), ElementsAre(400)); // not the operator's defaults
}

// Choosing the super user as the source fills the rows, but only those the logged-in user can
// check, and a row with nothing to give stays as it was.
TEST_F(AccountsTest, CopyingFromTheSuperUserChecksOnlyTheRowsTheLoggedInUserMayGive)
{
    Login("root", "Root#2024");
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    const CUserPmsModel* left = dialog.GetLeftModel();
    ASSERT_NE(left, nullptr);
    const std::vector<Permission> defaults = left->GetWorkingPermissions();
    ASSERT_FALSE(defaults.empty());
    // No name is no user: not even the nameless placeholder is copied from.
    dialog.CloneUserPemissionFrom(QString());
    // Cloning from an empty name leaves the working set at its former size.
    EXPECT_EQ(left->GetWorkingPermissions().size(), defaults.size());

    auto* role = dialog.findChild<QComboBox*>("pUserType");
    // The operator role starts with nothing checked, so whatever is checked below comes from the
    // clone and not from the administrator's defaults.
    role->setCurrentIndex(role->findData(UserRole::OPERATOR));
    auto* copy = dialog.findChild<QComboBox*>("pUserCombo");
    // Greater than 0 rules out both "not found", which is -1, and the blank entry at 0.
    ASSERT_GT(copy->findText("root"), 0);
    // Choosing the entry is what triggers the copying; no further call is needed.
    copy->setCurrentIndex(copy->findText("root"));
    int given = 0;
    int kept = 0;
    for (int r = 0; r < left->rowCount(); ++r)
    {
        const QModelIndex row = left->index(r, 0);
        SCOPED_TRACE(row.data().toString().toStdString());
        // Without the maker's device manager the super user's list is empty: a row with nothing to give stays
        // unchecked.
        const bool mayGive = row.flags() & Qt::ItemIsUserCheckable;
        EXPECT_EQ(row.data(Qt::CheckStateRole).toInt(), mayGive ? Qt::Checked : Qt::Unchecked);
        (mayGive ? given : kept) += 1;
    }
    // At least one row must have been withheld, or the loop would not have tested that half of the
    // rule.
    EXPECT_GT(kept, 0);
    // One grant for each checked row and nothing extra for the others.
    EXPECT_EQ(static_cast<int>(left->GetWorkingPermissions().size()), given);
}

// The header reports the same state on both clicks, yet the rows must change between them.
TEST_F(AccountsTest, TwoClicksOnTheUserDialogsHeaderPutEveryCheckableTypeInOneStateThenTheOther)
{
    Login("admin", "Admin#2024");
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    ASSERT_NE(dialog.GetLeftModel(), nullptr);
    dialog.OnLeftTreeHeaderChecked(Qt::Checked);
    const std::vector<int> once = TypeRowStates(dialog);
    dialog.OnLeftTreeHeaderChecked(Qt::Checked);
    const std::vector<int> twice = TypeRowStates(dialog);
    ASSERT_EQ(once.size(), twice.size());
    // Stays -1 until the first checkable row sets the state the others are compared with. Rows
    // that cannot be checked are skipped, since a click must not change them.
    int first = -1;
    for (size_t r = 0; r < once.size(); ++r)
    {
        if (dialog.GetLeftModel()->index(static_cast<int>(r), 0).flags() & Qt::ItemIsUserCheckable)
        {
            first = first < 0 ? once[r] : first;
            EXPECT_EQ(once[r], first) << r;
            EXPECT_NE(twice[r], first) << r;
        }
    }
    // Fails when no row was checkable, in which case the loop would have compared nothing.
    EXPECT_NE(first, -1);
}

// Loads the model by role, as for a user who is still being added, and compares the starting sets
// of the two roles.
TEST_F(AccountsTest, TheLeftModelGivesANewAdministratorEverythingAndAnOperatorNothing)
{
    Login("root", "Root#2024");
    QTreeView view;
    auto* model = new CUserPmsModel(&view, true);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model->ReLoad(UserRole::ADMINISTRATOR);
    std::vector<int> checked;
    for (int r = 0; r < model->rowCount(); ++r)
    {
        if (model->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            checked.push_back(r);
        }
    }
    // No cameras: the twelve camera rows stay unchecked, every other shown row is granted.
    EXPECT_EQ(static_cast<int>(checked.size()), model->rowCount() - 12);
    EXPECT_FALSE(model->GetWorkingPermissions().empty());
    // The same model is loaded again, so nothing of the administrator's set may carry over.
    model->ReLoad(UserRole::OPERATOR);
    EXPECT_THAT(model->GetWorkingPermissions(), IsEmpty());
    for (int r = 0; r < model->rowCount(); ++r)
    {
        EXPECT_EQ(model->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
}

// The operator holds a grant that the administrator lacks. The row has to show it, and it must
// survive an attempt to take it away.
TEST_F(AccountsTest, ALoggedInAdministratorGrantsOnlyWhatHeHolds)
{
    Login("admin", "Admin#2024");
    QTreeView view;
    auto* model = new CUserPmsModel(&view, true);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(400)}));
    model->ReLoad(m_op);
    int closeRow = -1;
    for (int r = 0; r < model->rowCount(); ++r)
    {
        const bool enabled = model->index(r, 0).flags() & Qt::ItemIsUserCheckable;
        // "Preview" is the only type of the operator's list that the administrator holds a grant
        // of, live view on camera 5. His 301 and 407 have no row for an operator.
        EXPECT_EQ(enabled, model->index(r, 0).data().toString() == "Preview") << r;
        if (model->index(r, 0).data().toString() == "Close Software")
        {
            closeRow = r;
        }
    }
    ASSERT_GE(closeRow, 0);
    // The row is checked although he cannot change it: the state shows what the operator holds,
    // the flag what the administrator may give.
    EXPECT_EQ(model->index(closeRow, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Unchecking a row he cannot give changes nothing in the working set.
    model->setData(model->index(closeRow, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_THAT(TypesOf(model->GetWorkingPermissions()), ElementsAre(400));
}

// Loads one model before and after a login, and then once more, to show that each loading replaces
// the rows.
TEST_F(AccountsTest, TheListModelFollowsTheLoggedInUser)
{
    CUserMgrModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.ReLoad();
    EXPECT_EQ(model.rowCount(), 0);
    Login("admin", "Admin#2024");
    model.ReLoad();
    // "All User", admin and op; root and admin2 are not listed for an administrator.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.CanCopyPermissionToOther("admin"));
    EXPECT_FALSE(model.CanCopyPermissionToOther("op"));
    // Row 1 is admin. The user's ID travels with the cells under a role of its own, so it can be
    // read without going by the displayed name.
    EXPECT_EQ(model.index(1, 1).data(CUserMgrModel::kUserIDRole).toUInt(), m_admin->GetID());
    model.ReLoad();
    EXPECT_EQ(model.rowCount(), 3);
}

// Cancelling the login window does not lead back to the page: the window appears again until
// somebody has logged in.
TEST_F(AccountsTest, DeletingTheLoggedInUserForcesTheLoginWindow)
{
    Login("admin", "Admin#2024");
    CUserManagement page(nullptr);
    page.InitFrame();
    // The answers are used in order: the first login window is cancelled, the second logs root in
    // and is accepted. Both are queued before the deletion, since the windows open while its
    // notice is being handled.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            ASSERT_TRUE(Users()->UserLogin("root", Digest("Root#2024")));
            dialog.accept();
        });
    StartNotifyLoop();
    ASSERT_TRUE(Users()->DeleteUser(m_admin->GetID()));
    ASSERT_TRUE(DrainNotifyLoop());
    // The notice comes back to the GUI thread as a queued signal.
    ASSERT_TRUE(test::WaitFor(
        []
        {
            QCoreApplication::processEvents();
            // Waits for both conditions: the queue is used up, and the login made by the second
            // window is in place.
            return OxelGUIToolkitSim::PendingAnswers() == 0 && Users()->GetLoginUser() != nullptr;
        }));
    ASSERT_NE(Users()->GetLoginUser(), nullptr);
    EXPECT_EQ(Users()->GetLoginUser()->GetName(), "root");
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    // Two windows titled "Login" match the two queued answers, so no third one was opened after
    // the successful login.
    EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(),
                            [](const OxelGUIToolkitSim::Shown& shown) { return shown.title == "Login"; }),
              2);
}
} // namespace

namespace
{
// Compares the administrator's grants with what the facade reports as supported in this build, so
// the expectations are computed instead of fixed.
TEST_F(AccountsTest, SupportedDeviceKindsBringTheAdministratorsGlobalGrantsInLine)
{
    Login("root", "Root#2024");
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(1, 5), Grant(302), Grant(307)}));
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(302)}));
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    CUserManagement page(nullptr);
    page.OnUpdateUserPermission();
    // Live view must stay in any case. 302 and 307 were held before and are expected only while
    // their kind of device is supported.
    std::vector<int> wanted{1};
    if (facade->IsSupportStreamMediaServer())
    {
        wanted.push_back(302);
    }
    if (facade->IsSupportTransportThirdPartyDevice())
    {
        wanted.push_back(307);
    }
    std::vector<Permission> grants;
    m_admin->GetAllPermissions(grants);
    const std::vector<int> types = TypesOf(grants);
    for (int type : wanted)
    {
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
    }
    // Checks both directions: present when supported and removed when not. The loop above covers
    // presence alone.
    EXPECT_EQ(std::find(types.begin(), types.end(), 302) != types.end(), facade->IsSupportStreamMediaServer());
    EXPECT_EQ(std::find(types.begin(), types.end(), 300) != types.end(), facade->IsSupportEncodeDevice());
    // The update also adds types the administrator did not hold: 201 and 403 were not in his
    // starting set.
    EXPECT_NE(std::find(types.begin(), types.end(), 201), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), 403), types.end());
    // Operators are left alone.
    m_op->GetAllPermissions(grants);
    EXPECT_THAT(TypesOf(grants), ElementsAre(302));
}

// Switches the supported kinds on, off and on again, and follows the effect on the grants and on a
// registered module. The page has to exist, because it is what reacts to the facade's signal.
TEST_F(AccountsTest, AChangeOfTheSupportedKindsReachesThePageAndRefreshesEveryModuleOncePerAdministrator)
{
    Login("root", "Root#2024");
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    test::CFakeModule module(false, QString());
    auto* storage = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    storage->AddOperationAbstractWidget(&module, "FakePlugin");
    // Declared after the module, so it empties the storage while the module still exists. It also
    // takes back the simulated answers, which would otherwise outlast this test.
    const test::CScopeGuard undo(
        [storage, facade]
        {
            VistrelSim::ClearSupportAnswers(*facade);
            storage->UnInit();
        });
    CUserManagement page(nullptr);
    for (const bool supported : {true, false, true})
    {
        SCOPED_TRACE(supported ? "supported" : "unsupported");
        // Each round starts from the same set, which holds 312 but neither 421 nor 307. With
        // support, 312 stays and the other two are added; without it, 312 goes. A count of 1 also
        // shows that nothing is granted twice.
        ASSERT_TRUE(m_admin->SetAllPermissions({Grant(1, 5), Grant(312), Grant(201)}));
        // The module's counter runs on over the rounds, so each round is measured by its
        // difference.
        const int updates = module.m_iUpdates;
        VistrelSim::SupportAnswers answers;
        answers.bCalvor = supported;
        answers.iTransport = supported ? 1 : 0;
        // The facade announces the change itself; the page follows it without being called.
        VistrelSim::SetSupportAnswers(*facade, answers);
        std::vector<Permission> grants;
        m_admin->GetAllPermissions(grants);
        const std::vector<int> types = TypesOf(grants);
        for (const int type : {312, 421, 307})
        {
            EXPECT_EQ(std::count(types.begin(), types.end(), type), supported ? 1 : 0) << type;
        }
        EXPECT_EQ(std::count(types.begin(), types.end(), 201), 1);
        EXPECT_EQ(std::count(types.begin(), types.end(), 403), 0); // 201 was held: nothing added with it
        EXPECT_EQ(std::count(types.begin(), types.end(), 1), 1);
        // root, admin and admin2.
        EXPECT_EQ(module.m_iUpdates, updates + 3);
        // Operators are outside this adjustment: op starts without grants and still has none.
        m_op->GetAllPermissions(grants);
        EXPECT_THAT(grants, IsEmpty());
    }
}
} // namespace

namespace
{
// Reports a list that is not found under its name, as Edit does for the text fields, but returns
// the null pointer all the same.
QComboBox* RoleList(QWidget& dialog)
{
    auto* roles = dialog.findChild<QComboBox*>("pUserType");
    EXPECT_NE(roles, nullptr);
    return roles;
}

// Pairs each entry's text with the role number stored behind it, as in "Operator=2", so a text
// attached to the wrong role fails the comparison.
std::vector<std::string> RoleTexts(QComboBox* roles)
{
    std::vector<std::string> texts;
    for (int i = 0; i < roles->count(); ++i)
    {
        texts.push_back(roles->itemText(i).toStdString() + "=" +
                        roles->itemData(i, Qt::UserRole).toString().toStdString());
    }
    return texts;
}

// Returns the newest message, or an empty text when none was shown since the last reset. An empty
// result thus means that the dialog raised no objection.
std::string LastTip()
{
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    return tips.empty() ? std::string() : tips.back().text.toStdString();
}

// One pair of logged-in and edited user, with the fields that have to be enabled for it.
struct FieldStateCase
{
    const char* login;
    const char* password;
    const char* edited;
    bool type, name, passwords;
};

// Names both users, because the login alone repeats over the cases.
void PrintTo(const FieldStateCase& row, std::ostream* out)
{
    *out << row.login << " edits " << row.edited;
}

// Gives each pair its own fresh store through the fixture, so no case sees the edits of another.
class ModifyFieldsTest : public AccountsTest, public ::testing::WithParamInterface<FieldStateCase>
{
};

// Opens the modify dialog for the pair and compares the enabled fields without saving anything.
TEST_P(ModifyFieldsTest, TheFieldsFollowTheRanksOfTheLoggedInAndTheEditedUser)
{
    const FieldStateCase& row = GetParam();
    Login(row.login, row.password);
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, Users()->FindUserByName(row.edited), nullptr);
    EXPECT_EQ(RoleList(dialog)->isEnabled(), row.type);
    EXPECT_EQ(Edit(dialog, "pUserName")->isEnabled(), row.name);
    EXPECT_EQ(Edit(dialog, "pPassword")->isEnabled(), row.passwords);
    EXPECT_EQ(Edit(dialog, "pVerifyPassword")->isEnabled(), row.passwords);
    EXPECT_EQ(Edit(dialog, "pUserName")->text().toStdString(), row.edited);
}

// Editing oneself leaves only the passwords open, for root as for the others. An administrator may
// rename an operator but not change his role. op holds no grants here, so nothing goes beyond
// admin's own and the passwords are open to him.
INSTANTIATE_TEST_SUITE_P(Ranks, ModifyFieldsTest,
                         ::testing::Values(FieldStateCase{"root", "Root#2024", "admin", true, true, true},
                                           FieldStateCase{"root", "Root#2024", "op", true, true, true},
                                           FieldStateCase{"root", "Root#2024", "root", false, false, true},
                                           FieldStateCase{"admin", "Admin#2024", "admin", false, false, true},
                                           FieldStateCase{"admin", "Admin#2024", "op", false, true, true},
                                           FieldStateCase{"op", "Oper#2024", "op", false, false, true}));

// The list depends on the logged-in user's rank and, when modifying, on the user being edited.
TEST_F(AccountsTest, TheRoleListOffersWhatTheLoggedInUserMayGive)
{
    Login("root", "Root#2024");
    {
        CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
        EXPECT_THAT(RoleTexts(RoleList(dialog)), ElementsAre("Administrator=1", "Operator=2"));
        EXPECT_EQ(RoleList(dialog)->currentIndex(), 0);
        EXPECT_TRUE(RoleList(dialog)->isEnabled());
    }
    {
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_root, nullptr);
        // The super user's role appears only in the dialog for himself, and as the sole entry, so
        // it can be given to nobody else.
        EXPECT_THAT(RoleTexts(RoleList(dialog)), ElementsAre("Super User=0"));
        EXPECT_FALSE(RoleList(dialog)->isEnabled());
    }
    {
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        EXPECT_EQ(RoleList(dialog)->currentData(Qt::UserRole).toInt(), 2);
    }
    Login("admin", "Admin#2024");
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, nullptr);
    // Both roles are listed for an administrator as well, but the operator entry is preselected
    // and the list is locked, so he can add operators only.
    EXPECT_EQ(RoleList(dialog)->currentIndex(), 1);
    EXPECT_FALSE(RoleList(dialog)->isEnabled());
}

// Follows the marker through focus changes, a half-finished password change, a wrong old password
// and finally a valid change, all on one dialog.
TEST_F(AccountsTest, APasswordFieldLeftEmptyGetsTheMarkerBackAndKeepsThePassword)
{
    Login("root", "Root#2024");
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    QLineEdit* password = Edit(dialog, "pPassword");
    const QString marker(16, QChar(0x0C));
    // The focus events are sent directly, so the test needs neither a visible window nor the real
    // keyboard focus.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(password, &in);
    // Entering the field clears the marker, so that typing starts in an empty field instead of
    // adding to it.
    EXPECT_EQ(password->text(), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(password, &out);
    // Nothing was typed, so leaving the field restores the marker; an empty field would otherwise
    // look like a wish for an empty password.
    EXPECT_EQ(password->text(), marker);
    // A typed text is left alone on both.
    password->setText("Newp#2024x");
    QApplication::sendEvent(password, &in);
    QApplication::sendEvent(password, &out);
    EXPECT_EQ(password->text().toStdString(), "Newp#2024x");
    // The confirmation still holds the marker.
    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
    dialog.OnSaveBtnClicked();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The new password stands against the marker in the second field, which counts as a mismatch
    // and not as "unchanged".
    EXPECT_EQ(LastTip(), "The password you typed do not match.");
    EXPECT_EQ(m_op->GetPassword(), Digest("Oper#2024"));

    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2025");
    // With the marker back in the first field, both agree again, so the wrong old password is what
    // the dialog objects to.
    password->setText(marker);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(LastTip(), "Incorrect old password.");

    Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
    // Both fields now hold the typed text and the old password is right, so the digest of the new
    // one is stored.
    Edit(dialog, "pVerifyPassword")->setText("Newp#2024x");
    password->setText("Newp#2024x");
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_op->GetPassword(), Digest("Newp#2024x"));
}

// The check for a taken name ignores the edited user himself and tells upper from lower case.
TEST_F(AccountsTest, RenamingIsRefusedOnlyForAnotherUsersExactName)
{
    Login("root", "Root#2024");
    struct Case
    {
        const char* name;
        bool saved;
    };
    // The order counts: "Admin" really renames the user and has to come last, because the refused
    // case expects to find him still called "op".
    for (const Case& test : {Case{"admin", false}, Case{"op", true}, Case{"Admin", true}})
    {
        SCOPED_TRACE(test.name);
        // Empties the shown items, so that LastTip cannot return the message of an earlier case.
        OxelGUIToolkitSim::Reset();
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        Edit(dialog, "pUserName")->setText(test.name);
        Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
        dialog.OnSaveBtnClicked();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, test.saved);
        EXPECT_EQ(LastTip(), test.saved ? "" : "This user name already exist.");
        EXPECT_EQ(m_op->GetName(), test.saved ? test.name : "op");
    }
}

// Each entry breaks the rule in a different way, and the one message covers them all.
TEST_F(AccountsTest, APasswordOutsideTheRuleIsRefusedWithTheRangeMessage)
{
    Login("root", "Root#2024");
    // "short1A" has 7 characters, one too few. "alllowercase" has a valid length of 12 but a
    // single kind of character. "Abcdefgh1234567890" has 18, two more than the 16 allowed.
    for (const char* typed : {"short1A", "alllowercase", "Abcdefgh1234567890"})
    {
        SCOPED_TRACE(typed);
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        Edit(dialog, "m_pLineEditOriginPassword")->setText("Oper#2024");
        Edit(dialog, "pPassword")->setText(typed);
        Edit(dialog, "pVerifyPassword")->setText(typed);
        dialog.OnSaveBtnClicked();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(LastTip(), "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase "
                             "and special character for your password with at least two kinds of them contained.");
    }
    // Checked after the loop: none of the three attempts may have replaced the password.
    EXPECT_EQ(m_op->GetPassword(), Digest("Oper#2024"));
}

// Turns each row's text back into its type, so the comparison depends on that conversion matching
// the texts the model shows.
std::vector<int> RowTypes(const CUserPmsModel& model)
{
    std::vector<int> types;
    for (int r = 0; r < model.rowCount(); ++r)
    {
        types.push_back(CTesselUserCom::StringToPermissionType(model.index(r, 0).data().toString()));
    }
    return types;
}

// The rows come from the role, not from the user's stored grants. The grants decide only which of
// those rows are checked.
TEST_F(AccountsTest, TheLeftTreeShowsTheRolesTypesThatAreAvailable)
{
    Login("root", "Root#2024");
    QTreeView view;
    auto* model = new CUserPmsModel(&view, true);
    // 301 and 407 are no operator types. They are stored all the same, to show that the model does
    // not make rows of them.
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(1, 5), Grant(301), Grant(407)}));
    model->ReLoad(m_op);
    // Built as the role's default types in their order, less those that are not available here.
    // The rows have to match in order too.
    std::vector<int> expected;
    for (Permission::Type type : UserPms::LoadDefaultPermisTypes(UserRole::OPERATOR))
    {
        if (model->CheckPermissionIsAvailable(type))
        {
            expected.push_back(type);
        }
    }
    EXPECT_THAT(RowTypes(*model), ElementsAreArray(expected));
    // No such plug-ins here: the TV wall, access-control and alarm-host rows are absent.
    for (int type : {201, 403, 412, 420, 402})
    {
        // Asks the model directly, because an absent row alone would not tell whether the role or
        // the availability kept it out.
        EXPECT_FALSE(model->CheckPermissionIsAvailable(static_cast<Permission::Type>(type))) << type;
    }
    // Stored types beyond the role give no row.
    const std::vector<int> shown = RowTypes(*model);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 301), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 1), shown.end());
    // Row 0 is checked because of the grant for camera 5, although it covers one camera only. Row
    // 1 has no grant and stays unchecked.
    EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // Loading another user swaps the rows for his role: 300 now appears, and nothing is checked,
    // since admin2 holds no grants.
    model->ReLoad(m_admin2);
    const std::vector<int> admin = RowTypes(*model);
    EXPECT_NE(std::find(admin.begin(), admin.end(), 300), admin.end());
    for (int r = 0; r < model->rowCount(); ++r)
    {
        EXPECT_EQ(model->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << r;
    }
}

// A type can hold several grants, one for each device. The row stays checked as long as one of
// them is left.
TEST_F(AccountsTest, SingleGrantsAreAddedOnceAndTheLastRemovalUnchecksTheRow)
{
    Login("root", "Root#2024");
    QTreeView view;
    auto* model = new CUserPmsModel(&view, true);
    model->ReLoad(m_op);
    // Finds a row by its exact text and stops at the first hit. If there is none, value(0) gives
    // an invalid index, which reads as unchecked, so the checks that expect Checked also prove
    // that the row exists.
    const auto rowOf = [model](Permission::Type type)
    {
        return model
            ->match(model->index(0, 0), Qt::DisplayRole, CTesselUserCom::PermissionTypeToString(type), 1,
                    Qt::MatchExactly)
            .value(0);
    };
    const auto config = Permission::PERMISSION_DEVICE_CONFIG;
    model->OnAddUserPermission(config, -1, -1, "norv", "dev-a");
    model->OnAddUserPermission(config, -1, -1, "norv", "dev-a");
    model->OnAddUserPermission(config, -1, -1, "norv", "dev-b");
    // Three calls, two grants: the repeated dev-a was not added again, while dev-b counts as a
    // grant of its own.
    EXPECT_EQ(model->GetPermissionByType(config).size(), 2u);
    EXPECT_EQ(rowOf(config).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    model->OnRemoveUserPermission(config, -1, -1, "norv", "dev-a");
    const std::vector<Permission> left = model->GetPermissionByType(config);
    ASSERT_EQ(left.size(), 1u);
    // The removal matched the GUID. Going by type or plug-in alone would have taken dev-b as well.
    EXPECT_EQ(left[0].strDeviceGUID, "dev-b");
    EXPECT_EQ(rowOf(config).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    model->OnRemoveUserPermission(config, -1, -1, "norv", "dev-b");
    EXPECT_EQ(rowOf(config).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_THAT(model->GetWorkingPermissions(), IsEmpty());

    // Cloning from an administrator keeps only the types the operator has rows for.
    model->CloneUserPemissionFrom({Grant(1, 5), Grant(301), Grant(400), Grant(407)});
    // 301 and 407 are dropped, and the others keep the order of the source.
    EXPECT_THAT(TypesOf(model->GetWorkingPermissions()), ElementsAre(1, 400));
}
} // namespace

namespace
{
// Reads one column from top to bottom as displayed, so a comparison covers both the order and the
// number of rows.
std::vector<std::string> ColumnTexts(const QAbstractItemModel& model, int column)
{
    std::vector<std::string> texts;
    for (int r = 0; r < model.rowCount(); ++r)
    {
        texts.push_back(model.index(r, column).data().toString().toStdString());
    }
    return texts;
}

// The placeholder of an add that never ended (as after a crash) is nobody's user.
TEST_F(AccountsTest, ANamelessPlaceholderIsInNoListAndShiftsNoNumber)
{
    // Created before op2, so the placeholder lies between two real users in the store. A list that
    // merely hid it would show a gap in the numbers before op2.
    ASSERT_NE(Users()->CreateUser("", "", UserRole::OPERATOR), nullptr);
    ASSERT_NE(Users()->CreateUser("op2", Digest("Oper#2025"), UserRole::OPERATOR), nullptr);
    Login("root", "Root#2024");
    CUserMgrModel accounts;
    accounts.ReLoad();
    // The numbers run on without a gap: op is 4 and op2 is 5.
    EXPECT_THAT(ColumnTexts(accounts, 0), ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_THAT(ColumnTexts(accounts, 1), ElementsAre("All User", "root", "admin", "admin2", "op", "op2"));

    CPermissionCopyDialog copy(m_root, nullptr);
    EXPECT_THAT(ColumnTexts(*copy.GetTargetModel(), 0), ElementsAre("admin", "admin2", "op", "op2"));
    CPermissionCopyDialog fromOperator(m_op, nullptr);
    // An operator's grants can go to other operators only, which leaves op2 once the source
    // himself is excluded.
    EXPECT_THAT(ColumnTexts(*fromOperator.GetTargetModel(), 0), ElementsAre("op2"));

    CUserListModel sources(nullptr);
    sources.LoadCopyFromUsers();
    // The empty first text is the deliberate "no source" entry, not the placeholder; a second
    // empty text would be the placeholder.
    EXPECT_THAT(ColumnTexts(sources, 0), ElementsAre("", "root", "admin", "admin2", "op", "op2"));
}

// A user name is shown as typed in the dialog's sentence, never rendered as markup.
TEST_F(AccountsTest, PermissionCopyNamesTheSourceInPlainText)
{
    Login("root", "Root#2024");
    // The tags are part of the name. A label left to detect its format would take them for markup
    // and show "ops" in bold.
    CUser* marked = Users()->CreateUser("<b>ops</b>", Digest("Oper#2026"), UserRole::OPERATOR);
    ASSERT_NE(marked, nullptr);
    CPermissionCopyDialog dialog(marked, nullptr);
    auto* label = dialog.findChild<QLabel*>("pInfoLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text().toStdString(), "Permission of <b>ops</b> will copy to selected users.");
}

// Confirming without a choice is treated as done, not as an error.
TEST_F(AccountsTest, PermissionCopyWithNoRowChosenClosesAndChangesNothing)
{
    Login("root", "Root#2024");
    // Gives op something to lose, so that an unwanted replacement would be noticed.
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(200)}));
    CPermissionCopyDialog dialog(m_admin, nullptr);
    // Shown first, because a dialog that was never shown would pass the check for being closed
    // anyway.
    dialog.show();
    dialog.OnOkBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    std::vector<Permission> grants;
    m_op->GetAllPermissions(grants);
    EXPECT_THAT(TypesOf(grants), ElementsAre(200));
    m_admin2->GetAllPermissions(grants);
    EXPECT_THAT(grants, IsEmpty());
    EXPECT_THAT(LogTypes(), IsEmpty());
}

// The users offered for copying permissions from are the logged-in user himself and the lower
// ranks, after the blank entry.
TEST_F(AccountsTest, TheCloneSourcesAreTheLoggedInUserAndTheLowerRanks)
{
    struct Case
    {
        const char* login;
        const char* password;
        std::vector<std::string> names;
    };
    // admin2 is not offered to admin, since he has the same rank. The operator has nobody below
    // him and gets only himself.
    const Case cases[] = {
        {"admin", "Admin#2024", {"", "admin", "op"}},
        {"op", "Oper#2024", {"", "op"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.login);
        Login(c.login, c.password);
        CUserListModel sources(nullptr);
        sources.LoadCopyFromUsers();
        sources.LoadCopyFromUsers(); // a second filling replaces the first
        EXPECT_THAT(ColumnTexts(sources, 0), ElementsAreArray(c.names));
        for (int r = 0; r < sources.rowCount(); ++r)
        {
            // The same model class serves the copy dialog, where rows can be checked. As a list of
            // sources its rows are for choosing only.
            EXPECT_FALSE(sources.index(r, 0).flags() & Qt::ItemIsEditable);
            EXPECT_FALSE(sources.index(r, 0).flags() & Qt::ItemIsUserCheckable);
        }
    }
}

// The headers belong to the model itself and are there before anyone logs in; only the rows depend
// on the login.
TEST_F(AccountsTest, TheListHasFourLeftAlignedHeadersAndNoRowsWithoutALogin)
{
    CUserMgrModel model;
    model.ReLoad();
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.columnCount(), 4);
    const char* headers[] = {"No.", "User Name", "Type", "Safe Status"};
    for (int column = 0; column < 4; ++column)
    {
        SCOPED_TRACE(column);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString().toStdString(), headers[column]);
        // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128).
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
}

// The rating works on the typed password and the name alone, so the model needs neither a login
// nor rows.
TEST_F(AccountsTest, TheSafeStatusNamesThePasswordsLevel)
{
    CUserMgrModel model;
    struct Case
    {
        const char* name;
        const char* password;
        const char* text;
    };
    // "short1" is too short, "nighthawk" has one kind of character, and the next two are the name
    // itself and the name reversed, so all four are a risk. From there the number of kinds
    // decides: two give "Weak", three "Medium" and four "Strong".
    const Case cases[] = {
        {"user", "short1", "Risk"},           {"user", "nighthawk", "Risk"},  {"hawk7night", "hawk7night", "Risk"},
        {"hawk7night", "thgin7kwah", "Risk"}, {"user", "nighthawk7", "Weak"}, {"user", "Nighthawk7", "Medium"},
        {"user", "Nighthawk#7", "Strong"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(model.GetSafeString(c.name, c.password).toStdString(), c.text);
    }
}

// Adds rows to a loaded list one at a time. The new number has to follow the last one shown,
// whichever user is looking.
TEST_F(AccountsTest, AnAddedRowContinuesTheNumbering)
{
    Login("root", "Root#2024");
    CUserMgrModel model;
    model.ReLoad();
    // The password is passed undigested, because the row's safe status is checked below: upper
    // case, lower case and digits are three kinds, hence "Medium".
    CUser* added = Users()->CreateUser("op2", "Oper2025", UserRole::OPERATOR);
    ASSERT_NE(added, nullptr);
    model.AddUser(added);
    model.AddUser(nullptr);
    // Five rows for root and one for op2. The null user in between added no row.
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.index(5, 0).data().toString().toStdString(), "5");
    EXPECT_EQ(model.index(5, 1).data().toString().toStdString(), "op2");
    EXPECT_EQ(model.index(5, 1).data(CUserMgrModel::kUserIDRole).toUInt(), added->GetID());
    EXPECT_EQ(model.index(5, 2).data().toString().toStdString(), "Operator");
    EXPECT_EQ(model.index(5, 3).data().toString().toStdString(), "Medium");
    EXPECT_FALSE(model.index(5, 1).flags() & Qt::ItemIsEditable);

    // Under the operator's own single row "1" as well.
    Login("op", "Oper#2024");
    model.ReLoad();
    model.AddUser(added);
    // The operator's list starts at "1" in row 0, so the added row 1 must read "2". Taking the row
    // index as the number would be right in root's list but would repeat "1" here.
    EXPECT_THAT(ColumnTexts(model, 0), ElementsAre("1", "2"));
}

// The answer comes from the rows the model has loaded, not from the store, so it follows a new
// user only after a reload.
TEST_F(AccountsTest, PermissionsAreCopyableOnlyToAListedUserOfTheSameOrALowerRank)
{
    Login("root", "Root#2024");
    CUserMgrModel accounts;
    accounts.ReLoad();
    // op is the only operator and the other users rank higher, so there is nobody to copy to.
    EXPECT_FALSE(accounts.CanCopyPermissionToOther("op"));
    EXPECT_TRUE(accounts.CanCopyPermissionToOther("admin"));
    EXPECT_TRUE(accounts.CanCopyPermissionToOther("root"));
    // A name that is not in the list is answered with false.
    EXPECT_FALSE(accounts.CanCopyPermissionToOther("nobody"));
    ASSERT_NE(Users()->CreateUser("op2", Digest("Oper#2025"), UserRole::OPERATOR), nullptr);
    EXPECT_FALSE(accounts.CanCopyPermissionToOther("op")); // not listed yet
    accounts.ReLoad();
    // With op2 listed, op has a user of his own rank to copy to.
    EXPECT_TRUE(accounts.CanCopyPermissionToOther("op"));
}
} // namespace
