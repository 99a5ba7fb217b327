// A plug-in for the host's tests, built several times with different FAKE_* definitions. It reports every
// call to the test executable, which also supplies its device manager and database operation.

#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/ClientManagerPluginAPI.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <string>

namespace tessel
{
class IBaseAbstractDeviceManager;
class IAbstractDBOperation;
class IPluginManagerWidget;
} // namespace tessel

extern "C" void FakePluginRecord(const char* pluginId, const char* call);
extern "C" tessel::IBaseAbstractDeviceManager* FakePluginDeviceManager(const char* pluginId);
extern "C" tessel::IAbstractDBOperation* FakePluginDBOperation(const char* pluginId);
// Only the test executables that watch what the plug-ins are sent define it.
extern "C" __attribute__((weak)) void FakePluginEvent(const char* pluginId, QEvent* event);
// Only the test executables that give plug-ins a device page define it.
extern "C" __attribute__((weak)) tessel::IPluginManagerWidget* FakePluginManagerWidget(const char* pluginId);

namespace
{
void Record(const char* call)
{
    FakePluginRecord(FAKE_PLUGIN_ID, call);
}
} // namespace

#if FAKE_APP
class CFakePlugin : public QObject, public tessel::IClientAppPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_APP_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientAppPluginAPI)
public:
    std::string GetPluginID() const override { return FAKE_PLUGIN_ID; }
    void SetGroupManager(tessel::IGroupManager*) override { Record("SetGroupManager"); }
    void SetAlarmCenter(tessel::IAlarmCenter*) override { Record("SetAlarmCenter"); }
    void SetSystemManager(tessel::ISystemManager*) override { Record("SetSystemManager"); }
    void SetLocalDataManager(tessel::ILocalDataManager*) override { Record("SetLocalDataManager"); }
    void SetViewManager(tessel::IViewManager*) override { Record("SetViewManager"); }
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* manager) override
    {
        Record(manager != nullptr ? "SetNorvDeviceManager" : "SetNorvDeviceManager(null)");
    }
    void SetQueltManager(tessel::IAbstractQueltManager*) override { Record("SetQueltManager"); }
    void SetTransportThirdPartyDeviceManager(tessel::IAbstractTransportThirdPartyDeviceManager*) override
    {
        Record("SetTransportThirdPartyDeviceManager");
    }
    void SetCalvorDeviceManager(tessel::IAbstractCalvorDeviceManager*) override { Record("SetCalvorDeviceManager"); }
    void SetUpgradeServerManager(tessel::IAbstractUpgradeServerManager*) override { Record("SetUpgradeServerManager"); }
    tessel::IAbstractDBOperation* GetDBOperation() override { return FakePluginDBOperation(FAKE_PLUGIN_ID); }
    bool Init() override
    {
        Record("Init");
        return FAKE_INIT;
    }
    void Uninit() override { Record("Uninit"); }
    void OnLoaded() override { Record("OnLoaded"); }
    void OnUnload() override { Record("OnUnload"); }
    tessel::IAbstractAppUI* GetModuleProvider() override { return nullptr; }
};
#else
class CFakePlugin : public QObject, public tessel::IClientManagerPluginAPI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_MANAGER_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientManagerPluginAPI)
public:
    std::string GetPluginID() const override { return FAKE_PLUGIN_ID; }
    void SetAlarmCenter(tessel::IAlarmCenter*) override { Record("SetAlarmCenter"); }
    void SetSystemManager(tessel::ISystemManager*) override { Record("SetSystemManager"); }
    void SetLocalDataManager(tessel::ILocalDataManager*) override { Record("SetLocalDataManager"); }
    void SetImportGroup(tessel::IImportGroup* importGroup) override
    {
        Record(importGroup != nullptr ? "SetImportGroup" : "SetImportGroup(null)");
    }
    void SetGroupManager(tessel::IGroupManager*) override { Record("SetGroupManager"); }
    bool Init() override
    {
        Record("Init");
        return FAKE_INIT;
    }
    void Uninit() override { Record("Uninit"); }
    tessel::IBaseAbstractDeviceManager* GetDeviceManager() override { return FakePluginDeviceManager(FAKE_PLUGIN_ID); }
    tessel::IAbstractEventManager* GetEventManager() override { return nullptr; }
    tessel::IAbstractDBOperation* GetDBOperation() override { return FakePluginDBOperation(FAKE_PLUGIN_ID); }
    void OnLoaded() override { Record("OnLoaded"); }
    void OnUnload() override { Record("OnUnload"); }
    tessel::IPluginManagerWidget* GetManagerWidget() override
    {
        return FakePluginManagerWidget != nullptr ? FakePluginManagerWidget(FAKE_PLUGIN_ID) : nullptr;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() >= QEvent::User && FakePluginEvent != nullptr)
        {
            FakePluginEvent(FAKE_PLUGIN_ID, event);
            return true;
        }
        return QObject::event(event);
    }
};
#endif

#include "FakePlugin.moc"
