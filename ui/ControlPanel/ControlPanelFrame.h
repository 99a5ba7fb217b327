#pragma once
// The control panel module ("ControlPanel"): its page is the control panel of the layout in use, which the layout
// keeps; closing the module releases it.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CControlPanelFrame : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CControlPanelFrame)
public:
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
};
} // namespace Tessel
