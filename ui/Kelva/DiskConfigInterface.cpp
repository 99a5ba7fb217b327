#include "ui/Kelva/DiskConfigInterface.h"

#include "ui/Kelva/DiskConfigDialog.h"
#include "ui/Kelva/KelvaResources.h"

namespace Tessel
{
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

QPixmap CDiskConfigInterface::GetTabIcon() const
{
    LoadPictures();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/disk.png"));
}

void CDiskConfigInterface::ShowDialog(QWidget* parent)
{
    CDiskConfigDialog dialog(parent);
    dialog.exec();
}

const char* CDiskConfigInterface::PictureFile() const
{
    return "Disk.png";
}

void CDiskConfigInterface::LoadPictures() const
{
    InitKelvaResources();
}
} // namespace Tessel
