#pragma once
// The queue management module ("WaitInLineDetection"). Only an application plug-in creates it; its page is built
// on first opening. Searches and exports run behind the page's modal dialogs: the module itself is never working.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CWaitInLineDetectionInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CWaitInLineDetectionInterface)
public:
    CWaitInLineDetectionInterface();

protected:
    QWidget* MakePage() const override;
};
} // namespace Tessel
