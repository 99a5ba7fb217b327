#pragma once
// The heat map module ("HeatMap"). Only an application plug-in creates it; its page is built on first opening.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CHeatMapWidgetInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CHeatMapWidgetInterface)
public:
    CHeatMapWidgetInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
