// The demo site's cloud part through the plug-in host: the registered cloud manager with the site's device,
// channel and allowed count, the cloud camera imported into a group of its own and attached again at a
// restart, and its stream key checked against the key the simulated cloud service holds.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/IQueltCamera.h"
#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Entity/QueltCamera.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractQuelt.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Plugin/IGroupManager.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <QueltOpenSDKComm/Sim.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

// A camera node is named after its channel and its device, joined by an underscore: channel
// "Garden" of device "Garden Cloud Camera" gives this name. NodeNames() puts the group in front
// with a slash.
constexpr const char* kCloudCamera = "Garden_Garden Cloud Camera";

// Adds the stream key, read out of the site file, to the site fixture, so the cases follow the
// file and hold no key of their own.
class CloudSite : public CSimSiteTest
{
protected:
    // The key the site file gives the cloud device.
    std::string SiteStreamKey() const
    {
        const QString site = QString::fromStdString(ReadFile("SimSite.xml"));
        // Takes the first StreamKey attribute in the file, letters and digits only. The backslash
        // before the last quote keeps the raw string from ending at the group's closing bracket;
        // the expression itself reads it as a plain quote.
        const QRegularExpressionMatch match = QRegularExpression(R"(StreamKey="([0-9A-Za-z]+)\")").match(site);
        // Empty when nothing matched. An empty text is found in every string, so the searches for
        // a leaked key would then fail, not pass unnoticed.
        return match.hasMatch() ? match.captured(1).toStdString() : std::string();
    }
};

// The cloud device is an object of the plug-in, on guard from the start; taking it off guard and back is told
// through the device's reports, which the UI data controller's model passes on.
TEST_F(CloudSite, TheCloudDeviceIsOnGuardAndItsArmingIsReportedThroughTheControllersModel)
{
    Start();
    IAbstractQueltManager* cloud = QueltManager();
    ASSERT_NE(cloud, nullptr);
    std::vector<AbstractQueltStruct> devices;
    ASSERT_TRUE(cloud->GetQueltStructs(devices));
    ASSERT_EQ(devices.size(), 1u);
    const unsigned int id = devices.front().uiDeviceID;
    // The site has one cloud device, so an ID 1000 above its own belongs to none, and the manager
    // answers null.
    EXPECT_EQ(cloud->CreateDeviceCopy(id + 1000), nullptr);

    // Held by pointer because the case destroys the model before its end.
    auto model = std::make_unique<Vistrel::CIQueltAccountMgrModel>(cloud);
    // A cast of null gives null, so the one assertion below covers both an unknown ID and an
    // object of another type.
    auto* device = dynamic_cast<IAbstractQuelt*>(model->FindDeviceByDeviceID(id));
    ASSERT_NE(device, nullptr);
    AbstractNorvDeviceStruct record;
    ASSERT_TRUE(device->ToStruct(record));
    EXPECT_EQ(record.strDeviceName, "Garden Cloud Camera");
    EXPECT_EQ(record.uiDeviceID, id);
    EXPECT_TRUE(device->IsArmRequested());
    EXPECT_TRUE(device->IsArmed());
    EXPECT_FALSE(device->HasArmError());

    Vistrel::CIQueltDeviceModel* reports = model->GetQueltDeviceModel(id);
    ASSERT_NE(reports, nullptr);
    // The spy listens before the first change of guard, so that both reports are counted.
    QSignalSpy spy(reports, &Vistrel::CIQueltDeviceModel::SignalQueltDeviceEvent);
    ASSERT_TRUE(device->SetArmed(false));
    EXPECT_FALSE(device->IsArmed());
    EXPECT_FALSE(device->IsArmRequested());
    ASSERT_TRUE(device->SetArmed(true));
    // Both reports are awaited before they are read: spy[0] and spy[1] must exist, and exactly two
    // means one for each SetArmed call.
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 2; }));
    // The reports come in the order of the calls: going off guard gave type 1, going back on guard
    // type 4. The second index picks the signal's first argument.
    EXPECT_EQ(spy[0][0].value<Vistrel::CQueltDeviceEvent>().GetType(), 1);
    EXPECT_EQ(spy[1][0].value<Vistrel::CQueltDeviceEvent>().GetType(), 4);
    EXPECT_EQ(spy[1][0].value<Vistrel::CQueltDeviceEvent>().GetDeviceID(), id);
    EXPECT_TRUE(device->IsArmed());

    // A report after the model went reaches nobody.
    model.reset();
    // The earlier device pointer was handed out by the model, so the case goes on with a copy from
    // the manager, which it has to give back.
    auto* copy = cloud->CreateDeviceCopy(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->SetArmed(true));
    cloud->DestroyDeviceCopy(copy);
    // Runs whatever is still queued, so a report aimed at the destroyed model would show up inside
    // this case.
    QCoreApplication::processEvents();
}

TEST_F(CloudSite, RegistersTheCloudManagerWithTheSitesDeviceAndAllowedCount)
{
    Start();
    IAbstractQueltManager* cloud = QueltManager();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetPluginID(), kQueltPluginID);
    EXPECT_EQ(cloud->GetManagerType(), DeviceManager::MANAGER_QUELT);
    // The count is the site file's, not a constant of the manager: the cases below get 0 from a
    // site without a cloud part and 4 from MaxDevices="4".
    EXPECT_EQ(cloud->GetMaxDeviceCount(), 16);

    std::vector<AbstractQueltStruct> devices;
    ASSERT_TRUE(cloud->GetDeviceList(devices));
    ASSERT_EQ(devices.size(), 1u);
    const AbstractQueltStruct& device = devices.front();
    EXPECT_EQ(device.strDeviceName, "Garden Cloud Camera");
    EXPECT_EQ(device.strSN, "SIMQLT0001");
    EXPECT_EQ(device.eDeviceCategory, Device::QUELT_DEVICE);
    EXPECT_EQ(device.strAccountName, "Demo Cloud");

    AbstractQueltAccountStruct account;
    // The device carries its account both as a name and as an ID; the lookup by ID has to lead to
    // the same name.
    ASSERT_TRUE(cloud->GetQueltAccountStructByID(account, static_cast<unsigned int>(device.iQueltAccountID)));
    EXPECT_EQ(account.strAccountName, "Demo Cloud");
    AbstractQueltStruct bySerial;
    ASSERT_TRUE(cloud->GetQueltStructBySN(bySerial, "SIMQLT0001"));
    EXPECT_EQ(bySerial.uiDeviceID, device.uiDeviceID);

    std::vector<AbstractQueltChannelStruct> channels;
    ASSERT_TRUE(cloud->GetQueltChannelStructs(channels, device.uiDeviceID));
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels.front().strChannelName, "Garden");
    EXPECT_TRUE(channels.front().bEncrypt);
    // The record says that the channel is encrypted but leaves its key field empty, so a reader
    // learns that a key is needed and not which.
    EXPECT_TRUE(channels.front().strPictureDecryptKey.empty());
    AbstractQueltChannelStruct byID;
    // The lookup goes by iChannelID, the manager's identifier, and not by iChannelNo, the number
    // from the site file.
    ASSERT_TRUE(cloud->GetQueltChannelStructByID(byID, static_cast<unsigned int>(channels.front().iChannelID)));
    EXPECT_EQ(byID.strChannelName, "Garden");
    EXPECT_FALSE(cloud->GetQueltChannelStructByID(byID, 999999u));
}

TEST_F(CloudSite, ImportsTheCloudCameraIntoItsOwnGroupAndAttachesItAgainAtARestart)
{
    Start();
    const auto camera = CameraNamed(kCloudCamera);
    ASSERT_TRUE(camera);
    EXPECT_NE(dynamic_cast<CQueltCamera*>(camera.get()), nullptr);
    EXPECT_THAT(NodeNames(), Contains(std::string("Garden Cloud Camera/") + kCloudCamera));
    EXPECT_TRUE(camera->IsOnline());
    // Kept as a plain number, to compare with the node found after the restart.
    const unsigned int id = camera->GetID();

    Stop();
    // Started again on what the first run left behind. The same ID afterwards shows that the
    // camera took up its old node and was not imported as a new one.
    Start(false);
    const auto again = CameraNamed(kCloudCamera);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetID(), id);
    EXPECT_TRUE(again->IsOnline());
}

TEST_F(CloudSite, ASiteWithoutACloudPartGivesAnEmptyCloudManager)
{
    // The site file has to be in place before Start.
    WriteFile("SimSite.xml", "<SimSite/>");
    Start(false);
    ASSERT_NE(QueltManager(), nullptr);
    std::vector<AbstractQueltStruct> devices;
    // True means that the list could be read, not that it holds anything.
    ASSERT_TRUE(QueltManager()->GetDeviceList(devices));
    EXPECT_TRUE(devices.empty());
    EXPECT_EQ(QueltManager()->GetMaxDeviceCount(), 0);
}

TEST_F(CloudSite, LeavesOutACloudDeviceWithoutASerialAndCutsChannelsBeyondTheSitesRange)
{
    // Two devices and three channels go in. "No Serial" is dropped with its channel; "Kept" stays
    // and loses channel 65, so one device with channel 2 is left.
    WriteFile("SimSite.xml", "<SimSite><Cloud MaxDevices=\"4\"><Account Name=\"A\">"
                             "<Device Name=\"No Serial\"><Channel No=\"1\" Name=\"One\"/></Device>"
                             "<Device Name=\"Kept\" Serial=\"S2\"><Channel No=\"2\" Name=\"Two\"/>"
                             "<Channel No=\"65\" Name=\"Far\"/></Device></Account></Cloud></SimSite>");
    Start(false);
    ASSERT_NE(QueltManager(), nullptr);
    EXPECT_EQ(QueltManager()->GetMaxDeviceCount(), 4);
    std::vector<AbstractQueltStruct> devices;
    ASSERT_TRUE(QueltManager()->GetDeviceList(devices));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.front().strDeviceName, "Kept");
    // The device still names its account although its neighbour in the same account was left out.
    EXPECT_FALSE(devices.front().strAccountName.empty());
    std::vector<AbstractQueltChannelStruct> channels;
    ASSERT_TRUE(QueltManager()->GetQueltChannelStructs(channels, devices.front().uiDeviceID));
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels.front().iChannelNo, 2);
    // Not encrypted: no key in the site.
    EXPECT_FALSE(channels.front().bEncrypt);
}

// One row of the key table: how to make the key to try, and the answer expected for it. The maker
// is a plain function pointer, so its lambdas must not capture anything.
struct KeyCase
{
    // Also becomes the last part of the test's name, so it must be unique among the rows and hold
    // letters, digits or underscores only.
    const char* name;
    // Made from the site's key.
    std::string (*make)(const std::string& key);
    bool correct;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in its messages;
// otherwise it would dump the bytes of the struct.
void PrintTo(const KeyCase& row, std::ostream* out)
{
    *out << row.name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one CloudSite already has.
class CloudSiteStreamKey : public CloudSite, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(CloudSiteStreamKey, TheCloudCameraChecksTheKeyAgainstTheCloudService)
{
    Start();
    const std::string siteKey = SiteStreamKey();
    // With an empty site key the rows "TheSitesKey" and "Empty" would try the same text and expect
    // opposite answers.
    ASSERT_FALSE(siteKey.empty());
    const auto node = CameraNamed(kCloudCamera);
    ASSERT_TRUE(node);
    // As the stream-key window sees the camera: through the host's group-manager delegate.
    IGroupManager* groups = Tamber::CSingleton<CPluginManager>::Instance()->GetIGroupManager();
    ASSERT_NE(groups, nullptr);
    ICamera* copy = groups->CreateCameraCopy(node->GetID());
    ASSERT_NE(copy, nullptr);
    // Gives the copy back on each way out, a failed assertion below included. The cast pointer
    // refers to the same object and ends with it.
    CScopeGuard giveBack([groups, copy] { groups->DestroyCameraCopy(copy); });
    auto* camera = dynamic_cast<IQueltCamera*>(copy);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsEncrypt());

    // Made only now because the rows are set up before a site file has been read.
    const std::string key = GetParam().make(siteKey);
    EXPECT_EQ(camera->IsStreamKeyCorrect(key), GetParam().correct);
}

// One right key and four wrong ones: a different text, nothing, the key with a letter added, and
// the key in lower case. The last row needs a capital letter in the site's key; without one,
// lowering changes nothing and the key would be right.
INSTANTIATE_TEST_SUITE_P(
    Keys, CloudSiteStreamKey,
    ::testing::Values(KeyCase{"TheSitesKey", [](const std::string& key) { return key; }, true},
                      KeyCase{"AnotherKey", [](const std::string&) { return std::string("Wrong2031"); }, false},
                      KeyCase{"Empty", [](const std::string&) { return std::string(); }, false},
                      KeyCase{"OneLetterMore", [](const std::string& key) { return key + "x"; }, false},
                      KeyCase{"OtherCase",
                              [](const std::string& key)
                              { return QString::fromStdString(key).toLower().toStdString(); },
                              false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(CloudSite, TheRightKeyIsStoredForTheCloudCameraAndNeverLoggedOrJournalled)
{
    // Set up before Start, so the lines written while the site is being loaded are searched too.
    CLogCapture log;
    Start();
    const std::string siteKey = SiteStreamKey();
    ASSERT_FALSE(siteKey.empty());
    const auto camera = CameraNamed(kCloudCamera);
    // A camera that was not found gives null here as well, and the next line stops the case.
    auto* node = dynamic_cast<CQueltCamera*>(camera.get());
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->IsStreamKeyCorrect(siteKey));
    EXPECT_TRUE(node->SetStreamKey(siteKey, true));
    EXPECT_EQ(node->GetStreamKey(), siteKey);
    // The cloud service goes on checking against its own key.
    QueltSim::SetStreamKey("SIMQLT0001", "Changed2031");
    // The same key passed a few lines up and is still the one stored on the node, so the answer
    // cannot come from comparing with the stored copy.
    EXPECT_FALSE(node->IsStreamKeyCorrect(siteKey));

    for (const LogLine& line : log.Lines())
    {
        EXPECT_EQ(line.message.find(siteKey), std::string::npos) << line.message;
    }
    // The journal is searched apart from the log, through the arguments of its entries.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find(siteKey), std::string::npos) << entry.name;
    }
}
} // namespace
} // namespace tessel::test

// The cloud plug-in's device page.
namespace tessel::test
{
namespace
{
// Brings up the controller, the site and then the plug-in's page, and takes them down in the
// opposite order. The cases work the page through its widgets' object names and through answers
// queued for its dialogs.
class CloudPage : public CloudSite
{
protected:
    void SetUp() override
    {
        CloudSite::SetUp();
        m_pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // The user system is the fixture's own, so a right refused on m_users counts for the page.
        m_pController->InitController(&m_system, nullptr, nullptr, nullptr);
        Start();
        // The plug-in can be found only once Start has loaded it. A fatal failure in SetUp skips
        // the case's body, so the cases use m_pPage without a check.
        IClientManagerPluginAPI* plugin =
            Tamber::CSingleton<CPluginManager>::Instance()->FindManagerPlugin(kQueltPluginID);
        ASSERT_NE(plugin, nullptr);
        m_pPage = plugin->GetManagerWidget();
        ASSERT_NE(m_pPage, nullptr);
    }

    // The page's list, and the device-type tree's entries.
    QAbstractItemModel* Model() const { return Table()->model(); }
    QAbstractItemModel* Tree() const { return m_pPage->GetDeviceModel(); }
    // Looked up by object name and null when no such button exists; the callers use the result
    // directly, so renaming a widget on the page breaks these cases.
    QPushButton* Button(const char* name) const { return m_pPage->GetPageWidget()->findChild<QPushButton*>(name); }
    QTableView* Table() const { return m_pPage->GetPageWidget()->findChild<QTableView*>("m_pTable"); }

    void AddBySerial(const QString& serial)
    {
        // The text and the answer are queued before the click, because click() runs the page's
        // handler at once and the dialog takes them while it is open.
        OxelGUIToolkitSim::PushAction([serial](QDialog& dialog)
                                      { dialog.findChild<QLineEdit*>("m_pSerialEdit")->setText(serial); });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        Button("m_pAddBtn")->click();
    }

    static std::vector<QString> NoticeTexts()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            texts.push_back(notice.text);
        }
        return texts;
    }

    void TearDown() override
    {
        // The site stops while the controller is still there; the controller is uninitialised
        // before it is deleted, and the base fixture goes last.
        Stop();
        m_pController->UninitController();
        delete m_pController;
        CloudSite::TearDown();
    }

    // The administrator who manages the devices; a case takes rights away.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    // Keeps a pointer to m_users, so it must stay declared after it: built later and destroyed
    // earlier.
    CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_pController = nullptr;
    // Got from the plug-in and not deleted here.
    IPluginManagerWidget* m_pPage = nullptr;
};

// Without the right to manage the cloud service's devices the page offers no add or delete, and an action
// that runs all the same is refused with the no-right notice and changes nothing.
TEST_F(CloudPage, WithoutTheCloudDeviceManagementRightNothingIsAddedOrDeleted)
{
    m_users.Refuse(311);
    // Drops the notices gathered during SetUp, so that the two counted at the end come from this
    // case.
    VistrelSim::Reset();
    QWidget* page = m_pPage->GetPageWidget();
    page->show();
    // The page belongs to the plug-in and outlives this block, so it is hidden again on the way
    // out.
    CScopeGuard hide([page] { page->hide(); });
    ASSERT_EQ(Model()->rowCount(), 1);
    // With a row selected, a greyed delete button can be put down to the missing right and not to
    // an empty selection.
    Table()->selectRow(0);
    EXPECT_FALSE(Button("m_pAddBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pDeleteBtn")->isEnabled());

    // Should a dialog or question open after all, it is confirmed: the device would really change
    // and the checks below would fail, while the case would not hang.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    CScopeGuard answers([] { OxelGUIToolkitSim::Reset(); });
    for (const char* name : {"m_pAddBtn", "m_pDeleteBtn"})
    {
        // A click on a disabled button does nothing in Qt, so the button is forced on to reach the
        // handler's own check of the right.
        Button(name)->setEnabled(true);
        Button(name)->click();
    }
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
    EXPECT_EQ(Model()->rowCount(), 1);
    EXPECT_THAT(NodeNames(), Contains("Garden Cloud Camera/" + std::string(kCloudCamera)));
    // Two clicks, one refusal each.
    EXPECT_EQ(NoticeTexts(), std::vector<QString>(2, Vistrel::CInformationMgr::NoPermissionText()));
}

TEST_F(CloudPage, ListsTheSitesCloudCameraOnlineAndDeletesAndAddsItAgain)
{
    // Both testers stay attached for the whole case, so the row changes of the later delete and
    // add are checked as well, and a breach of the model rules aborts at once.
    QAbstractItemModelTester tester(Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester treeTester(Tree(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(Model()->index(0, 0).data().toString(), "Garden Cloud Camera");
    EXPECT_EQ(Model()->index(0, 1).data().toString(), "SIMQLT0001");
    EXPECT_EQ(Model()->index(0, 3).data().toString(), "Online");
    for (int column = 0; column < Model()->columnCount(); ++column)
    {
        EXPECT_FALSE(Model()->index(0, column).data().toString().contains(QString::fromStdString(SiteStreamKey())));
    }

    // The device-type tree shows the account with its device and passes the chosen entry on: it selects the device.
    ASSERT_EQ(Tree()->rowCount(), 1);
    const QModelIndex account = Tree()->index(0, 0);
    EXPECT_EQ(account.data().toString(), "Demo Cloud");
    ASSERT_EQ(Tree()->rowCount(account), 1);
    const QModelIndex entry = Tree()->index(0, 0, account);
    EXPECT_EQ(entry.data().toString(), "Garden Cloud Camera");
    // The device management page refreshes every page when an entry is chosen: the entries stay in place, so
    // the chosen account stays that tree's current entry.
    const QPersistentModelIndex keptAccount(account);
    // Persistent indexes follow their rows and turn invalid when the model is reset or the row
    // removed, which is how a rebuilt tree would be noticed.
    const QPersistentModelIndex keptEntry(entry);
    m_pPage->ShowNode(&account);
    m_pPage->Refresh();
    EXPECT_TRUE(keptAccount.isValid());
    EXPECT_TRUE(keptEntry.isValid());
    // Emptied first, so that the one selected row can only come from ShowNode.
    Table()->clearSelection();
    m_pPage->ShowNode(&entry);
    ASSERT_EQ(Table()->selectionModel()->selectedRows().size(), 1);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Button("m_pDeleteBtn")->click();
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().text, "Delete the device \"Garden Cloud Camera\"?");
    EXPECT_EQ(Model()->rowCount(), 0);
    // Deleting the device takes its imported camera out of the group tree too.
    EXPECT_THAT(NodeNames(), Not(Contains("Garden Cloud Camera/" + std::string(kCloudCamera))));
    ASSERT_EQ(Tree()->rowCount(), 1) << "the account stays: the family can still be reached";
    EXPECT_EQ(Tree()->rowCount(Tree()->index(0, 0)), 0);

    AddBySerial(QStringLiteral("SIMQLT9999"));
    // Stops the case before back() is called on an empty list.
    ASSERT_FALSE(NoticeTexts().empty());
    EXPECT_TRUE(NoticeTexts().back().startsWith("No device with the serial number SIMQLT9999 is registered"));
    EXPECT_EQ(Model()->rowCount(), 0);

    // Only the serial is typed; the device's name and its camera node have to come back without
    // further input.
    AddBySerial(QStringLiteral("SIMQLT0001"));
    EXPECT_EQ(NoticeTexts().back(), "The device was added.");
    ASSERT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(Model()->index(0, 0).data().toString(), "Garden Cloud Camera");
    EXPECT_THAT(NodeNames(), Contains("Garden Cloud Camera/" + std::string(kCloudCamera)));

    // A serial already in the list gets a notice of its own and adds no second row.
    AddBySerial(QStringLiteral("SIMQLT0001"));
    EXPECT_EQ(NoticeTexts().back(), "The device has been added.");
    EXPECT_EQ(Model()->rowCount(), 1);
}
} // namespace
} // namespace tessel::test
