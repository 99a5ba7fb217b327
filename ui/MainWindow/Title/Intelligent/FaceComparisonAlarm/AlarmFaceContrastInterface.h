#pragma once
// The face picture comparison alarm module ("AlarmFaceContrast"). Only an application plug-in creates it.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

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

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QString GetWorkInfomation() const override;

protected:
    const char* PictureFile() const override;
    void LoadPictures() const override;
};
} // namespace Tessel
