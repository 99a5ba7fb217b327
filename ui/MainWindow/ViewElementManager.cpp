#include "ui/MainWindow/ViewElementManager.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QStringList>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kAlarmEvent[] = "AlarmEvent";
const char kControlPanel[] = "ControlPanel";
// The alarm panel's place among the elements, after the first seven.
constexpr int kAlarmEventIndex = 7;

// The modules of the management panel and the control panel itself, none of the operation panel.
const QStringList& NotOperationViews()
{
    static const QStringList frameIDs = {"ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement",
                                         "LocalLog",           "SystemOption",    kControlPanel};
    return frameIDs;
}

CViewElement MakeViewElement(const tessel::IAbstractWidget& widget, const QString& pluginID)
{
    CViewElement element;
    element.strFrameID = widget.GetFrameID();
    element.strPluginID = pluginID;
    element.strPanelName = widget.GetPanelName();
    element.strPanelDescription = widget.GetPanelDescription();
    element.pixPanelIcon = widget.GetPanelIcon();
    element.strTabName = widget.GetTabName();
    element.pixTabIcon = widget.GetTabIcon();
    element.strMenuName = widget.GetMenuName();
    element.pixMenuIcon = widget.GetMenuIcon();
    return element;
}

QString PluginIDOf(const tessel::IClientAppPluginAPI& plugin)
{
    return QString::fromStdString(plugin.GetPluginID());
}
} // namespace

bool IsShowTvWall()
{
    return true;
}

bool IsShowAlarmHostApp()
{
    return true;
}

CViewElementManager::CViewElementManager() = default;

CViewElementManager::~CViewElementManager() = default;

void CViewElementManager::Init()
{
    QVector<AbstractWidgetParam> widgets;
    OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAllAbstractWidgetParams(widgets);
    std::vector<tessel::IClientAppPluginAPI*> plugins;
    std::vector<tessel::PluginAppParam> params;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetAppPlugins(plugins, params);
    Init(widgets, plugins, params);
}

void CViewElementManager::Init(const QVector<AbstractWidgetParam>& widgets,
                               const std::vector<tessel::IClientAppPluginAPI*>& plugins,
                               const std::vector<tessel::PluginAppParam>& params)
{
    // A GUI started again after its shut-down reads its modules afresh instead of listing them twice.
    m_vecViewElements.clear();
    m_vecSortTabs.clear();
    m_vecAuxiliaryElements.clear();
    InitViewElement(widgets);
    InitSortTabElement(plugins, params);
    InitAuxiliaryElement(plugins);
}

void CViewElementManager::UnInit() {}

void CViewElementManager::InitViewElement(const QVector<AbstractWidgetParam>& widgets)
{
    for (const AbstractWidgetParam& param : widgets)
    {
        AddViewElement(param.pWidget, param.strPluginID);
    }
}

void CViewElementManager::InitSortTabElement(const std::vector<tessel::IClientAppPluginAPI*>& plugins,
                                             const std::vector<tessel::PluginAppParam>& params)
{
    for (std::size_t i = 0; i < plugins.size(); ++i)
    {
        if (plugins[i] == nullptr)
        {
            continue;
        }
        tessel::IAbstractAppUI* view = plugins[i]->GetModuleProvider();
        tessel::IAbstractWidget* widget = view != nullptr ? view->GetWidget() : nullptr;
        if (widget == nullptr)
        {
            continue;
        }
        // Without its parameters a plug-in counts as listed without "drag": fixed.
        const bool drag = i < params.size() && params[i].drag;
        m_vecSortTabs.append({widget->GetFrameID(), PluginIDOf(*plugins[i]), !drag});
    }
    m_vecSortTabs.prepend({kControlPanel, QString(), true});
}

void CViewElementManager::InitAuxiliaryElement(const std::vector<tessel::IClientAppPluginAPI*>& plugins)
{
    for (tessel::IClientAppPluginAPI* plugin : plugins)
    {
        tessel::IAbstractAppUI* view = plugin != nullptr ? plugin->GetModuleProvider() : nullptr;
        if (view == nullptr)
        {
            continue;
        }
        const QString name = view->GetAuxiliaryName();
        if (!name.isEmpty())
        {
            m_vecAuxiliaryElements.append({PluginIDOf(*plugin), name, view->GetAuxiliaryIcon()});
        }
    }
}

void CViewElementManager::AddViewElement(const tessel::IAbstractWidget* widget, const QString& pluginID)
{
    if (widget == nullptr || HasViewElement(widget->GetFrameID(), pluginID))
    {
        return;
    }
    CViewElement element = MakeViewElement(*widget, pluginID);
    if (element.strFrameID == kAlarmEvent && m_vecViewElements.size() >= kAlarmEventIndex)
    {
        m_vecViewElements.insert(kAlarmEventIndex, element);
    }
    else
    {
        m_vecViewElements.append(element);
    }
}

bool CViewElementManager::HasViewElement(const QString& frameID, const QString& pluginID) const
{
    return GetViewElement(frameID, pluginID) != nullptr;
}

const CViewElement* CViewElementManager::GetViewElement(const QString& frameID, const QString& pluginID) const
{
    const auto found = std::find_if(m_vecViewElements.cbegin(), m_vecViewElements.cend(),
                                    [&](const CViewElement& element)
                                    { return element.strFrameID == frameID && element.strPluginID == pluginID; });
    return found != m_vecViewElements.cend() ? &*found : nullptr;
}

bool CViewElementManager::GetViewElements(IControlPanelManager::ViewType type, QVector<CViewElement>& elements) const
{
    switch (type)
    {
    case IControlPanelManager::ManagementView:
    {
        // Read from the entries at each call, not from the stored list.
        QVector<AbstractWidgetParam> managers;
        OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAllManagerAbstractWidgetParams(managers);
        elements.clear();
        for (const AbstractWidgetParam& param : managers)
        {
            if (param.pWidget != nullptr)
            {
                elements.append(MakeViewElement(*param.pWidget, param.strPluginID));
            }
        }
        return true;
    }
    case IControlPanelManager::OperationView:
        for (const CViewElement& element : m_vecViewElements)
        {
            if (!NotOperationViews().contains(element.strFrameID, Qt::CaseSensitive))
            {
                elements.append(element);
            }
        }
        return true;
    }
    return false;
}

void CViewElementManager::GetAllViewElements(QVector<CViewElement>& elements) const
{
    elements = m_vecViewElements;
}

void CViewElementManager::GetOperationSortTabs(QVector<TabSortElement>& tabs) const
{
    tabs = m_vecSortTabs;
}

bool CViewElementManager::IsFixed(const QString& frameID, const QString& pluginID) const
{
    const auto found = std::find_if(m_vecSortTabs.cbegin(), m_vecSortTabs.cend(),
                                    [&](const TabSortElement& tab)
                                    { return tab.strFrameID == frameID && tab.strPluginID == pluginID; });
    return found != m_vecSortTabs.cend() && found->bFixed;
}

void CViewElementManager::GetAllAuxiliaryElements(QVector<AuxiliaryElement>& elements) const
{
    elements = m_vecAuxiliaryElements;
}
} // namespace Tessel
