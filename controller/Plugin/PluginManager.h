#pragma once
// Loads the manager and application plug-ins listed in "Plugin.xml", registers their device managers and
// binds the resource nodes to the elements the plug-ins supply.

#include "controller/Plugin/BaseManager.h"
#include "controller/Plugin/PluginAppParam.h"

#include <Tamber/NonThreadSafe.h>
#include <Tamber/Singleton.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class IAbstractCalvorDeviceManager;
class IAbstractDBOperation;
class IAbstractEventManager;
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IClientAppPluginAPI;
class IClientManagerPluginAPI;
class IGroupManager;
class IImportGroup;
class ILocalDataManager;
class ISystemManager;
class IViewManager;

class CPluginManager : public Tamber::CSingleton<CPluginManager>, public CBaseManager, private Tamber::CNonThreadSafe
{
public:
    using DBOperationMap = std::map<std::string, IAbstractDBOperation*>;

    void GetAppPlugins(std::vector<IClientAppPluginAPI*>& plugins, std::vector<PluginAppParam>& params) const;
    void GetManagerPlugins(std::vector<IClientManagerPluginAPI*>& plugins) const;
    IClientAppPluginAPI* FindAppPlugin(const std::string& id) const;
    IClientManagerPluginAPI* FindManagerPlugin(const std::string& id) const;

    IAbstractNorvDeviceManager* GetIAbstractNorvDeviceManager() const { return m_pNorvDeviceManager; }
    IAbstractTransportThirdPartyDeviceManager* GetIAbstractTransportThirdPartyDeviceManager() const
    {
        return m_pTransportManager;
    }
    IAbstractQueltManager* GetIAbstractQueltManager() const { return m_pQueltManager; }
    IAbstractCalvorDeviceManager* GetIAbstractCalvorManager() const { return m_pCalvorManager; }
    IAbstractUpgradeServerManager* GetIAbstractUpgradeServerManager() const { return m_pUpgradeServerManager; }
    IGroupManager* GetIGroupManager() const { return m_pGroupManager; }

    void GetAllDBOperations(DBOperationMap& operations) const;
    IAbstractDBOperation* FindDBOperation(const std::string& name) const;
    // The names in map order; pluginOnly leaves out the built-in names.
    void GetAllDBNames(std::vector<std::string>& names, bool pluginOnly) const;

protected:
    void InitPrivate() override;
    void UninitPrivate() override;

private:
    friend class Tamber::CSingleton<CPluginManager>;
    CPluginManager();
    ~CPluginManager() override;

    // The id the plug-in list gives the file, empty when it gives none.
    const std::string& ListedId(const std::string& name) const;
    void LoadManagerPlugins(const std::vector<std::string>& names);
    void LoadAppPlugins(const std::vector<std::string>& names, const std::vector<PluginAppParam>& params);
    void AddDBNames(IAbstractDBOperation* operation);
    void AddBuiltInDBOperations();
    void AttachAllElements();
    void UnloadAppPlugins();
    void UnloadManagerPlugins();

    std::vector<IClientAppPluginAPI*> m_vecAppPlugins;
    std::vector<PluginAppParam> m_vecAppParams;
    std::vector<IClientManagerPluginAPI*> m_vecManagerPlugins;

    // The delegates that plug-ins receive; they come with the delegates' own work and stay null until then.
    ISystemManager* m_pSystemManager = nullptr;
    ILocalDataManager* m_pLocalDataManager = nullptr;
    IGroupManager* m_pGroupManager = nullptr;
    IImportGroup* m_pImportGroup = nullptr;
    IViewManager* m_pViewManager = nullptr;
    IAlarmCenter* m_pAlarmCenter = nullptr;

    IAbstractNorvDeviceManager* m_pNorvDeviceManager = nullptr;
    IAbstractTransportThirdPartyDeviceManager* m_pTransportManager = nullptr;
    IAbstractQueltManager* m_pQueltManager = nullptr;
    IAbstractCalvorDeviceManager* m_pCalvorManager = nullptr;
    IAbstractUpgradeServerManager* m_pUpgradeServerManager = nullptr;
    std::vector<IAbstractEventManager*> m_vecEventManagers;

    DBOperationMap m_mapDBOperations;
    std::vector<std::string> m_vecBuiltInDBNames;
    // File name to the id the plug-in list gives it, for the notice of a plug-in that did not load.
    std::map<std::string, std::string> m_mapListedIds;
    // The operations made for the built-in names that no plug-in serves; the map points at them.
    std::vector<std::unique_ptr<IAbstractDBOperation>> m_vecOwnDBOperations;
};
} // namespace tessel
