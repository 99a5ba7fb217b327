#pragma once
// The "RoadTraffic" module: the road traffic page. Only an application plug-in creates it; its page is built by
// InitUi.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRoadTrafficDlg;

class CRoadTrafficInterface : public CIdleModuleInterface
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

private:
    CRoadTrafficDlg* m_pPage = nullptr;
};
} // namespace Tessel
