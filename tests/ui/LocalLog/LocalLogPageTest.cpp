// The log search page, its filter dialogs and the module entry, offscreen, over a real user store and log store.
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogSearchInterface.h"
#include "ui/LocalLog/LogSearchWidget.h"
#include "ui/LocalLog/LogType.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "ui_ClientMoreWidgetUi.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/LocalLog/FileSizeLimit.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>
#include <Tamber/Singleton.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Looks the user store up through the singleton at each call and keeps no pointer, because every
// test starts and stops the same CSystemManager in SetUp and TearDown.
CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

// The operation logs the facade wrote, by type.
std::vector<int> WrittenLogs()
{
    // Keeps the journal's order and relies on the type being the first argument: a "WriteLog"
    // entry whose arguments begin "1300," yields 1300. Without a comma the whole text is
    // converted, and std::stoi throws if it does not start with a number.
    std::vector<int> logs;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog")
        {
            logs.push_back(std::stoi(entry.args.substr(0, entry.args.find(','))));
        }
    }
    return logs;
}

// Collects the recorded notices in order, so a test can compare the whole sequence or take back()
// as the latest. The tests never clear them in between, so the list grows over a test and the
// counts in the checks are running totals.
std::vector<QString> NoticeTexts()
{
    std::vector<QString> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text);
    }
    return texts;
}

// Finds a child by object name and by type, so a widget of another class under the same name also
// counts as missing. A miss is recorded with its name, but null is still returned, and callers
// that use the result at once will crash on it.
template <class T> T* Child(QWidget& page, const char* name)
{
    T* child = page.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Brings up real managers over the test's tables, with only the facade's system manager replaced
// by m_system. A test logs a user in first and builds the page afterwards, because the page
// arranges its user choice for whoever is logged in. Page and dialogs live in the test body and
// are therefore gone before TearDown stops the managers they use.
class LocalLogPageTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // The missing local tables are created before the managers start. A failed assertion
        // leaves SetUp here, so nothing below it runs on an incomplete database.
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        StartNotifyLoop();
        // The facade gets the fixture's own system manager and null for its three other
        // parameters, so a test that needs one of those would have to supply it here.
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                              nullptr, nullptr);
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // One super user, two administrators and one operator are the smallest set that tells
        // "lower roles" from "same role": admin2 exists so that a test can show whether admin sees
        // a fellow administrator. Passwords go in as digests, as Login passes them too.
        ASSERT_NE(m_root = Users()->CreateUser("root", test::Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(m_admin = Users()->CreateUser("admin", test::Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(Users()->CreateUser("admin2", test::Digest("Admin#2025"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(m_op = Users()->CreateUser("op", test::Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // Cleared last, so that whatever the start of the managers and the creation of the users
        // wrote to the journal is not counted by WrittenLogs.
        Journal::Clear();
    }
    // Takes things down in the reverse order of SetUp: the facade, then the system manager, then
    // the local data manager, and the base fixture at the end.
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        // Current() hands over the facade made in SetUp. It is uninitialised first and then
        // deleted here, so the next test's Instance() call has to begin with a new one and no
        // state carries over.
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }
    // Digests the typed text the same way SetUp did, so the two match only for the same password.
    // A failed assertion returns from this helper alone; the test goes on without the login it
    // asked for.
    static void Login(const std::string& name, const std::string& typed)
    {
        ASSERT_TRUE(Users()->UserLogin(name, test::Digest(typed)));
    }
    // Only fills the two editors. Nothing is checked or searched until Search presses the button,
    // so a test may put in a range that the page is going to refuse.
    static void SetRange(QWidget& page, const QDateTime& start, const QDateTime& end)
    {
        Child<OxelGUIToolkit::CDateTimeEdit>(page, "pStartTime")->setDateTime(start);
        Child<OxelGUIToolkit::CDateTimeEdit>(page, "pEndTime")->setDateTime(end);
    }
    // The click runs the page's slot before it returns, so refusals and the written log can be
    // checked on the next line. Found rows may arrive later and have to be awaited with
    // test::WaitFor.
    static void Search(QWidget& page) { Child<QPushButton>(page, "pSearchBtn")->click(); }
    // Counts the entries of type 1300 since SetUp cleared the journal. The number is cumulative,
    // so a refused search shows as a count that stays the same, not as zero.
    static int SearchLogs()
    {
        const std::vector<int> logs = WrittenLogs();
        return static_cast<int>(std::count(logs.begin(), logs.end(), 1300));
    }
    // Reads the ticked entries and not the full list. Comparing them with the expected users
    // therefore also demands that each listed user starts out ticked.
    static QStringList UserChoices(QWidget& page)
    {
        auto* combo = Child<Tessel::CComboBoxEx>(page, "m_pComboUser");
        return combo->GetSelectedStringItems();
    }
    // Takes the total from the page widget and not from the view, because the list is split into
    // pages and the view need not hold every row.
    static int ClientRows(QWidget& page)
    {
        return Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget")->GetPageWidget()->GetTotalNum();
    }
    // A device tree row of the chosen category in place of the page's device tree.
    static void ChooseDevice(QWidget& page, QStandardItemModel& devices, int category, const QString& guid,
                             int deviceID = 5)
    {
        // Emptied first, so that a test can reuse one model for several devices and row 0 is the
        // device chosen last.
        devices.clear();
        auto* row = new QStandardItem("device");
        row->setData(category, Tessel::LogRole::DeviceCategory);
        row->setData(guid, Tessel::LogRole::DeviceGUID);
        row->setData(deviceID, Tessel::LogRole::DeviceID);
        devices.appendRow(row);
        auto* tree = Child<QTreeView>(page, "m_pServerView");
        // The model has to be set before the current index: an index is valid only for the view's
        // own model, and setModel starts with a fresh selection. The view does not take ownership,
        // so the model stays with the caller.
        tree->setModel(&devices);
        tree->setCurrentIndex(devices.index(0, 0));
    }

    // Handed to the facade by address. As a member it outlives TearDown, where the facade is
    // uninitialised and deleted.
    test::CStoreSystemManager m_system;
    // Borrowed from the user store, which created them. The tests use them for the user IDs of
    // stored logs and must not delete them.
    CUser* m_root = nullptr;
    CUser* m_admin = nullptr;
    CUser* m_op = nullptr;
};

// Each login gets a page in a block of its own, so the page of one user is destroyed before the
// next user logs in. The operator has nobody below and gets no choice at all; admin gets op and
// itself, but neither admin2 of the same role nor root above; root gets all four.
TEST_F(LocalLogPageTest, TheUserChoiceListsTheLowerRolesAndTheLoginUser)
{
    Login("op", "Oper#2024");
    {
        Tessel::CLocalLogWidget page;
        EXPECT_TRUE(Child<QLabel>(page, "m_pLabelUser")->isHidden());
        EXPECT_TRUE(Child<QWidget>(page, "m_pComboUser")->isHidden());
        EXPECT_EQ(Child<QLabel>(page, "m_pLblInfo")->text(), "Client Log Lists");
        EXPECT_EQ(Child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 0);
        EXPECT_FALSE(Child<QWidget>(page, "pBackupBtn")->isHidden());
        // The end defaults to the last second of a day, so a search with untouched editors takes
        // in logs written late on that day.
        EXPECT_EQ(Child<OxelGUIToolkit::CDateTimeEdit>(page, "pEndTime")->time(), QTime(23, 59, 59));
    }
    Login("admin", "Admin#2024");
    {
        Tessel::CLocalLogWidget page;
        EXPECT_FALSE(Child<QWidget>(page, "m_pComboUser")->isHidden());
        EXPECT_EQ(UserChoices(page), QStringList({"op", "admin"}));
    }
    Login("root", "Root#2024");
    {
        Tessel::CLocalLogWidget page;
        EXPECT_EQ(UserChoices(page), QStringList({"admin", "admin2", "op", "root"}));
        // A user created while the page is open rebuilds the choice.
        ASSERT_NE(Users()->CreateUser("op2", test::Digest("Oper#2025"), UserRole::OPERATOR), nullptr);
        // Polled, because the page may learn of the new user only after CreateUser has returned.
        // The check is for membership alone and leaves the position in the list open.
        EXPECT_TRUE(test::WaitFor([&] { return UserChoices(page).contains("op2"); }));
    }
}

// Four ranges in a row, two accepted and two refused. Exactly one month is allowed, one second
// more is not; an end one second before the start is refused, while an end equal to the start is
// allowed. The accepted searches are the first and the fourth, which gives the final count of 2.
TEST_F(LocalLogPageTest, TheRangeMustRunForwardsWithinOneCalendarMonth)
{
    Login("op", "Oper#2024");
    Tessel::CLocalLogWidget page;
    // January 31 has no counterpart in February, so one calendar month later is the last day of
    // that month, February 29 in the leap year 2024. A limit of a fixed 30 days would let the next
    // range, one second longer, pass.
    const QDateTime start(QDate(2024, 1, 31), QTime(10, 0, 0));
    SetRange(page, start, QDateTime(QDate(2024, 2, 29), QTime(10, 0, 0)));
    Search(page);
    // The search is logged although it finds nothing, so the log records that a search was made
    // and not that it had a result.
    EXPECT_EQ(SearchLogs(), 1);
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    // Nothing found: the message page.
    EXPECT_EQ(Child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 2);
    SetRange(page, start, QDateTime(QDate(2024, 2, 29), QTime(10, 0, 1)));
    Search(page);
    SetRange(page, start, start.addSecs(-1));
    Search(page);
    SetRange(page, start, start);
    Search(page);
    EXPECT_EQ(SearchLogs(), 2);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Only support the log query within one month period.",
                                           "The start time should be earlier than  end time."));
}

// Of the six logs the even IDs 2, 4 and 6 belong to op and the odd ones to root, so a search for
// op alone must list three. A wrong filter by user would show as 6 or 0.
TEST_F(LocalLogPageTest, AClientSearchListsTheTickedUsersLogsAndAUserChangeEmptiesTheList)
{
    Login("admin", "Admin#2024");
    // Built from local time fields and turned back into a QDateTime for the editors, so the range
    // fits the logs in any time zone. The logs lie at base + 1 to base + 6, well inside the 100
    // seconds searched.
    const time_t base = Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0);
    // All rows go in within one transaction, which is committed before the page searches.
    ASSERT_TRUE(AlarmLogSession::Begin());
    for (unsigned int id = 1; id <= 6; ++id)
    {
        AlarmLogStruct entry;
        entry.ID = id;
        entry.OccurTime = base + id;
        entry.UserID = static_cast<int>(id % 2 == 0 ? m_op->GetID() : m_root->GetID());
        entry.UserName = id % 2 == 0 ? "op" : "root";
        AlarmLogSession::Insert(entry);
    }
    ASSERT_TRUE(AlarmLogSession::Commit());
    Tessel::CLocalLogWidget page;
    SetRange(page, QDateTime::fromSecsSinceEpoch(base), QDateTime::fromSecsSinceEpoch(base + 100));
    auto* users = Child<Tessel::CComboBoxEx>(page, "m_pComboUser");
    // With no user ticked the page refuses before it searches: a notice appears and the log count
    // stays at 0.
    users->SetSelectedStringItems({});
    Search(page);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please choose one user at least."));
    EXPECT_EQ(SearchLogs(), 0);
    users->SetSelectedStringItems({"op"});
    Search(page);
    EXPECT_EQ(SearchLogs(), 1);
    // Waits for the rows, which can come in after the click has returned, and prints the count
    // reached if the wait runs out.
    ASSERT_TRUE(test::WaitFor([&] { return ClientRows(page) == 3; })) << ClientRows(page);
    EXPECT_EQ(Child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 0);
    // Creating a user rebuilds the choice, and the rows found for the old choice must go with it.
    // That is why the list falls from 3 to 0 without a new search.
    ASSERT_NE(Users()->CreateUser("op3", test::Digest("Oper#2026"), UserRole::OPERATOR), nullptr);
    EXPECT_TRUE(test::WaitFor([&] { return ClientRows(page) == 0; }));
}

// One page goes through no device, an unknown alarm panel and an unknown recorder, then back to
// client mode. The order matters: the recorder's check that columns and buttons return means
// something only because the panel search before it has hidden them.
TEST_F(LocalLogPageTest, DeviceSearchesPickTheirObjectAndRefuseWhatTheyCannotSearch)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    // Ticking the radio button is enough to switch the mode; the title and the stacked page are
    // checked straight after it, with no wait.
    Child<QRadioButton>(page, "m_pServer")->setChecked(true);
    EXPECT_EQ(Child<QLabel>(page, "m_pLblInfo")->text(), "Device Log Lists");
    EXPECT_EQ(Child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);
    // Without a chosen device.
    Child<QTreeView>(page, "m_pServerView")->setCurrentIndex(QModelIndex());
    Search(page);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Please select a device."));
    EXPECT_EQ(SearchLogs(), 0);

    // Stands in for the device tree in both of the following searches. ChooseDevice empties it
    // each time, so only the category and GUID of the current step are in it.
    QStandardItemModel devices;
    // An alarm panel the panel model does not know: no wait, the search is still logged.
    ChooseDevice(page, devices, 104, QString());
    Search(page);
    EXPECT_EQ(SearchLogs(), 1);
    auto* list = Child<Tessel::CMutiPageWidgetEx>(page, "pDeviceLogWidget");
    // Columns 1 to 6 are the ones an alarm panel search hides. The loop says nothing about the
    // first and last of the device list's eight columns.
    for (int column = 1; column <= 6; ++column)
    {
        EXPECT_TRUE(list->GetTreeView()->isColumnHidden(column)) << column;
    }
    EXPECT_TRUE(Child<QWidget>(page, "pPicStoreBtn")->isHidden());
    EXPECT_TRUE(Child<QWidget>(page, "pFilterBtn")->isHidden());
    // A panel's list is exported as every other device list.
    EXPECT_FALSE(Child<QWidget>(page, "pBackupBtn")->isHidden());
    // A recorder the facade does not know: nothing is searched or logged, the columns and buttons come back.
    ChooseDevice(page, devices, 0, "unknown-guid");
    Search(page);
    EXPECT_EQ(SearchLogs(), 1);
    // Still the single notice from the search without a device: the unknown recorder is turned
    // down without telling the user, and only the unchanged log count shows that no search took
    // place.
    EXPECT_EQ(NoticeTexts().size(), 1u);
    for (int column = 1; column <= 6; ++column)
    {
        EXPECT_FALSE(list->GetTreeView()->isColumnHidden(column)) << column;
    }
    EXPECT_FALSE(Child<QWidget>(page, "pPicStoreBtn")->isHidden());
    EXPECT_FALSE(Child<QWidget>(page, "pFilterBtn")->isHidden());
    // Back in client mode the user choice shows again.
    Child<QRadioButton>(page, "m_pClient")->setChecked(true);
    EXPECT_FALSE(Child<QWidget>(page, "m_pComboUser")->isHidden());
    EXPECT_TRUE(Child<QWidget>(page, "pServerWidget")->isHidden());
}

// The search holds the test inside the button click, so the wait dialog can be cancelled only from
// a timer that fires while the click is still running. The search counts as made, and is logged,
// even though it was stopped.
TEST_F(LocalLogPageTest, CancellingTheWaitStopsTheSearch)
{
    Login("op", "Oper#2024");
    const time_t base = Tamber::TimeUtil::LocalFields2TimeT(2024, 3, 1, 10, 0, 0);
    ASSERT_TRUE(AlarmLogSession::Begin());
    // Enough rows to keep the search busy while the timer looks for the wait dialog. Their times
    // run from base + 1 to base + 40000, inside the range of 50000 seconds set below.
    for (unsigned int id = 1; id <= 40000; ++id)
    {
        AlarmLogStruct entry;
        entry.ID = id;
        entry.OccurTime = base + id;
        entry.UserID = static_cast<int>(m_op->GetID());
        AlarmLogSession::Insert(entry);
    }
    ASSERT_TRUE(AlarmLogSession::Commit());
    Tessel::CLocalLogWidget page;
    SetRange(page, QDateTime::fromSecsSinceEpoch(base), QDateTime::fromSecsSinceEpoch(base + 50000));
    // Lets the timer press Cancel once only; further ticks find the flag set and leave the dialog
    // alone.
    bool cancelled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (auto* chase = page.findChild<OxelGUIToolkit::CChaseDialog*>())
                         {
                             if (chase->isVisible() && !cancelled)
                             {
                                 cancelled = true;
                                 chase->GetCancelBtn()->click();
                             }
                         }
                     });
    // Has to be started before Search, which does not return until the wait is over, and it is
    // stopped right after so that no tick reaches the later checks.
    poll.start(5);
    Search(page);
    poll.stop();
    EXPECT_EQ(SearchLogs(), 1);
    EXPECT_EQ(page.findChild<OxelGUIToolkit::CChaseDialog*>(), nullptr);
    // Whatever the stopped search reports afterwards is shown like a result.
    test::WaitFor([] { return false; }, std::chrono::milliseconds(50));
    // Only an upper bound can be given, since how far the search got before it was stopped differs
    // from run to run.
    EXPECT_LE(ClientRows(page), 40000);
}

// At a page height of 642 the panel must come to 300. The height is polled because layouts are
// worked out after show() and not inside it.
TEST_F(LocalLogPageTest, TheDeviceGroupPanelFollowsThePageHeight)
{
    Login("op", "Oper#2024");
    Tessel::CLocalLogWidget page;
    Child<QRadioButton>(page, "m_pServer")->setChecked(true);
    page.resize(780, 642);
    page.show();
    EXPECT_TRUE(test::WaitFor([&] { return Child<QWidget>(page, "pServerWidget")->height() == 300; }));
}

// In a frame that grows to its content, as an auxiliary window does, a tall page keeps the panel at its
// 500-pixel bound, so the panel's height never pushes the page's minimum past the page and it settles.
TEST_F(LocalLogPageTest, ATallPageKeepsTheDeviceGroupPanelWithinItsBoundAndSettles)
{
    Login("op", "Oper#2024");
    QWidget frame;
    // Without margins the page fills the frame exactly, so any growth of the page's minimum height
    // passes straight to the frame, where the test can measure it.
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame is its parent and deletes it, so the test needs no delete of its own.
    auto* page = new Tessel::CLocalLogWidget(&frame);
    layout->addWidget(page);
    Child<QRadioButton>(*page, "m_pServer")->setChecked(true);
    // At 1100 pixels the panel would go past 500 if it simply followed the page, so the bound is
    // what decides its height here.
    frame.resize(1000, 1100);
    frame.show();
    QWidget* panel = Child<QWidget>(*page, "pServerWidget");
    EXPECT_TRUE(test::WaitFor([&] { return panel->height() == 500; }));
    // A page that kept growing would have passed this long ago.
    test::WaitFor([&] { return frame.height() > 1200; }, std::chrono::milliseconds(200));
    // Checked after up to 200 milliseconds of waiting. A loop in which panel and page push each
    // other would have enlarged the frame by then; equality also catches growth too small for the
    // 1200 limit above.
    EXPECT_EQ(frame.height(), 1100);
    EXPECT_EQ(panel->height(), 500);
}

// The search panel, the device group panel and the list side are drawn on the tree background, whose header
// band holds their titles.
TEST_F(LocalLogPageTest, ThePanelsAreDrawnOnTheTreeBackground)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    const QString image = ":/Tessel/Tree/Images/Public/Control/Tree/TreeBgExA.png";
    // A style sheet that names a missing image is still accepted as text, so the resource is
    // loaded once to prove that the path in it leads to a picture.
    EXPECT_FALSE(QPixmap(image).isNull());
    for (const char* name : {"pWidget", "pServerWidget", "widget_2"})
    {
        // The sheet must start with the widget's own "#name" selector, so the background applies
        // to that panel and is not inherited by the labels and lists inside it.
        const QString style = Child<QWidget>(page, name)->styleSheet();
        EXPECT_TRUE(style.startsWith(QString("QWidget#%1{").arg(name))) << name;
        EXPECT_TRUE(style.contains("border-image:url(" + image + ") 34 5 16 5;")) << name;
    }
    // A sheet on the page itself would reach every child, so the page must carry none.
    EXPECT_TRUE(page.styleSheet().isEmpty());
}

// NoEditTriggers means that no click or key opens an editor in a cell, so a user cannot change log
// rows in either list.
TEST_F(LocalLogPageTest, BothListsAreReadOnly)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    for (const char* name : {"pClientLogWidget", "pDeviceLogWidget"})
    {
        EXPECT_EQ(Child<Tessel::CMutiPageWidgetEx>(page, name)->GetTreeView()->editTriggers(),
                  QAbstractItemView::NoEditTriggers)
            << name;
    }
}

// The filter dialogs over a table model of their own.
TEST_F(LocalLogPageTest, TheFilterDialogsRefillFromTheTable)
{
    Tessel::CClientMoreWidget client;
    EXPECT_EQ(client.windowTitle().isEmpty(), false);
    EXPECT_EQ(client.size(), QSize(500, 450));
    Tessel::CServerMoreWidget device;
    EXPECT_EQ(device.size(), QSize(500, 400));
    // Twelve columns as in the client list, but no rows yet. Refilling from it must leave the
    // start time as it was and condition A without text, so an empty list does no harm to the
    // dialog.
    OxelGUIToolkit::CTreeViewModel model;
    model.setColumnCount(12);
    client.SetModel(&model);
    const QDateTime before = client.m_pUi->pStartTime->dateTime();
    client.UpdateData();
    EXPECT_EQ(client.m_pUi->pStartTime->dateTime(), before);
    EXPECT_EQ(client.m_pUi->pConditionA->currentText(), "");
    // The number of lists is fixed by the dialog and not by the table: the client dialog returns
    // eight with an empty model, and the device dialog returns six without having been given a
    // model.
    EXPECT_EQ(client.GetKeyWords().size(), 8u);
    EXPECT_EQ(device.GetKeyWords().size(), 6u);

    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    for (const char* kind : {"AlarmLog", "OperationLog"})
    {
        auto* row = new OxelGUIToolkit::CTreeViewItem();
        // Each cell first gets an empty string, so columns the test does not care about hold a
        // blank value instead of none.
        for (int column = 0; column < 12; ++column)
        {
            row->SetData(column, QString());
        }
        row->SetData(0, "2024-03-01 10:00:00");
        row->SetData(1, QString(kind) == "AlarmLog" ? "op" : "");
        row->SetData(2, kind);
        row->SetData(3, QString(kind) + " type");
        // The main type is kept under its own role beside the text in column 3. This ties a sub
        // type to its main type, which the narrowing by main type further down depends on.
        row->SetData(3, kind, Tessel::LogRole::MainType);
        rows.append(row);
    }
    model.InsertTopLevelItems(0, rows);
    client.UpdateData();
    // Start and end are the earliest and latest time in the table. Both rows have the same time,
    // so the two editors agree.
    EXPECT_EQ(client.m_pUi->pStartTime->dateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    EXPECT_EQ(client.m_pUi->pEndTime->dateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    EXPECT_EQ(client.m_pUi->pConditionA->currentText(), "All");
    std::vector<QStringList> keywords = client.GetKeyWords();
    ASSERT_EQ(keywords.size(), 8u);
    // The first list is the time range as start and end; the lists behind it hold the ticked
    // values.
    EXPECT_EQ(keywords[0], QStringList({"2024-03-01 10:00:00", "2024-03-01 10:00:00"}));
    // "(Blank)" stands for the empty user name.
    EXPECT_EQ(keywords[1], QStringList({"", "op"}));
    EXPECT_EQ(client.GetSelectedSubType(), QStringList({"AlarmLog type", "OperationLog type"}));
    // The sub types follow the main types: with only AlarmLog ticked just "AlarmLog type" remains,
    // and with nothing ticked no sub type is left. RestoreData then ticks both main types again.
    client.SetSelectedMainType({"AlarmLog"});
    client.m_pUi->pConditionA->CheckOutSelectedItems();
    EXPECT_EQ(client.GetSelectedSubType(), QStringList({"AlarmLog type"}));
    client.SetSelectedMainType({});
    client.m_pUi->pConditionA->CheckOutSelectedItems();
    EXPECT_THAT(client.GetSelectedSubType(), IsEmpty());
    client.RestoreData();
    EXPECT_EQ(client.GetSelectedMainType(), QStringList({"AlarmLog", "OperationLog"}));
    // The keyword is kept with its spaces, two in front and one behind, and setting it disables
    // the condition frame, since keyword and conditions exclude each other.
    client.SetKeyWord("  admin ");
    EXPECT_EQ(client.GetKeyWord(), "  admin ");
    EXPECT_FALSE(client.m_pUi->pConditionFrame->isEnabled());
    EXPECT_TRUE(client.m_pUi->pLblJ->isHidden());
}

// The entry creates its page on demand and notices when somebody else deletes it. InitUi is
// therefore safe to repeat: a second call keeps the existing page, and a call after the deletion
// builds another.
TEST_F(LocalLogPageTest, TheModuleEntryBuildsOnePageAndANewOneAfterItWasDestroyed)
{
    Login("admin", "Admin#2024");
    Tessel::CLogSearchInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "LocalLog");
    EXPECT_EQ(entry.GetPanelName(), "Log Search");
    EXPECT_EQ(entry.GetTabName(), "Log Search");
    EXPECT_EQ(entry.GetMenuName(), "Log Search");
    EXPECT_EQ(entry.GetPanelDescription(), "Search, view and backup of local and remote logs.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_TRUE(entry.ShowView());
    // A user switch before the page exists must neither fail nor build one; the next line still
    // expects null.
    entry.UpdateAfterSwitchUser();
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    QWidget* page = entry.GetOperatorView();
    ASSERT_NE(page, nullptr);
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), page);
    // Deleted from outside, as a parent window would do it. The entry must then report null and
    // not the old address.
    delete page;
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    entry.InitUi();
    ASSERT_NE(entry.GetOperatorView(), nullptr);
    EXPECT_EQ(Child<QStackedWidget>(*entry.GetOperatorView(), "stackedWidget")->currentIndex(), 0);

    // The dialog form holds a log page of its own, independent of the one the entry built.
    Tessel::CLogSearchWidget dialog;
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    EXPECT_NE(dialog.findChild<Tessel::CLocalLogWidget*>(), nullptr);
}
} // namespace

namespace
{
// A row of the client list with its action data in column 10.
OxelGUIToolkit::CTreeViewItem* ListRow(const QString& detail, int checked = 0)
{
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    // Blank text goes into all twelve columns first, so a filter compares the untouched ones as
    // empty values.
    for (int column = 0; column < 12; ++column)
    {
        row->SetData(column, QString());
    }
    QString kind;
    // The type text comes from the same conversion the program offers and is not written out here,
    // so the row still matches if that text changes.
    LogType::LogTypeToQString(kind, LogType::OPERATION_LOG);
    row->SetData(0, "2024-03-01 10:00:00");
    // The number is a Qt::CheckState: 0 leaves the row unticked and 2 ticks it.
    row->SetData(0, checked, Qt::CheckStateRole);
    row->SetData(2, kind);
    row->SetData(3, "Preview Snapshot");
    row->SetData(3, kind, Tessel::LogRole::MainType);
    // Tests tell their rows apart by this text in column 6; the other displayed cells are the same
    // in every row made here.
    row->SetData(6, detail);
    return row;
}

// A file that cannot be opened gives the same empty string as an empty one. This lets a wait poll
// for content before the export has created the file.
QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Adds to the page fixture a temporary folder for exports and prepared answers for the dialogs
// that the toolkit would otherwise wait on.
class LocalLogToolsTest : public LocalLogPageTest
{
protected:
    void SetUp() override
    {
        LocalLogPageTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Comes after the base SetUp, which resets the simulated toolkit. A dialog without a
        // queued answer is closed, so a test is not left hanging in a modal dialog.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
    }
    // Takes the list by value, so callers can pass their rows in braces while AddTopLevelItems
    // still receives a named list.
    static void AddClientRows(QWidget& page, QList<OxelGUIToolkit::CTreeViewItem*> rows)
    {
        Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget")->AddTopLevelItems(rows);
    }
    // Confirms the backup dialog with the path typed in.
    static void AnswerBackup(const QString& path)
    {
        // Must be called before ExportLog, because the dialog opens and ends inside that click.
        // The queued action types the path, and the answer queued after it confirms the dialog.
        OxelGUIToolkitSim::PushAction(
            [path](QDialog& dialog)
            {
                auto* field = dialog.findChild<OxelGUIToolkit::CPathComboBox*>("pBackcBox");
                ASSERT_NE(field, nullptr);
                field->setEditText(path);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }
    // "Export Log" as the operator presses it.
    static void ExportLog(QWidget& page) { Child<QPushButton>(page, "pBackupBtn")->click(); }
    // Calls the page's slot by name and so skips the dialog with its check of the path. The call
    // runs at once in this thread, but its result is dropped, so a renamed slot would show only as
    // an export that never happens.
    static void BackUp(QWidget& page, const QString& path)
    {
        QMetaObject::invokeMethod(&page, "OnBackUp", Q_ARG(QString, path));
    }
    // Counts type 1400 since SetUp, as a running total like SearchLogs.
    static int BackupLogs()
    {
        const std::vector<int> logs = WrittenLogs();
        return static_cast<int>(std::count(logs.begin(), logs.end(), 1400));
    }
    // Notices shown by the toolkit are recorded apart from those in NoticeTexts, so a test has to
    // look in the list that belongs to the message it expects.
    static std::vector<QString> ToolkitNotices()
    {
        std::vector<QString> texts;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            texts.push_back(shown.text);
        }
        return texts;
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Each test gets a new folder, which is removed with everything in it when the fixture is
    // destroyed.
    QTemporaryDir m_dir;
};

// Runs one list through every outcome of an export: no rows, no path, XML, CSV, an unknown format,
// a missing folder and a filtered list. Notices and backup logs add up along the way, so each
// expected number includes the steps before it.
TEST_F(LocalLogToolsTest, ExportLogWritesTheRowsThatPassTheFilterInTheFormatOfTheName)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    ExportLog(page);
    EXPECT_THAT(NoticeTexts(), ElementsAre("No log to backup."));
    AddClientRows(page, {ListRow("one"), ListRow("two")});
    // An empty field is refused at the field and the dialog stays until closed.
    AnswerBackup(QString());
    ExportLog(page);
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip).front().text,
              "File path cannot be empty.");
    EXPECT_EQ(BackupLogs(), 0);
    // The upper-case ending shows that the format is chosen from the name without regard to case.
    AnswerBackup(Path("a.XML"));
    ExportLog(page);
    // The first notice was "No log to backup.", so the second marks the end of this export, which
    // may finish after the click has returned.
    EXPECT_TRUE(test::WaitFor([&] { return NoticeTexts().size() == 2; }));
    EXPECT_EQ(NoticeTexts().back(), "Backup successful.");
    EXPECT_EQ(FileText(Path("a.XML")).count("<Log>"), 2);
    EXPECT_EQ(BackupLogs(), 1);

    BackUp(page, Path("a.csv"));
    EXPECT_TRUE(test::WaitFor([&] { return NoticeTexts().size() == 3; }));
    // The title line is padded to the width of the table: eleven commas make twelve fields, one
    // for each column of the client list.
    EXPECT_TRUE(FileText(Path("a.csv")).startsWith("Client Log,,,,,,,,,,,\n"));
    EXPECT_EQ(BackupLogs(), 2);
    BackUp(page, Path("a.txt"));
    // Checked without a wait, since an unsupported ending is refused during the call.
    ASSERT_EQ(VistrelSim::Notices().back().text, "The format is not supported.");
    EXPECT_EQ(VistrelSim::Notices().back().kind, VistrelSim::NoticeKind::NoticeAndEvent);
    BackUp(page, Path("missing/a.csv"));
    EXPECT_EQ(NoticeTexts().back(), "File has opened, please close it first and try again.");
    BackUp(page, Path("missing/a.xml"));
    EXPECT_TRUE(test::WaitFor([&] { return NoticeTexts().back() == "Open file failed!"; }));
    // The unsupported name and the two names in a missing folder add a single entry between them,
    // from 2 to 3, so not every refused export is logged.
    EXPECT_EQ(BackupLogs(), 3);

    // Rows the filter hides are not written; a filter that hides all leaves nothing to back up.
    auto* list = Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget");
    // Position n holds the values allowed in column n, and a row stays only if every column finds
    // its value there. Column 0 is the exception and holds a start and an end time.
    std::vector<QStringList> onlyOne(12);
    onlyOne[0] = QStringList{"2024-03-01 00:00:00", "2024-03-02 00:00:00"};
    for (int column = 1; column < 12; ++column)
    {
        // The untouched columns of the rows are blank, so the blank string has to be allowed in
        // each; an empty list in its place would hide every row.
        onlyOne[column] = QStringList{QString()};
    }
    QString kind;
    LogType::LogTypeToQString(kind, LogType::OPERATION_LOG);
    onlyOne[2] = QStringList{kind};
    onlyOne[3] = QStringList{"Preview Snapshot"};
    // Both rows pass all the other columns, so this list alone decides, and only the row "two"
    // stays.
    onlyOne[6] = QStringList{"two"};
    list->FilterWithKeyWords(onlyOne);
    BackUp(page, Path("b.xml"));
    // Waiting for the closing tag makes sure the file is complete; a check for the missing "one"
    // would pass too early on a half-written file.
    EXPECT_TRUE(
        test::WaitFor([&] { return QFile::exists(Path("b.xml")) && FileText(Path("b.xml")).contains("</LogTypes>"); }));
    EXPECT_FALSE(FileText(Path("b.xml")).contains("one"));
    EXPECT_TRUE(FileText(Path("b.xml")).contains("two"));
    // Twelve empty lists allow no value in any column, so every row is hidden.
    std::vector<QStringList> none(12);
    list->FilterWithKeyWords(none);
    // The same text was already shown at the start of the test, and the notice of the last export
    // may still be on its way. The wait therefore asks for both a longer list and the right latest
    // text.
    const size_t before = NoticeTexts().size();
    ExportLog(page);
    EXPECT_TRUE(
        test::WaitFor([&] { return NoticeTexts().size() > before && NoticeTexts().back() == "No log to backup."; }));
}

// An export that fails on a full filesystem leaves nothing it wrote, and an earlier export of the name whole.
TEST_F(LocalLogToolsTest, AnExportThatFailsLeavesAnEarlierFileOfTheNameWhole)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    // Forty rows with at least 36 characters of detail make 1440 bytes even without the rest of
    // the row, so the export is sure to run into the limit of 1024.
    for (int row = 0; row < 40; ++row)
    {
        rows << ListRow(QString("row %1 of a table that fills the disk").arg(row));
    }
    AddClientRows(page, rows);
    // The file list is the whole content of the folder after the failed export. The second case
    // expects both names because the first has left its file behind.
    struct Case
    {
        const char* name;
        const char* notice;
        QStringList files;
    };
    // The CSV exporter tells a failed write as a file it could not open.
    for (const Case& item : {Case{"kept.csv", "Open file failed!", {"kept.csv"}},
                             Case{"kept.xml", "Unknown error.", {"kept.csv", "kept.xml"}}})
    {
        SCOPED_TRACE(item.name);
        {
            // The inner block closes the file, so its content is on disk before the export tries
            // to replace it.
            QFile earlier(Path(item.name));
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier export");
        }
        // The limit is put around this export alone, so the repeated export below can succeed
        // under the same name.
        tessel::test::WithFileSizeLimit(1024, [&] { BackUp(page, Path(item.name)); });
        EXPECT_TRUE(test::WaitFor([&] { return !NoticeTexts().empty() && NoticeTexts().back() == item.notice; }));
        EXPECT_EQ(FileText(Path(item.name)), "earlier export");
        // Hidden files are listed too, so a temporary file left behind by the failed export would
        // be found.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), item.files);
        // Without the limit the same export goes through and replaces the earlier file; the last
        // row, number 39, shows that it was written to the end.
        BackUp(page, Path(item.name));
        EXPECT_TRUE(test::WaitFor([&] { return NoticeTexts().back() == "Backup successful."; }));
        EXPECT_TRUE(FileText(Path(item.name)).contains("row 39 of a table that fills the disk"));
    }
}

// Each condition list of a filter dialog reaches the list's filter at the position of its own column: leaving one
// value out of any one list keeps exactly the rows that do not hold it in that column.
TEST_F(LocalLogToolsTest, EachConditionOfTheFilterDialogsFiltersItsOwnColumn)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    QString kind;
    LogType::LogTypeToQString(kind, LogType::OPERATION_LOG);
    // Every cell names its column and row, as in "c4 v1", so a value found in the wrong column is
    // recognised at once. Client rows share one log type, so the type conditions let all three
    // through.
    const auto row = [&kind](int count, int number)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem();
        for (int column = 0; column < count; ++column)
        {
            item->SetData(column, QString("c%1 v%2").arg(column).arg(number));
        }
        item->SetData(0, QString("2024-03-01 10:00:0%1").arg(number));
        if (count == 12)
        {
            item->SetData(2, kind);
            item->SetData(3, kind, Tessel::LogRole::MainType);
        }
        return item;
    };
    struct Case
    {
        const char* list;
        int column;
    };
    // A generic lambda, because the two dialogs are different classes that offer the same calls.
    // Its assertions leave only the lambda, so a failure in the client list does not stop the
    // check of the device list.
    const auto check = [&](auto* dialog, const char* listName, bool client, const std::vector<Case>& cases)
    {
        auto* list = Child<Tessel::CMutiPageWidgetEx>(page, listName);
        const int count = client ? 12 : 8;
        QList<OxelGUIToolkit::CTreeViewItem*> rows{row(count, 1), row(count, 2), row(count, 3)};
        list->AddTopLevelItems(rows);
        ASSERT_NE(dialog, nullptr);
        // Called after the rows are added, because the dialog takes the values it offers from the
        // table.
        dialog->UpdateData();
        const char* slot = client ? "OnClientFilterWithKeyWords" : "OnDeviceFilterWithKeyWords";
        QAbstractItemModel* shown = list->GetTreeView()->GetBackupModel();
        for (const Case& item : cases)
        {
            SCOPED_TRACE(item.list);
            // Ticks everything again, so each case starts without the value left out by the one
            // before and only one column filters at a time.
            dialog->RestoreData();
            auto* combo = dialog->template findChild<Tessel::CComboBoxEx*>(item.list);
            ASSERT_NE(combo, nullptr);
            // Leaves out the value of row 2, so two of the three rows must remain. If the list
            // reached another column, its values would match nothing there and no row would be
            // left.
            combo->SetSelectedStringItems({QString("c%1 v1").arg(item.column), QString("c%1 v3").arg(item.column)});
            ASSERT_TRUE(QMetaObject::invokeMethod(&page, slot));
            ASSERT_EQ(shown->rowCount(), 2);
            EXPECT_THAT((QStringList{shown->index(0, item.column).data().toString(),
                                     shown->index(1, item.column).data().toString()}),
                        UnorderedElementsAre(QString("c%1 v1").arg(item.column), QString("c%1 v3").arg(item.column)));
        }
        // The time range cuts by column 0.
        dialog->RestoreData();
        // The rows lie at seconds 1, 2 and 3. A range from 2 to 3 keeps two of them, which shows
        // that both ends belong to the range.
        dialog->SetTimes(QString("2024-03-01 10:00:02"), QString("2024-03-01 10:00:03"));
        ASSERT_TRUE(QMetaObject::invokeMethod(&page, slot));
        ASSERT_EQ(shown->rowCount(), 2);
        EXPECT_THAT((QStringList{shown->index(0, 0).data().toString(), shown->index(1, 0).data().toString()}),
                    UnorderedElementsAre("2024-03-01 10:00:02", "2024-03-01 10:00:03"));
        dialog->RestoreData();
        // Filters with everything ticked and the full time range, which must bring back all three
        // rows.
        ASSERT_TRUE(QMetaObject::invokeMethod(&page, slot));
        EXPECT_EQ(shown->rowCount(), 3);
    };
    // The letters do not follow the columns: J belongs to column 6, before G at 7. The table
    // therefore has to name each pair, and a new condition needs its own line.
    check(page.findChild<Tessel::CClientMoreWidget*>(), "pClientLogWidget", true,
          {{"pConditionD", 1},
           {"pConditionE", 4},
           {"pConditionF", 5},
           {"pConditionJ", 6},
           {"pConditionG", 7},
           {"pConditionH", 8},
           {"pConditionI", 9}});
    // The page must be in device mode before the device list is filled and filtered.
    Child<QRadioButton>(page, "m_pServer")->setChecked(true);
    check(page.findChild<Tessel::CServerMoreWidget*>(), "pDeviceLogWidget", false,
          {{"pConditionD", 3}, {"pConditionE", 4}, {"pConditionF", 5}, {"pConditionG", 6}, {"pConditionH", 7}});
}

// "More..." of a list: an accepted dialog hands the list's filter panel its keyword or, by condition, its ticked log
// types and descriptions; a cancelled one hands nothing.
TEST_F(LocalLogToolsTest, AnAcceptedMoreDialogHandsTheFilterPanelItsKeywordOrItsTypes)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    AddClientRows(page, {ListRow("one"), ListRow("two")});
    auto* dialog = page.findChild<Tessel::CClientMoreWidget*>();
    ASSERT_NE(dialog, nullptr);
    // Fills the dialog from the two rows just added, so that its lists have values to offer.
    dialog->UpdateData();
    Tessel::CFilterWidgetEx* panel = Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget")->GetFilterWidget();
    auto* panelKeyword = panel->findChild<QLineEdit*>("pKeywordEdt");
    ASSERT_NE(panelKeyword, nullptr);
    auto* more = panel->findChild<QPushButton*>("pMoreBtn");
    ASSERT_NE(more, nullptr);
    // Queues what to do in the dialog and how it ends. Both must be in place before "More..." is
    // clicked, since the dialog is over when the click returns.
    const auto answer = [](std::function<void(QDialog&)> fill, OxelGUIToolkitSim::Answer how)
    {
        OxelGUIToolkitSim::PushAction([fill](QDialog& shown) { fill(shown); });
        OxelGUIToolkitSim::PushAnswer(how);
    };
    // The space before "two" must arrive in the panel unchanged, so the keyword is not trimmed on
    // its way.
    answer(
        [](QDialog& shown)
        {
            shown.findChild<QRadioButton*>("pKeywordBtn")->setChecked(true);
            shown.findChild<QLineEdit*>("pKeywordEdt")->setText(" two");
        },
        OxelGUIToolkitSim::Answer::Confirm);
    more->click();
    EXPECT_EQ(panelKeyword->text(), " two");
    EXPECT_TRUE(panel->findChild<QRadioButton*>("pKeywordBtn")->isChecked());

    // The text is really typed before the dialog is cancelled, so the panel keeping " two" shows
    // that cancelling discards the input.
    answer([](QDialog& shown) { shown.findChild<QLineEdit*>("pKeywordEdt")->setText("ignored"); },
           OxelGUIToolkitSim::Answer::Cancel);
    more->click();
    EXPECT_EQ(panelKeyword->text(), " two");

    // Unticking every main type is the clearest sign of a handover, because the panel's own list
    // then has to become empty as well.
    answer(
        [](QDialog& shown)
        {
            shown.findChild<QRadioButton*>("pConditionBtn")->setChecked(true);
            shown.findChild<Tessel::CComboBoxEx*>("pConditionA")->SetSelectedStringItems({});
        },
        OxelGUIToolkitSim::Answer::Confirm);
    more->click();
    EXPECT_TRUE(panel->findChild<QRadioButton*>("pConditionBtn")->isChecked());
    EXPECT_THAT(panel->GetMainTypeComboBox()->GetSelectedStringItems(), IsEmpty());
}

// The export slot is the same as in client mode; the radio button decides which list is written.
// Cells d0 to d7 show where each column ends up, with column 7 as the description.
TEST_F(LocalLogToolsTest, InDeviceModeExportLogWritesADeviceFile)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    Child<QRadioButton>(page, "m_pServer")->setChecked(true);
    auto* row = new OxelGUIToolkit::CTreeViewItem();
    for (int column = 0; column < 8; ++column)
    {
        row->SetData(column, QString("d%1").arg(column));
    }
    QList<OxelGUIToolkit::CTreeViewItem*> rows{row};
    Child<Tessel::CMutiPageWidgetEx>(page, "pDeviceLogWidget")->AddTopLevelItems(rows);
    BackUp(page, Path("device.xml"));
    EXPECT_TRUE(test::WaitFor([&] { return FileText(Path("device.xml")).endsWith("</LogTypes>\n"); }));
    EXPECT_TRUE(FileText(Path("device.xml")).contains("<RemoteLog>"));
    EXPECT_TRUE(FileText(Path("device.xml")).contains("<Description>d7</Description>"));
    BackUp(page, Path("device.csv"));
    // Seven commas make eight fields, the width of the device list.
    EXPECT_TRUE(test::WaitFor([&] { return FileText(Path("device.csv")).startsWith("Device Log,,,,,,,\n"); }));
}

TEST_F(LocalLogToolsTest, ActionIconsOpenTheSnapshotThePlayerAndTheAlarmPictureAndSayWhatIsMissing)
{
    Login("admin", "Admin#2024");
    tessel::CLocalFile* files = Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalFile();
    ASSERT_NE(files, nullptr);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Only the picture is a real file. The clip gets a record but no file, so its player opens and
    // then has to report that playback failed.
    ASSERT_TRUE(picture.save(Path("snap.png")));
    const unsigned int pictureID = files->AddPictureFile(5, "snap.png", Path("snap.png").toStdString(), 100, 10);
    const unsigned int videoID =
        files->AddVideoFile(5, "clip.mp4", Path("clip.mp4").toStdString(), "", 100, 90, 100, 0);
    ASSERT_NE(pictureID, 0u);
    ASSERT_NE(videoID, 0u);
    Tessel::CLocalLogWidget page;
    OxelGUIToolkit::CTreeViewItem* both = ListRow("both");
    both->SetData(10, 5u, Tessel::LogRole::ElementID);
    // The icon's data sits in column 10 under separate roles. This row has both a picture and a
    // video record, so one click must open two windows.
    both->SetData(10, pictureID, Tessel::LogRole::PictureFileID);
    both->SetData(10, videoID, Tessel::LogRole::VideoFileID);
    OxelGUIToolkit::CTreeViewItem* camera = ListRow("camera");
    camera->SetData(10, 77u, Tessel::LogRole::ElementID);
    camera->SetData(10, 0xFFFFFFFFu, Tessel::LogRole::PictureFileID);
    camera->SetData(10, 0xFFFFFFFFu, Tessel::LogRole::VideoFileID);
    // Converted to unsigned to store it in the same type as the other IDs. This entry sets the row
    // apart from the "server" row, which has none and is answered with a different notice.
    camera->SetData(10, static_cast<unsigned int>(-199), Tessel::LogRole::StorageServerID);
    camera->SetData(10, "some-server", Tessel::LogRole::StorageServerGUID);
    camera->SetData(10, "pic://a##pic://b", Tessel::LogRole::PictureUrl);
    OxelGUIToolkit::CTreeViewItem* server = ListRow("server");
    server->SetData(10, 77u, Tessel::LogRole::ElementID);
    server->SetData(10, 0xFFFFFFFFu, Tessel::LogRole::PictureFileID);
    server->SetData(10, 0xFFFFFFFFu, Tessel::LogRole::VideoFileID);
    server->SetData(10, "unknown-server", Tessel::LogRole::StorageServerGUID);
    server->SetData(10, "pic://a", Tessel::LogRole::PictureUrl);
    AddClientRows(page, {both, camera, server});
    auto* list = Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget");
    QAbstractItemModel* rows = list->GetTreeView()->GetBackupModel();
    // Finds the row by its detail text, so the test does not depend on the order of the list, and
    // returns the cell in column 10. An unknown text gives an invalid index.
    auto cell = [&](const QString& detail)
    {
        for (int row = 0; row < rows->rowCount(); ++row)
        {
            if (rows->index(row, 6).data().toString() == detail)
            {
                return rows->index(row, 10);
            }
        }
        return QModelIndex();
    };
    // Stands for a click on the icon when passed to SignalClicked. The value is cast because it is
    // used here only as a number.
    const auto icon = static_cast<OxelGUIToolkit::CItemDataRole>(436);
    // Another role is no icon click.
    emit list->SignalClicked(cell("both"), OxelGUIToolkit::DisplayRole);
    EXPECT_EQ(page.findChild<OxelGUIToolkit::CSnapShotDialog*>(), nullptr);
    emit list->SignalClicked(cell("both"), icon);
    auto* snapshot = page.findChild<OxelGUIToolkit::CSnapShotDialog*>();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->isVisible());
    EXPECT_EQ(snapshot->GetSnapFile(), Path("snap.png"));
    auto* player = page.findChild<CBasePlayWnd*>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->GetSizeLevel(), CBasePlayWnd::CIF4);
    EXPECT_EQ(player->GetPlayFileName(), Path("clip.mp4").toStdString());
    // The clip file itself is gone: the player says so.
    EXPECT_THAT(NoticeTexts(), ElementsAre("Start playback failed!"));
    // A clip whose record is gone still opens the same player, which plays nothing.
    files->RemoveVideoFile(videoID);
    emit list->SignalClicked(cell("both"), icon);
    // The second click must reuse the windows of the first, so there is still one player and one
    // snapshot dialog, however often icons are clicked.
    EXPECT_EQ(page.findChildren<CBasePlayWnd*>().size(), 1);
    EXPECT_EQ(page.findChildren<OxelGUIToolkit::CSnapShotDialog*>().size(), 1);

    emit list->SignalClicked(cell("camera"), icon);
    EXPECT_EQ(NoticeTexts().back(), "Camera does not exist.");
    emit list->SignalClicked(cell("server"), icon);
    EXPECT_EQ(NoticeTexts().back(), "Can not find related storage server.");
    // The dialog exists, but both rows were refused before a picture could be shown, so it has to
    // stay hidden.
    auto* dialog = page.findChild<Tessel::CLocalLogAlarmPictureDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());

    // A request of the UI data controller for a server it does not know.
    const size_t before = NoticeTexts().size();
    emit OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->SignalShowAlarmPicture("unknown", "");
    EXPECT_EQ(NoticeTexts().size(), before);
    emit OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->SignalShowAlarmPicture("unknown",
                                                                                                      "pic://a");
    EXPECT_EQ(NoticeTexts().back(), "Can not find related storage server.");
    EXPECT_EQ(page.findChildren<Tessel::CLocalLogAlarmPictureDialog*>().size(), 1);
}

// The first try has one ticked row without a picture and one unticked row with a picture, so
// neither meets both conditions. Once all rows are ticked, the second row qualifies and the folder
// is asked for.
TEST_F(LocalLogToolsTest, ExportPictureNeedsATickedRowWithAPictureAndAFolder)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    OxelGUIToolkit::CTreeViewItem* ticked = ListRow("no picture", 2);
    OxelGUIToolkit::CTreeViewItem* unticked = ListRow("picture");
    unticked->SetData(10, "pic://a", Tessel::LogRole::PictureUrl);
    AddClientRows(page, {ticked, unticked});
    QMetaObject::invokeMethod(&page, "OnExportPicBtnClicked");
    EXPECT_THAT(ToolkitNotices(), ElementsAre("Please select alarm picture file."));

    // Ticked with a picture: the folder question comes; cancelling it ends the export.
    auto* model = Child<Tessel::CMutiPageWidgetEx>(page, "pClientLogWidget")->GetTreeView()->GetBackupModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    int asked = 0;
    // The folder question is a plain QFileDialog and takes none of the queued answers. It blocks
    // inside the slot, so a timer started beforehand has to find and reject it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         if (auto* folder = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                         {
                             ++asked;
                             EXPECT_EQ(folder->windowTitle(), "Please Select Store Postion");
                             folder->reject();
                         }
                     });
    answer.start(20);
    QMetaObject::invokeMethod(&page, "OnExportPicBtnClicked");
    answer.stop();
    // Asked once and not again after the cancel; the unchanged number of notices shows that
    // cancelling is not reported as an error.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ToolkitNotices().size(), 1u);
}
} // namespace

namespace
{
// "Clear Filter" after a condition filter shows every row again, whether the condition was the panel's main or sub
// types, its keyword or a list of the "More..." dialog, in client and in device mode.
TEST_F(LocalLogToolsTest, ClearFilterShowsEveryRowAgainAfterAnyConditionFilter)
{
    Login("admin", "Admin#2024");
    Tessel::CLocalLogWidget page;
    // The client list holds translated type texts, so they are fetched here, while the device rows
    // below use the plain words "Alarm" and "Operation".
    QString alarm;
    QString operation;
    LogType::LogTypeToQString(alarm, LogType::ALARM_LOG);
    LogType::LogTypeToQString(operation, LogType::OPERATION_LOG);
    // Describes what differs between the two lists, so one loop can serve both. The sub type sits
    // in the column right after mainColumn.
    struct Mode
    {
        const char* list;
        int columns;
        int mainColumn;
        int otherColumn; // a column the "More..." dialog offers
        const char* otherList;
    };
    struct Condition
    {
        const char* name;
        int kept;
        std::function<void(Tessel::CFilterWidgetEx&, QWidget& dialog)> set;
    };
    // The kept numbers follow from rows 0 to 5: even rows are alarms, which leaves 0, 2 and 4;
    // "d1" and "o1" belong to rows whose number leaves 1 when divided by 3, which are 1 and 4.
    const Condition conditions[] = {
        {"main type", 3,
         [&](Tessel::CFilterWidgetEx& panel, QWidget&) {
             // Names the alarm type of both lists, so the same condition works in either mode; the
             // text that does not occur in the current list has no effect.
             panel.SetSelectedMainType({alarm, "Alarm"});
         }},
        {"sub type", 2, [](Tessel::CFilterWidgetEx& panel, QWidget&) { panel.SetSelectedSubType({"d1"}); }},
        {"dialog list", 2,
         [](Tessel::CFilterWidgetEx&, QWidget& dialog)
         {
             // pConditionD filters column 1 in the client dialog and column 3 in the device
             // dialog, which are the otherColumn values of the two modes.
             auto* combo = dialog.findChild<Tessel::CComboBoxEx*>("pConditionD");
             ASSERT_NE(combo, nullptr);
             combo->SetSelectedStringItems({"o1"});
         }},
        {"keyword", 2, [](Tessel::CFilterWidgetEx& panel, QWidget&) { panel.SetKeyWord("d1"); }},
    };
    for (const Mode& mode :
         {Mode{"pClientLogWidget", 12, 2, 1, "pConditionD"}, Mode{"pDeviceLogWidget", 8, 1, 3, "pConditionD"}})
    {
        SCOPED_TRACE(mode.list);
        const bool client = mode.columns == 12;
        Child<QRadioButton>(page, client ? "m_pClient" : "m_pServer")->setChecked(true);
        auto* list = Child<Tessel::CMutiPageWidgetEx>(page, mode.list);
        QList<OxelGUIToolkit::CTreeViewItem*> rows;
        for (int number = 0; number < 6; ++number)
        {
            auto* row = new OxelGUIToolkit::CTreeViewItem();
            for (int column = 0; column < mode.columns; ++column)
            {
                row->SetData(column, QString());
            }
            const QString kind =
                client ? (number % 2 == 0 ? alarm : operation) : (number % 2 == 0 ? "Alarm" : "Operation");
            row->SetData(0, QString("2024-03-01 10:00:0%1").arg(number));
            row->SetData(mode.mainColumn, kind);
            row->SetData(mode.mainColumn + 1, QString("d%1").arg(number % 3));
            // The main type beside the sub type is stored under a different role in each list, so
            // a row made for one list would not be filtered properly in the other.
            row->SetData(mode.mainColumn + 1, kind, client ? Tessel::LogRole::MainType : Tessel::LogRole::MajorType);
            row->SetData(mode.otherColumn, QString("o%1").arg(number % 3));
            rows << row;
        }
        list->AddTopLevelItems(rows);
        // The casts give both branches the same type, which the conditional expression needs;
        // UpdateData is then called on the actual class.
        QWidget* dialog = client ? static_cast<QWidget*>(page.findChild<Tessel::CClientMoreWidget*>())
                                 : static_cast<QWidget*>(page.findChild<Tessel::CServerMoreWidget*>());
        ASSERT_NE(dialog, nullptr);
        if (client)
        {
            page.findChild<Tessel::CClientMoreWidget*>()->UpdateData();
        }
        else
        {
            page.findChild<Tessel::CServerMoreWidget*>()->UpdateData();
        }
        Tessel::CFilterWidgetEx* panel = list->GetFilterWidget();
        // Resets the panel after the rows and the dialog are in place, so each mode starts from an
        // unfiltered choice.
        list->GetFilterWidget()->RestoreData();
        auto* filter = panel->findChild<QAbstractButton*>("pFilterBtn");
        auto* clear = panel->findChild<QAbstractButton*>("pFilterClearBtn");
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(clear, nullptr);
        QAbstractItemModel* shown = list->GetTreeView()->GetBackupModel();
        for (const Condition& condition : conditions)
        {
            SCOPED_TRACE(condition.name);
            // Chosen again in every round, so that the previous condition cannot leave the panel
            // in keyword mode.
            panel->findChild<QRadioButton*>("pConditionBtn")->setChecked(true);
            condition.set(*panel, *dialog);
            filter->click();
            EXPECT_EQ(shown->rowCount(), condition.kept);
            clear->click();
            // Every round must end with all six rows, since the next condition's expected number
            // counts from the full list.
            EXPECT_EQ(shown->rowCount(), 6);
            // The page widget keeps its own total, which must return to 6 as well, or the paging
            // would go on counting the filtered rows.
            EXPECT_EQ(list->GetPageWidget()->GetTotalNum(), 6);
        }
    }
}
} // namespace
