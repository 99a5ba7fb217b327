#pragma once
// The vehicle search module ("SmartPictureVehicleORVIX"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CSmartPictureVehicleORVIXInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureVehicleORVIXInterface)
public:
    CSmartPictureVehicleORVIXInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
