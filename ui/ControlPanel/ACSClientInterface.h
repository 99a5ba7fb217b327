#pragma once
// The access-control client module ("ACS Client"): a dialog entry for the companion access-control client, which
// this installation does not start. Only an application plug-in creates it.

#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CACSClientInterface : public CControlPanelDialogEntry
{
    Q_DECLARE_TR_FUNCTIONS(CACSClientInterface)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    // Does nothing.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
