#pragma once
// The frequent-person module ("FaceHighFrequencyAlarm"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceHighFrequencyDlg;

class CFaceHighFrequencyInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CFaceHighFrequencyInterface)
public:
    CFaceHighFrequencyInterface();
    ~CFaceHighFrequencyInterface() override;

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
    QString GetWorkInfomation() const override;
    void Close() override {}

private:
    CFaceHighFrequencyDlg* m_pWidget = nullptr;
};
} // namespace Tessel
