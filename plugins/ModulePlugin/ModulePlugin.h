#pragma once
// The project's application plug-in "ModulePlugin": it constructs the system's module entries that only a plug-in
// creates, one per frame ID, keeps them from Init to Uninit and hands them to the main window by frame ID. Its main
// entry is the edit-function module. No auxiliary screen; no work state to save.

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"

#include <QtCore/QObject>

#include <map>
#include <memory>
#include <string>

namespace ModulePlugin
{
class CModulePlugin : public QObject, public tessel::IClientAppPluginAPI, public tessel::IAbstractAppUI
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_APP_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientAppPluginAPI)

public:
    CModulePlugin();
    ~CModulePlugin() override;

    std::string GetPluginID() const override;
    void SetGroupManager(tessel::IGroupManager*) override {}
    void SetAlarmCenter(tessel::IAlarmCenter*) override {}
    void SetSystemManager(tessel::ISystemManager*) override {}
    void SetLocalDataManager(tessel::ILocalDataManager*) override {}
    void SetViewManager(tessel::IViewManager*) override {}
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager*) override {}
    void SetQueltManager(tessel::IAbstractQueltManager*) override {}
    void SetTransportThirdPartyDeviceManager(tessel::IAbstractTransportThirdPartyDeviceManager*) override {}
    void SetCalvorDeviceManager(tessel::IAbstractCalvorDeviceManager*) override {}
    void SetUpgradeServerManager(tessel::IAbstractUpgradeServerManager*) override {}
    tessel::IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    // Constructs the entries.
    bool Init() override;
    // Deletes them.
    void Uninit() override;
    void OnLoaded() override {}
    void OnUnload() override {}
    tessel::IAbstractAppUI* GetModuleProvider() override { return this; }

    // The edit-function entry; null outside Init and Uninit.
    tessel::IAbstractWidget* GetWidget() override;
    // The entry of that frame ID, or null.
    tessel::IAbstractWidget* CreateWidget(const std::string& frameID) override;
    QString GetAuxiliaryName() override { return QString(); }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    std::map<std::string, std::unique_ptr<tessel::IAbstractWidget>> m_entries;
};
} // namespace ModulePlugin
