#pragma once
// The "FaceCapture" module: the face capture statistics page, built on first opening. Only an application plug-in
// creates it.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceCaptureWidget;

class CFaceCaptureWidgetInterface : public CIdleModuleInterface
{
    Q_DECLARE_TR_FUNCTIONS(CFaceCaptureWidgetInterface)
public:
    CFaceCaptureWidgetInterface();
    ~CFaceCaptureWidgetInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;

private:
    CFaceCaptureWidget* m_pPage = nullptr;
};
} // namespace Tessel
