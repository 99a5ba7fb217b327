#pragma once
// The interface of a manager plug-in: a plug-in includes this header alone.

#include <QtCore/QtPlugin>

#include <string>

namespace tessel
{
class IAbstractDBOperation;
class IAbstractEventManager;
class IAlarmCenter;
class IBaseAbstractDeviceManager;
class IGroupManager;
class IImportGroup;
class ILocalDataManager;
class IPluginManagerWidget;
class ISystemManager;

class IClientManagerPluginAPI
{
public:
    // The destructor takes the two leading slots, which the host never calls.
    virtual ~IClientManagerPluginAPI() = default;
    virtual std::string GetPluginID() const = 0;
    virtual void SetAlarmCenter(IAlarmCenter* alarmCenter) = 0;
    virtual void SetSystemManager(ISystemManager* systemManager) = 0;
    virtual void SetLocalDataManager(ILocalDataManager* localDataManager) = 0;
    virtual void SetImportGroup(IImportGroup* importGroup) = 0;
    virtual void SetGroupManager(IGroupManager* groupManager) = 0;
    // False refuses the plug-in.
    virtual bool Init() = 0;
    virtual void Uninit() = 0;
    // Never null after a successful Init.
    virtual IBaseAbstractDeviceManager* GetDeviceManager() = 0;
    virtual IAbstractEventManager* GetEventManager() = 0;
    virtual IAbstractDBOperation* GetDBOperation() = 0;
    // The host has taken everything from the plug-in.
    virtual void OnLoaded() = 0;
    virtual void OnUnload() = 0;
    virtual IPluginManagerWidget* GetManagerWidget() = 0;
};
} // namespace tessel

#define TESSEL_CLIENT_MANAGER_PLUGIN_IID "com.tessel.IClientManagerPluginAPI"
Q_DECLARE_INTERFACE(tessel::IClientManagerPluginAPI, TESSEL_CLIENT_MANAGER_PLUGIN_IID)
