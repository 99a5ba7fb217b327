#pragma once
// The log search module ("LocalLog"): names and icons for the control panel, tab and menu, and the page, built
// on first use and again after it was destroyed elsewhere.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QPointer>

namespace Tessel
{
class CLocalLogWidget;

class CLogSearchInterface : public tessel::IAbstractWidget
{
public:
    CLogSearchInterface();
    ~CLogSearchInterface() override;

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

private:
    QPointer<CLocalLogWidget> m_pLocalLogWidget;
};
} // namespace Tessel
