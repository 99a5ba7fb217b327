#pragma once
// The "FaceCapture" module: the face capture statistics page, built on first opening. Only an application plug-in
// creates it. Its tab and menu show the control panel's picture.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceCaptureWidgetInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CFaceCaptureWidgetInterface)
public:
    CFaceCaptureWidgetInterface();
    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
