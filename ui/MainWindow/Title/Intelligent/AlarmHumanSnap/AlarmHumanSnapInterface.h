#pragma once
// The target capture alarm module ("AlarmHumanSnap"). Only an application plug-in creates it.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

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

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QString GetWorkInfomation() const override;

protected:
    const char* PictureFile() const override;
    void LoadPictures() const override;
};
} // namespace Tessel
