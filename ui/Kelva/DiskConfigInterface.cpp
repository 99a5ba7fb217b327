#include "ui/Kelva/DiskConfigInterface.h"

#include "ui/Kelva/DiskConfigDialog.h"
#include "ui/Kelva/KelvaResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kDiskConfigInterfaceTexts = {
    "CDiskConfigInterface",
    "DiskManagement",
    QT_TRANSLATE_NOOP("CDiskConfigInterface", "Disk Management"),
    QT_TRANSLATE_NOOP("CDiskConfigInterface", "Configure video storage location and space."),
    "Disk.png",
    InitKelvaResources};
} // namespace

CDiskConfigInterface::CDiskConfigInterface() : CDialogModuleEntry(kDiskConfigInterfaceTexts) {}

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
} // namespace Tessel
