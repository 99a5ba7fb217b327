#include "ui/MainWindow/Title/ViewMenu.h"

#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/MainWindow/ViewElement.h"
#include "ui/MainWindow/ViewElementManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtWidgets/QAction>

namespace Tessel
{
namespace
{
const char* const kFrameIDProperty = "Tessel-FrameID";
const char* const kPluginIDProperty = "Tessel-PluginPID";
// The module that lays out the control panel stays listed even when the panel filters it out.
const char* const kEditFunctionFrameID = "EditFunction";
} // namespace

CViewMenu::CViewMenu(CResolutionMenu* resolutionMenu, QWidget* parent)
    : OxelGUIToolkit::CMenu(parent), m_pResolutionMenu(resolutionMenu)
{
    setTitle(tr("&View"));
    OnControlPanelManagerChanged();
    connect(OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Instance(),
            &CControlPanelManager::SignalControlPanelManagerChanged, this, &CViewMenu::OnControlPanelManagerChanged);
}

CViewMenu::~CViewMenu() = default;

void CViewMenu::OnMenuShowPage()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (action == nullptr)
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(
        action->property(kFrameIDProperty).toString(), action->property(kPluginIDProperty).toString());
}

void CViewMenu::OnShowAuxiliaryScreen()
{
    const QObject* action = sender();
    if (action == nullptr)
    {
        return;
    }
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowAuxiliaryAdditionalFrame(
        action->property(kPluginIDProperty).toString(), true);
}

void CViewMenu::OnControlPanelManagerChanged()
{
    // Module entries are ours; the size entries belong to the resolution menu and only leave this menu.
    for (QAction* action : actions())
    {
        removeAction(action);
        if (action->parent() == this)
        {
            action->deleteLater();
        }
    }
    if (m_pResolutionMenu != nullptr)
    {
        addActions(m_pResolutionMenu->actions());
        addSeparator();
    }

    CViewElementManager* views = OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance();
    CControlPanelManager* panel = OxelGUIToolkit::CObjectSingleton<CControlPanelManager>::Instance();
    QVector<TabSortElement> tabs;
    views->GetOperationSortTabs(tabs);
    for (const TabSortElement& tab : tabs)
    {
        if (panel->FilterOperatorView(tab.strFrameID) && tab.strFrameID != QLatin1String(kEditFunctionFrameID))
        {
            continue;
        }
        const CViewElement* element = views->GetViewElement(tab.strFrameID, tab.strPluginID);
        if (element == nullptr)
        {
            continue;
        }
        QAction* action = addAction(QIcon(element->pixMenuIcon), element->strTabName);
        action->setProperty(kFrameIDProperty, element->strFrameID);
        action->setProperty(kPluginIDProperty, element->strPluginID);
        connect(action, &QAction::triggered, this, &CViewMenu::OnMenuShowPage);
    }

    QVector<AuxiliaryElement> auxiliaries;
    views->GetAllAuxiliaryElements(auxiliaries);
    if (auxiliaries.isEmpty())
    {
        return;
    }
    addSeparator();
    for (const AuxiliaryElement& auxiliary : auxiliaries)
    {
        QAction* action = addAction(QIcon(auxiliary.pixIcon), auxiliary.strName);
        action->setProperty(kPluginIDProperty, auxiliary.strPluginID);
        connect(action, &QAction::triggered, this, &CViewMenu::OnShowAuxiliaryScreen);
    }
}
} // namespace Tessel
