#pragma once
// The recorder edition's "Disk Management" module: a dialog module whose dialog holds the disk page.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CDiskConfigInterface : public CDialogModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CDiskConfigInterface)

public:
    CDiskConfigInterface();
    // The navigation folder spells this picture in lower case.
    QPixmap GetTabIcon() const override;
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
