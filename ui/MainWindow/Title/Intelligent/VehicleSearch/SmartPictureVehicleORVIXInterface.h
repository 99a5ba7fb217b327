#pragma once
// The vehicle search module ("SmartPictureVehicleORVIX"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CSmartPictureVehicleORVIXDlg;

class CSmartPictureVehicleORVIXInterface : public CIdleModuleInterface
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureVehicleORVIXInterface)
public:
    CSmartPictureVehicleORVIXInterface();
    ~CSmartPictureVehicleORVIXInterface() override;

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
    CSmartPictureVehicleORVIXDlg* m_pWidget = nullptr;
};
} // namespace Tessel
