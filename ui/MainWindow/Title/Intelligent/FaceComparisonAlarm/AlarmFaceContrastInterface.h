#pragma once
// The face picture comparison alarm module ("AlarmFaceContrast"). Only an application plug-in creates it.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace Tessel
{
class CAlameForFaceContrastDlg;

class CAlarmFaceContrastInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmFaceContrastInterface)
public:
    CAlarmFaceContrastInterface();
    ~CAlarmFaceContrastInterface() override;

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
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override {}

    CAlameForFaceContrastDlg* GetWindow() const { return m_pDlg.get(); }

private:
    std::unique_ptr<CAlameForFaceContrastDlg> m_pDlg;
};
} // namespace Tessel
