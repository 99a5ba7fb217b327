#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include "ui/ControlPanel/ControlPanelResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Picture(const char* path)
{
    InitControlPanelResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace

QString CControlPanelDialogEntry::GetTabName() const
{
    return GetPanelName();
}

QString CControlPanelDialogEntry::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CControlPanelDialogEntry::GetPanelIcon() const
{
    return Picture(":/Tessel/ControlPanel/Images/ControlPanel/Disk.png");
}

QPixmap CControlPanelDialogEntry::GetTabIcon() const
{
    return Picture(":/Tessel/Navigate/Images/Public/Component/Navigate/disk.png");
}

QPixmap CControlPanelDialogEntry::GetMenuIcon() const
{
    return Picture(":/Tessel/Menu/Images/System/Menu/disk.png");
}

QWidget* CControlPanelDialogEntry::GetOperatorView()
{
    return nullptr;
}

void CControlPanelDialogEntry::InitUi() {}

bool CControlPanelDialogEntry::ShowView()
{
    return true;
}

void CControlPanelDialogEntry::HideView() {}

void CControlPanelDialogEntry::UpdateAfterSwitchUser() {}

bool CControlPanelDialogEntry::IsWorking() const
{
    return false;
}

void CControlPanelDialogEntry::StopWorking() {}

QString CControlPanelDialogEntry::GetWorkInfomation() const
{
    return QString();
}

void CControlPanelDialogEntry::Close() {}
} // namespace Tessel
