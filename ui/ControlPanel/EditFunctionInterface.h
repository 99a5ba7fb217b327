#pragma once
// The edit-function module ("EditFunction"): a dialog entry that runs "Edit Function". Only an application
// plug-in creates it; its tile is never filtered out of the operation panel.

#include "ui/ControlPanel/ControlPanelDialogEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CEditFunctionInterface : public CControlPanelDialogEntry
{
    Q_DECLARE_TR_FUNCTIONS(CEditFunctionInterface)
public:
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    // Runs the dialog modally with that parent; it is gone when this returns.
    void ShowDialog(QWidget* parent) override;
};
} // namespace Tessel
