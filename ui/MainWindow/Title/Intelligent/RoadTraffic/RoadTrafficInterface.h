#pragma once
// The "RoadTraffic" module: the road traffic page. Only an application plug-in creates it; its page is built by
// InitUi.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRoadTrafficInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CRoadTrafficInterface)
public:
    CRoadTrafficInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
