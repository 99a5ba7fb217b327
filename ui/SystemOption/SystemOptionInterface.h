#pragma once
// The system options module ("SystemOption"): a dialog, never a tab.

#include "ui/MainWindow/AbstractDialog.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CSystemOptionInterface : public CAbstractDialog
{
    Q_DECLARE_TR_FUNCTIONS(CSystemOptionInterface)

public:
    CSystemOptionInterface();
    ~CSystemOptionInterface() override;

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
    // Restarts the daily time synchronisation for an operator who may run it.
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

    // Runs the system options dialog modally on its first page.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
