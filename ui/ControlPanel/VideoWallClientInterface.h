#pragma once
// The video-wall client module ("VideoWall Client"): a dialog entry that asks the video-wall process channel for
// its process. Only an application plug-in creates it.

#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CVideoWallClientInterface : public CControlPanelDialogEntry
{
    Q_DECLARE_TR_FUNCTIONS(CVideoWallClientInterface)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    // Asks the channel each time; the channel makes its process record once.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
