#pragma once
// The heat map module ("HeatMap"). Only an application plug-in creates it; its page is built on first opening.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CHeatMapWidget;

class CHeatMapWidgetInterface : public CIdleModuleInterface
{
    Q_DECLARE_TR_FUNCTIONS(CHeatMapWidgetInterface)
public:
    CHeatMapWidgetInterface();
    ~CHeatMapWidgetInterface() override;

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
    CHeatMapWidget* m_pWidget = nullptr;
};
} // namespace Tessel
