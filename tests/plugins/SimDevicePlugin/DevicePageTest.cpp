// The plug-in's device page: adding through the form logs in to the simulated device (refusals shown with the
// controller's texts for their codes), a success lists the device and imports it into its own group, and
// "Delete" takes its nodes away and logs it out. A device the test puts into the world is one the plug-in
// reaches: both see one simulated world.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Device/AbstractNorvDevice.h"
#include "logical/Device/AbstractNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Encrypt.h>
#include <Vistrel/NorvDeviceManagerPluginAPI.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include <gmock/gmock.h>

#include <algorithm>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

class DevicePage : public CSimSiteTest
{
protected:
    void SetUp() override
    {
        CSimSiteTest::SetUp();
        m_pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        Start();
        ASSERT_NE(Plugin()->GetManagerWidget(), nullptr);
        m_pPage = Plugin()->GetManagerWidget();
    }

    void TearDown() override
    {
        Stop();
        delete m_pController;
        CSimSiteTest::TearDown();
    }

    QPushButton* Button(const char* name) const { return m_pPage->GetPageWidget()->findChild<QPushButton*>(name); }

    // Fills the add form and confirms it; a refusal's message is confirmed too.
    void Add(const QString& address, const QString& user, const QString& password)
    {
        OxelGUIToolkitSim::PushAction(
            [=](QDialog& dialog)
            {
                dialog.findChild<QLineEdit*>("m_pAddressEdit")->setText(address);
                dialog.findChild<QSpinBox*>("m_pPortSpin")->setValue(8000);
                dialog.findChild<QLineEdit*>("m_pUserEdit")->setText(user);
                dialog.findChild<QLineEdit*>("m_pPasswordEdit")->setText(password);
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Button("m_pAddBtn")->click();
    }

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

    CPublicClientController* m_pController = nullptr;
    IPluginManagerWidget* m_pPage = nullptr;
};

TEST_F(DevicePage, ListsTheSeededDevicesWithoutCredentials)
{
    QAbstractItemModel* model = m_pPage->GetDeviceModel();
    ASSERT_EQ(model->rowCount(), 7);
    for (int row = 0; row < model->rowCount(); ++row)
    {
        for (int column = 0; column < model->columnCount(); ++column)
        {
            for (const std::string& password : SeedPasswords())
            {
                EXPECT_FALSE(model->index(row, column).data().toString().contains(QString::fromStdString(password)));
            }
        }
    }
    std::string guid;
    int code = 0;
    EXPECT_FALSE(m_pPage->GetSelectedDevice(guid, code));
    EXPECT_EQ(code, 1);
}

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
    EXPECT_EQ(messages.front().text,
              "Failed to add the device.\n" + m_pController->GetErrorInfoByCode(1, GetParam().code));
    EXPECT_EQ(Listed().size(), 7u);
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
    DaxoSim::AddDevice(device);
    QAbstractItemModelTester tester(m_pPage->GetDeviceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    Add("192.0.2.50", "tester", "Test.Only-50");
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).empty());
    EXPECT_THAT(Listed(), Contains("Test Camera"));
    ASSERT_THAT(GroupNames(), Contains("Test Camera"));
    EXPECT_THAT(NodeNames(), Contains("Test Camera/Porch_Test Camera"));
    EXPECT_THAT(NodeNames(), Contains("Test Camera/Bell_Test Camera"));
    EXPECT_EQ(ReadFile("EncodeDevice").find("Test.Only-50"), std::string::npos);

    auto* table = m_pPage->GetPageWidget()->findChild<QTableView*>("m_pTable");
    const auto listed = Listed();
    table->selectRow(static_cast<int>(std::find(listed.begin(), listed.end(), "Test Camera") - listed.begin()));
    std::string guid;
    int code = 0;
    ASSERT_TRUE(m_pPage->GetSelectedDevice(guid, code));
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(Manager()->GetDeviceStructByGUID(record, guid));
    const int loginId = record.iUserID;
    ASSERT_GE(loginId, 0);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Button("m_pDeleteBtn")->click();
    EXPECT_THAT(Listed(), Not(Contains("Test Camera")));
    EXPECT_THAT(NodeNames(), Not(Contains("Test Camera/Porch_Test Camera")));
    EXPECT_THAT(DaxoSim::OpenLogins(), Not(Contains(loginId)));
    EXPECT_FALSE(Manager()->GetDeviceStructByGUID(record, guid));
}
} // namespace
} // namespace tessel::test

namespace tessel::test
{
namespace
{
TEST_F(DevicePage, ShowsADeviceLoggedOutElsewhereAsOffline)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(devices.front().strDeviceGUID);
    ASSERT_NE(device, nullptr);
    CScopeGuard giveBack([device] { Manager()->DestroyDeviceCopy(device); });
    QAbstractItemModel* model = m_pPage->GetDeviceModel();
    const QModelIndex state = model->index(0, model->columnCount() - 1);
    EXPECT_EQ(state.data().toString(), "Online");

    ASSERT_TRUE(device->Logout());
    EXPECT_TRUE(WaitFor([&] { return model->index(0, model->columnCount() - 1).data().toString() == "Offline"; }));
}

// The storage device dialog's view: the device list limited to storage servers, filled when started and
// deleted when released.
TEST_F(DevicePage, TheStorageServerViewListsOnlyStorageServersOnceStarted)
{
    const std::vector<std::string> listed = Listed();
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
    QPointer<QWidget> widget = view->GetWidget();
    ASSERT_FALSE(widget.isNull());
    const QTableView* table = widget->findChild<QTableView*>("m_pTable");
    ASSERT_NE(table, nullptr);
    QAbstractItemModelTester tester(table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table->model()->rowCount(), 0);
    view->Start();
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Archive CVR");

    release.Undo();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(DevicePage, UnloadingThePluginWithdrawsItsAPI)
{
    EXPECT_NE(m_pController->GetNorvDeviceManagerPluginAPI(), nullptr);
    Stop();
    EXPECT_EQ(m_pController->GetNorvDeviceManagerPluginAPI(), nullptr);
}
} // namespace
} // namespace tessel::test
