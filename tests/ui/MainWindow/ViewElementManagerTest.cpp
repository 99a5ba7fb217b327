// The catalogue of modules: view elements with the alarm panel in eighth place, the panels' views, the tab
// sort list and the auxiliary screens, over the module entries of the registry and the application plug-ins.
#include "ui/MainWindow/ViewElementManager.h"
#include "tests/ui/MainWindow/AppPluginStub.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtGui/QPixmap>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Tessel::CViewElementManager* Elements()
{
    return OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance();
}

// A module entry whose names and icons tell where they came from.
class CFakeEntry : public tessel::IAbstractWidget
{
public:
    explicit CFakeEntry(QString frameID) : m_frameID(std::move(frameID)) {}
    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_frameID + " panel"; }
    QString GetPanelDescription() const override { return m_frameID + " description"; }
    QPixmap GetPanelIcon() const override { return QPixmap(1, 2); }
    QString GetTabName() const override { return m_frameID + " tab"; }
    QPixmap GetTabIcon() const override { return QPixmap(3, 4); }
    QString GetMenuName() const override { return m_frameID + " menu"; }
    QPixmap GetMenuIcon() const override { return QPixmap(5, 6); }
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return {}; }
    void Close() override {}

private:
    QString m_frameID;
};

class CFakeAppUI : public tessel::IAbstractAppUI
{
public:
    CFakeAppUI(tessel::IAbstractWidget* widget, QString auxiliaryName)
        : m_widget(widget), m_auxiliaryName(std::move(auxiliaryName))
    {
    }
    tessel::IAbstractWidget* GetWidget() override { return m_widget; }
    tessel::IAbstractWidget* CreateWidget(const std::string&) override { return nullptr; }
    QString GetAuxiliaryName() override { return m_auxiliaryName; }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(7, 8); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    tessel::IAbstractWidget* m_widget;
    QString m_auxiliaryName;
};

class CFakePlugin : public tessel::test::CAppPluginStub
{
public:
    CFakePlugin(std::string id, tessel::IAbstractAppUI* view) : m_id(std::move(id)), m_view(view) {}
    std::string GetPluginID() const override { return m_id; }
    tessel::IAbstractAppUI* GetModuleProvider() override { return m_view; }

private:
    std::string m_id;
    tessel::IAbstractAppUI* m_view;
};

const std::vector<std::string> kManagers = {"ResourceManagement", "EventManagement", "RecordSchedule",
                                            "AccountManagement",  "LocalLog",        "SystemOption"};

// The registry's list and the plug-ins as the start-up sees them: plug-in "PluginN" has module "ModuleN".
class CModuleSite
{
public:
    // Odd plug-ins are listed with "drag" and are movable; even ones offer an auxiliary screen.
    explicit CModuleSite(int plugins)
    {
        for (int i = 0; i < plugins; ++i)
        {
            AddPlugin(Number("Plugin", i), Entry(Number("Module", i)), i % 2 == 0 ? Number("Screen", i) : "",
                      i % 2 == 1);
        }
    }

    tessel::IAbstractWidget* Entry(const std::string& frameID)
    {
        m_entries.push_back(std::make_unique<CFakeEntry>(QString::fromStdString(frameID)));
        return m_entries.back().get();
    }

    // A plug-in whose module entry (may be null) comes first in the registry; null view: no user interface.
    void AddPlugin(const std::string& id, tessel::IAbstractWidget* entry, const std::string& auxiliaryName, bool drag,
                   bool withView = true)
    {
        m_views.push_back(std::make_unique<CFakeAppUI>(entry, QString::fromStdString(auxiliaryName)));
        m_plugins.push_back(std::make_unique<CFakePlugin>(id, withView ? m_views.back().get() : nullptr));
        m_pluginList.push_back(m_plugins.back().get());
        tessel::PluginAppParam param;
        param.drag = drag;
        m_params.push_back(param);
        if (withView)
        {
            m_operations.append({entry, QString::fromStdString(id)});
        }
    }

    // Into the catalogue, with the built-in modules after the plug-ins' as the registry lists them.
    void Init()
    {
        QVector<Tessel::AbstractWidgetParam> widgets = m_operations;
        for (const std::string& frameID : kManagers)
        {
            widgets.append({Entry(frameID), QString()});
        }
        widgets.append({Entry("AlarmEvent"), QString()});
        widgets.append({Entry("ControlPanel"), QString()});
        Elements()->Init(widgets, m_pluginList, m_params);
    }

    std::vector<tessel::IClientAppPluginAPI*> m_pluginList;
    std::vector<tessel::PluginAppParam> m_params;

private:
    static std::string Number(const char* prefix, int i) { return prefix + std::to_string(i); }

    std::vector<std::unique_ptr<CFakeEntry>> m_entries;
    std::vector<std::unique_ptr<CFakeAppUI>> m_views;
    std::vector<std::unique_ptr<CFakePlugin>> m_plugins;
    QVector<Tessel::AbstractWidgetParam> m_operations;
};

std::vector<std::string> FrameIDs(const QVector<Tessel::CViewElement>& elements)
{
    std::vector<std::string> ids;
    for (const Tessel::CViewElement& element : elements)
    {
        ids.push_back(element.strFrameID.toStdString());
    }
    return ids;
}

// "frame ID/plug-in ID" and "!" when fixed.
std::vector<std::string> SortTabs()
{
    QVector<Tessel::TabSortElement> tabs{{"stale", "", false}};
    Elements()->GetOperationSortTabs(tabs);
    std::vector<std::string> texts;
    for (const Tessel::TabSortElement& tab : tabs)
    {
        texts.push_back((tab.strFrameID + "/" + tab.strPluginID + (tab.bFixed ? "!" : "")).toStdString());
    }
    return texts;
}

std::vector<std::string> Auxiliaries()
{
    QVector<Tessel::AuxiliaryElement> elements{{"stale", "", QPixmap()}};
    Elements()->GetAllAuxiliaryElements(elements);
    std::vector<std::string> texts;
    for (const Tessel::AuxiliaryElement& element : elements)
    {
        EXPECT_EQ(element.pixIcon.size(), QSize(7, 8));
        texts.push_back((element.strPluginID + ":" + element.strName).toStdString());
    }
    return texts;
}

class ViewElementManagerTest : public CAppFolderTest
{
};

struct SiteCase
{
    int plugins;
    std::vector<std::string> all;
    std::vector<std::string> operation;
    std::vector<std::string> sortTabs;
    std::vector<std::string> auxiliaries;
};

TEST_F(ViewElementManagerTest, ListsWithNoThreeOrTenPlugins)
{
    const std::vector<SiteCase> cases = {
        {0,
         {"ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement", "LocalLog", "SystemOption",
          "AlarmEvent", "ControlPanel"},
         {"AlarmEvent"},
         {"ControlPanel/!"},
         {}},
        {3,
         {"Module0", "Module1", "Module2", "ResourceManagement", "EventManagement", "RecordSchedule",
          "AccountManagement", "AlarmEvent", "LocalLog", "SystemOption", "ControlPanel"},
         {"Module0", "Module1", "Module2", "AlarmEvent"},
         {"ControlPanel/!", "Module0/Plugin0!", "Module1/Plugin1", "Module2/Plugin2!"},
         {"Plugin0:Screen0", "Plugin2:Screen2"}},
        {10,
         {"Module0", "Module1", "Module2", "Module3", "Module4", "Module5", "Module6", "AlarmEvent", "Module7",
          "Module8", "Module9", "ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement",
          "LocalLog", "SystemOption", "ControlPanel"},
         {"Module0", "Module1", "Module2", "Module3", "Module4", "Module5", "Module6", "AlarmEvent", "Module7",
          "Module8", "Module9"},
         {"ControlPanel/!", "Module0/Plugin0!", "Module1/Plugin1", "Module2/Plugin2!", "Module3/Plugin3",
          "Module4/Plugin4!", "Module5/Plugin5", "Module6/Plugin6!", "Module7/Plugin7", "Module8/Plugin8!",
          "Module9/Plugin9"},
         {"Plugin0:Screen0", "Plugin2:Screen2", "Plugin4:Screen4", "Plugin6:Screen6", "Plugin8:Screen8"}},
    };
    for (const SiteCase& c : cases)
    {
        SCOPED_TRACE(c.plugins);
        CModuleSite site(c.plugins);
        site.Init();
        QVector<Tessel::CViewElement> elements{Tessel::CViewElement()};
        Elements()->GetAllViewElements(elements);
        EXPECT_EQ(FrameIDs(elements), c.all);
        QVector<Tessel::CViewElement> operation;
        EXPECT_TRUE(Elements()->GetViewElements(Tessel::IControlPanelManager::OperationView, operation));
        EXPECT_EQ(FrameIDs(operation), c.operation);
        EXPECT_EQ(SortTabs(), c.sortTabs);
        EXPECT_EQ(Auxiliaries(), c.auxiliaries);
        // A plug-in module knows its plug-in; built-in ones have none.
        if (c.plugins > 0)
        {
            EXPECT_EQ(operation.front().strPluginID, "Plugin0");
        }
        EXPECT_EQ(operation.at(std::min(c.plugins, 7)).strPluginID, "");
    }
}

TEST_F(ViewElementManagerTest, AModuleIsAddedOncePerPluginWithEverythingItSays)
{
    CModuleSite site(0);
    site.Init();
    CFakeEntry entry("Traffic");
    Elements()->AddViewElement(&entry, "TrafficPlugin");
    Elements()->AddViewElement(&entry, "TrafficPlugin");
    Elements()->AddViewElement(&entry, "OtherPlugin");
    Elements()->AddViewElement(nullptr, "TrafficPlugin");
    QVector<Tessel::CViewElement> elements;
    Elements()->GetAllViewElements(elements);
    ASSERT_EQ(elements.size(), 10);
    EXPECT_EQ(elements.at(8).strPluginID, "TrafficPlugin");
    EXPECT_EQ(elements.at(9).strPluginID, "OtherPlugin");

    const Tessel::CViewElement* element = Elements()->GetViewElement("Traffic", "TrafficPlugin");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->strPanelName, "Traffic panel");
    EXPECT_EQ(element->strPanelDescription, "Traffic description");
    EXPECT_EQ(element->strTabName, "Traffic tab");
    EXPECT_EQ(element->strMenuName, "Traffic menu");
    EXPECT_EQ(element->pixPanelIcon.size(), QSize(1, 2));
    EXPECT_EQ(element->pixTabIcon.size(), QSize(3, 4));
    EXPECT_EQ(element->pixMenuIcon.size(), QSize(5, 6));
    for (const auto& [frameID, pluginID] : std::vector<std::pair<QString, QString>>{
             {"traffic", "TrafficPlugin"}, {"Traffic", "trafficPlugin"}, {"Traffic", ""}, {"AlarmEvent", "x"}})
    {
        EXPECT_FALSE(Elements()->HasViewElement(frameID, pluginID)) << frameID.toStdString();
        EXPECT_EQ(Elements()->GetViewElement(frameID, pluginID), nullptr);
    }
    EXPECT_TRUE(Elements()->HasViewElement("AlarmEvent", ""));
}

TEST_F(ViewElementManagerTest, AnUnknownViewTypeLeavesTheVectorAlone)
{
    CModuleSite site(3);
    site.Init();
    QVector<Tessel::CViewElement> elements(2);
    elements[0].strFrameID = "kept";
    EXPECT_FALSE(Elements()->GetViewElements(static_cast<Tessel::IControlPanelManager::ViewType>(2), elements));
    EXPECT_FALSE(Elements()->GetViewElements(static_cast<Tessel::IControlPanelManager::ViewType>(-1), elements));
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements.at(0).strFrameID, "kept");
}

TEST_F(ViewElementManagerTest, TabsAreFixedUnlessTheirPluginMayBeDragged)
{
    CModuleSite site(2);
    CFakeEntry lonely("Lonely");
    site.AddPlugin("NoModule", nullptr, "NoModuleScreen", true);
    site.AddPlugin("NoView", &lonely, "Hidden", true, false);
    site.AddPlugin("NoScreen", site.Entry("Plain"), "", true);
    site.Init();
    EXPECT_EQ(SortTabs(),
              std::vector<std::string>({"ControlPanel/!", "Module0/Plugin0!", "Module1/Plugin1", "Plain/NoScreen"}));
    EXPECT_EQ(Auxiliaries(), std::vector<std::string>({"Plugin0:Screen0", "NoModule:NoModuleScreen"}));
    const std::vector<std::tuple<QString, QString, bool>> cases = {
        {"ControlPanel", "", true},         {"Module0", "Plugin0", true},  {"Module1", "Plugin1", false},
        {"controlPanel", "", false},        {"Module0", "Plugin1", false}, {"ResourceManagement", "", false},
        {"ControlPanel", "Plugin0", false},
    };
    for (const auto& [frameID, pluginID, fixed] : cases)
    {
        EXPECT_EQ(Elements()->IsFixed(frameID, pluginID), fixed)
            << frameID.toStdString() << "/" << pluginID.toStdString();
    }

    // Params missing for a plug-in count as listed without "drag"; a second start lists nothing twice.
    site.m_params.resize(1);
    site.Init();
    EXPECT_EQ(SortTabs(),
              std::vector<std::string>({"ControlPanel/!", "Module0/Plugin0!", "Module1/Plugin1!", "Plain/NoScreen!"}));
}

TEST_F(ViewElementManagerTest, TheRegistrysModulesWithoutPlugins)
{
    auto* storage = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    storage->Init();
    CScopeGuard clear([storage] { storage->UnInit(); });
    Elements()->Init();
    QVector<Tessel::CViewElement> elements;
    Elements()->GetAllViewElements(elements);
    EXPECT_THAT(FrameIDs(elements),
                ElementsAre("ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement", "LocalLog",
                            "SystemOption", "AlarmEvent", "ControlPanel"));
    QVector<Tessel::CViewElement> management{Tessel::CViewElement()};
    EXPECT_TRUE(Elements()->GetViewElements(Tessel::IControlPanelManager::ManagementView, management));
    EXPECT_THAT(FrameIDs(management), ElementsAreArray(kManagers));
    EXPECT_EQ(management.front().strPanelName, elements.front().strPanelName);
    EXPECT_EQ(SortTabs(), std::vector<std::string>({"ControlPanel/!"}));
    EXPECT_TRUE(Auxiliaries().empty());
    EXPECT_TRUE(Tessel::IsShowTvWall());
    EXPECT_TRUE(Tessel::IsShowAlarmHostApp());
}
} // namespace
} // namespace tessel::test
