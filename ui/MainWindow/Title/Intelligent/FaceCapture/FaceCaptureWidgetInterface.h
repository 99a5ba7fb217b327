#pragma once
// The "FaceCapture" module: the face capture statistics page, built on first opening. Only an application plug-in
// creates it. Its tab and menu show the control panel's picture.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceCaptureWidgetInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CFaceCaptureWidgetInterface)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;

protected:
    const char* PictureFile() const override;
    void LoadPictures() const override;
    QWidget* MakePage() const override;
};
} // namespace Tessel
