#pragma once
// The interface of an application plug-in: a plug-in includes this header alone.

#include <QtCore/QtPlugin>

#include <string>

namespace tessel
{
class IAbstractAppUI;
class IAbstractCalvorDeviceManager;
class IAbstractDBOperation;
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IGroupManager;
class ILocalDataManager;
class ISystemManager;
class IViewManager;

class IClientAppPluginAPI
{
public:
    // The destructor takes the two leading slots, which the host never calls.
    virtual ~IClientAppPluginAPI() = default;
    virtual std::string GetPluginID() const = 0;
    virtual void SetGroupManager(IGroupManager* groupManager) = 0;
    virtual void SetAlarmCenter(IAlarmCenter* alarmCenter) = 0;
    virtual void SetSystemManager(ISystemManager* systemManager) = 0;
    virtual void SetLocalDataManager(ILocalDataManager* localDataManager) = 0;
    virtual void SetViewManager(IViewManager* viewManager) = 0;
    virtual void SetNorvDeviceManager(IAbstractNorvDeviceManager* manager) = 0;
    virtual void SetQueltManager(IAbstractQueltManager* manager) = 0;
    virtual void Reserved() {}
    virtual void SetTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager) = 0;
    virtual void SetCalvorDeviceManager(IAbstractCalvorDeviceManager* manager) = 0;
    virtual void SetUpgradeServerManager(IAbstractUpgradeServerManager* manager) = 0;
    virtual IAbstractDBOperation* GetDBOperation() = 0;
    // False refuses the plug-in.
    virtual bool Init() = 0;
    virtual void Uninit() = 0;
    virtual void OnLoaded() = 0;
    virtual void OnUnload() = 0;
    // The plug-in's user-interface object (controller/Plugin/AbstractAppUI.h); null when it has none.
    virtual IAbstractAppUI* GetModuleProvider() = 0;
};
} // namespace tessel

#define TESSEL_CLIENT_APP_PLUGIN_IID "com.tessel.IClientAppPluginAPI"
Q_DECLARE_INTERFACE(tessel::IClientAppPluginAPI, TESSEL_CLIENT_APP_PLUGIN_IID)
