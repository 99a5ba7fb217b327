#pragma once
// The device-manager plug-in of the demo site's cloud devices: it reads the cloud part of "SimSite.xml", gives
// the simulated cloud service the devices' stream keys and hands over the cloud manager and its device page.
// The demo site's device plug-in imports the cloud devices with the rest of the site.

#include "controller/Plugin/ClientManagerPluginAPI.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>
#include <string>
#include <vector>

namespace SimDevice
{
class CSimDeviceStore;
class CSimQueltManager;
class CSimQueltPage;

class CSimQueltPlugin : public QObject, public tessel::IClientManagerPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_MANAGER_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientManagerPluginAPI)

public:
    CSimQueltPlugin();
    ~CSimQueltPlugin() override;

    std::string GetPluginID() const override;
    void SetAlarmCenter(tessel::IAlarmCenter*) override {}
    void SetSystemManager(tessel::ISystemManager*) override {}
    void SetLocalDataManager(tessel::ILocalDataManager*) override {}
    void SetImportGroup(tessel::IImportGroup* importGroup) override { m_pImportGroup = importGroup; }
    void SetGroupManager(tessel::IGroupManager* groupManager) override { m_pGroupManager = groupManager; }
    bool Init() override;
    void Uninit() override;
    tessel::IBaseAbstractDeviceManager* GetDeviceManager() override;
    tessel::IAbstractEventManager* GetEventManager() override { return nullptr; }
    tessel::IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    void OnLoaded() override {}
    void OnUnload() override {}
    tessel::IPluginManagerWidget* GetManagerWidget() override;

private:
    tessel::IImportGroup* m_pImportGroup = nullptr;
    tessel::IGroupManager* m_pGroupManager = nullptr;
    // Shared with the channels, which keep their event settings in it.
    std::shared_ptr<CSimDeviceStore> m_pStore;
    std::unique_ptr<CSimQueltManager> m_pManager;
    // A widget: a host that embeds it may delete it with its parent.
    QPointer<CSimQueltPage> m_pPage;
    // The serials whose keys this plug-in gave the cloud service.
    std::vector<std::string> m_vecKeyedSerials;
};
} // namespace SimDevice
