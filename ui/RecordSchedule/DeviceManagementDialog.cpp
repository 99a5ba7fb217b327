#include "ui/RecordSchedule/DeviceManagementDialog.h"

#include "ui_DeviceManagementDialog.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/NorvDeviceManagerPluginAPI.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
// The storage-server category of tessel::Device::DeviceCategory, and the plug-in's management mode.
constexpr int kStorageServerCategory = 2;
constexpr int kManageMode = 1;

Vistrel::INorvDeviceManagerPluginAPI* PluginAPI()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr ? facade->GetNorvDeviceManagerPluginAPI() : nullptr;
}
} // namespace

CDeviceManagementDialog::CDeviceManagementDialog(QWidget* parent)
    : CBaseDialog(parent), m_pUi(new Ui_UiDeviceManagementDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
}

CDeviceManagementDialog::~CDeviceManagementDialog()
{
    Vistrel::INorvDeviceManagerPluginAPI* api = PluginAPI();
    if (api != nullptr && m_pDeviceManageView != nullptr)
    {
        api->ReleaseDeviceManageView(m_pDeviceManageView);
    }
    delete m_pUi;
}

void CDeviceManagementDialog::Init()
{
    if (m_pDeviceManageView != nullptr)
    {
        return;
    }
    Vistrel::INorvDeviceManagerPluginAPI* api = PluginAPI();
    if (api == nullptr)
    {
        return;
    }
    m_pDeviceManageView = api->CreateDeviceManageView(QList<int>{kStorageServerCategory}, kManageMode);
    if (m_pDeviceManageView == nullptr)
    {
        return;
    }
    if (QWidget* widget = m_pDeviceManageView->GetWidget())
    {
        m_pUi->m_pGridLayout->addWidget(widget);
    }
    m_pDeviceManageView->Start();
}
} // namespace Tessel
