#pragma once
// The "RoadTraffic" module: the road traffic page. Only an application plug-in creates it; its page is built by
// InitUi.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRoadTrafficDlg;

class CRoadTrafficInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CRoadTrafficInterface)
public:
    CRoadTrafficInterface() = default;
    ~CRoadTrafficInterface() override;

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
    CRoadTrafficDlg* m_pPage = nullptr;
};
} // namespace Tessel
