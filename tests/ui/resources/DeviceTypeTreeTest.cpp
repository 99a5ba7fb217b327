// The device-type tree and the add-device-type dialog over fake manager plug-ins, each with a device page of its
// own: which families become nodes, in which order, when the add node ends the tree, and what the dialog offers
// and switches on.

#include "controller/Plugin/PluginManager.h"
#include "controller/Plugin/PluginManagerWidget.h"
#include "controller/Plugin/SMSManagerDeletage.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/resources/ResourceModelTest.h"
#include "ui/resources/AddDeviceTypeDlg.h"
#include "ui/resources/AdvancedSearchWidget.h"
#include "ui/resources/DeviceResourceMgr.h"
#include "ui/resources/DeviceResourceModel.h"
#include "ui/resources/DeviceResourceTranslation.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// The device page a fake plug-in hands out: a family row with one device under it.
class CFakeDevicePage : public tessel::IPluginManagerWidget
{
public:
    // The id fixes both texts when the page is made: "norv-plugin" gives the top row "norv-plugin
    // devices" with "norv-plugin device 1" below it, and the tests compare against exactly these
    // strings. The model takes ownership of the items.
    explicit CFakeDevicePage(const std::string& id) : m_id(id)
    {
        auto* family = new QStandardItem(QString::fromStdString(id + " devices"));
        family->appendRow(new QStandardItem(QString::fromStdString(id + " device 1")));
        m_model.appendRow(family);
    }

    // The page widget and the model are members handed out by address, so the caller gets no
    // ownership and the pointers last as long as the page object in g_pages.
    QWidget* GetPageWidget() override { return &m_page; }
    QAbstractItemModel* GetDeviceModel() override { return &m_model; }
    void ShowNode(const QModelIndex*) override {}
    void Refresh() override;
    // Reports that nothing is selected: it returns false with code 1 and leaves the id string as
    // the caller passed it.
    bool GetSelectedDevice(std::string&, int& code) override
    {
        code = 1;
        return false;
    }

private:
    std::string m_id;
    QStandardItemModel m_model;
    QWidget m_page;
};

// Owns the pages by plug-in id. The raw pointers handed out stay valid until TearDown clears the
// map, which also destroys the widgets while the test is still running instead of leaving them to
// static destruction after main.
std::map<std::string, std::unique_ptr<CFakeDevicePage>> g_pages;
// The plug-ins whose pages were refreshed, in order.
std::vector<std::string> g_refreshes;

// Defined outside the class because it writes to g_refreshes, which is declared after it. It
// records the id and leaves the model alone, so a refresh shows up in the list and not in the
// rows.
void CFakeDevicePage::Refresh()
{
    g_refreshes.push_back(m_id);
}
} // namespace

// C linkage and default visibility give this function a plain exported symbol, so code in a
// separately loaded library can bind to it by name. Renaming it or changing its signature has to
// be matched there.
extern "C" __attribute__((visibility("default"))) tessel::IPluginManagerWidget*
FakePluginManagerWidget(const char* pluginId)
{
    // Indexing the map inserts an empty pointer for a new id, and the reference lets the page be
    // stored in that same slot. A second request for the same id gets the page made the first
    // time.
    std::unique_ptr<CFakeDevicePage>& page = g_pages[pluginId];
    if (page == nullptr)
    {
        page = std::make_unique<CFakeDevicePage>(pluginId);
    }
    return page.get();
}

namespace tessel::test
{
namespace
{
// The role that marks the add node: the tests read 0 from it on the add node and an invalid
// variant on a family row.
constexpr int kAddNodeRole = Qt::UserRole + 1;

// Runs the real facade and plug-in manager singletons against the fake pages. A test calls Start,
// then SwitchOn for families that should be on from the beginning, and then builds the model or
// dialog. Families switched on later show up in an existing model after ReFreshDeviceTypeNode.
class CDeviceTypeTreeTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        // The settings are loaded before the facade is fetched, and the tests write the language
        // and edition through this same configuration object.
        Config()->LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        OxelGUIToolkitSim::Reset();
        g_refreshes.clear();
    }

    // Works from the users down to what they use: the facade lets go of the managers and is
    // deleted, then the base cleans up, and the pages go last so that pointers into g_pages hold
    // throughout the steps before.
    void TearDown() override
    {
        // GoogleTest calls TearDown even after SetUp has failed, and the pointer is still null if
        // SetUp ended before the facade was fetched.
        if (m_pFacade != nullptr)
        {
            m_pFacade->UninitAlarmListener();
            delete m_pFacade;
        }
        OxelGUIToolkitSim::Reset();
        CResourceModelTest::TearDown();
        g_pages.clear();
    }

    static Vistrel::CClientConfigManager* Config()
    {
        return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    }

    // The plug-ins in this order, and the facade told of their managers (and of a server manager when asked).
    void Start(const std::vector<std::string>& files, bool withStreamServer = false)
    {
        // An empty list skips StartPlugins altogether, and the facade is then given whatever the
        // manager getters return with no plug-ins started.
        if (!files.empty())
        {
            StartPlugins(files);
        }
        const CPluginManager* plugins = Tamber::CSingleton<CPluginManager>::Instance();
        // The managers are asked for after the plug-ins have started. The server manager is a
        // fixture member passed by address, so it outlives the listener, which TearDown ends
        // first. Calling Start a second time in one test needs UninitAlarmListener in between.
        m_pFacade->InitAlarmListener(plugins->GetIAbstractNorvDeviceManager(), withStreamServer ? &m_servers : nullptr,
                                     plugins->GetIAbstractTransportThirdPartyDeviceManager(),
                                     plugins->GetIAbstractQueltManager(), plugins->GetIAbstractCalvorManager(),
                                     plugins->GetIAbstractUpgradeServerManager());
        // Drops refreshes made while starting, so the list a test compares begins with those its
        // own model causes.
        g_refreshes.clear();
    }

    // The tests use category 7 for the transport family, 100 for Quelt, 104 for Calvor and 105 for
    // the upgrade server. These differ from the item types of the tree, where transport is 4 and
    // Quelt is 2. A failed assertion leaves this helper but not the calling test, which runs on
    // with the failure recorded.
    void SwitchOn(std::initializer_list<int> categories)
    {
        for (const int category : categories)
        {
            ASSERT_TRUE(m_pFacade->SetEnableDeviceMgr(static_cast<Device::DeviceCategory>(category), true));
        }
    }

    CPublicClientController* m_pFacade = nullptr;
    CSMSManagerDeletage m_servers;
};

// Collects the item types of the top-level rows from top to bottom, to be read side by side with
// Texts. The add node reports -1, and devices below a family are not visited.
std::vector<int> Types(const CDeviceResourceModel& model)
{
    std::vector<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        types.push_back(model.GetItemTypeByIndex(model.index(row, 0)));
    }
    return types;
}

// The rows run backwards through the plug-in list within each round. Transport, second in the
// list, comes before Norv, the first; after the refresh Upgrade, the fourth, comes before Quelt,
// the third. The second round goes behind the rows already there instead of being sorted in among
// them.
TEST_F(CDeviceTypeTreeTest, FamiliesAlreadyShownStayFirstThenNewOnesInReversePluginOrderThenTheAddNode)
{
    Start({"FakeManagerNorv.so", "FakeManagerTransport.so", "FakeManagerQuelt.so", "FakeManagerUpgrade.so"});
    SwitchOn({7});
    CDeviceResourceModel model;
    // In fatal mode the tester aborts the run at the first breach of the item model rules, so the
    // row insertions and removals below are checked as they happen, not just by their end result.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_EQ(Texts(model, Qt::DisplayRole),
              (std::vector<std::string>{"transport-plugin devices", "norv-plugin devices", "Add Device Type"}));
    EXPECT_EQ(Types(model), (std::vector<int>{4, 1, -1}));
    EXPECT_EQ(model.index(2, 0).data(kAddNodeRole), QVariant(0));
    EXPECT_EQ(model.index(0, 0).data(kAddNodeRole), QVariant());
    EXPECT_EQ(g_refreshes, (std::vector<std::string>{"transport-plugin", "norv-plugin"}));
    // The families keep their devices below them.
    EXPECT_EQ(Texts(model, Qt::DisplayRole, model.index(1, 0)), (std::vector<std::string>{"norv-plugin device 1"}));

    // These were the last two families still off, so the refresh both attaches their rows and
    // takes the add node away: three rows become four, not five.
    SwitchOn({100, 105});
    model.ReFreshDeviceTypeNode();
    EXPECT_EQ(Texts(model, Qt::DisplayRole),
              (std::vector<std::string>{"transport-plugin devices", "norv-plugin devices", "upgrade-plugin devices",
                                        "quelt-plugin devices"}));
    EXPECT_EQ(Types(model), (std::vector<int>{4, 1, 6, 2}));
    // The list has not been cleared since the model was built. Transport and Norv appearing once
    // shows that a refresh of the tree does not refresh pages that are already attached.
    EXPECT_EQ(g_refreshes,
              (std::vector<std::string>{"transport-plugin", "norv-plugin", "upgrade-plugin", "quelt-plugin"}));
    // Every offered family is on: a further refresh attaches nothing twice and brings no add node back.
    model.ReFreshDeviceTypeNode();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(g_refreshes.size(), 4u);
}

// One combination of client language and Calvor switch. The expected rows are those right after
// the model is built; the last flag is about the state after a guide has hidden the add node and
// asked for it again.
struct LanguageCase
{
    const char* name;
    int language;
    bool bCalvorOn;
    std::vector<std::string> rows;
    bool bAddNodeAfterGuide; // with every other family on
};

// The case's name stands for it in test names.
void PrintTo(const LanguageCase& param, std::ostream* out)
{
    *out << param.name;
}

// Adds the parameter through WithParamInterface because the fixture already derives from the
// GoogleTest base class; TestWithParam would bring that base in a second time.
class CDeviceTypeLanguageTest : public CDeviceTypeTreeTest, public ::testing::WithParamInterface<LanguageCase>
{
};

// The language decides three things here: the family's row, its check box in the dialog, and
// whether the add node returns after a guide.
TEST_P(CDeviceTypeLanguageTest, TheAlarmPanelFamilyIsOfferedOnlyOutsideLanguageOne)
{
    const LanguageCase& param = GetParam();
    // Stored before the facade is started and before the model and dialog are built, so that all
    // of them meet the language of the case.
    ASSERT_TRUE(
        Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, QString::number(param.language), true));
    // A stream server is passed because without one the add node comes back after every guide, and
    // the effect of the language could not be seen.
    Start({"FakeManagerNorv.so", "FakeManagerCalvor.so"}, true);
    if (param.bCalvorOn)
    {
        SwitchOn({104});
    }
    CDeviceResourceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Texts(model, Qt::DisplayRole), param.rows);

    CAddDeviceTypeDlg dialog;
    auto* calvor = dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxCalvor"));
    // The dialog is not shown in this test, so isVisible would be false for every box. isHidden
    // tells whether the box itself is hidden, whatever the state of its window.
    EXPECT_EQ(!calvor->isHidden(), param.language != 1);

    // After a guide the alarm-panel family asks for the add node, except when it is on in language 1.
    model.ShowAddDeviceTypeNode(false);
    // The node is hidden first so that this call has to decide afresh. In the case
    // OffInLanguageOne the tree starts with the Norv row alone, yet this call adds the node; in
    // OnInLanguageOne the Norv row stays last.
    model.ShowAddDeviceTypeNode(true);
    const std::vector<std::string> rows = Texts(model, Qt::DisplayRole);
    // Calling back on an empty vector is undefined, so the test stops here if there are no rows.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back() == "Add Device Type", param.bAddNodeAfterGuide);
}

// With the family on, language 0 shows its row ahead of Norv, while language 1 leaves the row out
// although the switch is on. The lambda turns the case name into the test name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, CDeviceTypeLanguageTest,
    ::testing::Values(LanguageCase{"OffInLanguageZero", 0, false, {"norv-plugin devices", "Add Device Type"}, true},
                      LanguageCase{"OnInLanguageZero", 0, true, {"calvor-plugin devices", "norv-plugin devices"}, true},
                      LanguageCase{"OffInLanguageOne", 1, false, {"norv-plugin devices"}, true},
                      LanguageCase{"OnInLanguageOne", 1, true, {"norv-plugin devices"}, false}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The second plug-in is loaded and counted, so its missing row comes from the model and not from a
// failed start. It does not count as something to add either: no add node follows the Norv row.
TEST_F(CDeviceTypeTreeTest, APluginOfNoFamilyGetsNoNode)
{
    Start({"FakeManagerNorv.so", "FakeManagerKind3.so"});
    std::vector<IClientManagerPluginAPI*> plugins;
    Tamber::CSingleton<CPluginManager>::Instance()->GetManagerPlugins(plugins);
    ASSERT_EQ(plugins.size(), 2u);
    CDeviceResourceModel model;
    EXPECT_EQ(Texts(model, Qt::DisplayRole), (std::vector<std::string>{"norv-plugin devices"}));
    EXPECT_EQ(g_refreshes, (std::vector<std::string>{"norv-plugin"}));
}

TEST_F(CDeviceTypeTreeTest, TheGuidesHideTheAddNodeAndShowItOnlyWhileSomethingIsLeftToSwitchOn)
{
    Start({});
    {
        // The inner scope destroys the model and its tester before the facade is stopped and
        // started again below.
        CDeviceResourceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(model.rowCount(), 0);
        // Without a stream media server there is always something to add.
        model.ShowAddDeviceTypeNode(true);
        EXPECT_EQ(Texts(model, Qt::DisplayRole), (std::vector<std::string>{"Add Device Type"}));
        EXPECT_EQ(model.GetItemTypeByIndex(model.index(0, 0)), -1);
        model.ShowAddDeviceTypeNode(false);
        EXPECT_EQ(model.rowCount(), 0);
    }
    // The listener is ended before Start sets it up anew. With a server present and no plug-ins
    // there is nothing left to add, so the same call that produced a row above now leaves the tree
    // empty.
    m_pFacade->UninitAlarmListener();
    Start({}, true);
    CDeviceResourceModel model;
    model.ShowAddDeviceTypeNode(true);
    EXPECT_EQ(model.rowCount(), 0);
}

// The server is present, so Quelt being off is the one reason for the add node. It is there when
// the model is built, goes with the first call and returns with the second.
TEST_F(CDeviceTypeTreeTest, ASwitchedOffFamilyBringsTheAddNodeBackAfterAGuide)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so"}, true);
    CDeviceResourceModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.ShowAddDeviceTypeNode(false);
    EXPECT_EQ(Texts(model, Qt::DisplayRole), (std::vector<std::string>{"norv-plugin devices"}));
    model.ShowAddDeviceTypeNode(true);
    EXPECT_EQ(Texts(model, Qt::DisplayRole), (std::vector<std::string>{"norv-plugin devices", "Add Device Type"}));
    // Quelt is now on, but its row is still missing from the expected texts: ShowAddDeviceTypeNode
    // deals with the add node alone, and attaching a family takes ReFreshDeviceTypeNode.
    SwitchOn({100});
    model.ShowAddDeviceTypeNode(false);
    model.ShowAddDeviceTypeNode(true);
    EXPECT_EQ(Texts(model, Qt::DisplayRole), (std::vector<std::string>{"norv-plugin devices"}));
}

TEST_F(CDeviceTypeTreeTest, ThePanelAnnouncesRowZeroOnItsFirstShowOnlyAndThenEveryChoice)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so"});
    CDeviceResourceMgr panel;
    std::vector<QModelIndex> chosen;
    // The signal carries a pointer to an index, so the index itself is copied; the pointer need
    // not be valid once the signal has been delivered.
    QObject::connect(&panel, &CDeviceResourceMgr::SignalShowDeviceFram,
                     [&chosen](const QModelIndex* index) { chosen.push_back(*index); });
    auto* tree = panel.findChild<QTreeView*>(QStringLiteral("m_pDeviceTreeView"));
    ASSERT_NE(tree, nullptr);
    // Row zero is current before the panel is shown, so the announcement counted below comes from
    // the first show and not from a change of selection.
    EXPECT_EQ(tree->currentIndex(), panel.GetModel()->index(0, 0));

    panel.show();
    panel.hide();
    panel.show();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], panel.GetModel()->index(0, 0));

    const QModelIndex addNode = panel.GetModel()->index(1, 0);
    tree->setCurrentIndex(addNode);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], addNode);
    EXPECT_EQ(panel.GetItemTypeByIndex(addNode), -1);
    // A device below a family reports the type of its family: the first child of the Norv row
    // gives 1, like the row itself.
    EXPECT_EQ(panel.GetItemTypeByIndex(panel.GetModel()->index(0, 0, panel.GetModel()->index(0, 0))), 1);
    // The add node is current at this point, so going back to row zero is a real change and is
    // announced as the third choice.
    panel.SelectRootNode();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[2], panel.GetModel()->index(0, 0));

    auto* label = panel.findChild<QLabel*>(QStringLiteral("m_pLableInfo"));
    // Setting the text also sets the tool tip to the same string, while SetLableInfoToolTip
    // afterwards replaces the tool tip and leaves the text.
    panel.SetLableInfo(QStringLiteral("Norvane Device: Encoding Device/Storage Server"));
    EXPECT_EQ(label->text(), QStringLiteral("Norvane Device: Encoding Device/Storage Server"));
    EXPECT_EQ(label->toolTip(), label->text());
    panel.SetLableInfoToolTip(QStringLiteral("tip"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(label->text(), QStringLiteral("Norvane Device: Encoding Device/Storage Server"));
}

// The family switches asked of the facade since the journal was cleared: "category, 1/0".
std::vector<std::string> SwitchCalls()
{
    // Keeps the order of the calls and includes those that failed, since the journal holds what
    // was asked and not the outcome. Switching Quelt on gives "100, 1".
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "SetEnableDeviceMgr")
        {
            calls.push_back(entry.args);
        }
    }
    return calls;
}

// The option grid's cell of a check box, (-1, -1) when it is not in the grid.
std::pair<int, int> CellOf(const QGridLayout& grid, QWidget* box)
{
    // indexOf returns -1 for a widget the layout does not hold. The spans are fetched because
    // getItemPosition requires them, and are then dropped.
    const int item = grid.indexOf(box);
    if (item < 0)
    {
        return {-1, -1};
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid.getItemPosition(item, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

// The own devices keep row 0 to themselves. The others fill two columns from row 1, the n-th from
// zero going to row 1 + n / 2 and column n % 2: Upgrade at (1, 0), Quelt at (1, 1), Transport at
// (2, 0).
TEST_F(CDeviceTypeTreeTest, TheDialogPlacesTheOfferedFamiliesFromRowOneInPluginOrderAndSwitchesOnTheTickedOnes)
{
    Start({"FakeManagerNorv.so", "FakeManagerUpgrade.so", "FakeManagerQuelt.so", "FakeManagerTransport.so"});
    SwitchOn({105});
    CAddDeviceTypeDlg dialog;
    const auto box = [&dialog](const char* name) { return dialog.findChild<QCheckBox*>(QString::fromLatin1(name)); };
    auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(dialog.size(), QSize(540, 300));
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Add Device Type"));

    EXPECT_EQ(CellOf(*grid, box("m_pCheckBoxNorvDevice")), std::make_pair(0, 0));
    EXPECT_TRUE(box("m_pCheckBoxNorvDevice")->isChecked());
    EXPECT_FALSE(box("m_pCheckBoxNorvDevice")->isEnabled());
    EXPECT_EQ(box("m_pCheckBoxNorvDevice")->text(), QStringLiteral("Norv Device"));
    EXPECT_EQ(CellOf(*grid, box("m_pCheckBoxUpgradeServer")), std::make_pair(1, 0));
    EXPECT_EQ(CellOf(*grid, box("m_pCheckBoxQuelt")), std::make_pair(1, 1));
    EXPECT_EQ(CellOf(*grid, box("m_pCheckBoxTransportThirdPartyDevice")), std::make_pair(2, 0));
    EXPECT_EQ(grid->itemAtPosition(0, 1), nullptr);
    // No Calvor plug-in was started, so its box is both out of the grid and hidden.
    EXPECT_EQ(CellOf(*grid, box("m_pCheckBoxCalvor")), std::make_pair(-1, -1));
    EXPECT_TRUE(box("m_pCheckBoxCalvor")->isHidden());
    EXPECT_TRUE(box("m_pCheckBoxSMS")->isHidden());
    EXPECT_EQ(box("m_pCheckBoxQuelt")->text(), QStringLiteral("Device on Quelt"));
    // Already on: shown ticked and out of reach.
    EXPECT_TRUE(box("m_pCheckBoxUpgradeServer")->isChecked());
    EXPECT_FALSE(box("m_pCheckBoxUpgradeServer")->isEnabled());
    EXPECT_TRUE(box("m_pCheckBoxQuelt")->isEnabled());

    box("m_pCheckBoxQuelt")->setChecked(true);
    box("m_pCheckBoxTransportThirdPartyDevice")->setChecked(true);
    // Cleared after SwitchOn, or the call for category 105 would be listed too. The answer is
    // queued before exec, which has to find it there to return.
    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(dialog.exec(), 1);
    // The calls follow the order of the boxes in the grid, and the upgrade family, ticked but
    // already on, is not asked for again.
    EXPECT_EQ(SwitchCalls(), (std::vector<std::string>{"100, 1", "7, 1"}));
    EXPECT_TRUE(m_pFacade->IsSupportQuelt());
    EXPECT_TRUE(m_pFacade->IsSupportTransportThirdPartyDevice());
}

TEST_F(CDeviceTypeTreeTest, AFamilyThatCannotBeSavedKeepsTheDialogOpenWithANoticeAndTheSavedOnesStayOn)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so", "FakeManagerTransport.so"});
    CAddDeviceTypeDlg dialog;
    const auto box = [&dialog](const char* name) { return dialog.findChild<QCheckBox*>(QString::fromLatin1(name)); };
    box("m_pCheckBoxQuelt")->setChecked(true);
    box("m_pCheckBoxTransportThirdPartyDevice")->setChecked(true);
    // The guard is kept in a variable so that the setup stays broken until the test ends. Quelt is
    // saved first and succeeds, Transport second and fails, which puts the failure between the
    // two.
    const std::unique_ptr<CScopeGuard> undo = BreakSetupAfterFirstSave(m_pFacade);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    VistrelSim::Reset();
    Journal::Clear();

    // Called directly and not through exec, because the dialog is expected to stay open and no
    // accepting result would end a modal loop.
    dialog.OnAddDevice();

    EXPECT_EQ(SwitchCalls(), (std::vector<std::string>{"100, 1", "7, 1"}));
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_pFacade->IsSupportQuelt()) << "saved before the failure";
    EXPECT_FALSE(m_pFacade->IsSupportTransportThirdPartyDevice());
    EXPECT_FALSE(box("m_pCheckBoxQuelt")->isEnabled()) << "on now";
    EXPECT_TRUE(box("m_pCheckBoxTransportThirdPartyDevice")->isEnabled()) << "left to try again";
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    EXPECT_EQ(notices[0].text, QStringLiteral("Failed to save the device type."));
}

TEST_F(CDeviceTypeTreeTest, WithoutPluginsOnlyTheOwnDevicesAreShownAndCancellingSwitchesNothingOn)
{
    Start({});
    // The edition is stored before the dialog is built, as its texts depend on it: "Device" here,
    // against "Norv Device" in the test with plug-ins.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::VersionType, QStringLiteral("1"), true));
    CAddDeviceTypeDlg dialog;
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxNorvDevice"))->text(), QStringLiteral("Device"));
    for (const char* name : {"m_pCheckBoxQuelt", "m_pCheckBoxTransportThirdPartyDevice", "m_pCheckBoxCalvor",
                             "m_pCheckBoxUpgradeServer", "m_pCheckBoxSMS"})
    {
        auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
        EXPECT_TRUE(box->isHidden()) << name;
        // Hidden boxes are ticked on purpose, so that the empty call list below is owed to the
        // cancelling and not to a lack of ticked boxes.
        box->setChecked(true);
    }
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelNorvDevice"))->text(),
              QStringLiteral("Device: Encoding Device/Storage Server"));
    Journal::Clear();
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(SwitchCalls(), std::vector<std::string>());
}

TEST_F(CDeviceTypeTreeTest, TheInstructionBarTogglesTheDescriptionsOnALeftClickOnly)
{
    Start({"FakeManagerNorv.so", "FakeManagerQuelt.so"});
    CAddDeviceTypeDlg dialog;
    dialog.show();
    auto* bar = dialog.findChild<Tessel::CAdvancedSearchWidget*>(QStringLiteral("widget"));
    auto* frame = dialog.findChild<QFrame*>(QStringLiteral("frame"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isHidden());
    QSignalSpy clicked(bar, &Tessel::CAdvancedSearchWidget::SignalClicked);

    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(frame->isHidden());

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The style sheet is changed by a queued call, so the event loop has to run before it can be
    // seen. The frame and the size need no such wait, as the second click shows.
    EXPECT_TRUE(WaitFor([bar] { return bar->styleSheet().contains(QStringLiteral("AdvancedShrink")); }));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_TRUE(clicked.at(0).at(0).toBool());
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(dialog.size(), QSize(540, 490));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelQuelt"))->isHidden());
    // Unfolding the frame does not bring out the text of a family that is not offered; the SMS
    // label stays hidden.
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelSMS"))->isHidden());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelQuelt"))->text(),
              QStringLiteral("Device on Quelt: The device(s) registered on Quelt"));

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(dialog.size(), QSize(540, 300));
    // The queued restyle shows the unfolding picture again.
    EXPECT_TRUE(WaitFor([bar] { return bar->styleSheet().contains(QStringLiteral("AdvancedExpand")); }));
}

TEST_F(CDeviceTypeTreeTest, TheOwnDeviceDescriptionsNameTheEditionAndTheApplication)
{
    Tessel::CDeviceResourceTranslation texts;
    EXPECT_EQ(texts.GetNorvDeviceDescription(), QStringLiteral("Norvane Device: Encoding Device/Storage Server"));
    const QString app = texts.GetAppName();
    // The name is taken from the same object and put in for %1, so the check does not depend on
    // what the application is called.
    EXPECT_EQ(texts.GetDecoderDescription(), QStringLiteral("Decoding device: Decoder/%1 decoding server").arg(app));
    EXPECT_EQ(texts.GetSecurityControlPanelDescription(),
              QStringLiteral("Security Control Panel: Network Security Control Panel/Video Security Control Panel/"
                             "Panic Alarm Station/Wireless Security Control Panel"));
    // The full description joins the single ones with line breaks. Seven lines are expected, with
    // the own device first, the door stations second and the access controller last; a new line in
    // between shifts these indexes.
    const QStringList lines = texts.GetNorvDeviceFullDescription().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], texts.GetNorvDeviceDescription());
    EXPECT_EQ(lines[1], texts.GetEncodingDeviceDoorStationDescription());
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/Outdoor Device/Door Station for Villa/Door Station for Apartment")));
    EXPECT_EQ(lines[6], texts.GetAccessControllerDescription());
}
} // namespace
} // namespace tessel::test
