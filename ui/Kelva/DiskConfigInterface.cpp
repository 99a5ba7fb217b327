#include "ui/Kelva/DiskConfigInterface.h"

#include "ui/Kelva/DiskConfigWidget.h"

#include <QtGui/QPixmap>

namespace Tessel
{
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
    return QString();
}

QPixmap CDiskConfigInterface::GetPanelIcon() const
{
    return QPixmap();
}

QString CDiskConfigInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CDiskConfigInterface::GetTabIcon() const
{
    return QPixmap();
}

QString CDiskConfigInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CDiskConfigInterface::GetMenuIcon() const
{
    return QPixmap();
}
} // namespace Tessel
