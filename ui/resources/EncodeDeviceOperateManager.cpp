#include "ui/resources/EncodeDeviceOperateManager.h"

#include "controller/Plugin/ClientManagerPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include <PluginAPI/Device/BaseAbstractDeviceManager.h>

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/NorvDeviceEvent.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <vector>

namespace Tessel
{
namespace
{
const char* const kLogCategory = "EncodeDeviceOperate";
constexpr int kMakerDeviceManager = 0;
constexpr int kLoginDataChanged = 8;
// The change carries the user name and password (1) and the port (2).
constexpr int kCredentialsAndPort = 3;
} // namespace

CEncodeDeviceOperateManager::~CEncodeDeviceOperateManager() = default;

void CEncodeDeviceOperateManager::ModifyDevice(const std::string& deviceGuid, const std::string& userName,
                                               const std::string& password, unsigned int port)
{
    std::vector<tessel::IClientManagerPluginAPI*> plugins;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetManagerPlugins(plugins);
    for (tessel::IClientManagerPluginAPI* plugin : plugins)
    {
        if (plugin == nullptr)
        {
            TLOG_WARN(kLogCategory, "Login change of %s not delivered further: a manager plug-in is missing",
                      deviceGuid.c_str());
            return;
        }
        tessel::IBaseAbstractDeviceManager* manager = plugin->GetDeviceManager();
        if (manager == nullptr || manager->GetManagerType() != kMakerDeviceManager)
        {
            continue;
        }
        auto* object = dynamic_cast<QObject*>(plugin);
        if (object == nullptr)
        {
            TLOG_WARN(kLogCategory, "Login change of %s not delivered further: plug-in %s is no object",
                      deviceGuid.c_str(), plugin->GetPluginID().c_str());
            return;
        }
        // Built on the stack and gone when the plug-in has handled it: the password is kept nowhere.
        tessel::IAbstractNorvDeviceObserver::Param param;
        param.strDeviceGUID = deviceGuid;
        param.iState = kLoginDataChanged;
        param.stLoginParam.iLoginMode = 0;
        param.stLoginParam.usPort = static_cast<unsigned short>(port & 0xFFFFu);
        param.stLoginParam.strUserName = userName;
        param.stLoginParam.strPassword = password;
        param.stLoginParam.iLoginAgain = 1;
        param.iChangedLoginParts = kCredentialsAndPort;
        Vistrel::CNorvDeviceEvent event(param);
        QCoreApplication::sendEvent(object, &event);
        TLOG_INFO(kLogCategory, "Login change of %s sent to plug-in %s", deviceGuid.c_str(),
                  plugin->GetPluginID().c_str());
    }
}
} // namespace Tessel
