#pragma once
// The heat map module ("HeatMap"). Only an application plug-in creates it; its page is built on first opening.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CHeatMapWidgetInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CHeatMapWidgetInterface)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;

protected:
    const char* PictureFile() const override;
    void LoadPictures() const override;
    QWidget* MakePage() const override;
};
} // namespace Tessel
