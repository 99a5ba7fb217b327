// The module registry over application plug-ins loaded from the application folder, the GUI start-up that
// fills it, and the frame opener's ShowFrame.
#include "ui/MainWindow/ViewStoregeManager.h"
#include "tests/fakes/FakeUserConfig.h"

#include "controller/Plugin/PluginManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/FrameEvents.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/PlaceholderWidget.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/OxelApplication/InitGuiObject.h"
#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IUserConfig.h>

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <Journal/Journal.h>
#include <Journal/Reset.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string>* g_calls = nullptr;

// Closing every frame closes the control panel entry, which deletes the layouts' default panel for the rest of
// the process; each case gets it back, as a process starts with it.
const bool g_panelRenewed = (Journal::AtResetState(&Tessel::CDefaultClientControlPanelAPI::RenewFrameForTests), true);
} // namespace

// The test plug-ins report here: "<plug-in>:<call>".
extern "C" __attribute__((visibility("default"))) void FakeAppUiRecord(const char* pluginId, const char* call)
{
    if (g_calls != nullptr)
    {
        g_calls->push_back(std::string(pluginId) + ":" + call);
    }
}

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Tessel::CViewStoregeManager* Registry()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
}

CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

QStringList FrameIDs(const QVector<Tessel::AbstractWidgetParam>& params)
{
    QStringList ids;
    for (const Tessel::AbstractWidgetParam& param : params)
    {
        ids << (param.pWidget != nullptr ? param.pWidget->GetFrameID() : "(null)") + "/" + param.strPluginID;
    }
    return ids;
}

// Plug-ins in load order: a main entry and a further one; main entries named like the statistics pages; no
// main entry but a further one; no user interface at all.
class ViewStoregeManagerTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        g_calls = &m_calls;
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        std::string entries;
        for (const char* name : {"FakeAppUiA", "FakeAppUiCounting", "FakeAppUiLower", "FakeAppUiNoMain", "FakeAppNoUi"})
        {
            const std::string file = std::string(name) + ".so";
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + file.c_str(),
                                    QString::fromStdString(PathOf(file))))
                << file;
            entries += "<Plugin id=\"1\" type=\"application\">" + file + "</Plugin>\n";
        }
        WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n" + entries + "</PluginList>\n");
        Plugins()->Init();
    }

    void TearDown() override
    {
        Registry()->UnInit();
        Plugins()->Uninit();
        OxelGUIToolkit::SetTargetPath(QString());
        g_calls = nullptr;
        CAppFolderTest::TearDown();
    }

    std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls),
                     [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return calls;
    }

    std::vector<std::string> m_calls;
};

TEST_F(ViewStoregeManagerTest, InitKeepsThePluginEntriesThenTheBuiltInManagersThenTheOthers)
{
    Registry()->Init();

    QVector<Tessel::AbstractWidgetParam> params;
    Registry()->GetAllAbstractWidgetParams(params);
    EXPECT_EQ(FrameIDs(params),
              QStringList({"ModuleA/app-ui-a", "Counting/app-ui-counting", "counting/app-ui-lower",
                           "(null)/app-ui-nomain", "ResourceManagement/", "EventManagement/", "RecordSchedule/",
                           "AccountManagement/", "LocalLog/", "SystemOption/", "AlarmEvent/", "ControlPanel/"}));
    Registry()->GetAllManagerAbstractWidgetParams(params);
    EXPECT_EQ(params.size(), 6);
    Registry()->GetAllOtherAbstractWidgetParams(params);
    EXPECT_EQ(FrameIDs(params), QStringList({"AlarmEvent/", "ControlPanel/"}));
    Registry()->GetAllOperationAbstractWidgetParams(params);
    EXPECT_EQ(params.size(), 4);
    QVector<tessel::IAbstractWidget*> widgets;
    Registry()->GetAllAbstractWidgets(widgets);
    ASSERT_EQ(widgets.size(), 12);
    EXPECT_EQ(widgets[3], nullptr);

    // The alarm panel starts hidden; the control panel's page is the layout's.
    tessel::IAbstractWidget* alarm = Registry()->GetAbstractWidget("AlarmEvent", QString());
    ASSERT_NE(alarm, nullptr);
    ASSERT_NE(alarm->GetOperatorView(), nullptr);
    EXPECT_TRUE(alarm->GetOperatorView()->isHidden());
    tessel::IAbstractWidget* panel = Registry()->GetAbstractWidget("ControlPanel", QString());
    ASSERT_NE(panel, nullptr);
    Tessel::IClientControlPanelAPI* layoutPanel =
        OxelGUIToolkit::CUiSingleton<Tessel::CLayoutManager>::Instance()->GetClientControlPanelAPI();
    ASSERT_NE(layoutPanel, nullptr);
    EXPECT_EQ(panel->GetOperatorView(), layoutPanel->GetControlPanelWidget());

    // A second Init adds nothing.
    Registry()->Init();
    Registry()->GetAllAbstractWidgetParams(params);
    EXPECT_EQ(params.size(), 12);
}

TEST_F(ViewStoregeManagerTest, LooksUpBuiltInAndPluginModulesAndCreatesAFurtherEntryOnce)
{
    Registry()->Init();
    struct Case
    {
        const char* frameID;
        const char* pluginID;
        const char* found; // frame ID of the entry, null for none
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"ResourceManagement", "", "ResourceManagement", {}},
        {"resourcemanagement", "", nullptr, {}},
        {"ResourceManagement", "app-ui-a", nullptr, {"app-ui-a:CreateWidget:ResourceManagement"}},
        // An empty plug-in ID never asks a plug-in.
        {"FurtherA", "", nullptr, {}},
        {"ModuleA", "app-ui-a", "ModuleA", {}},
        {"FurtherA", "app-ui-a", "FurtherA", {"app-ui-a:CreateWidget:FurtherA", "app-ui-a:InitUi:FurtherA"}},
        {"FurtherA", "app-ui-a", "FurtherA", {}},
        {"FurtherA", "app-ui-A", nullptr, {}},
        {"Unknown", "app-ui-a", nullptr, {"app-ui-a:CreateWidget:Unknown"}},
        {"FurtherN",
         "app-ui-nomain",
         "FurtherN",
         {"app-ui-nomain:CreateWidget:FurtherN", "app-ui-nomain:InitUi:FurtherN"}},
        {"FurtherN", "app-no-ui", nullptr, {}},
        {"FurtherN", "missing-plugin", nullptr, {}},
    };
    tessel::IAbstractWidget* further = nullptr;
    for (const Case& c : cases)
    {
        m_calls.clear();
        tessel::IAbstractWidget* widget = Registry()->GetAbstractWidget(c.frameID, c.pluginID);
        const std::string label = std::string(c.frameID) + "/" + c.pluginID;
        if (c.found == nullptr)
        {
            EXPECT_EQ(widget, nullptr) << label;
        }
        else
        {
            ASSERT_NE(widget, nullptr) << label;
            EXPECT_EQ(widget->GetFrameID(), c.found) << label;
        }
        EXPECT_EQ(m_calls, c.calls) << label;
        if (widget != nullptr && widget->GetFrameID() == "FurtherA")
        {
            EXPECT_TRUE(further == nullptr || further == widget) << "a second entry for the same module";
            further = widget;
        }
    }
    QVector<Tessel::AbstractWidgetParam> params;
    Registry()->GetAllOperationAbstractWidgetParams(params);
    EXPECT_EQ(FrameIDs(params), QStringList({"ModuleA/app-ui-a", "Counting/app-ui-counting", "counting/app-ui-lower",
                                             "(null)/app-ui-nomain", "FurtherA/app-ui-a", "FurtherN/app-ui-nomain"}));
}

TEST_F(ViewStoregeManagerTest, GuiStartUpFillsTheRegistryAndTheViewElementsAndSkipsCountingButNotLowerCase)
{
    Tessel::CInitGuiObject gui(nullptr);
    CScopeGuard stop([&gui] { gui.UnititGui(); });
    ASSERT_TRUE(gui.InitGui());

    EXPECT_THAT(CallsStartingWith("app-ui"), ElementsAre("app-ui-a:InitUi:ModuleA", "app-ui-lower:InitUi:counting"));
    // The view elements were read after the registry had its entries.
    auto* elements = OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance();
    EXPECT_TRUE(elements->HasViewElement("ModuleA", "app-ui-a"));
    EXPECT_TRUE(elements->HasViewElement("ResourceManagement", QString()));

    ASSERT_TRUE(gui.UnititGui());
    QVector<tessel::IAbstractWidget*> widgets;
    Registry()->GetAllAbstractWidgets(widgets);
    EXPECT_THAT(widgets, IsEmpty());
}

TEST_F(ViewStoregeManagerTest, UnInitDeletesTheBuiltInEntriesOnlyAndEmptiesEveryList)
{
    Registry()->Init();
    tessel::IAbstractWidget* further = Registry()->GetAbstractWidget("FurtherA", "app-ui-a");
    ASSERT_NE(further, nullptr);
    tessel::IAbstractWidget* main = Registry()->GetAbstractWidget("ModuleA", "app-ui-a");
    ASSERT_NE(main, nullptr);
    // An entry kept without a plug-in name still belongs to whoever handed it over.
    struct CUnnamed : Tessel::CPlaceholderWidget<tessel::IAbstractWidget>
    {
        explicit CUnnamed(bool& deleted) : CPlaceholderWidget("Unnamed"), m_deleted(deleted) {}
        ~CUnnamed() override { m_deleted = true; }
        bool& m_deleted;
    };
    bool unnamedDeleted = false;
    auto unnamed = std::make_unique<CUnnamed>(unnamedDeleted);
    Registry()->AddOperationAbstractWidget(unnamed.get(), QString());

    QPointer<QWidget> resources = Registry()->GetAbstractWidget("ResourceManagement", QString())->GetOperatorView();
    // The log search builds its page when the start-up asks it to.
    Registry()->GetAbstractWidget("LocalLog", QString())->InitUi();
    QPointer<QWidget> logPage = Registry()->GetAbstractWidget("LocalLog", QString())->GetOperatorView();
    QPointer<QWidget> panel = Registry()->GetAbstractWidget("ControlPanel", QString())->GetOperatorView();
    ASSERT_FALSE(resources.isNull());
    ASSERT_FALSE(logPage.isNull());
    // The alarm panel lives in the main window, which the shell may delete first.
    QPointer<QWidget> alarm = Registry()->GetAbstractWidget("AlarmEvent", QString())->GetOperatorView();
    auto window = std::make_unique<QWidget>();
    alarm->setParent(window.get());
    window.reset();
    ASSERT_TRUE(alarm.isNull());
    m_calls.clear();

    Registry()->UnInit();

    EXPECT_TRUE(resources.isNull());
    EXPECT_TRUE(logPage.isNull());
    EXPECT_FALSE(panel.isNull()) << "the layout's control panel";
    EXPECT_FALSE(unnamedDeleted);
    EXPECT_THAT(m_calls, IsEmpty()) << "a plug-in entry was deleted";
    EXPECT_EQ(further->GetFrameID(), "FurtherA");
    EXPECT_EQ(main->GetFrameID(), "ModuleA");
    QVector<Tessel::AbstractWidgetParam> params{{nullptr, "stale"}};
    for (auto get : {&Tessel::CViewStoregeManager::GetAllAbstractWidgetParams,
                     &Tessel::CViewStoregeManager::GetAllOperationAbstractWidgetParams,
                     &Tessel::CViewStoregeManager::GetAllManagerAbstractWidgetParams,
                     &Tessel::CViewStoregeManager::GetAllOtherAbstractWidgetParams})
    {
        (Registry()->*get)(params);
        EXPECT_THAT(params, IsEmpty());
    }
    EXPECT_EQ(Registry()->GetAbstractWidget("ResourceManagement", QString()), nullptr);
    // A plug-in's module can be looked up afresh.
    m_calls.clear();
    EXPECT_NE(Registry()->GetAbstractWidget("FurtherA", "app-ui-a"), nullptr);
    EXPECT_THAT(m_calls, ElementsAre("app-ui-a:CreateWidget:FurtherA", "app-ui-a:InitUi:FurtherA"));
}

TEST_F(ViewStoregeManagerTest, WorkStatesGoToEveryPluginWithAUserInterfaceInPluginOrder)
{
    Registry()->Init();
    Registry()->SaveAllFrameWorkState();
    EXPECT_THAT(m_calls, ElementsAre("app-ui-a:SaveWorkState", "app-ui-counting:SaveWorkState",
                                     "app-ui-lower:SaveWorkState", "app-ui-nomain:SaveWorkState"));
    m_calls.clear();
    Registry()->RestoreAllFrameWorkState();
    EXPECT_THAT(m_calls, ElementsAre("app-ui-a:RestoreWorkState", "app-ui-counting:RestoreWorkState",
                                     "app-ui-lower:RestoreWorkState", "app-ui-nomain:RestoreWorkState"));
    struct Case
    {
        const char* pluginID;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"app-ui-lower", {"app-ui-lower:RestoreWorkState"}}, Case{"APP-UI-LOWER", {}},
                          Case{"app-no-ui", {}}, Case{"", {}}})
    {
        m_calls.clear();
        Registry()->RestorePluginWorkState(c.pluginID);
        EXPECT_EQ(m_calls, c.calls) << c.pluginID;
    }
    m_calls.clear();
    Registry()->GetAbstractWidget("FurtherA", "app-ui-a");
    m_calls.clear();
    Registry()->CloseAllFrame();
    EXPECT_THAT(CallsStartingWith("app-ui"), ElementsAre("app-ui-a:Close:ModuleA", "app-ui-counting:Close:Counting",
                                                         "app-ui-lower:Close:counting", "app-ui-a:Close:FurtherA"));
}

// Users the facade sees: somebody logged in or nobody; no stored right at all.
class CFakeUsers final : public CFakeUserConfig
{
public:
    CFakeUsers() : CFakeUserConfig(2, "op", UserRole::OPERATOR) {}
};

// A drag frame as the opener sees it: known to the restore manager, recording the open events it receives.
class CFakeFrame final : public QWidget
{
public:
    explicit CFakeFrame(QWidget* parentWindow)
    {
        OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance()->RecordWnd(
            this, parentWindow != nullptr ? parentWindow : this);
    }
    ~CFakeFrame() override { OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance()->RemoveWnd(this); }

    void Hold(const QString& frameID, const QString& pluginID)
    {
        OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance()->InsertValue(this, 0, frameID,
                                                                                             pluginID);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Type(Tessel::CCustomEvent::SHOW_FRAME))
        {
            auto* open = static_cast<Tessel::CCustomEvent*>(event);
            m_opened << open->GetPairData(int(Tessel::CCustomEvent::KEY_FRAME_ID)).toString() + "/" +
                            open->GetPairData(int(Tessel::CCustomEvent::KEY_PLUGIN_ID)).toString();
            return true;
        }
        return QWidget::event(event);
    }

    QStringList m_opened;
};

class ShowFrameTest : public ViewStoregeManagerTest
{
protected:
    void SetUp() override
    {
        ViewStoregeManagerTest::SetUp();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        Registry()->Init();
        Controller()->InitController(&m_system, nullptr, nullptr, nullptr);
        Manager()->SetMainWindow(&m_mainWindow);
        Journal::Clear();
    }

    void TearDown() override
    {
        Manager()->SetMainWindow(nullptr);
        Controller()->UninitController();
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        OxelGUIToolkitSim::Reset();
        ViewStoregeManagerTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static Tessel::CMainWindowManager* Manager()
    {
        return OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance();
    }

    static std::vector<std::string> RightChecks()
    {
        std::vector<std::string> checks;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == "CheckRight")
            {
                checks.push_back(entry.args);
            }
        }
        return checks;
    }

    CFakeUsers m_users;
    CUsersSystemManager m_system{&m_users};
    QWidget m_mainWindow;
};

TEST_F(ShowFrameTest, OpensADialogOrSendsTheOpenEventToTheFrameHoldingTheModuleOrElseToTheMainFrame)
{
    enum Held
    {
        NoFrames,
        Nowhere,
        InMain,
        InAuxiliary
    };
    struct Case
    {
        const char* name;
        bool loggedIn;
        const char* frameID;
        const char* pluginID;
        Held held;
        QStringList mainOpened;
        QStringList auxiliaryOpened;
        int dialogs;
    };
    const Case cases[] = {
        {"without right 202", false, "LocalLog", "", Nowhere, {}, {}, 0},
        {"unknown module", true, "Nothing", "", Nowhere, {}, {}, 0},
        {"dialog module", true, "SystemOption", "", Nowhere, {}, {}, 1},
        {"dialog module held by a frame", true, "SystemOption", "", InAuxiliary, {}, {}, 1},
        {"not open yet", true, "LocalLog", "", Nowhere, {"LocalLog/"}, {}, 0},
        {"open in the main frame", true, "LocalLog", "", InMain, {"LocalLog/"}, {}, 0},
        {"open in an auxiliary frame", true, "LocalLog", "", InAuxiliary, {}, {"LocalLog/"}, 0},
        {"plug-in module", true, "FurtherA", "app-ui-a", Nowhere, {"FurtherA/app-ui-a"}, {}, 0},
        {"plug-in module in an auxiliary frame", true, "ModuleA", "app-ui-a", InAuxiliary, {}, {"ModuleA/app-ui-a"}, 0},
        {"no frame at all", true, "LocalLog", "", NoFrames, {}, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        Journal::Clear();
        m_users.m_bLoggedIn = c.loggedIn;
        std::unique_ptr<CFakeFrame> main;
        std::unique_ptr<CFakeFrame> auxiliary;
        if (c.held != NoFrames)
        {
            main = std::make_unique<CFakeFrame>(&m_mainWindow);
            main->Hold("EventManagement", QString());
            auxiliary = std::make_unique<CFakeFrame>(nullptr);
            auxiliary->Hold("RecordSchedule", QString());
        }
        if (c.held == InMain)
        {
            main->Hold(c.frameID, c.pluginID);
        }
        if (c.held == InAuxiliary)
        {
            auxiliary->Hold(c.frameID, c.pluginID);
        }
        QWidget* dialogParent = nullptr;
        int firstPage = -1;
        OxelGUIToolkitSim::PushAction(
            [&dialogParent, &firstPage](QDialog& dialog)
            {
                dialogParent = dialog.parentWidget();
                if (auto* options = qobject_cast<CSystemOptionWidget*>(&dialog))
                {
                    firstPage = options->GetFirstPage();
                }
                dialog.reject();
            });

        Manager()->ShowFrame(c.frameID, c.pluginID);

        // The right is asked first, with the main window as parent, the refusal left to the facade. The options
        // dialog then asks its own write right, which this operator lacks.
        if (c.dialogs == 0)
        {
            EXPECT_THAT(RightChecks(), ElementsAre("202, -1, 1"));
            EXPECT_EQ(VistrelSim::Notices().size(), c.loggedIn ? 0u : 1u);
        }
        else
        {
            EXPECT_THAT(RightChecks(), ElementsAre("202, -1, 1", "401, -1, 1"));
            EXPECT_EQ(VistrelSim::Notices().size(), 1u);
        }
        if (main != nullptr)
        {
            EXPECT_EQ(main->m_opened, c.mainOpened);
            EXPECT_EQ(auxiliary->m_opened, c.auxiliaryOpened);
        }
        EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), size_t(c.dialogs));
        if (c.dialogs > 0)
        {
            EXPECT_EQ(dialogParent, &m_mainWindow);
            EXPECT_EQ(firstPage, SystemOptionType::General);
        }
    }
}

TEST_F(ShowFrameTest, TheAlarmPanelOpensItselfAsABuiltInTab)
{
    CFakeFrame main(&m_mainWindow);
    auto* alarm = dynamic_cast<Tessel::CAlarmEvent*>(Registry()->GetAbstractWidget("AlarmEvent", QString()));
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->IsRaise());

    alarm->ShowFrameInTab();

    EXPECT_EQ(main.m_opened, QStringList({"AlarmEvent/"}));
}
// The opener over the real frames: tabs inserted or made current before the call returns, auxiliary windows.
TEST_F(ShowFrameTest, RealFramesGetTheirTabsAtOnceAndAuxiliaryFramesOpenAsWindows)
{
    auto* restore = OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
    std::vector<QPointer<QWidget>> opened;
    CScopeGuard closeAll(
        [&opened]
        {
            for (const QPointer<QWidget>& frame : opened)
            {
                delete frame.data();
            }
        });
    Tessel::CMainDragFrame main(&m_mainWindow);
    // The running client builds every module's page at start-up; these are the modules this test opens.
    for (const char* module : {"EventManagement", "RecordSchedule", "LocalLog"})
    {
        tessel::IAbstractWidget* entry = Registry()->GetAbstractWidget(module, QString());
        ASSERT_NE(entry, nullptr) << module;
        entry->InitUi();
    }

    // Neither is in the sort list: the newer goes left.
    Manager()->ShowFrame("EventManagement", QString());
    Manager()->ShowFrame("LocalLog", QString());
    EXPECT_EQ(main.GetTabIndex("LocalLog", QString()), 0);
    EXPECT_EQ(main.GetTabIndex("EventManagement", QString()), 1);
    EXPECT_EQ(restore->GetCurrentValue(&main), 0);

    Manager()->ShowAuxiliaryFrame("RecordSchedule", QString(), true);
    auto* auxiliary = qobject_cast<Tessel::CAuxiliaryDragFrame*>(restore->GetWndByValue("RecordSchedule", QString()));
    ASSERT_NE(auxiliary, nullptr);
    opened.emplace_back(auxiliary);
    EXPECT_TRUE(auxiliary->isWindow());
    EXPECT_TRUE(auxiliary->isVisible());
    EXPECT_EQ(auxiliary->GetTabIndex("RecordSchedule", QString()), 0);
    // A second module there, then the first made current again where it stands.
    Manager()->ShowFrame("RecordSchedule", QString());
    EXPECT_EQ(main.GetTabIndex("RecordSchedule", QString()), -1) << "the tab moved to the main frame";
    Manager()->ShowFrame("EventManagement", QString());
    EXPECT_EQ(restore->GetCurrentValue(&main), 1);
    EXPECT_EQ(main.GetTabIndex("EventManagement", QString()), 1);

    // A plug-in's additional view: its entry with an empty frame ID; none, nothing opens.
    Manager()->ShowAuxiliaryAdditionalFrame("app-ui-a", false);
    EXPECT_EQ(restore->GetWndByValue(QString(), "app-ui-a"), nullptr);
    Manager()->ShowAuxiliaryAdditionalFrame("app-ui-nomain", false);
    auto* additional = qobject_cast<Tessel::CAuxiliaryDragFrame*>(restore->GetWndByValue(QString(), "app-ui-nomain"));
    ASSERT_NE(additional, nullptr);
    opened.emplace_back(additional);
    EXPECT_NE(additional, auxiliary);
    EXPECT_TRUE(additional->isVisible());
    EXPECT_EQ(additional->GetTabIndex(QString(), "app-ui-nomain"), 0);
}

// The tab page decides the panel's height; leaving the tab hands the panel back to the main window, which docks
// it at its bar's height.
TEST(AlarmEventTest, AsATabThePanelLiftsItsHeightAndLeavingTheTabHandsItBack)
{
    Tessel::CAlarmEvent panel(nullptr);
    EXPECT_EQ(panel.GetOperatorView(), &panel);
    EXPECT_EQ(panel.GetFrameID(), "AlarmEvent");
    EXPECT_FALSE(panel.IsWorking());
    int maxSize = 0;
    int closedFromTab = 0;
    QObject::connect(&panel, &Tessel::CAlarmEvent::SignalShowMaxSize, [&maxSize] { ++maxSize; });
    QObject::connect(&panel, &Tessel::CAlarmEvent::SignalCloseAlarmFromTab, [&closedFromTab] { ++closedFromTab; });
    panel.setFixedHeight(35);

    EXPECT_TRUE(panel.ShowView());
    EXPECT_EQ(maxSize, 1);
    EXPECT_EQ(panel.minimumHeight(), 0);
    EXPECT_EQ(panel.maximumHeight(), QWIDGETSIZE_MAX);

    panel.HideView();
    EXPECT_EQ(closedFromTab, 1);
    EXPECT_EQ(maxSize, 1);
}

TEST(MainWindowSkinTest, EveryNamedPictureAndStyleSheetIsThere)
{
    OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance();
    EXPECT_FALSE(QPixmap(":/Tessel/Tab/Images/Public/Control/Tab/TabBg.png").isNull());
    EXPECT_TRUE(QFile::exists(":/Tessel/Qss/Qss/Tessel/ControlPanel.qss"));
}

// Records every custom event it receives: type and keys.
class CEventRecorder final : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (auto* custom = dynamic_cast<Tessel::CCustomEvent*>(event))
        {
            QStringList keys;
            for (int key : {int(Tessel::CCustomEvent::KEY_TAB_INDEX), int(Tessel::CCustomEvent::KEY_FRAME_ID),
                            int(Tessel::CCustomEvent::KEY_PLUGIN_ID), int(Tessel::CCustomEvent::KEY_ADDITIONAL_FRAME)})
            {
                if (custom->HasPairData(key))
                {
                    keys << QString("%1=%2").arg(key).arg(custom->GetPairData(key).toString());
                }
            }
            m_events << QString::number(int(event->type())) + (keys.isEmpty() ? "" : " " + keys.join(' '));
            return true;
        }
        return QObject::event(event);
    }

    QStringList m_events;
};

TEST(FrameEventsTest, PostedEventsOvertakeNormalOnesInPostingOrderAndSentOnesArriveAtOnce)
{
    // Qt inserts an urgent event no earlier than the queue's length at its last delivery. A destroyed object's
    // events leave the queue without moving that place back, and a delivery over an empty queue does nothing: an
    // earlier case could leave it past this case's first event, which the urgent ones then follow. A delivery over
    // a queue that holds something brings it back to the start.
    {
        QObject settle;
        QCoreApplication::postEvent(&settle, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents();
    }
    CEventRecorder frame;
    QCoreApplication::postEvent(&frame, new Tessel::CCustomEvent(Tessel::CCustomEvent::DEFAULT_TYPE));
    Tessel::PostOpenFrameEvent(&frame, "LocalLog", QString());
    Tessel::PostOpenFrameEvent(&frame);
    Tessel::PostSelectTabEvent(&frame, 2u);
    Tessel::PostRestoreWorkStateEvent(&frame);
    EXPECT_THAT(frame.m_events, IsEmpty());

    Tessel::SendOpenFrameEvent(&frame, "ModuleA", "app-ui-a");
    Tessel::SendAuxiliaryOpenFrameEvent(&frame, "FurtherA", "app-ui-a", false);
    EXPECT_EQ(frame.m_events,
              QStringList({"1102 2356=ModuleA 2357=app-ui-a", "1102 2356=FurtherA 2357=app-ui-a 2358=false"}));

    frame.m_events.clear();
    QCoreApplication::sendPostedEvents(&frame);
    EXPECT_EQ(frame.m_events, QStringList({"1102 2356=LocalLog 2357=", "1102", "1103 256=2", "1108", "1000"}));
}
} // namespace
} // namespace tessel::test
