#pragma once
// The recorder edition's "Import Camera" module: a dialog module whose dialog holds the recorder channel panel.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CImportCameraInterface : public CDialogModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CImportCameraInterface)

public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    void ShowDialog(QWidget* parent) override;

protected:
    const char* PictureFile() const override;
    void LoadPictures() const override;
};
} // namespace Tessel
