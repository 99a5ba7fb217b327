#pragma once
// The vehicle search module ("SmartPictureVehicleORVIX"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CSmartPictureVehicleORVIXDlg;

class CSmartPictureVehicleORVIXInterface : public tessel::IAbstractWidget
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
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    CSmartPictureVehicleORVIXDlg* m_pWidget = nullptr;
};
} // namespace Tessel
