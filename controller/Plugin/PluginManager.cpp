/*
 * Loads the plug-ins that "Plugin.xml" lists, connects them with the client's delegates and device
 * managers, and binds the nodes of the group tree to the elements those managers supply.
 * InitPrivate creates the delegates first, then loads the device plug-ins and finally the
 * application plug-ins, because each stage hands its pointers to the next. A plug-in that fails is
 * logged, reported and skipped, and the loop goes on with the next name. Database operations are
 * gathered by name on the way, where the first supplier of a name wins. UninitPrivate takes things
 * down in the opposite direction: application plug-ins, device plug-ins, then the delegates.
 */
#include "controller/Plugin/PluginManager.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/ImportGroupDelegate.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "controller/Plugin/ViewManagerDelegate.h"

#include "controller/DBOperation/DBPostProcess.h"
#include "controller/DBOperation/PluginDBOperationImpl.h"
#include "controller/Plugin/AbstractDBOperation.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginProfile.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/DamagedFiles.h"
#include "logical/Common/TimePrint.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractCalvorDeviceManager.h>
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Device/AbstractQueltManager.h>
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Device/AbstractTransportThirdPartyDeviceManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPluginLoader>

#include <algorithm>
#include <cstring>
#include <functional>

namespace tessel
{
namespace
{
const char* const kLogCategory = "CPluginManager";
const char* const kTimerTag = "ZUR";
const int kTimerThreshold = 5;

// These numbers are compared with what GetManagerType() returns and decide which static_cast
// LoadManagerPlugins performs. A changed value would cast a manager to the wrong interface without
// any error, so the gap at 3 has to stay as it is.
enum ManagerKind
{
    KIND_NORV = 0,
    KIND_TRANSPORT = 1,
    KIND_QUELT = 2,
    KIND_CALVOR = 4,
    KIND_UPGRADE_SERVER = 5
};

// A listed name must stay a file of the application folder: no folder part, no way out of it.
bool IsBareFileName(const std::string& name)
{
    // For example "Device.dll" passes, while "../Device.dll", "sub\Device.dll" and "C:Device.dll"
    // are refused. Both slash forms are tested on every platform, and the colon rules out a drive
    // prefix that has no slash.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
}

// Device plug-ins by the family their list id names, as the operator knows the devices.
QString DeviceFamily(const std::string& id)
{
    struct Family
    {
        const char* prefix;
        const char* name;
    };
    // QT_TRANSLATE_NOOP just marks the text for the translation tools and leaves the literal
    // unchanged. The real translation happens at look-up time, so the static table does not freeze
    // the language. The context string must be the same in both places or the translation is not
    // found.
    static const Family kFamilies[] = {
        {"Norv", QT_TRANSLATE_NOOP("tessel::CPluginManager", "network devices")},
        {"Quelt", QT_TRANSLATE_NOOP("tessel::CPluginManager", "cloud devices")},
        {"Transport", QT_TRANSLATE_NOOP("tessel::CPluginManager", "devices of other makers")},
        {"Calvor", QT_TRANSLATE_NOOP("tessel::CPluginManager", "alarm panels")},
        {"UpgradeServer", QT_TRANSLATE_NOOP("tessel::CPluginManager", "the upgrade server")},
    };
    for (const Family& family : kFamilies)
    {
        // This is a case-sensitive prefix test: "Norv2" matches "Norv", but "norv" and the shorter
        // "Nor" do not. An empty id is valid input for compare and matches nothing.
        if (id.compare(0, std::strlen(family.prefix), family.prefix) == 0)
        {
            return QCoreApplication::translate("tessel::CPluginManager", family.name);
        }
    }
    // An empty result tells NoticeRefusedPlugin to use the wording that names no family.
    return QString();
}

// The operator learns after login, in plain words, what a plug-in that did not load takes away; the library's
// own reason (a path, a missing symbol) goes to the log only.
void NoticeRefusedPlugin(bool application, const std::string& id, const std::string& name, const QString& reason,
                         bool tellOperator = true)
{
    // The log entry is written before tellOperator is looked at, so a suppressed notice still
    // leaves its reason in the log.
    TLOG_ERROR(kLogCategory, "Plug-in %s (%s) is not available: %s", name.c_str(), id.c_str(),
               reason.toUtf8().constData());
    if (!tellOperator)
    {
        return;
    }
    QString notice;
    if (application)
    {
        // The text names neither the module nor its id, so several refused modules produce the
        // same sentence.
        notice = QCoreApplication::translate("tessel::CPluginManager",
                                             "Some modules are not available: the client's modules could not be "
                                             "loaded. The log names the reason.");
    }
    else
    {
        const QString family = DeviceFamily(id);
        // The family is put in through %1 after translation, so a translator can move it within
        // the sentence. Both variants are complete sentences for the same reason: nothing is
        // pieced together from fragments.
        notice = family.isEmpty()
                     ? QCoreApplication::translate("tessel::CPluginManager",
                                                   "Some devices are not available: a device plug-in could not be "
                                                   "loaded. Its devices are offline until it loads again; the log "
                                                   "names the reason.")
                     : QCoreApplication::translate("tessel::CPluginManager",
                                                   "Some devices are not available: the plug-in for %1 could not be "
                                                   "loaded. Its devices are offline until it loads again; the log "
                                                   "names the reason.")
                           .arg(family);
    }
    tessel::CDamagedFiles::AddNotice(notice);
}

// The root object of the plug-in file in the target folder, or null (logged).
QObject* LoadRoot(QPluginLoader& loader, const std::string& name, bool application, const std::string& id)
{
    // The name is checked before the loader sees it, because loading a library already runs its
    // static initialisers. A test made after instance() would come too late.
    if (!IsBareFileName(name))
    {
        TLOG_FATAL(kLogCategory, "Refused plugin outside the application folder, %s", name.c_str());
        // Its devices or modules are missing as surely as those of a file that does not load.
        NoticeRefusedPlugin(application, id, name, QStringLiteral("its name leads outside the application folder"));
        return nullptr;
    }
    // No separator is added between folder and name, so GetTargetPath() has to end with one.
    // InitPrivate relies on the same when it appends "Plugin.xml".
    loader.setFileName(OxelGUIToolkit::GetTargetPath() + QString::fromStdString(name));
    // instance() loads the library if necessary and creates the root object, so a missing file, a
    // missing dependency and a file that is no Qt plug-in all end in null here. The loader keeps
    // the cause in errorString().
    QObject* root = loader.instance();
    if (root == nullptr)
    {
        qDebug() << loader.errorString();
        TLOG_FATAL(kLogCategory, "Failed to load library,  %s", name.c_str());
        NoticeRefusedPlugin(application, id, name, loader.errorString());
    }
    return root;
}

// The loader hands out the same instance for the same file: a second entry for it must not start it again.
template <class Plugin>
bool IsListedTwice(const std::vector<Plugin*>& loaded, const Plugin* plugin, const std::string& name)
{
    // The comparison is by pointer, which catches the same file even if it is listed under two
    // spellings. The list holds just the plug-ins that were accepted; one refused earlier is not
    // found here, and its second entry is tried afresh.
    if (std::find(loaded.begin(), loaded.end(), plugin) == loaded.end())
    {
        return false;
    }
    TLOG_WARN(kLogCategory, "Plugin listed twice, loaded once, %s", name.c_str());
    return true;
}
} // namespace

CPluginManager::CPluginManager() = default;

// The look-up uses find, so an unknown name adds nothing to the map and yields a shared empty
// string. The returned reference points into m_mapListedIds and holds until that map is assigned
// again, which InitPrivate does before the loading starts.
const std::string& CPluginManager::ListedId(const std::string& name) const
{
    static const std::string kNone;
    const auto found = m_mapListedIds.find(name);
    return found != m_mapListedIds.end() ? found->second : kNone;
}

// The delegates are raw pointers that UninitPrivate deletes, and the plug-ins get their OnUnload
// and Uninit there too. The destructor does neither, so UninitPrivate has to run first.
CPluginManager::~CPluginManager() = default;

// Both vectors of the caller are overwritten. Entry i of params belongs to entry i of plugins,
// because LoadAppPlugins appends to the two lists together. The plug-in pointers stay owned by
// their loaded libraries and must not be deleted.
void CPluginManager::GetAppPlugins(std::vector<IClientAppPluginAPI*>& plugins,
                                   std::vector<PluginAppParam>& params) const
{
    plugins = m_vecAppPlugins;
    params = m_vecAppParams;
}

void CPluginManager::GetManagerPlugins(std::vector<IClientManagerPluginAPI*>& plugins) const
{
    plugins = m_vecManagerPlugins;
}

// Compares the id that the plug-in itself reports, not the id from the list file. Refused plug-ins
// were never added, so asking for one gives null.
IClientAppPluginAPI* CPluginManager::FindAppPlugin(const std::string& id) const
{
    for (IClientAppPluginAPI* plugin : m_vecAppPlugins)
    {
        if (plugin->GetPluginID() == id)
        {
            return plugin;
        }
    }
    return nullptr;
}

// A device plug-in enters the list after its OnLoaded has returned, so it cannot find itself here
// while it is still starting. Those loaded before it are already found.
IClientManagerPluginAPI* CPluginManager::FindManagerPlugin(const std::string& id) const
{
    for (IClientManagerPluginAPI* plugin : m_vecManagerPlugins)
    {
        if (plugin->GetPluginID() == id)
        {
            return plugin;
        }
    }
    return nullptr;
}

// The map is copied but the operations are not: the pointers belong to plug-ins or to
// m_vecOwnDBOperations. A copy must not be used after UnloadManagerPlugins, which destroys the
// owned ones.
void CPluginManager::GetAllDBOperations(DBOperationMap& operations) const
{
    operations = m_mapDBOperations;
}

IAbstractDBOperation* CPluginManager::FindDBOperation(const std::string& name) const
{
    const auto found = m_mapDBOperations.find(name);
    return found != m_mapDBOperations.end() ? found->second : nullptr;
}

// With pluginOnly the five built-in names are left out even if a plug-in supplies the operation
// for one of them. If a plug-in offers "AlarmHost" and "Extra", the result holds "Extra" but not
// "AlarmHost"; without the flag both are returned, along with the other built-in names.
void CPluginManager::GetAllDBNames(std::vector<std::string>& names, bool pluginOnly) const
{
    names.clear();
    for (const auto& entry : m_mapDBOperations)
    {
        if (pluginOnly &&
            std::find(m_vecBuiltInDBNames.begin(), m_vecBuiltInDBNames.end(), entry.first) != m_vecBuiltInDBNames.end())
        {
            continue;
        }
        names.push_back(entry.first);
    }
}

void CPluginManager::InitPrivate()
{
    comm_method::CTimePrint timer("InitPrivate", kTimerTag, kTimerThreshold);
    // The delegates must exist before any plug-in is loaded, since their addresses are passed to
    // the plug-ins ahead of Init. UninitPrivate deletes them in exactly the reverse of this order.
    m_pSystemManager = new CSystemManagerDelegate;
    m_pLocalDataManager = new CLocalDataManagerDelegate;
    m_pGroupManager = new CGroupManagerDeletage;
    m_pImportGroup = new CImportGroupDelegate;
    m_pViewManager = new CViewManagerDelegate;
    m_pAlarmCenter = new CAlarmCenterDelegate;
    const std::string path = OxelGUIToolkit::ConvertFromUnicode(OxelGUIToolkit::GetTargetPath() + "Plugin.xml");
    std::vector<std::string> appNames;
    std::vector<PluginAppParam> appParams;
    std::vector<std::string> managerNames;
    const CPluginProfile profile(path);
    profile.GetPlugins(appNames, appParams, managerNames);
    // Stored before loading starts because both loaders ask ListedId for the id they put into log
    // entries and notices.
    m_mapListedIds = profile.GetIds();
    // Device plug-ins go first for two reasons. LoadAppPlugins passes on the manager pointers that
    // are set here, and AddDBNames keeps the first entry of a name. The built-in operations are
    // also added during this call, so an application plug-in cannot take over "EncodeDevice", for
    // example.
    LoadManagerPlugins(managerNames);
    LoadAppPlugins(appNames, appParams);
    ClearDBProcessCache();
}

void CPluginManager::AddDBNames(IAbstractDBOperation* operation)
{
    // A plug-in without database operations returns null, which is accepted and adds nothing. One
    // operation may serve several names; the map then holds the same pointer under each.
    if (operation == nullptr)
    {
        return;
    }
    std::vector<std::string> names;
    operation->GetDBNames(names);
    for (const std::string& name : names)
    {
        m_mapDBOperations.emplace(name, operation); // the first entry for a name stays
    }
}

void CPluginManager::AddBuiltInDBOperations()
{
    // The full list is stored even where a plug-in already supplies a name, because GetAllDBNames
    // uses it to tell built-in names from the others.
    m_vecBuiltInDBNames = {"AlarmHost", "DecodeDevice", "EncodeDevice", "VideoIntercomDevice", "VideoIntercom"};
    for (const std::string& name : m_vecBuiltInDBNames)
    {
        // Fills just the gaps that the device plug-ins left. Calling this before the plug-in loop
        // would make the built-in versions win, since emplace never replaces an entry.
        if (m_mapDBOperations.count(name) == 0)
        {
            // The vector owns the object and the map borrows its address. When the vector grows it
            // moves the unique_ptr, not the object behind it, so addresses already in the map
            // remain valid.
            m_vecOwnDBOperations.push_back(std::make_unique<CPluginDBOperationImpl>(name));
            m_mapDBOperations.emplace(name, m_vecOwnDBOperations.back().get());
        }
    }
}

void CPluginManager::LoadManagerPlugins(const std::vector<std::string>& names)
{
    comm_method::CTimePrint timer("LoadManagerPlugins", kTimerTag, kTimerThreshold);
    for (const std::string& name : names)
    {
        // The loader lives for one pass, yet its destructor does not unload the library; that
        // takes an explicit unload(). An accepted plug-in therefore stays loaded after the loader
        // is gone.
        QPluginLoader loader;
        const std::string& id = ListedId(name);
        QObject* root = LoadRoot(loader, name, false, id);
        if (root == nullptr)
        {
            continue;
        }
        // The cast succeeds only if the root class declares this interface to Qt's meta-object
        // system. An application plug-in listed among the device plug-ins is therefore caught here
        // as null.
        IClientManagerPluginAPI* plugin = qobject_cast<IClientManagerPluginAPI*>(root);
        if (plugin == nullptr)
        {
            // unload() also destroys the root object, so neither root nor plugin may be used after
            // it. The messages that follow work with name and id alone.
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to cast to IClientManagerPluginAPI, %s", name.c_str());
            NoticeRefusedPlugin(false, id, name, QStringLiteral("it is not a device plug-in"));
            continue;
        }
        // There is no unload() on this path: the instance is the one already running for the first
        // entry. It must not receive the setters or Init a second time either.
        if (IsListedTwice(m_vecManagerPlugins, plugin, name))
        {
            continue;
        }
        // Everything a plug-in may ask for during Init has to be set before it, so a new setter
        // belongs in this block and not further down.
        plugin->SetSystemManager(m_pSystemManager);
        plugin->SetLocalDataManager(m_pLocalDataManager);
        plugin->SetAlarmCenter(m_pAlarmCenter);
        plugin->SetImportGroup(m_pImportGroup);
        plugin->SetGroupManager(m_pGroupManager);
        // The count is taken right before Init so that a notice raised inside it can be
        // recognised. With 2 notices before and 3 after, the comparison below is false and the
        // refusal is just logged; with 2 and 2 the general notice is added.
        const int noticesBefore = tessel::CDamagedFiles::NoticeCount();
        if (!plugin->Init())
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to initialize plugin, %s", name.c_str());
            // A plug-in that told the operator why (a damaged file of its own, say) is not blamed as well.
            NoticeRefusedPlugin(false, id, name, QStringLiteral("its Init refused"),
                                tessel::CDamagedFiles::NoticeCount() == noticesBefore);
            continue;
        }
        IBaseAbstractDeviceManager* manager = plugin->GetDeviceManager();
        if (manager == nullptr)
        {
            // Nothing to register; the plug-in is given back as refused, and its devices are missed as for
            // any plug-in that does not load.
            plugin->Uninit();
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to initialize plugin, %s", name.c_str());
            NoticeRefusedPlugin(false, id, name, QStringLiteral("it offers no device manager"));
            continue;
        }
        // The static_cast trusts the reported kind and checks nothing at run time. If two plug-ins
        // report the same kind, the later one replaces the pointer, while both stay in the plug-in
        // list and are uninitialised at the end.
        switch (manager->GetManagerType())
        {
        case KIND_NORV:
            m_pNorvDeviceManager = static_cast<IAbstractNorvDeviceManager*>(manager);
            break;
        case KIND_TRANSPORT:
            m_pTransportManager = static_cast<IAbstractTransportThirdPartyDeviceManager*>(manager);
            break;
        case KIND_QUELT:
            m_pQueltManager = static_cast<IAbstractQueltManager*>(manager);
            break;
        case KIND_CALVOR:
            m_pCalvorManager = static_cast<IAbstractCalvorDeviceManager*>(manager);
            break;
        case KIND_UPGRADE_SERVER:
            m_pUpgradeServerManager = static_cast<IAbstractUpgradeServerManager*>(manager);
            break;
        // A manager of another kind, such as 3, gets no typed pointer and takes no part in the
        // binding of nodes. Its plug-in still counts as loaded, with its event manager and
        // database names taken over below.
        default:
            break;
        }
        if (IAbstractEventManager* events = plugin->GetEventManager())
        {
            m_vecEventManagers.push_back(events);
        }
        AddDBNames(plugin->GetDBOperation());
        // Runs before the registry is filled further down, so a plug-in cannot yet rely on
        // CInterfaceSet to return the managers collected in this loop.
        plugin->OnLoaded();
        m_vecManagerPlugins.push_back(plugin);
    }

    // The managers are published once, after the loop, and kinds without a loaded plug-in are
    // passed on with whatever their member holds, null after an unload. This must come before
    // AttachAllElements, because BindCamera gives refused Quelt channels back through this
    // registry.
    CInterfaceSet* registry = CInterfaceSet::Instance();
    registry->SetIAbstractNorvDeviceManager(m_pNorvDeviceManager);
    registry->SetIAbstractTransportThirdPartyDeviceManager(m_pTransportManager);
    registry->SetIAbstractEventManagers(m_vecEventManagers);
    registry->SetIAbstractQueltManager(m_pQueltManager);
    registry->SetIAbstractCalvorDeviceManager(m_pCalvorManager);
    registry->SetIAbstractUpgradeServerManager(m_pUpgradeServerManager);

    AddBuiltInDBOperations();
    // On failure the group tree is neither initialised nor bound. The plug-ins loaded so far and
    // the registry entries stay, and InitPrivate still goes on to the application plug-ins.
    if (!DBPostProcessV260())
    {
        TLOG_FATAL(kLogCategory, "Failed to DBPostProcessV260.");
        return;
    }

    // InitManager has to come first, since AttachAllElements walks the groups that CGroupManager
    // holds at that moment.
    Tamber::CSingleton<CGroupManager>::Instance()->InitManager();
    AttachAllElements();
}

namespace
{
// What the managers of a node's plug-in answered for it.
enum class BindResult
{
    Attached,
    // A manager of the node's plug-in was asked and knows no such element.
    Unknown,
    // No loaded manager of the node's plug-in could be asked: the node waits for its plug-in.
    Kept
};

bool SamePlugin(const IBaseAbstractDeviceManager* manager, const std::string& pluginId)
{
    // A null manager matches no plug-in id. That is what turns nodes of a plug-in that did not
    // load into Kept instead of Unknown, and so protects them from deletion.
    return manager != nullptr && manager->GetPluginID() == pluginId;
}

// One manager of a node kind's list: its look-up, how a copy goes back to it, and the error of a miss.
template <class Element> struct LookUp
{
    // May be null. The functions below may be called only after SamePlugin has accepted this
    // pointer, because they use the same manager without testing it.
    const IBaseAbstractDeviceManager* pManager;
    std::function<Element*()> find;
    // Called with a non-null element that the node did not take. After a successful attach it must
    // not be called, as the node then holds the element.
    std::function<void(Element*)> giveBack;
    std::function<void()> logMiss;
};

// Asks the managers of the node's plug-in in list order until one's element binds; a copy that does not
// bind goes back to the manager that made it.
template <class Element>
BindResult Bind(const std::string& pluginId, const std::vector<LookUp<Element>>& lookUps,
                const std::function<bool(Element*)>& attach)
{
    // Separates "asked and not found" from "nobody to ask". For a node of plug-in B with managers
    // of A and B, A is skipped and B is asked: a miss gives Unknown. If B is not loaded, the flag
    // stays false and the result is Kept.
    bool asked = false;
    for (const LookUp<Element>& lookUp : lookUps)
    {
        if (!SamePlugin(lookUp.pManager, pluginId))
        {
            continue;
        }
        asked = true;
        Element* element = lookUp.find();
        if (element != nullptr && attach(element))
        {
            return BindResult::Attached;
        }
        // Reached with an element only when attach refused it. The copy is returned before the
        // next manager is tried, or it would leak. The miss is logged in both cases, for no
        // element and for a refused one.
        if (element != nullptr)
        {
            lookUp.giveBack(element);
        }
        lookUp.logMiss();
    }
    return asked ? BindResult::Unknown : BindResult::Kept;
}

// Binds every node of one kind in one group, then hands the nodes that no manager knows, in that order, to
// deleteNode.
template <class Ref, class BindNode, class Delete>
void BindNodes(const std::vector<Ref>& nodes, BindNode bind, Delete deleteNode)
{
    // IDs are collected first and deleted after the loop, so no node disappears from its group
    // while others are still being bound. With the results Attached, Unknown for 7, Kept and
    // Unknown for 9, deleteNode is called with 7 and then 9.
    std::vector<unsigned int> unknown;
    for (const Ref& node : nodes)
    {
        if (bind(node) == BindResult::Unknown)
        {
            unknown.push_back(node->GetID());
        }
    }
    for (unsigned int id : unknown)
    {
        deleteNode(id);
    }
}

void LogMiss(const char* kind, const std::string& guid, const std::string& pluginId)
{
    TLOG_ERROR(kLogCategory, "Failed to find %s from plugin, %s id: %s, plugin id: %s", kind, kind, guid.c_str(),
               pluginId.c_str());
}

// The maker-device look-up of a kind that only the maker's devices supply.
template <class Element>
LookUp<Element> OwnLookUp(IAbstractNorvDeviceManager* norv, const char* kind, const std::string& guid,
                          const std::string& pluginId, Element* (IAbstractNorvDeviceManager::*find)(const std::string&),
                          std::function<void(Element*)> giveBack)
{
    // The lambdas capture by value because they are stored and run after this function has
    // returned. A null norv may be captured here: it is dereferenced when find runs, which Bind
    // allows only after SamePlugin.
    return {norv, [norv, find, guid] { return (norv->*find)(guid); }, std::move(giveBack),
            [kind, guid, pluginId] { LogMiss(kind, guid, pluginId); }};
}

// Alarm-panel zones are keyed by their number; the manager hands zones out by device only.
IAbstractRegion* CreateZoneCopy(IAbstractCalvorDeviceManager* manager, int zoneNo)
{
    AbstractRegionStruct record;
    std::vector<IAbstractRegion*> zones;
    // The order of the tests matters. A negative number is rejected before the cast, where -1
    // would become a huge unsigned value, and GetZoneStruct must fill the record before its
    // uiDeviceID is used to fetch the zones.
    if (zoneNo < 0 || !manager->GetZoneStruct(record, static_cast<unsigned int>(zoneNo)) ||
        !manager->CreateZoneCopys(zones, record.uiDeviceID))
    {
        return nullptr;
    }
    IAbstractRegion* found = nullptr;
    for (IAbstractRegion* zone : zones)
    {
        // Keeps the first match and returns the other copies to the manager, including a second
        // zone with the same number. Asked for 3 with copies 1, 3 and 4, it keeps 3 and destroys 1
        // and 4.
        if (found == nullptr && zone->GetRegionNo() == zoneNo)
        {
            found = zone;
        }
        else
        {
            manager->DestroyRegionCopy(zone);
        }
    }
    // The caller now holds this copy and must either attach it or give it back. It is null if the
    // device had no zone of that number.
    return found;
}

BindResult BindCamera(const CGroupManager::CameraRef& camera, IAbstractNorvDeviceManager* norv,
                      IAbstractTransportThirdPartyDeviceManager* transport, IAbstractQueltManager* quelt)
{
    const std::string pluginId = camera->GetPluginID();
    const std::string guid = camera->GetChannelGUID();
    const int channelId = camera->GetChannelID();
    const auto missById = [channelId, pluginId]
    {
        TLOG_ERROR(kLogCategory, "Failed to find IAbstractChannel from plugin, IAbstractChannel id: %d, plugin id: %s",
                   channelId, pluginId.c_str());
    };
    // The Norv manager finds a channel by GUID, the other two by numeric channel ID, which is why
    // their error texts differ as well. Each entry pairs its look-up with the matching way back: a
    // channel refused by the node must return to the manager that supplied it, in the Quelt case
    // by way of the registry. The pointers may be null here, as Bind skips such entries.
    const std::vector<LookUp<IAbstractChannel>> lookUps = {
        {norv, [norv, guid] { return norv->CreateChannelCopy(guid); },
         [norv](IAbstractChannel* channel) { norv->DestroyChannelCopy(channel); },
         [guid, pluginId]
         {
             TLOG_ERROR(kLogCategory,
                        "Failed to find IAbstractChannel from plugin, IAbstractChannel guid: %s, plugin id: %s",
                        guid.c_str(), pluginId.c_str());
         }},
        {transport, [transport, channelId] { return transport->FindChannelByID(static_cast<unsigned int>(channelId)); },
         [transport](IAbstractChannel* channel) { transport->DestroyChannelCopy(channel); }, missById},
        {quelt, [quelt, channelId] { return quelt->CreateChannelCopy(static_cast<unsigned int>(channelId)); },
         [](IAbstractChannel* channel) { CInterfaceSet::Instance()->DestroyChannelCopy(channel); }, missById}};
    // Capturing camera by reference is enough because Bind runs the function before it returns and
    // does not store it.
    return Bind<IAbstractChannel>(pluginId, lookUps,
                                  [&camera](IAbstractChannel* channel) { return camera->AttachChannel(channel); });
}

BindResult BindRegion(const CGroupManager::RegionRef& region, IAbstractNorvDeviceManager* norv,
                      IAbstractCalvorDeviceManager* calvor)
{
    const char* const kind = "IAbstractRegion";
    const std::string pluginId = region->GetPluginID();
    const std::string guid = region->GetAbsRegionGUID();
    // The same GUID field serves two key formats. The Norv manager takes it as text, while for an
    // alarm panel it holds the zone number and is converted to an integer, inside the lambda so
    // that this happens just for nodes of the Calvor plug-in.
    const std::vector<LookUp<IAbstractRegion>> lookUps = {
        OwnLookUp<IAbstractRegion>(norv, kind, guid, pluginId, &IAbstractNorvDeviceManager::FindRegionByGUID,
                                   [norv](IAbstractRegion* element) { norv->DestroyRegionCopy(element); }),
        {calvor, [calvor, guid] { return CreateZoneCopy(calvor, StdStringToInt(guid)); },
         [calvor](IAbstractRegion* zone) { calvor->DestroyRegionCopy(zone); },
         [kind, guid, pluginId] { LogMiss(kind, guid, pluginId); }}};
    return Bind<IAbstractRegion>(pluginId, lookUps,
                                 [&region](IAbstractRegion* element) { return region->AttachAbsRegion(element); });
}

// The kinds that only the maker's devices supply: how a group lists them, their key, look-up, give-back,
// attach and delete.
struct AlarmInputKind
{
    using Ref = CGroupManager::AlarmInputRef;
    using Element = IAbstractAlarmInput;
    // BindOwnKind reaches these members by name at compile time: Ref, Element, kName, kFind, List,
    // GUIDOf, GiveBack, Attach and Delete. A new kind has to supply the whole set, and GiveBack
    // must match the look-up named by kFind.
    static constexpr const char* kName = "IAbstractAlarmInput";
    static constexpr auto kFind = &IAbstractNorvDeviceManager::FindAlarmInputByGUID;
    static void List(CGroup& group, std::vector<Ref>& nodes) { group.GetAllAlarmInputs(nodes, true); }
    static std::string GUIDOf(const Ref& node) { return node->GetAbsAlarmInputGUID(); }
    static void GiveBack(IAbstractNorvDeviceManager* norv, Element* element) { norv->DestroyAlarmInputCopy(element); }
    static bool Attach(const Ref& node, Element* element) { return node->AttachAbsAlarmInput(element); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmInput(id); }
};

// AttachAllElements binds this kind with keepUnknown set, so Delete is compiled in but not called
// for an output the plug-in does not know.
struct AlarmOutputKind
{
    using Ref = CGroupManager::AlarmOutputRef;
    using Element = IAbstractAlarmOutput;
    static constexpr const char* kName = "IAbstractAlarmOutput";
    static constexpr auto kFind = &IAbstractNorvDeviceManager::FindAlarmOutputByGUID;
    static void List(CGroup& group, std::vector<Ref>& nodes) { group.GetAllAlarmOutputs(nodes); }
    static std::string GUIDOf(const Ref& node) { return node->GetAbsAlarmOutputGUID(); }
    static void GiveBack(IAbstractNorvDeviceManager* norv, Element* element) { norv->DestroyAlarmOutputCopy(element); }
    static bool Attach(const Ref& node, Element* element) { return node->AttachAbsAlarmOutput(element); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteAlarmOutput(id); }
};

// Doors are bound without keepUnknown: a door that its loaded plug-in does not know is removed
// from the group. If the plug-in is not loaded, the door stays.
struct DoorKind
{
    using Ref = CGroupManager::DoorRef;
    using Element = IAbstractACSDoor;
    static constexpr const char* kName = "IAbstractACSDoor";
    static constexpr auto kFind = &IAbstractNorvDeviceManager::FindDoorByGUID;
    static void List(CGroup& group, std::vector<Ref>& nodes) { group.GetAllDoors(nodes); }
    static std::string GUIDOf(const Ref& node) { return node->GetAbsDoorGUID(); }
    static void GiveBack(IAbstractNorvDeviceManager* norv, Element* element) { norv->DestroyDoorCopy(element); }
    static bool Attach(const Ref& node, Element* element) { return node->AttachAbsDoor(element); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteDoor(id); }
};

// Follows the same rule as the doors: Delete is called for a controller that the asked manager
// cannot find or whose element does not attach.
struct ChannelControllerKind
{
    using Ref = CGroupManager::ChannelControllerRef;
    using Element = IAbstractController;
    static constexpr const char* kName = "IAbstractController";
    static constexpr auto kFind = &IAbstractNorvDeviceManager::FindControllerByGUID;
    static void List(CGroup& group, std::vector<Ref>& nodes) { group.GetAllChannelControllers(nodes); }
    static std::string GUIDOf(const Ref& node) { return node->GetAbsControllerGUID(); }
    static void GiveBack(IAbstractNorvDeviceManager* norv, Element* element) { norv->DestroyControllerCopy(element); }
    static bool Attach(const Ref& node, Element* element) { return node->AttachAbsController(element); }
    static bool Delete(CGroup& group, unsigned int id) { return group.DeleteChannelController(id); }
};

// Cameras, alarm inputs and alarm outputs the plug-in does not know stay in the tree, unbound (offline):
// a plug-in that lost its store must not cost the operator's tree; the operator deletes them.
void KeepUnknown(unsigned int) {}

template <class Kind> void BindOwnKind(CGroup& group, IAbstractNorvDeviceManager* norv, bool keepUnknown = false)
{
    using Element = typename Kind::Element;
    // List fills a separate vector of references, so deleting from the group afterwards does not
    // disturb the list that is being walked.
    std::vector<typename Kind::Ref> nodes;
    Kind::List(group, nodes);
    BindNodes(
        nodes,
        [norv](const typename Kind::Ref& node)
        {
            const std::string pluginId = node->GetPluginID();
            const LookUp<Element> lookUp =
                OwnLookUp<Element>(norv, Kind::kName, Kind::GUIDOf(node), pluginId, Kind::kFind,
                                   [norv](Element* element) { Kind::GiveBack(norv, element); });
            return Bind<Element>(pluginId, {lookUp}, [&node](Element* element) { return Kind::Attach(node, element); });
        },
        [&group, keepUnknown](unsigned int id)
        {
            // Sees just the nodes whose plug-in was asked and had no fitting element; nodes that
            // wait for their plug-in never reach this function. The flag decides between leaving
            // the node unbound and removing it.
            if (!keepUnknown)
            {
                Kind::Delete(group, id);
            }
        });
}
} // namespace

void CPluginManager::AttachAllElements()
{
    comm_method::CTimePrint timer("AttachAllElements", kTimerTag, kTimerThreshold);
    CGroupManager* groups = Tamber::CSingleton<CGroupManager>::Instance();
    std::vector<CGroupManager::GroupRef> allGroups;
    groups->GetAllGroups(allGroups);
    for (const CGroupManager::GroupRef& group : allGroups)
    {
        // Cameras need their own path because three managers can supply them. BindOwnKind below
        // asks the Norv manager alone.
        std::vector<CGroupManager::CameraRef> cameras;
        group->GetAllCameras(cameras);
        BindNodes(
            cameras,
            [this](const CGroupManager::CameraRef& camera)
            { return BindCamera(camera, m_pNorvDeviceManager, m_pTransportManager, m_pQueltManager); },
            KeepUnknown);

        // The last argument keeps unknown nodes in the tree. Dropping it would let a plug-in with
        // an empty store delete these nodes at the next start.
        BindOwnKind<AlarmInputKind>(*group, m_pNorvDeviceManager, true);
        BindOwnKind<AlarmOutputKind>(*group, m_pNorvDeviceManager, true);

        std::vector<CGroupManager::RegionRef> regions;
        group->GetAllRegions(regions);
        BindNodes(
            regions,
            [this](const CGroupManager::RegionRef& region)
            { return BindRegion(region, m_pNorvDeviceManager, m_pCalvorManager); },
            [&](unsigned int id)
            {
                // A maker's zone the plug-in does not know stays, unbound, as its cameras do; a panel's zone goes.
                const auto node =
                    std::find_if(regions.begin(), regions.end(),
                                 [id](const CGroupManager::RegionRef& each) { return each->GetID() == id; });
                // The decision rests on the node's plug-in id, looked up in the local vector,
                // which still holds a reference to each region while the group's list shrinks.
                // With the Norv plug-in loaded, an unknown region of its id returns early; one of
                // the Calvor plug-in falls through to the deletion.
                if (node != regions.end() && m_pNorvDeviceManager != nullptr &&
                    (*node)->GetPluginID() == m_pNorvDeviceManager->GetPluginID())
                {
                    return;
                }
                group->DeleteRegion(id);
            });

        BindOwnKind<DoorKind>(*group, m_pNorvDeviceManager);
        BindOwnKind<ChannelControllerKind>(*group, m_pNorvDeviceManager);
    }
}

void CPluginManager::LoadAppPlugins(const std::vector<std::string>& names, const std::vector<PluginAppParam>& params)
{
    comm_method::CTimePrint timer("LoadAppPlugins", kTimerTag, kTimerThreshold);
    // Runs by index because names and params belong together by position in the list file. The
    // position in m_vecAppPlugins can differ, since refused plug-ins leave no gap there.
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        const std::string& name = names[index];
        TLOG_INFO(kLogCategory, "Start load plugin [%s].", name.c_str());
        QPluginLoader loader;
        const std::string& id = ListedId(name);
        QObject* root = LoadRoot(loader, name, true, id);
        if (root == nullptr)
        {
            continue;
        }
        IClientAppPluginAPI* plugin = qobject_cast<IClientAppPluginAPI*>(root);
        if (plugin == nullptr)
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to cast to IClientAppPluginAPI, %s", name.c_str());
            NoticeRefusedPlugin(true, id, name, QStringLiteral("it is not a module plug-in"));
            continue;
        }
        if (IsListedTwice(m_vecAppPlugins, plugin, name))
        {
            continue;
        }
        // The setters come before Init, as for the device plug-ins. The manager pointers among
        // them are null for a kind whose plug-in did not load, so an application plug-in has to
        // cope with a missing manager.
        plugin->SetSystemManager(m_pSystemManager);
        plugin->SetLocalDataManager(m_pLocalDataManager);
        plugin->SetGroupManager(m_pGroupManager);
        plugin->SetNorvDeviceManager(m_pNorvDeviceManager);
        plugin->SetViewManager(m_pViewManager);
        plugin->SetAlarmCenter(m_pAlarmCenter);
        plugin->SetTransportThirdPartyDeviceManager(m_pTransportManager);
        plugin->SetQueltManager(m_pQueltManager);
        plugin->SetCalvorDeviceManager(m_pCalvorManager);
        plugin->SetUpgradeServerManager(m_pUpgradeServerManager);
        if (!plugin->Init())
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to initialize plugin, %s", name.c_str());
            NoticeRefusedPlugin(true, id, name, QStringLiteral("its Init refused"));
            continue;
        }
        // Names that a device plug-in or the built-in set already holds are not replaced; an
        // application plug-in can add just new ones.
        AddDBNames(plugin->GetDBOperation());
        plugin->OnLoaded();
        m_vecAppPlugins.push_back(plugin);
        // Both lists must grow together, as GetAppPlugins hands them out as pairs. With three
        // names but two parameter entries, the third plug-in gets the defaults, where drag is
        // false. If the first plug-in was refused, the second lands in slot 0 together with its
        // own parameters from index 1.
        m_vecAppParams.push_back(index < params.size() ? params[index] : PluginAppParam());
        TLOG_INFO(kLogCategory, "load plugin [%s] finished.", name.c_str());
    }
}

void CPluginManager::UninitPrivate()
{
    comm_method::CTimePrint timer("UninitPrivate", kTimerTag, kTimerThreshold);
    // Application plug-ins go first because they were given the device managers and may still use
    // them in OnUnload or Uninit. The delegates outlive both groups for the same reason.
    UnloadAppPlugins();
    UnloadManagerPlugins();
    // The interfaces handed to plug-ins have no public destructors: delete through the classes.
    delete static_cast<CAlarmCenterDelegate*>(m_pAlarmCenter);
    // Resetting each pointer after its deletion makes a second call harmless here, as deleting
    // null does nothing.
    m_pAlarmCenter = nullptr;
    delete static_cast<CViewManagerDelegate*>(m_pViewManager);
    m_pViewManager = nullptr;
    delete m_pImportGroup;
    m_pImportGroup = nullptr;
    delete static_cast<CGroupManagerDeletage*>(m_pGroupManager);
    m_pGroupManager = nullptr;
    delete static_cast<CLocalDataManagerDelegate*>(m_pLocalDataManager);
    m_pLocalDataManager = nullptr;
    delete static_cast<CSystemManagerDelegate*>(m_pSystemManager);
    m_pSystemManager = nullptr;
}

void CPluginManager::UnloadAppPlugins()
{
    comm_method::CTimePrint timer("UnloadAppPlugins", kTimerTag, kTimerThreshold);
    for (IClientAppPluginAPI* plugin : m_vecAppPlugins)
    {
        // Every plug-in gets OnUnload before Uninit, in load order. The libraries are not
        // unloaded, so their code stays in memory after this loop.
        plugin->OnUnload();
        plugin->Uninit();
    }
    m_vecAppPlugins.clear();
    m_vecAppParams.clear();
}

void CPluginManager::UnloadManagerPlugins()
{
    comm_method::CTimePrint timer("UnloadManagerPlugins", kTimerTag, kTimerThreshold);
    // Must come first: the attached elements came from the managers, so the nodes have to let go
    // of them while those managers are still initialised.
    Tamber::CSingleton<CGroupManager>::Instance()->DetachAllElements();
    CInterfaceSet* registry = CInterfaceSet::Instance();
    // The registry and the members are cleared before any Uninit, so that code running during the
    // shutdown gets null from them instead of a manager whose plug-in has already stopped.
    registry->SetIAbstractNorvDeviceManager(nullptr);
    registry->SetIAbstractTransportThirdPartyDeviceManager(nullptr);
    registry->SetIAbstractEventManagers({});
    registry->SetIAbstractQueltManager(nullptr);
    registry->SetIAbstractCalvorDeviceManager(nullptr);
    registry->SetIAbstractUpgradeServerManager(nullptr);
    m_pNorvDeviceManager = nullptr;
    m_pTransportManager = nullptr;
    m_pQueltManager = nullptr;
    m_pCalvorManager = nullptr;
    m_pUpgradeServerManager = nullptr;
    m_vecEventManagers.clear();
    // This destroys the built-in operations while the map still holds their addresses, so the map
    // has to be cleared directly afterwards, with no look-up in between.
    m_vecOwnDBOperations.clear();
    m_mapDBOperations.clear();
    // By now no node, registry entry or member of this class refers to the managers any more,
    // apart from this list itself. That is why stopping the plug-ins is the last step.
    for (IClientManagerPluginAPI* plugin : m_vecManagerPlugins)
    {
        plugin->OnUnload();
        plugin->Uninit();
    }
    m_vecManagerPlugins.clear();
}
} // namespace tessel
