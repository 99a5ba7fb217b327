// The device management module over fake manager plug-ins with device pages: its entry, the stack of plug-in
// pages, the Device tab's dispatch and descriptions, the set-up guides' operations.
#include "ui/resources/DeviceListModel.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/ResourceMgr.h"
#include "ui/resources/SMSManage.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "logical/Entity/SMSManager.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// The device page a fake plug-in hands out: a family row with one device under it; it records what the page
// asks of it and answers the selected device the test sets.
class CRecordingDevicePage : public tessel::IPluginManagerWidget
{
public:
    explicit CRecordingDevicePage(const std::string& id) : m_id(id)
    {
        auto* family = new QStandardItem(QString::fromStdString(id + " devices"));
        family->appendRow(new QStandardItem(QString::fromStdString(id + " device 1")));
        m_model.appendRow(family);
    }

    QWidget* GetPageWidget() override { return m_withoutWidget ? nullptr : &m_page; }
    QAbstractItemModel* GetDeviceModel() override { return &m_model; }
    void ShowNode(const QModelIndex* index) override { m_shown.push_back(index->data().toString().toStdString()); }
    void Refresh() override;
    bool GetSelectedDevice(std::string& deviceGuid, int& code) override
    {
        deviceGuid = m_selected;
        if (m_selected.empty())
        {
            code = 1;
        }
        return !m_selected.empty();
    }

    std::string m_id;
    QStandardItemModel m_model;
    QWidget m_page;
    std::vector<std::string> m_shown;
    std::string m_selected;
    bool m_withoutWidget = false;
};

std::map<std::string, std::unique_ptr<CRecordingDevicePage>> g_pages;
std::vector<std::string> g_refreshes;

void CRecordingDevicePage::Refresh()
{
    g_refreshes.push_back(m_id);
}

CRecordingDevicePage& PageOf(const std::string& pluginId)
{
    std::unique_ptr<CRecordingDevicePage>& page = g_pages[pluginId];
    if (page == nullptr)
    {
        page = std::make_unique<CRecordingDevicePage>(pluginId);
    }
    return *page;
}
} // namespace

extern "C" __attribute__((visibility("default"))) tessel::IPluginManagerWidget*
FakePluginManagerWidget(const char* pluginId)
{
    return &PageOf(pluginId);
}

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

class CUsersWithRights : public CFakeUserConfig
{
public:
    CUsersWithRights() : CFakeUserConfig(1, "op", UserRole::OPERATOR) {}

    bool VerifyCurrentUserPermission(Permission::Type type, int, int, const std::string&,
                                     const std::string&) const override
    {
        return m_rights.count(static_cast<int>(type)) > 0;
    }
};

class ModulePagesTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        g_refreshes.clear();
        OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
            QString::fromStdString(PathOf("Setup.xml")));
        m_users.m_rights = {301, static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG)};
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, &m_groups);
    }

    void TearDown() override
    {
        m_pPage.reset();
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        delete m_pFacade;
        Tamber::CSingleton<CSMSManager>::Instance()->UninitManager();
        OxelGUIToolkitSim::Reset();
        CResourceModelTest::TearDown();
        g_pages.clear();
    }

    // The plug-ins in this order with the families switched on, then the page.
    void Start(const std::vector<std::string>& files, std::initializer_list<int> switchedOn)
    {
        StartPlugins(files);
        Tamber::CSingleton<CSMSManager>::Instance()->InitManager();
        const CPluginManager* plugins = Tamber::CSingleton<CPluginManager>::Instance();
        m_pFacade->InitAlarmListener(plugins->GetIAbstractNorvDeviceManager(), nullptr,
                                     plugins->GetIAbstractTransportThirdPartyDeviceManager(),
                                     plugins->GetIAbstractQueltManager(), plugins->GetIAbstractCalvorManager(),
                                     plugins->GetIAbstractUpgradeServerManager());
        for (int category : switchedOn)
        {
            ASSERT_TRUE(m_pFacade->SetEnableDeviceMgr(static_cast<Device::DeviceCategory>(category), true));
        }
        m_pPage = std::make_unique<Tessel::CResourceMgr>(nullptr);
        g_refreshes.clear();
    }

    template <class T> T* Child(const char* name) { return m_pPage->findChild<T*>(QString::fromLatin1(name)); }
    QStackedWidget* Stack() { return Child<QStackedWidget>("m_pStackedWidget"); }
    CDeviceResourceMgr* Tree() { return Child<CDeviceResourceMgr>("m_pFrameDeviceResource"); }
    QString Description() { return Tree()->findChild<QLabel*>("m_pLableInfo")->text(); }
    // The tree's top-level row of a family.
    QModelIndex FamilyRow(int family)
    {
        CDeviceResourceModel* model = Tree()->GetModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->GetItemTypeByIndex(model->index(row, 0)) == family)
            {
                return model->index(row, 0);
            }
        }
        return QModelIndex();
    }
    void Choose(const QModelIndex& index) { m_pPage->OnSignalShowDeviceFram(&index); }

    CUsersWithRights m_users;
    CUsersSystemManager m_system{&m_users};
    CGroupManagerDeletage m_groups;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<Tessel::CResourceMgr> m_pPage;
};

TEST_F(ModulePagesTest, TheModuleEntryNamesItselfAndShowsItsPictures)
{
    Start({"FakeManagerNorv.so"}, {});
    const tessel::IAbstractWidget& entry = *m_pPage;
    EXPECT_EQ(entry.GetFrameID(), "ResourceManagement");
    EXPECT_EQ(entry.GetPanelName(), "Device Management");
    EXPECT_EQ(entry.GetTabName(), "Device Management");
    EXPECT_EQ(entry.GetMenuName(), "Device Management");
    EXPECT_EQ(entry.GetPanelDescription(),
              "Server resources management and import, export, modify, configure of the group resources.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_EQ(m_pPage->GetOperatorView(), m_pPage.get());
    EXPECT_TRUE(m_pPage->ShowView());
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_EQ(entry.GetWorkInfomation(), QString());
    auto* tabs = Child<QTabWidget>("m_pTabWidget");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Device");
    EXPECT_EQ(tabs->tabText(1), "Group");
    EXPECT_EQ(Description(), "Norvane Device: Encoding Device/Storage Server");
}

TEST_F(ModulePagesTest, PluginPagesFollowTheEmptyPagesInPluginOrderAndTheServerPageComesLast)
{
    Start({"FakeManagerTransport.so", "FakeManagerKind3.so", "FakeManagerNorv.so", "FakeManagerQuelt.so"}, {7, 100});
    QStackedWidget* stack = Stack();
    ASSERT_EQ(stack->count(), 2 + 4 + 1);
    EXPECT_EQ(stack->widget(2), &PageOf("transport-plugin").m_page);
    EXPECT_EQ(stack->widget(3), &PageOf("kind3-plugin").m_page) << "a plug-in of no family keeps its place";
    EXPECT_EQ(stack->widget(4), &PageOf("norv-plugin").m_page);
    EXPECT_EQ(stack->widget(5), &PageOf("quelt-plugin").m_page);
    EXPECT_NE(qobject_cast<CSMSManage*>(stack->widget(6)), nullptr);
    EXPECT_EQ(stack->currentIndex(), 2) << "before any choice the first plug-in page";
    m_pPage->ShowDeviceFram(1);
    EXPECT_EQ(stack->currentIndex(), 3);
}

TEST_F(ModulePagesTest, ChoosingAFamilyShowsItsPageAndDescriptionAndOnlyTheCloudPageGetsTheChosenRow)
{
    Start({"FakeManagerNorv.so", "FakeManagerTransport.so", "FakeManagerQuelt.so"}, {7, 100});
    const QModelIndex cloud = FamilyRow(2);
    ASSERT_TRUE(cloud.isValid());
    Choose(cloud.model()->index(0, 0, cloud));
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("quelt-plugin").m_page);
    EXPECT_EQ(Description(), "Device on Quelt: The device(s) registered on Quelt");
    EXPECT_THAT(PageOf("quelt-plugin").m_shown, ElementsAre("quelt-plugin device 1")) << "the child itself";
    EXPECT_THAT(g_refreshes, ElementsAre("norv-plugin", "transport-plugin", "quelt-plugin"));

    g_refreshes.clear();
    Choose(FamilyRow(4));
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("transport-plugin").m_page);
    EXPECT_EQ(Description(), "Transport Third Party Device: Third Party Encoder Device,used by transport product");
    EXPECT_TRUE(PageOf("transport-plugin").m_shown.empty());
    EXPECT_EQ(g_refreshes.size(), 3u);

    // The Group tab and back: the family chosen last, with its description.
    m_pPage->SetCurrentTabIndex(1);
    EXPECT_EQ(Stack()->currentIndex(), 1);
    EXPECT_EQ(m_pPage->GetCurrentTabIndex(), 1);
    m_pPage->SetCurrentTabIndex(0);
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("transport-plugin").m_page);
    EXPECT_EQ(Description(), "Transport Third Party Device: Third Party Encoder Device,used by transport product");

    Choose(FamilyRow(1));
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("norv-plugin").m_page);
    EXPECT_EQ(Description(), "Norvane Device: Encoding Device/Storage Server");
}

TEST_F(ModulePagesTest, AFamilyWhosePluginGaveNoPageKeepsTheShownPageButWritesItsDescription)
{
    PageOf("transport-plugin").m_withoutWidget = true;
    Start({"FakeManagerNorv.so", "FakeManagerTransport.so"}, {7});
    ASSERT_EQ(Stack()->count(), 2 + 2 + 1) << "the plug-in without a page still keeps its place";
    Choose(FamilyRow(1));
    ASSERT_EQ(Stack()->currentWidget(), &PageOf("norv-plugin").m_page);
    const QModelIndex transport = FamilyRow(4);
    ASSERT_TRUE(transport.isValid());
    Choose(transport);
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("norv-plugin").m_page);
    EXPECT_EQ(Description(), "Transport Third Party Device: Third Party Encoder Device,used by transport product");
}

TEST_F(ModulePagesTest, TheAddNodeOpensTheAddDialogAndTheTreeSelectsItsFirstRowWhateverTheAnswer)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so"}, {});
    CDeviceResourceModel* model = Tree()->GetModel();
    ASSERT_EQ(model->rowCount(), 2);
    const QModelIndex add = model->index(1, 0);
    ASSERT_EQ(add.data(Qt::UserRole + 1), QVariant(0));
    // The set-up guides hide the node and bring it back.
    m_pPage->ShowAddDeviceTypeNode(false);
    EXPECT_EQ(model->rowCount(), 1);
    m_pPage->ShowAddDeviceTypeNode(true);
    ASSERT_EQ(model->rowCount(), 2);
    auto* view = Tree()->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Choose(model->index(1, 0));
    auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().title, "Add Device Type");
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(model->rowCount(), 2) << "nothing switched on";
    EXPECT_EQ(Stack()->currentWidget(), &PageOf("norv-plugin").m_page);

    OxelGUIToolkitSim::PushAction([](QDialog& dialog)
                                  { dialog.findChild<QCheckBox*>("m_pCheckBoxQuelt")->setChecked(true); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    Choose(model->index(1, 0));
    EXPECT_TRUE(m_pFacade->IsSupportQuelt());
    EXPECT_EQ(Texts(*model, Qt::DisplayRole),
              (std::vector<std::string>{"norv-plugin devices", "quelt-plugin devices"}));
    EXPECT_EQ(view->currentIndex().row(), 0);
}

TEST_F(ModulePagesTest, AFamilySavedBeforeAFailedSaveIsInTheTreeAfterTheDialogIsCancelled)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so", "FakeManagerTransport.so"}, {});
    CDeviceResourceModel* model = Tree()->GetModel();
    const QModelIndex add = model->index(model->rowCount() - 1, 0);
    ASSERT_EQ(add.data(Qt::UserRole + 1), QVariant(0));
    const std::unique_ptr<CScopeGuard> undo = BreakSetupAfterFirstSave(m_pFacade);
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog)
        {
            dialog.findChild<QCheckBox*>("m_pCheckBoxQuelt")->setChecked(true);
            dialog.findChild<QCheckBox*>("m_pCheckBoxTransportThirdPartyDevice")->setChecked(true);
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    Choose(add);
    ASSERT_TRUE(m_pFacade->IsSupportQuelt());
    ASSERT_FALSE(m_pFacade->IsSupportTransportThirdPartyDevice());
    EXPECT_THAT(Texts(*model, Qt::DisplayRole), ::testing::Contains("quelt-plugin devices"));
    EXPECT_EQ(Tree()->findChild<QTreeView*>()->currentIndex().row(), 0);
}

// No device type means no device plug-in loaded: over an empty tree that is a first setup and the page asks
// for a device type when first shown; over a tree that holds cameras it is a plug-in that failed, and the
// page asks nothing.
class FirstShowTest : public ModulePagesTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FirstShowTest, WithoutADeviceTypeAsksForOneOnlyOverATreeWithoutCameras)
{
    const bool withCamera = GetParam();
    Start({"FakeManagerQuelt.so"}, {});
    CDeviceResourceModel* model = Tree()->GetModel();
    ASSERT_EQ(Texts(*model, Qt::DisplayRole), (std::vector<std::string>{"Add Device Type"}));
    if (withCamera)
    {
        m_quelt.AddDevice(50, "SN50");
        m_quelt.AddChannel(50, 501, 1);
        IAbstractChannel* copy = m_quelt.CreateChannelCopy(501);
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(NewGroup("G")->CreateCamera(copy, kEnd));
    }
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    m_pPage->show();
    ProcessEvents();
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), withCamera ? 0u : 1u);
    m_pPage->hide();
    OxelGUIToolkitSim::Reset();
}

INSTANTIATE_TEST_SUITE_P(Trees, FirstShowTest, ::testing::Bool());

TEST_F(ModulePagesTest, TheSetUpGuidesHideAndShowTheTabBarAndSwitchTabsEvenToTheCurrentOne)
{
    Start({"FakeManagerNorv.so"}, {});
    auto* tabs = Child<QTabWidget>("m_pTabWidget");
    m_pPage->HideTabHeader();
    EXPECT_EQ(tabs->styleSheet(), "OxelGUIToolkit--CTabBar::tab{ height:0px; border:0px; }");
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    m_pPage->ShowTabHeader();
    const QString toolkitStyle =
        OxelGUIToolkit::CFile::ReadAll(QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tab.qss"));
    // The skin's tab rules live in the application's style; the page's own sheet is exactly the file.
    EXPECT_EQ(tabs->styleSheet(), toolkitStyle);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    m_pPage->SetCurrentTabIndex(1);
    Stack()->setCurrentIndex(4);
    m_pPage->SetCurrentTabIndex(1);
    EXPECT_EQ(Stack()->currentIndex(), 1) << "the tab handling runs again";
}

TEST_F(ModulePagesTest, ConfigOnACloudCameraOpensTheCloudConfigurationOfItsAccount)
{
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so"}, {100});
    m_quelt.AddDevice(7, "QL7").iQueltAccountID = 3;
    m_quelt.AddChannel(7, 70, 1);
    GroupRef yard = NewGroup("Yard");
    ASSERT_TRUE(yard->CreateCamera(m_quelt.CreateChannelCopy(70), kEnd));
    DrainNotifications();
    ProcessEvents();
    m_pPage->OnGroupResourceItemClicked(yard->GetID(), -1);
    auto* table = Child<QAbstractItemView>("m_pCameraTableView");
    ASSERT_EQ(table->model()->rowCount(), 1);
    table->setCurrentIndex(table->model()->index(0, 0));
    Journal::Clear();
    Child<QPushButton>("m_pBtnConfig")->click();
    bool cloud = false;
    for (const auto& entry : Journal::Entries())
    {
        EXPECT_NE(entry.name, "ShowRemoteConfig");
        cloud = cloud || (entry.name == "ShowQueltRemoteConfig" && entry.args == "3");
    }
    EXPECT_TRUE(cloud);
    yard = GroupRef();
}

TEST_F(ModulePagesTest, TheDeviceListNamesEachDevicesTypeInItsSecondColumn)
{
    Start({"FakeManagerNorv.so", "FakeManagerTransport.so", "FakeManagerQuelt.so"}, {});
    m_norv.Device("dev-guid")->stRecord.strDeviceTypeName = "DS-9616";
    m_transport.AddDevice(9).strDeviceName = "Other NVR";
    m_quelt.AddDevice(7, "QL7").strDeviceName = "Cloud camera";
    DrainNotifications();
    Tessel::CDeviceListModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ProcessEvents();
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Device Type");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, 386).toBool());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    std::map<int, QString> types;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex name = model.index(row, 0);
        types[name.data(657).toInt()] = model.index(row, 1).data().toString();
        EXPECT_EQ(model.index(row, 1).data(361), name.data(361));
    }
    EXPECT_EQ(types[55], "Third Party Device");
    EXPECT_EQ(types[59], "Device on Quelt");
    ASSERT_EQ(types.size(), 3u);
    for (const auto& type : types)
    {
        if (type.first != 55 && type.first != 59)
        {
            EXPECT_EQ(type.second, "DS-9616") << "the maker's device shows its type name";
        }
    }
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
}

struct SelectedDeviceCase
{
    const char* name;
    std::string selected;
    int category;
    int loginId;
    bool bRight;
    bool bResult;
    int code;
    int notices;
};

TEST_F(ModulePagesTest, TheSelectedAlarmHostIsGivenOnlyWhenLoggedInOfTheRightKindAndWithRightOneHundredOne)
{
    const SelectedDeviceCase cases[] = {
        {"NothingSelected", "", 101, 5, true, false, 1, 0},
        {"DeviceGone", "gone-guid", 101, 5, true, false, 1, 0},
        {"NotLoggedIn", "host-guid", 101, -1, true, false, 2, 0},
        {"EncodingDevice", "host-guid", 0, 5, true, false, 3, 0},
        {"NoRight", "host-guid", 101, 5, false, false, 4, 1},
        {"AlarmHost", "host-guid", 101, 5, true, true, 77, 0},
    };
    Start({"FakeManagerNorv.so"}, {});
    auto host = m_norv.AddDevice("host-guid", 5);
    host->stRecord.strDeviceName = "Host";
    for (const SelectedDeviceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        VistrelSim::Reset();
        host->stRecord.eDeviceCategory = static_cast<Device::DeviceCategory>(c.category);
        host->stRecord.iUserID = c.loginId;
        m_users.m_rights =
            c.bRight ? std::set<int>{static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG)} : std::set<int>{};
        PageOf("norv-plugin").m_selected = c.selected;
        std::string guid;
        int code = 77;
        EXPECT_EQ(m_pPage->GetSelectNorvDevGUIID(guid, code), c.bResult);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(static_cast<int>(VistrelSim::Notices().size()), c.notices);
    }
}
} // namespace
} // namespace tessel::test
