#include "ui/Kelva/DiskConfigInterface.h"

#include "ui/Kelva/DiskConfigDialog.h"
#include "ui/Kelva/KelvaResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Picture(const char* path)
{
    InitKelvaResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace

CDiskConfigInterface::CDiskConfigInterface() = default;

CDiskConfigInterface::~CDiskConfigInterface() = default;

QString CDiskConfigInterface::GetFrameID() const
{
    return QStringLiteral("DiskManagement");
}

QString CDiskConfigInterface::GetPanelName() const
{
    return tr("Disk Management");
}

QString CDiskConfigInterface::GetPanelDescription() const
{
    return tr("Configure video storage location and space.");
}

QPixmap CDiskConfigInterface::GetPanelIcon() const
{
    return Picture(":/Tessel/ControlPanel/Images/ControlPanel/Disk.png");
}

QString CDiskConfigInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CDiskConfigInterface::GetTabIcon() const
{
    return Picture(":/Tessel/Navigate/Images/Public/Component/Navigate/disk.png");
}

QString CDiskConfigInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CDiskConfigInterface::GetMenuIcon() const
{
    return Picture(":/Tessel/Menu/Images/System/Menu/Disk.png");
}

QWidget* CDiskConfigInterface::GetOperatorView()
{
    return nullptr;
}

void CDiskConfigInterface::InitUi() {}

bool CDiskConfigInterface::ShowView()
{
    return true;
}

void CDiskConfigInterface::HideView() {}

void CDiskConfigInterface::UpdateAfterSwitchUser() {}

bool CDiskConfigInterface::IsWorking() const
{
    return false;
}

void CDiskConfigInterface::StopWorking() {}

QString CDiskConfigInterface::GetWorkInfomation() const
{
    return QString();
}

void CDiskConfigInterface::Close() {}

void CDiskConfigInterface::ShowDialog(QWidget* parent)
{
    CDiskConfigDialog dialog(parent);
    dialog.exec();
}
} // namespace Tessel
