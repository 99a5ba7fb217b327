#pragma once
// The device-manager plug-in of the simulated maker's devices: it fills the simulated device world from the
// demo site "SimSite.xml", keeps the added devices in its database, logs them in and arms them, and imports
// the demo site into the resource tree once per application folder, the cloud devices that the cloud plug-in
// serves included.

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "plugins/SimDevicePlugin/SimACSSite.h"
#include "plugins/SimDevicePlugin/SimLocalFilesSeed.h"

#include <Vistrel/NorvDeviceManagerPluginAPI.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace SimDevice
{
class CSimFaceReports;
class CSimMixedTargetReports;
class CSimFrequentPersonAlarms;
class CSimACSEvents;
class CSimDBOperation;
class CSimDeviceManager;
class CSimDevicePage;
class CSimDeviceStore;
class CSimRecorderService;

// Beside its plug-in interface it gives the UI device management views (registered with the facade while
// initialised).
class CSimDevicePlugin : public QObject,
                         public tessel::IClientManagerPluginAPI,
                         public Vistrel::INorvDeviceManagerPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_MANAGER_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientManagerPluginAPI)

public:
    CSimDevicePlugin();
    ~CSimDevicePlugin() override;

    std::string GetPluginID() const override;
    void SetAlarmCenter(tessel::IAlarmCenter* alarmCenter) override { m_pAlarmCenter = alarmCenter; }
    void SetSystemManager(tessel::ISystemManager* systemManager) override { m_pSystemManager = systemManager; }
    void SetLocalDataManager(tessel::ILocalDataManager* localData) override { m_pLocalDataManager = localData; }
    void SetImportGroup(tessel::IImportGroup* importGroup) override { m_pImportGroup = importGroup; }
    void SetGroupManager(tessel::IGroupManager* groupManager) override { m_pGroupManager = groupManager; }
    bool Init() override;
    void Uninit() override;
    tessel::IBaseAbstractDeviceManager* GetDeviceManager() override;
    tessel::IAbstractEventManager* GetEventManager() override { return nullptr; }
    tessel::IAbstractDBOperation* GetDBOperation() override;
    void OnLoaded() override;
    void OnUnload() override;
    tessel::IPluginManagerWidget* GetManagerWidget() override;

    Vistrel::IDeviceManageView* CreateDeviceManageView(const QList<int>& categories, int mode) override;
    void ReleaseDeviceManageView(Vistrel::IDeviceManageView* view) override;

protected:
    // A change of a device's login data (Vistrel::CNorvDeviceEvent of kind 8): stored, then the device is logged in
    // again with it.
    bool event(QEvent* event) override;

private slots:
    // On the GUI thread, after the host has loaded the group tree.
    void OnImportSeed();

private:
    // The seed's record is rendered on a thread of its own, so that the first start after a registration does not
    // wait for it; it is indexed on the GUI thread once written.
    void WriteClipAside(const SeedClip& clip);
    void OnClipWritten(const SeedClip& clip, bool written);
    void JoinClipWriter();
    void ApplySeed();
    void StartFaceReports();
    // From here on the devices keep what is written to them in the store.
    void KeepWrites();
    void StopKeepingWrites();

    tessel::IAlarmCenter* m_pAlarmCenter = nullptr;
    tessel::ISystemManager* m_pSystemManager = nullptr;
    tessel::ILocalDataManager* m_pLocalDataManager = nullptr;
    tessel::IImportGroup* m_pImportGroup = nullptr;
    tessel::IGroupManager* m_pGroupManager = nullptr;

    // Shared with the devices, which keep what is written to them in it.
    std::shared_ptr<CSimDeviceStore> m_pStore;
    std::unique_ptr<CSimDeviceManager> m_pManager;
    // Reads the manager's devices: it goes before the manager.
    std::unique_ptr<CSimRecorderService> m_pRecorderService;
    // Reads the manager's devices: it goes before the manager.
    std::unique_ptr<CSimACSEvents> m_pACSEvents;
    std::unique_ptr<CSimDBOperation> m_pDBOperation;
    // A widget: a host that embeds it may delete it with its parent.
    QPointer<CSimDevicePage> m_pPage;
    // The devices the seed added in this run, imported once the tree is loaded.
    std::vector<std::string> m_vecSeedGUIDs;
    // The demo site's cloud devices, imported with them.
    std::vector<unsigned int> m_vecSeedCloudDevices;
    // The access-control part of the site's controllers.
    ACSHosts m_acsHosts;
    AlarmHostZones m_hostZones;
    std::unique_ptr<CSimFaceReports> m_pFaceReports;
    std::unique_ptr<CSimMixedTargetReports> m_pMixedTargetReports;
    // Reads the manager's devices: it goes before the manager.
    std::unique_ptr<CSimFrequentPersonAlarms> m_pFrequentPersonAlarms;
    std::thread m_clipWriter;
    // Cleared by Uninit: a record written after it is no longer indexed.
    bool m_bClipWanted = false;
};
} // namespace SimDevice
