#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include "ui/ControlPanel/ControlPanelResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
// The edit function has pictures of its own: the disk pictures the other entries show are Disk Management's, and a
// tile that opens the dialog of the control panel's tiles read as the recorder's disks.
QPixmap Picture(const QString& frameID, const char* disk, const char* editFunction)
{
    InitControlPanelResources();
    return QPixmap(QString::fromLatin1(frameID == QLatin1String("EditFunction") ? editFunction : disk));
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
    return Picture(GetFrameID(), ":/Tessel/ControlPanel/Images/ControlPanel/Disk.png",
                   ":/Tessel/ControlPanel/Images/ControlPanel/EditFunction.png");
}

QPixmap CControlPanelDialogEntry::GetTabIcon() const
{
    return Picture(GetFrameID(), ":/Tessel/Navigate/Images/Public/Component/Navigate/disk.png",
                   ":/Tessel/Navigate/Images/Public/Component/Navigate/EditFunction.png");
}

QPixmap CControlPanelDialogEntry::GetMenuIcon() const
{
    return Picture(GetFrameID(), ":/Tessel/Menu/Images/System/Menu/disk.png",
                   ":/Tessel/Menu/Images/System/Menu/EditFunction.png");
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
