#pragma once
// The face check-in module ("FaceCheckIn"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceCheckInInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CFaceCheckInInterface)
public:
    CFaceCheckInInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
