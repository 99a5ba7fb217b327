#pragma once
// The recorder edition's "Import Camera" module: a dialog module whose dialog holds the recorder channel panel.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CImportCameraInterface : public CDialogModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CImportCameraInterface)

public:
    CImportCameraInterface();
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
