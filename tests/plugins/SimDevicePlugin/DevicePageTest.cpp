// The plug-in's device page: adding through the form logs in to the simulated device (refusals shown with the
// controller's texts for their codes), a success lists the device and imports it into its own group, and
// "Delete" takes its nodes away and logs it out. A device the test puts into the world is one the plug-in
// reaches: both see one simulated world.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractChannel.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Quarro/SQLite3.h>
#include <Tamber/Encrypt.h>
#include <Tamber/FileUtil.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/NorvDeviceManagerPluginAPI.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>
#include <Zebo/Zebo.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <algorithm>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

// Gives each case a running plug-in with its page, and a controller that outlives it. The helpers
// drive the page through its real widgets, found by object name, while queued actions and answers
// stand in for the user in dialogs.
class DevicePage : public CSimSiteTest
{
protected:
    void SetUp() override
    {
        CSimSiteTest::SetUp();
        // The controller comes before Start() because the started plug-in's API is reached through
        // it, and UnloadingThePluginWithdrawsItsAPI relies on that link.
        m_pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pController->InitController(&m_system, nullptr, nullptr, nullptr);
        Start();
        // The page is checked here once, so the helpers below can use m_pPage without a null
        // check.
        ASSERT_NE(Plugin()->GetManagerWidget(), nullptr);
        m_pPage = Plugin()->GetManagerWidget();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the plug-in stops while the controller still exists, and only then
        // is the controller shut down and deleted. A case may have called Stop() itself, so this
        // can be the second call.
        Stop();
        m_pController->UninitController();
        delete m_pController;
        CSimSiteTest::TearDown();
    }

    // findChild() gives null for an unknown name and the callers use the result unchecked, so a
    // button renamed in the form has to be renamed in these tests as well.
    QPushButton* Button(const char* name) const { return m_pPage->GetPageWidget()->findChild<QPushButton*>(name); }

    // Fills the add form and confirms it; a refusal's message is confirmed too.
    void Add(const QString& address, const QString& user, const QString& password)
    {
        // Everything the user would do is queued before the click, because the click runs the form
        // to its end. The lambda copies the strings, so it does not depend on the caller's
        // arguments.
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                dialog.findChild<QLineEdit*>("m_pAddressEdit")->setText(address);
                dialog.findChild<QSpinBox*>("m_pPortSpin")->setValue(8000);
                dialog.findChild<QLineEdit*>("m_pUserEdit")->setText(user);
                dialog.findChild<QLineEdit*>("m_pPasswordEdit")->setText(password);
            });
        // The first answer confirms the form, the second a refusal's message. After a success no
        // message takes the second one, so it may still be waiting for the next dialog; cases that
        // go on to modify a device call Reset() first.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Button("m_pAddBtn")->click();
    }

    QTableView* Table() const { return m_pPage->GetPageWidget()->findChild<QTableView*>("m_pTable"); }

    // Selects the row of the device in the table as it is shown (sorted).
    bool SelectListed(const QString& name) const
    {
        // This is the model the table shows, whose row order follows the sorting. Its row numbers
        // must not be mixed with those of GetDeviceModel(), which Listed() and the tree use.
        QAbstractItemModel* shown = Table()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
        {
            if (shown->index(row, 0).data().toString() == name)
            {
                Table()->selectRow(row);
                return true;
            }
        }
        return false;
    }

    // Names come in the order of the page's own model, not as sorted in the table, so compare them
    // as a set or with another result of this method.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        QAbstractItemModel* model = m_pPage->GetDeviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            names.push_back(model->index(row, 0).data().toString().toStdString());
        }
        return names;
    }

    // The administrator who manages the devices; a case takes rights away.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    // Keeps a pointer to m_users, which therefore has to be declared first so that it is destroyed
    // last. A case changes the rights through m_users and the controller sees them through this
    // object.
    CUsersSystemManager m_system{&m_users};
    // Created in SetUp and deleted by hand in TearDown; no smart pointer owns it.
    CPublicClientController* m_pController = nullptr;
    // Not deleted here, as it comes from the plug-in. After a Stop() and Start() within a case it
    // has to be fetched again.
    IPluginManagerWidget* m_pPage = nullptr;
};

TEST_F(DevicePage, ListsTheSeededDevicesWithoutCredentials)
{
    QAbstractItemModel* model = m_pPage->GetDeviceModel();
    ASSERT_EQ(model->rowCount(), static_cast<int>(kSiteDevices));
    for (int row = 0; row < model->rowCount(); ++row)
    {
        for (int column = 0; column < model->columnCount(); ++column)
        {
            // Every cell is held against every seeded password, so a column added later is covered
            // without a change here.
            for (const std::string& password : SeedPasswords())
            {
                EXPECT_FALSE(model->index(row, column).data().toString().contains(QString::fromStdString(password)));
            }
        }
    }
    std::string guid;
    int code = 0;
    // Nothing has been selected yet: the call fails and reports code 1 through its second
    // argument.
    EXPECT_FALSE(m_pPage->GetSelectedDevice(guid, code));
    EXPECT_EQ(code, 1);
}

// One refused login: what is typed and the code expected for it. The user name is the same in each
// case, so the wrong password expects code 2 and the unanswered address code 7.
struct Refusal
{
    const char* address;
    const char* password;
    int code;
};

class DevicePageRefusal : public DevicePage, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(DevicePageRefusal, ShowsTheFailureWithTheControllersTextAndAddsNothing)
{
    Add(GetParam().address, "admin", GetParam().password);

    const auto messages = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    // The text is built from the controller's own answer for the code, so the case checks that the
    // page passes the right code on and does not depend on the wording.
    EXPECT_EQ(messages.front().text,
              "Failed to add the device.\n" + m_pController->GetErrorInfoByCode(1, GetParam().code));
    EXPECT_EQ(Listed().size(), kSiteDevices);
    // The group count shows that a refused login does not leave an empty group behind.
    EXPECT_EQ(Groups().size(), kSiteGroups);
}

// A wrong password at the spare camera, and an address where no device answers.
INSTANTIATE_TEST_SUITE_P(Codes, DevicePageRefusal,
                         ::testing::Values(Refusal{"192.0.2.23", "not-its-password", 2},
                                           Refusal{"192.0.2.99", "Demo.Spare-2031", 7}));

TEST_F(DevicePage, AddsADeviceOfTheTestsWorldAndDeletesIt)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.name = "Test Camera";
    device.address = "192.0.2.50";
    device.userName = "tester";
    device.password = "Test.Only-50";
    device.serialNumber = "SIMTEST0050";
    DaxoSim::Channel porch;
    porch.number = 1;
    porch.name = "Porch";
    device.channels.push_back(porch);
    device.alarmInputs.push_back({1, "Bell"});
    // The device must be in the simulated world before the form is confirmed, since confirming
    // logs in to it.
    DaxoSim::AddDevice(device);
    // Checks the model's signals and indexes on every change and aborts on the first violation. It
    // lives through both the add and the delete, so inserting and removing rows are both covered.
    QAbstractItemModelTester tester(m_pPage->GetDeviceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    Add("192.0.2.50", "tester", "Test.Only-50");
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).empty());
    EXPECT_THAT(Listed(), Contains("Test Camera"));
    ASSERT_THAT(GroupNames(), Contains("Test Camera"));
    // A node is expected as group, slash, element, underscore, device: channel "Porch" of "Test
    // Camera" in the group "Test Camera" gives "Test Camera/Porch_Test Camera". The alarm input
    // "Bell" follows the same pattern.
    EXPECT_THAT(NodeNames(), Contains("Test Camera/Porch_Test Camera"));
    EXPECT_THAT(NodeNames(), Contains("Test Camera/Bell_Test Camera"));
    // Searches the raw bytes of the store file, so the password would be found in plain text in
    // whatever table it was written.
    EXPECT_EQ(ReadFile("EncodeDevice").find("Test.Only-50"), std::string::npos);

    ASSERT_TRUE(SelectListed("Test Camera"));
    std::string guid;
    int code = 0;
    ASSERT_TRUE(m_pPage->GetSelectedDevice(guid, code));
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(record, guid));
    // Kept now, because after the delete the record can no longer be fetched and the login could
    // not be looked up among the open ones.
    const int loginId = record.iUserID;
    ASSERT_GE(loginId, 0);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Button("m_pDeleteBtn")->click();
    EXPECT_THAT(Listed(), Not(Contains("Test Camera")));
    EXPECT_THAT(NodeNames(), Not(Contains("Test Camera/Porch_Test Camera")));
    EXPECT_THAT(DaxoSim::OpenLogins(), Not(Contains(loginId)));
    EXPECT_FALSE(Manager()->GetDeviceStructByGUID(record, guid));
}

// The rows the plug-in's store keeps for the client under a device's GUID and its elements'.
int KeptRowsOf(const std::string& guid)
{
    Quarro::CSQLite3Conn store;
    // Opens the plug-in's store from the executable's directory over a connection of its own and
    // only reads from it.
    store.Open(Tamber::FileUtil::GetCurExeDirUtf8() + "EncodeDevice", true, "");
    int rows = 0;
    for (const char* table : {"SimEventAction", "SimZoneAction", "SimLinkedCode"})
    {
        Quarro::CSQLite3Recordset count;
        // Compares as many leading characters of Owner as the GUID has, so rows owned by the
        // device and rows owned by its elements, whose keys begin with that GUID, both count.
        // Unlike LIKE, substr() gives no character of the GUID a special meaning.
        store.Execute(std::string("SELECT COUNT(*) FROM ") + table + " WHERE substr(Owner, 1, ?) = ?",
                      {static_cast<int>(guid.size()), guid}, count);
        rows += count.GetInt(0);
    }
    Quarro::CSQLite3Recordset documents;
    // Documents are kept for the device as a whole, so here the GUID has to match exactly.
    store.Execute("SELECT COUNT(*) FROM SimHostDocument WHERE Host = ?", {guid}, documents);
    return rows + documents.GetInt(0);
}

// Added again, a device comes under a new GUID: nothing it kept for the client stays behind in the store.
TEST_F(DevicePage, ADeletedDeviceLeavesNothingOfWhatItKeptForTheClient)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    std::string dome;
    std::string controller;
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        // Each line keeps what was found before unless this device has the wanted name, so a name
        // that is not listed leaves its string empty and the check after the loop stops the case.
        dome = device.strDeviceName == "Square Dome" ? device.strDeviceGUID : dome;
        controller = device.strDeviceName == "ACS Controller 1" ? device.strDeviceGUID : controller;
    }
    ASSERT_FALSE(dome.empty() || controller.empty());
    std::vector<IAbstractChannel*> channels;
    // The copies handed out here are given back one by one with DestroyChannelCopy(), and the door
    // copies below with DestroyDoorCopy().
    ASSERT_TRUE(Manager()->CreateChannelCopys(channels, dome));
    ASSERT_FALSE(channels.empty());
    TriggerActionStruct action;
    action.TriggerVideo = true;
    // Stores one row for the dome, which the exact count of 1 further down expects.
    EXPECT_TRUE(channels.front()->SetEvent(Event::EventType(3), action));
    for (IAbstractChannel* channel : channels)
    {
        Manager()->DestroyChannelCopy(channel);
    }
    std::vector<IAbstractACSDoor*> doors;
    ASSERT_TRUE(Manager()->CreateDoorCopys(doors, controller, 0));
    ASSERT_FALSE(doors.empty());
    EXPECT_TRUE(doors.front()->SetLinkedEventTypes({1501}, true));
    for (IAbstractACSDoor* door : doors)
    {
        Manager()->DestroyDoorCopy(door);
    }
    // Zeroed first, because std::copy() writes no terminator: the zero after the last copied
    // character ends the GUID. The GUID has to be shorter than szDevice for that.
    Zebo::struZeboDevTarget target{};
    std::copy(controller.begin(), controller.end(), target.szDevice);
    ASSERT_EQ(Zebo::Zebo_SetDevConfig(target, "<table><params configCmd=\"4012\"/><data>"
                                              "<devparam cfgKey=\"id\" cfgValue=\"9\"/></data></table>"),
              0);
    // Shows that there is something to lose. Without rows before the delete, the zero counts at
    // the end would prove nothing.
    ASSERT_EQ(KeptRowsOf(dome), 1);
    ASSERT_GT(KeptRowsOf(controller), 1) << "its linked code and its rules";

    for (const char* name : {"Square Dome", "ACS Controller 1"})
    {
        // Selected anew in each round, since the delete before it took a row out of the table.
        ASSERT_TRUE(SelectListed(QString::fromLatin1(name))) << name;
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Button("m_pDeleteBtn")->click();
        EXPECT_THAT(Listed(), Not(Contains(name)));
    }
    // The GUIDs were copied before the delete and still find any leftover rows, although the
    // devices themselves are gone.
    EXPECT_EQ(KeptRowsOf(dome), 0);
    EXPECT_EQ(KeptRowsOf(controller), 0);
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
// An operator without the right to manage the devices finds the page's actions disabled when it is shown; an
// action that runs all the same (a button enabled meanwhile, a double click on a row) is refused with the
// no-right notice, opens no form and asks nothing, and the devices stay as they were.
TEST_F(DevicePage, WithoutTheDeviceManagementRightNothingIsAddedModifiedOrDeleted)
{
    // Refused before show(), because the page sets the state of its buttons when it is shown.
    m_users.Refuse(300);
    // Drops earlier notices, as the refusals are counted exactly at the end.
    VistrelSim::Reset();
    QWidget* page = m_pPage->GetPageWidget();
    page->show();
    CScopeGuard hide([page] { page->hide(); });
    const std::vector<std::string> before = Listed();
    ASSERT_FALSE(before.empty());
    // With a row selected, "Modify" and "Delete" can be disabled only for the missing right and
    // not for want of a device.
    ASSERT_TRUE(SelectListed(QString::fromStdString(before.front())));
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pDeleteBtn"})
    {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Button("m_pRefreshBtn")->isEnabled());

    // If a form or a question did open, it would be confirmed rather than left waiting, and the
    // checks below would see both the window and the changed list.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    // The standing answer would otherwise still hold for whatever runs next, also when an ASSERT_
    // ends the case early.
    CScopeGuard answers([] { OxelGUIToolkitSim::Reset(); });
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pDeleteBtn"})
    {
        // click() does nothing on a disabled button, so it is enabled by force to reach the check
        // inside the action itself.
        Button(name)->setEnabled(true);
        Button(name)->click();
    }
    const QModelIndex row = Table()->selectionModel()->selectedRows().value(0);
    ASSERT_TRUE(row.isValid());
    // The signal is sent directly, which reaches the row action without passing any button.
    emit Table()->doubleClicked(row);

    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty()) << "no form opens";
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty()) << "no delete question";
    EXPECT_EQ(Listed(), before);
    int refusals = 0;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        refusals += notice.text == Vistrel::CInformationMgr::NoPermissionText() ? 1 : 0;
    }
    // Three button clicks and one double click make four notices. Fewer would mean that an action
    // was dropped silently.
    EXPECT_EQ(refusals, 4) << "each action tells the operator";

    m_users.m_refused.clear();
    // Giving the right back does not change the buttons by itself; the page reads it again on
    // Refresh().
    m_pPage->Refresh();
    ASSERT_TRUE(SelectListed(QString::fromStdString(before.front())));
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pDeleteBtn"})
    {
        EXPECT_TRUE(Button(name)->isEnabled()) << name << " with the right again";
    }
}

TEST_F(DevicePage, ShowsADeviceLoggedOutElsewhereAsOffline)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(devices.front().strDeviceGUID);
    ASSERT_NE(device, nullptr);
    CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    QAbstractItemModel* model = m_pPage->GetDeviceModel();
    // The state is in the last column. Row 0 is taken to be the device of the first record, so the
    // manager and the model must list devices in the same order.
    const QModelIndex state = model->index(0, model->columnCount() - 1);
    EXPECT_EQ(state.data().toString(), "Online");

    ASSERT_TRUE(device->Logout());
    // The logout happens on a copy outside the page, which learns of it later, so the state is
    // polled. The index is made anew each time because the model may have changed its rows in
    // between.
    EXPECT_TRUE(WaitFor([&] { return model->index(0, model->columnCount() - 1).data().toString() == "Offline"; }));
}

// The storage device dialog's view: the device list limited to storage servers, filled when started and
// deleted when released.
TEST_F(DevicePage, TheStorageServerViewListsOnlyStorageServersOnceStarted)
{
    const std::vector<std::string> listed = Listed();
    // The storage server is added only if it is not listed already, since adding it twice would be
    // refused.
    if (std::find(listed.begin(), listed.end(), "Archive CVR") == listed.end())
    {
        Add("192.0.2.31", "admin", "Demo.Archive-2031");
    }
    ASSERT_THAT(Listed(), Contains("Archive CVR"));

    Vistrel::INorvDeviceManagerPluginAPI* api = m_pController->GetNorvDeviceManagerPluginAPI();
    ASSERT_NE(api, nullptr);
    Vistrel::IDeviceManageView* view = api->CreateDeviceManageView(QList<int>{2}, 1);
    ASSERT_NE(view, nullptr);
    CScopeGuard release([&] { api->ReleaseDeviceManageView(view); });
    // Becomes null when the widget is destroyed, which is how the last line sees that the release
    // deleted it.
    QPointer<QWidget> widget = view->GetWidget();
    ASSERT_FALSE(widget.isNull());
    const QTableView* table = widget->findChild<QTableView*>("m_pTable");
    ASSERT_NE(table, nullptr);
    QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Creating the view does not fill it; rows appear only with Start(), and then just the one
    // storage server.
    EXPECT_EQ(table->model()->rowCount(), 0);
    view->Start();
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Archive CVR");

    // Runs the release at once instead of at the end of the scope, so that its effect can be
    // checked here.
    release.Undo();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(DevicePage, UnloadingThePluginWithdrawsItsAPI)
{
    EXPECT_NE(m_pController->GetNorvDeviceManagerPluginAPI(), nullptr);
    // Stopped in the middle of the case while the controller is still alive, so the controller can
    // be asked whether it has let go of the API.
    Stop();
    EXPECT_EQ(m_pController->GetNorvDeviceManagerPluginAPI(), nullptr);
}
} // namespace
} // namespace tessel::test

// Modifying a device, the checks of the form, sorting and the questions that name the device.
namespace tessel::test
{
namespace
{
using ::testing::ElementsAreArray;

// What is typed into the form, or what it should show. An empty password stands for leaving the
// stored one as it is.
struct Fields
{
    QString name;
    QString address;
    int port = 8000;
    QString user;
    QString password;
};

class DeviceModify : public DevicePage
{
protected:
    // Opens the form of the selected device, checks what it shows of the device, fills it and confirms; a
    // refusal's message is confirmed too.
    void Modify(const Fields& fields, const Fields* shown = nullptr)
    {
        // The lambda copies the field values, but of "shown" only the pointer, so that object has
        // to live until the click has returned. The callers keep it as a local variable.
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                auto* name = dialog.findChild<QLineEdit*>("m_pNameEdit");
                auto* address = dialog.findChild<QLineEdit*>("m_pAddressEdit");
                auto* port = dialog.findChild<QSpinBox*>("m_pPortSpin");
                auto* user = dialog.findChild<QLineEdit*>("m_pUserEdit");
                auto* password = dialog.findChild<QLineEdit*>("m_pPasswordEdit");
                // Compared before the fields are overwritten below; afterwards the form would only
                // show the test's own input.
                if (shown != nullptr)
                {
                    EXPECT_EQ(name->text(), shown->name);
                    EXPECT_EQ(address->text(), shown->address);
                    EXPECT_EQ(port->value(), shown->port);
                    EXPECT_EQ(user->text(), shown->user);
                    EXPECT_TRUE(password->text().isEmpty()) << "the stored password is never shown";
                }
                name->setText(fields.name);
                address->setText(fields.address);
                port->setValue(fields.port);
                user->setText(fields.user);
                password->setText(fields.password);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Button("m_pModifyBtn")->click();
    }

    // Reads the manager's record, not the page, and gives the first one with that name. If there
    // is none, the result is a default record, whose GUID is empty. This overload would hide the
    // one without arguments, so the using declaration after it brings that back.
    AbstractNorvDeviceStruct Listed(const std::string& name) const
    {
        std::vector<AbstractNorvDeviceStruct> devices;
        Manager()->GetDeviceStructs(devices);
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strDeviceName == name)
            {
                return device;
            }
        }
        return AbstractNorvDeviceStruct();
    }
    using DevicePage::Listed;

    // Gives every notice since the last VistrelSim::Reset(). A case that checks twice for the same
    // text has to reset in between.
    std::vector<QString> NoticeTexts() const
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }

    // Name, user, serial number and channel are fixed and only address, port and password vary, so
    // two calls describe the same camera before and after a move.
    static DaxoSim::Device TestCamera(const std::string& address, unsigned short port, const std::string& password)
    {
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.name = "Test Camera";
        device.address = address;
        device.port = port;
        device.userName = "tester";
        device.password = password;
        device.serialNumber = "SIMTEST0050";
        DaxoSim::Channel porch;
        porch.number = 1;
        porch.name = "Porch";
        device.channels.push_back(porch);
        return device;
    }
};

TEST_F(DeviceModify, TheNewValuesAreUsedAtOnceAndAtTheNextStartAndTheGroupAndChannelsStay)
{
    DaxoSim::AddDevice(TestCamera("192.0.2.50", 8000, "Test.Only-50"));
    Add("192.0.2.50", "tester", "Test.Only-50");
    // Taken before the change: the GUID must stay the same, and the login id must be closed
    // afterwards.
    const AbstractNorvDeviceStruct before = Listed("Test Camera");
    ASSERT_FALSE(before.strDeviceGUID.empty());
    std::vector<AbstractChannelStruct> channelsBefore;
    ASSERT_TRUE(Manager()->GetChannelStructsByDeviceGUID(channelsBefore, before.strDeviceGUID));
    ASSERT_EQ(channelsBefore.size(), 1u);
    // The camera moved to another address and port and has a new password.
    ASSERT_TRUE(DaxoSim::RemoveDevice("192.0.2.50", 8000));
    DaxoSim::AddDevice(TestCamera("192.0.2.51", 8001, "Test.New-51"));
    // Clears the answer that the successful Add() may have left in the queue, and the windows
    // shown so far.
    OxelGUIToolkitSim::Reset();

    ASSERT_TRUE(SelectListed("Test Camera"));
    const Fields shown{"Test Camera", "192.0.2.50", 8000, "tester", QString()};
    Modify({"Porch Camera", "192.0.2.51", 8001, "tester", "Test.New-51"}, &shown);

    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).empty());
    EXPECT_THAT(Listed(), Contains("Porch Camera"));
    EXPECT_THAT(Listed(), Not(Contains("Test Camera")));
    AbstractNorvDeviceStruct after;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(after, before.strDeviceGUID));
    EXPECT_EQ(after.strDeviceName, "Porch Camera");
    EXPECT_EQ(after.strIPAddress, "192.0.2.51");
    EXPECT_EQ(after.usPort, 8001);
    EXPECT_GE(after.iUserID, 0) << "logged in with the new values";
    EXPECT_TRUE(DaxoSim::IsArmed(after.iUserID));
    EXPECT_THAT(DaxoSim::OpenLogins(), Not(Contains(before.iUserID)));
    std::vector<AbstractChannelStruct> channelsAfter;
    ASSERT_TRUE(Manager()->GetChannelStructsByDeviceGUID(channelsAfter, before.strDeviceGUID));
    ASSERT_EQ(channelsAfter.size(), 1u);
    // The channel keeps its GUID although the device was logged in anew, so whatever refers to the
    // channel by that GUID still finds it.
    EXPECT_EQ(channelsAfter.front().strChannelGUID, channelsBefore.front().strChannelGUID);
    EXPECT_THAT(NodeNames(), Contains("Test Camera/Porch_Test Camera")) << "the group and its nodes stay";
    EXPECT_THAT(NoticeTexts(), Contains(QString("The device was modified.")));
    EXPECT_EQ(ReadFile("EncodeDevice").find("Test.New-51"), std::string::npos);

    // The next start logs in with what was stored.
    Stop();
    // The camera has to be in the simulated world before Start(), because the stored devices are
    // logged in during the start.
    DaxoSim::AddDevice(TestCamera("192.0.2.51", 8001, "Test.New-51"));
    Start(false);
    AbstractNorvDeviceStruct restarted;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(restarted, before.strDeviceGUID));
    EXPECT_EQ(restarted.strDeviceName, "Porch Camera");
    EXPECT_EQ(restarted.strIPAddress, "192.0.2.51");
    EXPECT_GE(restarted.iUserID, 0);
    // The old page went with the stopped plug-in, so the helpers need the one of the new start.
    m_pPage = Plugin()->GetManagerWidget();
}

TEST_F(DeviceModify, AnEmptyPasswordKeepsTheStoredOneAndADoubleClickOpensTheForm)
{
    const AbstractNorvDeviceStruct before = Listed("Yard DVR");
    ASSERT_TRUE(SelectListed("Yard DVR"));
    // Only the name differs from the stored values, and the empty password field must not replace
    // the stored password.
    Modify({"Yard Recorder", "192.0.2.12", 8000, "admin", QString()});
    AbstractNorvDeviceStruct after;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(after, before.strDeviceGUID));
    EXPECT_EQ(after.strDeviceName, "Yard Recorder");
    EXPECT_GE(after.iUserID, 0) << "the stored password still logs in";

    // Forgets the form opened by Modify(), so the double click below must account for the single
    // dialog that is counted.
    OxelGUIToolkitSim::Reset();
    ASSERT_TRUE(SelectListed("Yard Recorder"));
    // Cancelled, since only the opening of the form matters here.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    emit Table()->doubleClicked(Table()->selectionModel()->selectedRows().front());
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().title, "Modify Device");
}

// One refused change. The reason is the literal text expected after the first line of the message,
// so a change of the wording has to be made here too.
struct ModifyRefusal
{
    const char* address;
    const char* password;
    const char* reason;
};

class DeviceModifyRefusal : public DeviceModify, public ::testing::WithParamInterface<ModifyRefusal>
{
};

TEST_P(DeviceModifyRefusal, KeepsTheOldValuesAndTheLoginAndSaysWhy)
{
    const AbstractNorvDeviceStruct before = Listed("Yard DVR");
    ASSERT_GE(before.iUserID, 0);
    const std::size_t logins = DaxoSim::OpenLogins().size();
    ASSERT_TRUE(SelectListed("Yard DVR"));
    // The name is changed together with the bad value, so the checks below would notice if only
    // part of the change had been taken back.
    Modify({"Yard Renamed", GetParam().address, 8000, "admin", GetParam().password});

    const auto messages = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, QString("Failed to modify the device.\n") + GetParam().reason);
    AbstractNorvDeviceStruct after;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(after, before.strDeviceGUID));
    EXPECT_EQ(after.strDeviceName, "Yard DVR");
    EXPECT_EQ(after.strIPAddress, before.strIPAddress);
    // The same id, and not just a valid one, shows that the device was never logged out during the
    // failed attempt.
    EXPECT_EQ(after.iUserID, before.iUserID) << "the old login stays";
    EXPECT_TRUE(DaxoSim::IsArmed(before.iUserID));
    EXPECT_EQ(DaxoSim::OpenLogins().size(), logins) << "the refused login left nothing open";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, DeviceModifyRefusal,
    ::testing::Values(ModifyRefusal{"192.0.2.12", "not-its-password", "Incorrect user name or password."},
                      ModifyRefusal{"192.0.2.99", "Demo.Yard-2031", "Connecting to the device failed."}));

struct AddressCase
{
    const char* address;
    bool valid;
};

class DeviceAddressCheck : public DeviceModify, public ::testing::WithParamInterface<AddressCase>
{
};

// A wrong address is named before any connection; a right one that no device answers fails at the connection.
TEST_P(DeviceAddressCheck, NamesAWrongAddressBeforeConnecting)
{
    Add(GetParam().address, "admin", "any-password");
    // The emptiness check has to come first, as back() on an empty vector is undefined.
    const bool named = !NoticeTexts().empty() && NoticeTexts().back().startsWith("The IP address is not valid");
    EXPECT_EQ(named, !GetParam().valid) << GetParam().address;
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).size(), GetParam().valid ? 1u : 0u);
    EXPECT_EQ(Listed().size(), kSiteDevices);
}

// The wrong ones include a number above 255, too few or too many parts, a leading hyphen, an empty
// label, an underscore and a second "::". "1.2.3" shows that digits and dots alone do not pass as
// a host name, while the single word "archive" does.
INSTANTIATE_TEST_SUITE_P(Addresses, DeviceAddressCheck,
                         ::testing::Values(AddressCase{"300.1.2.3abc", false}, AddressCase{"256.1.1.1", false},
                                           AddressCase{"1.2.3", false}, AddressCase{"192.0.2.1.5", false},
                                           AddressCase{"-nvr.site", false}, AddressCase{"nvr..site", false},
                                           AddressCase{"nvr_1.site", false}, AddressCase{"fe80::1::2", false},
                                           AddressCase{"192.0.2.98", true}, AddressCase{"2001:db8::7", true},
                                           AddressCase{"nvr-1.example.org", true}, AddressCase{"archive", true}));

TEST_F(DeviceModify, ADeviceAlreadyListedIsRefusedOnAddAndOnModify)
{
    // This address belongs to the listed "Yard DVR". The refusal comes as a notice and not as a
    // failed login, so there is no message to confirm.
    Add("192.0.2.12", "admin", "Demo.Yard-2031");
    EXPECT_THAT(NoticeTexts(), Contains(QString("The device has been added.")));
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).empty());
    EXPECT_EQ(Listed().size(), kSiteDevices);

    // The same text is expected again below and would otherwise be found in the notice from the
    // add.
    VistrelSim::Reset();
    const AbstractNorvDeviceStruct yard = Listed("Yard DVR");
    ASSERT_TRUE(SelectListed("Yard DVR"));
    // Moves the device to the address of another listed one, which must be refused just like
    // adding it twice.
    Modify({"Yard DVR", "192.0.2.11", 8000, "admin", QString()});
    EXPECT_THAT(NoticeTexts(), Contains(QString("The device has been added.")));
    AbstractNorvDeviceStruct after;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(after, yard.strDeviceGUID));
    EXPECT_EQ(after.strIPAddress, "192.0.2.12");
}

TEST_F(DeviceModify, TheListSortsByEachColumnAndTheFormShowsHints)
{
    QTableView* table = Table();
    // Reads the table's own model each time it is called, so it gives the values in the order
    // currently shown.
    const auto column = [table](int number)
    {
        std::vector<QString> values;
        for (int row = 0; row < table->model()->rowCount(); ++row)
        {
            values.push_back(table->model()->index(row, number).data().toString());
        }
        return values;
    };
    std::vector<QString> names = column(0);
    ASSERT_EQ(names.size(), kSiteDevices);
    std::vector<QString> sorted = names;
    // The expected order ignores case, so "archive" and "Archive" would sort together and not
    // capitals first.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    EXPECT_THAT(names, ElementsAreArray(sorted)) << "by name at first";
    // Setting the indicator sorts as a click on the header would, without needing a position to
    // click at.
    table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    std::vector<QString> addresses = column(1);
    EXPECT_EQ(addresses.front(), "192.0.2.51");
    EXPECT_EQ(addresses.back(), "192.0.2.11");

    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            auto* address = dialog.findChild<QLineEdit*>("m_pAddressEdit");
            EXPECT_TRUE(address->text().isEmpty()) << "a hint, not a value";
            EXPECT_FALSE(address->placeholderText().isEmpty());
        });
    Button("m_pAddBtn")->click();
}

TEST_F(DeviceModify, TheDeleteQuestionNamesTheDeviceAndATreeEntrySelectsIt)
{
    ASSERT_TRUE(SelectListed("Square Dome"));
    // Cancelled, so the question can be read from the record while the device has to stay in the
    // list.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Button("m_pDeleteBtn")->click();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().text, "Delete the device \"Square Dome\"?");
    EXPECT_THAT(Listed(), Contains("Square Dome"));

    // The device-type tree shows the page's model and refreshes the page when an entry is chosen.
    QTreeView tree;
    // The tree works on the page's own model, so a row found there need not have the same number
    // in the sorted table.
    tree.setModel(m_pPage->GetDeviceModel());
    tree.show();
    tree.activateWindow();
    tree.setFocus();
    // The focus may arrive only after some events, and the choice in the tree below is made with
    // the focus already there.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == &tree; }));
    QAbstractItemModel* model = m_pPage->GetDeviceModel();
    int row = 0;
    // Ends at rowCount() when the device is missing, which the check after the loop turns into a
    // failure before the index is used.
    while (row < model->rowCount() && model->index(row, 0).data().toString() != "Archive CVR")
    {
        ++row;
    }
    ASSERT_LT(row, model->rowCount());
    EXPECT_THAT(model->index(row, 0).data(Qt::ToolTipRole).toString().toStdString(),
                ::testing::StartsWith("Device Archive CVR at 192.0.2.31:8000"));
    tree.setCurrentIndex(model->index(row, 0));
    // Choosing the entry alone is not enough here: the table's selection is checked after
    // Refresh(), which takes over the tree's current entry.
    m_pPage->Refresh();
    const QModelIndexList selected = Table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    // Compared by name and not by row number, because the two models may order the devices
    // differently.
    EXPECT_EQ(selected.front().data().toString(), "Archive CVR");
}
} // namespace
} // namespace tessel::test
