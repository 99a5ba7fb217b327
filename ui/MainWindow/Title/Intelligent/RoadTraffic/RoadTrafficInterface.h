#pragma once
// The "RoadTraffic" module: the road traffic page. Only an application plug-in creates it; its page is built by
// InitUi.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CRoadTrafficInterface : public CPageModuleEntry
{
    Q_DECLARE_TR_FUNCTIONS(CRoadTrafficInterface)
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
