// The stream media server page and its add dialog: adding one server or a range, the server limit, the failures
// of a range, changing and removing, and the buttons a user without the server right sees.
#include "ui/resources/SMSManage.h"

#include "ui/resources/AddStreamMediaServerDialog.h"
#include "ui/resources/DeviceLoginParam.h"
#include <OxelGUIToolkit/TableView.h>

#include "tests/support/Wait.h"
#include "tests/ui/resources/smsmanage/SMSWorld.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The search covers all descendants, not just direct children. A miss is reported with its name
// and the null still goes back: EXPECT is used because gtest's ASSERT macros need a function
// returning void.
template <class T> T* Child(QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The operator's entries in the add dialog: a range, or one server.
std::function<void(QDialog&)> Range(const QString& start, const QString& end)
{
    // Captured by value: the lambda runs later, when the dialog is open, and by then the arguments
    // of this call may be gone.
    return [start, end](QDialog& dialog)
    {
        Child<QRadioButton>(dialog, "m_pRadioBtnIPRegion")->click();
        Child<QLineEdit>(dialog, "m_pIpLEdit")->setText(start);
        Child<QLineEdit>(dialog, "m_pEndIpLEdit")->setText(end);
    };
}

std::function<void(QDialog&)> One(const QString& name, const QString& address, const QString& port)
{
    // No radio button is clicked: these entries rely on the page opening the dialog in its mode
    // for a single address.
    return [name, address, port](QDialog& dialog)
    {
        Child<QLineEdit>(dialog, "m_pLineEditDevName")->setText(name);
        Child<QLineEdit>(dialog, "m_pIpLEdit")->setText(address);
        Child<QLineEdit>(dialog, "m_pPortLEdit")->setText(port);
    };
}

// Texts of the plain notices recorded since the last Reset, in order. Other kinds such as
// LastError are left out, so an empty result does not rule out an error message.
std::vector<QString> Notices()
{
    std::vector<QString> texts;
    for (const auto& notice : VistrelSim::Notices())
    {
        if (notice.kind == VistrelSim::NoticeKind::Notice)
        {
            texts.push_back(notice.text);
        }
    }
    return texts;
}

class SMSManageTest : public CSMSWorld
{
protected:
    QAbstractItemView* Table(CSMSManage& page) { return Child<QAbstractItemView>(page, "m_pTableViewNVR"); }

    // Counts the rows of the view's own model, that is, what the table shows after filtering, not
    // the servers in the manager. The wait is needed because the page follows the manager through
    // notifications.
    bool WaitRows(CSMSManage& page, int rows)
    {
        return WaitFor([&] { return Table(page)->model()->rowCount() == rows; });
    }

    void Add(CSMSManage& page, const std::function<void(QDialog&)>& entries)
    {
        // Action and answer are queued before the click, because the click runs the dialog to its
        // end: the action fills the fields, then the answer confirms.
        OxelGUIToolkitSim::PushAction(entries);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Child<QPushButton>(page, "m_pBtnAdd")->click();
        // Zero proves that the dialog came up and took its answer; a leftover would answer the
        // next dialog of the test instead.
        EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    }

    // The row is one of the view, so it can mean another server after sorting, filtering or a
    // removal. Current index and selection are separate states in Qt; both are set so that they
    // agree.
    void SelectRow(CSMSManage& page, int row)
    {
        QAbstractItemView* table = Table(page);
        table->setCurrentIndex(table->model()->index(row, 0));
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

// The limit is 16 servers and a range counts as a whole: 15 + 2 = 17 is refused, 15 + 1 = 16 is
// allowed. With 16 reached, the Add button answers with another notice and opens no dialog.
TEST_F(SMSManageTest, WithFifteenServersARangeOfTwoIsRefusedAndARangeOfOneAdded)
{
    for (int i = 1; i <= 15; ++i)
    {
        ASSERT_TRUE(AddServer("s" + std::to_string(i), "10.9.0." + std::to_string(i)));
    }
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 15));
    EXPECT_EQ(Child<QLabel>(page, "label")->text(), "Management device (15)");

    Add(page, Range("192.168.1.1", "192.168.1.2"));
    EXPECT_THAT(Notices(), ElementsAre("Devices number will achieve maximum."));
    // Still 15: the range is not cut down to the one server that would have fitted.
    EXPECT_EQ(Servers()->GetStreamMediaServerCount(), 15u);

    Add(page, Range("192.168.1.1", "192.168.1.1"));
    ASSERT_TRUE(WaitRows(page, 16));
    EXPECT_EQ(ServerNames().back(), "192.168.1.1");
    EXPECT_EQ(Child<QLabel>(page, "label")->text(), "Management device (16)");

    // Drops the earlier notice, so that the check below sees just the one of this click. No answer
    // is queued, since no dialog may open.
    VistrelSim::Reset();
    Child<QPushButton>(page, "m_pBtnAdd")->click();
    EXPECT_THAT(Notices(), ElementsAre("Devices number already achieved maximum."));
    // The two dialogs are those of the two Add calls above; a third would mean that the full list
    // was noticed too late.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 2u);
}

TEST_F(SMSManageTest, ARangeOfThreeNamesItsServersAfterTheirAddressesAndLogsEach)
{
    CSMSManage page;
    Add(page, Range("192.168.1.10", "192.168.1.12"));
    ASSERT_TRUE(WaitRows(page, 3));
    EXPECT_THAT(ServerNames(), ElementsAre("192.168.1.10", "192.168.1.11", "192.168.1.12"));
    // Every server of the range has its own entry under 8, the number these tests count for
    // additions.
    EXPECT_EQ(Logs(8), 3);
    EXPECT_TRUE(Notices().empty());
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs[0].title, "Add");
}

// Of .1 to .5 the addresses .2 and .4 are taken, so three servers are added and 2 + 3 = 5 rows
// show. A failure does not end the range; the failures are gathered into one notice.
TEST_F(SMSManageTest, TwoFailuresOfARangeComeInOneTextOfTwoLines)
{
    ASSERT_TRUE(AddServer("taken-2", "10.0.0.2"));
    ASSERT_TRUE(AddServer("taken-4", "10.0.0.4"));
    CSMSManage page;
    Add(page, Range("10.0.0.1", "10.0.0.5"));
    ASSERT_TRUE(WaitRows(page, 5));
    const std::vector<QString> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].startsWith('\n'));
    // The text begins with a newline. Without mid(1) the split would give an empty first entry and
    // three lines instead of two.
    const QStringList lines = notices[0].mid(1).split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("10.0.0.2:")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("10.0.0.4:")) << lines[1].toStdString();
    EXPECT_GT(lines[0].size(), QString("10.0.0.2:").size());
    // Three entries, for .1, .3 and .5. Neither the refused addresses nor the two servers made
    // with AddServer are counted.
    EXPECT_EQ(Logs(8), 3);
}

// The counts under 8 (added), 9 (changed) and 10 (removed) run on through the whole test, so the 2
// under 9 after the second change stands for one new entry.
TEST_F(SMSManageTest, AddingChangingAndRemovingWriteTheirLogsOnceEach)
{
    ASSERT_TRUE(AddServer("keep", "10.0.0.1"));
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 1));
    Add(page, One("Relay", "10.0.0.7", "8554"));
    ASSERT_TRUE(WaitRows(page, 2));
    EXPECT_EQ(Logs(8), 1);

    // Only the nick name: logged, no reconnect notice.
    SelectRow(page, 1);
    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { Child<QLineEdit>(dialog, "m_pLineEditDevName")->setText("Relay 2"); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnModify")->click();
    EXPECT_EQ(Logs(9), 1);
    // The table catches up through a notification, hence the wait, whereas the log entry is there
    // as soon as the click returns.
    EXPECT_TRUE(WaitFor([&] { return Table(page)->model()->index(1, 0).data().toString() == "Relay 2"; }));
    EXPECT_TRUE(Notices().empty());

    // The port: the reconnect notice.
    SelectRow(page, 1);
    OxelGUIToolkitSim::PushAction([](QDialog& dialog) { Child<QLineEdit>(dialog, "m_pPortLEdit")->setText("9554"); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnModify")->click();
    EXPECT_EQ(Logs(9), 2);
    EXPECT_THAT(Notices(), ElementsAre("Save successful. It will take effect after reconnecting."));
    // Role 257 holds the server's ID and leads from the shown row to the server in the manager, so
    // the port is checked at its source and not in a text of the page.
    EXPECT_EQ(Servers()->FindStreamMediaServerByID(Table(page)->model()->index(1, 0).data(257).toUInt())->GetPort(),
              9554);

    SelectRow(page, 1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnDel")->click();
    ASSERT_TRUE(WaitRows(page, 1));
    EXPECT_EQ(Logs(10), 1);
    EXPECT_THAT(ServerNames(), ElementsAre("keep"));
    // The counts for adding and changing are what they were before, so the removal was logged
    // under 10 alone.
    EXPECT_EQ(Logs(8), 1);
    EXPECT_EQ(Logs(9), 2);
}

// Modify has to hold on to the server's ID, not its row, while the dialog is open. "bravo" is at
// row 1 when the dialog opens and at row 0 when it is confirmed; an edit written to row 1 would
// rename "charlie".
TEST_F(SMSManageTest, AServerRemovedAboveWhileTheModifyDialogIsOpenLeavesTheEditOnItsOwnServer)
{
    ASSERT_TRUE(AddServer("alpha", "10.0.0.1"));
    ASSERT_TRUE(AddServer("bravo", "10.0.0.2"));
    ASSERT_TRUE(AddServer("charlie", "10.0.0.3"));
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 3));
    SelectRow(page, 1);
    const unsigned int first = Table(page)->model()->index(0, 0).data(257).toUInt();
    OxelGUIToolkitSim::PushAction(
        [&](QDialog& dialog)
        {
            Child<QLineEdit>(dialog, "m_pLineEditDevName")->setText("bravo 2");
            // Another window takes the first server while this one edits; the rows below move up.
            ASSERT_TRUE(Servers()->DeleteStreamMediaServer(first));
            // Runs the event loop inside the open dialog, so that the rows have really moved
            // before the edit is confirmed.
            ASSERT_TRUE(WaitRows(page, 2));
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // Closes an error message, were one shown.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnModify")->click();
    // Of the two queued answers the dialog takes one; the other one left over shows that no error
    // message came up.
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 1);
    EXPECT_EQ(Logs(9), 1);
    EXPECT_THAT(ServerNames(), ElementsAre("bravo 2", "charlie"));
    EXPECT_FALSE(Servers()->FindStreamMediaServerByID(first));
}

TEST_F(SMSManageTest, ARefusedServerShowsTheErrorAndTheRefreshIconProbesAgain)
{
    SMSRef server = AddServer("Relay", "10.0.0.1");
    ASSERT_TRUE(server);
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 1));
    ASSERT_FALSE(server->EnabledAuthentication());
    QAbstractItemModel* proxy = Table(page)->model();
    // Role 441 is the warning flag, true as long as the server's authentication is not enabled.
    EXPECT_TRUE(proxy->index(0, 0).data(441).toBool());

    // The same address and port again; the operator closes the error message.
    OxelGUIToolkitSim::PushAction(One("Twin", "10.0.0.1", "554"));
    // The first answer confirms the dialog, the second closes the error message.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnAdd")->click();
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    std::vector<VistrelSim::Notice> errors;
    for (const auto& notice : VistrelSim::Notices())
    {
        // The refusal is recorded as LastError with its reason in detail. Notices() skips that
        // kind, so it is collected here.
        if (notice.kind == VistrelSim::NoticeKind::LastError)
        {
            errors.push_back(notice);
        }
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "create device failed!");
    EXPECT_FALSE(errors[0].detail.isEmpty());
    EXPECT_EQ(Logs(8), 0);

    // A click elsewhere probes nothing; the refresh cell does.
    auto* table = qobject_cast<OxelGUIToolkit::CTableView*>(Table(page));
    ASSERT_NE(table, nullptr);
    emit table->SignalClicked(proxy->index(0, 1), OxelGUIToolkit::DisplayRole);
    // A probe started by mistake would answer through the notifications. They are worked off
    // first, or the flag could still be set merely because the answer had not arrived.
    DrainNotifications();
    QCoreApplication::processEvents();
    EXPECT_TRUE(proxy->index(0, 0).data(441).toBool());
    emit table->SignalClicked(proxy->index(0, 2), OxelGUIToolkit::RightPixmapRole);
    ASSERT_TRUE(WaitFor([&] { return !proxy->index(0, 0).data(441).toBool(); }));
    EXPECT_TRUE(server->EnabledAuthentication());
}

TEST_F(SMSManageTest, RemoveAsksFirstAndTakesEverySelectedServerFromItsCameras)
{
    std::vector<unsigned int> ids;
    for (int i = 1; i <= 3; ++i)
    {
        SMSRef server = AddServer("s" + std::to_string(i), "10.0.0." + std::to_string(i));
        ASSERT_TRUE(server);
        ids.push_back(server->GetID());
    }
    GroupRef group = NewGroup("Gate");
    AddChannel("gate1", 1);
    CameraRef camera = Create(group, "gate1");
    ASSERT_TRUE(camera);
    // The third server is one of the two to be removed; its camera shows whether the reference to
    // it is cleared.
    ASSERT_TRUE(camera->SetSMSID(ids[2]));
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 3));
    QAbstractItemView* table = Table(page);
    SelectRow(page, 1);
    // Select without Clear adds row 2 to the row 1 chosen above; ClearAndSelect would leave row 2
    // alone.
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Child<QPushButton>(page, "m_pBtnDel")->click();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Are you sure you want to delete selected device?");
    EXPECT_EQ(Servers()->GetStreamMediaServerCount(), 3u);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Child<QPushButton>(page, "m_pBtnDel")->click();
    ASSERT_TRUE(WaitRows(page, 1));
    EXPECT_THAT(ServerNames(), ElementsAre("s1"));
    // One question covers the whole selection, but each removed server has its own log entry.
    EXPECT_EQ(Logs(10), 2);
    // The value of a camera without a server. Left alone, the camera would keep the ID of a server
    // that no longer exists.
    EXPECT_EQ(camera->GetSMSID(), 0xFFFFFFFFu);
    EXPECT_EQ(Child<QLabel>(page, "label")->text(), "Management device (1)");
    EXPECT_EQ(table->currentIndex().row(), 0);
}

TEST_F(SMSManageTest, WithoutTheServerRightOnlyConfigWorks)
{
    m_users.m_rights = {5};
    ASSERT_TRUE(AddServer("a", "10.0.0.1"));
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 1));
    // With a row selected, the disabled buttons below can be put down to the missing right and not
    // to an empty selection.
    SelectRow(page, 0);
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnAdd")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnModify")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnDel")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(page, "m_pBtnRemoteCfg")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(page, "m_pBtnRemoteCfg")->text(), "config");

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Child<QPushButton>(page, "m_pBtnRemoteCfg")->click();
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Stream Media Server Config");

    // A double click goes to Modify, which tells of the missing right and opens nothing.
    emit Table(page)->doubleClicked(Table(page)->model()->index(0, 0));
    // Still the one config dialog. A double click gets past the disabled button, so the handler
    // has to check the right itself.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 1u);
    EXPECT_THAT(Notices(), ElementsAre("No permission."));
}

TEST_F(SMSManageTest, TheIPColumnSortsAddressesAsNumbersAndTheSearchFilters)
{
    ASSERT_TRUE(AddServer("ten", "10.0.0.10"));
    ASSERT_TRUE(AddServer("nine", "10.0.0.9"));
    ASSERT_TRUE(AddServer("host", "relay.example"));
    CSMSManage page;
    ASSERT_TRUE(WaitRows(page, 3));
    QAbstractItemView* table = Table(page);
    auto* view = qobject_cast<QTreeView*>(table);
    ASSERT_NE(view, nullptr);
    emit view->header()->sectionClicked(1);
    // Set explicitly, so that the order is ascending whichever way the header click turned it.
    view->header()->setSortIndicator(1, Qt::AscendingOrder);
    QAbstractItemModel* proxy = table->model();
    EXPECT_EQ(proxy->index(0, 1).data().toString(), "10.0.0.9");
    EXPECT_EQ(proxy->index(1, 1).data().toString(), "10.0.0.10");
    EXPECT_EQ(proxy->index(2, 1).data().toString(), "relay.example");

    // Surrounding spaces and letter case do not count: " NIN " finds "nine" and drops "ten" and
    // "host".
    Child<QLineEdit>(page, "m_pLineEditSearch")->setText(" NIN ");
    ASSERT_EQ(proxy->rowCount(), 1);
    EXPECT_EQ(proxy->index(0, 0).data().toString(), "nine");
    Child<QLineEdit>(page, "m_pLineEditSearch")->clear();
    EXPECT_EQ(proxy->rowCount(), 3);
}

// ---- The add dialog's checks

struct DialogCase
{
    // Becomes part of the test's name, so it has to be unique and made of characters gtest allows
    // there, such as letters and digits.
    const char* name;
    bool range;
    QString nick;
    QString start;
    QString end;
    QString port;
    QString hint;  // empty: accepted
    QString endIP; // the end field afterwards
};

// gtest finds this through the namespace of DialogCase. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

class AddDialogChecks : public CSMSWorld, public ::testing::WithParamInterface<DialogCase>
{
};

// The dialog is not shown; OnAddDevice is called directly and result() tells the outcome. A new
// QDialog starts as Rejected, so a refusal leaves a value other than Accepted.
TEST_P(AddDialogChecks, RefuseAtTheFieldOrAccept)
{
    const DialogCase& c = GetParam();
    Tessel::tagDeviceLoginParam param;
    EXPECT_EQ(param.wPort, 8000);
    EXPECT_EQ(param.nAddMode, Tessel::AddModeNone);
    EXPECT_EQ(param.dwID, 0u);
    CAddStreamMediaServerDialog dialog(nullptr, false, Tessel::AddModeIPDomain, &param);
    // 554 although the record says 8000: for a new server the port field has its own default.
    EXPECT_EQ(Child<QLineEdit>(dialog, "m_pPortLEdit")->text(), "554");
    if (c.range)
    {
        Child<QRadioButton>(dialog, "m_pRadioBtnIPRegion")->click();
    }
    Child<QLineEdit>(dialog, "m_pLineEditDevName")->setText(c.nick);
    Child<QLineEdit>(dialog, "m_pIpLEdit")->setText(c.start);
    Child<QLineEdit>(dialog, "m_pEndIpLEdit")->setText(c.end);
    Child<QLineEdit>(dialog, "m_pPortLEdit")->setText(c.port);
    dialog.OnAddDevice();
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    if (c.hint.isEmpty())
    {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(tips.empty());
    }
    else
    {
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // Exactly one tip: the first check that fails ends the attempt.
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].text, c.hint);
    }
    if (c.range)
    {
        EXPECT_EQ(Child<QLineEdit>(dialog, "m_pEndIpLEdit")->text(), c.endIP);
        // Holds for refused ranges too: the mode follows the radio button, not the outcome.
        EXPECT_EQ(param.nAddMode, Tessel::AddModeIPRegion);
    }
}

// Each refused case breaks one rule, so its hint tells which check stopped it: CrossSection
// differs in the third part (2 against 3), EndSmaller runs from 9 back to 5, BadStart has three
// parts. An empty nick name is accepted for a range and refused for a single server. A malformed
// address is worded differently in the two modes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddDialogChecks,
    ::testing::Values(
        DialogCase{"CrossSection", true, "", "10.1.2.5", "10.1.3.9", "554", "The IP address can not cross section.",
                   "10.1.3.9"},
        DialogCase{"EndRewritten", true, "", "10.1.2.5", "10.1.2.7", "554", "", "10.1.2.7"},
        DialogCase{"EndSmaller", true, "", "10.1.2.9", "10.1.2.5", "554",
                   "the end ip can not smaller than the start ip.", "10.1.2.5"},
        DialogCase{"BadStart", true, "", "10.1.2", "10.1.2.5", "554", "IP Address is not correct.", "10.1.2.5"},
        DialogCase{"HostName", false, "Relay", "relay.example", "", "554", "IP Address not correct.", ""},
        DialogCase{"EmptyPort", false, "Relay", "10.0.0.1", "", "", "Port No. ranges from 1 to 65535.", ""},
        DialogCase{"EmptyName", false, "", "10.0.0.1", "", "554", "Nick name cannot be empty.", ""},
        DialogCase{"EmptyAddress", false, "Relay", "", "", "554", "Address cannot be empty.", ""},
        DialogCase{"One", false, "Relay", "10.0.0.1", "", "554", "", ""}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST_F(SMSManageTest, ModifyShowsTheRecordAndSpacesAroundTheSameAddressChangeNothing)
{
    Tessel::tagDeviceLoginParam param;
    param.strNickName = "Relay";
    param.strAddress = "10.0.0.1";
    param.wPort = 8554;
    param.nAddMode = Tessel::AddModeIPDomain;
    CAddStreamMediaServerDialog dialog(nullptr, true, Tessel::AddModeIPDomain, &param);
    EXPECT_EQ(Child<QLineEdit>(dialog, "m_pPortLEdit")->text(), "8554");
    // The record stands for one server, so it cannot be turned into a range.
    EXPECT_FALSE(Child<QRadioButton>(dialog, "m_pRadioBtnIPRegion")->isEnabled());
    Child<QLineEdit>(dialog, "m_pIpLEdit")->setText("  10.0.0.1 ");
    Child<QLineEdit>(dialog, "m_pLineEditDevName")->setText("Relay two");
    dialog.OnAddDevice();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The address is trimmed before it is compared, and a new nick name does not count as a change
    // of address or port.
    EXPECT_FALSE(dialog.IsModifyIpOrPort());
    EXPECT_EQ(param.strAddress, "10.0.0.1");
    EXPECT_EQ(param.strNickName, "Relay two");

    // The port alone is enough: going from 8554 to 8555 sets the flag on the second confirmation.
    Child<QLineEdit>(dialog, "m_pPortLEdit")->setText("8555");
    dialog.OnAddDevice();
    EXPECT_TRUE(dialog.IsModifyIpOrPort());
}
} // namespace
} // namespace tessel::test
