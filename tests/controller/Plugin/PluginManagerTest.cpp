#include "controller/Plugin/PluginManager.h"

#include "controller/Plugin/AbstractDBOperation.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/LogCapture.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

class CFakeDBOperation final : public tessel::IAbstractDBOperation
{
public:
    explicit CFakeDBOperation(Lines names) : m_names(std::move(names)) {}
    bool ImportDB2x() override { return true; }
    void GetDBNames(std::vector<std::string>& names) override { names = m_names; }

private:
    Lines m_names;
};

// What the fake plug-ins reach through the exported hooks.
struct PluginWorld
{
    Lines calls; // "<plugin id>:<call>"
    std::map<std::string, tessel::IBaseAbstractDeviceManager*> managers;
    std::map<std::string, tessel::IAbstractDBOperation*> operations;
};
PluginWorld* g_world = nullptr;
} // namespace

extern "C" __attribute__((visibility("default"))) void FakePluginRecord(const char* pluginId, const char* call)
{
    g_world->calls.push_back(std::string(pluginId) + ":" + call);
}

extern "C" __attribute__((visibility("default"))) tessel::IBaseAbstractDeviceManager*
FakePluginDeviceManager(const char* pluginId)
{
    const auto found = g_world->managers.find(pluginId);
    return found != g_world->managers.end() ? found->second : nullptr;
}

extern "C" __attribute__((visibility("default"))) tessel::IAbstractDBOperation*
FakePluginDBOperation(const char* pluginId)
{
    const auto found = g_world->operations.find(pluginId);
    return found != g_world->operations.end() ? found->second : nullptr;
}

namespace tessel
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PluginManagerTest : public test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        test::CGroupTreeTest::SetUp();
        g_world = &m_world;
        m_world.managers["norv-plugin"] = &m_norv;
        m_world.managers["norv-plugin-2"] = &m_norv2;
        m_world.managers["kind3-plugin"] = &m_kind3;
        m_world.managers["calvor-plugin"] = &m_calvor;
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        for (const char* name : {"FakeManagerNorv.so", "FakeManagerNorv2.so", "FakeManagerKind3.so",
                                 "FakeManagerCalvor.so", "FakeManagerRefuse.so", "FakeAppA.so", "FakeAppRefuse.so"})
        {
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + name,
                                    QString::fromStdString(PathOf(name))))
                << name;
        }
    }

    void TearDown() override
    {
        Plugins()->Uninit();
        OxelGUIToolkit::SetTargetPath(QString());
        g_world = nullptr;
        test::CGroupTreeTest::TearDown();
    }

    static CPluginManager* Plugins() { return Tamber::CSingleton<CPluginManager>::Instance(); }

    void Start(const std::string& entries)
    {
        WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n" + entries + "</PluginList>\n");
        Plugins()->Init();
    }

    static std::string ManagerEntry(const std::string& file)
    {
        return "<Plugin id=\"1\" type=\"manager\">" + file + "</Plugin>\n";
    }
    static std::string AppEntry(const std::string& file)
    {
        return "<Plugin id=\"1\" type=\"application\" drag=\"1\">" + file + "</Plugin>\n";
    }

    Lines CallsOf(const std::string& pluginId) const
    {
        Lines calls;
        for (const std::string& call : m_world.calls)
        {
            if (call.compare(0, pluginId.size() + 1, pluginId + ":") == 0)
            {
                calls.push_back(call.substr(pluginId.size() + 1));
            }
        }
        return calls;
    }

    Lines Messages(const std::string& level) const
    {
        Lines messages;
        for (const test::LogLine& line : m_log.LinesAt(level))
        {
            if (line.category == "CPluginManager")
            {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    static CameraInfo Row(unsigned int id, unsigned int groupId, const char* pluginId, const char* channelGuid)
    {
        CameraInfo row;
        row.uiID = id;
        row.uiGroupID = groupId;
        row.uiSequence = id;
        row.iChannelID = static_cast<int>(id);
        std::strcpy(row.szName, "Stored");
        std::snprintf(row.szPID, sizeof(row.szPID), "%s", pluginId);
        std::snprintf(row.szChannelGUID, sizeof(row.szChannelGUID), "%s", channelGuid);
        return row;
    }

    PluginWorld m_world;
    test::CFakeNorvDeviceManager m_norv2{"norv-plugin-2"};
    test::CFakeNorvDeviceManager m_kind3{"kind3-plugin", 3};
    test::CFakeCalvorDeviceManager m_calvor{"calvor-plugin"};
    test::CLogCapture m_log;
};

TEST_F(PluginManagerTest, ManagersLoadBeforeApplicationsAndReceiveTheirDelegatesInOrder)
{
    Start(AppEntry("FakeAppA.so") + ManagerEntry("FakeManagerNorv.so"));

    EXPECT_THAT(m_world.calls.front(), ::testing::StartsWith("norv-plugin:"));
    EXPECT_THAT(CallsOf("norv-plugin"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetAlarmCenter",
                                                    "SetImportGroup", "SetGroupManager", "Init", "OnLoaded"));
    EXPECT_THAT(CallsOf("app-a"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetGroupManager",
                                              "SetNorvDeviceManager", "SetViewManager", "SetAlarmCenter",
                                              "SetTransportThirdPartyDeviceManager", "SetQueltManager",
                                              "SetCalvorDeviceManager", "SetUpgradeServerManager", "Init", "OnLoaded"));
    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), &m_norv);
    EXPECT_NE(Plugins()->GetIGroupManager(), nullptr);
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), &m_norv);
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractQueltManager(), nullptr);
    ASSERT_NE(Plugins()->FindAppPlugin("app-a"), nullptr);
    EXPECT_EQ(Plugins()->FindAppPlugin("app-A"), nullptr);
    std::vector<IClientAppPluginAPI*> apps;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(apps, params);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_TRUE(params[0].bDrag);
    EXPECT_THAT(Messages("INFO"),
                ElementsAre("Start load plugin [FakeAppA.so].", "load plugin [FakeAppA.so] finished."));

    m_world.calls.clear();
    Plugins()->Uninit();
    EXPECT_THAT(m_world.calls,
                ElementsAre("app-a:OnUnload", "app-a:Uninit", "norv-plugin:OnUnload", "norv-plugin:Uninit"));
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIGroupManager(), nullptr);
}

TEST_F(PluginManagerTest, BrokenPluginsAreLoggedAndSkipped)
{
    Start(ManagerEntry("Missing.so") + ManagerEntry("FakeAppA.so") + ManagerEntry("FakeManagerRefuse.so") +
          ManagerEntry("../FakeManagerNorv.so") + AppEntry("FakeManagerNorv.so") + AppEntry("FakeAppRefuse.so"));

    EXPECT_THAT(Messages("FATAL"), ElementsAre("Failed to load library,  Missing.so",
                                               "Failed to cast to IClientManagerPluginAPI, FakeAppA.so",
                                               "Failed to initialize plugin, FakeManagerRefuse.so",
                                               "Refused plugin outside the application folder, ../FakeManagerNorv.so",
                                               "Failed to cast to IClientAppPluginAPI, FakeManagerNorv.so",
                                               "Failed to initialize plugin, FakeAppRefuse.so"));
    EXPECT_THAT(CallsOf("refuse-plugin").back(), "Init");
    EXPECT_THAT(CallsOf("app-refuse").back(), "Init");
    std::vector<IClientManagerPluginAPI*> managers;
    Plugins()->GetManagerPlugins(managers);
    EXPECT_THAT(managers, IsEmpty());
    EXPECT_EQ(Plugins()->FindAppPlugin("app-refuse"), nullptr);
}

TEST_F(PluginManagerTest, TheLaterManagerOfAKindWinsAndKind3IsOnlyKept)
{
    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerNorv2.so") +
          ManagerEntry("FakeManagerKind3.so"));

    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), &m_norv2);
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), &m_norv2);
    EXPECT_NE(Plugins()->FindManagerPlugin("kind3-plugin"), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractQueltManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractTransportThirdPartyDeviceManager(), nullptr);

    m_world.calls.clear();
    Plugins()->Uninit();
    EXPECT_THAT(m_world.calls, ElementsAre("norv-plugin:OnUnload", "norv-plugin:Uninit", "norv-plugin-2:OnUnload",
                                           "norv-plugin-2:Uninit", "kind3-plugin:OnUnload", "kind3-plugin:Uninit"));
}

TEST_F(PluginManagerTest, APluginWithoutADeviceManagerIsGivenBack)
{
    m_world.managers.erase("kind3-plugin");
    Start(ManagerEntry("FakeManagerKind3.so"));
    EXPECT_THAT(CallsOf("kind3-plugin"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetAlarmCenter",
                                                     "SetImportGroup", "SetGroupManager", "Init", "Uninit"));
    EXPECT_THAT(Messages("FATAL"), ElementsAre("Failed to initialize plugin, FakeManagerKind3.so"));
    EXPECT_EQ(Plugins()->FindManagerPlugin("kind3-plugin"), nullptr);
}

TEST_F(PluginManagerTest, TheFirstPluginToNameADatabaseKeepsIt)
{
    CFakeDBOperation first({"Shared", "AlarmHost"});
    CFakeDBOperation second({"Shared", "Other"});
    m_world.operations["norv-plugin"] = &first;
    m_world.operations["app-a"] = &second;
    Start(ManagerEntry("FakeManagerNorv.so") + AppEntry("FakeAppA.so"));

    EXPECT_EQ(Plugins()->FindDBOperation("Shared"), &first);
    EXPECT_EQ(Plugins()->FindDBOperation("Other"), &second);
    EXPECT_EQ(Plugins()->FindDBOperation("AlarmHost"), &first);
    Lines names;
    Plugins()->GetAllDBNames(names, false);
    EXPECT_THAT(names, ElementsAre("AlarmHost", "Other", "Shared"));
    Plugins()->GetAllDBNames(names, true);
    EXPECT_THAT(names, ElementsAre("Other", "Shared"));
    Plugins()->Uninit();
    EXPECT_EQ(Plugins()->FindDBOperation("Shared"), nullptr);
}

TEST_F(PluginManagerTest, NodesBindThroughTheirOwnPluginAndOnlyUnknownElementsAreDeleted)
{
    AddChannel("ch1", 1);
    const GroupRef group = NewGroup("G");
    const unsigned int groupId = group->GetID();
    Manager()->UninitManager();
    CameraSession::Insert(Row(1, groupId, "norv-plugin", "ch1"));  // known: bound
    CameraSession::Insert(Row(2, groupId, "norv-plugin", "gone")); // its manager knows it no more: deleted
    CameraSession::Insert(Row(3, groupId, "other-plugin", "ch1")); // no such manager loaded: kept, unbound

    Start(ManagerEntry("FakeManagerNorv.so"));

    const GroupRef loaded = Manager()->FindGroupByID(groupId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(CameraIDs(loaded), (std::vector<unsigned int>{1, 3}));
    EXPECT_EQ(RowCount("Camera"), 2);
    EXPECT_EQ(m_norv.Outstanding(), 1u); // camera 1 holds its channel
    EXPECT_THAT(Messages("ERROR"),
                ElementsAre("Failed to find IAbstractChannel from plugin, IAbstractChannel guid: gone, plugin id: "
                            "norv-plugin"));
}
// Zones of alarm panels are found by the number their GUID text holds; nodes of the other kinds, which the
// maker's manager cannot look up by GUID, wait unbound like nodes of a missing plug-in.
TEST_F(PluginManagerTest, ZonesBindByTheirNumberAndOnlyZonesTheirPanelDoesNotKnowAreDeleted)
{
    m_calvor.AddDevice(70);
    m_calvor.AddZone(70, 2);
    m_calvor.AddZone(70, 3);
    m_norv.AddRegion("dev-guid", "rg", 1);
    m_norv.AddAlarmInput("dev-guid", "ai", 1);
    const GroupRef group = NewGroup("G");
    const unsigned int groupId = group->GetID();
    Manager()->UninitManager();
    RegionNodeSession::Insert(RegionNodeInfo(1, groupId, "Zone", 3, "calvor-plugin", "3"));      // bound
    RegionNodeSession::Insert(RegionNodeInfo(2, groupId, "Zone", 9, "calvor-plugin", "9"));      // deleted
    RegionNodeSession::Insert(RegionNodeInfo(3, groupId, "Zone", 3, "other-plugin", "3"));       // kept
    RegionNodeSession::Insert(RegionNodeInfo(4, groupId, "Zone", 1, "norv-plugin", "rg"));       // kept
    AlarmInputNodeSession::Insert(AlarmInputNodeInfo(5, groupId, "In", 1, "norv-plugin", "ai")); // kept

    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerCalvor.so"));

    std::vector<CGroupManager::RegionRef> regions;
    ASSERT_TRUE(Manager()->FindRegionNodesByGroupID(regions, groupId));
    std::vector<unsigned int> ids;
    for (const auto& region : regions)
    {
        ids.push_back(region->GetID());
    }
    EXPECT_EQ(ids, (std::vector<unsigned int>{1, 3, 4}));
    EXPECT_EQ(regions.at(0)->GetRegionNo(), 3);
    EXPECT_EQ(regions.at(1)->GetRegionNo(), -1);
    EXPECT_EQ(RowCount("RegionNode"), 3);
    EXPECT_EQ(RowCount("AlarmInputNode"), 1);
    EXPECT_EQ(m_calvor.Outstanding(), 1u); // zone 1 holds its copy, every other went back
    EXPECT_THAT(
        Messages("ERROR"),
        ElementsAre("Failed to find IAbstractRegion from plugin, IAbstractRegion id: 9, plugin id: calvor-plugin"));

    Plugins()->Uninit();
    EXPECT_EQ(m_calvor.Outstanding(), 0u);
}

} // namespace tessel
