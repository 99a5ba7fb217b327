#include "ui/ControlPanel/ControlPanelFrame.h"

#include "ui/ControlPanel/ControlPanelResources.h"
#include "ui/OxelApplication/Layout/IClientControlPanelAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
IClientControlPanelAPI* ControlPanel()
{
    return OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientControlPanelAPI();
}
} // namespace

QString CControlPanelFrame::GetFrameID() const
{
    return QStringLiteral("ControlPanel");
}

QString CControlPanelFrame::GetPanelName() const
{
    return tr("ControlPanel");
}

QString CControlPanelFrame::GetPanelDescription() const
{
    return QString();
}

QPixmap CControlPanelFrame::GetPanelIcon() const
{
    return QPixmap();
}

QString CControlPanelFrame::GetTabName() const
{
    return tr("ControlPanel");
}

QPixmap CControlPanelFrame::GetTabIcon() const
{
    InitControlPanelResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/ControlPanel.png"));
}

QString CControlPanelFrame::GetMenuName() const
{
    return tr("ControlPanel");
}

QPixmap CControlPanelFrame::GetMenuIcon() const
{
    InitControlPanelResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/ControlPanel.png"));
}

QWidget* CControlPanelFrame::GetOperatorView()
{
    IClientControlPanelAPI* panel = ControlPanel();
    return panel != nullptr ? panel->GetControlPanelWidget() : nullptr;
}

void CControlPanelFrame::InitUi()
{
    if (IClientControlPanelAPI* panel = ControlPanel())
    {
        panel->InitControlPanel();
    }
}

bool CControlPanelFrame::ShowView()
{
    return true;
}

void CControlPanelFrame::HideView() {}

void CControlPanelFrame::UpdateAfterSwitchUser() {}

bool CControlPanelFrame::IsWorking() const
{
    return false;
}

void CControlPanelFrame::StopWorking() {}

QString CControlPanelFrame::GetWorkInfomation() const
{
    return QString();
}

void CControlPanelFrame::Close()
{
    if (IClientControlPanelAPI* panel = ControlPanel())
    {
        panel->ReleaseControlPanel();
    }
}
} // namespace Tessel
