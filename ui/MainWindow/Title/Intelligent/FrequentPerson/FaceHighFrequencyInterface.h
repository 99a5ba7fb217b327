#pragma once
// The frequent-person module ("FaceHighFrequencyAlarm"). Only an application plug-in creates it; its page is
// built on first opening and kept, search state included, until the entry goes.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceHighFrequencyInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CFaceHighFrequencyInterface)
public:
    CFaceHighFrequencyInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
