#include "controller/Plugin/PluginManager.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/ImportGroupDelegate.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "controller/Plugin/ViewManagerDelegate.h"

#include "controller/Plugin/AbstractDBOperation.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginProfile.h"
#include "logical/Device/AbstractCalvorDeviceManager.h"
#include "logical/Device/AbstractNorvDeviceManager.h"
#include "logical/Device/AbstractQueltManager.h"
#include "logical/Device/AbstractRegion.h"
#include "logical/Device/AbstractTransportThirdPartyDeviceManager.h"
#include "logical/Device/AbstractUpgradeServerManager.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/TimePrint.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QDebug>
#include <QtCore/QPluginLoader>

#include <algorithm>

namespace tessel
{
namespace
{
const char* const kLogCategory = "CPluginManager";
const char* const kTimerTag = "ZUR";
const int kTimerThreshold = 5;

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
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
}

// The root object of the plug-in file in the target folder, or null (logged).
QObject* LoadRoot(QPluginLoader& loader, const std::string& name)
{
    if (!IsBareFileName(name))
    {
        TLOG_FATAL(kLogCategory, "Refused plugin outside the application folder, %s", name.c_str());
        return nullptr;
    }
    loader.setFileName(OxelGUIToolkit::GetTargetPath() + QString::fromStdString(name));
    QObject* root = loader.instance();
    if (root == nullptr)
    {
        qDebug() << loader.errorString();
        TLOG_FATAL(kLogCategory, "Failed to load library,  %s", name.c_str());
    }
    return root;
}
} // namespace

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

void CPluginManager::GetAllDBOperations(DBOperationMap& operations) const
{
    operations = m_mapDBOperations;
}

IAbstractDBOperation* CPluginManager::FindDBOperation(const std::string& name) const
{
    const auto found = m_mapDBOperations.find(name);
    return found != m_mapDBOperations.end() ? found->second : nullptr;
}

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
    CPluginProfile(path).GetPlugins(appNames, appParams, managerNames);
    LoadManagerPlugins(managerNames);
    LoadAppPlugins(appNames, appParams);
}

void CPluginManager::AddDBNames(IAbstractDBOperation* operation)
{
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

void CPluginManager::LoadManagerPlugins(const std::vector<std::string>& names)
{
    comm_method::CTimePrint timer("LoadManagerPlugins", kTimerTag, kTimerThreshold);
    for (const std::string& name : names)
    {
        QPluginLoader loader;
        QObject* root = LoadRoot(loader, name);
        if (root == nullptr)
        {
            continue;
        }
        IClientManagerPluginAPI* plugin = qobject_cast<IClientManagerPluginAPI*>(root);
        if (plugin == nullptr)
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to cast to IClientManagerPluginAPI, %s", name.c_str());
            continue;
        }
        plugin->SetSystemManager(m_pSystemManager);
        plugin->SetLocalDataManager(m_pLocalDataManager);
        plugin->SetAlarmCenter(m_pAlarmCenter);
        plugin->SetImportGroup(m_pImportGroup);
        plugin->SetGroupManager(m_pGroupManager);
        if (!plugin->Init())
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to initialize plugin, %s", name.c_str());
            continue;
        }
        IBaseAbstractDeviceManager* manager = plugin->GetDeviceManager();
        if (manager == nullptr)
        {
            // Nothing to register; the plug-in is given back as refused.
            plugin->Uninit();
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to initialize plugin, %s", name.c_str());
            continue;
        }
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
        default:
            break;
        }
        if (IAbstractEventManager* events = plugin->GetEventManager())
        {
            m_vecEventManagers.push_back(events);
        }
        AddDBNames(plugin->GetDBOperation());
        plugin->OnLoaded();
        m_vecManagerPlugins.push_back(plugin);
    }

    CInterfaceSet* registry = CInterfaceSet::Instance();
    registry->SetIAbstractNorvDeviceManager(m_pNorvDeviceManager);
    registry->SetIAbstractTransportThirdPartyDeviceManager(m_pTransportManager);
    registry->SetIAbstractEventManagers(m_vecEventManagers);
    registry->SetIAbstractQueltManager(m_pQueltManager);
    registry->SetIAbstractCalvorDeviceManager(m_pCalvorManager);
    registry->SetIAbstractUpgradeServerManager(m_pUpgradeServerManager);

    // The database operations of the built-in names and the post-processing of the resource database
    // come with the database-operation work; until then the group tree always loads.
    m_vecBuiltInDBNames = {"AlarmHost", "DecodeDevice", "EncodeDevice", "VideoIntercomDevice", "VideoIntercom"};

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
    return manager != nullptr && manager->GetPluginID() == pluginId;
}

// Binds every node of one kind in one group, then deletes, in that order, the nodes that no manager knows.
template <class Ref, class Bind, class Delete>
void BindNodes(const std::vector<Ref>& nodes, Bind bind, Delete deleteNode)
{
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

// Alarm-panel zones are keyed by their number; the manager hands zones out by device only.
IAbstractRegion* CreateZoneCopy(IAbstractCalvorDeviceManager* manager, int zoneNo)
{
    AbstractRegionStruct record;
    std::vector<IAbstractRegion*> zones;
    if (zoneNo < 0 || !manager->GetZoneStruct(record, static_cast<unsigned int>(zoneNo)) ||
        !manager->CreateZoneCopys(zones, record.uiDeviceID))
    {
        return nullptr;
    }
    IAbstractRegion* found = nullptr;
    for (IAbstractRegion* zone : zones)
    {
        if (found == nullptr && zone->GetRegionNo() == zoneNo)
        {
            found = zone;
        }
        else
        {
            manager->DestroyRegionCopy(zone);
        }
    }
    return found;
}

BindResult AttachCamera(const CGroupManager::CameraRef& camera, IAbstractNorvDeviceManager* norv,
                        IAbstractTransportThirdPartyDeviceManager* transport, IAbstractQueltManager* quelt)
{
    CGroupManager* groups = Tamber::CSingleton<CGroupManager>::Instance();
    const std::string pluginId = camera->GetPluginID();
    bool asked = false;
    if (SamePlugin(norv, pluginId))
    {
        asked = true;
        IAbstractChannel* channel = norv->CreateChannelCopy(camera->GetChannelGUID());
        if (channel != nullptr && groups->AttachChannel(camera->GetID(), channel))
        {
            return BindResult::Attached;
        }
        if (channel != nullptr)
        {
            norv->DestroyChannelCopy(channel);
        }
        TLOG_ERROR(kLogCategory,
                   "Failed to find IAbstractChannel from plugin, IAbstractChannel guid: %s, plugin id: %s",
                   camera->GetChannelGUID().c_str(), pluginId.c_str());
    }
    // The transport manager hands channels out by device only; its cameras wait unbound.
    if (SamePlugin(transport, pluginId))
    {
        return BindResult::Kept;
    }
    if (SamePlugin(quelt, pluginId))
    {
        asked = true;
        IAbstractChannel* channel = quelt->CreateChannelCopy(static_cast<unsigned int>(camera->GetChannelID()));
        if (channel != nullptr && groups->AttachChannel(camera->GetID(), channel))
        {
            return BindResult::Attached;
        }
        if (channel != nullptr)
        {
            CInterfaceSet::Instance()->DestroyChannelCopy(channel);
        }
        TLOG_ERROR(kLogCategory, "Failed to find IAbstractChannel from plugin, IAbstractChannel id: %d, plugin id: %s",
                   camera->GetChannelID(), pluginId.c_str());
    }
    return asked ? BindResult::Unknown : BindResult::Kept;
}

BindResult AttachRegion(const CGroupManager::RegionRef& region, IAbstractNorvDeviceManager* norv,
                        IAbstractCalvorDeviceManager* calvor)
{
    const std::string pluginId = region->GetPluginID();
    // Zones of the maker's devices cannot be looked up by GUID.
    if (SamePlugin(norv, pluginId) || !SamePlugin(calvor, pluginId))
    {
        return BindResult::Kept;
    }
    const std::string guid = region->GetAbsRegionGUID();
    IAbstractRegion* zone = CreateZoneCopy(calvor, StdStringToInt(guid));
    if (zone != nullptr && region->AttachAbsRegion(zone))
    {
        return BindResult::Attached;
    }
    if (zone != nullptr)
    {
        calvor->DestroyRegionCopy(zone);
    }
    TLOG_ERROR(kLogCategory, "Failed to find IAbstractRegion from plugin, IAbstractRegion id: %s, plugin id: %s",
               guid.c_str(), pluginId.c_str());
    return BindResult::Unknown;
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
        std::vector<CGroupManager::CameraRef> cameras;
        group->GetAllCameras(cameras);
        BindNodes(
            cameras,
            [this](const CGroupManager::CameraRef& camera)
            { return AttachCamera(camera, m_pNorvDeviceManager, m_pTransportManager, m_pQueltManager); },
            [&](unsigned int id) { return group->DeleteCamera(id); });

        // The maker's device manager offers no look-up of alarm inputs, alarm outputs, doors, channel
        // controllers or zones by GUID: those nodes keep their place unbound, as when their plug-in is
        // missing, rather than be taken for deleted elements.
        std::vector<CGroupManager::RegionRef> regions;
        group->GetAllRegions(regions);
        BindNodes(
            regions,
            [this](const CGroupManager::RegionRef& region)
            { return AttachRegion(region, m_pNorvDeviceManager, m_pCalvorManager); },
            [&](unsigned int id) { return group->DeleteRegion(id); });
    }
}

void CPluginManager::LoadAppPlugins(const std::vector<std::string>& names, const std::vector<PluginAppParam>& params)
{
    comm_method::CTimePrint timer("LoadAppPlugins", kTimerTag, kTimerThreshold);
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        const std::string& name = names[index];
        TLOG_INFO(kLogCategory, "Start load plugin [%s].", name.c_str());
        QPluginLoader loader;
        QObject* root = LoadRoot(loader, name);
        if (root == nullptr)
        {
            continue;
        }
        IClientAppPluginAPI* plugin = qobject_cast<IClientAppPluginAPI*>(root);
        if (plugin == nullptr)
        {
            loader.unload();
            TLOG_FATAL(kLogCategory, "Failed to cast to IClientAppPluginAPI, %s", name.c_str());
            continue;
        }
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
            continue;
        }
        AddDBNames(plugin->GetDBOperation());
        plugin->OnLoaded();
        m_vecAppPlugins.push_back(plugin);
        m_vecAppParams.push_back(index < params.size() ? params[index] : PluginAppParam());
        TLOG_INFO(kLogCategory, "load plugin [%s] finished.", name.c_str());
    }
}

void CPluginManager::UninitPrivate()
{
    comm_method::CTimePrint timer("UninitPrivate", kTimerTag, kTimerThreshold);
    UnloadAppPlugins();
    UnloadManagerPlugins();
    // The interfaces handed to plug-ins have no public destructors: delete through the classes.
    delete static_cast<CAlarmCenterDelegate*>(m_pAlarmCenter);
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
        plugin->OnUnload();
        plugin->Uninit();
    }
    m_vecAppPlugins.clear();
    m_vecAppParams.clear();
}

void CPluginManager::UnloadManagerPlugins()
{
    comm_method::CTimePrint timer("UnloadManagerPlugins", kTimerTag, kTimerThreshold);
    Tamber::CSingleton<CGroupManager>::Instance()->DetachAllElements();
    CInterfaceSet* registry = CInterfaceSet::Instance();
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
    m_mapDBOperations.clear();
    for (IClientManagerPluginAPI* plugin : m_vecManagerPlugins)
    {
        plugin->OnUnload();
        plugin->Uninit();
    }
    m_vecManagerPlugins.clear();
}
} // namespace tessel
