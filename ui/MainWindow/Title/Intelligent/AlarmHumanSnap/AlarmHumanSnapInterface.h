#pragma once
// The target capture alarm module ("AlarmHumanSnap"). Only an application plug-in creates it.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CAlarmHumanSnapDlg;

class CAlarmHumanSnapInterface : public CModuleEntryLooks<CAlarmModuleEntry<CAlarmHumanSnapDlg>>
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmHumanSnapInterface)
public:
    CAlarmHumanSnapInterface();
    ~CAlarmHumanSnapInterface() override;
};
} // namespace Tessel
