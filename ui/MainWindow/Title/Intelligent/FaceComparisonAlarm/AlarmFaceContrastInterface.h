#pragma once
// The face picture comparison alarm module ("AlarmFaceContrast"). Only an application plug-in creates it.

#include "ui/MainWindow/ModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CAlameForFaceContrastDlg;

class CAlarmFaceContrastInterface : public CModuleEntryLooks<CAlarmModuleEntry<CAlameForFaceContrastDlg>>
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmFaceContrastInterface)
public:
    CAlarmFaceContrastInterface();
    ~CAlarmFaceContrastInterface() override;
};
} // namespace Tessel
