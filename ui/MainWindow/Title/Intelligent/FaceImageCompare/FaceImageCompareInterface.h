#pragma once
// The "One VS One Face Compare" module: a dialog module. Its dialog is the one the tool menu opens, through the
// same function, so both doors open the same window.

#include "ui/MainWindow/AbstractDialog.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
// A new comparison window with that parent and title, run modally and destroyed on return.
void RunFaceImageCompare(QWidget* parent);
// Makes the comparison's pictures available; safe to call more than once.
void InitFaceImageCompareResources();

class CFaceImageCompareInterface : public CAbstractDialog
{
    Q_DECLARE_TR_FUNCTIONS(CFaceImageCompareInterface)

public:
    CFaceImageCompareInterface();
    ~CFaceImageCompareInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
