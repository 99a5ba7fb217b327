#pragma once
// The queue management module ("WaitInLineDetection"). Only an application plug-in creates it; its page is built
// on first opening.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CWaitInLineDetectionDlg;

class CWaitInLineDetectionInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CWaitInLineDetectionInterface)
public:
    CWaitInLineDetectionInterface();
    ~CWaitInLineDetectionInterface() override;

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
    // Searches and exports run behind the page's modal dialogs.
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    CWaitInLineDetectionDlg* m_pWidget = nullptr;
};
} // namespace Tessel
