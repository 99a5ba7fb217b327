#include "ui/MainWindow/ViewStoregeManager.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/ControlPanel/ControlPanelFrame.h"
#include "ui/EventManagement/EventManagementInterface.h"
#include "ui/LocalLog/LogSearchInterface.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/MainWindowSkinResources.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"
#include "ui/SystemOption/SystemOptionInterface.h"
#include "ui/UserManage/UserManagementInterface.h"
#include "ui/resources/ResourceMgr.h"

#include <QtCore/QStringList>

#include <functional>
#include <string>
#include <vector>

namespace Tessel
{
namespace
{
// Every loaded application plug-in with a user interface, in plug-in order, with its name.
void ForEachPluginView(const std::function<bool(const std::string&, tessel::IAbstractAppUI*)>& visit)
{
    std::vector<tessel::IClientAppPluginAPI*> plugins;
    std::vector<tessel::PluginAppParam> params;
    Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetAppPlugins(plugins, params);
    for (tessel::IClientAppPluginAPI* plugin : plugins)
    {
        tessel::IAbstractAppUI* view = plugin != nullptr ? plugin->GetModuleProvider() : nullptr;
        if (view != nullptr && !visit(plugin->GetPluginID(), view))
        {
            return;
        }
    }
}
} // namespace

CViewStoregeManager::CViewStoregeManager()
{
    InitMainWindowSkinResources();
}

CViewStoregeManager::~CViewStoregeManager()
{
    UnInit();
}

void CViewStoregeManager::Init()
{
    if (!m_managers.isEmpty() || !m_others.isEmpty())
    {
        return;
    }
    auto* resources = new CResourceMgr(nullptr);
    m_managers.append({resources, QString()});
    m_widgetEntries.insert(resources, resources);
    m_managers.append({new CEventManagementInterface(), QString()});
    m_managers.append({new CRecordScheduleInterface(), QString()});
    m_managers.append({new CUserManagementInterface(), QString()});
    m_managers.append({new CLogSearchInterface(), QString()});
    m_managers.append({new CSystemOptionInterface(), QString()});

    auto* alarm = new CAlarmEvent(nullptr);
    m_others.append({alarm, QString()});
    m_widgetEntries.insert(alarm, alarm);
    alarm->GetOperatorView()->hide();
    m_others.append({new CControlPanelFrame(), QString()});

    ForEachPluginView(
        [this](const std::string& name, tessel::IAbstractAppUI* view)
        {
            m_operations.append({view->GetWidget(), QString::fromStdString(name)});
            return true;
        });
}

namespace
{
// These build their widgets when first shown.
bool BuiltWhenShown(const QString& frameID)
{
    static const QStringList kBuiltWhenShown = {"HeatMap", "PeopleCounting", "Counting", "FaceCapture",
                                                "WaitInLineDetection"};
    return kBuiltWhenShown.contains(frameID, Qt::CaseSensitive);
}
} // namespace

void CViewStoregeManager::InitGui()
{
    QVector<AbstractWidgetParam> params;
    GetAllAbstractWidgetParams(params);
    for (const AbstractWidgetParam& param : params)
    {
        if (param.pWidget != nullptr && !m_builtWhenOpened.contains(param.pWidget) &&
            !BuiltWhenShown(param.pWidget->GetFrameID()))
        {
            param.pWidget->InitUi();
        }
    }
}

void CViewStoregeManager::UnInit()
{
    // Only the built-in lists: an operation entry belongs to its plug-in even when the plug-in has no name.
    for (const QVector<AbstractWidgetParam>* list : {&m_managers, &m_others})
    {
        for (const AbstractWidgetParam& param : *list)
        {
            const auto widget = m_widgetEntries.constFind(param.pWidget);
            if (widget == m_widgetEntries.constEnd() || !widget->isNull())
            {
                delete param.pWidget;
            }
        }
    }
    m_widgetEntries.clear();
    m_builtWhenOpened.clear();
    m_operations.clear();
    m_managers.clear();
    m_others.clear();
}

tessel::IAbstractWidget* CViewStoregeManager::GetAbstractWidget(const QString& frameID, const QString& pluginID)
{
    QVector<AbstractWidgetParam> params;
    GetAllAbstractWidgetParams(params);
    for (const AbstractWidgetParam& param : params)
    {
        if (param.pWidget != nullptr && param.pWidget->GetFrameID() == frameID && param.strPluginID == pluginID)
        {
            // The start-up left these unbuilt: their first opening builds them.
            if (m_builtWhenOpened.remove(param.pWidget))
            {
                param.pWidget->InitUi();
            }
            else if (param.pWidget->GetOperatorView() == nullptr && BuiltWhenShown(frameID))
            {
                param.pWidget->InitUi();
            }
            return param.pWidget;
        }
    }
    if (pluginID.isEmpty())
    {
        return nullptr;
    }

    const std::string name = pluginID.toStdString();
    tessel::IAbstractWidget* taken = nullptr;
    ForEachPluginView(
        [&](const std::string& pluginName, tessel::IAbstractAppUI* view)
        {
            if (pluginName != name)
            {
                return true;
            }
            tessel::IAbstractWidget* main = view->GetWidget();
            taken = main != nullptr && main->GetFrameID() == frameID ? main : view->CreateWidget(frameID.toStdString());
            return taken == nullptr;
        });
    if (taken != nullptr)
    {
        taken->InitUi();
        m_operations.append({taken, pluginID});
    }
    return taken;
}

void CViewStoregeManager::AddOperationAbstractWidget(tessel::IAbstractWidget* widget, const QString& pluginID,
                                                     BuildUi build)
{
    m_operations.append({widget, pluginID});
    if (widget != nullptr && build == BuildUi::WhenOpened)
    {
        m_builtWhenOpened.insert(widget);
    }
}

void CViewStoregeManager::GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params.clear();
    params << m_operations << m_managers << m_others;
}

void CViewStoregeManager::GetAllOperationAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_operations;
}

void CViewStoregeManager::GetAllManagerAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_managers;
}

void CViewStoregeManager::GetAllOtherAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params = m_others;
}

void CViewStoregeManager::GetAllAbstractWidgets(QVector<tessel::IAbstractWidget*>& widgets) const
{
    QVector<AbstractWidgetParam> params;
    GetAllAbstractWidgetParams(params);
    widgets.clear();
    for (const AbstractWidgetParam& param : params)
    {
        widgets.append(param.pWidget);
    }
}

void CViewStoregeManager::CloseAllFrame()
{
    QVector<tessel::IAbstractWidget*> widgets;
    GetAllAbstractWidgets(widgets);
    for (tessel::IAbstractWidget* widget : widgets)
    {
        if (widget != nullptr)
        {
            widget->Close();
        }
    }
}

void CViewStoregeManager::SaveAllFrameWorkState()
{
    ForEachPluginView(
        [](const std::string&, tessel::IAbstractAppUI* view)
        {
            view->SaveWorkState();
            return true;
        });
}

void CViewStoregeManager::RestoreAllFrameWorkState()
{
    ForEachPluginView(
        [](const std::string&, tessel::IAbstractAppUI* view)
        {
            view->RestoreWorkState();
            return true;
        });
}

void CViewStoregeManager::RestorePluginWorkState(const QString& pluginID)
{
    const std::string name = pluginID.toStdString();
    ForEachPluginView(
        [&name](const std::string& pluginName, tessel::IAbstractAppUI* view)
        {
            if (pluginName == name)
            {
                view->RestoreWorkState();
            }
            return true;
        });
}
} // namespace Tessel
