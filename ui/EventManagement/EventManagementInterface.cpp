/*
 * Describes the event management module to the main window and passes the show, hide, user-switch
 * and busy calls on to the frame. Names and the description are translated at each call, while the
 * pictures come from Qt resources that each icon getter registers first.
 */
#include "ui/EventManagement/EventManagementInterface.h"

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementImages.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CEventManagementInterface::CEventManagementInterface() = default;

CEventManagementInterface::~CEventManagementInterface() = default;

QString CEventManagementInterface::GetFrameID() const
{
    // An identifier, not a display text: it stays out of tr() so that it is the same in every
    // language.
    return QStringLiteral("EventManagement");
}

QString CEventManagementInterface::GetPanelName() const
{
    return tr("Event Management");
}

QString CEventManagementInterface::GetPanelDescription() const
{
    return tr("Configure of alarm, abnormal parameters and linkage actions of the servers.");
}

QPixmap CEventManagementInterface::GetPanelIcon() const
{
    // A ":/" path resolves only once its resource is registered, and the icon may be wanted before
    // an event form exists. Without this call the pixmap could be null.
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/EventManagement.png"));
}

QString CEventManagementInterface::GetTabName() const
{
    return tr("Event Management");
}

QPixmap CEventManagementInterface::GetTabIcon() const
{
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/EventManagement.png"));
}

QString CEventManagementInterface::GetMenuName() const
{
    return tr("Event Management");
}

QPixmap CEventManagementInterface::GetMenuIcon() const
{
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/EventManagement.png"));
}

void CEventManagementInterface::ShowPage(CEventManagement& page)
{
    page.ShowView();
}

void CEventManagementInterface::HidePage(CEventManagement& page)
{
    page.HideView();
}

void CEventManagementInterface::UpdatePage(CEventManagement& page)
{
    page.UpdateAfterSwitchUser();
}

bool CEventManagementInterface::PageIsWorking(const CEventManagement& page) const
{
    // Not a passive query: the frame uses it to offer the current page's unsaved edits.
    return page.IsWorking();
}
} // namespace Tessel
