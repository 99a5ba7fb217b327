#include "ui/OxelApplication/Layout/LayoutManager.h"

#include "ui/OxelApplication/Layout/DefaultClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientMainWindowAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientTabSceneAPI.h"
#include "ui/OxelApplication/Layout/DefaultClientTitleAPI.h"
#include "ui/OxelApplication/Layout/ILayoutPlugin.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QDir>
#include <QtCore/QPluginLoader>

namespace Tessel
{
namespace
{
ILayoutPlugin* OfferingPlugin(QObject* root, const QString& layoutName)
{
    auto* plugin = qobject_cast<ILayoutPlugin*>(root);
    return plugin != nullptr && plugin->keys().contains(layoutName, Qt::CaseSensitive) ? plugin : nullptr;
}

// A library this search loads itself is chosen too when it offers the name: Init searches only once, so a
// configured plug-in would otherwise never be used at a normal start.
ILayoutPlugin* FindLayoutPlugin(const QString& layoutName, const QString& folder)
{
    if (layoutName.isNull())
    {
        return nullptr;
    }
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& entry : entries)
    {
        QPluginLoader loader(QDir::cleanPath(folder + "/" + entry));
        if (!loader.isLoaded() && !loader.load())
        {
            continue;
        }
        if (ILayoutPlugin* plugin = OfferingPlugin(loader.instance(), layoutName))
        {
            return plugin;
        }
    }
    return nullptr;
}
} // namespace

CLayoutManager::CLayoutManager() = default;

CLayoutManager::~CLayoutManager()
{
    m_bInitialised = false;
}

void CLayoutManager::Init()
{
    if (m_bInitialised)
    {
        return;
    }
    const auto record = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::LayoutName);
    if (record)
    {
        if (ILayoutPlugin* plugin =
                FindLayoutPlugin(record->strValue, OxelGUIToolkit::GetTargetPath() + "plugins/layouts/"))
        {
            m_pMainWindowAPI = plugin->GetClientMainWindowAPI();
            m_pTitleAPI = plugin->GetClientTitleAPI();
            m_pTabSceneAPI = plugin->GetClientTabSceneAPI();
            m_pControlPanelAPI = plugin->GetClientControlPanelAPI();
        }
    }
    m_bInitialised = true;
}

void CLayoutManager::UnInit()
{
    m_bInitialised = false;
}

IClientMainWindowAPI* CLayoutManager::GetClientMainWindowAPI() const
{
    return m_pMainWindowAPI != nullptr ? m_pMainWindowAPI : CDefaultClientMainWindowAPI::Instance();
}

IClientTitleAPI* CLayoutManager::GetClientTitleAPI() const
{
    return m_pTitleAPI != nullptr ? m_pTitleAPI : CDefaultClientTitleAPI::Instance();
}

IClientTabSceneAPI* CLayoutManager::GetClientTabSceneAPI() const
{
    return m_pTabSceneAPI != nullptr ? m_pTabSceneAPI : CDefaultClientTabSceneAPI::Instance();
}

IClientControlPanelAPI* CLayoutManager::GetClientControlPanelAPI() const
{
    return m_pControlPanelAPI != nullptr ? m_pControlPanelAPI : CDefaultClientControlPanelAPI::Instance();
}

QWidget* CLayoutManager::GetMenuBar() const
{
    auto* title = dynamic_cast<CDefaultClientTitleAPI*>(GetClientTitleAPI());
    return title != nullptr ? title->GetMenuBar() : nullptr;
}
} // namespace Tessel
