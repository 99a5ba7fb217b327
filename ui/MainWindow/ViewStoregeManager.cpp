#include "ui/MainWindow/ViewStoregeManager.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/UserManage/UserManagementInterface.h"

#include <QtCore/QStringList>

namespace Tessel
{
CViewStoregeManager::~CViewStoregeManager()
{
    UnInit();
}

void CViewStoregeManager::Init()
{
    // The built-in modules are created here by the modules that exist.
    if (m_managers.isEmpty())
    {
        m_managers.append({new CUserManagementInterface(), QString()});
    }
}

void CViewStoregeManager::InitGui()
{
    static const QStringList kBuiltWhenShown = {"HeatMap", "PeopleCounting", "Counting", "FaceCapture",
                                                "WaitInLineDetection"};
    QVector<AbstractWidgetParam> params;
    GetAllAbstractWidgetParams(params);
    for (const AbstractWidgetParam& param : params)
    {
        if (param.pWidget != nullptr && !kBuiltWhenShown.contains(param.pWidget->GetFrameID(), Qt::CaseSensitive))
        {
            param.pWidget->InitUi();
        }
    }
}

void CViewStoregeManager::UnInit()
{
    for (QVector<AbstractWidgetParam>* list : {&m_managers, &m_others})
    {
        for (const AbstractWidgetParam& param : *list)
        {
            delete param.pWidget;
        }
        list->clear();
    }
    m_operations.clear();
}

void CViewStoregeManager::AddOperationAbstractWidget(tessel::IAbstractWidget* widget, const QString& pluginID)
{
    m_operations.append({widget, pluginID});
}

void CViewStoregeManager::GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const
{
    params.clear();
    params << m_operations << m_managers << m_others;
}

void CViewStoregeManager::GetAllAbstractWidgets(QVector<tessel::IAbstractWidget*>& widgets) const
{
    widgets.clear();
    for (const QVector<AbstractWidgetParam>* list : {&m_operations, &m_managers, &m_others})
    {
        for (const AbstractWidgetParam& param : *list)
        {
            widgets.append(param.pWidget);
        }
    }
}
} // namespace Tessel
