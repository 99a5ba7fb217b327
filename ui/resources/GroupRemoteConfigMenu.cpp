#include "ui/resources/GroupRemoteConfigMenu.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QIcon>

namespace Tessel
{
namespace
{
constexpr int kRemoteConfigRight = 101;
}

CGroupRemoteConfigMenu::CGroupRemoteConfigMenu(QWidget* parent)
    : OxelGUIToolkit::CMenu(parent),
      m_pBasicAction(new OxelGUIToolkit::CAction(
          QIcon(QStringLiteral(":/Tessel/NorvDevice/Images/NorvDevice/Basic.png")), tr("Basic"), this)),
      m_pAdvancedAction(new OxelGUIToolkit::CAction(
          QIcon(QStringLiteral(":/Tessel/NorvDevice/Images/NorvDevice/Advanced.png")), tr("Advanced"), this)),
      m_pParent(parent)
{
    connect(m_pBasicAction, &QAction::triggered, this, &CGroupRemoteConfigMenu::OnShowProxyWebConfigWnd);
    connect(m_pAdvancedAction, &QAction::triggered, this, &CGroupRemoteConfigMenu::OnShowMoreRemConfigWnd);
    addAction(m_pBasicAction);
    addAction(m_pAdvancedAction);
}

void CGroupRemoteConfigMenu::SetDeviceGUID(std::string deviceGUID)
{
    m_strDeviceGUID = std::move(deviceGUID);
}

void CGroupRemoteConfigMenu::OnShowProxyWebConfigWnd()
{
    ShowRemoteConfig(false);
}

void CGroupRemoteConfigMenu::OnShowMoreRemConfigWnd()
{
    ShowRemoteConfig(true);
}

void CGroupRemoteConfigMenu::ShowRemoteConfig(bool bAdvanced)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return;
    }
    // Plug-ins can build this menu for any device: the right is checked here, as Config on the group page does.
    tessel::IAbstractDevice* device = facade->GetIDeviceByGUID(m_strDeviceGUID);
    if (device == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct record;
    device->ToStruct(record);
    if (!facade->CheckServerOperRight(kRemoteConfigRight, device->GetPluginID(), m_strDeviceGUID,
                                      record.eDeviceCategory, record.strDeviceName, m_pParent,
                                      Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    facade->ShowRemoteConfig(m_strDeviceGUID, m_pParent, 0, bAdvanced, bAdvanced);
}
} // namespace Tessel
