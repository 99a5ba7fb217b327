#pragma once
// The recorder edition's "Import Camera" module: a dialog module whose dialog holds the recorder channel panel.

#include "ui/MainWindow/AbstractDialog.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CImportCameraInterface : public CAbstractDialog
{
    Q_DECLARE_TR_FUNCTIONS(CImportCameraInterface)

public:
    CImportCameraInterface();
    ~CImportCameraInterface() override;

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
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
