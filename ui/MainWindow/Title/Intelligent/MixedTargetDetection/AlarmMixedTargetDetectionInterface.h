#pragma once
// The mixed-target alarm module ("MixedTargetDetectionAlarm"): opens its page as a separate frameless window over
// the work area of the main window's screen; the module gets no tab. Only an application plug-in creates it.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace Tessel
{
class CMixedTargetDetectionAlarmDlg;

class CAlarmMixedTargetDetectionInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmMixedTargetDetectionInterface)
public:
    CAlarmMixedTargetDetectionInterface();
    ~CAlarmMixedTargetDetectionInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override {}
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override {}

    CMixedTargetDetectionAlarmDlg* GetPage() const { return m_pDlg.get(); }

private:
    std::unique_ptr<CMixedTargetDetectionAlarmDlg> m_pDlg;
    // Answered before the page exists: not null, so the main window still opens the module; never shown.
    std::unique_ptr<QWidget> m_pPlaceholder;
};
} // namespace Tessel
