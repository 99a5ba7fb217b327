/*
 * Runs the real plug-in manager on small fake plug-in libraries copied into a temporary
 * application folder. A test writes a Plugin.xml through Start, and Init loads the libraries,
 * which call back into this program through three exported functions to record their calls and to
 * fetch the fake device managers and database operations. Those functions reach the running test
 * through g_world, so it must be set before Init and stay set until Uninit is done. Several tests
 * first store rows and drop the group tree from memory, because Init loads the tree again and
 * binds its nodes to what the plug-ins offer. Results are read from the recorded calls, the
 * captured log, the operator's notices and the group tree.
 */
#include "controller/Plugin/PluginManager.h"

#include "controller/DBOperation/PluginDBOperationImpl.h"

#include "controller/Plugin/AbstractDBOperation.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "logical/Common/DamagedFiles.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/LogCapture.h"
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <Dovrel/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// Claims the database names it is given and does no import. Tests compare its address to see which
// plug-in's operation serves a name.
class CFakeDBOperation final : public tessel::IAbstractDBOperation
{
public:
    explicit CFakeDBOperation(Lines names) : m_names(std::move(names)) {}
    bool ImportDB2x(const QString& /*path*/) override { return true; }
    void GetDBNames(std::vector<std::string>& names) const override { names = m_names; }

private:
    Lines m_names;
};

// What the fake plug-ins reach through the exported hooks.
struct PluginWorld
{
    Lines calls; // "<plugin id>:<call>"
    // Device managers by plug-in ID. The fixture owns the objects; a missing entry makes the
    // plug-in offer none.
    std::map<std::string, tessel::IBaseAbstractDeviceManager*> managers;
    // Database operations by plug-in ID, empty unless a test fills it.
    std::map<std::string, tessel::IAbstractDBOperation*> operations;
};
// Points to the running test's world, or null between tests. A global is needed because the
// exported functions have no other way to the fixture.
PluginWorld* g_world = nullptr;
} // namespace

// Exported by its plain C name so that a library loaded at run time can find it in the test
// program. A static or hidden function could not be resolved from there.
extern "C" __attribute__((visibility("default"))) void FakePluginRecord(const char* pluginId, const char* call)
{
    // Uses g_world unchecked, so a plug-in may call this only between SetUp and the end of Uninit
    // in TearDown.
    g_world->calls.push_back(std::string(pluginId) + ":" + call);
    // In the library journal too, so that the order against the host's library calls shows.
    Journal::Record("plugin", std::string(pluginId) + ":" + call);
}

extern "C" __attribute__((visibility("default"))) tessel::IBaseAbstractDeviceManager*
FakePluginDeviceManager(const char* pluginId)
{
    const auto found = g_world->managers.find(pluginId);
    // Null for an unknown ID is a case in its own right: the plug-in then starts without a device
    // manager, and the host must give it back.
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

// Owns the fake managers, the recorded calls and the log capture, and starts the plug-in manager
// singleton on demand. Nothing is loaded until a test calls Start, so tests can first arrange
// devices and rows.
class PluginManagerTest : public test::CGroupTreeTest
{
protected:
    void SetUp() override
    {
        test::CGroupTreeTest::SetUp();
        g_world = &m_world;
        // The keys are the IDs under which the fake libraries ask for their manager, not the file
        // names. m_norv and m_quelt come from the base fixture.
        m_world.managers["norv-plugin"] = &m_norv;
        m_world.managers["norv-plugin-2"] = &m_norv2;
        m_world.managers["kind3-plugin"] = &m_kind3;
        m_world.managers["calvor-plugin"] = &m_calvor;
        m_world.managers["transport-plugin"] = &m_transport;
        m_world.managers["quelt-plugin"] = &m_quelt;
        // Makes the fresh temporary folder the application folder, where listed plug-in names are
        // looked up.
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        for (const char* name : {"FakeManagerNorv.so", "FakeManagerNorv2.so", "FakeManagerKind3.so",
                                 "FakeManagerCalvor.so", "FakeManagerTransport.so", "FakeManagerQuelt.so",
                                 "FakeManagerRefuse.so", "FakeAppA.so", "FakeAppRefuse.so"})
        {
            // QFile::copy does not overwrite and returns false when the source is missing, so a
            // library that was not built stops the test here with its name.
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plugins/" + name,
                                    QString::fromStdString(PathOf(name))))
                << name;
        }
    }

    void TearDown() override
    {
        // Must come first: unloading makes the plug-ins call FakePluginRecord, which needs
        // g_world, and the fake managers' counts are checked after it. Tests that already called
        // Uninit run it a second time here.
        Plugins()->Uninit();
        // The two managers have different types, so both are cast to their common base to fit one
        // list.
        for (const test::CFakeDeviceManager* manager : {static_cast<const test::CFakeDeviceManager*>(&m_calvor),
                                                        static_cast<const test::CFakeDeviceManager*>(&m_transport)})
        {
            // Copies still handed out after Uninit would mean that a node kept its device element.
            EXPECT_EQ(manager->Outstanding(), 0u) << manager->PluginID();
            // Counts elements that were given back to a manager other than the one that made them.
            EXPECT_EQ(manager->ForeignReleases(), 0u) << manager->PluginID();
        }
        OxelGUIToolkit::SetTargetPath(QString());
        g_world = nullptr;
        test::CGroupTreeTest::TearDown();
    }

    // The manager is one object for the whole program, so whatever a test loads stays loaded until
    // Uninit.
    static CPluginManager* Plugins() { return Tamber::CSingleton<CPluginManager>::Instance(); }

    // Writes the plug-in list and loads it. The file must be complete before Init, which reads it;
    // the entries are taken as raw XML, so a test can set its own IDs and types.
    void Start(const std::string& entries)
    {
        WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n" + entries + "</PluginList>\n");
        Plugins()->Init();
    }

    // The ID 1 names no known role. Tests that check the operator's notices by role write their
    // entries by hand.
    static std::string ManagerEntry(const std::string& file)
    {
        return "<Plugin id=\"1\" type=\"manager\">" + file + "</Plugin>\n";
    }
    // Sets drag="1", which comes back as PluginAppParam::drag.
    static std::string AppEntry(const std::string& file)
    {
        return "<Plugin id=\"1\" type=\"application\" drag=\"1\">" + file + "</Plugin>\n";
    }

    // Picks one plug-in's calls in order and strips the prefix, so "app-a:Init" becomes "Init".
    Lines CallsOf(const std::string& pluginId) const
    {
        Lines calls;
        for (const std::string& call : m_world.calls)
        {
            // The colon is part of the comparison. Without it, "norv-plugin" would also match
            // "norv-plugin-2:Init"; with it, the twelfth character differs.
            if (call.compare(0, pluginId.size() + 1, pluginId + ":") == 0)
            {
                calls.push_back(call.substr(pluginId.size() + 1));
            }
        }
        return calls;
    }

    // Returns the plug-in manager's own lines at one level, in the order they were logged.
    Lines Messages(const std::string& level) const
    {
        Lines messages;
        for (const test::LogLine& line : m_log.LinesAt(level))
        {
            // Other classes log while plug-ins load too, and their lines would upset the exact
            // lists the tests expect.
            if (line.category == "CPluginManager")
            {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    // Builds a camera row as an earlier run would have left it. Sequence and channel ID both
    // follow the row ID, so cameras 1, 2 and 3 stand in that order; tests that bind by channel ID
    // overwrite iChannelID.
    static CameraInfo Row(unsigned int id, unsigned int groupId, const char* pluginId, const char* channelGuid)
    {
        CameraInfo row;
        row.uiID = id;
        row.uiGroupID = groupId;
        row.uiSequence = id;
        row.iChannelID = static_cast<int>(id);
        std::strcpy(row.szName, "Stored");
        // snprintf cuts text that is too long and still ends it with a zero.
        std::snprintf(row.szPID, sizeof(row.szPID), "%s", pluginId);
        std::snprintf(row.szChannelGUID, sizeof(row.szChannelGUID), "%s", channelGuid);
        return row;
    }

    PluginWorld m_world;
    // Same type as m_norv under another plug-in ID, to show which of two managers of a kind is
    // used.
    test::CFakeNorvDeviceManager m_norv2{"norv-plugin-2"};
    // The second argument makes this manager report kind 3.
    test::CFakeNorvDeviceManager m_kind3{"kind3-plugin", 3};
    test::CFakeCalvorDeviceManager m_calvor{"calvor-plugin"};
    test::CFakeTransportThirdPartyDeviceManager m_transport{"transport-plugin"};
    // A member, so it captures from before SetUp and includes everything Start logs.
    test::CLogCapture m_log;
};

TEST_F(PluginManagerTest, ManagersLoadBeforeApplicationsAndReceiveTheirDelegatesInOrder)
{
    // The application is listed first on purpose: the manager must still be loaded before it.
    Start(AppEntry("FakeAppA.so") + ManagerEntry("FakeManagerNorv.so"));

    EXPECT_THAT(m_world.calls.front(), ::testing::StartsWith("norv-plugin:"));
    // OnLoaded comes last, after Init, and Init comes after the delegates, so a plug-in can rely
    // on them while it starts.
    EXPECT_THAT(CallsOf("norv-plugin"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetAlarmCenter",
                                                    "SetImportGroup", "SetGroupManager", "Init", "OnLoaded"));
    // An application gets the device managers as delegates, which is why the manager plug-ins must
    // be loaded by then.
    EXPECT_THAT(CallsOf("app-a"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetGroupManager",
                                              "SetNorvDeviceManager", "SetViewManager", "SetAlarmCenter",
                                              "SetTransportThirdPartyDeviceManager", "SetQueltManager",
                                              "SetCalvorDeviceManager", "SetUpgradeServerManager", "Init", "OnLoaded"));
    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), &m_norv);
    EXPECT_NE(Plugins()->GetIGroupManager(), nullptr);
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), &m_norv);
    // No plug-in of this kind was listed, so the interface set has none to give.
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractQueltManager(), nullptr);
    ASSERT_NE(Plugins()->FindAppPlugin("app-a"), nullptr);
    // The lookup distinguishes upper and lower case.
    EXPECT_EQ(Plugins()->FindAppPlugin("app-A"), nullptr);
    std::vector<IClientAppPluginAPI*> apps;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(apps, params);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_TRUE(params[0].drag);
    // At this level the application plug-in is reported and the manager plug-in is not.
    EXPECT_THAT(Messages("INFO"),
                ElementsAre("Start load plugin [FakeAppA.so].", "load plugin [FakeAppA.so] finished."));

    // Drops the loading calls, so that the list below holds just what Uninit caused.
    m_world.calls.clear();
    Plugins()->Uninit();
    // Stopping turns the groups around: the application goes before the manager it may still be
    // using. Within a plug-in, OnUnload comes before Uninit.
    EXPECT_THAT(m_world.calls,
                ElementsAre("app-a:OnUnload", "app-a:Uninit", "norv-plugin:OnUnload", "norv-plugin:Uninit"));
    // The pointers must be cleared along with the plug-ins, or later callers would reach a manager
    // whose library has been stopped.
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIGroupManager(), nullptr);
}

TEST_F(PluginManagerTest, BrokenPluginsAreLoggedAndSkipped)
{
    // Six entries, six reasons to fail: no file, an application listed as a manager, a refusing
    // Init, a path out of the folder, a manager listed as an application, and a refusing
    // application.
    Start(ManagerEntry("Missing.so") + ManagerEntry("FakeAppA.so") + ManagerEntry("FakeManagerRefuse.so") +
          ManagerEntry("../FakeManagerNorv.so") + AppEntry("FakeManagerNorv.so") + AppEntry("FakeAppRefuse.so"));

    EXPECT_THAT(Messages("FATAL"), ElementsAre("Failed to load library,  Missing.so",
                                               "Failed to cast to IClientManagerPluginAPI, FakeAppA.so",
                                               "Failed to initialize plugin, FakeManagerRefuse.so",
                                               "Refused plugin outside the application folder, ../FakeManagerNorv.so",
                                               "Failed to cast to IClientAppPluginAPI, FakeManagerNorv.so",
                                               "Failed to initialize plugin, FakeAppRefuse.so"));
    // Init is the last call recorded, so a plug-in that refused its Init gets neither OnLoaded nor
    // Uninit.
    EXPECT_THAT(CallsOf("refuse-plugin").back(), "Init");
    EXPECT_THAT(CallsOf("app-refuse").back(), "Init");
    std::vector<IClientManagerPluginAPI*> managers;
    Plugins()->GetManagerPlugins(managers);
    // None of the four listed managers may remain, including those whose library did load.
    EXPECT_THAT(managers, IsEmpty());
    EXPECT_EQ(Plugins()->FindAppPlugin("app-refuse"), nullptr);
}

// The operator reads what a plug-in that did not load takes away, by its role; the loader's reason (a path, a
// missing symbol) is for the log only.
TEST_F(PluginManagerTest, APluginThatDoesNotLoadIsNoticedByItsRoleWithItsReasonOnlyInTheLog)
{
    (void)CDamagedFiles::TakeNotices();
    // The notice depends on the id attribute: NorvDevicePlugin and QueltDevicePlugin have their
    // own wording, while SomeDevicePlugin gets the general one. The good manager in between must
    // add no notice.
    Start("<Plugin id=\"NorvDevicePlugin\" type=\"manager\">Missing.so</Plugin>\n"
          "<Plugin id=\"QueltDevicePlugin\" type=\"manager\">FakeManagerRefuse.so</Plugin>\n"
          "<Plugin id=\"SomeDevicePlugin\" type=\"manager\">Gone.so</Plugin>\n" +
          ManagerEntry("FakeManagerNorv.so") +
          "<Plugin id=\"ModulePlugin\" type=\"application\">MissingModules.so</Plugin>\n"
          "<Plugin id=\"Other\" type=\"application\">FakeAppRefuse.so</Plugin>\n");

    const QString offline = "Its devices are offline until it loads again; the log names the reason.";
    // Both application plug-ins take modules away: the operator reads that once.
    const QString modules =
        "Some modules are not available: the client's modules could not be loaded. The log names the reason.";
    // Five plug-ins fail and four notices appear, because the two application plug-ins share one.
    EXPECT_THAT(
        CDamagedFiles::TakeNotices(),
        ElementsAre("Some devices are not available: the plug-in for network devices could not be loaded. " + offline,
                    "Some devices are not available: the plug-in for cloud devices could not be loaded. " + offline,
                    "Some devices are not available: a device plug-in could not be loaded. " + offline, modules));
    const Lines errors = Messages("ERROR");
    // The log does not merge: it has one line for each of the five failures.
    ASSERT_EQ(errors.size(), 5u);
    // The rest of this line is the system loader's own text, which varies, so only its start and
    // the file name are checked.
    EXPECT_THAT(errors[0], ::testing::StartsWith("Plug-in Missing.so (NorvDevicePlugin) is not available: "));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Missing.so"));
    EXPECT_EQ(errors[1], "Plug-in FakeManagerRefuse.so (QueltDevicePlugin) is not available: its Init refused");
    EXPECT_EQ(errors[4], "Plug-in FakeAppRefuse.so (Other) is not available: its Init refused");
}

// A file of the other kind, or one built against another version of the interface, loads as a library but is
// not the plug-in listed: its devices or modules are missing as surely as a missing file's.
TEST_F(PluginManagerTest, AFileThatIsNotThePluginListedIsNoticedByItsRole)
{
    (void)CDamagedFiles::TakeNotices();
    // Both files exist and load as libraries, with their kinds swapped.
    Start("<Plugin id=\"TransportDevicePlugin\" type=\"manager\">FakeAppA.so</Plugin>\n"
          "<Plugin id=\"ModulePlugin\" type=\"application\">FakeManagerNorv.so</Plugin>\n");
    EXPECT_THAT(CDamagedFiles::TakeNotices(),
                ElementsAre("Some devices are not available: the plug-in for devices of other makers could not be "
                            "loaded. Its devices are offline until it loads again; the log names the reason.",
                            "Some modules are not available: the client's modules could not be loaded. The log names "
                            "the reason."));
    EXPECT_THAT(Messages("ERROR"),
                ElementsAre("Plug-in FakeAppA.so (TransportDevicePlugin) is not available: it is not a device "
                            "plug-in",
                            "Plug-in FakeManagerNorv.so (ModulePlugin) is not available: it is not a module plug-in"));
}

// A listed name that leads out of the application folder is never loaded; what it would have brought is missed
// as for any plug-in that does not load, and the operator is told so.
TEST_F(PluginManagerTest, APluginRefusedForItsPathIsNoticedByItsRole)
{
    (void)CDamagedFiles::TakeNotices();
    // One name climbs out of the folder by a relative path, the other is absolute; both count as
    // leading outside.
    Start("<Plugin id=\"QueltDevicePlugin\" type=\"manager\">../FakeManagerNorv.so</Plugin>\n"
          "<Plugin id=\"ModulePlugin\" type=\"application\">/tmp/FakeAppA.so</Plugin>\n");
    // No recorded call at all shows that the library was not started, not even as far as its
    // delegates.
    EXPECT_THAT(CallsOf("norv-plugin"), IsEmpty());
    EXPECT_THAT(CallsOf("app-a"), IsEmpty());
    EXPECT_THAT(CDamagedFiles::TakeNotices(),
                ElementsAre("Some devices are not available: the plug-in for cloud devices could not be loaded. Its "
                            "devices are offline until it loads again; the log names the reason.",
                            "Some modules are not available: the client's modules could not be loaded. The log names "
                            "the reason."));
    EXPECT_THAT(Messages("ERROR"),
                ElementsAre("Plug-in ../FakeManagerNorv.so (QueltDevicePlugin) is not available: its name leads "
                            "outside the application folder",
                            "Plug-in /tmp/FakeAppA.so (ModulePlugin) is not available: its name leads outside the "
                            "application folder"));
}

// Managers of one kind share a single slot that the last one loaded takes, while every plug-in
// stays in the list and is stopped later.
TEST_F(PluginManagerTest, TheLaterManagerOfAKindWinsAndKind3IsOnlyKept)
{
    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerNorv2.so") +
          ManagerEntry("FakeManagerKind3.so"));

    // Both the plug-in manager and the interface set must switch to the later one, or parts of the
    // client would use different managers.
    EXPECT_EQ(Plugins()->GetIAbstractNorvDeviceManager(), &m_norv2);
    EXPECT_EQ(CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(), &m_norv2);
    // The kind 3 plug-in is loaded and can be found by its ID, yet it fills none of the slots
    // checked here.
    EXPECT_NE(Plugins()->FindManagerPlugin("kind3-plugin"), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractQueltManager(), nullptr);
    EXPECT_EQ(Plugins()->GetIAbstractTransportThirdPartyDeviceManager(), nullptr);

    m_world.calls.clear();
    Plugins()->Uninit();
    // Managers are stopped in the order they were loaded, and the one that lost its slot is
    // stopped too.
    EXPECT_THAT(m_world.calls, ElementsAre("norv-plugin:OnUnload", "norv-plugin:Uninit", "norv-plugin-2:OnUnload",
                                           "norv-plugin-2:Uninit", "kind3-plugin:OnUnload", "kind3-plugin:Uninit"));
}

// A file listed twice is one plug-in: it is started once and stopped once, never handed its delegates again.
TEST_F(PluginManagerTest, APluginListedTwiceIsLoadedOnce)
{
    // Doubles both kinds, because managers and applications are kept in separate lists.
    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerNorv.so") + AppEntry("FakeAppA.so") +
          AppEntry("FakeAppA.so"));
    std::vector<IClientManagerPluginAPI*> managers;
    Plugins()->GetManagerPlugins(managers);
    EXPECT_EQ(managers.size(), 1u);
    std::vector<IClientAppPluginAPI*> apps;
    std::vector<PluginAppParam> params;
    Plugins()->GetAppPlugins(apps, params);
    EXPECT_EQ(apps.size(), 1u);
    // The parameters run parallel to the applications, so the repeated entry must not add one
    // there either.
    EXPECT_EQ(params.size(), 1u);
    const Lines norvStart = CallsOf("norv-plugin");
    // One Init is not implied by one list entry: a second start of the same instance would show
    // here.
    EXPECT_EQ(std::count(norvStart.begin(), norvStart.end(), "Init"), 1);
    const Lines appStart = CallsOf("app-a");
    EXPECT_EQ(std::count(appStart.begin(), appStart.end(), "Init"), 1);
    EXPECT_THAT(Messages("WARN"), ElementsAre("Plugin listed twice, loaded once, FakeManagerNorv.so",
                                              "Plugin listed twice, loaded once, FakeAppA.so"));

    m_world.calls.clear();
    Plugins()->Uninit();
    // A single OnUnload and Uninit for each plug-in balances its single start.
    EXPECT_THAT(m_world.calls,
                ElementsAre("app-a:OnUnload", "app-a:Uninit", "norv-plugin:OnUnload", "norv-plugin:Uninit"));
}

TEST_F(PluginManagerTest, APluginWithoutADeviceManagerIsGivenBack)
{
    // FakePluginDeviceManager now returns null for this plug-in, although its Init succeeds.
    m_world.managers.erase("kind3-plugin");
    (void)CDamagedFiles::TakeNotices();
    Start("<Plugin id=\"NorvDevicePlugin\" type=\"manager\">FakeManagerKind3.so</Plugin>\n");
    // Init succeeded, so Uninit must follow to balance it. OnLoaded is missing because the plug-in
    // is given up before that step. Compare a refused Init, after which no Uninit comes.
    EXPECT_THAT(CallsOf("kind3-plugin"), ElementsAre("SetSystemManager", "SetLocalDataManager", "SetAlarmCenter",
                                                     "SetImportGroup", "SetGroupManager", "Init", "Uninit"));
    EXPECT_THAT(Messages("FATAL"), ElementsAre("Failed to initialize plugin, FakeManagerKind3.so"));
    EXPECT_EQ(Plugins()->FindManagerPlugin("kind3-plugin"), nullptr);
    // Its devices are gone for this run as surely as those of a plug-in that did not load: the operator is told.
    EXPECT_THAT(CDamagedFiles::TakeNotices(),
                ElementsAre("Some devices are not available: the plug-in for network devices could not be loaded. "
                            "Its devices are offline until it loads again; the log names the reason."));
    EXPECT_THAT(Messages("ERROR"),
                ElementsAre("Plug-in FakeManagerKind3.so (NorvDevicePlugin) is not available: it offers no device "
                            "manager"));
}

// Names are claimed one by one in loading order: a plug-in that loses one name still gets its
// others.
TEST_F(PluginManagerTest, TheFirstPluginToNameADatabaseKeepsIt)
{
    // Both operations name "Shared". The manager plug-in loads first, so its operation wins, and
    // the second one is left with "Other".
    CFakeDBOperation first({"Shared", "AlarmHost"});
    CFakeDBOperation second({"Shared", "Other"});
    m_world.operations["norv-plugin"] = &first;
    m_world.operations["app-a"] = &second;
    Start(ManagerEntry("FakeManagerNorv.so") + AppEntry("FakeAppA.so"));

    EXPECT_EQ(Plugins()->FindDBOperation("Shared"), &first);
    EXPECT_EQ(Plugins()->FindDBOperation("Other"), &second);
    EXPECT_EQ(Plugins()->FindDBOperation("AlarmHost"), &first);
    Lines names;
    // False asks for all names, sorted: three from the plug-ins and the four of the host's own
    // that no plug-in claimed.
    Plugins()->GetAllDBNames(names, false);
    EXPECT_THAT(names, ElementsAre("AlarmHost", "DecodeDevice", "EncodeDevice", "Other", "Shared", "VideoIntercom",
                                   "VideoIntercomDevice"));
    // True leaves out the host's own names, so "AlarmHost" is missing although a plug-in serves
    // it. The same vector is passed again and holds two names afterwards, so the call replaces its
    // contents.
    Plugins()->GetAllDBNames(names, true);
    EXPECT_THAT(names, ElementsAre("Other", "Shared"));
    Plugins()->Uninit();
    // The operations belong to the plug-ins, so no name may lead to one after they are stopped.
    EXPECT_EQ(Plugins()->FindDBOperation("Shared"), nullptr);
}

// Three stored cameras cover the outcomes of binding: found, not found by its own manager, and no
// manager at all. Losing a device must not cost the operator the camera row.
TEST_F(PluginManagerTest, NodesBindThroughTheirOwnPluginAndUnknownCamerasStayUnbound)
{
    AddChannel("ch1", 1);
    const GroupRef group = NewGroup("G");
    // Copied now, because UninitManager drops the group object and the rows below need its ID.
    const unsigned int groupId = group->GetID();
    // Empties the tree in memory and leaves the database alone. The rows are inserted behind its
    // back and come into view when Start loads the tree.
    Manager()->UninitManager();
    CameraSession::Insert(Row(1, groupId, "norv-plugin", "ch1"));  // known: bound
    CameraSession::Insert(Row(2, groupId, "norv-plugin", "gone")); // its manager knows it no more: kept, offline
    CameraSession::Insert(Row(3, groupId, "other-plugin", "ch1")); // no such manager loaded: kept, unbound

    Start(ManagerEntry("FakeManagerNorv.so"));

    const GroupRef loaded = Manager()->FindGroupByID(groupId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(CameraIDs(loaded), (std::vector<unsigned int>{1, 2, 3}));
    EXPECT_EQ(RowCount("Camera"), 3);
    EXPECT_EQ(m_norv.Outstanding(), 1u); // camera 1 holds its channel
    // One line for camera 2 alone: a camera whose plug-in is not loaded is no lookup failure and
    // logs nothing here.
    EXPECT_THAT(Messages("ERROR"),
                ElementsAre("Failed to find IAbstractChannel from plugin, IAbstractChannel guid: gone, plugin id: "
                            "norv-plugin"));
}
// Zones of alarm panels are found by the number their GUID text holds; the maker's regions and alarm inputs
// by their GUID.
TEST_F(PluginManagerTest, ZonesBindByTheirNumberAndOnlyZonesTheirPanelDoesNotKnowAreDeleted)
{
    // The panel knows zones 2 and 3. Row 1 asks for zone 3 and is bound; row 2 asks for zone 9,
    // which does not exist.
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
    RegionNodeSession::Insert(RegionNodeInfo(4, groupId, "Zone", 1, "norv-plugin", "rg"));       // bound
    AlarmInputNodeSession::Insert(AlarmInputNodeInfo(5, groupId, "In", 1, "norv-plugin", "ai")); // bound

    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerCalvor.so"));

    std::vector<CGroupManager::RegionRef> regions;
    ASSERT_TRUE(Manager()->FindRegionNodesByGroupID(regions, groupId));
    std::vector<unsigned int> ids;
    for (const auto& region : regions)
    {
        ids.push_back(region->GetID());
    }
    // Row 2 is gone from the tree as well as from the table.
    EXPECT_EQ(ids, (std::vector<unsigned int>{1, 3, 4}));
    EXPECT_EQ(regions.at(0)->GetRegionNo(), 3);
    // Region 3 answers -1 although its row holds number 3: the number comes from the bound
    // element, and its plug-in is not loaded.
    EXPECT_EQ(regions.at(1)->GetRegionNo(), -1);
    EXPECT_EQ(regions.at(2)->GetRegionNo(), 1);
    // Three of the four region rows are left, so the deletion of row 2 reached the database.
    EXPECT_EQ(RowCount("RegionNode"), 3);
    EXPECT_EQ(RowCount("AlarmInputNode"), 1);
    EXPECT_EQ(m_calvor.Outstanding(), 1u); // zone 1 holds its copy, every other went back
    EXPECT_THAT(
        Messages("ERROR"),
        ElementsAre("Failed to find IAbstractRegion from plugin, IAbstractRegion id: 9, plugin id: calvor-plugin"));

    // Stopping the plug-ins unbinds zone 1, which gives back the last copy.
    Plugins()->Uninit();
    EXPECT_EQ(m_calvor.Outstanding(), 0u);
}

// A plug-in that lost its store must not cost the operator's zones: they stay, unbound, as its cameras do.
TEST_F(PluginManagerTest, AMakersZoneItsPlugInNoLongerKnowsStaysUnbound)
{
    m_norv.AddRegion("dev-guid", "rg", 1);
    const GroupRef group = NewGroup("G");
    const unsigned int groupId = group->GetID();
    Manager()->UninitManager();
    // The manager offers "rg" and not "gone", so one zone binds and the other shows what happens
    // to a lost one. The panel zone in the test above was deleted in the same situation.
    RegionNodeSession::Insert(RegionNodeInfo(1, groupId, "Zone", 1, "norv-plugin", "rg"));   // bound
    RegionNodeSession::Insert(RegionNodeInfo(2, groupId, "Zone", 2, "norv-plugin", "gone")); // kept, offline

    Start(ManagerEntry("FakeManagerNorv.so"));

    std::vector<CGroupManager::RegionRef> regions;
    ASSERT_TRUE(Manager()->FindRegionNodesByGroupID(regions, groupId));
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions.at(0)->GetRegionNo(), 1);
    // The unbound zone answers -1 instead of the stored number 2.
    EXPECT_EQ(regions.at(1)->GetRegionNo(), -1);
    EXPECT_FALSE(regions.at(1)->IsOnline());
    EXPECT_EQ(RowCount("RegionNode"), 2);
}

namespace
{
// One node kind of the maker's devices in the restart table: how a row is stored, which nodes the group
// holds, and what a node answers from its element (-1 unbound).
struct NodeKind
{
    // The interface name as it appears in the error line for a lost element.
    const char* name;
    // The table whose rows are counted; the test also uses it to choose which IDs it expects to
    // survive.
    const char* table;
    // Inserts a row straight into the table, past the group manager, as if an earlier run had left
    // it.
    std::function<void(unsigned int id, unsigned int groupId, const char* pluginId, const char* guid)> store;
    // Asks the loaded tree, not the table, so it shows what the user would see in the group.
    std::function<std::vector<unsigned int>(unsigned int groupId)> ids;
    // The node must exist, because the lookup result is used unchecked. The test asks for nodes 1
    // and 3, which are kept in every kind.
    std::function<int(unsigned int id)> answer;
    const char* guid; // of the element the maker's manager offers
    int number;       // that element's number
};

// The node references differ in type but share GetID, so one template serves all five kinds. The
// order of the input is kept.
template <class Ref> std::vector<unsigned int> IDsOf(const std::vector<Ref>& nodes)
{
    std::vector<unsigned int> ids;
    for (const Ref& node : nodes)
    {
        ids.push_back(node->GetID());
    }
    return ids;
}

// Takes the row by value and returns it with its place set, so it can wrap a constructor call.
// With the sequence equal to the ID, rows 1, 2 and 3 stand in the order the expected lists use.
template <class Info> Info Placed(Info row, unsigned int id)
{
    row.iSequence = static_cast<int>(id);
    return row;
}

// The table's functions are plain lambdas outside the fixture, so they reach the singleton through
// this instead of the fixture's Manager().
CGroupManager* Groups()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

// The order of the entries matters: the test expects the error lines in this order. Mind the
// constructors too: alarm inputs and regions take the plug-in ID before the GUID, the other three
// take the GUID first. Both are text, so the compiler would not notice a swap. The numbers 1 to 5
// differ by kind, so an answer from the wrong element shows.
std::vector<NodeKind> MakerKinds()
{
    return {
        {"IAbstractAlarmInput", "AlarmInputNode",
         [](unsigned int id, unsigned int groupId, const char* pluginId, const char* guid)
         { AlarmInputNodeSession::Insert(Placed(AlarmInputNodeInfo(id, groupId, "In", 1, pluginId, guid), id)); },
         [](unsigned int groupId)
         {
             std::vector<CGroupManager::AlarmInputRef> nodes;
             Groups()->FindAlarmInputNodesByGroupID(nodes, groupId, true);
             return IDsOf(nodes);
         },
         [](unsigned int id) { return Groups()->FindAlarmInputNodeByID(id)->GetAlarmInputNo(); }, "ai", 1},
        {"IAbstractAlarmOutput", "AlarmOutputNode",
         [](unsigned int id, unsigned int groupId, const char* pluginId, const char* guid)
         { AlarmOutputNodeSession::Insert(Placed(AlarmOutputNodeInfo(id, groupId, "Out", 2, guid, pluginId), id)); },
         [](unsigned int groupId)
         {
             std::vector<CGroupManager::AlarmOutputRef> nodes;
             Groups()->FindAlarmOutputNodesByGroupID(nodes, groupId);
             return IDsOf(nodes);
         },
         [](unsigned int id) { return Groups()->FindAlarmOutputNodeByAlarmOutputID(id)->GetAlarmOutputNo(); }, "ao", 2},
        {"IAbstractRegion", "RegionNode",
         [](unsigned int id, unsigned int groupId, const char* pluginId, const char* guid)
         { RegionNodeSession::Insert(Placed(RegionNodeInfo(id, groupId, "Zone", 3, pluginId, guid), id)); },
         [](unsigned int groupId)
         {
             std::vector<CGroupManager::RegionRef> nodes;
             Groups()->FindRegionNodesByGroupID(nodes, groupId);
             return IDsOf(nodes);
         },
         [](unsigned int id) { return Groups()->FindRegionNodeByRegionID(id)->GetRegionNo(); }, "rg", 3},
        {"IAbstractACSDoor", "DoorNode",
         [](unsigned int id, unsigned int groupId, const char* pluginId, const char* guid)
         { ACSDoorNodeSession::Insert(Placed(ACSDoorNodeInfo(id, groupId, "Door", 4, guid, pluginId), id)); },
         [](unsigned int groupId)
         {
             std::vector<CGroupManager::DoorRef> nodes;
             Groups()->FindDoorNodesByGroupID(nodes, groupId);
             return IDsOf(nodes);
         },
         [](unsigned int id) { return Groups()->FindDoorNodeByDoorID(id)->GetDoorNo(); }, "dr", 4},
        {"IAbstractController", "ChannelControllerNode",
         [](unsigned int id, unsigned int groupId, const char* pluginId, const char* guid) {
             ChannelControllerNodeSession::Insert(
                 Placed(ChannelControllerNodeInfo(id, groupId, "Ctl", 5, guid, pluginId), id));
         },
         [](unsigned int groupId)
         {
             std::vector<CGroupManager::ChannelControllerRef> nodes;
             Groups()->FindChannelControllerNodesByGroupID(nodes, groupId);
             return IDsOf(nodes);
         },
         [](unsigned int id)
         { return Groups()->FindChannelControllerNodeByChannelControllerID(id)->GetControllerNo(); },
         "ct", 5},
    };
}
} // namespace

// One node of every kind in a group, stored by an earlier run: at the start each node whose plug-in offers
// its element is bound to it, in the kinds' order; a node whose element is gone is deleted with its error
// line, except cameras, alarm inputs, alarm outputs and the maker's zones, which stay unbound (offline) until
// the operator deletes them; a node whose plug-in is not loaded keeps its row and place, unbound.
TEST_F(PluginManagerTest, AtTheStartEveryNodeOfEveryKindBindsToTheElementItsPluginOffers)
{
    const std::vector<NodeKind> kinds = MakerKinds();
    // The fake element is kept, because the end of the test reports a state change through it.
    const auto input = m_norv.AddAlarmInput("dev-guid", "ai", 1);
    m_norv.AddAlarmOutput("dev-guid", "ao", 2);
    m_norv.AddRegion("dev-guid", "rg", 3);
    m_norv.AddDoor("dev-guid", "dr", 4);
    m_norv.AddController("dev-guid", "ct", 5);
    AddChannel("ch1", 1);
    // A plug-in may supply a transport and a cloud manager under one plug-in ID.
    m_transport.SetPluginID("remote-plugin");
    m_transport.AddChannel(60, 601, 7);
    // Shares its ID with the transport manager above, so the cameras of "remote-plugin" can belong
    // to either one.
    m_quelt.SetPluginID("remote-plugin");
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 8);
    m_calvor.AddDevice(70);
    m_calvor.AddZone(70, 9);
    TriggerActionStruct linkage;
    // The linkage is put into the device element, not into a row, so reading it through the node
    // later proves that the node asks the element.
    linkage.TriggerCameraID = 1;
    input->mapEvents[Event::EVENT_NONE] = linkage;

    const GroupRef group = NewGroup("G");
    const unsigned int groupId = group->GetID();
    // From here the tree is out of memory, and the rows below wait in the database for Start.
    Manager()->UninitManager();
    CameraSession::Insert(Row(1, groupId, "norv-plugin", "ch1"));  // bound by GUID
    CameraSession::Insert(Row(2, groupId, "norv-plugin", "gone")); // kept, offline
    CameraSession::Insert(Row(3, groupId, "other-plugin", "ch1")); // kept
    CameraInfo transportRow = Row(4, groupId, "remote-plugin", "");
    transportRow.iChannelID = 601; // the transport manager's
    CameraSession::Insert(transportRow);
    CameraInfo cloudRow = Row(5, groupId, "remote-plugin", "");
    cloudRow.iChannelID = 501; // unknown to the transport manager, found by the cloud manager
    cloudRow.iIsSubsystem = 2;
    CameraSession::Insert(cloudRow);
    // Three rows for each kind: 1 matches an element, 2 names a GUID its manager does not know,
    // and 3 names a plug-in that is not loaded. IDs may repeat between kinds because each kind has
    // its own table.
    for (const NodeKind& kind : kinds)
    {
        kind.store(1, groupId, "norv-plugin", kind.guid);
        kind.store(2, groupId, "norv-plugin", "gone");
        kind.store(3, groupId, "other-plugin", kind.guid);
    }
    // An extra region on an alarm panel, found by the zone number in its GUID text. It is why the
    // region list ends in 4.
    RegionNodeSession::Insert(Placed(RegionNodeInfo(4, groupId, "Zone", 9, "calvor-plugin", "9"), 4));

    Start(ManagerEntry("FakeManagerNorv.so") + ManagerEntry("FakeManagerTransport.so") +
          ManagerEntry("FakeManagerQuelt.so") + ManagerEntry("FakeManagerCalvor.so"));

    const GroupRef loaded = Manager()->FindGroupByID(groupId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(CameraIDs(loaded), (std::vector<unsigned int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(RowCount("Camera"), 5);
    std::vector<int> channelNos;
    // Collects the channel number of each camera in group order; an unbound camera answers -1.
    for (unsigned int id : CameraIDs(loaded))
    {
        channelNos.push_back(Manager()->FindCameraByID(id)->GetChannelNo());
    }
    // Camera 1 has the number of "ch1", cameras 2 and 3 are unbound, camera 4 gets 7 from the
    // transport manager and camera 5 gets 8 from the cloud manager.
    EXPECT_EQ(channelNos, (std::vector<int>{1, -1, -1, 7, 8}));
    // One channel is held from each of the two managers, so neither lookup left a spare copy
    // behind.
    EXPECT_EQ(m_transport.Outstanding(), 1u);
    EXPECT_EQ(m_quelt.Outstanding(), 1u);

    // Cameras come first. The second line belongs to camera 5: the miss in the transport manager
    // is logged although the cloud manager then finds channel 501.
    Lines expectedErrors = {
        "Failed to find IAbstractChannel from plugin, IAbstractChannel guid: gone, plugin id: norv-plugin",
        "Failed to find IAbstractChannel from plugin, IAbstractChannel id: 501, plugin id: remote-plugin"};
    for (const NodeKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        const std::string table = kind.table;
        // Regions keep their lost node as well, but have the extra row 4 and so get their own case
        // below.
        const bool keptOffline = table == "AlarmInputNode" || table == "AlarmOutputNode";
        // Regions keep 1, 2, 3 and 4, alarm inputs and outputs keep 1, 2 and 3, and doors and
        // controllers lose row 2 and keep 1 and 3.
        const std::vector<unsigned int> expectedIds = table == "RegionNode" ? std::vector<unsigned int>{1, 2, 3, 4}
                                                      : keptOffline         ? std::vector<unsigned int>{1, 2, 3}
                                                                            : std::vector<unsigned int>{1, 3};
        EXPECT_EQ(kind.ids(groupId), expectedIds);
        // The table must agree with the tree, so a dropped node is deleted from the database and a
        // kept one is not.
        EXPECT_EQ(RowCount(kind.table), static_cast<int>(expectedIds.size()));
        EXPECT_EQ(kind.answer(1), kind.number);
        // Row 3 carries a GUID that the loaded manager does offer. It stays unbound all the same,
        // because its plug-in ID is another.
        EXPECT_EQ(kind.answer(3), -1);
        // Each kind adds one line for its row 2, whether that node is kept or deleted. Row 3 adds
        // none.
        expectedErrors.push_back(std::string("Failed to find ") + kind.name + " from plugin, " + kind.name +
                                 " id: gone, plugin id: norv-plugin");
    }
    EXPECT_EQ(Manager()->FindRegionNodeByRegionID(4)->GetRegionNo(), 9);
    // Comparing the whole list also shows that nothing else was logged as an error.
    EXPECT_EQ(Messages("ERROR"), expectedErrors);

    // The bound alarm input answers its linkage from the device layer and follows the element's reports.
    const CGroupManager::AlarmInputRef inputNode = Manager()->FindAlarmInputNodeByID(1);
    TriggerActionStruct read;
    ASSERT_TRUE(inputNode->GetEvent(read, Event::EVENT_NONE));
    EXPECT_EQ(read.TriggerCameraID, 1u);
    EXPECT_TRUE(inputNode->IsOnline());
    IAbstractAlarmInputObserver::Param offline;
    // State 1 makes the bound node go offline.
    offline.iState = 1;
    input->Report(offline);
    EXPECT_FALSE(inputNode->IsOnline());
    // Node 3 has no element to ask, so the read fails instead of returning an empty linkage as a
    // success.
    EXPECT_FALSE(Manager()->FindAlarmInputNodeByID(3)->GetEvent(read, Event::EVENT_NONE));

    Plugins()->Uninit();
    // Uninit must release the elements of all node kinds, not just the camera channels.
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    EXPECT_EQ(m_quelt.Outstanding(), 0u);
    // The two managers share a plug-in ID, so a channel could be handed back to the wrong one. A
    // sum of zero means that neither count rose.
    EXPECT_EQ(m_quelt.ForeignReleases() + m_transport.ForeignReleases(), 0u);
}
// The host serves its five own database names itself, unless a plug-in named one first.
TEST_F(PluginManagerTest, TheHostHoldsOneOwnOperationForEachOwnNameNoPluginServes)
{
    // Claims one of the host's five names, which leaves four for the host to serve.
    CFakeDBOperation plugin({"AlarmHost"});
    m_world.operations["norv-plugin"] = &plugin;
    Start(ManagerEntry("FakeManagerNorv.so"));

    EXPECT_EQ(Plugins()->FindDBOperation("AlarmHost"), &plugin);
    std::map<std::string, IAbstractDBOperation*> operations;
    Plugins()->GetAllDBOperations(operations);
    // Five entries: "AlarmHost" from the plug-in and four from the host. The claimed name is not
    // listed twice.
    ASSERT_EQ(operations.size(), 5u);
    for (const char* name : {"DecodeDevice", "EncodeDevice", "VideoIntercomDevice", "VideoIntercom"})
    {
        SCOPED_TRACE(name);
        IAbstractDBOperation* operation = operations[name];
        // The cast succeeds just for the host's own implementation, which tells it apart from the
        // plug-in's fake.
        EXPECT_NE(dynamic_cast<CPluginDBOperationImpl*>(operation), nullptr);
        Lines names;
        operation->GetDBNames(names);
        // The host keeps a separate operation for each name, and that operation reports its one
        // name alone.
        EXPECT_THAT(names, ElementsAre(name));
    }
    Lines names;
    Plugins()->GetAllDBNames(names, true);
    // The plug-in serves only a name of the host's, and such names are left out here, so nothing
    // remains.
    EXPECT_THAT(names, IsEmpty());
}

// Adds control over the simulated Dovrel library, whose settings are global to the program.
class PluginManagerPostProcessTest : public PluginManagerTest
{
protected:
    void SetUp() override
    {
        // Clears leftovers before the base fixture starts, so that its set-up already runs on a
        // fresh simulation.
        DovrelSim::Reset();
        PluginManagerTest::SetUp();
    }
    void TearDown() override
    {
        PluginManagerTest::TearDown();
        // Comes after the base has stopped the plug-ins, so the settings hold until then and do
        // not leak into the next test.
        DovrelSim::Reset();
    }
};

// Runs its test once with the update working and once with it refused. The working run shows that
// the missing group is due to the failure and not to the set-up.
class PluginManagerPostProcessFailureTest : public PluginManagerPostProcessTest,
                                            public ::testing::WithParamInterface<bool>
{
};

// A failed post-processing leaves the group tree unloaded for this run; the plug-ins still load.
TEST_P(PluginManagerPostProcessFailureTest, AFailedPostProcessingLeavesTheGroupTreeUnloaded)
{
    const bool fails = GetParam();
    // The group is saved in the database before the tree is dropped, so its return depends on
    // Start loading the tree.
    const unsigned int groupId = NewGroup("G")->GetID();
    Manager()->UninitManager();
    DovrelSim::SetCanUpdate(true);
    if (fails)
    {
        // Makes the library call of this name fail with the given text.
        DovrelSim::FailCall("UpdateEntityDB", "refused");
    }
    Start(ManagerEntry("FakeManagerNorv.so") + AppEntry("FakeAppA.so"));

    // Compares two booleans: with a failure the group must be absent, without one it must be
    // present.
    EXPECT_EQ(Manager()->FindGroupByID(groupId) == nullptr, fails);
    EXPECT_EQ(Messages("FATAL"), fails ? Lines{"Failed to DBPostProcessV260."} : Lines{});
    // Applications load after the post-processing, so finding this one shows that the failure did
    // not stop the start.
    EXPECT_NE(Plugins()->FindAppPlugin("app-a"), nullptr);
}

// Bool() yields false and true, so the working case runs first.
INSTANTIATE_TEST_SUITE_P(UpdateFails, PluginManagerPostProcessFailureTest, ::testing::Bool());

TEST_F(PluginManagerPostProcessTest, TheCacheIsClearedAfterTheApplicationPlugins)
{
    DovrelSim::SetCanUpdate(true);
    // Drops what the fixture's set-up recorded, so the order below starts with Start.
    Journal::Clear();
    Start(ManagerEntry("FakeManagerNorv.so") + AppEntry("FakeAppA.so"));

    // Plug-in calls and library calls are in the same journal, which is what makes their order
    // comparable.
    Lines order;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Of the plug-ins' many calls only OnLoaded is kept, as the mark that a plug-in has
        // finished loading.
        if (entry.name == "plugin" && entry.args.find(":OnLoaded") != std::string::npos)
        {
            order.push_back(entry.args);
        }
        else if (entry.name == "Dovrel::CNorvDeviceUpdate::UpdateEntityDB" ||
                 entry.name == "Dovrel::CNorvDeviceUpdate::ClearCache")
        {
            // Keeps what follows the last colon, so "Dovrel::CNorvDeviceUpdate::ClearCache"
            // becomes "ClearCache".
            order.push_back(entry.name.substr(entry.name.rfind(':') + 1));
        }
    }
    // The update runs once the managers are loaded and before the applications; the cache is
    // cleared when the applications are done.
    EXPECT_THAT(order, ElementsAre("norv-plugin:OnLoaded", "UpdateEntityDB", "app-a:OnLoaded", "ClearCache"));
}
} // namespace tessel
